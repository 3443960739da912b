#include "uicontrols/ProgressCtrlEx.h"
#include "gfx/CBitmap.h"
#include "gfx/CRgn.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

CProgressCtrlEx::CProgressCtrlEx() : m_crBar(GetSysColor(COLOR_BTNFACE)) {}

LRESULT CProgressCtrlEx::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFONT:
        m_hFont = (HFONT)wParam;
        break;
    case PBM_SETBARCOLOR:
    {
        const COLORREF old = m_crBar;
        m_crBar = (COLORREF)lParam;
        Invalidate(FALSE);
        return old;
    }
    case PBM_GETBARCOLOR:
        return m_crBar;
    case PBM_SETPOS:
    {
        const LRESULT old = CProgressCtrl::DefWindowProc(message, wParam, lParam);
        Invalidate(FALSE);
        return old;
    }
    }
    return CProgressCtrl::DefWindowProc(message, wParam, lParam);
}

BOOL CProgressCtrlEx::OnEraseBkgnd(CDC*)
{
    // The paint covers every pixel.
    return TRUE;
}

void CProgressCtrlEx::OnPaint()
{
    CPaintDC screen(this);
    CRect client;
    GetClientRect(&client);
    const int width = client.Width(), height = client.Height();
    CDC dc;
    CBitmap bitmap;
    if (width <= 0 || height <= 0 || !dc.CreateCompatibleDC(&screen) ||
        !bitmap.CreateCompatibleBitmap(&screen, width, height))
        return;
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc.FillSolidRect(&client, face);

    const int p = GetPos();
    CRect filled(2, 2, width - 2, height - 2), empty = filled;
    if (m_nVertical)
        filled.top = empty.bottom = (height - 2) - (height - 4) * p / 100;
    else
        filled.right = empty.left = (width - 4) * p / 100 + 2;
    dc.FillSolidRect(&empty, face);
    dc.FillSolidRect(&filled, m_crBar);

    if (!m_strText.IsEmpty())
    {
        HGDIOBJ oldFont = m_hFont ? dc.SelectBoth(m_hFont) : nullptr;
        const CSize size = dc.GetTextExtent(m_strText);
        const int x = size.cx < width - 4 ? (width - 4 - size.cx) / 2 + 2 : 2;
        const int y = size.cy < height - 4 ? (height - 4 - size.cy) / 2 + 2 : 2;
        dc.SetBkMode(TRANSPARENT);
        const struct
        {
            const CRect& part;
            COLORREF colour;
        } parts[] = {{filled, face}, {empty, m_crBar}};
        for (const auto& part : parts)
        {
            CRgn clip;
            clip.CreateRectRgnIndirect(&part.part);
            dc.SelectClipRgn(&clip);
            dc.SetTextColor(part.colour);
            dc.TextOut(x, y, m_strText);
        }
        dc.SelectClipRgn(nullptr);
        if (oldFont) dc.SelectBoth(oldFont);
    }
    screen.BitBlt(0, 0, width, height, &dc, 0, 0, SRCCOPY);
    dc.SelectObject(oldBitmap);
}
