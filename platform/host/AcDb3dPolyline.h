// 3D polyline entity of the host's drawing database: its vertices are entities of their own,
// owned by the polyline and kept in the drawing in order, ended by a sequence end; a drawing
// file has them as VERTEX records and a SEQEND after the POLYLINE. The flags: 8 always (a 3D
// polyline), 1 closed, 4 fitted by a spline (curve type 5 quadratic, 6 cubic).
#pragma once

#include "host/AcArray.h"
#include "host/AcDb3dPolylineVertex.h"

#include <memory>
#include <vector>

namespace AcDb
{
enum Poly3dType
{
    k3dSimplePoly = 0,
    k3dQuadSplinePoly = 1,
    k3dCubicSplinePoly = 2,
};
} // namespace AcDb

// Steps through ids in order, passing over erased objects.
class AcDbObjectIterator
{
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids) : m_ids(std::move(ids)) { start(); }
    void start() { m_index = 0, skip(); }
    bool done() const { return m_index >= m_ids.size(); }
    void step() { ++m_index, skip(); }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : m_ids[m_index]; }

private:
    void skip()
    {
        while (!done() && m_ids[m_index].isErased())
            ++m_index;
    }
    std::vector<AcDbObjectId> m_ids;
    size_t m_index = 0;
};

class AcDb3dPolyline : public AcDbCurve
{
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline)

    AcDb3dPolyline() = default;
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed = false);
    ~AcDb3dPolyline() override;

    AcDb::Poly3dType polyType() const;
    Acad::ErrorStatus setPolyType(AcDb::Poly3dType type);
    bool isClosed() const override { return (m_flags & 1) != 0; }
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();
    // Takes a new vertex: at once into the drawing of a polyline open for writing there (owned
    // by it, with its layer, colour and line type, and closed), or, for a polyline not in a
    // drawing yet, at its first write close in one.
    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
    // The vertices in the drawing, in order; the caller deletes the iterator.
    AcDbObjectIterator* vertexIterator() const;

    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    // Moves every vertex, each opened for writing.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // The binary records name the vertices and the sequence end by their ids.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // The flags (70) and, for a spline, the curve type (75); the vertices are records of their
    // own. A record of another kind of polyline (2D, mesh, faces) or with a group this class
    // does not keep is refused.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // The vertices and the sequence end are erased and brought back with it.
    Acad::ErrorStatus subErase(bool erasing) override;
    // Brings the vertices given before the polyline was in a drawing into it, and the sequence
    // end.
    void subClose() override;

private:
    friend class DxfDrawingReader;
    friend class DxfDrawingWriter;
    // The positions of the vertices that are not erased, then those not yet in the drawing.
    std::vector<AcGePoint3d> positions() const;
    // Adds a vertex or the sequence end to the drawing, owned by the polyline.
    AcDbObjectId adopt(AcDbEntity* entity);

    std::vector<AcDbObjectId> m_vertices;
    std::vector<std::unique_ptr<AcDb3dPolylineVertex>> m_pending;
    AcDbObjectId m_seqend;
    int m_flags = 8;
    int m_curveType = 0;
};
