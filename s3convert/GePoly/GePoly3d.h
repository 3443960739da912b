// The legacy 3D polyline: a chain of straight and circular-arc segments in space in which every
// legacy entity keeps its geometry, its record inside the records of the objects that hold it,
// and the small functions on host arcs that its operations share. It compares with the module
// tolerance and tells failed checks on the command line.
#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "classlib/Types.h"
#include "host/AcArray.h"
#include "host/AcDb.h"
#include "host/AcDbOsnapMode.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"

class AcDbArc;
class AcDbDwgFiler;
class AcGiWorldDraw;
class AcDbPolyline;
class AcGeCurve3d;
class AcGeLinearEnt3d;
class AcGePlane;
typedef struct HDC__* HDC;
using AcDbVoidPtrArray = AcArray<void*>;

namespace s3poly
{
class ClScreenMapping;

// A value type: copying copies the vertices. The vertices are kept in a local coordinate system
// (the LCS, local to world); every operation takes and gives world points, so replacing or
// transforming the LCS moves the whole polyline. A straight segment joins two vertices with
// flag 0; an arc takes three, its middle vertex flagged and lying at the arc's parameter
// midpoint. Neighbouring segments share their joint vertex. Operations answer 1 for success and
// 0 for refusal unless they say otherwise; a bad index or degenerate geometry also raises a
// recoverable internal warning, after which the operation answers as it says.
class ClGePolyline3d
{
public:
    // What the vertices describe.
    enum
    {
        typePoliLinija = 0, // straight and arc segments
        typeLinija = 0,
        typeKrug = 1,    // two arcs about one centre, meeting opposite the seam, closed or lapped
        typeSpirala = 2, // the side view of a spiral: a diameter, then crossings half a pitch apart
    };

    // Empty, the identity LCS, reference directions x and y, type 0.
    ClGePolyline3d();
    ClGePolyline3d(const ClGePolyline3d& other) = default;
    ClGePolyline3d& operator=(const ClGePolyline3d& other) = default;
    ~ClGePolyline3d() = default;

    // Back to the state of a new polyline.
    void Clear();

    // A singular matrix is refused with a warning and the LCS stays.
    void SetLCS(const AcGeMatrix3d& m);
    AcGeMatrix3d GetLCS() const { return m_lcs; }
    // The LCS becomes m * LCS: 0; a singular m is refused with a warning: 3, nothing changed.
    int transformBy(const AcGeMatrix3d& m);
    // World directions, each normalised; 0, nothing changed, when one is shorter than 1e-4.
    int SetAxes(AcGeVector3d first, AcGeVector3d second);
    // The reference directions in world coordinates; a null pointer is skipped.
    void GetAxes(AcGeVector3d* first, AcGeVector3d* second) const;
    // first x second in world coordinates, not normalised.
    AcGeVector3d GetNormal() const;
    int GetType() const { return m_type; }

    int GetVertexCount() const { return m_vertices.length(); }
    // Vertex n in world coordinates and its arc flag (when flag is given); an index outside
    // the vertices warns and answers 0, p untouched.
    int PGetAt(int n, AcGePoint3d& p, int* flag = nullptr) const;

    int GetSegmentCount() const;
    // Straight segment n in world coordinates. Index below 0 or above the count: warning, 0.
    // Index equal to the count, or an arc: 0 silently. Coincident ends: warning, 0, the points
    // handed out.
    int SGetAt(int n, AcGePoint3d& start, AcGePoint3d& end) const;
    // The same for arc segment n: its start, middle and end vertex. An arc that closes on itself,
    // or whose points span no circle, counts as zero length.
    int SGetAtArc(int n, AcGePoint3d& start, AcGePoint3d& mid, AcGePoint3d& end) const;
    // Sets a host arc or line segment to segment n, by the curve's kind; 0 when the segment is of
    // the other kind, cannot be read, or c is of another kind.
    int GetSegment(int n, AcGeCurve3d& c) const;
    int IsArcSegment(int n) const;
    // The world ends of every straight segment by segment number, read in one walk; arcs and
    // segments that cannot be read are left empty.
    std::vector<std::optional<std::pair<AcGePoint3d, AcGePoint3d>>> StraightSegments() const;
    // A new host arc or line segment of segment n, which the caller deletes; 0 silently for an
    // index outside the segments, 0 with a warning and c untouched when it cannot be read.
    int SGetAt(int n, AcGeCurve3d*& c) const;

    // Editing, in world points. A refused edit answers 0 and changes nothing; an arc that an edit
    // writes or whose end it moves gets its middle vertex at its parameter midpoint again. A point
    // that would fall on a neighbouring vertex (the next or previous one, or the far end of an arc
    // on either side), points that are not numbers and arcs that span no circle are refused.
    //
    // Vertex n becomes p; for an arc's middle vertex, the arc through p is stored by its midpoint.
    // An index outside the vertices warns and answers 0.
    int PSetAt(int n, const AcGePoint3d& p);
    // Segment n becomes the arc through the three points (a straight one gains a vertex). An index
    // below 0 or above the count warns and answers 0; the count itself answers 0 silently.
    int SSetAt(int n, const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end);
    // Segment n becomes the straight segment (an arc loses its middle vertex); indices as SSetAt.
    int MoveSegment(int n, const AcGePoint3d& start, const AcGePoint3d& end);
    // A host arc goes to SSetAt, a host line segment to MoveSegment; any other curve answers 0.
    int SetSegment(int n, const AcGeCurve3d& c);
    // Refused when p equals the last vertex.
    int AppendPoint(const AcGePoint3d& p);
    // A host line segment or arc that starts at the last vertex, or any on an empty polyline.
    int AppendSegment(const AcGeCurve3d& c);
    // Every segment of other in order, or none when one is refused.
    int AppendPolyline(const ClGePolyline3d& other);
    // Removes segment n of the count; the later segments move back by its chord, so the chain
    // stays joined. The LCS, the reference directions and the type stay.
    int SRemoveAt(int n);
    // The same path run backwards.
    void Reverse();
    // result becomes this polyline with a bend arc of radius bendRadius + barDiameter / 2 at every
    // corner between two straight segments where the arc fits (a copy for a circle or a spiral,
    // fewer than two segments, or bendRadius 0); the segment index of each bend arc is appended
    // to bendSegments when given. result may be this polyline.
    ClGePolyline3d& RoundCorners(ClGePolyline3d& result, double bendRadius, double barDiameter,
                                 AcDbIntArray* bendSegments = nullptr) const;
    // The same; centres and toMiddle are emptied and get each bend arc's centre and the vector
    // from it to the arc's middle (as long as the radius).
    ClGePolyline3d& RoundCornersWithCentres(ClGePolyline3d& result, double bendRadius, double barDiameter,
                                            AcGePoint3dArray& centres, AcGeVector3dArray& toMiddle) const;

    // Measurement. The segment lengths (type 0), or the one developed length of a circle or a
    // spiral, each rounded to decimals when given; answers their total. A degenerate arc or a
    // point that is not a number warns and answers 0 at once. A circle or spiral that does not
    // fit its type gives one length 0. Any other type is fatal.
    double GetLengths(AcGeDoubleArray& lengths, const int* decimals) const;
    // From the minimum to the maximum corner of the world box of the segments; at the origin
    // when there is none.
    AcGeLineSeg3d GetExtents() const;
    // The plane through the first vertex with the normal GetNormal; eOk with planar 1 when every
    // vertex lies on it, else eNonPlanarEntity with planar 0 (always so for a spiral, whose
    // plane is left as it was).
    Acad::ErrorStatus GetPlane(AcGePlane& plane, int& planar) const;
    int IsPlanar() const;

    // Type data. Whether the vertices fit the type.
    int CheckType() const;
    // A circle's centre, its seam point, the lap length and GetNormal; 0 for another type or a
    // circle that does not fit its type.
    int GetCircleData(AcGePoint3d& centre, AcGePoint3d& seam, double& lap, AcGeVector3d& normal) const;
    // A spiral's axis start (the middle of the first diameter) and end, radius, pitch and
    // GetNormal; 0 for another type, a spiral that does not fit its type, or a last vertex off
    // the axis.
    int GetSpiralData(AcGePoint3d& centre, AcGePoint3d& axisEnd, double& radius, double& pitch,
                      AcGeVector3d& normal) const;

    // Intersections in world coordinates. points is emptied and gets each point once; 1 when it
    // holds any.
    int IntersectWith(const AcGeCircArc3d& arc, AcGePoint3dArray& points) const;
    // A line, ray or line segment.
    int IntersectWith(const AcGeLinearEnt3d& line, AcGePoint3dArray& points) const;
    int IntersectWith(const ClGePolyline3d& other, AcGePoint3dArray& points) const;

    // Shapes. A refused shape leaves the polyline unchanged, unless it says otherwise.
    //
    // The side view of a spiral about the axis from start to end: a diameter across the axis,
    // strokes half a pitch apart between the two sides, the last cut at the axis end, and a
    // diameter there. Refused for a radius or pitch below 1e-4; lines that do not meet at the
    // end answer 0 with the strokes built so far. The LCS stays.
    int MakeSpiral(const AcGePoint3d& start, const AcGePoint3d& end, double radius, double pitch,
                   const AcGeVector3d& normal);
    // A circle through seam about centre, running about normal once and on by the lap, the lap
    // centred on the seam. Refused for a radius below 1e-4 or a lap angle outside -1e-4 to
    // 2 pi - 1e-4. The LCS stays.
    int MakeCircle(const AcGePoint3d& centre, const AcGePoint3d& seam, double lap,
                   const AcGeVector3d& normal);
    // A copy with each run of segments that MergeTwoSegments joins made one; two arcs of one
    // circle that together go round it at least once become a circle starting where they start.
    ClGePolyline3d MergeSegments() const;
    // result becomes this polyline with a hook at its start (atStart 1) or end: a bend of
    // centre-line radius radius + allowance / 2 turning away from the first segment by angle
    // (at least pi / 2), and a tail making the hook length long; otherSide puts it on the other
    // side. A spiral gets a copy and 1, an empty polyline an empty result and 1. Any failure
    // gives a copy of this polyline and 0.
    int AddHook(ClGePolyline3d& result, int atStart, double radius, double angle, double length,
                double allowance, int otherSide) const;
    // pline becomes this polyline, open, each vertex of the given width; 0, pline unchanged, for
    // a polyline that is empty or neither planar nor a spiral.
    int ToDbPolyline(AcDbPolyline& pline, double width) const;

    // The names under which the legacy objects call the same operations.
    int IsShapeValid() const { return CheckType(); }
    int Append(const ClGePolyline3d& other) { return AppendPolyline(other); }
    int IntersectWithArc(const AcGeCircArc3d& arc, AcGePoint3dArray& points) const
    {
        return IntersectWith(arc, points);
    }

    // The record inside the record of the object that holds it (version 5). A record of another
    // version, of a type outside 0 to 2, with counts that differ, are negative or pass the bytes
    // left, or cut short, is refused with the filer's error status and the polyline unchanged.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

    // The same vertices, arc flags and type (matrices and directions not compared).
    int IsEqual(const ClGePolyline3d& other) const;
    // A circle is closed, a spiral or an empty polyline not; else whether the last segment ends
    // where the first starts.
    int IsClosed() const;
    int IsPeriodic() const { return m_type == typeKrug ? 1 : 0; }
    // The first segment on which the world point lies; -1 for none.
    int FindSegmentOfPoint(const AcGePoint3d& point, const AcGeTol& tol) const;
    int IsOn(const AcGePoint3d& point) const;
    // The box from its minimum to its maximum corner widened by the polyline's box (the origin
    // for an empty polyline).
    void AddExtents(AcGeLineSeg3d& box) const;
    double GetTotalLength(const int* decimals = nullptr) const;
    // The pitch of a valid spiral; 0 for any other polyline.
    double GetSpiralPitch() const;
    // The curve (world, a line segment or an arc) put in before segment n: the earlier segments
    // move to end where it starts, the later ones to start where it ends. On an empty polyline
    // the curve is appended. 0, nothing changed, for n outside the segments or a failed append.
    int SInsertAt(int n, const AcGeCurve3d& curve);
    // The segment holding the world point split there (ordinary polylines only); 0, nothing
    // changed, for a point on no segment or at a segment's end.
    int SplitAtPoint(const AcGePoint3d& point);
    // The polyline in world coordinates under the identity matrix, degenerate segments dropped.
    void Normalize();
    // result becomes a copy with a straight leg of the length at the start (atStart 1) or end,
    // turned from the end's direction by the angle, to the other side when side is not 0.
    ClGePolyline3d& AddLeg(ClGePolyline3d& result, int atStart, double length, int side, double angle) const;

    // The host's curve questions, in world points. The parameter is the distance from the start;
    // the statuses: eNotApplicable for a spiral (and where said), eInvalidInput for a distance
    // outside 0 to the length or a point on no segment, eDegenerateGeometry for a polyline
    // without a vertex, the host curve's own status where one is asked.
    //
    // 0.
    Acad::ErrorStatus GetStartParam(double& param) const;
    // The total length (of a circle or a spiral the developed one).
    Acad::ErrorStatus GetEndParam(double& param) const;
    Acad::ErrorStatus GetStartPoint(AcGePoint3d& point) const;
    Acad::ErrorStatus GetEndPoint(AcGePoint3d& point) const;
    Acad::ErrorStatus GetPointAtDistance(double dist, AcGePoint3d& point) const;
    Acad::ErrorStatus GetPointAtDist(double dist, AcGePoint3d& point) const
    {
        return GetPointAtDistance(dist, point);
    }
    // The distance along the first segment holding the point; dist unchanged when there is none.
    Acad::ErrorStatus DistAtPoint(const AcGePoint3d& point, double& dist) const;
    Acad::ErrorStatus GetDistAtPoint(const AcGePoint3d& point, double& dist) const
    {
        return DistAtPoint(point, dist);
    }
    // Parameter and distance are one number.
    Acad::ErrorStatus GetParamAtDist(double value, double& result) const;
    // The derivatives of the segment's own host curve at the point (a line's parameter runs 0 to
    // 1, an arc's is its angle); at a parameter, at the point at that distance.
    Acad::ErrorStatus GetTangentAt(const AcGePoint3d& point, AcGeVector3d& deriv) const;
    Acad::ErrorStatus GetSecondDerivAtPoint(const AcGePoint3d& point, AcGeVector3d& deriv) const;
    Acad::ErrorStatus GetFirstDeriv(double param, AcGeVector3d& deriv) const;
    Acad::ErrorStatus GetSecondDeriv(double param, AcGeVector3d& deriv) const;
    // The nearest point of the segments, the first of equally near ones.
    Acad::ErrorStatus GetClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve) const;
    // The same; the direction is not used.
    Acad::ErrorStatus GetClosestPointToAlong(const AcGePoint3d& given, const AcGeVector3d& direction,
                                             AcGePoint3d& onCurve) const;
    // Those of the host polyline of this one (ToDbPolyline); eNotApplicable when there is none.
    Acad::ErrorStatus GetOffsetCurves(double offset, AcDbVoidPtrArray& curves) const;
    Acad::ErrorStatus GetArea(double& area) const;
    // Lengthens or trims the first (atStart not 0) or last segment to the point: an arc along its
    // circle, a line to the point's foot on it, which must lie on the line and nearer to the
    // moved end. Unchanged on failure.
    Acad::ErrorStatus ExtendToPoint(int atStart, const AcGePoint3d& toPoint);
    // Trims to a parameter inside, at the nearer end; lengthens the nearer end segment to one
    // outside. eCannotExtend without a segment, eNotApplicable for a circle too.
    Acad::ErrorStatus ExtendToParam(double newParam);
    // first gets the part before the point at distance param, second the rest, both under this
    // LCS; 1, or 0 for a spiral or a distance off the polyline.
    int SplitAtParam(double param, ClGePolyline3d& first, ClGePolyline3d& second) const;
    // result becomes this polyline with the stretch between the distances a and b replaced by
    // its chord, removed the stretch; 1, or 0 for a spiral, a distance off the polyline or a
    // failed split (result and removed then hold what was made).
    int ReplaceStretchByChord(double a, double b, ClGePolyline3d& result, ClGePolyline3d& removed) const;

    // World drawing: each segment with the selection marker markerBase + its index (none for
    // markerBase 0), arcs through their middle point; 1.
    int WorldDraw(AcGiWorldDraw* wd, int markerBase) const;
    // The same, then the wide outline as a host polyline of that constant width, unless the width
    // is below the tolerance or the drawing explodes or saves proxy graphics (1); 0 when there is
    // no outline to draw (fewer than two vertices, not planar).
    int WorldDrawWithWidth(AcGiWorldDraw* wd, double width, int markerBase) const;
    // The names under which the legacy entities draw.
    int DrawSegments(AcGiWorldDraw* wd, int markerBase) const { return WorldDraw(wd, markerBase); }
    int DrawWithWidth(AcGiWorldDraw* wd, double width, int markerBase) const
    {
        return WorldDrawWithWidth(wd, width, markerBase);
    }
    // The snap points of the segment gsSelectionMark - 1 for the end, middle and the mode 0,
    // from a host arc or line of it; eOk always.
    Acad::ErrorStatus GetOsnapPoints(AcDb::OsnapMode osnapMode, int gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const;
    // Segment n on a device context with the pen selected there; 1, or 0 for no such segment.
    int DrawSegmentToDC(HDC dc, int n, const ClScreenMapping& mapping) const;
    int DrawSegmentWithPen(HDC dc, int n, const ClScreenMapping& mapping, COLORREF colour,
                           double width) const;

    // Drawing on a device context with the pen selected there; 1.
    int DrawToDC(HDC dc, const ClScreenMapping& mapping) const;
    // The same with a solid pen of that colour and width (world units; 0 is one pixel); the pen
    // selected before is selected again.
    int DrawWithPen(HDC dc, const ClScreenMapping& mapping, COLORREF colour, double width) const;

protected:
    // The stored form, kept as the class comment says.
    AcGePoint3dArray m_vertices{8, 8};
    AcGeMatrix3d m_lcs;
    AcDbIntArray m_arcFlags{8, 8};
    AcGeVector3d m_axis1{1, 0, 0};
    AcGeVector3d m_axis2{0, 1, 0};
    int m_type = typePoliLinija;

private:
    // Segment n's length (an arc's along it); 0 for one that cannot be read.
    double SegmentLength(int n) const;
    // Segment n's host curve and the end segment replaced by it (ExtendToPoint's last step).
    Acad::ErrorStatus ReplaceEndSegment(int atStart, const AcGeCurve3d& curve);
    // The derivative (1 or 2) of the segment's host curve at the point.
    Acad::ErrorStatus DerivAt(const AcGePoint3d& point, int order, AcGeVector3d& deriv) const;
    AcGePoint3d World(int i) const;
    bool IsArcAt(int s) const;
    int NextStart(int s) const { return IsArcAt(s) ? s + 2 : s + 1; }
    // The first vertex of segment n by the segment walk; -1 when the walk ends before it.
    int SegmentStart(int n) const;
    // The world points of a segment (mid only for an arc), unchecked.
    struct SSegment
    {
        bool isArc = false;
        AcGePoint3d start, mid, end;
    };
    // Every segment in one walk over the vertices.
    std::vector<SSegment> Segments() const;
    // The world points of segment n (mid only for an arc), unchecked; false for no such segment.
    bool SegmentPoints(int n, bool& isArc, AcGePoint3d& start, AcGePoint3d& mid, AcGePoint3d& end) const;
    // The segment moved by d appended to target; its answer.
    static int AppendMoved(ClGePolyline3d& target, const SSegment& seg, const AcGeVector3d& d);
    // The world points of the segment at vertex s; the zero-length warning and 0 when they span
    // no segment.
    int ReadLine(int s, AcGePoint3d& start, AcGePoint3d& end) const;
    int ReadArc(int s, AcGePoint3d& start, AcGePoint3d& mid, AcGePoint3d& end) const;
    AcGePoint3d Local(AcGePoint3d world) const;
    // Whether a new start S or end E of the segment from vertex s to vertex e falls on a
    // neighbouring vertex; farEndTol is used against the far end of the arc after.
    bool TouchesNeighbours(int s, int e, const AcGePoint3d& S, const AcGePoint3d& E,
                           const AcGeTol& farEndTol) const;
    // Re-centres the arcs that end at vertex s and start at vertex e as if those vertices were
    // S and E; false, nothing changed, when one would span no circle.
    bool RecentreNeighbours(int s, int e, const AcGePoint3d& S, const AcGePoint3d& E);
    // The rounding of both RoundCorners forms; the lists are filled when given.
    void RoundInto(ClGePolyline3d& result, double bendRadius, double barDiameter, AcDbIntArray* bendSegments,
                   AcGePoint3dArray* centres, AcGeVector3dArray* toMiddle) const;
    // Calls visit(isArc, arc, line) with each segment that spans a host curve, in walk order;
    // the others are left out silently, and so is each straight one from start to end for which
    // skipLine(start, end) holds.
    template <class Visit, class Skip> void VisitCurves(Visit visit, Skip skipLine) const;
    template <class Visit> void VisitCurves(Visit visit) const
    {
        VisitCurves(visit, [](const AcGePoint3d&, const AcGePoint3d&) { return false; });
    }
};

// A copy of the module tolerance (the legacy one: equal point 1e-4, equal vector 1e-6 after the
// module's set-up); SetGlobalTolerance replaces it.
AcGeTol GetGlobalTolerance();
void SetGlobalTolerance(const AcGeTol& tol);

// The point at the mean of the parameters of the arc's start and end point.
AcGePoint3d GetArcMidPoint(AcGeCircArc3d arc);
double GetArcLength(AcGeCircArc3d arc);
AcGePoint3d GetArcPointAtParam(AcGeCircArc3d arc, double t);
// The distance from the chord's middle to the arc's midpoint: positive for an arc that turns
// clockwise seen from +Z in a plane parallel to XY, negative for any other.
double GetArcSagitta(AcGeCircArc3d arc);
// tan(sweep / 4), negative for an arc that turns counter-clockwise seen from +Z.
double GetArcBulge(AcGeCircArc3d arc);

// x rounded half up to d decimals (d < 0 rounds to tens, hundreds ...), with the factor 10^d
// formed in single precision.
double RoundHalfUp(double x, int d);
// The arc from start to end whose middle lies the sagitta to the left of the chord seen from +Z;
// 0, arc untouched, for ends closer than the module tolerance or a sagitta of 0.
int MakeArcFromSagitta(const AcGePoint3d& start, const AcGePoint3d& end, double sagitta, AcGeCircArc3d& arc);
// A new arc entity of the arc, outside any drawing, which the caller deletes.
AcDbArc* GeArcToDbArc(const AcGeCircArc3d& arc);

// A segment value: the line when isArc is false, the arc when it is true.
// Copies the flag, then the arc or the line by it.
void AssignSegmentValue(AcGeLineSeg3d& line, AcGeCircArc3d& arc, bool& isArc, const AcGeLineSeg3d& fromLine,
                        const AcGeCircArc3d& fromArc, bool fromIsArc);
// Joins the second segment value into the first when the second goes on where the first ends:
// two lines on one line running the same way, or two arcs of one circle turning the same way
// that stay below the full circle. 1 when joined, else 0 and the first unchanged.
int MergeTwoSegments(AcGeLineSeg3d& line, AcGeCircArc3d& arc, bool isArc, const AcGeLineSeg3d& secondLine,
                     const AcGeCircArc3d& secondArc, bool secondIsArc);

// first followed by every segment of second; a copy of first when they do not join.
ClGePolyline3d JoinPolylines(const ClGePolyline3d& first, const ClGePolyline3d& second);
inline ClGePolyline3d operator+(const ClGePolyline3d& first, const ClGePolyline3d& second)
{
    return JoinPolylines(first, second);
}

// One straight piece and an arc as 30 chords of equal parameter steps, in device points.
void DrawLineToDC(HDC dc, AcGeLineSeg3d line, const ClScreenMapping& mapping);
void DrawArcToDC(HDC dc, AcGeCircArc3d arc, const ClScreenMapping& mapping);
} // namespace s3poly
