// How one straight segment of a bar changes across a legacy series of bars of variable shape:
// a closed quadrilateral P0 P1 P2 P3 whose segment 0 is the path of the segment's first end
// from the first bar to the last, segment 1 the segment in the last bar, segment 2 the path of
// the second end back to the first bar and segment 3 the segment in the first bar, reversed.
// The paths are lines or arcs. Filed inside its owner's record.
#pragma once

#include "host/DwgFiler.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "s3convert/GePoly/GePoly3d.h"

#include <cstdint>

class ClSegFunc
{
public:
    ClSegFunc() = default;
    ClSegFunc(const ClSegFunc&) = default;
    ClSegFunc& operator=(const ClSegFunc&) = default;

    // 0: the segment has a function of its own; other: none in its position.
    int GetTip() const { return m_nTip; }
    void SetTip(int tip) { m_nTip = tip; }
    s3poly::ClGePolyline3d GetPolyline() const { return m_poly; }

    // Stores the quadrilateral in its canonical frame (origin P0, x along P0 P1, P2 or P3 in
    // the xy plane); 0, nothing changed, for one that is no valid function.
    int SetFromPolyline(s3poly::ClGePolyline3d poly);
    // Builds the quadrilateral under the function's current frame from |P0P3| a at angle alfa,
    // |P1P2| b at angle beta, the arc heights of the two paths and the chord e = |P0P1|; a beta
    // within 0.01 degree of alfa is taken as alfa. 0, nothing changed, when it is no function.
    int SetFromParams(double a, double alfa, double b, double beta, double visina0, double visina2, double e);

    // The segment keeps its length and both its ends travel alike.
    int IsConstant() const;
    // The function holds no quadrilateral it can read.
    int IsDegenerate() const;
    // The first-bar and last-bar segments do not point the same way.
    int IsRotating() const;

    // In the function's own frame: the last-bar segment's length and angle, the first path's arc
    // height (0 for a line), its chord, and IsRotating. A rotating function with an arc path
    // gives the angle pi / 2 or 3 pi / 2 by the side the arc bends to.
    void GetParamsConstant(double& duzina, double& ugao, double& visina, double& tetiva, int& rotira) const;
    // In the function's own frame: |P0P3|, its angle from P0 P1, |P1P2|, its angle, the two
    // paths' arc heights (negated when the segment in the last bar turns clockwise from P0 P1)
    // and |P0P1|.
    void GetParams(double& a, double& alfa, double& b, double& beta, double& visina0, double& visina2,
                   double& e) const;

    // The curve along which the segment travels; empty when there is none.
    s3poly::ClGePolyline3d GetPath() const;
    double GetLength() const;
    // The segment in bar a of b (from its first end to its second); 0, segment unchanged, when
    // the cut misses a path. No bars to divide (b not above 0) give the first bar's segment.
    int Intersect(double a, double b, AcGeLineSeg3d& segment) const;
    // That segment's length, 0 when there is none.
    double GetLengthAt(double a, double b) const;

    // Only version 1 is read; another is refused and the function stays.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

private:
    s3poly::ClGePolyline3d m_poly;
    int32_t m_nTip = 0;
};
