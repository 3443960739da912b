// A sheet of a legacy mesh: the piece of the mesh area one delivered sheet covers, placed in the
// drawing, with its mark, its label point and its drawing flags.
#pragma once

#include "host/DbObject.h"
#include "host/DwgFiler.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/kernel/ClTablaBase.h"

#include <cstdint>
#include <vector>

class AcGiWorldDraw;
class ClKotaMrezeString;

// The marks of one numbering run: one entry for each size of cut sheet met, kept sorted by mark.
struct SOznakeTabli
{
    std::vector<int32_t> mark;
    std::vector<double> B;
    std::vector<double> L;
    std::vector<int32_t> count;
};

class ClTabla : public s3kernel::ClTablaBase
{
public:
    // The sheet has a diagonal (drawn, selectable, carrying the label).
    static constexpr int32_t kDijagonala = 1;
    // The full grid rectangle is drawn and the diagonal is not clipped to the outline.
    static constexpr int32_t kCeoPravougaonik = 2;
    // The diagonal runs the other way.
    static constexpr int32_t kObrnutaDijagonala = 4;
    // The outline in host colour 1.
    static constexpr int32_t kBoja1 = 16;

    ClTabla() = default;
    explicit ClTabla(const s3kernel::ClTablaBase& base) : s3kernel::ClTablaBase(base) {}

    void SetMatrix(const AcGeMatrix3d& m) { m_Matrix = m; }
    AcGeMatrix3d GetMatrix() const { return m_Matrix; }
    void SetMark(int32_t mark) { m_nMark = mark; }
    int32_t GetMark() const { return m_nMark; }
    void SetLabelPoint(const AcGePoint3d& p) { m_LabelPoint = p; }
    AcGePoint3d GetLabelPoint() const { return m_LabelPoint; }
    void SetFlags(int32_t flags) { m_nFlags = flags; }
    int32_t GetFlags() const { return m_nFlags; }
    void SetMeshId(const AcDbObjectId& id) { m_MeshId = id; }
    AcDbObjectId GetMeshId() const { return m_MeshId; }
    void SetGridOrigin(const AcGePoint3d& p) { m_GridOrigin = p; }
    AcGePoint3d GetGridOrigin() const { return m_GridOrigin; }
    void SetGridAngle(double a) { m_dGridAngle = a; }
    double GetGridAngle() const { return m_dGridAngle; }

    // matrix = M · matrix; the label point moves with it. 0.
    int TransformBy(const AcGeMatrix3d& m);

    // The sheet's rectangle in its grid: corner p and the sides along B and L; local to the mesh
    // plane, or in the drawing with inWorld; with wholeSizes the sides rounded to two decimals
    // and then up to whole units.
    void GetRectangle(AcGePoint3d& p, AcGeVector3d& sideB, AcGeVector3d& sideL, int inWorld,
                      int wholeSizes) const;
    // The diagonal in the drawing, from corner p when direction equals the reverse flag, else
    // from the opposite corner; clipped to the outline unless the full rectangle is drawn.
    AcGeLineSeg3d GetDiagonal(int direction) const;
    // The outline and holes in the drawing.
    s3poly::ClGePolyline3d GetWorldOutline() const;
    std::vector<s3poly::ClGePolyline3d> GetWorldHoles() const;

    // Selection segments: the outline's, then each hole's, then the diagonal when it has one (a
    // whole sheet: its four sides).
    int GetSegmentCount() const;
    // The segment of local marker k (from 1) as a new host curve the caller deletes; the
    // diagonal for 5 on a whole sheet and for any marker that names no segment.
    AcGeCurve3d* GetSegmentGeometry(int k, int direction) const;

    // The snap points of the segment of local marker k; the diagonal counts when the sheet has
    // one and its mesh opens. eOk.
    Acad::ErrorStatus GetOsnapPoints(AcDb::OsnapMode mode, int k, const AcGePoint3d& pick,
                                     const AcGePoint3d& last, const AcGeMatrix3d& view,
                                     AcGePoint3dArray& points, AcDbIntArray& ids) const;
    // The mark and the rounded sizes, then the mesh's part when the mesh opens.
    void FillLabelText(ClKotaMrezeString* label) const;
    // The outline and holes with their selection markers from counter on, then (its mesh open)
    // the diagonal, the full rectangle when flagged, and the label. While dragging only the
    // sheets listed in dragSheets show their diagonal and label. 0.
    int WorldDraw(AcGiWorldDraw* wd, int index, std::vector<int> dragSheets, int& counter) const;

    // Cut sheets take the mark of their rounded size in the table (the other way round too with
    // matchRotated), or the next new one; whole sheets mark 0, counted only with countWhole.
    void AssignMark(SOznakeTabli& table, int matchRotated, int countWhole, int twoSided);

    // Version 5: grid origin, grid angle, mesh id, label point, flags, mark, cell, cut flag, base
    // origin, the area image and the matrix. Versions 1 to 4 lack the first items (and carry a
    // dropped int32 up to 3). Refused, the sheet unchanged: another version, an area image whose
    // length is negative, runs past the bytes left or does not read.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    // The largest area image a sheet or a mesh record may carry.
    static constexpr int32_t kMaxSlika = 64 * 1024 * 1024;

private:
    AcGeMatrix3d m_Matrix;
    int32_t m_nMark = 0;
    AcGePoint3d m_LabelPoint;
    int32_t m_nFlags = kDijagonala;
    AcDbObjectId m_MeshId;
    AcGePoint3d m_GridOrigin;
    double m_dGridAngle = 0.0;
};

// Reads an area's flat image preceded by its int32 length, within the bytes left and the cap.
// False, the area unchanged, when it cannot be read.
bool ReadAreaImage(AcDbDwgFiler* filer, s3kernel::EntPov& area);
void WriteAreaImage(AcDbDwgFiler* filer, const s3kernel::EntPov& area);
// A host matrix as the 128 bytes of its entries, row by row.
bool ReadMatrix128(AcDbDwgFiler* filer, AcGeMatrix3d& m);
