// The sketch polyline: a chain of straight and circular-arc segments in space on which the bar
// sketches, their labels and their placement tests are built, and the small functions on host
// arcs that all its operations share.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/Types.h"
#include "host/AcArray.h"
#include "host/AcDb.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"

class AcDbPolyline;
class AcGeCurve3d;
class AcGeLinearEnt3d;
class AcGePlane;
class CGeometrijaSipke;
class CPoliLinija2d;
class CPoliLinija3d;
struct CSketchMapping;
typedef struct HDC__* HDC;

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
        typeKrug = 1,       // two arcs about one centre, meeting opposite the seam, closed or lapped
        typeSpirala = 2,    // the side view of a spiral: a diameter, then crossings half a pitch apart
    };

    // Empty, the identity LCS, reference directions x and y, type 0.
    ClGePolyline3d();
    // The polyline of a bar's geometry: a circle, a spiral, or its segments in order. Input the
    // shape builders refuse leaves it empty; a spiral that fails late keeps what was built.
    explicit ClGePolyline3d(const CGeometrijaSipke& bar);
    // The segments of a 2D polyline in the plane z = 0.
    explicit ClGePolyline3d(const CPoliLinija2d& poly);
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
    // The bar geometry of a polyline (kind 0), circle (kind 1, its normal reversed) or spiral
    // (kind 2); 0, bar unchanged, when a segment cannot be read or the bar refuses the data.
    int GetBarGeometry(CGeometrijaSipke& bar) const;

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

    // The stored form's bytes appended to bytes: equal bytes, equal polylines in every answer.
    void AppendStoredForm(std::string& bytes) const;

    // Drawing on a device context with the pen selected there; 1.
    int DrawToDC(HDC dc, const CSketchMapping& mapping) const;
    // The same with a solid pen of that width (device units) and colour; the pen selected
    // before is selected again.
    int DrawWithPen(HDC dc, const CSketchMapping& mapping, COLORREF colour, int width) const;

protected:
    // The stored form, kept as the class comment says.
    AcGePoint3dArray m_vertices{8, 8};
    AcGeMatrix3d m_lcs;
    AcDbIntArray m_arcFlags{8, 8};
    AcGeVector3d m_axis1{1, 0, 0};
    AcGeVector3d m_axis2{0, 1, 0};
    int m_type = typePoliLinija;

private:
    // Every segment of the polyline in order, an arc as the arc through its three points.
    void AppendSegmentsOf(const CPoliLinija3d& poly);
    AcGePoint3d World(int i) const;
    bool IsArcAt(int s) const;
    int NextStart(int s) const { return IsArcAt(s) ? s + 2 : s + 1; }
    // The first vertex of segment n by the segment walk; -1 when the walk ends before it.
    int SegmentStart(int n) const;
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

// The host tolerance of the default geometric tolerance.
AcGeTol GetGlobalTolerance();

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
double RoundToDecimals(double x, int d);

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

// One straight piece and an arc as 30 chords of equal parameter steps, in device points.
void DrawLineToDC(HDC dc, AcGeLineSeg3d line, const CSketchMapping& mapping);
void DrawArcToDC(HDC dc, AcGeCircArc3d arc, const CSketchMapping& mapping);

// New entities in the model space of the working drawing, of colour index colour (0 leaves the
// host's colour for new entities); the null id, nothing left behind, when model space cannot
// take them.
AcDbObjectId AddLineToModelSpace(AcGeLineSeg3d line, int colour);
AcDbObjectId AddArcToModelSpace(AcGeCircArc3d arc, int colour);
// A host polyline (ToDbPolyline); also the null id when the polyline cannot be one.
AcDbObjectId AddPolylineToModelSpace(const ClGePolyline3d& poly, int colourIndex, double width);
// The same; with a colour index other than 0 also the line type (an id of the drawing's line
// type table) and its scale.
AcDbObjectId AddLinetypedPolylineToModelSpace(const ClGePolyline3d& poly, int colourIndex, double width,
                                              AcDbObjectId linetype, double linetypeScale);
