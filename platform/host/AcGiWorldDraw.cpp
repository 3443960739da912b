#include "host/AcGiWorldDraw.h"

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
    m_primitives.push_back(p);
    return false;
}
