#include "uicontrols/MixedFontButton.h"
#include "coresvc/MixedFont.h"
#include "gfx/UserDraw.h"
#include "ui/System.h"

namespace
{
const int kMixedFontBoxSide = 13;

// A one-pixel outline of the rectangle in the colour.
void MixedFontButtonOutline(CDC& dc, const CRect& r, COLORREF colour)
{
    dc.FillSolidRect(r.left, r.top, r.Width(), 1, colour);
    dc.FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, colour);
    dc.FillSolidRect(r.left, r.top, 1, r.Height(), colour);
    dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), colour);
}
} // namespace

void CMixedFontButton::PreSubclassWindow()
{
    CExtButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

LRESULT CMixedFontButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (!IsWindowEnabled()) return 0;
        m_nFocus = message == WM_SETFOCUS ? 1 : 0;
        break;
    case BM_GETCHECK:
        return m_nCheck != 0 ? 1 : 0;
    case BM_SETCHECK:
        if (!IsWindowEnabled()) return 0;
        if (wParam == BST_UNCHECKED || wParam == BST_CHECKED) m_nCheck = (int)wParam;
        break;
    default:
        return CExtButton::DefWindowProc(message, wParam, lParam);
    }
    m_nEraseRequest = 1;
    Invalidate(FALSE);
    return 0;
}

void CMixedFontButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle((HDC)item->hDC);
    const int saved = ::SaveDC(dc->m_hDC);
    const CRect r(item->rcItem);
    CString caption;
    GetWindowText(caption);
    if (CWnd* parent = GetParent()) dc->SelectObject(parent->GetFont());
    const CSize size = CMixedFont::GetTextExtent(dc, caption);
    const int w = size.cx, h = size.cy;

    const DWORD style = GetStyle();
    CPoint text, box;
    switch (style & BS_VCENTER)
    {
    case BS_TOP:
        text.y = r.top + 1;
        box.y = r.top + h - 12;
        break;
    case BS_BOTTOM:
        text.y = r.bottom - h - 2;
        box.y = r.bottom - 15;
        break;
    default:
        text.y = r.top + (r.Height() - h + 1) / 2;
        box.y = r.top + (r.Height() - 12) / 2;
    }
    const DWORD horizontal = style & BS_CENTER;
    if (style & BS_LEFTTEXT)
    {
        // The caption keeps 7 pixels from the box on the right; centred, it is centred in the
        // space left of that.
        box.x = r.right - kMixedFontBoxSide;
        const int spaceRight = box.x - 7;
        if (horizontal == BS_RIGHT)
            text.x = spaceRight - w;
        else if (horizontal == BS_CENTER)
            text.x = r.left + (spaceRight - r.left) / 2 - w / 2;
        else
            text.x = r.left + 1;
    }
    else
    {
        box.x = r.left;
        const int spaceLeft = r.left + 20;
        if (horizontal == BS_RIGHT)
            text.x = r.right - w - 1;
        else if (horizontal == BS_CENTER)
            text.x = spaceLeft + (r.right - spaceLeft) / 2 - w / 2;
        else
            text.x = spaceLeft;
    }
    const CRect textRect(text, size);

    const bool transparent = (GetExStyle() & WS_EX_TRANSPARENT) != 0;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    if (!transparent && m_nEraseRequest)
    {
        dc->FillSolidRect(&m_rectPrevious, face);
        m_rectPrevious = textRect;
        m_nEraseRequest = 0;
    }

    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    dc->SetBkMode(transparent ? TRANSPARENT : OPAQUE);
    dc->SetBkColor(face);
    if (disabled)
    {
        // Engraved: the light copy one pixel right and down, the grey one in place over it.
        dc->SetTextColor(GetSysColor(COLOR_3DHILIGHT));
        CMixedFont::TextOutW(dc, CPoint(text.x + 1, text.y + 1), caption);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    }
    else
        dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CMixedFont::TextOutW(dc, text, caption);

    CRect boxRect(box, CSize(kMixedFontBoxSide, kMixedFontBoxSide));
    dc->DrawFrameControl(&boxRect, DFC_BUTTON,
                         (m_nRadioLook ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) |
                             (m_nCheck == BST_CHECKED ? DFCS_CHECKED : 0) |
                             (disabled || pressed ? DFCS_INACTIVE : 0));

    CRect focus = textRect;
    focus.InflateRect(1, 1);
    MixedFontButtonOutline(*dc, focus, face);
    if (m_nFocus || pressed) dc->DrawFocusRect(&focus);
    ::RestoreDC(dc->m_hDC, saved);
}
