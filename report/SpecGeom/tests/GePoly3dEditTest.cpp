/*
 * Exercises the editing side of ClGePolyline3d: appending, replacing, removing and reversing
 * segments, rounding corners and merging two segment values. Each test builds a small polyline,
 * edits it and checks the world vertices with ExpectChain and the stored arrays with ExpectSound.
 * A refused edit is checked with Same() against a copy from before. A line adds one vertex and an
 * arc adds two, the middle one flagged, so vertex numbers and segment numbers drift apart after
 * the first arc. Reading Warnings() also empties it, so the place of each reading decides which
 * calls it covers.
 */
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/tests/SketchPolyline.h"

#include "host/ge/AcGeRay3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace GePoly3dEditTests
{
using std::numbers::pi;

namespace
{
// Every ordered comparison with this value is false, so a tolerance test alone need not stop it.
// The rows that use it pin down that setters and appenders refuse it.
const double nan = std::numeric_limits<double>::quiet_NaN();

// One vertex as PGetAt reports it. A flag other than 0 marks the middle point of an arc, 0 an end
// of a segment.
struct SVertex
{
    AcGePoint3d p;
    int flag;
};

// The world vertices and flags.
std::vector<SVertex> Chain(const ClGePolyline3d& poly)
{
    std::vector<SVertex> chain;
    for (int i = 0; i < poly.GetVertexCount(); ++i)
    {
        SVertex v{};
        // PGetAt applies the LCS, whereas Stored() hands out the local points. With an LCS of
        // Translation(100, 0, 0), a stored (10, 0) comes out here as (110, 0).
        poly.PGetAt(i, v.p, &v.flag);
        chain.push_back(v);
    }
    return chain;
}

void ExpectChain(const ClGePolyline3d& poly, const std::vector<SVertex>& expected)
{
    const std::vector<SVertex> chain = Chain(poly);
    // A fatal failure returns from this helper but not from the test that called it. It has to
    // come before the loop, which indexes both vectors by the length of the first.
    ASSERT_EQ(chain.size(), expected.size());
    for (size_t i = 0; i < chain.size(); ++i)
    {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_POINT(chain[i].p, expected[i].p);
        // Flags are compared as set or not set, so a middle flagged with another nonzero number
        // still matches the 1 in the expected lists.
        EXPECT_EQ(chain[i].flag != 0, expected[i].flag != 0) << " vertex " << i;
    }
}

// The stored form keeps its rules: flags beside the vertices, plain ends, no two middles side by
// side, every segment readable, every middle at its arc's parameter midpoint.
void ExpectSound(const CTestPolyline& poly)
{
    const AcGePoint3dArray& v = poly.Stored();
    const AcDbIntArray& f = poly.Flags();
    ASSERT_EQ(v.length(), f.length());
    // An empty polyline counts as sound, and leaving here keeps the reads of the first and last
    // flag within the array.
    if (v.isEmpty()) return;
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[f.length() - 1], 0);
    // The loop leaves out both ends, whose flags were checked above, so the neighbours i - 1 and i
    // + 1 exist for each middle.
    for (int i = 1; i + 1 < f.length(); ++i)
    {
        if (!f[i]) continue;
        EXPECT_EQ(f[i + 1], 0) << " vertex " << i;
        // The arc is rebuilt from the three stored points and its midpoint compared with the
        // middle one. For (10, 0), (15, 5), (20, 0) the centre is (15, 0) and the radius 5, which
        // gives (15, 5) again. A middle merely lying somewhere on the arc would fail.
        EXPECT_POINT(v[i], GetArcMidPoint(AcGeCircArc3d(v[i - 1], v[i], v[i + 1])));
    }
    AcGeDoubleArray lengths;
    // Measuring walks the segments in turn. One that cannot be read leaves a warning, which the
    // last check of this helper picks up.
    poly.GetLengths(lengths, nullptr);
    for (int i = 0; i < lengths.length(); ++i)
        EXPECT_GT(lengths[i], 1e-4) << " segment " << i;
    // This reading empties the list. A test that expects a warning has to read it before it calls
    // this helper.
    EXPECT_TRUE(Warnings().empty());
}

// Tells whether a refused edit left everything alone. Coordinates must match exactly, with no
// tolerance, while the LCS and the reference directions are compared by isEqualTo. The points
// compared are the stored local ones, so the LCS has to be compared as well. A polyline holding a
// NaN coordinate is not the same even as itself, because its distance differs from 0.
bool Same(const CTestPolyline& a, const CTestPolyline& b)
{
    if (a.Stored().length() != b.Stored().length() || a.Flags().length() != b.Flags().length()) return false;
    for (int i = 0; i < a.Stored().length(); ++i)
        if (a.Stored()[i].distanceTo(b.Stored()[i]) != 0.0 || a.Flags()[i] != b.Flags()[i]) return false;
    AcGeVector3d a1, a2, b1, b2;
    a.GetAxes(&a1, &a2);
    b.GetAxes(&b1, &b2);
    return a.GetLCS().isEqualTo(b.GetLCS()) && a1.isEqualTo(b1) && a2.isEqualTo(b2) &&
           a.GetType() == b.GetType();
}

AcGePoint3d P(double x, double y, double z = 0)
{
    return AcGePoint3d(x, y, z);
}

// A point off the chord, so that the three points span an arc.
AcGePoint3d OffChord(const AcGePoint3d& s, const AcGePoint3d& e)
{
    // The offset grows with the chord, so long and short chords alike give a clear bulge. With a
    // unit perpendicular, the chord (0, 0) to (10, 0) gets a point 2.5 beside (5, 0).
    return s + (e - s) / 2 + (e - s).perpVector() * (s.distanceTo(e) / 4);
}

// Line, arc, line, arc, line: v0 (0,0) v1 (10,0) [v2 (15,5)] v3 (20,0) v4 (30,0) [v5 (35,5)]
// v6 (40,0) v7 (50,0).
CTestPolyline Mixed()
{
    // Segments map to vertices as follows: 0 is v0-v1, 1 is v1-v3 with middle v2, 2 is v3-v4, 3 is
    // v4-v6 with middle v5, and 4 is v6-v7. The tables below rely on this numbering.
    CTestPolyline p;
    p.Add(0, 0, 0).Add(10, 0, 0).Arc(P(15, 5), P(20, 0)).Add(30, 0, 0).Arc(P(35, 5), P(40, 0)).Add(50, 0, 0);
    return p;
}

class GePoly3dEdit : public CSketchPolylineTest
{
};

TEST_F(GePoly3dEdit, AppendingSegmentsAndPoints)
{
    CTestPolyline p;
    // On an empty polyline the first segment supplies both of its ends. Later ones add just what
    // follows the vertex they share with the chain.
    ASSERT_EQ(p.AppendSegment(AcGeLineSeg3d(P(0, 0), P(10, 0))), 1);
    // Defined through a point that is not its midpoint: the midpoint is stored.
    const AcGePoint3d nearStart(15 + 5 * std::cos(5 * pi / 6), 5 * std::sin(5 * pi / 6), 0);
    // nearStart lies at 150 degrees on the circle about (15, 0) with radius 5, about (10.67, 2.5).
    // The arc is the same as through (15, 5), and that is the middle expected in the chain.
    ASSERT_EQ(p.AppendSegment(AcGeCircArc3d(P(10, 0), nearStart, P(20, 0))), 1);
    ExpectChain(p, {{P(0, 0), 0}, {P(10, 0), 0}, {P(15, 5), 1}, {P(20, 0), 0}});
    EXPECT_EQ(p.GetSegmentCount(), 2);

    // Curves that do not go on from the last vertex, or span nothing, or are of another kind.
    const CTestPolyline before = p;
    AcGeCircArc3d unitCircle;
    // The curves are of three classes, so they are held by pointers to their common base. The
    // vector does not own them; the loop below deletes each one after its use.
    const std::vector<const AcGeCurve3d*> refused = {
        new AcGeLineSeg3d(P(21, 0), P(30, 0)),
        new AcGeCircArc3d(P(21, 0), P(25, 4), P(29, 0)),
        new AcGeLineSeg3d(P(20, 0), P(20, 5e-5)),
        new AcGeLineSeg3d(P(20, 0), P(nan, 0)),
        new AcGeCircArc3d(P(20, 0), P(nan, 1), P(30, 0)),
        new AcGeCircArc3d(P(20, 0), P(25, 0), P(30, 0)),
        new AcGeRay3d(P(20, 0), AcGeVector3d(1, 0, 0)),
    };
    for (size_t i = 0; i < refused.size(); ++i)
    {
        // A non-fatal check, so that a failure does not leave the loop before the remaining curves
        // are deleted.
        EXPECT_EQ(p.AppendSegment(*refused[i]), 0) << "curve " << i;
        delete refused[i];
    }
    EXPECT_EQ(p.AppendSegment(unitCircle), 0);
    EXPECT_TRUE(Same(p, before));

    // Points: not the last vertex again, not within the tolerance of it, a number.
    EXPECT_EQ(p.AppendPoint(P(20, 0)), 0);
    // 5e-5 is below the tolerance of 1e-4, so this point counts as the last vertex repeated.
    EXPECT_EQ(p.AppendPoint(P(20, 5e-5)), 0);
    EXPECT_EQ(p.AppendPoint(P(nan, 0)), 0);
    EXPECT_TRUE(Same(p, before));
    ASSERT_EQ(p.AppendPoint(P(30, 0)), 1);
    EXPECT_EQ(p.GetSegmentCount(), 3);
    ExpectSound(p);

    // In an LCS: world points go in, local ones are kept.
    CTestPolyline moved;
    // The LCS is set while the polyline is still empty, so each point appended afterwards has to
    // be taken back through it: world (110, 0) is stored as (10, 0).
    moved.SetLCS(Translation(100, 0, 0));
    ASSERT_EQ(moved.AppendPoint(P(100, 0)), 1);
    ASSERT_EQ(moved.AppendSegment(AcGeCircArc3d(P(100, 0), P(105, 5), P(110, 0))), 1);
    EXPECT_POINT(moved.Stored()[2], P(10, 0));
    ExpectChain(moved, {{P(100, 0), 0}, {P(105, 5), 1}, {P(110, 0), 0}});
}

TEST_F(GePoly3dEdit, AppendingAPolylineIsAllOrNothing)
{
    CTestPolyline p;
    p.Add(0, 0, 0).Add(10, 0, 0);
    CTestPolyline other;
    other.Add(0, 0, 0).Arc(P(5, 5), P(10, 0)).Add(20, 0, 0);
    // Setting the LCS leaves the stored points alone and shifts their world positions. The chain
    // then starts at world (10, 0), exactly where p ends.
    other.SetLCS(Translation(10, 0, 0));
    // The shared vertex is taken once: 2 vertices and 4 vertices make 5.
    ASSERT_EQ(p.AppendPolyline(other), 1);
    ExpectChain(p, {{P(0, 0), 0}, {P(10, 0), 0}, {P(15, 5), 1}, {P(20, 0), 0}, {P(30, 0), 0}});
    ExpectSound(p);

    // A closed arc after two good segments: none is taken.
    const CTestPolyline before = p;
    CTestPolyline broken;
    // It starts at (30, 0), where p ends, so the start is no reason to refuse it. The last arc
    // runs from (50, 0) through (60, 0) back to (50, 0) and cannot be read.
    broken.Add(30, 0, 0).Add(40, 0, 0).Arc(P(45, 5), P(50, 0)).Arc(P(60, 0), P(50, 0));
    EXPECT_EQ(p.AppendPolyline(broken), 0);
    EXPECT_EQ(Warnings(), Texts{L"Polyline::SGetAt Zero Length Error"});
    CTestPolyline away;
    // Its segments are good; it is refused because it starts at (31, 0), one unit past the end of
    // p.
    away.Add(31, 0, 0).Add(40, 0, 0);
    EXPECT_EQ(p.AppendPolyline(away), 0);
    EXPECT_TRUE(Same(p, before));

    // Appending nothing counts as success and changes nothing.
    EXPECT_EQ(p.AppendPolyline(CTestPolyline()), 1);
    EXPECT_TRUE(Same(p, before));
    CTestPolyline empty;
    // An empty target has no last vertex to match, so the source may start anywhere. Its world
    // vertices are taken over.
    ASSERT_EQ(empty.AppendPolyline(other), 1);
    ExpectChain(empty, Chain(other));
}

// Each row replaces a vertex of Mixed(); a refused one leaves it as it was.
TEST_F(GePoly3dEdit, PSetAtRefusesANeighbour)
{
    const CTestPolyline mixed = Mixed();
    // Mixed() has no LCS set, so its stored points can be passed to PSetAt, which takes world
    // points.
    const AcGePoint3dArray& v = mixed.Stored();
    // For an end of an arc, the far end of that arc is a neighbour as well as its middle. Vertex 1
    // may therefore not land on v0, v2 or v3. A point that is merely another vertex of the chain
    // is allowed: vertex 3 may go to v5, as its neighbours are v1, v2 and v4.
    struct SRow
    {
        int n;
        AcGePoint3d p;
        int result;
        const char* what;
    } rows[] = {
        {0, v[1], 0, "first vertex onto the next"},
        {0, v[1] + AcGeVector3d(0, 5e-5, 0), 0, "within the tolerance"},
        {0, v[1] + AcGeVector3d(0, 2e-4, 0), 1, "just outside it"},
        {1, v[0], 0, "onto the previous"},
        {1, v[2], 0, "onto the next, an arc's middle"},
        {1, v[3], 0, "an arc's start onto its end"},
        {2, v[1], 0, "an arc's middle onto its start"},
        {2, v[3], 0, "an arc's middle onto its end"},
        {3, v[1], 0, "an arc's end onto its start"},
        {3, v[4], 0, "onto the next"},
        {3, v[5], 1, "two on, no middle between"},
        {4, v[3], 0, "onto the previous"},
        {4, v[6], 0, "an arc's start onto its end"},
        {4, v[2], 1, "two back, no middle between"},
        {6, v[4], 0, "an arc's end onto its start"},
        {6, v[7], 0, "onto the next"},
        {7, v[6], 0, "last vertex onto the previous"},
        {7, v[5], 1, "two back, no middle between"},
    };
    for (const SRow& row : rows)
    {
        // A fresh polyline for each row, so an accepted edit does not shift the vertices that the
        // next row speaks of.
        CTestPolyline p = Mixed();
        EXPECT_EQ(p.PSetAt(row.n, row.p), row.result) << row.what;
        if (row.result)
            ExpectSound(p);
        else
            EXPECT_TRUE(Same(p, mixed)) << row.what;
    }
    // The indices in the table are valid, and a refusal because of the geometry gives no warning.
    EXPECT_TRUE(Warnings().empty());
}

// Each row makes a segment of Mixed() an arc (SSetAt) and a line (MoveSegment).
TEST_F(GePoly3dEdit, SegmentSettersRefuseANeighbour)
{
    const CTestPolyline mixed = Mixed();
    const AcGePoint3dArray& v = mixed.Stored();
    // A segment's ends are also ends of the segments beside it, so moving them can collapse a
    // neighbour. Ending segment 1 at v4 would leave segment 2 running from (30, 0) to (30, 0).
    // Ending segment 2 within 5e-5 of v6 would close the arc of segment 3.
    struct SRow
    {
        int n;
        AcGePoint3d start, end;
        int result;
        const char* what;
    } rows[] = {
        {0, v[0], v[2], 0, "end onto the next vertex, an arc's middle"},
        {0, v[0], v[3], 0, "end onto the far end of the arc after"},
        {0, P(0, 5), P(10, 2), 1, "both ends moved"},
        {1, v[0], v[3], 0, "start onto the previous vertex"},
        {1, v[1], v[4], 0, "end onto the next vertex"},
        {1, v[1], v[5], 1, "end two on, no middle between"},
        {2, v[2], v[4], 0, "start onto an arc's middle"},
        {2, v[1], v[4], 0, "start onto the start of the arc before"},
        {2, v[3], v[5], 0, "end onto an arc's middle"},
        {2, v[3], v[6], 0, "end onto the far end of the arc after"},
        {2, v[3], v[6] + AcGeVector3d(5e-5, 0, 0), 0, "the arc after would close"},
        {3, v[3], v[6], 0, "start onto the previous vertex"},
        {3, v[2], v[6], 1, "start two back, no middle between"},
        {3, v[4], v[7], 0, "end onto the next vertex"},
        {4, v[5], v[7], 0, "start onto an arc's middle"},
        {4, v[4], v[7], 0, "start onto the start of the arc before"},
        {4, v[6], P(60, 10), 1, "end moved"},
    };
    for (const SRow& row : rows)
    {
        // Both setters have to give the same answer for a row, because the refusals concern the
        // neighbours and not the kind of the new segment.
        CTestPolyline asArc = Mixed(), asLine = Mixed();
        EXPECT_EQ(asArc.SSetAt(row.n, row.start, OffChord(row.start, row.end), row.end), row.result)
            << row.what;
        EXPECT_EQ(asLine.MoveSegment(row.n, row.start, row.end), row.result) << row.what;
        for (const CTestPolyline* p : {&asArc, &asLine})
        {
            if (!row.result)
            {
                EXPECT_TRUE(Same(*p, mixed)) << row.what;
                continue;
            }
            ExpectSound(*p);
            // A setter replaces a segment and does not insert one, so the count stays at 5 even
            // when a middle vertex is added or dropped.
            EXPECT_EQ(p->GetSegmentCount(), 5) << row.what;
            EXPECT_EQ(p->IsArcSegment(row.n), p == &asArc ? 1 : 0) << row.what;
        }
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dEdit, SettingSegmentsReshapesAndRecentres)
{
    // Arc, line, arc: the arc before the line is segment 0.
    CTestPolyline p;
    // Vertices 0 to 5 are (0, 0), the middle (5, 5), (10, 0), (20, 0), the middle (25, 5) and (30,
    // 0). Turning segment 1 into an arc inserts a vertex, and the second arc's middle moves from
    // index 4 to 5.
    p.Add(0, 0, 0).Arc(P(5, 5), P(10, 0)).Add(20, 0, 0).Arc(P(25, 5), P(30, 0));
    const AcGePoint3d S(10, -2, 0), M(15, 3, 0), E(20, 2, 0);
    ASSERT_EQ(p.SSetAt(1, S, M, E), 1);
    // Moving both joints changes the two arcs beside them. Each is laid through its free end, its
    // old middle and the new joint, and then its own midpoint replaces the old middle.
    ExpectChain(p, {{P(0, 0), 0},
                    {GetArcMidPoint(AcGeCircArc3d(P(0, 0), P(5, 5), S)), 1},
                    {S, 0},
                    {GetArcMidPoint(AcGeCircArc3d(S, M, E)), 1},
                    {E, 0},
                    {GetArcMidPoint(AcGeCircArc3d(E, P(25, 5), P(30, 0))), 1},
                    {P(30, 0), 0}});
    ExpectSound(p);

    // And back to a line; the arcs on both sides run through their middles of before.
    const AcGePoint3d m1 = p.Stored()[1], m5 = p.Stored()[5];
    ASSERT_EQ(p.MoveSegment(1, P(10, 0), P(20, 0)), 1);
    // Back from 7 to 6: the middle of segment 1 is dropped, and the second arc's middle is at
    // index 4 again.
    EXPECT_EQ(p.GetVertexCount(), 6);
    EXPECT_EQ(p.IsArcSegment(1), 0);
    EXPECT_POINT(p.Stored()[1], GetArcMidPoint(AcGeCircArc3d(P(0, 0), m1, P(10, 0))));
    EXPECT_POINT(p.Stored()[4], GetArcMidPoint(AcGeCircArc3d(P(20, 0), m5, P(30, 0))));
    ExpectSound(p);

    // An arc's middle set off its midpoint: the arc runs through it, the midpoint is stored.
    ASSERT_EQ(p.PSetAt(1, P(1, 3)), 1);
    // The circle about (5, 0) with radius 5 passes through (1, 3), since 4 squared plus 3 squared
    // is 25. The stored middle therefore goes to (5, 5) and not to the point that was passed in.
    const AcGeCircArc3d through(P(0, 0), P(1, 3), P(10, 0));
    EXPECT_TRUE(through.isOn(p.Stored()[1]));
    EXPECT_POINT(p.Stored()[1], GetArcMidPoint(through));
    // A joint between two arcs moves both.
    CTestPolyline twoArcs;
    twoArcs.Add(0, 0, 0).Arc(P(5, 5), P(10, 0)).Arc(P(15, -5), P(20, 0));
    // Vertex 2 ends the first arc and starts the second, so both middles have to be computed anew.
    // ExpectSound would show one that was left where it was.
    ASSERT_EQ(twoArcs.PSetAt(2, P(10, 3)), 1);
    ExpectSound(twoArcs);
    ExpectSound(p);

    // Host curves, in an LCS.
    p.SetLCS(Translation(0, 0, 7));
    // The arc is given in world points at z = 7 and its middle is stored at z = 0. Segment 1 was a
    // line, so its new middle takes index 3.
    ASSERT_EQ(p.SetSegment(1, AcGeCircArc3d(P(10, 0, 7), P(15, 4, 7), P(20, 0, 7))), 1);
    EXPECT_EQ(p.IsArcSegment(1), 1);
    EXPECT_POINT(p.Stored()[3], P(15, 4));
    ASSERT_EQ(p.SetSegment(1, AcGeLineSeg3d(P(10, 0, 7), P(20, 0, 7))), 1);
    EXPECT_EQ(p.IsArcSegment(1), 0);
    const CTestPolyline before = p;
    EXPECT_EQ(p.SetSegment(1, AcGeRay3d(P(10, 0, 7), AcGeVector3d(1, 0, 0))), 0);
    EXPECT_TRUE(Same(p, before));
    ExpectSound(p);
}

TEST_F(GePoly3dEdit, SettersRefuseWhatSpansNothing)
{
    const CTestPolyline mixed = Mixed();
    struct SRow
    {
        // A lambda without captures converts to a plain function pointer, which lets a row hold
        // the whole call, with its own index and points.
        int (*edit)(CTestPolyline&);
        const char* what;
    } rows[] = {
        {[](CTestPolyline& p) { return p.SSetAt(2, P(20, 0), P(20, 0), P(30, 0)); }, "middle on the start"},
        {[](CTestPolyline& p) { return p.SSetAt(2, P(20, 0), P(30, 0), P(30, 0)); }, "middle on the end"},
        {[](CTestPolyline& p) { return p.SSetAt(2, P(20, 0), P(25, 5), P(20, 0)); }, "closed"},
        {[](CTestPolyline& p) { return p.SSetAt(2, P(20, 0), P(25, 0), P(30, 0)); }, "collinear"},
        {[](CTestPolyline& p) { return p.SSetAt(2, P(20, 0), P(25, nan), P(30, 0)); }, "not a number"},
        {[](CTestPolyline& p) { return p.MoveSegment(2, P(20, 0), P(20, 5e-5)); }, "no length"},
        {[](CTestPolyline& p) { return p.MoveSegment(2, P(20, 0), P(nan, 0)); }, "not a number"},
        {[](CTestPolyline& p) { return p.PSetAt(3, P(20, 10)); }, "the arc before on one line"},
        {[](CTestPolyline& p) { return p.PSetAt(4, P(30, 10)); }, "the arc after on one line"},
        {[](CTestPolyline& p) { return p.PSetAt(2, P(15, 0)); }, "a middle on the chord"},
        {[](CTestPolyline& p) { return p.PSetAt(0, P(0, nan)); }, "not a number"},
    };
    for (const SRow& row : rows)
    {
        CTestPolyline p = Mixed();
        // Two rows straighten a neighbouring arc. Vertex 3 at (20, 10) falls on the line through
        // (10, 0) and (15, 5), and vertex 4 at (30, 10) on the line through (35, 5) and (40, 0).
        // No circle passes through three such points.
        EXPECT_EQ(row.edit(p), 0) << row.what;
        EXPECT_TRUE(Same(p, mixed)) << row.what;
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dEdit, IndexErrors)
{
    const CTestPolyline mixed = Mixed(); // 8 vertices, 5 segments
    // Three distinct points that are not on one line, so they would make a proper arc or line and
    // the index is the reason for the refusal.
    const AcGePoint3d a(1, 1, 1), b(2, 1, 1), c(3, 0, 1);
    // Segment 5, one past the last, is refused silently, while -1 and 6 give a warning.
    // MoveSegment reports under the name of SGetAt. For vertices, 8 is already warned about, being
    // the vertex count.
    struct SRow
    {
        int (*edit)(CTestPolyline&, const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&);
        int n;
        // Null stands for a refusal without a warning.
        const wchar_t* warning;
    } rows[] = {
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d&, const AcGePoint3d&)
         { return p.PSetAt(-1, x); },
         -1, L"Polyline::PSetAt Error"},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d&, const AcGePoint3d&)
         { return p.PSetAt(8, x); },
         8, L"Polyline::PSetAt Error"},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d& y, const AcGePoint3d& z)
         { return p.SSetAt(-1, x, y, z); },
         -1, L"Polyline::SSetAt Error"},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d& y, const AcGePoint3d& z)
         { return p.SSetAt(6, x, y, z); },
         6, L"Polyline::SSetAt Error"},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d& y, const AcGePoint3d& z)
         { return p.SSetAt(5, x, y, z); },
         5, nullptr},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d&, const AcGePoint3d& z)
         { return p.MoveSegment(-1, x, z); },
         -1, L"Polyline::SGetAt Error"},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d&, const AcGePoint3d& z)
         { return p.MoveSegment(6, x, z); },
         6, L"Polyline::SGetAt Error"},
        {[](CTestPolyline& p, const AcGePoint3d& x, const AcGePoint3d&, const AcGePoint3d& z)
         { return p.MoveSegment(5, x, z); },
         5, nullptr},
    };
    for (const SRow& row : rows)
    {
        CTestPolyline p = Mixed();
        EXPECT_EQ(row.edit(p, a, b, c), 0) << row.n;
        EXPECT_TRUE(Same(p, mixed)) << row.n;
        // Exactly one text is expected per row, which works because the reading in the row before
        // emptied the list.
        EXPECT_EQ(Warnings(), row.warning ? Texts{row.warning} : Texts{}) << row.n;
    }
    CTestPolyline empty;
    EXPECT_EQ(empty.PSetAt(0, a), 0);
    EXPECT_EQ(empty.SSetAt(0, a, b, c), 0);
    EXPECT_EQ(empty.MoveSegment(0, a, c), 0);
    // Three refused calls leave one text. Segment index 0 equals the segment count of an empty
    // polyline, so it is refused silently, like 5 above, but vertex index 0 is reported.
    EXPECT_EQ(Warnings(), Texts{L"Polyline::PSetAt Error"});
}

TEST_F(GePoly3dEdit, RemovingSegments)
{
    CTestPolyline chain;
    chain.Add(0, 0, 0).Add(10, 0, 0).Add(10, 10, 0).Add(20, 10, 0);
    CTestPolyline p = chain;
    // The rest of the chain moves back by the removed segment so that the path stays joined. The
    // segment ran 10 up in y, so (20, 10) becomes (20, 0).
    ASSERT_EQ(p.SRemoveAt(1), 1);
    ExpectChain(p, {{P(0, 0), 0}, {P(10, 0), 0}, {P(20, 0), 0}});
    p = chain;
    // Removing the first segment drops the first vertex, and the remaining ones stay in place.
    ASSERT_EQ(p.SRemoveAt(0), 1);
    ExpectChain(p, {{P(10, 0), 0}, {P(10, 10), 0}, {P(20, 10), 0}});
    p = chain;
    ASSERT_EQ(p.SRemoveAt(2), 1);
    ExpectChain(p, {{P(0, 0), 0}, {P(10, 0), 0}, {P(10, 10), 0}});

    // Outside the segments: nothing removed, nothing said.
    for (int n : {-1, 3, 4})
    {
        p = chain;
        EXPECT_EQ(p.SRemoveAt(n), 0) << n;
        EXPECT_TRUE(Same(p, chain)) << n;
    }
    // Unlike the setters, SRemoveAt is silent for -1 too.
    EXPECT_TRUE(Warnings().empty());

    // An inner arc goes and the arc after it moves back whole; in the xz plane, whose
    // reference directions stay.
    CTestPolyline xz;
    xz.Add(0, 0, 0).Add(10, 0, 0).Arc(P(15, 0, 5), P(20, 0, 0)).Arc(P(25, 0, -5), P(30, 0, 0));
    xz.SetLCS(Translation(0, 3, 0));
    // x cross z gives the normal (0, -1, 0), which the removal must keep.
    ASSERT_EQ(xz.SetAxes(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)), 1);
    ASSERT_EQ(xz.SRemoveAt(1), 1);
    // The removed arc spans 10 in x, so the next one moves from x 20..30 to 10..20 and keeps its
    // bulge towards -z. The y of 3 comes from the LCS.
    ExpectChain(xz, {{P(0, 3, 0), 0}, {P(10, 3, 0), 0}, {P(15, 3, -5), 1}, {P(20, 3, 0), 0}});
    EXPECT_TRUE(xz.GetNormal().isEqualTo(AcGeVector3d(0, -1, 0)));
    EXPECT_TRUE(xz.GetLCS().isEqualTo(Translation(0, 3, 0)));
    ExpectSound(xz);

    // The only segment: nothing is left.
    CTestPolyline one;
    one.Add(0, 0, 0).Arc(P(5, 5), P(10, 0));
    // No lone start vertex may stay behind, and the flags have to go together with the points.
    ASSERT_EQ(one.SRemoveAt(0), 1);
    EXPECT_EQ(one.GetVertexCount(), 0);
    EXPECT_EQ(one.Flags().length(), 0);
}

TEST_F(GePoly3dEdit, ReversingRunsThePathBackwards)
{
    const CTestPolyline mixed = Mixed();
    CTestPolyline p = mixed;
    p.Reverse();
    const std::vector<SVertex> forward = Chain(mixed), backward = Chain(p);
    ASSERT_EQ(backward.size(), forward.size());
    for (size_t i = 0; i < forward.size(); ++i)
    {
        EXPECT_POINT(backward[i].p, forward[forward.size() - 1 - i].p);
        EXPECT_EQ(backward[i].flag, forward[forward.size() - 1 - i].flag);
    }
    // Segment i becomes 4 - i, so the arcs at 1 and 3 change places and both numbers still name an
    // arc.
    EXPECT_EQ(p.IsArcSegment(1), 1);
    EXPECT_EQ(p.IsArcSegment(3), 1);
    ExpectSound(p);
    AcGeDoubleArray a, b;
    // A small tolerance is needed because the same lengths are added in the opposite order.
    EXPECT_NEAR(p.GetLengths(a, nullptr), mixed.GetLengths(b, nullptr), 1e-9);
    p.Reverse();
    // Reversing must move coordinates without computing them anew, as this comparison allows no
    // rounding difference.
    EXPECT_TRUE(Same(p, mixed));
}

class GePoly3dBends : public CSketchPolylineTest
{
protected:
    static CTestPolyline Corner()
    {
        CTestPolyline p;
        p.Add(0, 0, 0).Add(10, 0, 0).Add(10, 10, 0);
        return p;
    }
};

TEST_F(GePoly3dBends, ACornerGetsAQuarterArc)
{
    const double h = std::sqrt(0.5);
    const CTestPolyline corner = Corner();
    CTestPolyline r;
    AcDbIntArray bends;
    // A marker that has to survive: RoundCorners appends to this array and does not clear it.
    bends.append(99);
    corner.RoundCorners(r, 1, 0, &bends);
    // At a right angle the bend starts one radius before the corner and ends one radius after it,
    // at (9, 0) and (10, 1). Its centre is (9, 1), and the middle lies at 45 degrees, (h, -h) from
    // there.
    ExpectChain(r, {{P(0, 0), 0}, {P(9, 0), 0}, {P(9 + h, 1 - h), 1}, {P(10, 1), 0}, {P(10, 10), 0}});
    AcGeCircArc3d arc;
    ASSERT_EQ(r.GetSegment(1, arc), 1);
    EXPECT_POINT(arc.center(), P(9, 1));
    EXPECT_NEAR(arc.radius(), 1, 1e-9);
    EXPECT_EQ(bends.length(), 2);
    EXPECT_EQ(bends[0], 99);
    EXPECT_EQ(bends[1], 1);
    ExpectSound(r);

    AcGePoint3dArray centres;
    AcGeVector3dArray toMiddle;
    // The opposite of the marker above: this point has to be gone afterwards, because the arrays
    // of centres and directions are replaced.
    centres.append(P(7, 7));
    corner.RoundCornersWithCentres(r, 1, 0, centres, toMiddle);
    ASSERT_EQ(centres.length(), 1);
    ASSERT_EQ(toMiddle.length(), 1);
    EXPECT_POINT(centres[0], P(9, 1));
    // The vector runs from the centre to the arc's middle and is as long as the bend radius.
    EXPECT_TRUE(toMiddle[0].isEqualTo(AcGeVector3d(h, -h, 0)));
    EXPECT_NEAR(toMiddle[0].length(), 1, 1e-9);

    // The bar's diameter adds its half to the radius.
    corner.RoundCornersWithCentres(r, 1, 2, centres, toMiddle);
    // Radius 1 and bar diameter 2 give a bend of 1 + 2 / 2 = 2, so the centre is (8, 2) and the
    // arc starts at (8, 0).
    EXPECT_POINT(centres[0], P(8, 2));
    EXPECT_POINT(r.Stored()[1], P(8, 0));
}

TEST_F(GePoly3dBends, CornersThatStaySharp)
{
    struct SRow
    {
        // Held by value and not const, because the loop sets the reference directions of each
        // polyline.
        CTestPolyline poly;
        double radius;
        const char* what;
    } rows[] = {
        {Corner(), 0, "radius 0"},
        {Corner(), 20, "the bend does not fit"},
        {CTestPolyline().Add(0, 0, 0).Add(10, 0, 0).Add(5, 0, 0), 1, "folded back"},
        {CTestPolyline().Add(0, 0, 0).Add(10, 0, 0), 1, "one segment"},
        {Circle(10, 0), 1, "a circle"},
        {Spiral(300, 100, 1000), 1, "a spiral"},
        {CTestPolyline().Add(0, 0, 0).Arc(P(5, 5), P(10, 0)).Add(10, -10, 0), 1, "an arc and a line"},
        {CTestPolyline().Add(0, 0, 0).Add(10, 0, 0).Add(10, 10, 0).Arc(P(20, 10), P(10, 10)), 1,
         "a closed arc after a corner"},
    };
    for (SRow& row : rows)
    {
        // The normal becomes (0, -1, 0), which these points in the xy plane would not suggest. The
        // comparison below can then show that it was carried over to the result.
        row.poly.SetAxes(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
        CTestPolyline r;
        AcDbIntArray bends;
        AcGePoint3dArray centres;
        AcGeVector3dArray toMiddle;
        row.poly.RoundCorners(r, row.radius, 0, &bends);
        EXPECT_TRUE(bends.isEmpty()) << row.what;
        // The result is still filled when nothing is rounded. In the last row even a corner that
        // would take the bend stays sharp, because a later arc closes on itself.
        ExpectChain(r, Chain(row.poly));
        EXPECT_EQ(r.GetType(), row.poly.GetType()) << row.what;
        EXPECT_TRUE(r.GetNormal().isEqualTo(row.poly.GetNormal())) << row.what;
        // A chain folded back turns by 180 degrees, where the tangent of half the angle has no
        // usable value. Nothing of that may reach the coordinates.
        for (const SVertex& v : Chain(r))
            EXPECT_TRUE(std::isfinite(v.p.x) && std::isfinite(v.p.y) && std::isfinite(v.p.z)) << row.what;
        row.poly.RoundCornersWithCentres(r, row.radius, 0, centres, toMiddle);
        EXPECT_TRUE(centres.isEmpty() && toMiddle.isEmpty()) << row.what;
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dBends, EveryCornerOfAChain)
{
    // A corner behind a straight run, and a leg that two bends take whole (its length is 2R):
    // the two arcs meet.
    CTestPolyline p;
    // The turns are at (10, 0) and (10, 2). The vertex (5, 0) lies on a straight run and has to be
    // kept without a bend.
    p.Add(0, 0, 0).Add(5, 0, 0).Add(10, 0, 0).Add(10, 2, 0).Add(0, 2, 0);
    CTestPolyline r;
    AcDbIntArray bends;
    p.RoundCorners(r, 1, 0, &bends);
    ExpectChain(r, {{P(0, 0), 0},
                    {P(5, 0), 0},
                    {P(9, 0), 0},
                    {P(9 + std::sqrt(0.5), 1 - std::sqrt(0.5)), 1},
                    {P(10, 1), 0},
                    {P(9 + std::sqrt(0.5), 1 + std::sqrt(0.5)), 1},
                    {P(9, 2), 0},
                    {P(0, 2), 0}});
    EXPECT_EQ(bends.length(), 2);
    // The leg between the bends is used up, 1 + 1 = 2, so the arcs are segments 2 and 3 with no
    // line between them. Their common vertex (10, 1) appears once.
    EXPECT_EQ(bends[0], 2);
    EXPECT_EQ(bends[1], 3);
    ExpectSound(r);

    // A zero-length leg and an LCS: the rounding is in world points; the result may be the
    // polyline itself.
    CTestPolyline q;
    q.Add(0, 0, 0).Add(10, 0, 0).Add(10, 0, 0).Add(10, 10, 0);
    q.SetLCS(Translation(0, 0, 5));
    // Source and result are the same object, so the source must not be overwritten before its
    // vertices have been used. The repeated vertex (10, 0) is dropped and the corner rounded as if
    // it were single.
    q.RoundCorners(q, 1, 0);
    ExpectChain(q, {{P(0, 0, 5), 0},
                    {P(9, 0, 5), 0},
                    {P(9 + std::sqrt(0.5), 1 - std::sqrt(0.5), 5), 1},
                    {P(10, 1, 5), 0},
                    {P(10, 10, 5), 0}});
    // The result stores world points, z = 5 included, so its LCS has to be the identity. Keeping
    // the old one would shift the points twice.
    EXPECT_TRUE(q.GetLCS().isEqualTo(AcGeMatrix3d()));
    ExpectSound(q);
}

// Two segment values of a circle of radius 10 about the origin, or of lines.
TEST_F(GePoly3dBends, MergingTwoSegmentValues)
{
    const auto at = [](double degrees) { return OnCircle(10, degrees * pi / 180); };
    const AcGeCircArc3d q1(at(0), at(45), at(90)), q2(at(90), at(135), at(180)),
        h2(at(180), at(270), at(360));
    const AcGeCircArc3d h1(at(0), at(90), at(180));
    // Starts at (0, 10), where q1 ends, but turns about (-1, 10), so meeting ends alone are not
    // enough for a merge.
    const AcGeCircArc3d otherCentre(P(0, 10), P(-1, 11), P(-2, 10));
    const AcGeCircArc3d otherRadius(OnCircle(11, pi / 2), OnCircle(11, 3 * pi / 4), OnCircle(11, pi));
    const AcGeCircArc3d gap(at(180), at(225), at(270));
    // Starts at the end of q1 on the same circle but runs clockwise, back over q1.
    const AcGeCircArc3d backwards(at(90), at(22.5), at(-45));
    const AcGeLineSeg3d l1(P(0, 0), P(100, 0)), on(P(100, 0), P(150, 0)), fold(P(100, 0), P(50, 0));
    const AcGeLineSeg3d offset(P(100, 1), P(150, 1)), apart(P(120, 0), P(150, 0)),
        turn(P(100, 0), P(100, 50));
    struct SRow
    {
        // Tells which of the two values beside it counts; the other one is left at its default.
        bool isArc;
        AcGeLineSeg3d line;
        AcGeCircArc3d arc;
        bool isArc2;
        AcGeLineSeg3d line2;
        AcGeCircArc3d arc2;
        int result;
        const char* what;
    } rows[] = {
        {true, {}, q1, true, {}, q2, 1, "two quarters"},
        {true, {}, h1, true, {}, h2, 0, "a full circle"},
        {true, {}, q1, true, {}, otherCentre, 0, "another centre"},
        {true, {}, q1, true, {}, otherRadius, 0, "another radius"},
        {true, {}, q1, true, {}, gap, 0, "not from the end"},
        {true, {}, q1, true, {}, backwards, 0, "turning back"},
        {true, {}, q1, false, on, {}, 0, "an arc and a line"},
        {false, l1, {}, true, {}, q1, 0, "a line and an arc"},
        {false, l1, {}, false, on, {}, 1, "going on"},
        {false, l1, {}, false, fold, {}, 0, "folding back"},
        {false, l1, {}, false, offset, {}, 0, "parallel"},
        {false, l1, {}, false, apart, {}, 0, "a gap between"},
        {false, l1, {}, false, turn, {}, 0, "a corner"},
    };
    for (SRow& row : rows)
    {
        const AcGeLineSeg3d line = row.line;
        const AcGeCircArc3d arc = row.arc;
        // On success the first value is extended in place, which is why the loop variable is not
        // const and copies were taken before.
        EXPECT_EQ(MergeTwoSegments(row.line, row.arc, row.isArc, row.line2, row.arc2, row.isArc2), row.result)
            << row.what;
        if (row.result) continue;
        EXPECT_POINT(row.line.endPoint(), line.endPoint());
        EXPECT_POINT(row.arc.endPoint(), arc.endPoint());
    }
    // The numbers 0 and 8 depend on the order of the table: two quarters, and a line going on. The
    // quarters merge into the half from 0 to 180 degrees, with its midpoint at 90.
    EXPECT_POINT(rows[0].arc.startPoint(), at(0));
    EXPECT_POINT(rows[0].arc.endPoint(), at(180));
    EXPECT_POINT(GetArcMidPoint(rows[0].arc), at(90));
    EXPECT_POINT(rows[8].line.endPoint(), P(150, 0));

    AcGeLineSeg3d line;
    AcGeCircArc3d arc;
    bool isArc = false;
    AssignSegmentValue(line, arc, isArc, l1, q1, true);
    EXPECT_TRUE(isArc);
    EXPECT_POINT(arc.endPoint(), at(90));
    // Only the value of the chosen kind is copied, so the line is still the default one.
    EXPECT_POINT(line.endPoint(), AcGeLineSeg3d().endPoint());
    AssignSegmentValue(line, arc, isArc, l1, h1, false);
    EXPECT_FALSE(isArc);
    EXPECT_POINT(line.endPoint(), P(100, 0));
    // The arc still ends at 90 degrees, as q1 does, and not at 180 like the h1 passed in this
    // time. Readers of the pair therefore have to look at isArc first.
    EXPECT_POINT(arc.endPoint(), at(90));
}

} // namespace
} // namespace GePoly3dEditTests
