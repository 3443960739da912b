#include "uicontrols/MixedFontButtonST.h"
#include "coresvc/MixedFont.h"

void CMixedFontButtonST::DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const
{
    const CSize size = CMixedFont::GetTextExtent(dc, text);
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
}

void CMixedFontButtonST::DrawItemHook_DrawText(CDC* dc, wchar_t const* text, CRect const& rect) const
{
    CMixedFont::TextOutW(dc, rect.TopLeft(), text);
}
