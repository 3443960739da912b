#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PravljenjeKonturaOd2dSegmenataTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Linije({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

void Oslobodi(OCArray<int*>& idovi)
{
    for (int i = 0; i < idovi.GetSize(); i++)
        delete[] idovi[i];
}
} // namespace

// Strict mode with an open end leaves no stale contents behind.
TEST(PravljenjeKonturaOd2dSegmenata, OtvorenLanacStrogo)
{
    CPravljenjeKonturaOd2dSegmenata s(tol);
    s.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), 0, 0);
    s.DodajSegment(CDuz2d(CTacka2d(10, 0), CTacka2d(10, 10)), 0, 0);
    OCArray<CPoliLinija2d> konture;
    konture.Add(Pravougaonik(0, 0, 1, 1));
    CArray<int, int> spoljne;
    spoljne.Add(1);
    OCArray<int*> idovi;
    s.SpajanjeSegmenata(konture, spoljne, &idovi, 0);
    EXPECT_EQ(0, konture.GetSize());
    EXPECT_EQ(0, spoljne.GetSize());
    EXPECT_EQ(0, idovi.GetSize());
    // Tolerant mode skips the dangling segments.
    s.SpajanjeSegmenata(konture, spoljne, nullptr, 1);
    EXPECT_EQ(0, konture.GetSize());
}

// Coincident opposite segments merge; the merged left side is traced when the first one's left
// or the second one's right side is.
TEST(PravljenjeKonturaOd2dSegmenata, SpajanjeNaklapanja)
{
    struct
    {
        int levo1, desno1, levo2, desno2;
        int levo, desno;
    } const slucajevi[] = {{1, 1, 1, 0, 0, 1}, {0, 1, 1, 1, 0, 1}, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1}};
    for (auto const& c : slucajevi)
    {
        CPravljenjeKonturaOd2dSegmenata s(tol);
        s.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), c.levo1, c.desno1);
        s.DodajSegment(CDuz2d(CTacka2d(10, 0), CTacka2d(0, 0)), c.levo2, c.desno2);
        s.MegjusobnoUsitnjavanje();
        ASSERT_EQ(1, s.GetBrojSegmenata());
        // Closing the piece with two more sides shows which of its sides is traced.
        s.DodajSegment(CDuz2d(CTacka2d(10, 0), CTacka2d(5, 5)), 0, 0);
        s.DodajSegment(CDuz2d(CTacka2d(5, 5), CTacka2d(0, 0)), 0, 0);
        OCArray<CPoliLinija2d> konture;
        CArray<int, int> spoljne;
        s.SpajanjeSegmenata(konture, spoljne, nullptr, 0);
        // A face that meets an excluded side is abandoned.
        ASSERT_EQ((c.levo == 0) + (c.desno == 0), konture.GetSize());
        if (konture.GetSize() == 1)
        {
            EXPECT_EQ(c.levo == 0 ? 0 : 1, spoljne[0]);
        }
    }
}

// A line and an arc leave a vertex in the same direction: the left side takes the arc when it
// bends left, else the line.
TEST(PravljenjeKonturaOd2dSegmenata, LukIliDuzIstimSmerom)
{
    for (double y : {1.0, -1.0})
    {
        const double c45 = std::sqrt(0.5) * 10;
        const CTacka2d q(10, 10 * y);
        CPravljenjeKonturaOd2dSegmenata s(tol);
        s.DodajSegment(CDuz2d(CTacka2d(-10, 0), CTacka2d(0, 0)), 0, 0);
        s.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), 0, 0);
        s.DodajSegment(Luk(CTacka2d(0, 0), CTacka2d(c45, y * (10 - c45)), q), 0, 0);
        s.DodajSegment(CDuz2d(CTacka2d(10, 0), q), 0, 0);
        s.DodajSegment(CDuz2d(q, CTacka2d(-10, 0)), 0, 0);
        OCArray<CPoliLinija2d> konture;
        CArray<int, int> spoljne;
        OCArray<int*> idovi;
        s.SpajanjeSegmenata(konture, spoljne, &idovi, 0);
        ASSERT_LE(1, idovi.GetSize());
        EXPECT_EQ(0, idovi[0][0]);
        EXPECT_EQ(y > 0 ? 2 : 1, idovi[0][1]) << y;
        Oslobodi(idovi);
    }
}

TEST(PravljenjeKonturaOd2dSegmenata, IdoviBezPeglanja)
{
    CPravljenjeKonturaOd2dSegmenata s(tol);
    // A square with a node in the middle of its bottom edge.
    s.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(5, 0)), 0, 1);
    s.DodajSegment(CDuz2d(CTacka2d(5, 0), CTacka2d(10, 0)), 0, 1);
    s.DodajSegment(CDuz2d(CTacka2d(10, 0), CTacka2d(10, 10)), 0, 1);
    s.DodajSegment(CDuz2d(CTacka2d(10, 10), CTacka2d(0, 10)), 0, 1);
    s.DodajSegment(CDuz2d(CTacka2d(0, 10), CTacka2d(0, 0)), 0, 1);
    OCArray<CPoliLinija2d> konture;
    CArray<int, int> spoljne;
    OCArray<int*> idovi;
    s.SpajanjeSegmenata(konture, spoljne, &idovi, 0);
    ASSERT_EQ(1, konture.GetSize());
    ASSERT_EQ(1, idovi.GetSize());
    EXPECT_EQ(5, konture[0].BrojSegmenata());
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(k, idovi[0][k]);
    Oslobodi(idovi);
}

} // namespace PravljenjeKonturaOd2dSegmenataTests
