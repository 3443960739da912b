/*
 * Checks the basic queries and edits of one area: construction from a contour, replacing the
 * contour, containment, centroid, walking the nodes, equality and the test for a new hole.
 * Boundaries are addressed by index, -1 for the contour and 0 upwards for the holes. SaRupom
 * supplies the common sample, with a net area of 96.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"

#include <gtest/gtest.h>

namespace Povrsina2dTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The square 0 .. 10 with the hole 2 .. 4.
CPovrsina2d SaRupom()
{
    // Starts at -1, so the 0 checked below must have been written by the constructor.
    int greska = -1;
    CPovrsina2d p(Pravougaonik(0, 0, 10, 10), greska);
    EXPECT_EQ(0, greska);
    p.DodajRupu(Pravougaonik(2, 2, 4, 4));
    return p;
}
} // namespace

TEST(Povrsina2d, KonstruktorOdKonture)
{
    int greska = -1;
    CPovrsina2d prazna(CPoliLinija2d(), greska);
    EXPECT_EQ(0, greska);
    EXPECT_EQ(0, prazna.GetKontura()->BrojCvorova());
    // An empty polyline counts as valid, but an open one sets the error to 1 and leaves the area
    // without a contour.
    CPovrsina2d otvorena(Linije({{0, 0}, {10, 0}, {10, 10}}), greska);
    EXPECT_EQ(1, greska);
    EXPECT_EQ(0, otvorena.GetKontura()->BrojCvorova());
}

TEST(Povrsina2d, SetKonturaCuvaRupe)
{
    CPovrsina2d p = SaRupom();
    // The hole 2 .. 4 would lie outside this contour, so it is refused and the old one, of area
    // 100, stays.
    EXPECT_FALSE(p.SetKontura(Pravougaonik(5, 5, 15, 15), tol));
    EXPECT_FALSE(p.SetKontura(Linije({{0, 0}, {10, 0}, {10, 10}}), tol));
    EXPECT_NEAR(100, p.GetKontura()->Povrsina(tol), 1e-9);
    EXPECT_TRUE(p.SetKontura(Pravougaonik(-5, -5, 15, 15), tol));
    EXPECT_NEAR(400, p.GetKontura()->Povrsina(tol), 1e-9);
}

TEST(Povrsina2d, Pripadnost)
{
    const CPovrsina2d p = SaRupom();
    struct
    {
        double x, y;
        // 0 is outside or within a hole, 1 on an edge of contour or hole, 2 inside.
        int ex;
        bool pripada;
    } const tacke[] = {
        {3, 2, 1, true}, {3, 3, 0, false}, {6, 6, 2, true}, {10, 5, 1, true}, {11, 5, 0, false}};
    for (auto const& t : tacke)
    {
        EXPECT_EQ(t.ex, p.PripadaTackaEx(CTacka2d(t.x, t.y), tol)) << t.x << "," << t.y;
        EXPECT_EQ(t.pripada, p.PripadaTacka(CTacka2d(t.x, t.y), tol)) << t.x << "," << t.y;
    }
    // A segment along the hole's edge does not belong to the area, though its points do; one along
    // the contour does.
    EXPECT_FALSE(p.PripadaDuz(CDuz2d(CTacka2d(2, 2), CTacka2d(4, 2)), tol));
    EXPECT_TRUE(p.PripadaDuz(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), tol));
    EXPECT_NEAR(96, p.Povrsina(tol), 1e-9);
}

TEST(Povrsina2d, Teziste)
{
    int greska = 0;
    CPovrsina2d puna(Pravougaonik(0, 0, 10, 10), greska);
    // This hole leaves a net area of 0, which cannot serve as a divisor; the square's middle is
    // expected.
    puna.DodajRupu(Pravougaonik(0, 0, 10, 10));
    EXPECT_TRUE(Blizu(puna.GetTeziste(tol), 5, 5));
    const CPovrsina2d p = SaRupom();
    // (100 * 5 - 4 * 3) / 96
    EXPECT_TRUE(Blizu(p.GetTeziste(tol), 488.0 / 96, 488.0 / 96));
}

TEST(Povrsina2d, CvoroviUKrug)
{
    const CPovrsina2d p = SaRupom();
    // Node 4 repeats node 0, so the walk goes 3, 4, 1, and backwards from 0 to 3.
    int j = 3;
    EXPECT_TRUE(Blizu(p.GetNextCvor(-1, j), 0, 0));
    EXPECT_EQ(4, j);
    EXPECT_TRUE(Blizu(p.GetNextCvor(-1, j), 10, 0));
    EXPECT_EQ(1, j);
    j = 0;
    EXPECT_TRUE(Blizu(p.GetPrevCvor(0, j), 2, 4));
    EXPECT_EQ(3, j);
    int i = 5;
    EXPECT_TRUE(p.IsCvor(CTacka2d(4, 4), i, j, tol));
    EXPECT_EQ(0, i);
    EXPECT_EQ(2, j);
}

// Holes are paired off one to one.
TEST(Povrsina2d, Jednakost)
{
    CPovrsina2d a = SaRupom(), b = SaRupom();
    a.DodajRupu(Pravougaonik(6, 6, 8, 8));
    b.BrisiSveRupe();
    b.DodajRupu(Pravougaonik(6, 6, 8, 8));
    b.DodajRupu(Pravougaonik(2, 2, 4, 4));
    EXPECT_TRUE(a == b);
    // The same hole twice: both match one hole of a, but the hole 6 .. 8 of a finds no partner.
    // Checked from both sides.
    CPovrsina2d c = SaRupom();
    c.DodajRupu(Pravougaonik(2, 2, 4, 4));
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(c == a);
}

TEST(Povrsina2d, MozeSeDodatiRupa)
{
    const CPovrsina2d p = SaRupom();
    struct
    {
        char const* ime;
        // Contact with the contour at one node is enough for a refusal.
        CPoliLinija2d rupa;
        int ocekivano;
    } const slucajevi[] = {
        {"slobodna", Pravougaonik(6, 6, 8, 8), 1},
        {"dodiruje konturu", Linije({{6, 6}, {10, 8}, {6, 8}, {6, 6}}), 0},
        {"otvorena", Linije({{6, 6}, {8, 6}, {8, 8}}), 0},
        {"obuhvata rupu", Pravougaonik(1, 1, 5, 5), 0},
        {"seče rupu", Pravougaonik(3, 3, 6, 6), 0},
        {"samopresek", Linije({{6, 6}, {8, 8}, {8, 6}, {6, 8}, {6, 6}}), 0},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.ocekivano, p.MozeSeDodatiRupa(s.rupa, tol)) << s.ime;
}

} // namespace Povrsina2dTests
