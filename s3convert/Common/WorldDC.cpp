#include "s3convert/Common/WorldDC.h"

void ClWorldACADDc::DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double)
{
    m_pWd->subEntityTraits().setColor((Adesk::UInt16)colour);
    const AcGePoint3d tacke[] = {start, end};
    m_pWd->geometry().polyline(2, tacke);
}

void ClWorldACADDc::DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                               int colour, int filled)
{
    m_pWd->subEntityTraits().setColor((Adesk::UInt16)colour);
    m_pWd->subEntityTraits().setFillType(filled ? kAcGiFillAlways : kAcGiFillNever);
    m_pWd->geometry().circle(centre, radius, normal);
}
