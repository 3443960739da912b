#include "uicontrols/PatternBkgndGridCell.h"

#include "uicontrols/ExtGridBase.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"

IMPLEMENT_DYNCREATE(CPatternBkgndGridCell, CGridCell)

BOOL CPatternBkgndGridCell::Draw(CDC* pDC, int, int, CRect rect, BOOL bEraseBkgnd)
{
    if (m_crPattern == (COLORREF)-1 || m_nPatternStyle == -1)
        return DrawStandard(pDC, rect, bEraseBkgnd, false);
    return DrawStandard(pDC, rect, bEraseBkgnd, false,
                        [this](CDC* dc, const CRect& area, COLORREF background)
                        {
                            CBrush brush(m_nPatternStyle, extgrid::Darken(background, m_crPattern));
                            COLORREF oldBk = dc->SetBkColor(background);
                            int oldMode = dc->SetBkMode(OPAQUE);
                            dc->FillRect(&area, &brush);
                            dc->SetBkMode(oldMode);
                            dc->SetBkColor(oldBk);
                        });
}
