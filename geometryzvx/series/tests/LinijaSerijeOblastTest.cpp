#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LinijaSerijeOblastTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The band 40 wide across the line from (0,0,0) to (100,0,0): side 0 below it running back,
// side 1 at the line's start, side 2 above it, side 3 at its end.
COblastSerije Traka()
{
    CPoliLinija3d p;
    const CTacka c[5] = {CTacka(100, -20, 0), CTacka(0, -20, 0), CTacka(0, 20, 0), CTacka(100, 20, 0),
                         CTacka(100, -20, 0)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(1, p.DodajSegment(CDuz(c[i], c[i + 1]), TPL_KRAJ, 0, tol));
    COblastSerije o;
    EXPECT_EQ(1, o.Init(p, 0, tol));
    return o;
}

// The x of each bar, checking that it spans the band.
std::vector<double> Xevi(OCArray<CDuz> const& sipke)
{
    std::vector<double> x;
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        EXPECT_NEAR(40, sipke[i].Duzina(), 1e-9);
        EXPECT_NEAR(sipke[i].GetTeme1().GetX(), sipke[i].GetTeme2().GetX(), 1e-9);
        x.push_back(std::round(sipke[i].GetTeme1().GetX() * 1e6) / 1e6);
    }
    return x;
}
} // namespace

TEST(LinijaSerijeOblast, OutlineOfTheKeyRepresentatives)
{
    CLinijaSerije l = Prava(100);
    l.SetParamPresekaLS(0.5);
    CPoliLinija3d obris;
    // Collinear ends: a rectangle of straight sides.
    l.GetOblast(0.5, 0.5, 0.5, 20, obris, tol);
    EXPECT_EQ(4, obris.BrojSegmenata());
    EXPECT_EQ(0, obris.BrojLukova());
    EXPECT_TRUE(obris.Zatvorena(tol));
    CGabarit g;
    obris.GetGabarit(g);
    OcekujTacke(CTacka(0, -10, 0), g.GetMinTeme());
    OcekujTacke(CTacka(100, 10, 0), g.GetMaxTeme());

    // The representative steps out: both long sides bend through its ends.
    l.GetOblast(0.5, 0.3, 0.5, 20, obris, tol);
    EXPECT_EQ(4, obris.BrojSegmenata());
    EXPECT_EQ(2, obris.BrojLukova());
    EXPECT_TRUE(obris.Zatvorena(tol));
    EXPECT_TRUE(obris.PripadaTacka(CTacka(50, 14, 0), tol));
    EXPECT_TRUE(obris.PripadaTacka(CTacka(50, -6, 0), tol));
}

TEST(LinijaSerijeOblast, RepresentativesAcrossAnArea)
{
    CLinijaSerije l = Prava(100);
    Podeli(l, {0}, {11});
    const COblastSerije o = Traka();
    OCArray<CDuz> r;
    l.GetReprezenteNaOblasti(r, 0, o, -1, 0, 0, tol, 0);
    EXPECT_EQ((std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}), Xevi(r));

    struct
    {
        const char* opis;
        double izostavi;
        int bezPrve, bezPoslednje;
        std::vector<double> x;
    } const slucajevi[] = {
        {"between two: the earlier", 0.35, 0, 0, {0, 10, 20, 40, 50, 60, 70, 80, 90, 100}},
        {"nearer the later", 0.38, 0, 0, {0, 10, 20, 30, 50, 60, 70, 80, 90, 100}},
        {"first already gone", 0.05, 1, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"first and last", 0.25, 1, 1, {10, 30, 40, 50, 60, 70, 80, 90}},
        {"last already gone", 0.97, 0, 1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"beyond the last", 1.5, 0, 0, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        l.GetReprezenteNaOblasti(r, 0, o, c.izostavi, c.bezPrve, c.bezPoslednje, tol, 0);
        EXPECT_EQ(c.x, Xevi(r));
    }

    // Only shown, default sparse: that display (0, 10, 40, 50, 60, 90, 100) less those left out.
    l.GetReprezenteNaOblasti(r, 1, o, 0.45, 1, 0, tol, 1);
    EXPECT_EQ((std::vector<double>{10, 50, 60, 90, 100}), Xevi(r));
    // Only shown from the segment's own list.
    l.PostaviNizIndeksovZaRedakPrikaz(0, Indeksi({2, 5, 8}));
    l.GetReprezenteNaOblasti(r, 1, o, -1, 0, 0, tol, 0);
    EXPECT_EQ((std::vector<double>{20, 50, 80}), Xevi(r));

    // One bar at a parameter; where none crosses the area, a bar of no length on the line.
    const CDuz jedna = l.GetJednogReprezentaNaParamOblasti(o, 0.25, tol);
    EXPECT_NEAR(25, jedna.GetTeme1().GetX(), 1e-9);
    EXPECT_NEAR(40, jedna.Duzina(), 1e-9);

    // A line longer than the area (its last bar, at 1, always stands on side 3): the bar at 150
    // misses the area and is left out.
    CLinijaSerije duza = Prava(200);
    Podeli(duza, {0}, {5});
    duza.GetReprezenteNaOblasti(r, 0, o, -1, 0, 1, tol, 0);
    EXPECT_EQ((std::vector<double>{0, 50, 100}), Xevi(r));
    const CDuz van = duza.GetJednogReprezentaNaParamOblasti(o, 0.75, tol);
    OcekujTacke(CTacka(150, 0, 0), van.GetTeme1());
    EXPECT_EQ(0.0, van.Duzina());
}

TEST(LinijaSerijeOblast, FrameForTheDivision)
{
    CPoliLinija3d okvir;
    CGabarit g;

    // A straight line without a height: one unit wide, along the bars.
    CLinijaSerije l = Prava(100);
    l.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    EXPECT_EQ(4, okvir.BrojSegmenata());
    EXPECT_TRUE(okvir.Zatvorena(tol));
    okvir.GetGabarit(g);
    OcekujTacke(CTacka(0, 0, 0), g.GetMinTeme());
    OcekujTacke(CTacka(100, 1, 0), g.GetMaxTeme());
    LinijaSerijeStanje::Visina(l, 15);
    l.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    okvir.GetGabarit(g);
    OcekujTacke(CTacka(100, 15, 0), g.GetMaxTeme());

    // A radial arc with bars inwards: the inner arc at R - h.
    CLinijaSerije r = RadijalniLuk(50, 90, 10, 1);
    r.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    EXPECT_EQ(4, okvir.BrojSegmenata());
    EXPECT_EQ(2, okvir.BrojLukova());
    EXPECT_TRUE(okvir.Zatvorena(tol));
    EXPECT_TRUE(okvir.PripadaTacka(CTacka(40 * std::cos(kPi / 4), 40 * std::sin(kPi / 4), 0), tol));

    // A parallel arc without a height: the arc there and back, no closing lines.
    CLinijaSerije p = Polukrug(0);
    p.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    EXPECT_EQ(2, okvir.BrojSegmenata());
    LinijaSerijeStanje::Visina(p, 10);
    p.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    EXPECT_EQ(4, okvir.BrojSegmenata());
    EXPECT_TRUE(okvir.PripadaTacka(CTacka(0, 40, 0), tol));

    // A circle of one segment of three pieces: the arc ends ten tolerances past the point
    // opposite the start (the circle runs clockwise from (50, 0, 0)).
    CLinijaSerije k = Krug(50, 5);
    Podeli(k, {0}, {3});
    k.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    ASSERT_GE(okvir.BrojSegmenata(), 1);
    CDuz d;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_LUK3D, okvir.GetSegment(0, d, luk, tol));
    OcekujTacke(CTacka(50, 0, 0), luk.GetTeme1());
    const double a = 10 * tol.GetTackaToler() / 50;
    OcekujTacke(CTacka(-50 * std::cos(a), 50 * std::sin(a), 0), luk.GetTeme2(), 1e-9);
    EXPECT_TRUE(okvir.Zatvorena(tol));
    EXPECT_TRUE(okvir.PripadaTacka(CTacka(0, -55, 0), tol));
}

} // namespace LinijaSerijeOblastTests
