// The sketch polyline drawn on a device context and written into the drawing's model space.
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/GePoly3dSpan.h"
#include "report/SpecGeom/SketchMapping.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGePlane.h"

#include <memory>

namespace
{
// The matrix from the coordinate system (origin, x, y, z) to the world.
AcGeMatrix3d CoordSystem(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
                         const AcGeVector3d& z)
{
    AcGeMatrix3d m;
    const AcGeVector3d axes[3] = {x, y, z};
    for (unsigned c = 0; c < 3; ++c)
    {
        // Each axis fills one column and the origin fills the fourth, so the matrix sends the
        // point (1, 0, 0) to origin + x. The bottom row is left as AcGeMatrix3d starts it, the
        // identity's.
        m(0, c) = axes[c].x;
        m(1, c) = axes[c].y;
        m(2, c) = axes[c].z;
    }
    m(0, 3) = origin.x, m(1, 3) = origin.y, m(2, 3) = origin.z;
    return m;
}

// Appends the entity to the working drawing's model space, gives it its properties (the host
// sets its defaults on appending) and closes it; on any refusal the entity is deleted and the
// id is null.
template <class Properties>
AcDbObjectId AppendWithProperties(std::unique_ptr<AcDbEntity> entity, Properties properties)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blocks = nullptr;
    if (!db || db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    // The block table serves just this lookup, so it is closed before the result is tested and
    // neither outcome leaves it open.
    blocks->close();
    if (opened != Acad::eOk) return AcDbObjectId::kNull;
    AcDbObjectId id;
    const Acad::ErrorStatus appended = space->appendAcDbEntity(id, entity.get());
    space->close();
    if (appended != Acad::eOk) return AcDbObjectId::kNull;
    properties(*entity);
    // Once appended, the entity belongs to the database. The pointer is therefore taken from the
    // unique_ptr and closed, since deleting it here would destroy an object the drawing still
    // refers to.
    entity.release()->close();
    return id;
}

AcDbObjectId AppendWithProperties(std::unique_ptr<AcDbEntity> entity, int colour)
{
    return AppendWithProperties(std::move(entity),
                                [colour](AcDbEntity& e)
                                {
                                    // Index 0 leaves the entity with the colour it got on
                                    // appending.
                                    if (colour != 0) e.setColorIndex(colour);
                                });
}
} // namespace

void DrawLineToDC(HDC dc, AcGeLineSeg3d line, const CSketchMapping& mapping)
{
    CDC* cdc = CDC::FromHandle(dc);
    AcGePoint3d start = line.startPoint(), end = line.endPoint();
    cdc->MoveTo(mapping.ToDevice(start));
    cdc->LineTo(mapping.ToDevice(end));
}

void DrawArcToDC(HDC dc, AcGeCircArc3d arc, const CSketchMapping& mapping)
{
    CDC* cdc = CDC::FromHandle(dc);
    const AcGePoint3d first = arc.startPoint(), last = arc.endPoint();
    const double t0 = arc.paramOf(first), t1 = arc.paramOf(last);
    AcGePoint3d previous = first;
    for (int i = 1; i <= 30; ++i)
    {
        AcGePoint3d from = previous;
        // The parameter runs evenly from t0 to t1, so step 15 lies halfway. Step 30 takes the
        // arc's own end point instead of an evaluated one, so rounding cannot leave a gap before
        // the next curve.
        AcGePoint3d to = i < 30 ? arc.evalPoint(t0 + (t1 - t0) * i / 30) : last;
        previous = to;
        cdc->MoveTo(mapping.ToDevice(from));
        cdc->LineTo(mapping.ToDevice(to));
    }
}

int ClGePolyline3d::DrawToDC(HDC dc, const CSketchMapping& mapping) const
{
    // VisitCurves passes over segments whose points coincide within tolerance or are not finite,
    // so the two drawing functions need no checks of their own. The result is 1 even when no curve
    // was visited.
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
        {
            if (isArc)
                DrawArcToDC(dc, arc, mapping);
            else
                DrawLineToDC(dc, line, mapping);
        });
    return 1;
}

int ClGePolyline3d::DrawWithPen(HDC dc, const CSketchMapping& mapping, COLORREF colour, int width) const
{
    CDC* cdc = CDC::FromHandle(dc);
    CPen pen(PS_SOLID, width, colour);
    CPen* previous = cdc->SelectObject(&pen);
    const int drawn = DrawToDC(dc, mapping);
    // The device context must let go of the pen before the pen is deleted, because GDI does not
    // expect a selected object to be destroyed. It also gives the caller back the pen it had.
    cdc->SelectObject(previous);
    pen.DeleteObject();
    return drawn;
}

AcDbObjectId AddLineToModelSpace(AcGeLineSeg3d line, int colour)
{
    auto entity = std::make_unique<AcDbLine>(line.startPoint(), line.endPoint());
    return AppendWithProperties(std::move(entity), colour);
}

AcDbObjectId AddArcToModelSpace(AcGeCircArc3d arc, int colour)
{
    // The arc is built about the world origin in the XY plane, with its angles counted from the X
    // axis. The matrix below lays X on the reference vector and Z on the normal, so the same
    // angles hold in space.
    auto entity = std::make_unique<AcDbArc>(AcGePoint3d(), arc.radius(), arc.startAng(), arc.endAng());
    const AcGeVector3d x = arc.refVec().normal(), z = arc.normal().normal();
    entity->transformBy(CoordSystem(arc.center(), x, z.crossProduct(x), z));
    return AppendWithProperties(std::move(entity), colour);
}

int ClGePolyline3d::ToDbPolyline(AcDbPolyline& pline, double width) const
{
    // A shape that is not planar is refused before pline is touched. A spiral is let through and
    // gets flattened, since the vertices added below carry x and y alone.
    if (m_vertices.isEmpty() || (m_type != typeSpirala && !IsPlanar())) return 0;
    AcGePoint3d origin;
    PGetAt(0, origin);
    AcGeVector3d x, y;
    AcGePlane(origin, GetNormal()).getCoordSystem(origin, x, y);
    // The third axis is x cross y, which keeps the system right-handed. Its inverse brings the
    // copy into the plane's own x and y, and the matrix itself takes the finished polyline back to
    // the world.
    const AcGeMatrix3d toWorld = CoordSystem(origin, x, y, x.crossProduct(y));
    ClGePolyline3d inPlane(*this);
    inPlane.transformBy(toWorld.inverse());

    pline.reset(false, 0);
    unsigned index = 0;
    inPlane.VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
        {
            const AcGePoint3d start = isArc ? arc.startPoint() : line.startPoint();
            const double bulge = isArc ? -GetArcBulge(arc) : 0.0;
            // A polyline vertex holds the bulge of the segment that starts at it, so each curve
            // adds its start alone. The end of the last one follows after the walk: three visited
            // curves give four vertices.
            pline.addVertexAt(index++, AcGePoint2d(start.x, start.y), bulge, width, width);
        });
    AcGePoint3d last;
    inPlane.PGetAt(inPlane.GetVertexCount() - 1, last);
    pline.addVertexAt(index, AcGePoint2d(last.x, last.y), 0.0, width, width);
    pline.transformBy(toWorld);
    return 1;
}

namespace
{
AcDbObjectId AddPolyline(const ClGePolyline3d& poly, int colourIndex, double width,
                         const AcDbObjectId* linetype, double linetypeScale)
{
    auto pline = std::make_unique<AcDbPolyline>();
    if (!poly.ToDbPolyline(*pline, width)) return AcDbObjectId::kNull;
    // With colour index 0, or without a linetype, the plain colour version is used and
    // linetypeScale plays no part.
    if (colourIndex == 0 || !linetype) return AppendWithProperties(std::move(pline), colourIndex);
    return AppendWithProperties(std::move(pline),
                                [&](AcDbEntity& e)
                                {
                                    e.setColorIndex(colourIndex);
                                    AcDbSymbolTableRecord* record = nullptr;
                                    // The linetype is set by the name read from its record. If the
                                    // record cannot be opened, the entity keeps the linetype it
                                    // has, while the colour and the scale are still set.
                                    if (acdbOpenObject(record, *linetype, AcDb::kForRead) == Acad::eOk)
                                    {
                                        const wchar_t* name = nullptr;
                                        if (record->getName(name) == Acad::eOk) e.setLinetype(name);
                                        record->close();
                                    }
                                    e.setLinetypeScale(linetypeScale);
                                });
}
} // namespace

AcDbObjectId AddPolylineToModelSpace(const ClGePolyline3d& poly, int colourIndex, double width)
{
    return AddPolyline(poly, colourIndex, width, nullptr, 1.0);
}

AcDbObjectId AddLinetypedPolylineToModelSpace(const ClGePolyline3d& poly, int colourIndex, double width,
                                              AcDbObjectId linetype, double linetypeScale)
{
    return AddPolyline(poly, colourIndex, width, &linetype, linetypeScale);
}
