/*
 * Checks offsetting a closed outline with a separate distance for each edge, using a 10 by 10
 * square. Positive distances move edges inwards whichever way the outline runs, negative ones
 * outwards, and a distance that would turn the shape inside out makes the call return 0.
 */
#include "geometryzvx/tests/PoliLinija2dOfsetPomoc.h"
#include "geometryzvx/tests/PoliLinija2dPrimeri.h"

namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(PoliLinija2dOfsetKonture, EdgesMoveInwards)
{
    CPoliLinija2d cw = Kvadrat();
    cw.ObrniPoligon();
    struct Slucaj
    {
        char const* ime;
        CPoliLinija2d kontura;
        std::vector<double> d;
        double povrsina;
    };
    // Areas follow from the side lengths: all edges in by 1 leaves 8 * 8 = 64, all out by 1 gives
    // 12 * 12 = 144, and one edge in by 3 leaves 8 * 6 = 48.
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
    // With this flag false, the plain offset falls on the same side as positive distances do on
    // this square.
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
    // The top edge would land at 10 - 12 = -2 while the bottom one stays at 0.
    EXPECT_EQ(0, Kvadrat().AdvancedOffsetKonture(Niz({0, 0, 12, 0}), r, tol));
}
} // namespace
