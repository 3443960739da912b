#include "host/AcDb3dPolyline.h"
#include "host/AcDbSequenceEnd.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

namespace
{
constexpr int kClosed = 1, kSpline = 4, kPolyline3d = 8;
constexpr int kQuadratic = 5, kCubic = 6;

AcDb3dPolylineVertex* VertexOf(const AcDbObjectId& id)
{
    return AcDb3dPolylineVertex::cast(id.object());
}
} // namespace

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed)
{
    setPolyType(type);
    if (closed) m_flags |= kClosed;
    for (int i = 0; i < vertices.length(); ++i)
        m_pending.emplace_back(new AcDb3dPolylineVertex(vertices[i]));
}

AcDb3dPolyline::~AcDb3dPolyline() = default;

AcDb::Poly3dType AcDb3dPolyline::polyType() const
{
    if (!(m_flags & kSpline)) return AcDb::k3dSimplePoly;
    return m_curveType == kQuadratic ? AcDb::k3dQuadSplinePoly : AcDb::k3dCubicSplinePoly;
}

Acad::ErrorStatus AcDb3dPolyline::setPolyType(AcDb::Poly3dType type)
{
    switch (type)
    {
    case AcDb::k3dSimplePoly:
        m_flags &= ~kSpline, m_curveType = 0;
        return Acad::eOk;
    case AcDb::k3dQuadSplinePoly:
    case AcDb::k3dCubicSplinePoly:
        m_flags |= kSpline, m_curveType = type == AcDb::k3dQuadSplinePoly ? kQuadratic : kCubic;
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::makeClosed()
{
    m_flags |= kClosed;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::makeOpen()
{
    m_flags &= ~kClosed;
    return Acad::eOk;
}

AcDbObjectId AcDb3dPolyline::adopt(AcDbEntity* entity)
{
    entity->setLayer(layer());
    entity->setColorIndex(colorIndex());
    entity->setLinetype(linetype());
    AcDbObjectId id;
    if (database()->addAcDbObject(id, entity) != Acad::eOk)
    {
        delete entity;
        return id;
    }
    entity->setOwnerId(objectId());
    entity->close();
    return id;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex)
{
    if (!vertex) return Acad::eInvalidInput;
    if (vertex->database()) return Acad::eAlreadyInDb;
    if (!database())
    {
        m_pending.emplace_back(vertex);
        return Acad::eOk;
    }
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    const AcDbObjectId id = adopt(vertex);
    if (id.isNull()) return Acad::eInvalidInput;
    m_vertices.push_back(id);
    return Acad::eOk;
}

void AcDb3dPolyline::subClose()
{
    for (std::unique_ptr<AcDb3dPolylineVertex>& vertex : m_pending)
        if (AcDbObjectId id = adopt(vertex.release()); !id.isNull()) m_vertices.push_back(id);
    m_pending.clear();
    if (m_seqend.isNull()) m_seqend = adopt(new AcDbSequenceEnd);
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const
{
    return new AcDbObjectIterator(m_vertices);
}

std::vector<AcGePoint3d> AcDb3dPolyline::positions() const
{
    std::vector<AcGePoint3d> points;
    for (const AcDbObjectId& id : m_vertices)
        if (const AcDb3dPolylineVertex* vertex = VertexOf(id); vertex && !vertex->isErased())
            points.push_back(vertex->position());
    for (const std::unique_ptr<AcDb3dPolylineVertex>& vertex : m_pending)
        points.push_back(vertex->position());
    return points;
}

Acad::ErrorStatus AcDb3dPolyline::getStartPoint(AcGePoint3d& p) const
{
    const std::vector<AcGePoint3d> points = positions();
    if (points.empty()) return Acad::eInvalidInput;
    p = points.front();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getEndPoint(AcGePoint3d& p) const
{
    const std::vector<AcGePoint3d> points = positions();
    if (points.empty()) return Acad::eInvalidInput;
    p = isClosed() ? points.front() : points.back();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::transformBy(const AcGeMatrix3d& xform)
{
    for (std::unique_ptr<AcDb3dPolylineVertex>& vertex : m_pending)
        vertex->transformBy(xform);
    for (const AcDbObjectId& id : m_vertices)
    {
        AcDb3dPolylineVertex* vertex = nullptr;
        if (Acad::ErrorStatus es = acdbOpenObject(vertex, id, AcDb::kForWrite, true)) return es;
        vertex->transformBy(xform);
        vertex->close();
    }
    return Acad::eOk;
}

// All are opened before any is erased, so that a refusal changes nothing.
Acad::ErrorStatus AcDb3dPolyline::subErase(bool erasing)
{
    std::vector<AcDbObjectId> ids(m_vertices);
    if (!m_seqend.isNull()) ids.push_back(m_seqend);
    std::vector<AcDbObject*> opened;
    Acad::ErrorStatus es = Acad::eOk;
    for (const AcDbObjectId& id : ids)
    {
        AcDbObject* object = nullptr;
        if (id.object() && (es = acdbOpenObject(object, id, AcDb::kForWrite, true)) != Acad::eOk) break;
        if (object) opened.push_back(object);
    }
    for (AcDbObject* object : opened)
    {
        if (es == Acad::eOk) object->erase(erasing);
        object->close();
    }
    return es;
}

ACRX_DEFINE_MEMBERS(AcDb3dPolyline)

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeInt32(m_flags);
    filer->writeInt32(m_curveType);
    filer->writeInt32((Adesk::Int32)m_vertices.size());
    for (const AcDbObjectId& id : m_vertices)
        filer->writeHardOwnershipId(id);
    filer->writeHardOwnershipId(m_seqend);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    Adesk::Int32 flags = 0, curveType = 0, n = 0;
    filer->readInt32(&flags);
    filer->readInt32(&curveType);
    m_flags = flags, m_curveType = curveType;
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    if (n < 0 || (size_t)n > filer->bytes().size() / 8)
    {
        filer->setFilerStatus(Acad::eEndOfFile);
        return Acad::eEndOfFile;
    }
    m_vertices.assign(n, AcDbObjectId());
    for (AcDbObjectId& id : m_vertices)
        filer->readHardOwnershipId(&id);
    filer->readHardOwnershipId(&m_seqend);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDb3dPolyline");
    filer->writeInt16(66, 1);
    const double origin[3] = {0, 0, 0};
    filer->writePoint3d(10, origin);
    filer->writeInt16(70, (Adesk::Int16)m_flags);
    if (m_flags & kSpline) filer->writeInt16(75, (Adesk::Int16)m_curveType);
    return filer->filerStatus();
}

// The vertices-follow flag (66) must be 1 and the elevation point (10) the origin, as they are
// written.
Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDb3dPolyline")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    int flags = -1, curveType = -1;
    bool follows = false, origin = false;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* p = rb.resval.rpoint;
        if (rb.restype == 66 && !follows && rb.resval.rint == 1)
            follows = true;
        else if (rb.restype == 10 && !origin && p[0] == 0.0 && p[1] == 0.0 && p[2] == 0.0)
            origin = true;
        else if (rb.restype == 70 && flags < 0)
            flags = rb.resval.rint;
        else if (rb.restype == 75 && curveType < 0)
            curveType = rb.resval.rint;
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    const bool spline = flags >= 0 && (flags & kSpline);
    if (flags < 0 || !(flags & kPolyline3d) || (flags & ~(kClosed | kSpline | kPolyline3d)) ||
        (spline ? curveType != kQuadratic && curveType != kCubic : curveType >= 0))
        return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_flags = flags;
    m_curveType = spline ? curveType : 0;
    return filer->filerStatus();
}

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* wd)
{
    std::vector<AcGePoint3d> points = positions();
    if (isClosed() && points.size() > 2) points.push_back(points.front());
    if (points.size() > 1) wd->geometry().polyline((Adesk::UInt32)points.size(), points.data());
    return true;
}
