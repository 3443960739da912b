#include "uicontrols/MixedFontStatic.h"
#include "coresvc/MixedFont.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMixedFontStatic, CWnd)

LRESULT CMixedFontStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        m_strText.Format(L"%s", lParam ? (const wchar_t*)lParam : L"");
        m_nEraseRequest = 1;
        Invalidate(FALSE);
        return TRUE;
    case WM_GETTEXT:
    {
        auto* buffer = (wchar_t*)lParam;
        if (wParam == 0 || !buffer) return 0;
        const int count = std::min((int)wParam - 1, m_strText.GetLength());
        std::copy_n(m_strText.GetString(), count, buffer);
        buffer[count] = 0;
        return count;
    }
    case WM_GETTEXTLENGTH:
        return m_strText.GetLength();
    }
    return CStatic::DefWindowProc(message, wParam, lParam);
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
