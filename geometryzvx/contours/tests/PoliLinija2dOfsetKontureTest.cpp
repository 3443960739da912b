/*
 * Checks inward offsets of closed contours, first with one distance per edge and then with a
 * single edge moved. Positive distances go inwards whichever way the contour runs, unlike the
 * plain polyline offset, whose side follows the direction. The results are compared by area, by
 * nodes and by the map from old segments to new ones. Inputs that cannot be offset must return 0.
 */
#include "geometryzvx/contours/tests/PoliLinija2dOfsetPomoc.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

namespace PoliLinija2dOfsetKontureTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(PoliLinija2dOfsetKonture, EdgesMoveInwards)
{
    // The same square run the other way, so that equal areas in the paired rows prove the
    // direction has no effect.
    CPoliLinija2d cw = Kvadrat();
    cw.ObrniPoligon();
    struct Slucaj
    {
        char const* ime;
        CPoliLinija2d kontura;
        std::vector<double> d;
        // Equal distances of 1 leave 8 x 8 = 64, or 12 x 12 = 144 when negative. With one 3 among
        // the ones, 8 remains across and 10 - 1 - 3 = 6 the other way, so 48 whichever edge got
        // the 3.
        double povrsina;
    };
    const Slucaj slucajevi[] = {
        {"all zero", Kvadrat(), {0, 0, 0, 0}, 100},
        {"equal, counter-clockwise", Kvadrat(), {1, 1, 1, 1}, 64},
        {"equal, clockwise", cw, {1, 1, 1, 1}, 64},
        {"equal outwards", Kvadrat(), {-1, -1, -1, -1}, 144},
        {"one edge different", Kvadrat(), {1, 1, 3, 1}, 48},
        {"one edge different, clockwise", cw, {1, 1, 3, 1}, 48},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d r;
        ASSERT_EQ(1, s.kontura.AdvancedOffsetKonture(Niz(s.d), r, tol)) << s.ime;
        EXPECT_TRUE(r.IspravnaKontura(tol)) << s.ime;
        EXPECT_NEAR(s.povrsina, r.Povrsina(tol), 1e-9) << s.ime;
    }
}

TEST(PoliLinija2dOfsetKonture, EqualDistancesAreOneOffset)
{
    CPoliLinija2d r, o;
    ASSERT_EQ(1, Kvadrat().AdvancedOffsetKonture(Niz({2, 2, 2, 2}), r, tol));
    // False selects the left side, which is the inside here because the square runs
    // counter-clockwise.
    const bool levo = false;
    ASSERT_TRUE(Kvadrat().Offset(2, CTacka2d(), o, tol, &levo));
    EXPECT_TRUE(r.IsEqual(o, tol));
    // The top edge (segment 2) moved down by 3, the others by 1.
    ASSERT_EQ(1, Kvadrat().AdvancedOffsetKonture(Niz({1, 1, 3, 1}), r, tol));
    EXPECT_TRUE(Cvorovi(r, {{1, 1}, {9, 1}, {9, 7}, {1, 7}, {1, 1}}));
}

TEST(PoliLinija2dOfsetKonture, DeltaThatCannotBeApplied)
{
    // The top edge would pass below the bottom one.
    CPoliLinija2d r;
    // Moving the top down by 12 in a square 10 high would turn the side edges round.
    EXPECT_EQ(0, Kvadrat().AdvancedOffsetKonture(Niz({0, 0, 12, 0}), r, tol));
}
} // namespace

namespace
{
// Gives the map a type that the assertions can compare whole and print.
std::vector<int> Vektor(CArray<int, int> const& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); i++)
        v.push_back(a[i]);
    return v;
}

TEST(PoliLinija2dOfsetKonture, OneEdgeAndItsMap)
{
    const CPoliLinija2d trougao = Linije({{0, 0}, {10, 0}, {0, 10}, {0, 0}});
    const CPoliLinija2d stepenik = Linije({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    const CPoliLinija2d petougao = Linije({{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}, {0, 0}});
    struct Slucaj
    {
        char const* ime;
        CPoliLinija2d kontura;
        int segment;
        double d;
        // Entry i is the new index of old segment i, or -1 if that segment vanished. Moving the
        // pentagon's left side to x = 5 shrinks segment 3, from (5, 12) to (0, 10), to a point.
        std::vector<int> mapa;
        // An empty list skips the node check. The result may start at another node: with segment 0
        // of the triangle moved, it starts at the old node 2, so the map is {1, 2, 0}.
        std::vector<CTacka2d> cvorovi;
    };
    // In the row with a step, the joining edge from (5, 0) to (5, 1) becomes new segment 1. No old
    // segment maps to it, and the later ones move up by one.
    const Slucaj slucajevi[] = {
        {"triangle, segment 1", trougao, 1, 1, {0, 1, 2}, {}},
        {"triangle, segment 0", trougao, 0, 1, {1, 2, 0}, {{0, 10}, {0, 1}, {9, 1}, {0, 10}}},
        {"straight continuation gets a step",
         stepenik,
         1,
         1,
         {0, 2, 3, 4, 5},
         {{0, 0}, {5, 0}, {5, 1}, {10, 1}, {10, 10}, {0, 10}, {0, 0}}},
        {"vanished predecessor",
         petougao,
         4,
         5,
         {1, 2, 3, -1, 0},
         {{5, 12}, {5, 0}, {10, 0}, {10, 10}, {5, 12}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d r;
        CArray<int, int> mapa;
        ASSERT_EQ(1, s.kontura.OffsetJednogSegmentaKonture(s.segment, s.d, r, mapa, tol)) << s.ime;
        EXPECT_EQ(s.mapa, Vektor(mapa)) << s.ime;
        if (!s.cvorovi.empty())
        {
            EXPECT_TRUE(Cvorovi(r, s.cvorovi)) << s.ime;
        }
        EXPECT_TRUE(r.IspravnaKontura(tol)) << s.ime;
    }
}

TEST(PoliLinija2dOfsetKonture, OneEdgeNeedsAContour)
{
    CPoliLinija2d r;
    CArray<int, int> mapa;
    // The same triangle without its closing edge has no inside to move towards.
    EXPECT_EQ(0, Linije({{0, 0}, {10, 0}, {0, 10}}).OffsetJednogSegmentaKonture(0, 1, r, mapa, tol));
    // The square has segments 0 to 3, so 4 is the first index past the end.
    EXPECT_EQ(0, Kvadrat().OffsetJednogSegmentaKonture(4, 1, r, mapa, tol));
    EXPECT_EQ(0, Kvadrat().OffsetJednogSegmentaKonture(-1, 1, r, mapa, tol));
}
} // namespace

} // namespace PoliLinija2dOfsetKontureTests
