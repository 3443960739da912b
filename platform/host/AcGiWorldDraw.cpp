#include "host/AcGiWorldDraw.h"
#include "host/AcDbPolyline.h"

#include <algorithm>

Adesk::Boolean AcGiWorldGeometry::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                           const AcGeVector3d* pNormal, Adesk::LongPtr lBaseSubEntMarker)
{
    Primitive p;
    p.kind = Primitive::kPolyline;
    p.points.assign(pVertexList, pVertexList + nbPoints);
    p.hasNormal = pNormal != nullptr;
    if (pNormal) p.normal = *pNormal;
    p.baseSubEntMarker = lBaseSubEntMarker;
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    m_primitives.push_back(p);
    return false;
}

Adesk::Boolean AcGiWorldGeometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                              const AcGePoint3d& end, AcGiArcType arcType)
{
    Primitive p;
    p.kind = Primitive::kCircularArc;
    p.points = {start, point, end};
    p.arcType = arcType;
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    m_primitives.push_back(p);
    return false;
}

Adesk::Boolean AcGiWorldGeometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
{
    Primitive p;
    p.kind = Primitive::kCircle;
    p.points = {center};
    p.radius = radius;
    p.fillType = m_traits.fillType();
    p.hasNormal = true;
    p.normal = normal;
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    m_primitives.push_back(p);
    return false;
}

Adesk::Boolean AcGiWorldGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                       const AcGeVector3d& direction, double height, double, double,
                                       const wchar_t* pMsg)
{
    Primitive p;
    p.kind = Primitive::kText;
    p.points = {position};
    p.hasNormal = true;
    p.normal = normal;
    p.direction = direction;
    p.height = height;
    p.text = pMsg ? pMsg : L"";
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    m_primitives.push_back(p);
    return false;
}

Adesk::Boolean AcGiWorldGeometry::pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex,
                                        Adesk::UInt32 numSegs)
{
    Primitive p;
    p.kind = Primitive::kPline;
    const unsigned n = lwBuf.numVerts();
    const unsigned last = numSegs == 0 ? n : std::min(n, fromIndex + numSegs + 1);
    for (unsigned i = fromIndex; i < last; i++)
    {
        AcGePoint3d q;
        double bulge = 0.0;
        lwBuf.getPointAt(i, q);
        lwBuf.getBulgeAt(i, bulge);
        p.points.push_back(q);
        p.bulges.push_back(bulge);
    }
    double endWidth = 0.0;
    if (n > 0) lwBuf.getWidthsAt(fromIndex, p.width, endWidth);
    p.hasNormal = true;
    p.normal = lwBuf.normal();
    p.fillType = m_traits.fillType();
    p.selectionMarker = m_traits.selectionMarker();
    p.color = m_traits.color();
    m_primitives.push_back(p);
    return false;
}
