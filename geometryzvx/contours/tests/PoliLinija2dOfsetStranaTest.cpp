#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

namespace PoliLinija2dOfsetStranaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(PoliLinija2dOfsetStrana, DistanceAndSide)
{
    const CPoliLinija2d p = Linije({{0, 0}, {10, 0}});
    CPoliLinija2d r;
    EXPECT_FALSE(p.Offset(0, CTacka2d(5, 5), r, tol, nullptr));
    // A stored arc entry whose points are collinear is its chord.
    const CPoliLinija2d tetiva = IzZapisa({{0, 0}, {10, 0, true, 5, 0}});
    struct Slucaj
    {
        char const* ime;
        CPoliLinija2d const& p;
        CTacka2d tacka;
        double y;
    };
    const Slucaj slucajevi[] = {{"point on the polyline", p, {5, 0}, -2},
                                {"point above", p, {5, 3}, 2},
                                {"point below", p, {5, -3}, -2},
                                {"collinear arc entry, point above", tetiva, {5, 3}, 2},
                                {"collinear arc entry, point below", tetiva, {5, -3}, -2}};
    for (auto const& s : slucajevi)
    {
        ASSERT_TRUE(s.p.Offset(-2, s.tacka, r, tol, nullptr)) << s.ime;
        EXPECT_TRUE(Cvorovi(r, {{0, s.y}, {10, s.y}})) << s.ime;
    }
    // The flag wins over the point.
    const bool levo = false;
    ASSERT_TRUE(p.Offset(2, CTacka2d(5, -3), r, tol, &levo));
    EXPECT_TRUE(Cvorovi(r, {{0, 2}, {10, 2}}));
    // A point inside the circle of a counter-clockwise arc moves it towards the centre.
    const CPoliLinija2d luk(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol);
    ASSERT_TRUE(luk.Offset(0.5, CTacka2d(0, 0.2), r, tol, nullptr));
    EXPECT_TRUE(Cvorovi(r, {{0.5, 0}, {-0.5, 0}}));
}

TEST(PoliLinija2dOfsetStrana, Corners)
{
    const CPoliLinija2d L = Linije({{0, 0}, {10, 0}, {10, 10}});
    CPoliLinija2d r;
    const bool desno = true, levo = false;
    ASSERT_TRUE(L.Offset(1, CTacka2d(), r, tol, &desno));
    EXPECT_TRUE(Cvorovi(r, {{0, -1}, {11, -1}, {11, 10}}));
    ASSERT_TRUE(L.Offset(1, CTacka2d(), r, tol, &levo));
    EXPECT_TRUE(Cvorovi(r, {{0, 1}, {9, 1}, {9, 10}}));
    EXPECT_FALSE(Linije({{0, 0}, {2, 0}, {2, 2}}).Offset(3, CTacka2d(), r, tol, &levo));
    // A closed rectangle outwards.
    ASSERT_TRUE(Kvadrat().Offset(1, CTacka2d(), r, tol, &desno));
    EXPECT_TRUE(Cvorovi(r, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}));
}

TEST(PoliLinija2dOfsetStrana, RoundJoinOfArcs)
{
    // Two clockwise half circles of radius 5 meeting at (10, 0); moved inwards their circles
    // miss each other.
    CPoliLinija2d p(Luk(CTacka2d(0, 0), CTacka2d(5, 5), CTacka2d(10, 0)), tol);
    p.DodajSegment(Luk(CTacka2d(10, 0), CTacka2d(15, 5), CTacka2d(20, 0)), tol, false);
    CPoliLinija2d r;
    const bool desno = true;
    ASSERT_TRUE(p.Offset(1, CTacka2d(), r, tol, &desno));
    ASSERT_EQ(3, r.BrojSegmenata());
    CDuz2d d;
    CLuk2d spoj;
    ASSERT_EQ(CSegment2d::SG_LUK2D, r.GetSegment(1, d, spoj, tol));
    EXPECT_NEAR(1, spoj.GetRadius(), 1e-9);
    EXPECT_TRUE(Blizu(spoj.GetCentar(), 10, 0));
    EXPECT_TRUE(Blizu(spoj.SrednjaTacka(), 10, -1));
}
} // namespace

namespace
{
TEST(PoliLinija2dOfsetStrana, OffsetTouchingThePolyline)
{
    // The inner offset of the bottom runs through the end node (5, 1).
    const CPoliLinija2d kuka = Linije({{0, 0}, {10, 0}, {10, 3}, {4, 3}, {5, 1}});
    CPoliLinija2d r;
    const bool levo = false;
    EXPECT_FALSE(kuka.Offset(1, CTacka2d(), r, tol, &levo));
    ASSERT_EQ(4, r.BrojSegmenata());
    EXPECT_TRUE(Blizu(r.GetCvor(1), 9, 1));
    // Without the end node under it the same offset is accepted.
    EXPECT_TRUE(Linije({{0, 0}, {10, 0}, {10, 3}, {4, 3}, {5, 1.2}}).Offset(1, CTacka2d(), r, tol, &levo));
}

TEST(PoliLinija2dOfsetStrana, RefusedInput)
{
    CPoliLinija2d r = Linije({{0, 0}, {1, 0}});
    const bool desno = true;
    EXPECT_FALSE(CPoliLinija2d().Offset(1, CTacka2d(), r, tol, &desno));
    EXPECT_EQ(1, r.BrojSegmenata());
    // A self-crossing polyline leaves the result as it was.
    EXPECT_FALSE(Linije({{0, 0}, {10, 0}, {10, 10}, {5, -5}}).Offset(1, CTacka2d(), r, tol, &desno));
    EXPECT_EQ(1, r.BrojSegmenata());
}
} // namespace

} // namespace PoliLinija2dOfsetStranaTests
