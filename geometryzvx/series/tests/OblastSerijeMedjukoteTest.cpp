/*
 * Checks the data from which the dimension of each line segment is drawn, and how picked points
 * are written back. LinijaOblasti makes a series line from the area and splits it in two;
 * GetPodatkeZaMedjukote then gives one piece of the area's dimension line per segment, spanning
 * that segment's bars. OpseziSipki finds the same spans from the line alone, so the expected ends
 * do not rest on the code under test. PostaviTackuMedjukote changes the line, and the data must be
 * fetched again to show it.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace OblastSerijeMedjukoteTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CVektor NagnutVektor(double x, double y)
{
    return CVektor(NagnutoUCrtez({0, 0}), NagnutoUCrtez({x, y}));
}

// The area's series line in two segments, 7 and 5 pieces.
CLinijaSerije LinijaOblasti(COblastSerije const& o)
{
    CLinijaSerije l;
    EXPECT_EQ(1, o.NapraviLinijuSerije(l, -1, tol, 0));
    Podeli(l, {0, 0.6}, {7, 5});
    // The split changes the segments, so their lengths are brought up to date before a test reads
    // them.
    l.OsveziDuzineSegmenata(tol, 0, 0);
    return l;
}

// Per segment the parameters of its first and last own bar.
std::vector<std::pair<double, double>> OpseziSipki(CLinijaSerije const& l)
{
    CArray<int> segmenti, sipke, prikazane, krajnje;
    CArray<double> parametri;
    l.DajPodatkeCrtaZaIzbor(segmenti, sipke, parametri, prikazane, krajnje);
    // 2 and -1 lie outside the range 0 to 1 of the parameters, so a segment's first bar replaces
    // both. A segment without bars would keep a first value greater than its second.
    std::vector<std::pair<double, double>> o(l.GetSegmenteLS().GetSize(), {2.0, -1.0});
    for (int k = 0; k < segmenti.GetSize(); ++k)
    {
        // The arrays run in step, one entry per bar, and segmenti names the segment that bar k
        // belongs to. Taking the minimum and maximum makes the order of the bars irrelevant.
        auto& p = o[segmenti[k]];
        p = {std::min(p.first, parametri[k]), std::max(p.second, parametri[k])};
    }
    return o;
}

void OcekujPravac(CVektor const& ocekivan, CVektor v)
{
    v.Normalizuj(tol);
    CVektor e = ocekivan;
    e.Normalizuj(tol);
    // Both vectors have length 1 by now and are compared as points from the origin, so their
    // lengths do not matter but opposite directions fail.
    OcekujTacke(CTacka(0, 0, 0) + e, CTacka(0, 0, 0) + v, 1e-9);
}

TEST(OblastSerijeMedjukote, ParallelAreaPiecesLieOverTheBarsOfEachSegment)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    const CLinijaSerije l = LinijaOblasti(o);
    const auto opsezi = OpseziSipki(l);
    ASSERT_EQ(2u, opsezi.size());
    const struct
    {
        char const* sta;
        CTacka2d ref;
        double y;    // of the dimension line
        double smer; // towards the bars, along y
    } slucajevi[] = {
        {"beyond side 2", {0, 45}, 45, -1},
        {"beyond side 0", {0, -5}, -5, 1},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.sta);
        // The dimension line has to be placed before the data are fetched, since the pieces are
        // cut from it.
        o.SetRefTackuKotneLinije(NagnutoUCrtez(s.ref), 1, tol);
        OCArray<CPodaciMedjukoteSerije> out;
        o.GetPodatkeZaMedjukote(l, l, out, tol);
        ASSERT_EQ(2, out.GetSize());
        for (int i = 0; i < 2; ++i)
        {
            CPodaciMedjukoteSerije const& d = out[i];
            ASSERT_EQ(1, d.m_GeometrijaSegmenta.BrojSegmenata());
            // The series line runs from x = 100 to x = 0, so a bar at parameter 0.6 stands at x =
            // 40.
            OcekujTacke(NagnutoUCrtez({100 * (1 - opsezi[i].first), s.y}), d.m_GeometrijaSegmenta.GetCvor(0));
            OcekujTacke(NagnutoUCrtez({100 * (1 - opsezi[i].second), s.y}),
                        d.m_GeometrijaSegmenta.GetCvor(1));
            // The second point only shows a direction: it lies 1000 from the dimension's point,
            // towards the bars, for either position of the line.
            OcekujTacke(d.m_TackaKote + NagnutVektor(0, 1000 * s.smer), d.m_TackaSmeraVezneLinije);
            OcekujPravac(NagnutVektor(-1, 0), d.m_PravacSegmenta);
            OcekujPravac(d.m_PravacSegmenta, d.m_PravacTeksta);
            EXPECT_EQ(i == 0 ? 7 : 4, d.m_nBrojSipki);
            EXPECT_NEAR(l.GetDuzinaSegmenta(i, 0, tol), d.m_dDuzinaSegmenta, 1e-12);
        }
    }
}

TEST(OblastSerijeMedjukote, RadialAreaPiecesAreArcsPointingToTheCentre)
{
    COblastSerije o = NagnutaOblast(Isecak());
    // Isecak has the outer radius 30, so 5 beyond it puts the dimension line at radius 35 about
    // (0,-10), as used in the lambda below.
    o.PostaviPolozajKotneLinijeNaDefault(5, tol);
    const CLinijaSerije l = LinijaOblasti(o);
    const auto opsezi = OpseziSipki(l);
    OCArray<CPodaciMedjukoteSerije> out;
    o.GetPodatkeZaMedjukote(l, l, out, tol);
    ASSERT_EQ(2, out.GetSize());
    auto na = [](double a)
    {
        a *= kPi / 180;
        return CTacka2d(35 * std::cos(a), -10 + 35 * std::sin(a));
    };
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        CDuz duz;
        CLuk luk;
        ASSERT_EQ(ASegment3d::SG_LUK3D, out[i].m_GeometrijaSegmenta.GetSegment(0, duz, luk, tol));
        // From side 1 at 120 degrees towards side 3 at 60.
        OcekujTacke(NagnutoUCrtez(na(120 - 60 * opsezi[i].first)), luk.GetTeme1());
        OcekujTacke(NagnutoUCrtez(na(120 - 60 * opsezi[i].second)), luk.GetTeme2());
        // The middle of a piece lies at the mean of its end angles, 120 - 60 * (first + second) /
        // 2. Ends at 0 and 0.5 give 105 degrees.
        const CTacka sredina = NagnutoUCrtez(na(120 - 30 * (opsezi[i].first + opsezi[i].second)));
        // Only the direction to the centre is compared, so how far away the second point lies is
        // left open.
        OcekujPravac(CVektor(sredina, NagnutoUCrtez({0, -10})),
                     CVektor(out[i].m_TackaKote, out[i].m_TackaSmeraVezneLinije));
    }
}

TEST(OblastSerijeMedjukote, PickedPointsSetOneThingEach)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    o.PostaviPolozajKotneLinijeNaDefault(5, tol);
    CLinijaSerije l = LinijaOblasti(o);
    OCArray<CPodaciMedjukoteSerije> out;
    o.GetPodatkeZaMedjukote(l, l, out, tol);
    CPoliLinija3d const& komad = out[1].m_GeometrijaSegmenta;
    // Copies of the ends, because out is filled again at the end of the test while A and AB are
    // still in use.
    const CTacka A = komad.GetCvor(0), B = komad.GetCvor(1);
    const CVektor AB(A, B);

    // Text and point on the piece together: only the text point, from the text's nearer end.
    CSegmentLinijeSerije const& s = l.GetSegmenteLS()[1];
    // Read before the call, since s refers to the line's own segment and would show the new values
    // afterwards.
    const double mk = s.GetParamMKnaSegmentu(), od = s.GetOdstojanje();
    // The flag before tol chooses what is set: 1 moves the point on the piece, 0 in the last call
    // moves the place of the dimension.
    o.PostaviTackuMedjukote(A + AB * 0.3, 1, l, 1, tol, 1, 0.0, &out[1]);
    EXPECT_NEAR(0.3, l.GetSegmenteLS()[1].GetParamTackeNaSeg(), 1e-9);
    EXPECT_EQ(mk, l.GetSegmenteLS()[1].GetParamMKnaSegmentu());
    EXPECT_EQ(od, l.GetSegmenteLS()[1].GetOdstojanje());

    // Beyond the end of the piece the point on it stays.
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x)
                             { o.PostaviTackuMedjukote(A + AB * 1.2, 1, x, 1, tol, 0, 0, nullptr); }));
    o.PostaviTackuMedjukote(A + AB * 0.8, 1, l, 1, tol, 0, 0, nullptr);
    EXPECT_NEAR(0.8, l.GetSegmenteLS()[1].GetParamTackeNaSeg(), 1e-9);

    // The place: along the piece and across it, away from the bars.
    o.PostaviTackuMedjukote(A + AB * 0.25 + NagnutVektor(0, 3), 1, l, 0, tol, 0, 0, nullptr);
    EXPECT_NEAR(0.25, l.GetSegmenteLS()[1].GetParamMKnaSegmentu(), 1e-9);
    // The sign of the distance depends on the side of the piece, so only its size is checked here;
    // the comparison with the picked point below settles the side.
    EXPECT_NEAR(3.0, std::fabs(l.GetSegmenteLS()[1].GetOdstojanje()), 1e-9);
    // The setter changed only the line, so the data are computed again, and the dimension's point
    // must come out where it was picked.
    o.GetPodatkeZaMedjukote(l, l, out, tol);
    OcekujTacke(A + AB * 0.25 + NagnutVektor(0, 3), out[1].m_TackaKote);
}
} // namespace
} // namespace OblastSerijeMedjukoteTests
