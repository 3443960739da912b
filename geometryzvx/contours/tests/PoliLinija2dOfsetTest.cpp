/*
 * Checks offsets of polylines that need not be closed, with one distance per segment, and the
 * frame built around an axis from such offsets. A positive distance moves a segment to the right
 * of its direction unless the call asks for the middle. Each offset call yields an answer of 1 or
 * 0, a status with the reason, and the new polyline. Passing a wrong number of distances is a
 * programming error that ends the process, so that case runs as a death test.
 */
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/tests/DnevnikGresaka.h"
#include "geometryzvx/contours/tests/PoliLinija2dOfsetPomoc.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

namespace PoliLinija2dOfsetTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(PoliLinija2dOfset, AdvancedOffsetStatus)
{
    struct Slucaj
    {
        char const* ime;
        CPoliLinija2d p;
        std::vector<double> d;
        // An answer of 1 goes with status 0; a refusal names its cause by another number.
        int odgovor, status;
    };
    // Counter-clockwise about the origin with radius 1, so its right side is the outside and a
    // distance of -1.5 would pass the centre.
    const CPoliLinija2d luk(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol);
    // Doubling back is refused even with equal distances, since the two offsets lie on opposite
    // sides of the line. In the backwards corner the middle edge is 1 long and both neighbours
    // move in by 2, which would leave it a length of -3.
    const Slucaj slucajevi[] = {
        {"arc outwards", luk, {0.5}, 1, 0},
        {"arc inwards past its radius", luk, {-1.5}, 0, 6},
        {"collinear, equal distances", Linije({{0, 0}, {1, 0}, {2, 0}}), {1, 1}, 1, 0},
        {"collinear, different distances", Linije({{0, 0}, {1, 0}, {2, 0}}), {1, 2}, 0, 2},
        {"doubling back", Linije({{0, 0}, {1, 0}, {0, 0}}), {1, 1}, 0, 2},
        {"backwards corner", Linije({{0, 0}, {10, 0}, {10, 1}, {0, 1}}), {-2, -2, -2}, 0, 3},
        {"no nodes", CPoliLinija2d(), {}, 0, 1},
    };
    for (auto const& s : slucajevi)
    {
        // None of the rows expects -1, so a status that was never set is noticed.
        int status = -1;
        CPoliLinija2d r;
        EXPECT_EQ(s.odgovor, s.p.AdvancedOffset(Niz(s.d), status, r, 0, 0, 0, tol)) << s.ime;
        EXPECT_EQ(s.status, status) << s.ime;
    }
}

TEST(PoliLinija2dOfset, CornersAndExtensions)
{
    int status = -1;
    CPoliLinija2d r;
    // The closing corner of a closed polyline stays open.
    ASSERT_EQ(1, Kvadrat().AdvancedOffset(Niz({1, 1, 1, 1}), status, r, 0, 0, 0, tol));
    // The corner at (0, 0) is moved separately with the first and the last segment, to (0, -1) and
    // (-1, 0). The two are not extended to meet at (-1, -1), as they would be in a contour offset.
    EXPECT_TRUE(Cvorovi(r, {{0, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, 0}}));
    // Equal collinear offsets meet end to start.
    ASSERT_EQ(1, Linije({{0, 0}, {1, 0}, {2, 0}}).AdvancedOffset(Niz({1, 1}), status, r, 0, 0, 0, tol));
    EXPECT_TRUE(Cvorovi(r, {{0, -1}, {1, -1}, {2, -1}}));
    // One segment: the start extension at its start, the end extension at its end.
    ASSERT_EQ(1, Linije({{0, 0}, {10, 0}}).AdvancedOffset(Niz({1}), status, r, 2, 3, 0, tol));
    EXPECT_TRUE(Cvorovi(r, {{-2, -1}, {13, -1}}));
    // The result may be the polyline itself.
    CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 10}});
    // The input is also the output, so the result must not be written before the old nodes have
    // been used.
    ASSERT_EQ(1, p.AdvancedOffset(Niz({-1, -1}), status, p, 0, 0, 0, tol));
    EXPECT_TRUE(Cvorovi(p, {{0, 1}, {9, 1}, {9, 10}}));
}

TEST(PoliLinija2dOfset, TowardsTheMiddle)
{
    // Three sides of a counter-clockwise rectangle.
    const CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    // The same distances go outwards in the first call and inwards in the second; the last
    // argument alone makes the difference.
    int status = -1;
    CPoliLinija2d r;
    ASSERT_EQ(1, p.AdvancedOffset(Niz({1, 1, 1}), status, r, 0, 0, 0, tol));
    EXPECT_TRUE(Cvorovi(r, {{0, -1}, {11, -1}, {11, 6}, {0, 6}}));
    ASSERT_EQ(1, p.AdvancedOffset(Niz({1, 1, 1}), status, r, 0, 0, 1, tol));
    EXPECT_TRUE(Cvorovi(r, {{0, 1}, {9, 1}, {9, 4}, {0, 4}}));
    // A single segment is always turned.
    ASSERT_EQ(1, Linije({{0, 0}, {10, 0}}).AdvancedOffset(Niz({1}), status, r, 0, 0, 1, tol));
    EXPECT_TRUE(Cvorovi(r, {{0, 1}, {10, 1}}));
}

TEST(PoliLinija2dOfset, CircleOfTwoArcs)
{
    const CPoliLinija2d krug(CKrug2d(CTacka2d(0, 0), 5), tol);
    int status = -1;
    CPoliLinija2d r;
    // Clockwise: a positive distance moves inwards.
    ASSERT_EQ(1, krug.AdvancedOffset(Niz({1, 1}), status, r, 0, 0, 0, tol));
    EXPECT_TRUE(r.Zatvoren(tol));
    // The radius drops from 5 to 4, and both joints stay on the x axis.
    EXPECT_TRUE(Cvorovi(r, {{-4, 0}, {4, 0}, {-4, 0}}));
    // Concentric offsets of different distances never meet.
    EXPECT_EQ(0, krug.AdvancedOffset(Niz({1, 2}), status, r, 0, 0, 0, tol));
    // Circles of radius 4 and 3 about one centre have no common point at which the arcs could
    // join.
    EXPECT_EQ(7, status);
    // A lens of two arcs of radius 25/6: different distances end both arcs where their circles
    // meet.
    CPoliLinija2d socivo(Luk(CTacka2d(-4, 0), CTacka2d(0, 3), CTacka2d(4, 0)), tol);
    socivo.DodajSegment(Luk(CTacka2d(4, 0), CTacka2d(0, -3), CTacka2d(-4, 0)), tol, false);
    ASSERT_EQ(1, socivo.AdvancedOffset(Niz({1, 0.5}), status, r, 0, 0, 0, tol));
    ASSERT_EQ(2, r.BrojSegmenata());
    EXPECT_TRUE(r.IspravnaKontura(tol));
    // GetSegment fills either the line or the arc depending on the kind of segment; both segments
    // are arcs here, so the line stays unused.
    CDuz2d d;
    CLuk2d a, b;
    r.GetSegment(0, d, a, tol);
    r.GetSegment(1, d, b, tol);
    EXPECT_NEAR(19.0 / 6, a.GetRadius(), 1e-9);
    EXPECT_NEAR(22.0 / 6, b.GetRadius(), 1e-9);
    // The upper arc's centre is at y = 3 - 25/6 = -7/6, so its new top is at -7/6 + 19/6 = 2. The
    // lower centre is at 7/6, and 7/6 - 22/6 = -2.5.
    EXPECT_NEAR(2, a.SrednjaTacka().GetY(), 1e-9);
    EXPECT_NEAR(-2.5, b.SrednjaTacka().GetY(), 1e-9);
}

TEST(PoliLinija2dOfset, FrameAroundAnAxis)
{
    OCArray<CPoliLinija2d> okvir;
    ASSERT_EQ(1, Linije({{0, 0}, {10, 0}}).NapraviOkvirOkoOse(okvir, 2, tol));
    ASSERT_EQ(4, okvir.GetSize());
    // The given width of 2 is split, 1 to each side. The order is right side, left side, then the
    // crosspieces at the start and the end, both running from right to left.
    EXPECT_TRUE(Cvorovi(okvir[0], {{0, -1}, {10, -1}}));
    EXPECT_TRUE(Cvorovi(okvir[1], {{0, 1}, {10, 1}}));
    EXPECT_TRUE(Cvorovi(okvir[2], {{0, -1}, {0, 1}}));
    EXPECT_TRUE(Cvorovi(okvir[3], {{10, -1}, {10, 1}}));
    EXPECT_NEAR(2, okvir[2].Duzina(), 1e-9);
    // An axis whose offsets fail gives itself back.
    const CPoliLinija2d luk(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol);
    // Half of the width, 2, exceeds the arc's radius of 1, so the inner side cannot be made. The
    // array still holds the four pieces from before and must be replaced, not extended.
    EXPECT_EQ(0, luk.NapraviOkvirOkoOse(okvir, 4, tol));
    ASSERT_EQ(1, okvir.GetSize());
    EXPECT_TRUE(okvir[0].IsEqual(luk, tol));
}

// GoogleTest runs suites whose names end in DeathTest before the others, which is why this test
// has a fixture of its own.
class PoliLinija2dOfsetDeathTest : public CDnevnikGresakaTest
{
};

TEST_F(PoliLinija2dOfsetDeathTest, OneDistancePerSegment)
{
    const CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 10}});
    int status = 0;
    CPoliLinija2d r;
    // The statement runs in a child process, so the parent survives the exit. The expected text is
    // a regular expression, hence the escaped parentheses.
    EXPECT_EXIT(p.AdvancedOffset(Niz({1}), status, r, 0, 0, 0, tol), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(\\(int\\)nizOfseta.GetSize\\(\\) == BrojSegmenata\\(\\)\\)");
    // Read in the parent after the child has ended, so the log has to outlive the process that
    // wrote it.
    EXPECT_NE(Log().find("##### BEGINING OF STACK DUMP"), std::string::npos) << Log();
}
} // namespace

} // namespace PoliLinija2dOfsetTests
