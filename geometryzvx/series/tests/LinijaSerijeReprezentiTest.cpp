#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LinijaSerijeReprezentiTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CArray<double, double> Brojevi(std::initializer_list<double> l)
{
    CArray<double, double> a;
    for (double x : l)
        a.Add(x);
    return a;
}

CTacka NaKrugu(double R, double ugao)
{
    return CTacka(R * std::cos(ugao), R * std::sin(ugao), 0);
}

struct SPomeranje
{
    int rezultat;
    double io[3];
    double pLS;
};

// Moves grip g of the key representatives of (io, L) by the displacement.
SPomeranje Pomeri(CLinijaSerije& l, double L, std::array<double, 3> io, int g, CVektor const& pomak,
                  std::array<int, 6> gripovi = {})
{
    OCArray<CDuz> r;
    l.GetKljucneReprezente(L, io[0] < -1 ? (io[1] + io[2]) / 2 : io[0], io[1], io[2], r, tol);
    if (g >= 0) gripovi[g] = 1;
    SPomeranje p{0, {io[0], io[1], io[2]}, 0};
    p.rezultat = l.SetKljucneReprezente(L, p.io, r, gripovi.data(), pomak, tol);
    p.pLS = l.GetParamPresekaLS();
    return p;
}
} // namespace

TEST(LinijaSerijeReprezenti, AdmissibleCrossingParameters)
{
    CLinijaSerije prava = Prava(100);
    prava.SetParamPresekaLS(0.5);
    CLinijaSerije kosa = Prava(100);
    LinijaSerijeStanje::Ugao(kosa, Stepeni(60));
    kosa.SetParamPresekaLS(0.3);
    CLinijaSerije luk = Polukrug(0);
    luk.SetParamPresekaLS(0.5);
    for (CLinijaSerije* l : {&prava, &kosa, &luk})
        for (double v : {0.0, 0.3, 1.0})
            EXPECT_EQ(1, l->MoguBitiParametriPresekaReprezenta(v, v, v, 1000, tol));
    // A curve through the ends that bulges less than half a circle, and one that turns back.
    EXPECT_EQ(1, prava.MoguBitiParametriPresekaReprezenta(0, 0.5, 0, 20, tol));
    EXPECT_EQ(0, prava.MoguBitiParametriPresekaReprezenta(0, 1, 0, 1000, tol));

    CLinijaSerije radijalni = RadijalniLuk(50, 90);
    CLinijaSerije krug = Krug(50);
    for (CLinijaSerije* l : {&radijalni, &krug})
        EXPECT_EQ(0, l->MoguBitiParametriPresekaReprezenta(0.5, 0.5, 0.5, 20, tol));
}

TEST(LinijaSerijeReprezenti, CrossingParameterOfEveryBar)
{
    const CArray<double, double> ls = Brojevi({0, 0.25, 0.5, 0.75, 1});
    CArray<double, double> out;
    CLinijaSerije l = Prava(100);
    l.SetParamPresekaLS(0.5);
    l.GetParametrePresekaReprezenta(ls, out, 0.3, 0.3, 0.3, 20, tol);
    EXPECT_EQ(std::vector<double>(5, 0.3), Niz(out));

    CLinijaSerije r = RadijalniLuk(50, 90);
    r.GetParametrePresekaReprezenta(ls, out, 0.1, 0.4, 0.9, 20, tol);
    EXPECT_EQ(std::vector<double>(5, 0.4), Niz(out));

    // Collinear ends interpolate along the line.
    l.GetParametrePresekaReprezenta(ls, out, 0, 0.5, 1, 20, tol);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ls[i], out[i], 1e-9);

    // The curve passes the three given crossings, also with slanted bars.
    for (double ugao : {90.0, 60.0, 120.0})
    {
        SCOPED_TRACE(ugao);
        LinijaSerijeStanje::Ugao(l, Stepeni(ugao));
        l.SetParamPresekaLS(0.4);
        l.GetParametrePresekaReprezenta(Brojevi({0, 0.4, 1}), out, 0.2, 0.6, 0.3, 50, tol);
        EXPECT_NEAR(0.2, out[0], 1e-9);
        EXPECT_NEAR(0.6, out[1], 1e-9);
        EXPECT_NEAR(0.3, out[2], 1e-9);
    }
}

TEST(LinijaSerijeReprezenti, KeyRepresentatives)
{
    CLinijaSerije l = Prava(100);
    l.SetParamPresekaLS(0.5);
    OCArray<CDuz> r;
    l.GetKljucneReprezente(20, 0.5, 0.5, 0.5, r, tol);
    ASSERT_EQ(3, r.GetSize());
    const double x[3] = {50, 0, 100};
    for (int i = 0; i < 3; ++i)
    {
        OcekujTacke(CTacka(x[i], -10, 0), r[i].GetTeme1());
        OcekujTacke(CTacka(x[i], 10, 0), r[i].GetTeme2());
    }
    // Crossing parameters place the bars along themselves.
    l.GetKljucneReprezente(20, 0.5, 0, 1, r, tol);
    OcekujTacke(CTacka(0, 0, 0), r[1].GetTeme1());
    OcekujTacke(CTacka(100, -20, 0), r[2].GetTeme1());

    // A circle: the last one stands at the last bar before the first.
    CLinijaSerije k = Krug(50);
    Podeli(k, {0}, {8});
    k.SetParamPresekaLS(0.25);
    k.GetKljucneReprezente(20, 0.5, 0.5, 0.5, r, tol);
    ASSERT_EQ(3, r.GetSize());
    OcekujTacke(NaKrugu(50, -kPi / 2), r[0].Linear(0.5));
    OcekujTacke(NaKrugu(50, 0), r[1].Linear(0.5));
    OcekujTacke(NaKrugu(50, -2 * kPi * 6 / 7), r[2].Linear(0.5));
    // Radial.
    const CVektor osa(CTacka(0, 0, 0), r[2].Linear(0.5));
    EXPECT_TRUE((osa * r[2].GetVektor()).IsNull(tol));
    EXPECT_NEAR(20, r[2].Duzina(), 1e-9);
}

TEST(LinijaSerijeReprezenti, MovedGripsOfAStraightSeries)
{
    CLinijaSerije l = Prava(100);
    struct
    {
        const char* opis;
        std::array<double, 3> io;
        int g;
        CVektor pomak;
        std::array<int, 6> gripovi;
        SPomeranje ocekivano;
    } const slucajevi[] = {
        {"first bar, its start", {0.5, 0.3, 0.7}, 2, CVektor(0, 4, 0), {}, {1, {0.5, 0.1, 0.7}, 0.5}},
        {"last bar, across too", {0.5, 0.3, 0.7}, 5, CVektor(3, -2, 0), {}, {1, {0.5, 0.3, 0.8}, 0.5}},
        {"representative", {0.5, 0.3, 0.7}, 1, CVektor(10, 4, 0), {}, {1, {0.3, 0.3, 0.7}, 0.6}},
        {"all three equal, one not flagged",
         {0.5, 0.5, 0.5},
         2,
         CVektor(0, 4, 0),
         {0, 0, 0, 0, 1},
         {1, {0.5, 0.3, 0.5}, 0.5}},
        {"all three equal and flagged",
         {0.5, 0.5, 0.5},
         1,
         CVektor(0, 4, 0),
         {0, 0, 1, 0, 0, 1},
         {1, {0.3, 0.3, 0.3}, 0.5}},
        {"middle not set", {-100, 0.3, 0.7}, 2, CVektor(0, 4, 0), {}, {1, {0.4, 0.1, 0.7}, 0.5}},
        {"no grip", {0.5, 0.3, 0.7}, -1, CVektor(0, 4, 0), {}, {0, {0.5, 0.3, 0.7}, 0.5}},
        {"off the line", {0.5, 0.3, 0.7}, 1, CVektor(0, 40, 0), {}, {0, {0.5, 0.3, 0.7}, 0.5}},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        l.SetParamPresekaLS(0.5);
        const SPomeranje p = Pomeri(l, 20, c.io, c.g, c.pomak, c.gripovi);
        EXPECT_EQ(c.ocekivano.rezultat, p.rezultat);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.ocekivano.io[i], p.io[i], 1e-9) << i;
        EXPECT_NEAR(c.ocekivano.pLS, p.pLS, 1e-9);
    }

    // A refused move: the curve would turn back. The section parameter comes back, the new
    // values stay in the array.
    l.SetParamPresekaLS(0.5);
    const SPomeranje p = Pomeri(l, 1000, {0.5, 0.5, 0.5}, 1, CVektor(10, -500, 0));
    EXPECT_EQ(0, p.rezultat);
    EXPECT_NEAR(1, p.io[0], 1e-9);
    EXPECT_EQ(0.5, p.pLS);
}

TEST(LinijaSerijeReprezenti, MovedGripOfAParallelArc)
{
    // The half circle with bars across its chord: the representative at its top moved 10 along
    // the chord meets the arc lower down.
    CLinijaSerije l = Polukrug(0);
    l.SetParamPresekaLS(0.5);
    const SPomeranje p = Pomeri(l, 20, {0.5, 0.5, 0.5}, 0, CVektor(10, 0, 0));
    EXPECT_EQ(1, p.rezultat);
    const double y = std::sqrt(2400.0);
    EXPECT_NEAR((60 - y) / 20, p.io[0], 1e-9);
    EXPECT_EQ(0.5, p.io[1]);
    EXPECT_EQ(0.5, p.io[2]);
    EXPECT_NEAR((kPi - std::atan2(y, 10)) / kPi, p.pLS, 1e-9);
}

TEST(LinijaSerijeReprezenti, MovedGripsOfARadialSeries)
{
    // The crossing parameter counts from the bar's start, whichever end is the inner one.
    CLinijaSerije l = RadijalniLuk(50, 90);
    l.SetParamPresekaLS(0.5);
    OCArray<CDuz> r;
    l.GetKljucneReprezente(20, 0.5, 0.5, 0.5, r, tol);
    ASSERT_EQ(3, r.GetSize());
    const CTacka O(0, 0, 0);
    auto unutrasnji = [&](int i)
    {
        return CTacka::OdstojanjeTacaka(O, r[i].GetTeme1()) < CTacka::OdstojanjeTacaka(O, r[i].GetTeme2())
                   ? 0
                   : 1;
    };

    // The representative's outer end moved from 45 to 60 degrees, out to radius 64: the bar
    // reaches in to 44.
    const int spoljni = 1 - unutrasnji(0);
    SPomeranje p =
        Pomeri(l, 20, {0.5, 0.5, 0.5}, spoljni, CVektor(r[0].GetTeme(spoljni), NaKrugu(64, kPi / 3)));
    EXPECT_EQ(1, p.rezultat);
    for (double v : p.io)
        EXPECT_NEAR(spoljni == 0 ? 0.7 : 0.3, v, 1e-9);
    EXPECT_NEAR(2.0 / 3, p.pLS, 1e-9);

    // The first bar's inner end moved in by 2: the bar keeps its length outwards.
    l.SetParamPresekaLS(0.5);
    const int u = unutrasnji(1);
    p = Pomeri(l, 20, {0.5, 0.5, 0.5}, 2 + u, CVektor(-2, 0, 0));
    EXPECT_EQ(1, p.rezultat);
    for (double v : p.io)
        EXPECT_NEAR(u == 0 ? 0.6 : 0.4, v, 1e-9);
    EXPECT_EQ(0.5, p.pLS);

    // On a circle the section parameter counts along the whole circle, not along the drawn arc.
    CLinijaSerije k = Krug(50);
    Podeli(k, {0}, {8});
    k.SetParamPresekaLS(0.25);
    k.GetKljucneReprezente(20, 0.5, 0.5, 0.5, r, tol);
    const CTacka S = r[0].GetTeme1();
    p = Pomeri(k, 20, {0.5, 0.5, 0.5}, 0, CVektor(S, NaKrugu(CTacka::OdstojanjeTacaka(O, S), -3 * kPi / 4)));
    EXPECT_EQ(1, p.rezultat);
    EXPECT_NEAR(0.375, p.pLS, 1e-6);

    // The outer end moved nearer the centre than the bar is long; a bar that misses the arc.
    for (CVektor const& pomak : {CVektor(-50, 0, 0), CVektor(100, -100, 0)})
    {
        l.SetParamPresekaLS(0.5);
        EXPECT_TRUE(Nepromenjena(l,
                                 [&](CLinijaSerije& x) {
                                     return Pomeri(x, 20, {0.5, 0.5, 0.5}, 3 - u, pomak).rezultat;
                                 }));
    }
}

} // namespace LinijaSerijeReprezentiTests
