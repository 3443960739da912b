#include "host/AcGiWorldDraw.h"
#include "host/AcDbPolyline.h"

#include <algorithm>
#include <utility>

void AcGiWorldGeometry::clear()
{
    for (Primitive& p : m_primitives)
        m_spare.push_back(std::move(p));
    m_primitives.clear();
}

// A primitive of the kind with the traits in force, in the room of a spare one where there is one.
AcGiWorldGeometry::Primitive AcGiWorldGeometry::traced(Primitive::Kind kind)
{
    Primitive p;
    if (!m_spare.empty())
    {
        Primitive& spare = m_spare.back();
        p.points = std::move(spare.points);
        p.points.clear();
        p.bulges = std::move(spare.bulges);
        p.bulges.clear();
        p.widths = std::move(spare.widths);
        p.widths.clear();
        p.text = std::move(spare.text);
        p.text.clear();
        m_spare.pop_back();
    }
    p.kind = kind;
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    p.layer = m_traits.layerId();
    p.linetype = m_traits.lineTypeId();
    return p;
}

void AcGiWorldGeometry::push(Primitive&& primitive)
{
    if (m_primitives.capacity() == 0) m_primitives.reserve(16);
    m_primitives.push_back(std::move(primitive));
}

Adesk::Boolean AcGiWorldGeometry::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                           const AcGeVector3d* pNormal, Adesk::LongPtr lBaseSubEntMarker)
{
    Primitive p = traced(Primitive::kPolyline);
    if (pVertexList) p.points.assign(pVertexList, pVertexList + nbPoints);
    p.hasNormal = pNormal != nullptr;
    if (pNormal) p.normal = *pNormal;
    p.baseSubEntMarker = lBaseSubEntMarker;
    push(std::move(p));
    return false;
}

Adesk::Boolean AcGiWorldGeometry::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList)
{
    Primitive p = traced(Primitive::kPolygon);
    if (pVertexList) p.points.assign(pVertexList, pVertexList + nbPoints);
    p.fillType = m_traits.fillType();
    push(std::move(p));
    return false;
}

Adesk::Boolean AcGiWorldGeometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                              const AcGePoint3d& end, AcGiArcType arcType)
{
    Primitive p = traced(Primitive::kCircularArc);
    p.points.assign({start, point, end});
    p.arcType = arcType;
    push(std::move(p));
    return false;
}

Adesk::Boolean AcGiWorldGeometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
{
    Primitive p = traced(Primitive::kCircle);
    p.points.assign(1, center);
    p.radius = radius;
    p.fillType = m_traits.fillType();
    p.hasNormal = true;
    p.normal = normal;
    push(std::move(p));
    return false;
}

Adesk::Boolean AcGiWorldGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                       const AcGeVector3d& direction, double height, double width,
                                       double oblique, const wchar_t* pMsg)
{
    Primitive p = traced(Primitive::kText);
    p.points.assign(1, position);
    p.hasNormal = true;
    p.normal = normal;
    p.direction = direction;
    p.height = height;
    p.widthFactor = width;
    p.oblique = oblique;
    p.text.assign(pMsg ? pMsg : L"");
    push(std::move(p));
    return false;
}

Adesk::Boolean AcGiWorldGeometry::pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex,
                                        Adesk::UInt32 numSegs)
{
    Primitive p = traced(Primitive::kPline);
    const unsigned n = lwBuf.numVerts();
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
        if (fromIndex == 0)
            p.closed = true;
        else
        {
            AcGePoint3d q;
            lwBuf.getPointAt(0, q);
            p.points.push_back(q);
            p.bulges.push_back(0.0);
            p.widths.push_back({0.0, 0.0});
        }
    }
    double endWidth = 0.0;
    if (n > 0) lwBuf.getWidthsAt(fromIndex, p.width, endWidth);
    p.hasNormal = true;
    p.normal = lwBuf.normal();
    p.fillType = m_traits.fillType();
    push(std::move(p));
    return false;
}
