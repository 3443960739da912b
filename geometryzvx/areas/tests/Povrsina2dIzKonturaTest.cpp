/*
 * Loose segments are chained into contours and then into areas, and pairs of contours are united,
 * with the results checked against areas worked out by hand. The triangle goes through both steps:
 * SpajanjeSegmenata fills the contours and a parallel array of flags, and NapraviPov2dOdIzlaza
 * needs the two together. The unions run from a table of expected relations and areas.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/areas/Povrsina2d.h"

#include <gtest/gtest.h>

namespace Povrsina2dIzKonturaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Linije({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

void DodajTrougao(CPravljenjeKonturaOd2dSegmenata& s)
{
    // Each segment starts where the one before ends, so the loop closes and encloses 10 * 10 / 2 =
    // 50.
    s.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), 0, 0);
    s.DodajSegment(CDuz2d(CTacka2d(10, 0), CTacka2d(0, 10)), 0, 0);
    s.DodajSegment(CDuz2d(CTacka2d(0, 10), CTacka2d(0, 0)), 0, 0);
}
} // namespace

TEST(PravljenjeKonturaOd2dSegmenata, TrougaoStrogo)
{
    CPravljenjeKonturaOd2dSegmenata s(tol);
    DodajTrougao(s);
    OCArray<CPoliLinija2d> konture;
    CArray<int, int> spoljne;
    s.SpajanjeSegmenata(konture, spoljne, nullptr, 0);
    ASSERT_EQ(2, konture.GetSize());
    // The left of segment 0 is the inside of the counter-clockwise triangle.
    EXPECT_EQ(0, spoljne[0]);
    // The same three segments taken along their other side, hence the equal area of 50; it adds no
    // second area below.
    EXPECT_EQ(1, spoljne[1]);
    for (int i = 0; i < 2; i++)
        EXPECT_NEAR(50, konture[i].Povrsina(tol), 1e-9);
    OCArray<CPovrsina2d> povrsine;
    CPravljenjeKonturaOd2dSegmenata::NapraviPov2dOdIzlaza(povrsine, konture, spoljne, tol);
    ASSERT_EQ(1, povrsine.GetSize());
    EXPECT_NEAR(50, povrsine[0].Povrsina(tol), 1e-9);
}

TEST(PravljenjeKonturaOd2dSegmenata, UnijaKontura)
{
    const CPoliLinija2d kv = Pravougaonik(0, 0, 10, 10);
    // Lies inside the square and meets its border only at (5, 0); the table expects no result for
    // it, not containment.
    const CPoliLinija2d romb = Linije({{5, 0}, {8, 3}, {5, 6}, {2, 3}, {5, 0}});
    struct
    {
        char const* ime;
        CPoliLinija2d a, b;
        OdnosPoliLinija odnos;
        // The overlapping squares give 100 + 100 - 5 * 5 = 175; where no union is made, the result
        // has to stay empty, with area 0.
        double povrsina;
    } const slucajevi[] = {
        {"ugao", kv, Pravougaonik(5, 5, 15, 15), OPL_PREKLAPANJE, 175},
        {"u drugom", Pravougaonik(2, 2, 8, 8), kv, OPL_PRVA_U_DRUGOJ, 100},
        {"drugi u prvom", kv, Pravougaonik(2, 2, 8, 8), OPL_DRUGA_U_PRVOJ, 100},
        {"dodir u temenu", romb, kv, OPL_NEMA_REZULTATA, 0},
        {"otvorena", Linije({{0, 0}, {10, 0}, {10, 10}}), kv, OPL_NIJE_KONTURA, 0},
    };
    for (auto const& c : slucajevi)
    {
        CPoliLinija2d unija;
        OCArray<CPoliLinija2d> rupe;
        EXPECT_EQ(c.odnos, CPoliLinija2d::UnijaKontura(c.a, c.b, unija, rupe, tol)) << c.ime;
        EXPECT_NEAR(c.povrsina, unija.Povrsina(tol), 1e-9) << c.ime;
        EXPECT_EQ(0, rupe.GetSize()) << c.ime;
    }
}

} // namespace Povrsina2dIzKonturaTests
