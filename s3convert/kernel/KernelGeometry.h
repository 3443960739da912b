// Flat 2D geometry of the area kernel: points, segments, lines in coefficient form, circles, arcs,
// boxes, planes and 4x4 matrices, each routine with the kernel's one tolerance. Plain records and
// functions: nothing allocates, nothing throws; results go through out-parameters.
#pragma once

#include <cstdint>

namespace s3kernel
{
class PolyLine;

// The kernel tolerance and its square (1e-4 and 1e-8 until SetKernelTolerance).
double KernelTolerance();
double KernelTolerance2();
void SetKernelTolerance(double t);

struct KernelPoint
{
    double x = 0;
    double y = 0;
};

struct PolyLineLine
{
    KernelPoint start;
    KernelPoint end;

    // Inside or on the closed boundary: both ends, and the middle of every pair of its crossings
    // with the boundary, not outside.
    int IsInside(PolyLine const& boundary) const;
    // One straight segment of p holds both ends.
    int LiesOnBoundary(PolyLine const& p) const;
};

// a·x + b·y + c = 0.
struct KernelLine
{
    double a = 0;
    double b = 0;
    double c = 0;
};

struct KernelCircle
{
    KernelPoint centre;
    double radius = 0;
};

struct KernelBox2d
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct KernelBox3d
{
    double minX = 0, minY = 0, minZ = 0;
    double maxX = 0, maxY = 0, maxZ = 0;
};

struct KernelVector
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// a·x + b·y + c·z + d = 0.
struct KernelPlane
{
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;

    void PlaneNormalize();
};

// A circular arc. The sweep is monotone: for direction 0 (counter-clockwise) end > start, for
// direction 1 (clockwise) start > end; one of them may carry an extra 2π for that.
struct PolyLineArc : KernelCircle
{
    double start = 0;
    double end = 0;
    int32_t direction = 0;

    void GetStartPoint(KernelPoint& p) const;
    void GetEndPoint(KernelPoint& p) const;
    void GetMidPoint(KernelPoint& p) const;
    // tan((start − end)/4): positive for a clockwise arc (the kernel's sign, the opposite of the
    // counter-clockwise-positive habit).
    double GetBulge() const;
    int GetEndsAndBulge(KernelPoint& p, KernelPoint& q, double& bulge) const;
    int IsEndPoint(KernelPoint const& p) const;
    // 1 on the chord, 2 inside the circular segment, 0 otherwise.
    int LocatePoint(KernelPoint const& p) const;
    int Split(KernelPoint const& p, PolyLineArc& first, PolyLineArc& second) const;
    void GetBoundingBox(KernelBox2d& box) const;
    int IntersectArc(PolyLineArc const& other, KernelPoint& p1, KernelPoint& p2) const;
    // Inside or on the closed boundary, as PolyLineLine::IsInside with the parts of the arc.
    int IsInside(PolyLine const& boundary) const;
    // One arc of p, of the same circle, runs along it.
    int LiesOnBoundary(PolyLine const& p) const;
};

// Column-major: the element of row r, column c at index 4·c + r. sign is -1 for a mirroring.
struct KernelMatrix
{
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int32_t sign = 1;

    void SetScaledIdentity(double s);
    void Copy(KernelMatrix const& from);
    void SetVerticalProjection(KernelPlane const& to, KernelPlane const& from);
    void Translate(KernelVector const& v);
    KernelVector TransformPoint(KernelVector const& p) const;
};

// Primitive tests and measures.
int NearlyEqual(double a, double b);
int PointsCoincide(KernelPoint const& p, KernelPoint const& q);
int PointsDiffer(KernelPoint const& p, KernelPoint const& q);
double Distance2d(KernelPoint const& p, KernelPoint const& q);
int AngleOfVector(KernelPoint const& p, KernelPoint const& q, double& angle);
double VectorLength(KernelVector const& v);
void NormalizeVector(KernelVector& v, KernelVector& out);
int PointInBox(KernelPoint const& p, KernelBox2d const& box);
void BoxAddPoint(KernelBox2d& box, KernelPoint const& p);
void BoxAddSegment(KernelBox2d& box, PolyLineLine const& s);
void Box3dAddPoint(KernelBox3d& box, KernelVector const& p);
int SegmentEndAt(PolyLineLine const& s, KernelPoint const& p);

// Lines, segments and circles.
KernelLine LineThroughPoints(KernelPoint const& p, KernelPoint const& q);
KernelLine LineThroughPointAtAngle(double angle, KernelPoint const& p);
KernelLine LineOfSegment(PolyLineLine const& s);
KernelLine PerpendicularThroughPoint(KernelLine const& l, KernelPoint const& p);
int LineXAtY(KernelLine const& l, double y, double& x);
int LineYAtX(KernelLine const& l, double x, double& y);
int LinesCoincide(KernelLine const& l1, KernelLine const& l2);
int IntersectLines(KernelLine const& l1, KernelLine const& l2, KernelPoint& p);
int IntersectLineSegment(KernelLine const& l, PolyLineLine const& s, KernelPoint& p);
int PointOnSegment(KernelPoint const& p, PolyLineLine const& s);
int IntersectSegments(PolyLineLine const& s1, PolyLineLine const& s2, KernelPoint& p);
void CircleThroughThreePoints(KernelPoint const& p, KernelPoint const& q1, KernelPoint const& q2,
                              KernelCircle& circle, int& error);
int PointOnCircle(KernelPoint const& p, KernelCircle const& circle);
int IntersectLineCircle(KernelLine const& l, KernelCircle const& circle, KernelPoint& p1, KernelPoint& p2);
// Only the first one's circle counts when an arc is passed.
int IntersectCircles(KernelCircle const& c1, KernelCircle const& c2, KernelPoint& p1, KernelPoint& p2);

// Arcs.
void ArcFromCircle(KernelCircle const& circle, KernelPoint const& p, KernelPoint const& q, int direction,
                   PolyLineArc& arc, int& error);
void ArcThroughThreePoints(KernelPoint const& p, KernelPoint const& q, KernelPoint const& t, PolyLineArc& arc,
                           int& error);
// A positive bulge puts the arc's middle on the left of p→q: a clockwise arc.
void ArcFromBulge(KernelPoint const& p, KernelPoint const& q, double bulge, PolyLineArc& arc, int& error);
int PointOnArc(KernelPoint const& p, PolyLineArc const& arc);
int IntersectLineArc(KernelLine const& l, PolyLineArc const& arc, KernelPoint& p1, KernelPoint& p2);
int IntersectSegmentArc(PolyLineArc const& arc, PolyLineLine const& s, KernelPoint& p1, KernelPoint& p2);

// Planes and matrices.
void PlaneInitXY(KernelPlane& plane);
void PlaneCopy(KernelPlane& plane, KernelPlane const& from);
int PlanesEqual(KernelPlane const& p1, KernelPlane const& p2);
// As a mapping, out applies a first and then b; out's sign is 1.
void MultiplyMatrices(KernelMatrix const& a, KernelMatrix& out, KernelMatrix const& b);
double Determinant3(double const m[9]);
double Cofactor4(KernelMatrix const& m, int group, int position);
double Determinant4(KernelMatrix const& m);
int InvertMatrix(KernelMatrix const& m, KernelMatrix& out);
void InverseMatrix(KernelMatrix const& m, KernelMatrix& out);
// The rotation about z applied after m.
void RotateMatrixAboutZ(KernelMatrix& m, double angle);

} // namespace s3kernel
