/*
 * Fills a drawing cache from arcs and circles and compares its frames, bars, section dots, offset
 * outlines and segment ranges with expected values, largely as text. A test builds a line with the
 * shared helpers, divides it with Podeli, has NapuniKesh fill the cache through a local helper,
 * and compares the result with points given by radius and angle about the origin. The cache has
 * its own layout, with the arc's centre at the origin and the arc placed symmetrically about the
 * vertical, so expected angles differ from those the line was built with. The user coordinate
 * system is state shared with the host, and the test that changes it also restores it.
 */
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/tests/KeshTekst.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace LinijaSerijeKeshLukaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;
using namespace KeshTekst;

// ASSERT_EQ leaves a test by returning, so the reset sits in a destructor, which runs on that path
// too. Without it a changed user system would carry over into later tests.
struct SvetskiUcs
{
    ~SvetskiUcs() { host::SetUcsMatrix(AcGeMatrix3d()); }
};

// The point at radius r and angle a (degrees) about the origin.
CTacka2d P(double r, double a)
{
    return CTacka2d(r * std::cos(Stepeni(a)), r * std::sin(Stepeni(a)));
}

// In the expected strings a "~" after the first point marks an arc, written as start, middle and
// end point; two points without it are a straight line.
std::string T(double r, double a)
{
    return Tacka(P(r, a));
}

// The radial line from radius r0 to r1 at angle a.
std::string Radijalna(double r0, double r1, double a)
{
    return T(r0, a) + T(r1, a);
}

// The first two offsets lengthen the outline at the two ends of the line; on a radial arc the
// third moves the outer edge outwards and the fourth the inner edge inwards. ofs is indexed
// without a check, so it needs four entries.
CKeshZaCrtanjeLinijeSerije Kesh(CLinijaSerije const& l, EtipSerije vrsta,
                                std::vector<double> ofs = {0, 0, 0, 0}, int redak = 0)
{
    // The cache starts with a stray dot at (5,5). Tests that expect no dots therefore also prove
    // that filling drops what was there before.
    CKeshZaCrtanjeLinijeSerije k;
    k.m_nizPreseka.Add(CTacka2d(5, 5));
    l.NapuniKesh(k, vrsta, ofs[0], ofs[1], ofs[2], ofs[3], tol, redak);
    return k;
}

// A quarter circle of radius 10: in the cache it runs from 225 through 270 to 315 degrees.
TEST(LinijaSerijeKeshLuka, RadialQuarterCircleInPlan)
{
    CLinijaSerije l = RadijalniLuk(10, 90);
    Podeli(l, {0}, {3});
    // The drawn sizes follow the arc length w, about 15.71: border ticks reach 0.05 w = 0.785 to
    // each side of the arc, bar ticks 0.035 w = 0.55.
    const double w = 10 * kPi / 2;
    const CKeshZaCrtanjeLinijeSerije k = Kesh(l, eKonstSerijaUOsnovi);
    const double d = 0.05 * w, s = 0.035 * w;
    EXPECT_EQ(T(10, 225) + "~" + T(10, 270) + T(10, 315) + " 0,-1,0\n" + Radijalna(10 - d, 10 + d, 225) +
                  " -1,-1,0\n" + Radijalna(10 - d, 10 + d, 315) + " -1,-1,0\n",
              Okviri(k));
    EXPECT_EQ(Radijalna(10 - s, 10 + s, 225) + " " + Radijalna(10 - s, 10 + s, 270) + " " +
                  Radijalna(10 - s, 10 + s, 315),
              Duzi(k.m_nizSipki));
    EXPECT_EQ("[" + Broj(Stepeni(-135)) + "," + Broj(Stepeni(-45)) + "]", Opsezi(k));
    EXPECT_EQ(1, k.m_bRadijalno);
    // The middle of the cached arc is at 270 degrees, below the centre, so the flag is 0.
    EXPECT_EQ(0, k.m_bSredinaLukaIznad);
    EXPECT_EQ("(0,0)", Tacka(k.m_Centar));
    EXPECT_EQ("", Tacke(k.m_nizPreseka) + Duzi(k.m_nizRetkihSipki) + Ofsetne(k));
}

// A circle of radius 10 whose shortened arc runs clockwise over 300 degrees from 240 through 90
// to 300.
TEST(LinijaSerijeKeshLuka, CircleEndsAtItsLastBar)
{
    // Four pieces on half a circle give a spacing of 60 degrees. Segment 0 has its bars at 240,
    // 180, 120 and 60; segment 1 would have 60, 0, 300 and 240, but 240 is the starting bar again,
    // so the arc ends at 300 after 360 - 60 degrees.
    CLinijaSerije l = Krug(10, 1);
    Podeli(l, {0, 0.5}, {4, 4});
    const CKeshZaCrtanjeLinijeSerije k = Kesh(l, eKonstSerijaUPoduznomPreseku);
    // The edge at 60 degrees is shared, so it carries both segment numbers, 1 and 0; the other
    // frames have -1 in the second place.
    EXPECT_EQ(T(10, 240) + "~" + T(10, 150) + T(10, 60) + " 0,-1,0\n" + Radijalna(10, 11, 240) + " 0,-1,0\n" +
                  T(11, 240) + "~" + T(11, 150) + T(11, 60) + " 0,-1,0\n" + T(10, 60) + "~" + T(10, 0) +
                  T(10, 300) + " 1,-1,0\n" + Radijalna(10, 11, 60) + " 1,0,0\n" + Radijalna(10, 11, 300) +
                  " 1,-1,0\n" + T(11, 60) + "~" + T(11, 0) + T(11, 300) + " 1,-1,0\n",
              Okviri(k));
    // Bars 1 and 2 of segment 0; of the last segment only bar 1.
    EXPECT_EQ(Radijalna(10, 11, 180) + " " + Radijalna(10, 11, 120) + " " + Radijalna(10, 11, 0),
              Duzi(k.m_nizSipki));
    // Counter-clockwise ranges; the last one ends at the last bar.
    EXPECT_EQ("[" + Broj(Stepeni(60)) + "," + Broj(Stepeni(240)) + "][" + Broj(Stepeni(-60)) + "," +
                  Broj(Stepeni(60)) + "]",
              Opsezi(k));
    EXPECT_EQ(1, k.m_bSredinaLukaIznad);
}

TEST(LinijaSerijeKeshLuka, RingSectorOfTheOffsets)
{
    const double b = 0.1 * 180 / kPi; // an offset of 1 along radius 10, in degrees
    // With height 2 inwards the rows lie at 10 and 8, so offsets of 1 give radii 11 and 7;
    // outwards they lie at 10 and 12, and 1 and 3 give 13 and 7. In the third case the inner
    // radius is 10 - 10 = 0, so both sides start at the centre, and the outer arc, with offset 0,
    // is absent too.
    const struct
    {
        char const* opis;
        double h;
        int unutra;
        std::vector<double> ofs;
        std::string obris;
    } slucajevi[] = {
        {"bars towards the centre, all offsets 1",
         2,
         1,
         {1, 1, 1, 1},
         Radijalna(7, 11, 225 - b) + " " + Radijalna(7, 11, 315 + b) + " " + T(11, 225 - b) + "~" +
             T(11, 270) + T(11, 315 + b) + " " + T(7, 225 - b) + "~" + T(7, 270) + T(7, 315 + b)},
        {"bars outwards, offsets above and below",
         2,
         0,
         {0, 0, 1, 3},
         Radijalna(7, 13, 225) + " " + Radijalna(7, 13, 315) + " " + T(13, 225) + "~" + T(13, 270) +
             T(13, 315) + " " + T(7, 225) + "~" + T(7, 270) + T(7, 315)},
        {"an inner arc of no radius is left out",
         1,
         0,
         {0, 0, 0, 10},
         T(0, 0) + T(11, 225) + " " + T(0, 0) + T(11, 315)},
        {"no offsets", 1, 0, {0, 0, 0, 0}, ""},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CLinijaSerije l = RadijalniLuk(10, 90, s.h, s.unutra);
        Podeli(l, {0}, {3});
        EXPECT_EQ(s.obris, Ofsetne(Kesh(l, eKonstSerijaUPoduznomPreseku, s.ofs)));
    }
}

TEST(LinijaSerijeKeshLuka, PlanOutlineAlongTheRestOfTheCircle)
{
    CLinijaSerije l = RadijalniLuk(10, 90);
    Podeli(l, {0}, {3});
    // The rest of this circle is 270 degrees, about 47.1 long, so the offset of 60 below does not
    // fit; the negative offset at the other end draws nothing either.
    const double b = 0.2 * 180 / kPi; // 2 along radius 10
    EXPECT_EQ(T(10, 225) + "~" + T(10, 225 - b / 2) + T(10, 225 - b) + " " + T(10, 315) + "~" +
                  T(10, 315 + b / 2) + T(10, 315 + b),
              Ofsetne(Kesh(l, eKonstSerijaUOsnovi, {2, 2, 0, 0})));
    // Offsets beyond the rest of the circle give nothing.
    EXPECT_EQ("", Ofsetne(Kesh(l, eKonstSerijaUPoprecnomPreseku, {60, -1, 0, 0})));
}

TEST(LinijaSerijeKeshLuka, SparseRadialPlanSeries)
{
    CLinijaSerije l = RadijalniLuk(10, 90);
    Podeli(l, {0}, {5});
    // The five bars are numbered 0 to 4, so index 7 matches none and is ignored.
    l.PostaviNizIndeksovZaRedakPrikaz(0, Indeksi({0, 2, 7}));
    const double w = 10 * kPi / 2, d = 0.05 * w, s = 0.035 * w;
    const CKeshZaCrtanjeLinijeSerije k = Kesh(l, eKonstSerijaUOsnovi, {0, 0, 0, 0}, 1);
    EXPECT_EQ(Radijalna(10 - d, 10 + d, 225) + " " + Radijalna(10 - d, 10 + d, 270),
              Duzi(k.m_nizRetkihSipki));
    std::string ocekivano;
    // Bars 1, 3 and 4, which are not in the sparse list, come first at the longer size d; the
    // short ticks of all five bars follow.
    for (double a : {247.5, 292.5, 315.0})
        ocekivano += Radijalna(10 - d, 10 + d, a) + " ";
    for (double a : {225.0, 247.5, 270.0, 292.5, 315.0})
        ocekivano += Radijalna(10 - s, 10 + s, a) + (a < 315 ? " " : "");
    EXPECT_EQ(ocekivano, Duzi(k.m_nizSipki));
    EXPECT_EQ(1, k.m_nizOkvira.GetSize());
}

TEST(LinijaSerijeKeshLuka, ParallelBarsFollowTheSideOfTheMiddle)
{
    SvetskiUcs vrati;
    const struct
    {
        char const* opis;
        double srednjaY;
        int ucsObrnut;
        double znak;
    } slucajevi[] = {
        {"middle above the ends", 50, 0, 1},
        {"middle below the ends", -50, 0, -1},
        {"middle below, user system upside down", -50, 1, 1},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CTransform ucs;
        // Half a turn about X reverses the Z axis, so the arc is seen from behind: its middle lies
        // above the ends again and the bar angle turns positive.
        if (s.ucsObrnut) ucs.Rotiraj(CTacka(), CVektor(1, 0, 0), kPi);
        host::SetUcsMatrix(ucs.GetAcGeMatrix3d());
        CLinijaSerije l;
        ASSERT_EQ(1, l.SetLuk(Luk3(CTacka(-50, 0, 0), CTacka(0, s.srednjaY, 0), CTacka(50, 0, 0)), tol));
        LinijaSerijeStanje::Radijalno(l, 0);
        LinijaSerijeStanje::Ugao(l, kPi / 3);
        Podeli(l, {0}, {3});
        const CKeshZaCrtanjeLinijeSerije k = Kesh(l, eKonstSerijaUOsnovi);
        const double f = s.znak * kPi / 3;
        EXPECT_NEAR(f, k.m_dUgaoSipki, 1e-12);
        EXPECT_EQ(0, k.m_bRadijalno);
        EXPECT_EQ("(-50,0)(50,0)", Tacka(k.m_OsnovnaDuz.GetTeme1()) + Tacka(k.m_OsnovnaDuz.GetTeme2()));
        ASSERT_EQ(3, k.m_nizSipki.GetSize());
        for (int j = 0; j < 3; ++j)
        {
            const CDuz2d t = k.m_nizSipki[j];
            // For parallel bars the tick size follows the chord, here 100, and not the arc length
            // of about 157. The range below is likewise measured along the chord, from 0 to 100,
            // instead of in angles.
            EXPECT_NEAR(0.07 * 100, t.Duzina(), 1e-9);
            EXPECT_NEAR(f,
                        std::atan2(t.GetTeme2().GetY() - t.GetTeme1().GetY(),
                                   t.GetTeme2().GetX() - t.GetTeme1().GetX()),
                        1e-9);
            EXPECT_NEAR(50, CVektor2d(t.SrednjaTacka()).Duzina(), 1e-9);
        }
        EXPECT_EQ("[0,100]", Opsezi(k));
    }
}

TEST(LinijaSerijeKeshLuka, ParallelBarsWithHeight)
{
    CLinijaSerije l = Polukrug(0);
    LinijaSerijeStanje::Ugao(l, kPi / 2);
    LinijaSerijeStanje::Visina(l, 5);
    Podeli(l, {0, 0.5}, {3, 3});
    // The second row is the arc shifted by (0,5), not a concentric one: its middle point is
    // (-35.3553, 40.3553). The bar at x = 0 belongs to both segments and counts in each, hence 2
    // rows * 2 segments * 3 bars = 12 dots.
    const CKeshZaCrtanjeLinijeSerije k = Kesh(l, eKonstSerijaUPoprecnomPreseku, {1, 1, 1, 1});
    // Frames of a section series are hidden but for the edges.
    EXPECT_EQ("(-50,0)~(-35.3553,35.3553)(0,50) 0,-1,1\n(-50,0)(-50,5) 0,-1,0\n"
              "(-50,5)~(-35.3553,40.3553)(0,55) 0,-1,1\n(0,50)~(35.3553,35.3553)(50,0) 1,-1,1\n"
              "(0,50)(0,55) 1,0,0\n(50,0)(50,5) 1,-1,0\n(0,55)~(35.3553,40.3553)(50,5) 1,-1,1\n",
              Okviri(k));
    // Both rows of the 3 bars of each segment.
    EXPECT_EQ(12, k.m_nizPreseka.GetSize());
    // Kind 1 and section kinds with a height get no outline in this layout.
    EXPECT_EQ("", Ofsetne(k));
    EXPECT_EQ("(-51,0)(-50,0) (50,0)(51,0)", Ofsetne(Kesh(l, eKonstSerijaUOsnovi, {1, 1, 0, 0})));
}

TEST(LinijaSerijeKeshLuka, SegmentOfNoLengthGetsAStraightFrame)
{
    CLinijaSerije l = RadijalniLuk(10, 90);
    Podeli(l, {0, 0.5, 0.5}, {2, 2, 2});
    const CKeshZaCrtanjeLinijeSerije k = Kesh(l, ePromSerijaUOsnovi);
    // Per segment its piece and the border tick at its start; one more at the end.
    ASSERT_EQ(7, k.m_nizOkvira.GetSize());
    // Entries 0 and 1 are the piece and tick of segment 0, so entry 2 is the piece of segment 1.
    // Its ends coincide at 270 degrees, and three equal points define no arc, so a straight line
    // of no length stands in and keeps the numbering of the frames.
    EXPECT_EQ(T(10, 270) + T(10, 270), Crta(k.m_nizOkvira[2]));
    EXPECT_EQ(1, k.m_nizSegmentOkvira[2]);
    EXPECT_EQ("[" + Broj(Stepeni(-135)) + "," + Broj(Stepeni(-90)) + "][" + Broj(Stepeni(-90)) + "," +
                  Broj(Stepeni(-90)) + "][" + Broj(Stepeni(-90)) + "," + Broj(Stepeni(-45)) + "]",
              Opsezi(k));
    // A variable series gets neither plan ticks nor dots.
    EXPECT_EQ("", Duzi(k.m_nizSipki) + Tacke(k.m_nizPreseka));
}

TEST(LinijaSerijeKeshLuka, FirstSegmentThatIsNoArcLeavesTheCacheEmpty)
{
    CLinijaSerije l = Prava(10);
    // Only the type is changed; the polyline still holds a straight segment, so the arc path finds
    // no arc to work from. The offsets of 1 make sure that the outline is empty for this reason
    // and not for want of offsets.
    LinijaSerijeStanje::Tip(l, CLinijaSerije::eLuk);
    const CKeshZaCrtanjeLinijeSerije k = Kesh(l, eKonstSerijaUOsnovi, {1, 1, 1, 1});
    EXPECT_EQ("", Okviri(k) + Duzi(k.m_nizSipki) + Tacke(k.m_nizPreseka) + Ofsetne(k) + Opsezi(k));
    EXPECT_EQ(0, k.m_bRadijalno);
    EXPECT_EQ(1, k.m_bSredinaLukaIznad);
}
} // namespace
} // namespace LinijaSerijeKeshLukaTests
