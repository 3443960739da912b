/*
 * Records what entities draw as a list of primitives. Apart from draw(), which lets another entity
 * draw into the same list, the drawing calls go through traced(), which appends a primitive
 * stamped with the traits in force, and then fill in what their kind needs. clear() keeps the old
 * primitives as spares, whose buffers traced() hands to new ones, so repeated drawing allocates
 * less. The calls return false, which in ObjectARX means that drawing goes on.
 */
#include "host/AcGiWorldDraw.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiTextStyle.h"

#include <algorithm>
#include <utility>

void AcGiWorldGeometry::clear()
{
    // Taken spares sit at the front and have given their buffers away, so they need not be kept;
    // the branches differ in whether untaken ones remain behind them.
    if (m_spareTaken == m_spare.size())
    {
        // Every spare's room was taken: the primitives drawn are the spares now.
        m_spare.swap(m_primitives);
        m_primitives.clear();
    }
    else
    {
        // With 5 spares and 2 primitives drawn, the 2 used-up spares go, 3 stay and the 2
        // primitives join them, which makes 5 again.
        m_spare.erase(m_spare.begin(), m_spare.begin() + (std::ptrdiff_t)m_spareTaken);
        for (Primitive& p : m_primitives)
            m_spare.push_back(std::move(p));
        m_primitives.clear();
    }
    m_spareTaken = 0;
}

// A new primitive of the kind with the traits in force, in the room of a spare one where there
// is one.
AcGiWorldGeometry::Primitive& AcGiWorldGeometry::traced(Primitive::Kind kind)
{
    if (m_primitives.capacity() == 0) m_primitives.reserve(16);
    // Growing the list can move the earlier primitives, so a reference from an earlier call must
    // not be used after this.
    Primitive& p = m_primitives.emplace_back();
    if (m_spareTaken < m_spare.size())
    {
        Primitive& spare = m_spare[m_spareTaken++];
        // The swap hands over the spare's allocated room; clear() then drops the old contents but
        // keeps that room.
        p.points.swap(spare.points);
        p.points.clear();
        p.bulges.swap(spare.bulges);
        p.bulges.clear();
        p.widths.swap(spare.widths);
        p.widths.clear();
        p.text.swap(spare.text);
        p.text.clear();
    }
    p.kind = kind;
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    p.layer = m_traits.layerId();
    p.linetype = m_traits.lineTypeId();
    return p;
}

Adesk::Boolean AcGiWorldGeometry::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                           const AcGeVector3d* pNormal, Adesk::LongPtr lBaseSubEntMarker)
{
    Primitive& p = traced(Primitive::kPolyline);
    if (pVertexList) p.points.assign(pVertexList, pVertexList + nbPoints);
    p.hasNormal = pNormal != nullptr;
    if (pNormal) p.normal = *pNormal;
    p.baseSubEntMarker = lBaseSubEntMarker;
    return false;
}

Adesk::Boolean AcGiWorldGeometry::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList)
{
    Primitive& p = traced(Primitive::kPolygon);
    if (pVertexList) p.points.assign(pVertexList, pVertexList + nbPoints);
    p.fillType = m_traits.fillType();
    return false;
}

Adesk::Boolean AcGiWorldGeometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                              const AcGePoint3d& end, AcGiArcType arcType)
{
    Primitive& p = traced(Primitive::kCircularArc);
    p.points.assign({start, point, end});
    p.arcType = arcType;
    return false;
}

Adesk::Boolean AcGiWorldGeometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
{
    Primitive& p = traced(Primitive::kCircle);
    p.points.assign(1, center);
    p.radius = radius;
    p.fillType = m_traits.fillType();
    p.hasNormal = true;
    p.normal = normal;
    return false;
}

Adesk::Boolean AcGiWorldGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                       const AcGeVector3d& direction, double height, double width,
                                       double oblique, const wchar_t* pMsg)
{
    // The text may be one drawn before, which a new primitive can move.
    std::wstring message = pMsg ? pMsg : L"";
    Primitive& p = traced(Primitive::kText);
    p.points.assign(1, position);
    p.hasNormal = true;
    p.normal = normal;
    p.direction = direction;
    p.height = height;
    p.widthFactor = width;
    p.oblique = oblique;
    p.text.swap(message);
    return false;
}

Adesk::Boolean AcGiWorldGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                       const AcGeVector3d& direction, const wchar_t* pMsg, int length,
                                       Adesk::Boolean, const AcGiTextStyle& style)
{
    std::wstring message = pMsg ? pMsg : L"";
    // A negative length, or one past the end, leaves the whole message; length 3 of "ABCDE" gives
    // "ABC".
    if (length >= 0 && size_t(length) < message.size()) message.resize(size_t(length));
    text(position, normal, direction, style.textSize(), style.xScale(), style.obliquingAngle(),
         message.c_str());
    // The call above appended exactly one primitive, so the last one is this text. That overload
    // takes no typeface or charset, hence they are added here.
    Primitive& drawn = m_primitives.back();
    drawn.typeface = style.typeface();
    drawn.charset = style.charset();
    return false;
}

Adesk::Boolean AcGiWorldGeometry::draw(AcDbObject* drawable)
{
    if (auto* entity = dynamic_cast<AcDbEntity*>(drawable)) entity->worldDraw(&m_owner);
    return false;
}

Adesk::Boolean AcGiWorldGeometry::pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex,
                                        Adesk::UInt32 numSegs)
{
    Primitive& p = traced(Primitive::kPline);
    const unsigned n = lwBuf.numVerts();
    // A run of numSegs segments needs numSegs + 1 vertices, and 0 means up to the last vertex.
    // With 4 vertices, fromIndex 1 and numSegs 2, vertices 1 to 3 are taken.
    const unsigned last = numSegs == 0 ? n : std::min(n, fromIndex + numSegs + 1);
    for (unsigned i = fromIndex; i < last; i++)
    {
        AcGePoint3d q;
        double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
        lwBuf.getPointAt(i, q);
        lwBuf.getBulgeAt(i, bulge);
        lwBuf.getWidthsAt(i, startWidth, endWidth);
        p.points.push_back(q);
        p.bulges.push_back(bulge);
        p.widths.push_back({startWidth, endWidth});
    }
    // The closing segment of a closed polyline, when the segments reach it.
    if (lwBuf.isClosed() && n > 1 && fromIndex < n && (numSegs == 0 || fromIndex + numSegs >= n))
    {
        // A run from a later vertex cannot be marked closed, as it would then lead back to
        // fromIndex, so vertex 0 is added as its end point: 4 vertices, fromIndex 1 and numSegs 3
        // give 1, 2, 3, 0.
        if (fromIndex == 0)
            p.closed = true;
        else
        {
            AcGePoint3d q;
            lwBuf.getPointAt(0, q);
            p.points.push_back(q);
            // No segment starts at this end point; the zeros keep bulges and widths in step with
            // the points.
            p.bulges.push_back(0.0);
            p.widths.push_back({0.0, 0.0});
        }
    }
    double endWidth = 0.0;
    if (n > 0) lwBuf.getWidthsAt(fromIndex, p.width, endWidth);
    p.hasNormal = true;
    p.normal = lwBuf.normal();
    p.fillType = m_traits.fillType();
    return false;
}
