#include "ui/CControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

namespace
{
// The width of a border line of the bar style.
constexpr int kBorderLine = 2;
} // namespace

void CControlBar::CalcInsideRect(CRect& rect, BOOL horz) const
{
    if (m_dwStyle & CBRS_BORDER_LEFT) rect.left += kBorderLine;
    if (m_dwStyle & CBRS_BORDER_TOP) rect.top += kBorderLine;
    if (m_dwStyle & CBRS_BORDER_RIGHT) rect.right -= kBorderLine;
    if (m_dwStyle & CBRS_BORDER_BOTTOM) rect.bottom -= kBorderLine;
    if (horz)
    {
        rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    }
    else
    {
        rect.left += m_cyTopBorder;
        rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return CSize(stretch && horz ? 32767 : 0, stretch && !horz ? 32767 : 0);
}
