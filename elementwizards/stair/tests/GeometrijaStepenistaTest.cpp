// The stair's section: the geometry setters and the checks behind them, the re-fit of the landing
// lengths, the bar of each group with its end kinds, the merged bars and the section outline.
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/Zapis.h"
#include "entitystore/VrednostCelika.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace GeometrijaStepenistaTests
{
namespace
{
using CStepeniste = CWizardJednokrakoStepeniste;

std::string Bajtovi(const AWizardData& w)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler(f)); });
}

CStepeniste Fabricko()
{
    CStepeniste s;
    s.SetFabrickeVrednosti();
    return s;
}

double KrajPodgleda(const CStepeniste& s)
{
    CDuz2d d;
    s.DajDonjuIvicuPloce(d);
    return d.GetTeme2().GetX();
}

std::string Tekst(const CTacka2d& p)
{
    char b[64];
    std::snprintf(b, sizeof b, "(%.4f,%.4f)", p.GetX() + 0.0, p.GetY() + 0.0);
    return b;
}

std::vector<std::string> Tekst(const OCArray<CDuz2d>& duzi)
{
    std::vector<std::string> t;
    for (int i = 0; i < duzi.GetSize(); ++i)
        t.push_back(Tekst(duzi[i].GetTeme1()) + "-" + Tekst(duzi[i].GetTeme2()));
    return t;
}

struct SSipka
{
    CPoliLinija3d bar3d;
    CPoliLinija2d bar2d;
    CDuz2d podest, ploca;
    double precnik = -1;
    int p1 = -1, p2 = -1, k1 = -1, k2 = -1;
};

SSipka Sipka(const CStepeniste& s, int grupa, int bend = 0)
{
    SSipka r;
    s.NapraviSipkuGrupe(grupa, bend, r.bar3d, r.bar2d, r.podest, r.ploca, r.precnik, r.p1, r.p2, r.k1, r.k2);
    return r;
}

class GeometrijaUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
};
} // namespace

// Each row: the setter, its value, its answer and what it left.
TEST(GeometrijaStepenistaTest, GeometrySettersTakeAdjustOrRefuse)
{
    using FSet = std::function<int(CStepeniste&)>;
    using FProvera = std::function<void(const CStepeniste&)>;
    const struct
    {
        const char* slucaj;
        FSet postavi;
        int odgovor;
        FProvera provera;
    } slucajevi[] = {
        {"step height 0.16 rounds n to 5", [](CStepeniste& s) { return s.SetVisinaStepenika(0.16); }, 1,
         [](const CStepeniste& s)
         {
             EXPECT_EQ(5, s.m_nBrojStepenika);
             EXPECT_NEAR(0.15, s.m_dVisinaStepenika, 1e-12);
         }},
        {"step height 0.19 gives n = 4", [](CStepeniste& s) { return s.SetVisinaStepenika(0.19); }, 1,
         [](const CStepeniste& s)
         {
             EXPECT_EQ(4, s.m_nBrojStepenika);
             EXPECT_NEAR(0.1875, s.m_dVisinaStepenika, 1e-12);
             EXPECT_NEAR(0.4, s.m_dSirinaStepenika, 1e-12);
         }},
        {"step height below 0.01", [](CStepeniste& s) { return s.SetVisinaStepenika(0.009); }, 0, nullptr},
        {"step height above H", [](CStepeniste& s) { return s.SetVisinaStepenika(0.76); }, 0, nullptr},
        {"tread 0.25 gives n = 6", [](CStepeniste& s) { return s.SetSirinaStepenika(0.25); }, 1,
         [](const CStepeniste& s)
         {
             EXPECT_EQ(6, s.m_nBrojStepenika);
             EXPECT_NEAR(0.24, s.m_dSirinaStepenika, 1e-12);
             EXPECT_NEAR(0.125, s.m_dVisinaStepenika, 1e-12);
         }},
        {"tread below 0.05", [](CStepeniste& s) { return s.SetSirinaStepenika(0.049); }, 0, nullptr},
        {"tread above L", [](CStepeniste& s) { return s.SetSirinaStepenika(1.3); }, 0, nullptr},
        {"one step", [](CStepeniste& s) { return s.SetBrojStepenika(1); }, 1,
         [](const CStepeniste& s)
         {
             EXPECT_NEAR(0.75, s.m_dVisinaStepenika, 1e-12);
             EXPECT_EQ(0.4, s.m_dSirinaStepenika);
         }},
        {"no step", [](CStepeniste& s) { return s.SetBrojStepenika(0); }, 0, nullptr},
        // HS = 0.0375 is less than the cladding 0.04.
        {"steps lower than their cladding", [](CStepeniste& s) { return s.SetBrojStepenika(20); }, 0,
         nullptr},
        {"height below 0.0999", [](CStepeniste& s) { return s.SetVisinaStepenista(0.0998); }, 0, nullptr},
        {"height 0.9", [](CStepeniste& s) { return s.SetVisinaStepenista(0.9); }, 1,
         [](const CStepeniste& s) { EXPECT_NEAR(0.18, s.m_dVisinaStepenika, 1e-12); }},
        // yU = 0.24 leaves the strengthening 0.15 above yU − 0.1.
        {"height that leaves no strengthening", [](CStepeniste& s) { return s.SetVisinaStepenista(0.29); }, 0,
         nullptr},
        {"slab 0.01", [](CStepeniste& s) { return s.SetDebljinaPloce(0.01); }, 1, nullptr},
        {"slab below 0.01", [](CStepeniste& s) { return s.SetDebljinaPloce(0.009); }, 0, nullptr},
        {"lower landing 0.2", [](CStepeniste& s) { return s.SetDuzinaDonjegPodesta(0.2); }, 1,
         [](const CStepeniste& s) { EXPECT_EQ(0.2, s.m_dDuzinaDonjegPodesta); }},
        {"lower landing just under 0.2 within tolerance",
         [](CStepeniste& s) { return s.SetDuzinaDonjegPodesta(0.2 - 1e-12); }, 1,
         [](const CStepeniste& s) { EXPECT_EQ(0.2, s.m_dDuzinaDonjegPodesta); }},
        {"lower landing 0.19", [](CStepeniste& s) { return s.SetDuzinaDonjegPodesta(0.19); }, 0, nullptr},
        {"upper landing 0.19", [](CStepeniste& s) { return s.SetDuzinaGornjegPodesta(0.19); }, 0, nullptr},
        // The underside ends at 2.147; X − 0.1 = 0.6 + 1.2 + PG − 0.1.
        {"upper landing 0.45 fits", [](CStepeniste& s) { return s.SetDuzinaGornjegPodesta(0.45); }, 1,
         nullptr},
        {"upper landing 0.4 is too short", [](CStepeniste& s) { return s.SetDuzinaGornjegPodesta(0.4); }, 0,
         nullptr},
        {"lower landing thickness below 0.01",
         [](CStepeniste& s) { return s.SetDebljinaDonjegPodesta(0.009); }, 0, nullptr},
        {"upper landing thickness 0.7 leaves no room",
         [](CStepeniste& s) { return s.SetDebljinaGornjegPodesta(0.7); }, 0, nullptr},
        // r1 = HS − OS + OD below 0.01.
        {"step cladding 0.19", [](CStepeniste& s) { return s.SetOblogaStepenika(0.19); }, 0, nullptr},
        {"step cladding 0", [](CStepeniste& s) { return s.SetOblogaStepenika(0); }, 1, nullptr},
        // L − OG + OD below 0.0999.
        {"upper cladding 1.15", [](CStepeniste& s) { return s.SetOblogaGornjegPodesta(1.15); }, 0, nullptr},
        {"lower cladding 0.06", [](CStepeniste& s) { return s.SetOblogaDonjegPodesta(0.06); }, 1, nullptr},
        {"length below 0.0999", [](CStepeniste& s) { return s.SetDuzinaStepenista(0.0998); }, 0, nullptr},
        // LS = 0.1999 / 4 is below 0.05.
        {"length that leaves treads too short", [](CStepeniste& s) { return s.SetDuzinaStepenista(0.1999); },
         0, nullptr},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        CStepeniste s = Fabricko();
        const std::string pre = Bajtovi(s);
        EXPECT_EQ(c.odgovor, c.postavi(s));
        if (!c.odgovor)
        {
            EXPECT_EQ(pre, Bajtovi(s));
        }
        if (c.provera) c.provera(s);
    }
}

// A length whose underside would end too near the upper landing's end lengthens the landing in
// steps of 0.1 until it fits.
TEST(GeometrijaStepenistaTest, ALongerFlightLengthensTheUpperLanding)
{
    CStepeniste s = Fabricko();
    ASSERT_EQ(1, s.SetDuzinaStepenista(3.5));
    EXPECT_NEAR(0.875, s.m_dSirinaStepenika, 1e-12);
    // The underside ends at 0.9087 + 0.7 / 0.1714 = 4.9920: PG = 1.0 after two steps.
    EXPECT_NEAR(1.0, s.m_dDuzinaGornjegPodesta, 1e-9);
    const double kraj = KrajPodgleda(s);
    EXPECT_NEAR(4.99202, kraj, 1e-5);
    EXPECT_LE(kraj, s.DajUkupnuDuzinu() - 0.1);
    EXPECT_GT(kraj, s.DajUkupnuDuzinu() - 0.2);

    // A length that fits leaves the landing.
    CStepeniste t = Fabricko();
    ASSERT_EQ(1, t.SetDuzinaStepenista(1.3));
    EXPECT_EQ(0.8, t.m_dDuzinaGornjegPodesta);
}

// Damaged stored data whose slope is not a number gives an underside without an end: the length
// is refused rather than the landing grown without end.
TEST(GeometrijaStepenistaTest, AnUndersideWithoutAFiniteEndRefusesTheLength)
{
    for (double hs : {std::numeric_limits<double>::quiet_NaN(), 1e-300, 0.0})
    {
        SCOPED_TRACE(hs);
        CStepeniste s = Fabricko();
        s.m_dVisinaStepenika = hs;
        const std::string pre = Bajtovi(s);
        EXPECT_EQ(0, s.SetDuzinaStepenista(1.5));
        EXPECT_EQ(pre, Bajtovi(s));
    }
}

TEST(GeometrijaStepenistaTest, TheUndersideAndTheStepPoints)
{
    CStepeniste s = Fabricko();
    CDuz2d donja;
    s.DajDonjuIvicuPloce(donja);
    // Every inner corner moved by D = 0.2 down the normal meets y = 0 at 0.6 + 0.0894 + 0.0578.
    EXPECT_EQ("(0.7472,0.0000)", Tekst(donja.GetTeme1()));
    EXPECT_EQ("(2.1472,0.7000)", Tekst(donja.GetTeme2()));
    OCArray<CTacka2d> uglovi, ivice;
    s.DajUglovePodizaja(uglovi);
    s.DajIviceGazista(ivice);
    ASSERT_EQ(5, uglovi.GetSize());
    ASSERT_EQ(5, ivice.GetSize());
    EXPECT_EQ("(0.6000,0.1500)", Tekst(uglovi[0]));
    EXPECT_EQ("(1.8000,0.7500)", Tekst(uglovi[4]));
    EXPECT_EQ("(0.6000,0.3000)", Tekst(ivice[0]));
    // The last nosing is where the upper landing's top begins.
    EXPECT_EQ(Tekst(CTacka2d(s.DajPocetakGornjegPodesta(), s.DajDonjuIvicuGornjegPodesta() + 0.2)),
              Tekst(ivice[4]));

    // One step: the corner itself counts, at slope 1; the underside runs at 45°.
    CStepeniste jedan = Fabricko();
    ASSERT_EQ(1, jedan.SetBrojStepenika(1));
    jedan.DajDonjuIvicuPloce(donja);
    const double x0 = 0.6 + 0.2 / std::sqrt(2.0) - 0.15 + 0.2 / std::sqrt(2.0);
    EXPECT_NEAR(x0, donja.GetTeme1().GetX(), 1e-12);
    EXPECT_NEAR(x0 + 0.7, donja.GetTeme2().GetX(), 1e-12);
}

TEST(GeometrijaStepenistaTest, TopViewLinesAndTheirMirror)
{
    CStepeniste s = Fabricko();
    OCArray<CDuz2d> linije;
    s.DajLinijeOsnove(linije);
    const std::vector<std::string> ocekivano = {
        "(0.0000,0.0000)-(2.6000,0.0000)", "(0.0000,0.0000)-(0.0000,1.2000)",
        "(0.0000,1.2000)-(2.6000,1.2000)", "(2.6000,0.0000)-(2.6000,1.2000)",
        "(0.5700,0.0000)-(0.5700,1.2000)", "(0.8700,0.0000)-(0.8700,1.2000)",
        "(1.1700,0.0000)-(1.1700,1.2000)", "(1.4700,0.0000)-(1.4700,1.2000)",
        "(1.7700,0.0000)-(1.7700,1.2000)",
    };
    EXPECT_EQ(ocekivano, Tekst(linije));

    // Without cladding of the steps only the last riser keeps its offset; without the upper
    // landing's only the others.
    s.m_dOblogaStepenika = 0;
    s.DajLinijeOsnove(linije);
    EXPECT_EQ("(0.6000,0.0000)-(0.6000,1.2000)", Tekst(linije)[4]);
    EXPECT_EQ("(1.7700,0.0000)-(1.7700,1.2000)", Tekst(linije)[8]);
    s.m_dOblogaStepenika = 0.04;
    s.m_dOblogaGornjegPodesta = 0;
    s.DajLinijeOsnove(linije);
    EXPECT_EQ("(0.5700,0.0000)-(0.5700,1.2000)", Tekst(linije)[4]);
    EXPECT_EQ("(1.8000,0.0000)-(1.8000,1.2000)", Tekst(linije)[8]);

    s.m_bSlevaNadesno = 0;
    s.DajLinijeOsnove(linije);
    ASSERT_EQ(9, linije.GetSize());
    for (int i = 0; i < linije.GetSize(); ++i)
    {
        EXPECT_LE(linije[i].GetTeme1().GetX(), 0) << i;
        EXPECT_LE(linije[i].GetTeme2().GetX(), 0) << i;
    }
    EXPECT_EQ("(-2.6000,0.0000)-(-2.6000,1.2000)", Tekst(linije)[3]);
}

TEST_F(GeometrijaUCrtezuTest, FormworkReferenceLinesInDrawingUnits)
{
    PostaviRazmeruCrteza(50, 0.01);
    CStepeniste s = Fabricko();
    OCArray<CPoliLinija3d> linije;
    s.DajLinijeOplateZaKote(linije);
    ASSERT_EQ(3, linije.GetSize());
    const auto cvor = [&](int i, int k)
    {
        const CTacka& p = linije[i].GetCvor(k);
        return Tekst(CTacka2d(p.GetX(), p.GetY()));
    };
    EXPECT_EQ("(0.0000,0.0000)", cvor(0, 0));
    EXPECT_EQ("(60.0000,0.0000)", cvor(0, 1));
    EXPECT_EQ("(180.0000,94.0000)", cvor(1, 0));
    EXPECT_EQ("(260.0000,94.0000)", cvor(1, 1));
    EXPECT_EQ("(0.0000,19.0000)", cvor(2, 1));
    s.m_bSlevaNadesno = 0;
    linije.RemoveAll();
    s.DajLinijeOplateZaKote(linije);
    ASSERT_EQ(3, linije.GetSize());
    EXPECT_EQ("(-260.0000,94.0000)", cvor(1, 1));
}

// After a geometry change each landing length runs from the kink to the cover at the landing's
// free end; one below 0.01 stays 0.
TEST(GeometrijaStepenistaTest, LandingLengthsAreRefittedAfterAGeometryChange)
{
    CStepeniste s = Fabricko();
    s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 1;
    s.m_dDuzinaUPodestu[1] = 0.005;
    s.m_dDuzinaUPodestu[2] = 0.3;
    s.m_dDuzinaUPodestu[5] = 0.3;
    ASSERT_EQ(1, s.SetDebljinaPloce(0.18));
    EXPECT_EQ(0, s.m_dDuzinaUPodestu[1]);
    // Group 2: the line y = DD − c meets the underside + c; group 5: y = yU + c meets the
    // underside + (D − c), from the other end.
    for (int i : {2, 5})
    {
        SCOPED_TRACE(i);
        s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
        const SSipka b = Sipka(s, i);
        const double kink = b.podest.GetTeme2().GetX();
        EXPECT_NEAR(i == 2 ? kink - 0.02 : s.DajUkupnuDuzinu() - kink - 0.02, s.m_dDuzinaUPodestu[i], 1e-12);
        s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 1;
    }
    // The merged flags are back after the re-fit.
    EXPECT_EQ(1, s.m_bJedinstvenaSipkaDonjaZona);
    EXPECT_EQ(1, s.m_bJedinstvenaSipkaGornjaZona);
    // The lower landing's setters re-fit only groups 0 to 2.
    s.m_dDuzinaUPodestu[4] = 0.3;
    ASSERT_EQ(1, s.SetDuzinaDonjegPodesta(0.7));
    EXPECT_EQ(0.3, s.m_dDuzinaUPodestu[4]);
    EXPECT_EQ(1, s.PrilagodiDuzinuUPodestu(4, 0.3));
    s.m_bJedinstvenaSipkaDonjaZona = 0;
    const double kink4 = Sipka(s, 4).podest.GetTeme2().GetX();
    EXPECT_NEAR(s.DajUkupnuDuzinu() - kink4 - 0.02, s.m_dDuzinaUPodestu[4], 1e-12);
}

// The end kinds of a group's bar: kind 0 sets the hook, 1 the pointer, 2 nothing; the value is 2
// at an end that continues into the other part of the section.
TEST_F(GeometrijaUCrtezuTest, TheBarOfAGroupFollowsTheEndKindTable)
{
    const struct
    {
        int grupa;
        double p, s;
        int pocetak, kraj;
    } slucajevi[] = {
        {0, 0.5, 0.8, 1, 1}, {0, 0.5, 0, 1, 1},   {0, 0, 0.8, 1, 1}, {1, 0.5, 0.8, 1, 2}, {1, 0.5, 0, 1, 1},
        {1, 0, 0.8, 1, 2},   {2, 0.5, 0.8, 2, 1}, {2, 0.5, 0, 2, 1}, {2, 0, 0.8, 1, 1},   {3, 0.5, 0.8, 1, 1},
        {3, 0, 0.8, 1, 1},   {4, 0.5, 0.8, 1, 2}, {4, 0.5, 0, 1, 1}, {5, 0.5, 0.8, 2, 1}, {5, 0, 0.8, 1, 1},
    };
    CStepeniste s = Fabricko();
    s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
    for (const auto& c : slucajevi)
    {
        for (int vrsta : {0, 1, 2})
        {
            SCOPED_TRACE(std::to_string(c.grupa) + " P " + std::to_string(c.p) + " S " + std::to_string(c.s) +
                         " kind " + std::to_string(vrsta));
            s.m_dDuzinaUPodestu[c.grupa] = c.p;
            s.m_dDuzinaUStepenistu[c.grupa] = c.s;
            s.m_nKraj1[c.grupa] = s.m_nKraj2[c.grupa] = vrsta;
            const SSipka b = Sipka(s, c.grupa);
            EXPECT_EQ(vrsta == 0 ? c.pocetak : 0, b.k1);
            EXPECT_EQ(vrsta == 0 ? c.kraj : 0, b.k2);
            EXPECT_EQ(vrsta == 1 ? c.pocetak : 0, b.p1);
            EXPECT_EQ(vrsta == 1 ? c.kraj : 0, b.p2);
            EXPECT_EQ((c.p > 0) + (c.s > 0), b.bar2d.BrojSegmenata());
            EXPECT_EQ(b.bar2d.BrojSegmenata(), b.bar3d.BrojSegmenata());
            EXPECT_EQ(GetVrednostCelika(s.DajCelik(c.grupa), s.DajOblikovanje(c.grupa)), b.precnik);
        }
    }
    // P = S = 0: nothing, the diameter untouched.
    s.m_dDuzinaUPodestu[2] = s.m_dDuzinaUStepenistu[2] = 0;
    const SSipka prazna = Sipka(s, 2);
    EXPECT_EQ(0, prazna.bar2d.BrojSegmenata());
    EXPECT_EQ(-1, prazna.precnik);
    EXPECT_EQ(0, prazna.k1 + prazna.k2 + prazna.p1 + prazna.p2);
}

TEST_F(GeometrijaUCrtezuTest, TheBarLinesLieAtTheirZones)
{
    PostaviRazmeruCrteza(50, 0.01);
    CStepeniste s = Fabricko();
    s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
    CDuz2d donja;
    s.DajDonjuIvicuPloce(donja);
    const CVektor2d u(donja.GetTeme1(), donja.GetTeme2());
    const double du = std::hypot(u.GetX(), u.GetY());
    // The signed distance into the slab from the underside line.
    const auto uPlocu = [&](const CTacka2d& p)
    {
        const CVektor2d w(donja.GetTeme1(), p);
        return (u.GetX() * w.GetY() - u.GetY() * w.GetX()) / du;
    };
    const double yLinije[6] = {0.02, 0.02, 0.13, 0.88, 0.88, 0.72};
    const double tLinije[6] = {0.02, 0.18, 0.02, 0.18, 0.02, 0.18};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const SSipka b = Sipka(s, i);
        const CTacka2d h = b.podest.GetTeme2();
        EXPECT_NEAR(yLinije[i], h.GetY(), 1e-12);
        EXPECT_NEAR(yLinije[i], b.podest.GetTeme1().GetY(), 1e-12);
        EXPECT_NEAR(s.m_dDuzinaUPodestu[i], b.podest.Duzina(), 1e-12);
        EXPECT_NEAR(tLinije[i], uPlocu(h), 1e-12);
        EXPECT_NEAR(tLinije[i], uPlocu(b.ploca.GetTeme2()), 1e-12);
        EXPECT_NEAR(0.8, b.ploca.Duzina(), 1e-12);
        // The landing part runs toward the kink from the landing's free end.
        EXPECT_EQ(i < 3, b.podest.GetTeme1().GetX() < h.GetX());
        // The 3D bar is the 2D one in drawing units.
        const CTacka& p = b.bar3d.GetCvor(0);
        EXPECT_NEAR(b.podest.GetTeme1().GetX() * 100, p.GetX(), 1e-9);
        EXPECT_NEAR(b.podest.GetTeme1().GetY() * 100, p.GetY(), 1e-9);
    }
}

TEST_F(GeometrijaUCrtezuTest, MergedBarsRunThroughBothLandings)
{
    CStepeniste s = Fabricko();
    for (int grupa : {0, 4, 1, 3})
    {
        SCOPED_TRACE(grupa);
        s.m_nKraj1[4] = s.m_nKraj2[4] = s.m_nKraj1[3] = s.m_nKraj2[3] = 1;
        s.m_nKraj1[0] = s.m_nKraj2[0] = s.m_nKraj1[1] = s.m_nKraj2[1] = 0;
        const SSipka b = Sipka(s, grupa);
        ASSERT_EQ(3, b.bar2d.BrojSegmenata());
        EXPECT_EQ(1, b.p1);
        EXPECT_EQ(1, b.p2);
        EXPECT_EQ(0, b.k1 + b.k2);
        // The parts of the group stay empty.
        EXPECT_TRUE(b.podest.IsEmpty());
        EXPECT_TRUE(b.ploca.IsEmpty());
        CTacka2d a, z;
        b.bar2d.GetCvor(0, a);
        b.bar2d.GetCvor(3, z);
        EXPECT_NEAR(0.02, a.GetY(), 1e-12);
        EXPECT_NEAR(0.88, z.GetY(), 1e-12);
        const int dole = grupa == 0 || grupa == 4 ? 0 : 1, gore = dole == 0 ? 4 : 3;
        CTacka2d h1, h2;
        b.bar2d.GetCvor(1, h1);
        b.bar2d.GetCvor(2, h2);
        EXPECT_NEAR(s.m_dDuzinaUPodestu[dole], h1.GetX() - a.GetX(), 1e-12);
        EXPECT_NEAR(s.m_dDuzinaUPodestu[gore], z.GetX() - h2.GetX(), 1e-12);
    }
    // Without its lower landing part the bar has two parts, and its free end at the flight's
    // kink gets kind 2.
    s.m_dDuzinaUPodestu[0] = 0;
    SSipka b = Sipka(s, 4);
    ASSERT_EQ(2, b.bar2d.BrojSegmenata());
    EXPECT_EQ(2, b.p1);
    EXPECT_EQ(1, b.p2);
    s.m_dDuzinaUPodestu[0] = 0.5;
    s.m_dDuzinaUPodestu[4] = 0;
    b = Sipka(s, 0);
    ASSERT_EQ(2, b.bar2d.BrojSegmenata());
    EXPECT_EQ(1, b.p1);
    EXPECT_EQ(2, b.p2);
    s.m_dDuzinaUPodestu[0] = 0;
    b = Sipka(s, 0);
    ASSERT_EQ(1, b.bar2d.BrojSegmenata());
    EXPECT_EQ(1, b.p1);
    EXPECT_EQ(2, b.p2);
}

TEST_F(GeometrijaUCrtezuTest, ABentBarGetsItsHooksInMetresAndDrawingUnits)
{
    PostaviRazmeruCrteza(50, 0.01);
    CStepeniste s = Fabricko();
    s.m_bJedinstvenaSipkaDonjaZona = 0;
    s.m_nKraj1[2] = s.m_nKraj2[2] = 0;
    const SSipka ravna = Sipka(s, 2, 0);
    const SSipka savijena = Sipka(s, 2, 1);
    EXPECT_EQ(2, ravna.bar2d.BrojSegmenata());
    // The hooks add segments at both ends; the 2D line stays in metres, the 3D one in units.
    EXPECT_GT(savijena.bar3d.BrojSegmenata(), 2);
    EXPECT_GT(savijena.bar2d.BrojCvorova(), 3);
    CGabarit2d g;
    savijena.bar2d.GetGabarit(g);
    EXPECT_LT(g.GetMaxTeme().GetX(), 3);
    EXPECT_GT(g.GetMaxTeme().GetX(), 1);
}

// The outline of the factory stair, segment by segment.
TEST(GeometrijaStepenistaTest, TheSectionOutlineOfTheFactoryStair)
{
    CStepeniste s = Fabricko();
    OCArray<CDuz2d> k;
    s.DajKonturuPreseka(k);
    const std::vector<std::string> ocekivano = {
        // Lower landing: the cladding equals the steps', nothing to cut back.
        "(0.0000,0.0000)-(0.0000,0.1500)",
        "(0.0000,0.1500)-(0.6000,0.1500)",
        "(0.0000,0.1900)-(0.6000,0.1900)",
        // Underside with the strengthening HP = 0.15.
        "(0.0000,0.0000)-(1.0472,0.0000)",
        "(1.0472,0.0000)-(1.0472,0.1500)",
        "(1.0472,0.1500)-(2.1472,0.7000)",
        // Upper landing and its cladding.
        "(2.1472,0.7000)-(2.6000,0.7000)",
        "(2.6000,0.7000)-(2.6000,0.9000)",
        "(2.6000,0.9000)-(1.8000,0.9000)",
        "(2.6000,0.9400)-(1.7700,0.9400)",
        "(1.7700,0.9000)-(1.7700,0.9400)",
        "(1.7700,0.9000)-(1.8000,0.9000)",
        // Steps.
        "(0.6000,0.1500)-(0.6000,0.3000)",
        "(0.6000,0.3000)-(0.9000,0.3000)",
        "(0.9000,0.3400)-(0.5700,0.3400)",
        "(0.5700,0.3400)-(0.5700,0.3000)",
        "(0.5700,0.3000)-(0.6000,0.3000)",
        "(0.9000,0.3000)-(0.9000,0.4500)",
        "(0.9000,0.4500)-(1.2000,0.4500)",
        "(1.2000,0.4900)-(0.8700,0.4900)",
        "(0.8700,0.4900)-(0.8700,0.4500)",
        "(0.8700,0.4500)-(0.9000,0.4500)",
        "(1.2000,0.4500)-(1.2000,0.6000)",
        "(1.2000,0.6000)-(1.5000,0.6000)",
        "(1.5000,0.6400)-(1.1700,0.6400)",
        "(1.1700,0.6400)-(1.1700,0.6000)",
        "(1.1700,0.6000)-(1.2000,0.6000)",
        "(1.5000,0.6000)-(1.5000,0.7500)",
        "(1.5000,0.7500)-(1.8000,0.7500)",
        "(1.8000,0.7900)-(1.4700,0.7900)",
        "(1.4700,0.7900)-(1.4700,0.7500)",
        "(1.4700,0.7500)-(1.5000,0.7500)",
        "(1.8000,0.7500)-(1.8000,0.9000)",
    };
    EXPECT_EQ(ocekivano, Tekst(k));
}

// The branches of the lower landing's cladding, the upper landing's cladding and the steps'.
TEST(GeometrijaStepenistaTest, TheOutlineBranchesOfTheCladdings)
{
    const struct
    {
        const char* slucaj;
        double od, os, og;
        size_t broj;
        std::vector<std::string> pocetak;
    } slucajevi[] = {
        {"thicker lower cladding cut back along the slope",
         0.08,
         0.04,
         0.04,
         34,
         {"(0.0000,0.0000)-(0.0000,0.1500)", "(0.0000,0.1500)-(0.5200,0.1500)",
          "(0.5200,0.1500)-(0.6000,0.1900)", "(0.0000,0.2300)-(0.6000,0.2300)"}},
        {"a cut back beyond the landing's end",
         0.5,
         0.04,
         0.04,
         33,
         {"(0.0000,0.0000)-(0.0000,0.3100)", "(0.0000,0.3100)-(0.6000,0.6100)",
          "(0.0000,0.6500)-(0.6000,0.6500)"}},
        {"no lower cladding",
         0,
         0,
         0.04,
         20,
         {"(0.0000,0.0000)-(0.0000,0.1500)", "(0.0000,0.1500)-(0.6000,0.1500)"}},
        {"no upper cladding",
         0.04,
         0.04,
         0,
         30,
         {"(0.0000,0.0000)-(0.0000,0.1500)", "(0.0000,0.1500)-(0.6000,0.1500)",
          "(0.0000,0.1900)-(0.6000,0.1900)"}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        CStepeniste s = Fabricko();
        s.m_dOblogaDonjegPodesta = c.od;
        s.m_dOblogaStepenika = c.os;
        s.m_dOblogaGornjegPodesta = c.og;
        OCArray<CDuz2d> k;
        s.DajKonturuPreseka(k);
        const std::vector<std::string> t = Tekst(k);
        EXPECT_EQ(c.broj, t.size());
        ASSERT_GE(t.size(), c.pocetak.size());
        EXPECT_EQ(c.pocetak, std::vector<std::string>(t.begin(), t.begin() + c.pocetak.size()));
    }
    // The first riser starts OD − OS higher when the landing's cladding is the thicker one.
    CStepeniste s = Fabricko();
    s.m_dOblogaDonjegPodesta = 0.08;
    OCArray<CDuz2d> k;
    s.DajKonturuPreseka(k);
    EXPECT_EQ("(0.6000,0.1900)-(0.6000,0.3400)", Tekst(k)[13]);
}
} // namespace GeometrijaStepenistaTests
