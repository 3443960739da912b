#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija2dSkaliranjeTests
{
namespace
{
using std::numbers::pi;
using S = PoliLinija2dStanje;
CToler const& tol = CToler::gDefltTol;
const CToler tacna(1e-12, 1e-12, 1e-12, nullptr);

// Line (0, 0)-(10, 0), arc (10, 0)-(15, 5)-(20, 0), line (20, 0)-(30, 0).
CPoliLinija2d LinijaLukLinija()
{
    CPoliLinija2d p = Linije({{0, 0}, {10, 0}});
    EXPECT_TRUE(p.DodajSegment(Luk({10, 0}, {15, 5}, {20, 0}), tol, false));
    EXPECT_TRUE(p.DodajSegment(CDuz2d(CTacka2d(20, 0), CTacka2d(30, 0)), tol, false));
    return p;
}

// The quarter of the circle of radius 10 about (0, 0) from (10, 0) to (0, 10).
CPoliLinija2d Cetvrt()
{
    const double r = 10 * std::sqrt(0.5);
    return CPoliLinija2d(Luk({10, 0}, {r, r}, {0, 10}), tol);
}

CArray<int, int> Indeksi(std::vector<int> const& v)
{
    CArray<int, int> a;
    for (int i : v)
        a.Add(i);
    return a;
}

CLuk2d LukSegmenta(CPoliLinija2d const& p, int n)
{
    CDuz2d duz;
    CLuk2d luk;
    EXPECT_EQ(CSegment2d::SG_LUK2D, p.GetSegment(n, duz, luk, tol));
    return luk;
}
} // namespace

TEST(PoliLinija2dSkaliranje, Skaliranje)
{
    const CPoliLinija2d kvadrat = Linije({{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}});
    const struct
    {
        const char* ime;
        double k;
        int rezultat;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"doubled", 2, 1, {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}}},
        {"reflected", -1, 1, {{-1, -1}, {-2, -1}, {-2, -2}, {-1, -2}, {-1, -1}}},
        {"collapsed", 0, 0, {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(kvadrat);
        EXPECT_EQ(s.rezultat, p.Skaliranje(s.k, tol)) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
    }

    CPoliLinija2d p = LinijaLukLinija();
    ASSERT_EQ(1, p.Skaliranje(0.5, tol));
    EXPECT_TRUE(Cvorovi(p, {{0, 0}, {5, 0}, {10, 0}, {15, 0}}));
    const CLuk2d luk = LukSegmenta(p, 1);
    EXPECT_TRUE(Blizu(luk.GetCentar(), 7.5, 0));
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), 7.5, 2.5));
}

TEST(PoliLinija2dSkaliranje, Grips)
{
    // An arc from (5, 0) to (-5, 0) stored with its point at 45 degrees.
    const double r = 5 * std::sqrt(0.5);
    const CPoliLinija2d vanSredine = IzZapisa({{5, 0}, {-5, 0, true, r, r}});
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        std::vector<CTacka2d> gripovi;
    } slucajevi[] = {
        {"line, arc, line", LinijaLukLinija(), {{0, 0}, {10, 0}, {15, 5}, {20, 0}, {30, 0}}},
        {"closed square", Kvadrat(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"figure eight",
         Linije({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}),
         {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}},
        // The grip is the middle of the arc, not the stored arc point.
        {"arc point off the middle", vanSredine, {{5, 0}, {0, 5}, {-5, 0}}},
        {"no nodes", CPoliLinija2d(), {}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CTacka2d> tacke;
        tacke.Add(CTacka2d(99, 99));
        s.p.GetGripTacke(tacke, tol);
        EXPECT_EQ((int)s.gripovi.size(), s.p.BrojTacakaZaRazvlacenje(tol)) << s.ime;
        ASSERT_EQ((int)s.gripovi.size(), tacke.GetSize()) << s.ime;
        for (int i = 0; i < tacke.GetSize(); i++)
            EXPECT_TRUE(Blizu(tacke[i], s.gripovi[i].GetX(), s.gripovi[i].GetY())) << s.ime << " " << i;
    }
}

TEST(PoliLinija2dSkaliranje, GripujTacke)
{
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        std::vector<int> gripovi;
        CVektor2d v;
        int rezultat;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"grip 0 of a contour", Kvadrat(), {0}, {1, 1}, 1, {{1, 1}, {10, 0}, {10, 10}, {0, 10}, {1, 1}}},
        {"last grip of an open polyline",
         Linije({{0, 0}, {10, 0}, {10, 10}}),
         {2},
         {5, 0},
         1,
         {{0, 0}, {10, 0}, {15, 10}}},
        {"a line shrinks to a point", Linije({{0, 0}, {10, 0}, {10, 10}}), {1}, {-10, 0}, 0, {}},
        {"a segment would cross", Linije({{0, 0}, {10, 0}, {10, 10}, {5, 10}}), {3}, {0, -15}, 0, {}},
        {"grip index beyond the grips", Kvadrat(), {5}, {1, 1}, 0, {}},
        {"negative grip index", Kvadrat(), {-1}, {1, 1}, 0, {}},
        {"no segments", CPoliLinija2d(), {0}, {1, 1}, 0, {}},
        {"middle grip", LinijaLukLinija(), {2}, {0, 1}, 1, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
        {"node grip at an arc", LinijaLukLinija(), {1}, {0, -1}, 1, {{0, 0}, {10, -1}, {20, 0}, {30, 0}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(s.p);
        EXPECT_EQ(s.rezultat, p.GripujTacke(s.v, Indeksi(s.gripovi), tol)) << s.ime;
        if (s.rezultat == 1)
        {
            EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
        }
        else
        {
            EXPECT_EQ(1, p.Jednaki(s.p, tacna)) << s.ime;
        }
    }

    // The middle grip bends the arc through the moved point; its ends stay.
    CPoliLinija2d p = LinijaLukLinija();
    ASSERT_EQ(1, p.GripujTacke(CVektor2d(0, 1), Indeksi({2}), tol));
    EXPECT_TRUE(Blizu(LukSegmenta(p, 1).SrednjaTacka(), 15, 6));
    // A moved node takes the arc through its unmoved middle.
    CPoliLinija2d q = LinijaLukLinija();
    ASSERT_EQ(1, q.GripujTacke(CVektor2d(0, -1), Indeksi({1}), tol));
    EXPECT_TRUE(LukSegmenta(q, 1).PripadaTacka(CTacka2d(15, 5), tol));
}

TEST(PoliLinija2dSkaliranje, Stretch)
{
    CPoliLinija2d rezultat;
    // Node 0 of a contour takes the closing node with it.
    Kvadrat().Stretch(CVektor2d(1, 1), Indeksi({0}), rezultat, tol);
    EXPECT_TRUE(Cvorovi(rezultat, {{1, 1}, {10, 0}, {10, 10}, {0, 10}, {1, 1}}));
    EXPECT_EQ(0xDu, S::Bitovi(rezultat) & 0xDu);

    // One end of an arc: the included angle stays.
    Cetvrt().Stretch(CVektor2d(0, 5), Indeksi({1}), rezultat, tol);
    EXPECT_TRUE(Cvorovi(rezultat, {{10, 0}, {0, 15}}));
    EXPECT_NEAR(pi / 2, LukSegmenta(rezultat, 0).UgaonaDuzinaLuka(), 1e-9);
    EXPECT_TRUE(LukSegmenta(rezultat, 0).GetSmer());

    // Both ends: the arc moves rigidly.
    CPoliLinija2d p = Cetvrt();
    p.Stretch(CVektor2d(3, 4), Indeksi({0, 1}), p, tol);
    EXPECT_TRUE(Cvorovi(p, {{13, 4}, {3, 14}}));
    EXPECT_TRUE(Blizu(LukSegmenta(p, 0).GetCentar(), 3, 4));
    EXPECT_NEAR(10, LukSegmenta(p, 0).GetRadius(), 1e-9);

    // Onto the other end of its arc: a zero-length line.
    Cetvrt().Stretch(CVektor2d(10, -10), Indeksi({1}), rezultat, tol);
    EXPECT_TRUE(Cvorovi(rezultat, {{10, 0}, {10, 0}}));
    EXPECT_EQ(0, rezultat.BrojLukova());

    // An arc entry whose points are collinear is stretched as its chord.
    IzZapisa({{0, 0}, {2, 0, true, 1, 0}}).Stretch(CVektor2d(0, 1), Indeksi({1}), rezultat, tol);
    EXPECT_TRUE(Cvorovi(rezultat, {{0, 0}, {2, 1}}));
    EXPECT_EQ(0, rezultat.BrojLukova());

    // A node index outside the polyline leaves the result as it was.
    const CPoliLinija2d pre(rezultat);
    Kvadrat().Stretch(CVektor2d(1, 1), Indeksi({0, 5}), rezultat, tol);
    EXPECT_EQ(1, rezultat.Jednaki(pre, tacna));
}

} // namespace PoliLinija2dSkaliranjeTests
