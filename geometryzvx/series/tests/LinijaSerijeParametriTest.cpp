#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeParametriTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CArray<double, double> Parametri(std::initializer_list<double> l)
{
    CArray<double, double> a;
    for (double d : l)
        a.Add(d);
    return a;
}

CLinijaSerije Krug()
{
    CLinijaSerije l;
    EXPECT_EQ(1, l.SetKrug(CTacka(0, 0, 0), CTacka(50, 0, 0), CVektor(0, 0, 1), tol));
    return l;
}

// Only a parallel arc has two scales; its bars at pi/2 meet the chord at the foot of their
// arc point.
TEST(LinijaSerijeParametri, Conversions)
{
    const CArray<double, double> ls = Parametri({0, 0.1, 0.25, 0.5, 0.77, 1});
    for (CLinijaSerije const& l : {Prava(), Polukrug(1), Krug()})
    {
        CArray<double, double> poli, nazad;
        l.ConvertParamLS_toParamPoli(ls, poli, tol);
        l.ConvertParamPoli_toParamLS(ls, nazad, tol);
        EXPECT_EQ(Niz(ls), Niz(poli));
        EXPECT_EQ(Niz(ls), Niz(nazad));
    }
    CLinijaSerije paralelni = Polukrug(0);
    CArray<double, double> poli, nazad;
    paralelni.ConvertParamLS_toParamPoli(ls, poli, tol);
    // x = -25 is the arc point at 120 degrees, a third of the way along the arc.
    EXPECT_NEAR(1.0 / 3, poli[2], 1e-9);
    EXPECT_NEAR(0.5, poli[3], 1e-9);
    paralelni.ConvertParamPoli_toParamLS(poli, nazad, tol);
    for (int i = 0; i < ls.GetSize(); ++i)
        EXPECT_NEAR(ls[i], nazad[i], 1e-9) << ls[i];

    // Slanted bars: inner values come back; arc points the bars carry past the chord clamp.
    LinijaSerijeStanje::Ugao(paralelni, kPi / 4);
    paralelni.ConvertParamLS_toParamPoli(Parametri({0.3, 0.6}), poli, tol);
    paralelni.ConvertParamPoli_toParamLS(poli, nazad, tol);
    EXPECT_NEAR(0.3, nazad[0], 1e-9);
    EXPECT_NEAR(0.6, nazad[1], 1e-9);
    paralelni.ConvertParamPoli_toParamLS(Parametri({0.01, 0.99}), nazad, tol);
    EXPECT_TRUE(nazad[0] == 0.0 || nazad[1] == 1.0) << nazad[0] << " " << nazad[1];
    EXPECT_TRUE(nazad[0] >= 0.0 && nazad[1] <= 1.0);
}

// An edge belongs to the earlier segment; past the end is the last.
TEST(LinijaSerijeParametri, SegmentAtAParameter)
{
    for (CLinijaSerije l : {Prava(), Polukrug(0)})
    {
        Podeli(l, {0, 0.25, 0.5}, {2, 2, 2});
        struct
        {
            double ls;
            int segment;
        } slucajevi[] = {{0, 0}, {0.25, 0}, {0.2501, 1}, {0.5, 1}, {0.7, 2}, {1.0, 2}};
        for (auto const& c : slucajevi)
        {
            CArray<double, double> poli;
            l.ConvertParamLS_toParamPoli(Parametri({c.ls}), poli, tol);
            EXPECT_EQ(c.segment, l.NadjiSegmentOdParamPoli(poli[0], tol))
                << c.ls << " kind " << l.GetTipGeomLinije();
        }
    }
    CLinijaSerije prava = Prava();
    Podeli(prava, {0, 0.25, 0.5}, {2, 2, 2});
    EXPECT_EQ(2, prava.NadjiSegmentOdParamPoli(1.5, tol));
}

TEST(LinijaSerijeParametri, GeometryOfASegment)
{
    CLinijaSerije prava = Prava();
    Podeli(prava, {0, 0.25}, {2, 2});
    CDuz duz;
    CLuk luk;
    ASSERT_EQ(1, prava.GetGeometrijuSegmenta(1, duz, luk, tol));
    EXPECT_TRUE(duz.GetTeme1().IsEqual(CTacka(25, 0, 0), tol));
    EXPECT_TRUE(duz.GetTeme2().IsEqual(CTacka(100, 0, 0), tol));

    // The arc over the chord's first half: from the start to the top through x = -25.
    CLinijaSerije paralelni = Polukrug(0);
    Podeli(paralelni, {0, 0.5}, {2, 2});
    ASSERT_EQ(0, paralelni.GetGeometrijuSegmenta(0, duz, luk, tol));
    EXPECT_TRUE(luk.GetTeme1().IsEqual(CTacka(-50, 0, 0), tol));
    EXPECT_TRUE(luk.PripadaTacka(CTacka(-25, 25 * std::sqrt(3.0), 0), tol));
    EXPECT_TRUE(luk.GetTeme2().IsEqual(CTacka(0, 50, 0), tol));

    // The last segment of a circle ends at its last bar.
    CLinijaSerije krug = Krug();
    ASSERT_EQ(1, krug.SetBrojKomadaNaSegmentu(0, 4));
    ASSERT_EQ(0, krug.GetGeometrijuSegmenta(0, duz, luk, tol));
    EXPECT_NEAR(100 * kPi * 3 / 4, luk.Duzina(), 1e-6);
}

// The bars listed for drawing: plain, sparse only, with display flags.
TEST(LinijaSerijeParametri, BarsForDrawing)
{
    struct
    {
        int samoRetko, saOznakama, zadrziKraj;
        std::vector<double> parametri;
        std::vector<int> oznake;
    } slucajevi[] = {
        // The shared bar once, with its owner, the second segment.
        {0, 0, 0, {0, 1.0 / 6, 2.0 / 6, 0.5, 4.0 / 6, 5.0 / 6, 1}, {}},
        {1, 0, 0, {0, 2.0 / 6, 0.5, 4.0 / 6, 1}, {}},
        {1, 1, 0, {0, 2.0 / 6, 0.5, 4.0 / 6, 1}, {1, 1, 1, 1, 1}},
        {0, 1, 0, {0, 1.0 / 6, 2.0 / 6, 0.5, 4.0 / 6, 5.0 / 6, 1}, {1, 0, 1, 1, 1, 0, 1}},
        // The unowned end is listed hidden.
        {0, 1, 1, {0, 1.0 / 6, 2.0 / 6, 0.5, 0.5, 4.0 / 6, 5.0 / 6, 1}, {1, 0, 1, 0, 1, 1, 0, 1}},
    };
    for (CLinijaSerije l : {Prava(), Polukrug(0)})
    {
        Podeli(l, {0, 0.5}, {4, 4});
        l.SetBrojKomadaNaSegmentu(0, 4);
        l.PostaviNizIndeksovZaRedakPrikaz(0, Indeksi({0, 2}));
        l.PostaviNizIndeksovZaRedakPrikaz(1, Indeksi({0, 1, 3}));
        for (auto const& c : slucajevi)
        {
            CArray<double, double> parametri;
            CArray<int, int> oznake;
            oznake.Add(7);
            l.GetParametrePresekaZaCrtanje(parametri, c.samoRetko, c.saOznakama ? &oznake : nullptr,
                                           c.zadrziKraj);
            ASSERT_EQ(c.parametri.size(), (size_t)parametri.GetSize())
                << c.samoRetko << c.saOznakama << c.zadrziKraj;
            for (int i = 0; i < parametri.GetSize(); ++i)
                EXPECT_NEAR(c.parametri[i], parametri[i], 1e-12);
            if (c.saOznakama)
            {
                EXPECT_EQ(c.oznake, Niz(oznake));
            }
        }
    }
    // A circle lists its first bar once.
    CLinijaSerije krug = Krug();
    krug.SetBrojKomadaNaSegmentu(0, 4);
    CArray<double, double> parametri;
    krug.GetParametrePresekaZaCrtanje(parametri, 0, nullptr, 0);
    EXPECT_EQ(std::vector<double>({0, 0.25, 0.5, 0.75}), Niz(parametri));
}

TEST(LinijaSerijeParametri, DefaultSparseBars)
{
    struct
    {
        std::vector<double> pocetci;
        std::vector<int> komada;
        std::vector<double> parametri;
    } slucajevi[] = {
        {{0}, {7}, {0, 3.0 / 6, 4.0 / 6, 1}},
        {{0}, {12}, {0, 1.0 / 11, 4.0 / 11, 5.0 / 11, 6.0 / 11, 10.0 / 11, 1}},
        // The denser first segment owns the shared bar: seven own bars of the second, counted
        // from its bar 1.
        {{0, 0.5},
         {9, 8},
         {0, 1.0 / 16, 3.0 / 16, 4.0 / 16, 5.0 / 16, 7.0 / 16, 0.5, 0.5 + 1.0 / 14, 0.5 + 4.0 / 14,
          0.5 + 5.0 / 14, 1}},
    };
    for (CLinijaSerije l : {Prava(), Polukrug(0)})
        for (auto const& c : slucajevi)
        {
            Podeli(l, c.pocetci, c.komada);
            l.SetBrojKomadaNaSegmentu(0, c.komada[0]);
            CArray<double, double> parametri;
            CArray<int, int> oznake;
            l.GetParametrePresekaZaCrtanjePodrazumevanoRetko(parametri, &oznake);
            ASSERT_EQ(c.parametri.size(), (size_t)parametri.GetSize()) << c.komada.back();
            for (int i = 0; i < parametri.GetSize(); ++i)
                EXPECT_NEAR(c.parametri[i], parametri[i], 1e-12) << i;
            EXPECT_EQ(std::vector<int>(c.parametri.size(), 1), Niz(oznake));
        }
}

TEST(LinijaSerijeParametri, FixedPoints)
{
    CLinijaSerije prava = Prava();
    Podeli(prava, {0, 0.25}, {2, 2});
    OCArray<CTacka> tacke;
    prava.GetMoguceFiksneTacke(tacke, tol);
    ASSERT_EQ(5, tacke.GetSize());
    const double x[] = {0, 12.5, 25, 62.5, 100};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(tacke[i].IsEqual(CTacka(x[i], 0, 0), tol)) << i;
    // An index out of range, as a damaged record may hold one, names the nearest end.
    for (auto [indeks, x] : {std::pair{4, 100.0}, {99, 100.0}, {-3, 0.0}})
    {
        prava.SetIndexFiksneTacke(indeks);
        EXPECT_TRUE(prava.GetFiksnuTacku(tol).IsEqual(CTacka(x, 0, 0), tol)) << indeks;
    }

    // The middle of the chord's scale is the top of the half circle.
    CLinijaSerije paralelni = Polukrug(0);
    paralelni.SetIndexFiksneTacke(1);
    EXPECT_TRUE(paralelni.GetFiksnuTacku(tol).IsEqual(CTacka(0, 50, 0), tol));
    paralelni.GetMoguceFiksneTacke(tacke, tol);
    EXPECT_EQ(3, tacke.GetSize());

    // Moving the fixed point back: a line moves along, a radial arc turns about its centre.
    paralelni.SetIndexFiksneTacke(2);
    LinijaSerijeStanje::VratiFiksnuTacku(paralelni, CTacka(60, 10, 0));
    EXPECT_TRUE(paralelni.GetPoli3d().GetCvor(0).IsEqual(CTacka(-40, 10, 0), tol));
    CLinijaSerije radijalni = Polukrug(1);
    radijalni.SetIndexFiksneTacke(2);
    LinijaSerijeStanje::VratiFiksnuTacku(radijalni, CTacka(0, 50, 0));
    EXPECT_TRUE(radijalni.GetFiksnuTacku(tol).IsEqual(CTacka(0, 50, 0), tol));
    EXPECT_TRUE(radijalni.GetPoli3d().GetCvor(0).IsEqual(CTacka(0, -50, 0), tol));
}
} // namespace

} // namespace LinijaSerijeParametriTests
