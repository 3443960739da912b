// Lightweight polyline entity of the host's drawing database: 2D vertices in the plane of its
// normal at its elevation, each with a bulge (tan of a quarter of the included angle of the
// segment that starts there, positive for a turn counter-clockwise about the normal) and a
// start and end width.
#pragma once

#include "host/AcArray.h"
#include "host/AcDbEntity.h"
#include "host/ge/AcGePoint2d.h"

#include <vector>

class AcGeCircArc3d;
class AcGeLineSeg3d;

using AcDbVoidPtrArray = AcArray<void*>;

class AcDbPolyline : public AcDbCurve
{
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline)

    enum SegType
    {
        kLine = 0,
        kArc = 1,
        kCoincident = 2,
        kPoint = 3,
        kEmpty = 4,
    };

    AcDbPolyline() = default;

    // Keeps the first numVerts vertices when reuse is set, otherwise removes them all.
    Acad::ErrorStatus reset(bool reuse, unsigned numVerts);
    // Inserts before index; index may be numVerts() (append). A negative width counts as 0.
    Acad::ErrorStatus addVertexAt(unsigned index, const AcGePoint2d& pt, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0,
                                  Adesk::Int32 vertexIdentifier = 0);
    unsigned numVerts() const { return (unsigned)m_vertices.size(); }
    bool isClosed() const override { return m_closed; }
    void setClosed(bool closed) { m_closed = closed; }
    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }
    AcGeVector3d normal() const { return m_normal; }
    // A null vector is refused (eInvalidInput).
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getPointAt(unsigned index, AcGePoint2d& pt) const;
    // In world coordinates.
    Acad::ErrorStatus getPointAt(unsigned index, AcGePoint3d& pt) const;
    Acad::ErrorStatus getBulgeAt(unsigned index, double& bulge) const;
    Acad::ErrorStatus getWidthsAt(unsigned index, double& startWidth, double& endWidth) const;
    // The segment from vertex index to the next one (to vertex 0 after the last of a closed
    // polyline).
    SegType segType(unsigned index) const;
    // In world coordinates; eNotApplicable for a segment of another type.
    Acad::ErrorStatus getLineSegAt(unsigned index, AcGeLineSeg3d& line) const;
    Acad::ErrorStatus getArcSegAt(unsigned index, AcGeCircArc3d& arc) const;

    // Appends new polylines (the caller deletes them) at the distance beside this one, to the
    // right of its direction for a positive distance. Lines move across, arcs go to r +- d and
    // one whose radius would reach 0 is dropped; an inner corner is trimmed, an outer one
    // rounded with an arc of radius |d| about the vertex. A closed polyline whose offset crosses
    // itself gives each loop that keeps its direction and its distance, possibly none.
    // eInvalidInput for a zero distance or a polyline without a segment.
    Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

    // The area enclosed by the vertices and their arcs, an open polyline closed by the chord
    // from its last vertex to its first; positive. eDegenerateGeometry with fewer than two
    // vertices.
    Acad::ErrorStatus getArea(double& area) const override;

    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    // Moves, turns, mirrors and scales uniformly (widths with it); another scaling is refused
    // (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    struct Vertex
    {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };

    AcGePoint3d toWorld(const AcGePoint2d& p) const;
    // The vertex after index, or -1 when there is none.
    int next(unsigned index) const;

    std::vector<Vertex> m_vertices;
    bool m_closed = false;
    double m_elevation = 0.0;
    AcGeVector3d m_normal{0, 0, 1};
};
