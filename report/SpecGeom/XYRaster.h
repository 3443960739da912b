// The grid a bar sketch is laid over: one vertical line through every x and one horizontal line
// through every y at which the shape has a characteristic point. Segments keep indices of grid
// lines, never coordinates, so stretching the gaps between lines stretches the whole sketch. The
// raster also holds the display unit and decimals of the sketch's label lengths.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/ComplexUnit.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <atomic>

// The smallest distance at which two grid lines stay apart, in drawing units: also the push
// for degenerate arcs and the extent below which a raster counts as flat. Each sketch that
// loads sets it for all (just under 5 mm); one sketch is loaded, laid out or drawn at a time.
// Read and written with relaxed order.
extern std::atomic<double> gRasterTolerance;

// A value type. An index outside a list throws CInvalidArgException.
class CXYRaster
{
public:
    CXYRaster() = default;
    CXYRaster(const CXYRaster& other) = default;
    CXYRaster& operator=(const CXYRaster& other) = default;
    virtual ~CXYRaster() = default;

    // Filling: the lines go in unsorted; Normalize then sorts and merges them. Adding or
    // normalising again invalidates located indices.
    void AddLine(const AcGeLineSeg3d& line);
    // Start, arc middle, end and chord middle, pushed apart where they nearly meet; an arc over
    // a half turn also the points at parameters 0.33 and 0.66.
    void AddArc(const AcGeCircArc3d& arc);
    // Each list ascending, neighbours at least gRasterTolerance apart (the first line of a
    // cluster stays); a single line gets a second one 2 tolerances above it.
    void Normalize();

    // The nearest lines of the ends (of equally near lines the higher index); -1 for an empty
    // list.
    void LocateLine(const AcGeLineSeg3d& line, int& startX, int& startY, int& endX, int& endY) const;
    // Of the start, the arc middle, the end and the chord middle, in this order, pushed as
    // AddArc pushes them.
    void LocateArc(const AcGeCircArc3d& arc, int& startX, int& startY, int& midX, int& midY, int& endX,
                   int& endY, int& chordX, int& chordY) const;

    // Reshaping keeps the number and order of lines. Stretch multiplies the gaps between lines
    // x1 and x2 (and y1 and y2) by factor and every other gap by its square root, then raises
    // every gap to 5 % of the smaller extent before the call. A factor that is not a finite
    // positive number is ignored.
    void Stretch(int x1, int x2, int y1, int y2, double factor);
    // Moves the first lines to the origin and scales each direction of more than the tolerance
    // to the size; a size that is not a finite positive number leaves its direction unscaled.
    void FitTo(double width, double height);
    // Multiplies every y gap; a factor that is not a finite positive number is ignored.
    void ScaleY(double factor);
    // Moves x line xIndex by displacement.x and y line yIndex by displacement.y: the gap on the
    // side it moves away from grows, or, for the first line moving up or the last moving down,
    // its gap shrinks; to half of it when less than 1/11 would be left. A component of 0 leaves
    // its list alone.
    void MoveCorner(int xIndex, int yIndex, const AcGePoint3d& displacement);
    // From (first x, first y) to (last x, last y).
    AcGeLineSeg3d GetDiagonal() const;
    AcGePoint3d GetCenter() const;

    // Label texts. decimals: 0 or more forces that many, a negative request (-100) keeps
    // m_decimals; always 0 to 10. FormatLength takes drawing units and shows m_unit (feet and
    // inches with fractions for ft and in), FormatNumber shows the value itself; both trim
    // trailing zeros.
    CString FormatLength(double length, int decimals) const;
    CString FormatNumber(double value, int decimals) const;

    // 1 / the pixel aspect the sketch was laid out with.
    double m_aspect = 1.0;
    CArray<double, double> m_xs;
    CArray<double, double> m_ys;
    // Set by the layout before any label is formatted.
    double m_metersPerUnit = 0;
    CComplexUnit m_unit;
    int m_decimals = 0;

private:
    int Decimals(int request) const;
};
