/*
 * Shifts points by the offset of an installed modifier and turns arc entities into geometry arcs
 * through three of their points.
 */
#include "s3convert/GePoly/Misc.h"

#include "host/AcDbArc.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

namespace s3poly
{
CMisc::SPointModifier* CMisc::pointModifier = nullptr;

AcGePoint3d CMisc::GMP(AcGePoint3d point, int ucs)
{
    if (!pointModifier || !pointModifier->dx || !pointModifier->dy) return point;
    AcGeVector3d pomak(pointModifier->dx(), pointModifier->dy(), 0);
    AcGeMatrix3d ucsMatrica;
    // A vector takes only the matrix's linear part, so the UCS origin adds no shift; without a
    // matrix the offset stays along the world axes.
    if (ucs && acdbUcsMatrix(ucsMatrica)) pomak.transformBy(ucsMatrica);
    return point + pomak;
}

AcGePoint3d CMisc::GetMidPoint(const AcDbArc* arc)
{
    double t0 = 0.0, t1 = 0.0;
    arc->getStartParam(t0);
    arc->getEndParam(t1);
    AcGePoint3d p;
    arc->getPointAtParam((t0 + t1) / 2, p);
    return p;
}

AcGeCircArc3d CMisc::DbArcToGeArc(const AcDbArc* arc)
{
    AcGePoint3d s, e;
    arc->getStartPoint(s);
    arc->getEndPoint(e);
    return AcGeCircArc3d(s, GetMidPoint(arc), e);
}
} // namespace s3poly
