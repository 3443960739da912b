#include "gfxcontext/ClippedDC.h"
#include "gfx/CDC.h"

void CClippedDCBase::MoveTo(CPoint point)
{
    m_pDC->MoveTo(point);
}

void CClippedDCBase::LineTo(CPoint point)
{
    m_pDC->LineTo(point);
}

CClippedDC::CClippedDC(CDC* dc) : CClippedDCBase(dc), m_Position(dc->GetCurrentPosition()) {}

void CClippedDC::MoveTo(CPoint point)
{
    m_Position = point;
    m_pDC->MoveTo(point);
}

void CClippedDC::LineTo(CPoint point)
{
    CPoint from(m_Position), to(point);
    m_Position = point;
    int movedStart = 0, movedEnd = 0;
    if (!m_Clipper.ClipLine(from, to, movedStart, movedEnd))
    {
        m_pDC->MoveTo(point);
        return;
    }
    if (movedStart) m_pDC->MoveTo(from);
    m_pDC->LineTo(to);
    // The next segment goes on from the unclipped end.
    if (movedEnd) m_pDC->MoveTo(point);
}
