// An area of the kernel (an outline with holes), its flat image, and lists of areas.
//
// Flat image, little-endian, no padding: int32 N, N vertices (double x, double y; a marker is
// x = 1e10, y = bulge), int32 H, then H times int32 M and M vertices. Legacy meshes store it in
// the drawing as one block preceded by its length.
#pragma once

#include "s3convert/kernel/PolyLine.h"

#include <cstddef>

namespace s3kernel
{
class ClTablaBase;

// The progress of a tiling: a phase starts with its text and range, steps, and ends.
using TileProgressStart = void (*)(char const* text, int range);
using TileProgressStep = void (*)();
using TileProgressEnd = void (*)();

// The largest grid (rows times columns) a tiling lays out.
inline constexpr long long kMaxTileCells = 1000000;

class EntPov
{
public:
    EntPov() = default;
    // The polyline as outline (status 0); status 1 and no outline for an open self-intersecting
    // one. Never throws for a bad polyline.
    EntPov(PolyLine const& outline, int& status);
    EntPov(EntPov const& other);
    // Throws kArrayFailure on self-assignment.
    EntPov& operator=(EntPov const& other);
    virtual ~EntPov() = default;

    PolyLine& Outline() { return m_outline; }
    PolyLine const& Outline() const { return m_outline; }
    ClCppArray<PolyLine>& Holes() { return m_holes; }
    ClCppArray<PolyLine> const& Holes() const { return m_holes; }

    // The outline's box; an empty outline leaves out as it is.
    virtual void GetBoundingBox(KernelBox2d& out) const;
    virtual void ExtendBoundingBox(KernelBox2d& box) const;
    // The box of the linearised outline mapped by m, each degenerate axis widened by 1 both
    // ways. Throws kArrayFailure on an empty outline.
    virtual void GetExtents3d(KernelBox3d& out, KernelMatrix const& m) const;
    virtual void ExtendExtents3d(KernelBox3d& box, KernelMatrix const& m) const;
    virtual bool QueryFlag() const { return true; }
    virtual bool QueryPolyLine(PolyLine p) const;
    // The outline's fingerprint hash plus each hole's times its index (the first hole weighs 0),
    // wrapping in 32 bits. Throws kArrayFailure on an empty outline or hole.
    virtual int32_t GetChecksum() const;

    void TransformBy(KernelMatrix const& m);
    void Transform(EntPov& out, KernelMatrix const& m) const;
    // Arcs as points ten degrees apart at most.
    void Linearize(EntPov& out) const;
    // Appends p as a hole and answers 1 when it is closed, not self-intersecting and inside the
    // outline (other holes are not consulted); else 0 and nothing added.
    int AddHole(PolyLine const& p);
    // Inside the outline and outside the holes, a segment along a hole's edge included.
    bool ContainsLine(PolyLineLine const& line) const;
    bool ContainsArc(PolyLineArc const& arc) const;
    // Makes every point where p meets the outline or a hole a vertex of p.
    void SplitAtBoundary(PolyLine& p) const;

    // |outline| − Σ |hole|, whatever their orientations.
    double GetNetArea() const;
    // Outlines of the same shape, as many holes, and each hole of the same shape as some hole of
    // other.
    bool IsSameShape(EntPov const& other) const;

    // Covers the area with a x b sheets overlapping by c along the grid's x and d along its y, the
    // grid anchored at start and turned by angle; clean-up passes per tolerance T and autoAdjust.
    // Appends the sheets, in the caller's frame, to sheets. 1; 0 at once, sheets unchanged, when
    // a - c or b - d is not above the tolerance or the grid would exceed kMaxTileCells cells.
    int Tile(double a, double b, double c, double d, bool zigzag, KernelVector const& start, double angle,
             double T, bool autoAdjust, int startMode, TileProgressStart progressStart,
             TileProgressStep progressStep, TileProgressEnd progressEnd,
             ClCppArray<ClTablaBase>& sheets) const;

    int32_t GetBufferSize() const;
    // Needs GetBufferSize() bytes.
    void WriteToBuffer(void* buffer) const;
    // Reads an image from the length bytes its caller stored. A count that is negative, runs
    // past the bytes left or past kMaxImageVertices refuses the image: false, the area unchanged.
    bool ReadFromBuffer(void const* buffer, size_t length);

    static constexpr int32_t kMaxImageVertices = 1 << 24;

private:
    void ResizeHoles(int n);

    PolyLine m_outline;
    ClCppArray<PolyLine> m_holes;
};

// A list of areas.
class TOblasti
{
public:
    TOblasti() = default;
    virtual ~TOblasti() { DeleteAll(); }

    virtual EntPov GetAt(int i) const { return m_areas.GetAt(i); }
    // Appends a copy; answers its index.
    virtual int Add(EntPov const& a);

    int GetCount() const { return m_areas.GetSize(); }
    EntPov& ElementAt(int i) { return m_areas.ElementAt(i); }
    EntPov const& ElementAt(int i) const { return m_areas.ElementAt(i); }
    void RemoveAt(int i, int n) { m_areas.RemoveAt(i, n); }
    // Throws kArrayFailure when other is this list.
    int Append(TOblasti const& other) { return m_areas.Append(other.m_areas); }
    void RemoveAll() { m_areas.SetSize(0); }
    void DeleteAll() { m_areas.SetSize(0); }

private:
    ClCppArray<EntPov> m_areas;
};

} // namespace s3kernel
