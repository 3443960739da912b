// The legacy polyline entity meets other entities through temporary host curves: its whole
// shape as a lightweight polyline, or the one segment a selection marker names as a line or an
// arc; the host does the arithmetic.
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/DbSys/S3DbPoly.h"

#include <memory>

namespace
{
// The temporary curve of the shape or of its segment; null with eInvalidInput for a marker past
// the last segment.
std::unique_ptr<AcDbCurve> TemporaryCurve(const S3DbPoly& e, Adesk::LongPtr marker, Acad::ErrorStatus& es)
{
    es = Acad::eOk;
    s3poly::ClGePolyline3d g;
    if (marker <= 0)
    {
        e.GetWorldGeometry(g);
        auto pline = std::make_unique<AcDbPolyline>();
        g.ToDbPolyline(*pline, 0.0);
        return pline;
    }
    e.GetDisplayGeometry(g);
    if (marker > g.GetSegmentCount())
    {
        es = Acad::eInvalidInput;
        return nullptr;
    }
    const int n = (int)marker - 1;
    if (g.IsArcSegment(n))
    {
        AcGeCircArc3d arc;
        g.GetSegment(n, arc);
        // Built at the origin in the XY plane, then carried into the arc's own frame.
        auto a = std::make_unique<AcDbArc>(AcGePoint3d(), arc.radius(), arc.startAng(), arc.endAng());
        AcGeMatrix3d okvir;
        okvir.setCoordSystem(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()),
                             arc.normal());
        a->transformBy(okvir);
        return a;
    }
    AcGePoint3d pocetak, kraj;
    g.SGetAt(n, pocetak, kraj);
    return std::make_unique<AcDbLine>(pocetak, kraj);
}
} // namespace

Acad::ErrorStatus S3DbPoly::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                             AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                             Adesk::LongPtr otherMarker) const
{
    Acad::ErrorStatus es = Acad::eOk;
    const std::unique_ptr<AcDbCurve> kriva = TemporaryCurve(*this, thisMarker, es);
    if (!kriva) return es;
    return kriva->intersectWith(other, kind, points, thisMarker, otherMarker);
}

Acad::ErrorStatus S3DbPoly::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             Adesk::LongPtr thisMarker, Adesk::LongPtr otherMarker) const
{
    Acad::ErrorStatus es = Acad::eOk;
    const std::unique_ptr<AcDbCurve> kriva = TemporaryCurve(*this, thisMarker, es);
    if (!kriva) return es;
    return kriva->intersectWith(other, kind, projPlane, points, thisMarker, otherMarker);
}
