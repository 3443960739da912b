// The host's entity intersection: each entity as its pieces of host geometry, every pair of
// pieces intersected.
#include "host/AcArray.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbEntity.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGePlane.h"

#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace
{
using Pieces = std::vector<std::unique_ptr<AcGeCurve3d>>;

std::unique_ptr<AcGeCurve3d> Line(const AcGePoint3d& a, const AcGePoint3d& b, bool extend)
{
    if (extend) return std::make_unique<AcGeLine3d>(a, b);
    return std::make_unique<AcGeLineSeg3d>(a, b);
}

std::unique_ptr<AcGeCurve3d> Arc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                                 double start, double end, bool extend)
{
    if (extend)
        start = 0, end = 2 * std::numbers::pi;
    else if (end < start)
        end += 2 * std::numbers::pi;
    return std::make_unique<AcGeCircArc3d>(centre, normal, AcDbArc::ocsXAxis(normal), radius, start, end);
}

// The entity's pieces; nullopt for an entity the host does not know.
std::optional<Pieces> PiecesOf(const AcDbEntity* e, bool extend)
{
    Pieces pieces;
    if (const auto* l = dynamic_cast<const AcDbLine*>(e))
        pieces.push_back(Line(l->startPoint(), l->endPoint(), extend));
    else if (const auto* a = dynamic_cast<const AcDbArc*>(e))
        pieces.push_back(Arc(a->center(), a->normal(), a->radius(), a->startAngle(), a->endAngle(), extend));
    else if (const auto* c = dynamic_cast<const AcDbCircle*>(e))
        pieces.push_back(Arc(c->center(), c->normal(), c->radius(), 0, 2 * std::numbers::pi, false));
    else if (const auto* p = dynamic_cast<const AcDbPolyline*>(e))
    {
        for (unsigned i = 0; i < p->numVerts(); ++i)
        {
            if (p->segType(i) == AcDbPolyline::kLine)
            {
                auto s = std::make_unique<AcGeLineSeg3d>();
                p->getLineSegAt(i, *s);
                pieces.push_back(std::move(s));
            }
            else if (p->segType(i) == AcDbPolyline::kArc)
            {
                auto s = std::make_unique<AcGeCircArc3d>();
                p->getArcSegAt(i, *s);
                pieces.push_back(std::move(s));
            }
        }
    }
    else
        return std::nullopt;
    return pieces;
}

// The pieces projected onto the plane; an arc whose plane is not parallel to it is dropped.
Pieces Projected(const Pieces& pieces, const AcGePlane& plane)
{
    Pieces out;
    for (const auto& c : pieces)
    {
        if (c->isKindOf(AcGe::kLinearEnt3d))
        {
            const auto& l = static_cast<const AcGeLinearEnt3d&>(*c);
            const AcGePoint3d a = plane.closestPointTo(l.evalPoint(0));
            const AcGePoint3d b = plane.closestPointTo(l.evalPoint(1));
            if (a.isEqualTo(b)) continue;
            out.push_back(Line(a, b, !l.isBounded()));
        }
        else
        {
            const auto& a = static_cast<const AcGeCircArc3d&>(*c);
            if (!a.normal().isParallelTo(plane.normal())) continue;
            out.push_back(std::make_unique<AcGeCircArc3d>(plane.closestPointTo(a.center()), a.normal(),
                                                          a.refVec(), a.radius(), a.startAng(), a.endAng()));
        }
    }
    return out;
}

void Add(AcGePoint3dArray& points, const AcGePoint3d& p)
{
    for (int i = 0; i < points.length(); ++i)
        if (points[i].isEqualTo(p)) return;
    points.append(p);
}

void Meet(const AcGeCurve3d& a, const AcGeCurve3d& b, AcGePoint3dArray& points)
{
    const bool aLine = a.isKindOf(AcGe::kLinearEnt3d), bLine = b.isKindOf(AcGe::kLinearEnt3d);
    if (aLine && bLine)
    {
        AcGePoint3d p;
        if (static_cast<const AcGeLinearEnt3d&>(a).intersectWith(static_cast<const AcGeLinearEnt3d&>(b), p))
            Add(points, p);
        return;
    }
    int n = 0;
    AcGePoint3d p1, p2;
    if (!aLine && !bLine)
        static_cast<const AcGeCircArc3d&>(a).intersectWith(static_cast<const AcGeCircArc3d&>(b), n, p1, p2);
    else if (aLine)
        static_cast<const AcGeCircArc3d&>(b).intersectWith(static_cast<const AcGeLinearEnt3d&>(a), n, p1, p2);
    else
        static_cast<const AcGeCircArc3d&>(a).intersectWith(static_cast<const AcGeLinearEnt3d&>(b), n, p1, p2);
    if (n > 0) Add(points, p1);
    if (n > 1) Add(points, p2);
}

bool ExtendsThis(AcDb::Intersect kind)
{
    return kind == AcDb::kExtendThis || kind == AcDb::kExtendBoth;
}
bool ExtendsArg(AcDb::Intersect kind)
{
    return kind == AcDb::kExtendArg || kind == AcDb::kExtendBoth;
}
// The kind seen from the other operand.
AcDb::Intersect Swapped(AcDb::Intersect kind)
{
    return kind == AcDb::kExtendThis ? AcDb::kExtendArg : kind == AcDb::kExtendArg ? AcDb::kExtendThis : kind;
}

Acad::ErrorStatus Intersect(const AcDbEntity* self, const AcDbEntity* other, AcDb::Intersect kind,
                            const AcGePlane* plane, AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                            Adesk::LongPtr otherMarker)
{
    if (!other) return Acad::eInvalidInput;
    std::optional<Pieces> mine = PiecesOf(self, ExtendsThis(kind));
    if (!mine) return Acad::eNotApplicable;
    std::optional<Pieces> theirs = PiecesOf(other, ExtendsArg(kind));
    if (!theirs)
    {
        // An entity of a custom class answers for itself, seen from its side.
        return plane ? other->intersectWith(self, Swapped(kind), *plane, points, otherMarker, thisMarker)
                     : other->intersectWith(self, Swapped(kind), points, otherMarker, thisMarker);
    }
    if (plane)
    {
        *mine = Projected(*mine, *plane);
        *theirs = Projected(*theirs, *plane);
    }
    for (const auto& a : *mine)
        for (const auto& b : *theirs)
            Meet(*a, *b, points);
    return Acad::eOk;
}
} // namespace

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                               AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                               Adesk::LongPtr otherMarker) const
{
    return Intersect(this, other, kind, nullptr, points, thisMarker, otherMarker);
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                               const AcGePlane& projPlane, AcGePoint3dArray& points,
                                               Adesk::LongPtr thisMarker, Adesk::LongPtr otherMarker) const
{
    return Intersect(this, other, kind, &projPlane, points, thisMarker, otherMarker);
}
