/*
 * Checks what CLinijaSerije::NapuniKeshOblasti leaves in a drawing cache for an area placed out of
 * the axis planes. Serija builds the area, gets the series line from it and cuts the line into
 * segments; its Kesh fills a cache that already holds leftovers. Sve turns the cache into one
 * string, so a test can compare a whole fill with an expected text or with another fill. Expected
 * coordinates start at the series line's first point with x along the line.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/KeshTekst.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace LinijaSerijeKeshOblastiTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;
using namespace KeshTekst;

// Everything a fill leaves in the cache, as text.
std::string Sve(CKeshZaCrtanjeLinijeSerije const& k)
{
    // The bar angle, m_OsnovnaDuz and m_Centar are not part of this text, so two fills with equal
    // text can still differ in them; tests that need them check them separately.
    return Okviri(k) + "bars " + Duzi(k.m_nizSipki) + "\nchosen " + Duzi(k.m_nizRetkihSipki) + "\ndots " +
           Tacke(k.m_nizPreseka) + Tacke(k.m_nizRetkihPreseka) + "\noutline " + Ofsetne(k) + "\nranges " +
           Opsezi(k) + "\nradial " + std::to_string(k.m_bRadijalno) + " above " +
           std::to_string(k.m_bSredinaLukaIznad) + "\nline " + Crta(k.m_LinijaSerije2d);
}

// The area of the contour, placed out of the axis planes, with its series line through the
// middle of sides 1 and 3 cut into segments starting at pocetci with the given counts.
struct Serija
{
    COblastSerije o;
    CLinijaSerije l;

    Serija(CPoliLinija2d const& kontura, std::vector<double> const& pocetci, std::vector<int> const& komada)
        : o(NagnutaOblast(kontura))
    {
        // ASSERT_EQ returns from the function and cannot stand in a constructor, so a failure here
        // is reported and the test goes on.
        EXPECT_EQ(1, o.NapraviLinijuSerije(l, -1, tol, 0));
        Podeli(l, pocetci, komada);
    }
    CKeshZaCrtanjeLinijeSerije Kesh(double poc = 0, double kraj = 0, double gore = 0, double dole = 0,
                                    EtipSerije vrsta = ePromSerijaUPoduznomPreseku) const
    {
        CKeshZaCrtanjeLinijeSerije k;
        // What an earlier fill left is discarded.
        k.DodajPoliOkvir(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 1)), tol), 0, 0, 1);
        // These fills give no dots of their own, so the text after "dots" is empty only if this
        // point is gone.
        k.m_nizPreseka.Add(CTacka2d(5, 5));
        l.NapuniKeshOblasti(k, o, vrsta, poc, kraj, gore, dole, tol);
        return k;
    }
};

// Side 0 along y = 0, side 2 along y = 6; the series line from (10,3) to (0,3). In the cache
// system a point (x, y) of the area lies at (10 - x, 3 - y).
CPoliLinija2d Sest()
{
    return Poli({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
}

TEST(LinijaSerijeKeshOblasti, ParallelArea)
{
    const struct
    {
        char const* opis;
        std::vector<double> pocetci;
        std::vector<int> komada;
        // Bars stand every length / (count - 1): 5 bars on [0,10] are 2.5 apart. The first and
        // last bar of a segment are listed as frames, which leaves 2.5, 5 and 7.5 as bars. A start
        // of 0.4 is x = 4; 3 bars on [0,4] leave one at 2, and 4 bars on [4,10] leave 6 and 8. The
        // frame at x = 4 is listed once, with the numbers of both segments.
        char const* ocekivano;
    } slucajevi[] = {
        {"one segment of 5 bars",
         {0},
         {5},
         "(0,-3)(10,-3) 0,-1,0\n(0,3)(10,3) 0,-1,0\n(0,3)(0,-3) 0,-1,0\n(10,3)(10,-3) 0,-1,0\n"
         "bars (2.5,3)(2.5,-3) (5,3)(5,-3) (7.5,3)(7.5,-3)\nchosen \ndots \noutline \nranges [0,10]\n"
         "radial 0 above 1\nline (0,0)(10,0)"},
        {"two segments",
         {0, 0.4},
         {3, 4},
         "(0,-3)(4,-3) 0,-1,0\n(0,3)(4,3) 0,-1,0\n(0,3)(0,-3) 0,-1,0\n(4,3)(4,-3) 0,1,0\n"
         "(4,-3)(10,-3) 1,-1,0\n(4,3)(10,3) 1,-1,0\n(10,3)(10,-3) 1,-1,0\n"
         "bars (2,3)(2,-3) (6,3)(6,-3) (8,3)(8,-3)\nchosen \ndots \noutline \nranges [0,4][4,10]\n"
         "radial 0 above 1\nline (0,0)(10,0)"},
        {"a segment of no length leaves out its empty side pieces",
         {0, 0.5, 0.5},
         {2, 2, 3},
         "(0,-3)(5,-3) 0,-1,0\n(0,3)(5,3) 0,-1,0\n(0,3)(0,-3) 0,-1,0\n(5,3)(5,-3) 0,1,0\n"
         "(5,3)(5,-3) 1,2,0\n"
         "(5,-3)(10,-3) 2,-1,0\n(5,3)(10,3) 2,-1,0\n(10,3)(10,-3) 2,-1,0\n"
         "bars (7.5,3)(7.5,-3)\nchosen \ndots \noutline \nranges [0,5][5,5][5,10]\n"
         "radial 0 above 1\nline (0,0)(10,0)"},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        const Serija r(Sest(), s.pocetci, s.komada);
        const CKeshZaCrtanjeLinijeSerije k = r.Kesh();
        EXPECT_EQ(s.ocekivano, Sve(k));
        EXPECT_EQ(0.0, k.m_dUgaoSipki - r.l.GetUgao());
        EXPECT_EQ(Tacka({10, 0}), Tacka(k.m_OsnovnaDuz.GetTeme2()));
    }
}

TEST(LinijaSerijeKeshOblasti, BarsThatMissTheAreaAreLeftOut)
{
    // The series line reaches 4 beyond side 1: the bar at x = 10.5 crosses neither long side.
    Serija r(Sest(), {0}, {5});
    CVektor z(0, 0, 1);
    z.Transformisi(NagnutiPolozaj());
    ASSERT_EQ(1, r.l.SetDuz(CDuz(NagnutoUCrtez({14, 3}), NagnutoUCrtez({0, 3})), z, tol));
    Podeli(r.l, {0}, {5});
    const CKeshZaCrtanjeLinijeSerije k = r.Kesh();
    // The cache now starts at (14,3), so its x is 14 minus the area's x. Five bars on a length of
    // 14 stand every 3.5. The bar at area x = 10.5 has cache x 3.5 and is missing; the 10.5
    // printed here is a cache x, at area x = 3.5. The frames start at 4, where the area does.
    EXPECT_EQ("(7,3)(7,-3) (10.5,3)(10.5,-3)", Duzi(k.m_nizSipki));
    EXPECT_EQ("(4,-3)(14,-3) 0,-1,0\n(4,3)(14,3) 0,-1,0\n(4,3)(4,-3) 0,-1,0\n(14,3)(14,-3) 0,-1,0\n",
              Okviri(k));
}

TEST(LinijaSerijeKeshOblasti, SeriesKindMakesNoDifference)
{
    const Serija r(Sest(), {0, 0.4}, {3, 4});
    // Offsets of 1 at both ends put an outline into the text, so the comparison of kinds covers it
    // too.
    const std::string ocekivano = Sve(r.Kesh(1, 1, 0, 0));
    for (EtipSerije vrsta : {eKonstSerijaUOsnovi, eKonstSerijaUPoduznomPreseku, eKonstSerijaUPoprecnomPreseku,
                             ePromSerijaUOsnovi, ePromSerijaUPoprecnomPreseku})
        EXPECT_EQ(ocekivano, Sve(r.Kesh(1, 1, 0, 0, vrsta))) << vrsta;
}

TEST(LinijaSerijeKeshOblasti, OffsetsGrowTheArea)
{
    const Serija r(Sest(), {0}, {5});
    const struct
    {
        // Start, end, top, bottom, as in Kesh. Positive moves a side outwards, negative inwards:
        // start 1 takes the side at x = 0 to -1, start -1 takes it to 1.
        double ofs[4];
        char const* obris;
    } slucajevi[] = {
        {{1, 1, 0, 0}, "(11,3)(-1,3)(-1,-3)(11,-3)(11,3)"},
        {{0, 0, 2, 0}, "(10,5)(0,5)(0,-3)(10,-3)(10,5)"},
        {{0, 0, 0, 0.5}, "(10,3)(0,3)(0,-3.5)(10,-3.5)(10,3)"},
        {{-1, 0, 0, 0}, "(10,3)(1,3)(1,-3)(10,-3)(10,3)"},
    };
    const std::string bezOfseta = Sve(r.Kesh());
    for (auto const& s : slucajevi)
    {
        const CKeshZaCrtanjeLinijeSerije k = r.Kesh(s.ofs[0], s.ofs[1], s.ofs[2], s.ofs[3]);
        EXPECT_EQ(s.obris, Ofsetne(k)) << s.obris;
        CKeshZaCrtanjeLinijeSerije bez = k;
        bez.m_nizOfsetnihLinija.RemoveAll();
        EXPECT_EQ(bezOfseta, Sve(bez)) << s.obris;
    }
}

TEST(LinijaSerijeKeshOblasti, AreaThatCannotGrowHasNoOutline)
{
    // Sides 0 and 2 meet 5 beyond side 1: side 1 cannot move out by 6.
    const Serija r(Poli({{0, 0}, {10, 0}, {10, 2}, {0, 6}, {0, 0}}), {0}, {4});
    COblastSerije kopija = r.o;
    // Side 2 drops from y = 6 to y = 2 over a length of 10, so it meets y = 0 at x = 15. A
    // negative distance moves a side outwards.
    ASSERT_EQ(0, kopija.Ofsetuj(1, -6, tol));
    ASSERT_EQ(1, kopija.Ofsetuj(3, -1, tol));
    const std::string bezOfseta = Sve(r.Kesh());
    // One side that cannot move drops the whole outline, although the end offset of 1 would work
    // alone.
    EXPECT_EQ(bezOfseta, Sve(r.Kesh(6, 1, 0, 0)));
    EXPECT_EQ(1, r.Kesh(1, 1, 0, 0).m_nizOfsetnihLinija.GetSize());
}

TEST(LinijaSerijeKeshOblasti, RadialAreaRangesAreAngles)
{
    // Bars on the rays of (0,-10) from 60 to 120 degrees, from radius 30 to radius 10.
    const Serija r(Isecak(30, 10), {0, 0.5}, {3, 3});
    const CKeshZaCrtanjeLinijeSerije k = r.Kesh();
    EXPECT_EQ(1, k.m_bRadijalno);
    EXPECT_EQ(Tacka({0, 0}), Tacka(k.m_Centar));
    ASSERT_EQ(2, k.m_nizPocetakSegmenta.GetSize());
    EXPECT_NEAR(kPi / 6, k.m_nizKrajSegmenta[0] - k.m_nizPocetakSegmenta[0], 1e-9);
    // Ranges run counter-clockwise whatever way the arc runs; the two halves meet.
    const double kraj0 = k.m_nizKrajSegmenta[0], poc1 = k.m_nizPocetakSegmenta[1];
    // Which half has the smaller angles depends on the direction of the arc, so either pair of
    // ends may be the shared one.
    EXPECT_TRUE(std::fabs(kraj0 - poc1) < 1e-9 ||
                std::fabs(k.m_nizKrajSegmenta[1] - k.m_nizPocetakSegmenta[0]) < 1e-9);
    EXPECT_NEAR(kPi / 6, k.m_nizKrajSegmenta[1] - k.m_nizPocetakSegmenta[1], 1e-9);
    ASSERT_EQ(2, k.m_nizSipki.GetSize());
    for (int j = 0; j < 2; ++j)
    {
        const CVektor2d a(k.m_nizSipki[j].GetTeme1()), b(k.m_nizSipki[j].GetTeme2());
        EXPECT_NEAR(30, a.Duzina(), 1e-7);
        EXPECT_NEAR(10, b.Duzina(), 1e-7);
        // A zero cross product puts both ends on one line through the origin, which is the centre,
        // so the bar is radial.
        EXPECT_NEAR(0, a.GetX() * b.GetY() - a.GetY() * b.GetX(), 1e-6);
    }
    // Sides 0 and 2 are arcs: each segment's pieces of them are arcs.
    EXPECT_EQ(7, k.m_nizOkvira.GetSize());
    int luka = 0;
    for (int i = 0; i < k.m_nizOkvira.GetSize(); ++i)
        luka += k.m_nizOkvira[i].BrojLukova();
    EXPECT_EQ(4, luka);
}
} // namespace
} // namespace LinijaSerijeKeshOblastiTests
