#include "testkit/PoliLinijaIzTacaka.h"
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

// 20 m in mode 6 with Ls 1.21: half of it, 31 whole ones and the remainder of 1.085.
std::vector<double> Mod6Na20()
{
    std::vector<double> d(33, 1.21);
    d.front() = 0.605;
    d.back() = 1.085;
    return d;
}

// Every division of a straight or bent bar: the result, the pieces, the laps and, where given,
// the lap centres along x and the segment on which each piece begins.
TEST(PodelaSipke, DivisionTable)
{
    struct Slucaj
    {
        const char* sta;
        CPoliLinija3d sipka;
        Ulaz ulaz;
        int rezultat;
        std::vector<double> delovi;
        double preklop;
        std::vector<double> sredine;
        std::vector<int> prviSegmenti;
    };
    auto u = [](int nacin, double smanjenje = 0.0, double nabavna = 12.0)
    {
        Ulaz r;
        r.nacin = nacin;
        r.smanjenje = smanjenje;
        r.nabavna = nabavna;
        return r;
    };
    const CPoliLinija3d L2996 = Prava(29.96), L235 = Prava(23.5);
    // Legs of 10, 1 and 10.5: the splice segment is the last one.
    const CPoliLinija3d savijena =
        Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 1, 0), CTacka(20.5, 1, 0)});
    const std::vector<Slucaj> slucajevi = {
        {"mode 0", L2996, u(0), 0, {7.16, 12, 12}, 0.6, {6.86, 18.26}, {0, 0, 0}},
        {"mode 1", L2996, u(1), 0, {12, 12, 7.16}, 0.6, {11.70, 23.10}, {}},
        {"mode 3", L2996, u(3), 0, {12, 7.16, 12}, 0.6, {}, {}},
        {"mode 4", L2996, u(4), 0, {9.58, 12, 9.58}, 0.6, {}, {}},
        {"mode 6", L2996, u(6), 0, {6.00, 12, 12, 1.76}, 0.6, {5.70, 17.10, 28.50}, {}},
        {"mode 7", L2996, u(7), 0, {1.76, 12, 12, 6.00}, 0.6, {}, {}},
        {"mode 8", L2996, u(8), 0, {10.3867, 10.3867, 10.3867}, 0.6, {}, {}},
        {"mode 2 as mode 0", L2996, u(2), 0, {7.16, 12, 12}, 0.6, {6.86, 18.26}, {}},
        {"mode 5 as mode 3", L2996, u(5), 0, {12, 7.16, 12}, 0.6, {}, {}},
        {"mode 9 as mode 8", L2996, u(9), 0, {10.3867, 10.3867, 10.3867}, 0.6, {}, {}},
        {"reduced lap saves a piece", L235, u(0, 0.15), 0, {12, 12}, 0.5, {11.75}, {}},
        {"without the reduction", L235, u(0), 0, {0.70, 12, 12}, 0.6, {}, {}},
        {"middle piece under two laps", L235, u(3), -8, {}, 0, {}, {}},
        {"bar within the stock length", Prava(12), u(0), -4, {12}, 0, {}, {0}},
        {"bar just over the stock length", Prava(12.01), u(0), 0, {0.61, 12}, 0.6, {0.31}, {0, 0}},
        {"more than 10000 pieces", Prava(20), u(0, 0, 0.601), -6, {}, 0, {}, {}},
        {"mode 6, half the stock length on the lap", Prava(20), u(6, 0, 1.2), -6, {}, 0, {}, {}},
        {"mode 6, half the stock length just over the lap",
         Prava(20),
         u(6, 0, 1.21),
         0,
         Mod6Na20(),
         0.6,
         {},
         {}},
        {"stock length not above the lap", Prava(20), u(0, 0, 0.6), -6, {}, 0, {}, {}},
        {"stock length 0", Prava(20), u(0, 0, 0), -6, {}, 0, {}, {}},
        {"11.8 before the splice segment",
         Poli({CTacka(0, 0, 0), CTacka(0, 11.8, 0), CTacka(20, 11.8, 0)}),
         u(0),
         -5,
         {},
         0,
         {},
         {}},
        {"11.8 after the splice segment",
         Poli({CTacka(0, 0, 0), CTacka(20, 0, 0), CTacka(20, 11.8, 0)}),
         u(0),
         -10,
         {},
         0,
         {},
         {}},
        {"lap of mode 0 on the first leg", savijena, u(0), -9, {}, 0, {}, {}},
        {"laps of mode 1 on the last leg", savijena, u(1), 0, {12, 10.1}, 0.6, {}, {0, 2}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        const Podela p = Podeli(c.sipka, c.ulaz);
        ASSERT_EQ(p.rezultat, c.rezultat);
        OcekujNiz(p.Duzine(), c.delovi, "pieces");
        const int n = p.delovi.GetSize();
        ASSERT_EQ(p.polozaji.GetSize(), n);
        ASSERT_EQ(p.preklopi.GetSize(), n > 0 ? n - 1 : 0);
        for (int k = 0; k + 1 < n; k++)
            EXPECT_NEAR(p.preklopi[k], c.preklop, 1e-9);
        if (!c.sredine.empty()) OcekujNiz(p.SrediPreklopa(), c.sredine, "lap centres");
        for (size_t k = 0; k < c.prviSegmenti.size(); k++)
            EXPECT_EQ(p.prvi[(int)k], c.prviSegmenti[k]);
        if (n == 0) continue;
        // The pieces cover the bar end to end, each within the stock length, the cut ends plain
        // and the bar's own ends kept.
        EXPECT_TRUE(p.Deo(0).GetCvor(0).IsEqual(c.sipka.GetCvor(0), CToler::gDefltTol));
        EXPECT_TRUE(p.Deo(n - 1)
                        .GetCvor(p.Deo(n - 1).BrojCvorova() - 1)
                        .IsEqual(c.sipka.GetCvor(c.sipka.BrojCvorova() - 1), CToler::gDefltTol));
        for (int k = 0; k < n; k++)
        {
            EXPECT_LE(p.Duzine()[k], c.ulaz.nabavna + 1e-9);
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

} // namespace PozicijaSipkeNastavljanjeTests
