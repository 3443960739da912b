#include "uicontrols/MixedFontStatic.h"
#include "coresvc/MixedFont.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMixedFontStatic, CWnd)

void CMixedFontStatic::OnTextSet()
{
    m_nEraseRequest = 1;
}

void CMixedFontStatic::OnPaint()
{
    CPaintDC dc(this);
    const int saved = ::SaveDC(dc.m_hDC);
    if (CWnd* parent = GetParent()) dc.SelectObject(parent->GetFont());
    const int length = (int)SendMessage(WM_GETTEXTLENGTH);
    CString text;
    SendMessage(WM_GETTEXT, (WPARAM)(length + 1), (LPARAM)text.GetBuffer(length + 1));
    text.ReleaseBuffer();

    CRect client;
    GetClientRect(&client);
    const CSize size = CMixedFont::GetTextExtent(&dc, text);
    CPoint at(client.left, client.top);
    const DWORD style = GetStyle() & 0x1F;
    if (style == SS_RIGHT)
        at.x = client.right - size.cx;
    else if (style == SS_CENTER)
        at.x = client.left + (client.Width() - size.cx) / 2;

    const bool transparent = (GetExStyle() & WS_EX_TRANSPARENT) != 0;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    if (!transparent && m_nEraseRequest)
    {
        dc.FillSolidRect(&m_rectPrevious, face);
        m_rectPrevious = CRect(at, size);
        m_nEraseRequest = 0;
    }
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(face);
    dc.SetBkMode(transparent ? TRANSPARENT : OPAQUE);
    CMixedFont::TextOutW(&dc, at, text);
    ::RestoreDC(dc.m_hDC, saved);
}
