/*
 * Checks how a raster of vertical and horizontal lines is built, searched and respaced. Segments
 * and arcs first append raw coordinates to m_xs and m_ys; Normalize then sorts and merges them,
 * and the Locate methods turn the same geometry into indices of the remaining lines. Stretch,
 * FitTo, ScaleY and MoveCorner change the gaps between lines, so the indices found earlier stay
 * valid. The fixture sets the global gRasterTolerance to a known t, and expected values are
 * written in multiples of t where the tolerance matters.
 */
#include "report/SpecGeom/XYRaster.h"

#include "coresvc/UnitsConvertor.h"
#include "testkit/Odbija.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace XYRasterTests
{
using std::numbers::pi;

namespace
{
typedef std::vector<double> Lines;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

void Fill(CArray<double, double>& a, const Lines& values)
{
    a.RemoveAll();
    for (double v : values)
        a.Add(v);
}

void ExpectLines(const Lines& expected, const CArray<double, double>& actual)
{
    // The sizes must agree before the loop indexes actual. A failed ASSERT leaves only this
    // helper, so the calling test goes on with its next check.
    ASSERT_EQ(expected.size(), (size_t)actual.GetSize());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], actual[(int)i], 1e-9) << "line " << i;
}

AcGePoint3d OnCircle(double r, double degrees)
{
    const double a = degrees * pi / 180;
    return AcGePoint3d(r * std::cos(a), r * std::sin(a), 0);
}

// A counter-clockwise arc of radius r about the origin, from angle a0 over sweep degrees.
AcGeCircArc3d Arc(double r, double a0, double sweep)
{
    // Three points fix the arc even when the sweep exceeds 180 degrees, where the two ends alone
    // would not tell it from the shorter arc. The sweep must stay below 360, or start and end
    // would coincide.
    return AcGeCircArc3d(OnCircle(r, a0), OnCircle(r, a0 + sweep / 2), OnCircle(r, a0 + sweep));
}

// The tolerance is a global that outlives a test, so SetUp saves it before overwriting it and
// TearDown puts it back; otherwise later tests in the same process would run with 0.5.
class XYRaster : public ::testing::Test
{
protected:
    // A tolerance of 0.5 drawing units; the module's value is given back afterwards.
    static constexpr double t = 0.5;
    void SetUp() override
    {
        m_saved = gRasterTolerance.load(std::memory_order_relaxed);
        gRasterTolerance.store(t, std::memory_order_relaxed);
    }
    void TearDown() override { gRasterTolerance.store(m_saved, std::memory_order_relaxed); }

    // Fills the lists as given, without sorting or merging, so a test can start from a state that
    // Normalize would have altered.
    CXYRaster Raster(const Lines& xs, const Lines& ys)
    {
        CXYRaster r;
        Fill(r.m_xs, xs);
        Fill(r.m_ys, ys);
        return r;
    }

private:
    double m_saved = 0;
};

TEST_F(XYRaster, NormalizeSortsAndMergesEachList)
{
    struct SCase
    {
        const char* what;
        Lines in, out;
    } cases[] = {
        {"empty stays empty", {}, {}},
        {"one line gets a second 2t above", {3}, {3, 3 + 2 * t}},
        {"0.3t apart merge into the first", {7, 7 + 0.3 * t}, {7, 7 + 2 * t}},
        {"equal lines merge", {2, 2, 2}, {2, 2 + 2 * t}},
        {"0, 0.6t, 1.2t keep 0 and 1.2t", {0, 0.6 * t, 1.2 * t}, {0, 1.2 * t}},
        {"a chain keeps every line t from the last kept",
         {0, 0.6 * t, 1.2 * t, 1.8 * t, 2.4 * t},
         {0, 1.2 * t, 2.4 * t}},
        {"exactly t apart stay", {0, t}, {0, t}},
        {"just under t apart merge", {0, 0.999 * t}, {0, 2 * t}},
        {"sorted ascending first", {5, -1, 3, 1}, {-1, 1, 3, 5}},
        {"unsorted cluster keeps its smallest", {10.2, 10, 20, 10.4}, {10, 20}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CXYRaster r = Raster(c.in, c.in);
        r.Normalize();
        ExpectLines(c.out, r.m_xs);
        ExpectLines(c.out, r.m_ys);
    }

    // A single horizontal segment keeps its height of 2t.
    CXYRaster r;
    // Both ends are appended unmerged, hence 4 twice in m_ys, and the z values 9 and -9 leave no
    // trace.
    r.AddLine(AcGeLineSeg3d(AcGePoint3d(0, 4, 9), AcGePoint3d(10, 4, -9)));
    ExpectLines({0, 10}, r.m_xs);
    ExpectLines({4, 4}, r.m_ys);
    r.Normalize();
    ExpectLines({0, 10}, r.m_xs);
    ExpectLines({4, 4 + 2 * t}, r.m_ys);
}

TEST_F(XYRaster, LocateFindsTheNearestLine)
{
    const CXYRaster r = Raster({0, 10, 20}, {0, 5});
    // The value 9 is no valid index here, so an output that LocateLine failed to write would show
    // up.
    int sx = 9, sy = 9, ex = 9, ey = 9;
    // Exactly between two lines: the higher index.
    r.LocateLine(AcGeLineSeg3d(AcGePoint3d(5, 2.5, 0), AcGePoint3d(20, 0, 0)), sx, sy, ex, ey);
    EXPECT_EQ((std::vector<int>{1, 1, 2, 0}), (std::vector<int>{sx, sy, ex, ey}));
    // Just below the middle, and beyond either end of a list.
    r.LocateLine(AcGeLineSeg3d(AcGePoint3d(4.999, 100, 0), AcGePoint3d(-50, -3, 0)), sx, sy, ex, ey);
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), (std::vector<int>{sx, sy, ex, ey}));

    // With no lines to choose from, the index is -1 on both axes; callers must not use it as a
    // subscript.
    const CXYRaster empty;
    empty.LocateLine(AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)), sx, sy, ex, ey);
    EXPECT_EQ((std::vector<int>{-1, -1, -1, -1}), (std::vector<int>{sx, sy, ex, ey}));
}

// The counts are taken before Normalize, so coinciding values still count. Up to a half circle an
// arc gives start, middle, end and chord middle; beyond it two more points are added per axis. The
// sweeps 179 and 181 sit on either side of that change.
TEST_F(XYRaster, ArcPointsPerAxis)
{
    struct SCase
    {
        double sweep;
        int points;
    } cases[] = {{90, 4}, {179, 4}, {181, 6}, {200, 6}, {300, 6}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.sweep);
        CXYRaster r;
        r.AddArc(Arc(10, 30, c.sweep));
        EXPECT_EQ(c.points, r.m_xs.GetSize());
        EXPECT_EQ(c.points, r.m_ys.GetSize());
    }
}

// The eight indices come as start, arc middle, end and chord middle, each x then y.
TEST_F(XYRaster, LocateArcGivesStartMiddleEndAndChordMiddle)
{
    CXYRaster r;
    const AcGeCircArc3d quarter = Arc(10, 0, 90); // (10,0) over (7.07,7.07) to (0,10); chord (5,5)
    r.AddArc(quarter);
    r.Normalize();
    ExpectLines({0, 5, 10 * std::sqrt(0.5), 10}, r.m_xs);
    ExpectLines({0, 5, 10 * std::sqrt(0.5), 10}, r.m_ys);
    int i[8];
    std::fill(std::begin(i), std::end(i), 9);
    // The lines are 0, 5, 7.07 and 10. The start (10, 0) is therefore 3, 0, the middle 2, 2, the
    // end (0, 10) is 0, 3 and the chord middle (5, 5) is 1, 1.
    r.LocateArc(quarter, i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7]);
    EXPECT_EQ((std::vector<int>{3, 0, 2, 2, 0, 3, 1, 1}), std::vector<int>(std::begin(i), std::end(i)));
}

TEST_F(XYRaster, NearlyClosedAndNearlyFlatArcsArePushedApart)
{
    // A flat arc: its middle 0.1t above the chord would merge with it; it moves 2t further up.
    const AcGeCircArc3d flat(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0.1 * t, 0), AcGePoint3d(100, 0, 0));
    CXYRaster r;
    r.AddArc(flat);
    r.Normalize();
    ExpectLines({0, 50, 100}, r.m_xs);
    ExpectLines({0, 2.1 * t}, r.m_ys);
    int i[8];
    r.LocateArc(flat, i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7]);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 2, 0, 1, 0}), std::vector<int>(std::begin(i), std::end(i)));

    // A nearly closed arc: ends 0.5t apart on a vertical chord move 2t apart each.
    const double r10 = 10, gap = 0.5 * t;
    // This angle puts the ends at y = gap/2 and -gap/2, that is 0.125 and -0.125. The arc runs the
    // long way through 180 degrees, and pushing each end by 2t = 1 gives 1.125 and -1.125.
    const double a = std::asin(gap / 2 / r10) * 180 / pi;
    const AcGeCircArc3d closed(OnCircle(r10, a), OnCircle(r10, 180), OnCircle(r10, -a));
    CXYRaster c;
    c.AddArc(closed);
    ASSERT_EQ(6, c.m_ys.GetSize());
    EXPECT_NEAR(gap / 2 + 2 * t, c.m_ys[0], 1e-9);  // start
    EXPECT_NEAR(-gap / 2 - 2 * t, c.m_ys[2], 1e-9); // end
    EXPECT_NEAR(0, c.m_ys[3], 1e-9);                // the chord's middle stays
}

TEST_F(XYRaster, StretchMultipliesTheRangeAndTheRestByTheRoot)
{
    CXYRaster r = Raster({0, 10, 20, 30}, {0, 10, 20});
    r.Stretch(1, 0, 0, 1, 4); // bounds in either order
    ExpectLines({0, 40, 60, 80}, r.m_xs);
    ExpectLines({0, 40, 60}, r.m_ys);

    // An empty range: every gap of that list by the root.
    r = Raster({0, 10, 20, 30}, {5, 15});
    r.Stretch(2, 2, 0, 1, 9);
    ExpectLines({0, 30, 60, 90}, r.m_xs);
    ExpectLines({5, 95}, r.m_ys);

    // Factor 1 over everything only lifts the gaps to 5 % of the smaller extent (50 here).
    r = Raster({0, 0.1, 2.6, 100}, {0, 50});
    // The minimum gap is 0.05 * 50 = 2.5, so 0.1 is raised to 2.5 while 2.5 and 97.4 stay. The
    // last line ends at 102.4: raising a gap widens the raster instead of taking room from its
    // neighbours.
    r.Stretch(0, 3, 0, 1, 1);
    ExpectLines({0, 2.5, 5, 102.4}, r.m_xs);
    ExpectLines({0, 50}, r.m_ys);

    // A flat raster counts its height as at least 5 % of its width.
    r = Raster({0, 100, 200}, {0, 0.01});
    // The height 0.01 counts as 0.05 * 200 = 10, which makes the minimum gap 0.05 * 10 = 0.5.
    // Without that floor a nearly flat raster would have a minimum close to zero.
    r.Stretch(0, 2, 0, 1, 1);
    ExpectLines({0, 100, 200}, r.m_xs);
    ExpectLines({0, 0.5}, r.m_ys);
}

TEST_F(XYRaster, StretchLeavesNoGapBelowTheMinimum)
{
    const Lines xs{0, 0.2, 7, 7.1, 40}, ys{0, 3, 3.05, 12};
    for (double f : {0.01, 0.25, 1.0, 4.0, 100.0})
        for (int k = 0; k < 4; ++k)
        {
            SCOPED_TRACE(testing::Message() << "factor " << f << " gap " << k);
            CXYRaster r = Raster(xs, ys);
            // The minimum comes from the extents before the stretch, 0.05 * 12 = 0.6, so even the
            // factor 0.01 must not press a gap below it.
            const double minimum = 0.05 * std::min(40.0, 12.0);
            // The five x lines have four gaps but the four y lines only three, so k % 3 keeps the
            // y range inside its list.
            r.Stretch(k, k + 1, k % 3, k % 3 + 1, f);
            for (const CArray<double, double>* lines : {&r.m_xs, &r.m_ys})
                for (int i = 0; i + 1 < lines->GetSize(); ++i)
                    EXPECT_GE((*lines)[i + 1] - (*lines)[i], minimum - 1e-12);
            EXPECT_EQ(0, r.m_xs[0]);
            EXPECT_EQ(0, r.m_ys[0]);
        }
}

TEST_F(XYRaster, FactorsThatAreNotPositiveNumbersChangeNothing)
{
    const Lines xs{1, 4, 9}, ys{2, 3};
    const double inf = std::numeric_limits<double>::infinity();
    // NaN compares false with everything, so a plain test for f <= 0 would let it through, and
    // infinity is positive; both need a check of their own.
    for (double f : {0.0, -4.0, kNaN, inf})
    {
        SCOPED_TRACE(f);
        CXYRaster r = Raster(xs, ys);
        r.Stretch(0, 1, 0, 1, f);
        ExpectLines(xs, r.m_xs);
        ExpectLines(ys, r.m_ys);
        r.ScaleY(f);
        ExpectLines(ys, r.m_ys);
        // FitTo moves to the origin and scales only the direction with a usable size.
        r.FitTo(f, 10);
        ExpectLines({0, 3, 8}, r.m_xs);
        ExpectLines({0, 10}, r.m_ys);
        // Works on the result of the previous FitTo: the x extent of 8 is scaled to 16, while y
        // already starts at 0 and keeps its 10.
        r.FitTo(16, f);
        ExpectLines({0, 6, 16}, r.m_xs);
        ExpectLines({0, 10}, r.m_ys);
    }
}

TEST_F(XYRaster, FitToAndScaleY)
{
    CXYRaster r = Raster({5, 7, 15}, {-2, 2});
    r.FitTo(100, 50);
    ExpectLines({0, 20, 100}, r.m_xs);
    ExpectLines({0, 50}, r.m_ys);

    // An extent not above t stays unscaled; just above it is scaled.
    r = Raster({1, 1 + t}, {1, 1 + 1.01 * t});
    // The x extent equals t and is only moved to 0, which avoids blowing up a nearly zero extent.
    // The y extent of 1.01t is just above the limit and is scaled to 50.
    r.FitTo(100, 50);
    ExpectLines({0, t}, r.m_xs);
    ExpectLines({0, 50}, r.m_ys);

    r = Raster({0}, {1, 3, 4});
    // Distances are scaled from the first line, not from zero: 1 + 2 * 2 = 5 and 1 + 3 * 2 = 7.
    r.ScaleY(2);
    ExpectLines({1, 5, 7}, r.m_ys);
    ExpectLines({0}, r.m_xs);
}

// The first line stays at its coordinate, and a move changes one gap while the lines beyond it
// shift along. At an outer line moved inwards the gap g must shrink: it loses |d| if 1.1|d| < g,
// and is halved otherwise, so it never reaches zero. For g = 10, d = 9 gives 9.9 < 10 and leaves
// 1, but 9.5 gives 10.45 and leaves 5.
TEST_F(XYRaster, MoveCornerGrowsOrShrinksTheGapBesideTheLine)
{
    struct SCase
    {
        const char* what;
        int index;
        double d;
        Lines out;
    } cases[] = {
        {"right: the gap before grows", 1, 5, {0, 15, 35}},
        {"right, last line", 2, 5, {0, 10, 35}},
        {"right, first line: the first gap shrinks", 0, 5, {0, 5, 25}},
        {"right, first line, 1.1d just below g", 0, 9, {0, 1, 21}},
        {"right, first line, d not below g/1.1: halved", 0, 9.5, {0, 5, 25}},
        {"right, first line, far: halved", 0, 50, {0, 5, 25}},
        {"left: the gap after grows", 1, -5, {0, 10, 35}},
        {"left, first line", 0, -5, {0, 15, 35}},
        {"left, last line: the last gap shrinks", 2, -5, {0, 10, 25}},
        {"left, last line, 1.1|d| just below g", 2, -18, {0, 10, 12}},
        {"left, last line, |d| not below g/1.1: halved", 2, -19, {0, 10, 20}},
        {"no displacement", 1, 0, {0, 10, 30}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CXYRaster r = Raster({0, 10, 30}, {0, 10, 30});
        r.MoveCorner(c.index, 1, AcGePoint3d(c.d, 0, 0));
        ExpectLines(c.out, r.m_xs);
        ExpectLines({0, 10, 30}, r.m_ys);
        r = Raster({0, 10, 30}, {0, 10, 30});
        r.MoveCorner(1, c.index, AcGePoint3d(0, c.d, 0));
        ExpectLines({0, 10, 30}, r.m_xs);
        ExpectLines(c.out, r.m_ys);
    }

    // Both at once.
    CXYRaster r = Raster({0, 10, 30}, {0, 4});
    // In x, 20 is too far for the first gap of 10, which is halved to 5. In y the last line moves
    // down by 3, and 3.3 < 4 leaves a gap of 1.
    r.MoveCorner(0, 1, AcGePoint3d(20, -3, 7));
    ExpectLines({0, 5, 25}, r.m_xs);
    ExpectLines({0, 1}, r.m_ys);
}

TEST_F(XYRaster, DiagonalAndCenter)
{
    const CXYRaster r = Raster({1, 2, 4}, {2, 6});
    const AcGeLineSeg3d d = r.GetDiagonal();
    EXPECT_TRUE(d.startPoint().isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_TRUE(d.endPoint().isEqualTo(AcGePoint3d(4, 6, 0)));
    // The centre is the middle of the extents, (1 + 4) / 2 = 2.5, not the middle line at 2.
    EXPECT_TRUE(r.GetCenter().isEqualTo(AcGePoint3d(2.5, 4, 0)));
}

TEST_F(XYRaster, IndexOutsideAListThrows)
{
    CXYRaster empty;
    EXPECT_TRUE(Odbija([&] { empty.GetDiagonal(); }));
    EXPECT_TRUE(Odbija([&] { empty.GetCenter(); }));
    EXPECT_TRUE(Odbija([&] { empty.FitTo(1, 1); }));
    EXPECT_TRUE(Odbija([&] { empty.Stretch(0, 1, 0, 1, 2); }));
    // One empty list is enough for the call to be rejected.
    CXYRaster yOnly = Raster({}, {0, 1});
    EXPECT_TRUE(Odbija([&] { yOnly.GetDiagonal(); }));

    CXYRaster r = Raster({0, 10, 30}, {0, 10});
    EXPECT_TRUE(Odbija([&] { r.MoveCorner(3, 0, AcGePoint3d(1, 0, 0)); }));
    EXPECT_TRUE(Odbija([&] { r.MoveCorner(-1, 0, AcGePoint3d(-1, 0, 0)); }));
    EXPECT_TRUE(Odbija([&] { r.MoveCorner(0, 2, AcGePoint3d(0, 1, 0)); }));
    // The rejected moves must leave the x lines as they were.
    ExpectLines({0, 10, 30}, r.m_xs);
    EXPECT_FALSE(Odbija([&] { r.MoveCorner(1, 1, AcGePoint3d(1, 1, 0)); }));
}

TEST_F(XYRaster, CopyIsIndependent)
{
    CXYRaster a = Raster({0, 1}, {2, 3});
    a.m_aspect = 0.75;
    a.m_metersPerUnit = 0.001;
    a.m_unit = CComplexUnit(CMeasurementUnit(eLength_cm, 0));
    a.m_decimals = 3;
    // The target starts with other list lengths, so assignment has to replace its contents, not
    // merely overwrite elements. The source is changed afterwards to show that the lists are not
    // shared.
    CXYRaster b = Raster({9}, {9, 9, 9});
    b = a;
    a.m_xs[0] = 5;
    a.m_ys.Add(4);
    ExpectLines({0, 1}, b.m_xs);
    ExpectLines({2, 3}, b.m_ys);
    EXPECT_EQ(0.75, b.m_aspect);
    EXPECT_EQ(0.001, b.m_metersPerUnit);
    EXPECT_TRUE(b.m_unit == a.m_unit);
    EXPECT_EQ(3, b.m_decimals);

    const CXYRaster fresh;
    EXPECT_EQ(1.0, fresh.m_aspect);
    EXPECT_EQ(0, fresh.m_decimals);
    EXPECT_EQ(0, fresh.m_metersPerUnit);
    EXPECT_TRUE(fresh.m_xs.IsEmpty() && fresh.m_ys.IsEmpty());
}
} // namespace
} // namespace XYRasterTests
