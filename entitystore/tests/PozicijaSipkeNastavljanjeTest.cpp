#include "PoliLinijaIzTacaka.h"
#include "entitystore/PozicijaSipke.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PozicijaSipkeNastavljanjeTests
{
namespace
{
using N = APozicijaSipke::eNacinNastavljanja;

// The division of one bar with its out lists; lengths in metres at one unit per metre.
struct Podela
{
    int rezultat = 0;
    OCArray<CGeometrijaSipke> delovi;
    OCArray<CTransform> polozaji;
    CArray<int, int> kuke1, kuke2, prvi;
    CArray<double, double> preklopi;

    // The pieces moved back onto the bar.
    CPoliLinija3d Deo(int k) const
    {
        CPoliLinija3d p = delovi[k].GetPoliLinija3d();
        p.Transformisi(polozaji[k]);
        return p;
    }
    std::vector<double> Duzine() const
    {
        std::vector<double> d;
        for (int k = 0; k < delovi.GetSize(); k++)
            d.push_back(delovi[k].GetPoliLinija3d().Duzina());
        return d;
    }
    // The middle of each lap along a bar that runs along x from the origin.
    std::vector<double> SrediPreklopa() const
    {
        std::vector<double> s;
        for (int k = 1; k < delovi.GetSize(); k++)
            s.push_back(Deo(k).GetCvor(0).GetX() + preklopi[k - 1] / 2);
        return s;
    }
};

struct Ulaz
{
    double preklop = 0.6;
    double smanjenje = 0.0;
    int nacin = 0;
    double nabavna = 12.0;
    double kuka1 = 0.0, kuka2 = 0.0, kukaNastavka = 0.0;
    int tipNastavka = etkSlobodan;
};

Podela Podeli(const CPoliLinija3d& poli, const Ulaz& u)
{
    Podela p;
    CGeometrijaSipke g(poli);
    CArray<double, double> segmenti;
    CArray<int, int> razlomci;
    p.rezultat = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
        u.preklop, u.smanjenje, static_cast<N>(u.nacin), u.nabavna, u.tipNastavka, g,
        poli.Duzina() + u.kuka1 + u.kuka2, segmenti, 0, 2, razlomci, u.kuka1, u.kuka2, u.kukaNastavka,
        etkKuka, etkKukaObrnuta, p.delovi, p.polozaji, p.kuke1, p.kuke2, p.prvi, p.preklopi, 0, 0,
        CToler::gDefltTol);
    return p;
}

CPoliLinija3d Prava(double L)
{
    return Poli({CTacka(0, 0, 0), CTacka(L, 0, 0)});
}

void OcekujNiz(const std::vector<double>& dobijeno, const std::vector<double>& ocekivano, const char* sta)
{
    ASSERT_EQ(dobijeno.size(), ocekivano.size()) << sta;
    for (size_t i = 0; i < ocekivano.size(); i++)
        EXPECT_NEAR(dobijeno[i], ocekivano[i], 0.005) << sta << " " << i;
}

// The least distance between a lap of one bar and a lap of the other.
double NajmanjeRazmaknuti(const std::vector<double>& a, const std::vector<double>& b)
{
    double m = 1e300;
    for (double x : a)
        for (double y : b)
            m = std::min(m, std::fabs(x - y));
    return m;
}
} // namespace

TEST(PodelaSipke, ModesLayOutPiecesAndLapsOfA2996Bar)
{
    struct Slucaj
    {
        int nacin;
        std::vector<double> delovi;
        std::vector<double> sredine; // empty: not checked
    };
    const std::vector<Slucaj> slucajevi = {
        {0, {7.16, 12, 12}, {6.86, 18.26}},
        {1, {12, 12, 7.16}, {11.70, 23.10}},
        {3, {12, 7.16, 12}, {}},
        {4, {9.58, 12, 9.58}, {}},
        {6, {6.00, 12, 12, 1.76}, {5.70, 17.10, 28.50}},
        {7, {1.76, 12, 12, 6.00}, {}},
        {8, {10.3867, 10.3867, 10.3867}, {}},
    };
    const CPoliLinija3d sipka = Prava(29.96);
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.nacin);
        Ulaz u;
        u.nacin = s.nacin;
        const Podela p = Podeli(sipka, u);
        ASSERT_EQ(p.rezultat, 0);
        OcekujNiz(p.Duzine(), s.delovi, "pieces");
        if (!s.sredine.empty()) OcekujNiz(p.SrediPreklopa(), s.sredine, "lap centres");
        const int n = p.delovi.GetSize();
        ASSERT_EQ(p.preklopi.GetSize(), n - 1);
        for (int k = 0; k < n - 1; k++)
            EXPECT_NEAR(p.preklopi[k], 0.6, 1e-9);
        // The pieces cover the bar end to end, each on it and in stock length.
        EXPECT_NEAR(p.Deo(0).GetCvor(0).GetX(), 0.0, 1e-9);
        EXPECT_NEAR(p.Deo(n - 1).GetCvor(1).GetX(), 29.96, 1e-9);
        for (int k = 0; k < n; k++)
        {
            EXPECT_LE(p.Duzine()[k], 12.0 + 1e-9);
            EXPECT_NEAR(p.Deo(k).GetCvor(0).GetY(), 0.0, 1e-9);
            EXPECT_EQ(p.prvi[k], 0);
            EXPECT_EQ(p.kuke1[k], k == 0 ? etkKuka : etkSlobodan);
            EXPECT_EQ(p.kuke2[k], k == n - 1 ? etkKukaObrnuta : etkSlobodan);
        }
    }
}

TEST(PodelaSipke, AlternatingPairsKeepNeighbouringLapsApart)
{
    auto sredine = [](int nacin)
    {
        Ulaz u;
        u.nacin = nacin;
        return Podeli(Prava(29.96), u).SrediPreklopa();
    };
    EXPECT_NEAR(NajmanjeRazmaknuti(sredine(0), sredine(1)), 4.84, 0.005);
    EXPECT_NEAR(NajmanjeRazmaknuti(sredine(6), sredine(1)), 5.40, 0.005);
}

TEST(PodelaSipke, AllowedReductionSavesAPieceByShorteningTheLap)
{
    Ulaz u;
    u.smanjenje = 0.15;
    Podela p = Podeli(Prava(23.5), u);
    ASSERT_EQ(p.rezultat, 0);
    OcekujNiz(p.Duzine(), {12, 12}, "reduced");
    ASSERT_EQ(p.preklopi.GetSize(), 1);
    EXPECT_NEAR(p.preklopi[0], 0.5, 1e-9);

    u.smanjenje = 0.0;
    p = Podeli(Prava(23.5), u);
    ASSERT_EQ(p.rezultat, 0);
    OcekujNiz(p.Duzine(), {0.70, 12, 12}, "not reduced");

    // The middle piece of three would be 0.70, under two laps.
    u.nacin = 3;
    EXPECT_EQ(Podeli(Prava(23.5), u).rezultat, -8);
}

TEST(PodelaSipke, HookLengthsCountInThePiecesAndCutEndsGetTheSpliceKind)
{
    // 0.2 hooks at the bar's ends, 0.1 hooks at the cut ends: mode 8 gives three pieces of
    // (30.36 + 2 · 0.8) / 3 along the bar, lapped by 0.6 between the cut hooks.
    Ulaz u;
    u.nacin = 8;
    u.kuka1 = u.kuka2 = 0.2;
    u.kukaNastavka = 0.1;
    u.tipNastavka = etkKuka;
    const Podela p = Podeli(Prava(29.96), u);
    ASSERT_EQ(p.rezultat, 0);
    const double deo = (30.36 + 1.6) / 3;
    OcekujNiz(p.Duzine(), {deo - 0.3, deo - 0.2, deo - 0.3}, "pieces without hooks");
    for (int k = 0; k < 2; k++)
        EXPECT_NEAR(p.preklopi[k], 0.6, 1e-9);
    EXPECT_EQ(p.kuke1[0], etkKuka);
    EXPECT_EQ(p.kuke2[0], etkKuka);
    EXPECT_EQ(p.kuke1[2], etkKuka);
    EXPECT_EQ(p.kuke2[2], etkKukaObrnuta);
}

TEST(PodelaSipke, BarThatFitsComesBackWholeAsOnePiece)
{
    const CPoliLinija3d sipka = Poli({CTacka(1, 1, 0), CTacka(1, 5, 0), CTacka(9, 5, 0)});
    Ulaz u;
    const Podela p = Podeli(sipka, u);
    EXPECT_EQ(p.rezultat, -4);
    ASSERT_EQ(p.delovi.GetSize(), 1);
    EXPECT_TRUE(p.Deo(0).PodudarniCvorovi(sipka, CToler::gDefltTol));
    EXPECT_EQ(p.kuke1[0], etkKuka);
    EXPECT_EQ(p.kuke2[0], etkKukaObrnuta);
    EXPECT_EQ(p.preklopi.GetSize(), 0);
}

TEST(PodelaSipke, ErrorsLeaveNoPieces)
{
    // A bent bar of legs 10, 1 and 10.5: the splice segment is the last one.
    const CPoliLinija3d savijena =
        Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 1, 0), CTacka(20.5, 1, 0)});
    struct Slucaj
    {
        const char* sta;
        CPoliLinija3d sipka;
        Ulaz ulaz;
        int rezultat;
    };
    Ulaz kratkaNabavna;
    kratkaNabavna.nabavna = 0.6;
    Ulaz bezNabavne;
    bezNabavne.nabavna = 0.0;
    Ulaz prviNacin;
    prviNacin.nacin = 1;
    const std::vector<Slucaj> slucajevi = {
        {"stock length not above the lap", Prava(20), kratkaNabavna, -6},
        {"stock length 0", Prava(20), bezNabavne, -6},
        {"11.8 before the splice segment", Poli({CTacka(0, 0, 0), CTacka(0, 11.8, 0), CTacka(20, 11.8, 0)}),
         Ulaz{}, -5},
        {"11.8 after the splice segment", Poli({CTacka(0, 0, 0), CTacka(20, 0, 0), CTacka(20, 11.8, 0)}),
         Ulaz{}, -10},
        {"lap of mode 0 on the first leg", savijena, Ulaz{}, -9},
    };
    for (const Slucaj& s : slucajevi)
    {
        const Podela p = Podeli(s.sipka, s.ulaz);
        EXPECT_EQ(p.rezultat, s.rezultat) << s.sta;
        EXPECT_EQ(p.delovi.GetSize(), 0) << s.sta;
        EXPECT_EQ(p.polozaji.GetSize(), 0) << s.sta;
    }

    // Mode 1 laps on the last leg: the second piece begins on segment 2.
    const Podela p = Podeli(savijena, prviNacin);
    ASSERT_EQ(p.rezultat, 0);
    ASSERT_EQ(p.prvi.GetSize(), 2);
    EXPECT_EQ(p.prvi[0], 0);
    EXPECT_EQ(p.prvi[1], 2);
    OcekujNiz(p.Duzine(), {12, 10.1}, "pieces of the bent bar");
    EXPECT_EQ(p.delovi[0].GetPoliLinija3d().BrojSegmenata(), 3);
}
} // namespace PozicijaSipkeNastavljanjeTests
