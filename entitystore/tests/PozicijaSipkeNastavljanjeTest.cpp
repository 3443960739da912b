#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/Beton.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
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
    // The dialog's mode-8 count (1 and N); the tiling's 0 and 2 otherwise.
    int n1 = 0, n2 = 2;
    std::vector<int> razlomci;
    // The developed segment lengths; none, the polyline's.
    std::vector<double> segmenti;
    // The total length; none, the polyline and its hooks.
    std::optional<double> ukupno;
};

// Into the lists of p, whatever they hold.
void PodeliU(Podela& p, const CGeometrijaSipke& g, const Ulaz& u)
{
    CArray<double, double> segmenti;
    for (double d : u.segmenti)
        segmenti.Add(d);
    CArray<int, int> razlomci;
    for (int r : u.razlomci)
        razlomci.Add(r);
    p.rezultat = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
        u.preklop, u.smanjenje, static_cast<N>(u.nacin), u.nabavna, u.tipNastavka, g,
        u.ukupno.value_or(g.GetPoliLinija3d().Duzina() + u.kuka1 + u.kuka2), segmenti, u.n1, u.n2, razlomci,
        u.kuka1, u.kuka2, u.kukaNastavka, etkKuka, etkKukaObrnuta, p.delovi, p.polozaji, p.kuke1, p.kuke2,
        p.prvi, p.preklopi, 0, 0, CToler::gDefltTol);
}

Podela Podeli(const CGeometrijaSipke& g, const Ulaz& u)
{
    Podela p;
    // Whatever the lists held before goes.
    p.delovi.Add(CGeometrijaSipke());
    p.polozaji.Add(CTransform());
    p.kuke1.Add(-1), p.kuke2.Add(-1), p.prvi.Add(-1), p.preklopi.Add(-1);
    PodeliU(p, g, u);
    return p;
}

Podela Podeli(const CPoliLinija3d& poli, const Ulaz& u)
{
    return Podeli(CGeometrijaSipke(poli), u);
}

// The lap of Ø12 B500B in C25/30 by the built-in standard (0.73).
double Preklop12()
{
    const CPropis& propis = CPropis::Ugradjeni();
    double a = 0, b = 0;
    propis.GetBeton(L"C25/30")->GetDuzineSidrenja(L"B500B", L"12", a, b, propis.GetSidrenjeIliPreklop(), 1);
    return a;
}

// A bar in the plane of legs of the given lengths, turning left at each node.
CPoliLinija3d Kraci(std::initializer_list<double> duzine)
{
    CPoliLinija3d p;
    CTacka t(0, 0, 0);
    double ugao = 0;
    for (double d : duzine)
    {
        const CTacka sledeca(t.GetX() + d * std::cos(ugao), t.GetY() + d * std::sin(ugao), 0);
        p.DodajSegment(CDuz(t, sledeca), TPL_KRAJ, 0, CToler::gDefltTol);
        t = sledeca;
        ugao += std::numbers::pi / 2;
    }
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
    const CPoliLinija3d L2996 = Prava(29.96), L235 = Prava(23.5), L2335 = Prava(23.35);
    // The built-in lap, and the lap and the shares of the stock given.
    const double l73 = Preklop12();
    auto v = [&](int nacin, std::vector<int> razlomci = {}, double preklop = -1.0, double smanjenje = 0.0)
    {
        Ulaz r;
        r.preklop = preklop == -1.0 ? l73 : preklop;
        r.nacin = nacin;
        r.smanjenje = smanjenje;
        r.razlomci = std::move(razlomci);
        return r;
    };
    auto saKukom = [&](int nacin)
    {
        Ulaz r = v(nacin);
        r.tipNastavka = etkKuka;
        r.kukaNastavka = 0.19;
        return r;
    };
    auto nabavna = [&](double Ls)
    {
        Ulaz r = v(0);
        r.nabavna = Ls;
        return r;
    };
    // An L whose bend takes 0.05 of the drawn length of the long leg.
    Ulaz razvijena = v(0);
    razvijena.segmenti = {0.95, 19.95};
    razvijena.ukupno = 20.9;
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
        {"bar within the stock length, mode 8", Prava(12), u(8), -4, {12}, 0, {}, {0}},
        {"bar within the stock length, mode 9", Prava(12), u(9), -4, {12}, 0, {}, {0}},
        {"three stock lengths to the tolerance", Prava(34.8 + 1e-10), u(0), 0, {12, 12, 12}, 0.6, {}, {}},
        {"three stock lengths and a centimetre", Prava(34.81), u(0), 0, {0.61, 12, 12, 12}, 0.6, {}, {}},
        {"bar just over the stock length", Prava(12.01), u(0), 0, {0.61, 12}, 0.6, {0.31}, {0, 0}},
        {"bar over the stock by less than the count's tolerance, mode 0",
         Prava(12.0002),
         u(0),
         0,
         {0.6002, 12},
         0.6,
         {},
         {}},
        {"bar over the stock by less than the count's tolerance, mode 3",
         Prava(12.0002),
         u(3),
         0,
         {6.3001, 6.3001},
         0.6,
         {},
         {}},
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
        // The built-in lap of Ø12; modes 0, 1, 3, 4 make L + 2ℓ of pieces, 6 and 7 L + 3ℓ.
        {"0.73, mode 0", L2996, v(0), 0, {7.42, 12, 12}, l73, {7.055, 18.325}, {}},
        {"0.73, mode 1", L2996, v(1), 0, {12, 12, 7.42}, l73, {11.635, 22.905}, {}},
        {"0.73, mode 3", L2996, v(3), 0, {12, 7.42, 12}, l73, {11.635, 18.325}, {}},
        {"0.73, mode 4", L2996, v(4), 0, {9.71, 12, 9.71}, l73, {9.345, 20.615}, {}},
        {"0.73, mode 6", L2996, v(6), 0, {6.00, 12, 12, 2.15}, l73, {5.635, 16.905, 28.175}, {}},
        {"0.73, mode 7", L2996, v(7), 0, {2.15, 12, 12, 6.00}, l73, {1.785, 13.055, 24.325}, {}},
        {"0.73, mode -1", L2996, v(-1), -4, {29.96}, 0, {}, {0}},
        {"hooked cut ends", L2996, saKukom(0), 0, {7.99, 11.62, 11.81}, l73, {7.625, 18.515}, {}},
        {"thread or coupler: butting pieces", L2996, v(0, {}, 0.0), 0, {5.96, 12, 12}, 0, {5.96, 17.96}, {}},
        {"a negative lap is a gap", L2996, v(0, {}, -0.05), 0, {5.86, 12, 12}, -0.05, {5.885, 17.935}, {}},
        {"a gap, two pieces", Prava(24.04), v(0, {}, -0.05), 0, {11.99, 12}, -0.05, {}, {}},
        {"a gap too wide for the remainder", Prava(24.06), v(0, {}, -0.05), -6, {}, 0, {}, {}},
        {"0.10 of reduction saves a piece", L2335, v(0, {}, -1.0, 0.10), 0, {12, 12}, 0.65, {11.675}, {}},
        {"23.35 without the reduction", L2335, v(0), 0, {0.81, 12, 12}, l73, {}, {}},
        {"a reduction beyond the lap stops at butting pieces",
         Prava(24),
         v(0, {}, -1.0, 1.0),
         0,
         {12, 12},
         0,
         {},
         {}},
        {"a reduction beyond the lap saves no piece it cannot",
         Prava(24.2),
         v(0, {}, -1.0, 1.0),
         0,
         {1.66, 12, 12},
         l73,
         {},
         {}},
        {"a reduction of no lap opens no gap",
         Prava(24.05),
         v(0, {}, 0.0, 0.10),
         0,
         {0.05, 12, 12},
         0,
         {},
         {}},
        {"developed segments", Kraci({1, 20}), razvijena, 0, {9.73, 12}, l73, {}, {0, 1}},
        // Shares of the stock for cut pieces.
        {"1/4; 1/3, mode 0", L2335, v(0, {4, 3}), 0, {4.00, 8.81, 12}, l73, {}, {}},
        {"1/4; 1/3, mode 1", L2335, v(1, {4, 3}), 0, {12, 8.81, 4.00}, l73, {}, {}},
        {"1/2", L2335, v(0, {2}), 0, {6.00, 6.81, 12}, l73, {}, {}},
        {"1/12", L2335, v(0, {12}), 0, {1.00, 11.81, 12}, l73, {}, {}},
        {"1 never changes a bar", L2335, v(0, {1}), 0, {0.81, 12, 12}, l73, {}, {}},
        {"denominators outside 1..12 left out", L2335, v(0, {0, 13, 4, 3}), 0, {4.00, 8.81, 12}, l73, {}, {}},
        {"only a denominator outside 1..12", L2335, v(0, {13}), 0, {0.81, 12, 12}, l73, {}, {}},
        {"nothing past the second", L2335, v(0, {4, 3, 2}), 0, {4.00, 8.81, 12}, l73, {}, {}},
        {"23.35, mode 3", L2335, v(3), -8, {}, 0, {}, {}},
        {"23.35, mode 3 with 1/4; 1/3", L2335, v(3, {4, 3}), 0, {10.405, 4.00, 10.405}, l73, {}, {}},
        {"23.35, mode 3 with 1/12: the middle under two laps", L2335, v(3, {12}), -8, {}, 0, {}, {}},
        {"a cut piece long enough", L2996, v(0, {4, 3}), 0, {7.42, 12, 12}, l73, {}, {}},
        {"a cut piece at the share", Prava(25.54), v(0, {4, 3}), 0, {3.00, 12, 12}, l73, {}, {}},
        {"a cut piece just under it", Prava(25.53), v(0, {4, 3}), 0, {4.00, 10.99, 12}, l73, {}, {}},
        {"mode 6 with 1/4; 1/3", L2996, v(6, {4, 3}), 0, {6.00, 12, 10.15, 4.00}, l73, {}, {}},
        {"mode 8 takes no shares", L2996, v(8, {4, 3}), 0, {10.4733, 10.4733, 10.4733}, l73, {}, {}},
        {"a share brings the lap onto the splice segment",
         Kraci({2, 20, 2}),
         v(0, {4, 3}),
         0,
         {4.00, 9.46, 12},
         l73,
         {},
         {0, 1, 1}},
        // Errors.
        {"Ls under the lap", L2996, nabavna(0.70), -6, {}, 0, {}, {}},
        {"Ls at the lap", L2996, nabavna(0.73), -6, {}, 0, {}, {}},
        {"Ls just over the lap: inner pieces under two laps", L2996, nabavna(0.74), -8, {}, 0, {}, {}},
        {"13 before the splice segment", Kraci({13, 20}), v(0), -5, {}, 0, {}, {}},
        {"11.28 before the splice segment", Kraci({11.28, 20}), v(1), -5, {}, 0, {}, {}},
        {"11.27 before the splice segment", Kraci({11.27, 20}), v(1), 0, {12, 12, 8.73}, l73, {}, {0, 1, 1}},
        {"13 after the splice segment", Kraci({20, 13}), v(0), -10, {}, 0, {}, {}},
        {"mode 0, first lap on the leg of 2", Kraci({2, 20, 2}), v(0), -9, {}, 0, {}, {}},
        {"mode 4, laps on the 20", Kraci({2, 20, 2}), v(4), 0, {6.73, 12, 6.73}, l73, {}, {0, 1, 1}},
        {"23.90, mode 3: the middle under two laps", Prava(23.9), v(3), -8, {}, 0, {}, {}},
        {"23.90, mode 0", Prava(23.9), v(0), 0, {1.36, 12, 12}, l73, {}, {}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        const Podela p = Podeli(c.sipka, c.ulaz);
        ASSERT_EQ(p.rezultat, c.rezultat);
        OcekujNiz(p.Duzine(), c.delovi, "pieces");
        const int n = p.delovi.GetSize();
        ASSERT_EQ(p.polozaji.GetSize(), n);
        ASSERT_EQ(p.kuke1.GetSize(), n);
        ASSERT_EQ(p.kuke2.GetSize(), n);
        ASSERT_EQ(p.prvi.GetSize(), n);
        ASSERT_EQ(p.preklopi.GetSize(), n > 0 ? n - 1 : 0);
        for (int k = 0; k + 1 < n; k++)
            EXPECT_NEAR(p.preklopi[k], c.preklop, 1e-9);
        if (!c.sredine.empty()) OcekujNiz(p.SrediPreklopa(), c.sredine, "lap centres");
        for (size_t k = 0; k < c.prviSegmenti.size(); k++)
            EXPECT_EQ(p.prvi[(int)k], c.prviSegmenti[k]);
        if (n == 0) continue;
        // The pieces cover the bar end to end, each cut one within the stock length with its hooks, the
        // cut ends of the splice kind and the bar's own ends kept; their runs less the laps make
        // the bar.
        EXPECT_TRUE(p.Deo(0).GetCvor(0).IsEqual(c.sipka.GetCvor(0), CToler::gDefltTol));
        EXPECT_TRUE(p.Deo(n - 1)
                        .GetCvor(p.Deo(n - 1).BrojCvorova() - 1)
                        .IsEqual(c.sipka.GetCvor(c.sipka.BrojCvorova() - 1), CToler::gDefltTol));
        double zbir = 0;
        for (int k = 0; k < n; k++)
        {
            const double kuke = (k == 0 ? c.ulaz.kuka1 : c.ulaz.kukaNastavka) +
                                (k == n - 1 ? c.ulaz.kuka2 : c.ulaz.kukaNastavka);
            EXPECT_TRUE(c.rezultat != 0 || p.Duzine()[k] + kuke <= c.ulaz.nabavna + 1e-9) << k;
            EXPECT_EQ(p.kuke1[k], k == 0 ? etkKuka : c.ulaz.tipNastavka);
            EXPECT_EQ(p.kuke2[k], k == n - 1 ? etkKukaObrnuta : c.ulaz.tipNastavka);
            zbir += p.Duzine()[k] - (k > 0 ? p.preklopi[k - 1] : 0.0);
        }
        EXPECT_NEAR(zbir, c.sipka.Duzina(), 1e-6);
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

// The dialog's mode 8: the count given or derived from the part length (the stock passed),
// the laps with the part length at index 1.
TEST(PodelaSipke, EqualPartsByCountOrPartLength)
{
    struct Slucaj
    {
        const char* sta;
        int n1, n2;
        double duzinaDela;
        int rezultat;
        int delova;
        double deo;
        std::vector<double> preklopi;
    };
    const double l = Preklop12();
    const double tri = (12 + 2 * l) / 3, cetiri = (12 + 3 * l) / 4, dva = (12 + l) / 2;
    const std::vector<Slucaj> slucajevi = {
        {"three parts", 1, 3, 12, 0, 3, 4.4867, {l, tri, l}},
        {"two parts", 1, 2, 12, 0, 2, 6.365, {l, dva}},
        {"the count given, the part length passed does not limit", 1, 2, 1, 0, 2, 6.365, {l, dva}},
        {"one part", 1, 1, 5, -4, 1, 12, {0, 12}},
        {"part length 5 derives three", 1, -1, 5, 0, 3, 4.4867, {l, tri, l}},
        {"0 derives as -1", 1, 0, 5, 0, 3, 4.4867, {l, tri, l}},
        {"part length 4 derives four", 1, -1, 4, 0, 4, 3.5475, {l, cetiri, l, l}},
        {"a part length that holds the bar", 1, -1, 12, -4, 1, 12, {0, 12}},
        {"a part length at the lap", 1, -1, l, -6, 0, 0, {}},
        {"a part length under the lap", 1, -1, 0.5, -6, 0, 0, {}},
        {"a count below -1", 1, -2, 5, -6, 0, 0, {}},
        {"more than 10000 parts", 1, 20000, 12, -6, 0, 0, {}},
        {"the tiling's ints: one lap per cut", 0, 2, 5, 0, 3, 4.4867, {l, l}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        Ulaz u;
        u.preklop = l;
        u.nacin = 8;
        u.nabavna = c.duzinaDela;
        u.n1 = c.n1;
        u.n2 = c.n2;
        const Podela p = Podeli(Prava(12), u);
        ASSERT_EQ(p.rezultat, c.rezultat);
        OcekujNiz(p.Duzine(), std::vector<double>(c.delova, c.deo), "parts");
        OcekujNiz(std::vector<double>(p.preklopi.GetData(), p.preklopi.GetData() + p.preklopi.GetSize()),
                  c.preklopi, "laps");
    }
}

// Outside input: non-finite lengths, no bar, a negative hook or count answer -6 with the lists
// empty, whatever the mode.
TEST(PodelaSipke, UnsoundInputIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Slucaj
    {
        const char* sta;
        CGeometrijaSipke sipka;
        Ulaz ulaz;
    };
    auto u = [](auto postavi)
    {
        Ulaz r;
        postavi(r);
        return r;
    };
    const CGeometrijaSipke prava(Prava(29.96));
    const std::vector<Slucaj> slucajevi = {
        {"a lap not a number", prava, u([&](Ulaz& r) { r.preklop = nan; })},
        {"an infinite bar", prava, u([&](Ulaz& r) { r.ukupno = inf; })},
        {"an infinite stock", prava, u([&](Ulaz& r) { r.nabavna = inf; })},
        {"a reduction not a number", prava, u([&](Ulaz& r) { r.smanjenje = nan; })},
        {"a hook not a number", prava, u([&](Ulaz& r) { r.kukaNastavka = nan; })},
        {"a segment not a number", prava, u([&](Ulaz& r) { r.segmenti = {nan}; })},
        {"a bar of no length", prava, u([](Ulaz& r) { r.ukupno = 0.0; })},
        {"a bar of negative length, no limit", prava, u([](Ulaz& r) { r.ukupno = -1.0, r.nacin = -1; })},
        {"a negative hook", prava, u([](Ulaz& r) { r.kuka1 = -0.1; })},
        {"a count below -1", prava, u([](Ulaz& r) { r.n1 = 1, r.n2 = -2; })},
        {"no geometry", CGeometrijaSipke(), u([](Ulaz& r) { r.ukupno = 5.0; })},
        {"no geometry, no limit", CGeometrijaSipke(), u([](Ulaz& r) { r.ukupno = 5.0, r.nacin = -1; })},
        {"a stock of no length", prava, u([](Ulaz& r) { r.nabavna = 0.0; })},
        {"a negative stock", prava, u([](Ulaz& r) { r.nabavna = -12.0; })},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        const Podela p = Podeli(c.sipka, c.ulaz);
        EXPECT_EQ(p.rezultat, -6);
        EXPECT_EQ(p.delovi.GetSize() + p.polozaji.GetSize() + p.kuke1.GetSize() + p.kuke2.GetSize() +
                      p.prvi.GetSize() + p.preklopi.GetSize(),
                  0);
    }
}

// The staggered pairs keep the neighbouring lap centres of the built-in lap's table apart, each
// well above the lapped section 1.3ℓ.
TEST(PodelaSipke, StaggeredPairsKeepLapCentresApartOverTheTable)
{
    const double l = Preklop12();
    auto sredine = [&](int nacin)
    {
        Ulaz u;
        u.preklop = l;
        u.nacin = nacin;
        return Podeli(Prava(29.96), u).SrediPreklopa();
    };
    const struct
    {
        int prvi, drugi;
        double razmak;
    } parovi[] = {{0, 1, 4.58}, {3, 4, 2.29}, {6, 1, 5.27}, {7, 0, 5.27}};
    for (const auto& par : parovi)
    {
        SCOPED_TRACE(par.prvi);
        const double m = NajmanjeRazmaknuti(sredine(par.prvi), sredine(par.drugi));
        EXPECT_NEAR(m, par.razmak, 0.005);
        EXPECT_GT(m, 1.3 * l);
    }
}

// Mode 4 on legs of 2, 20 and 2 puts both laps on the long leg, [6.00, 6.73] and [17.27, 18.00]
// along the bar: there the pieces' runs meet.
TEST(PodelaSipke, LapsOfABentBarLieOnItsSpliceSegment)
{
    Ulaz u;
    u.preklop = Preklop12();
    u.nacin = 4;
    const Podela p = Podeli(Kraci({2, 20, 2}), u);
    ASSERT_EQ(p.rezultat, 0);
    ASSERT_EQ(p.delovi.GetSize(), 3);
    const CPoliLinija3d prvi = p.Deo(0), drugi = p.Deo(1), treci = p.Deo(2);
    EXPECT_TRUE(drugi.GetCvor(0).IsEqual(CTacka(2, 4.00, 0), CToler::gDefltTol));
    EXPECT_TRUE(prvi.GetCvor(prvi.BrojCvorova() - 1).IsEqual(CTacka(2, 4.73, 0), CToler::gDefltTol));
    EXPECT_TRUE(treci.GetCvor(0).IsEqual(CTacka(2, 15.27, 0), CToler::gDefltTol));
    EXPECT_TRUE(drugi.GetCvor(drugi.BrojCvorova() - 1).IsEqual(CTacka(2, 16.00, 0), CToler::gDefltTol));
}

// A line of 5, a half circle of radius 2.5 (7.85 long) and a line of 2: the lap goes on the
// longest straight segment, the first line, never on the longer arc.
TEST(PodelaSipke, TheSpliceSegmentIsTheLongestLineEvenBesideALongerArc)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(5, 0, 0)), TPL_KRAJ, 0, tol);
    int err = 1;
    poli.DodajSegment(CLuk(CTacka(5, 0, 0), CTacka(7.5, 2.5, 0), CTacka(5, 5, 0), err), TPL_KRAJ, 0, tol);
    ASSERT_EQ(0, err);
    poli.DodajSegment(CDuz(CTacka(5, 5, 0), CTacka(3, 5, 0)), TPL_KRAJ, 0, tol);
    Ulaz u;
    u.preklop = Preklop12();
    u.nacin = 0;
    const Podela p = Podeli(poli, u);
    ASSERT_EQ(p.rezultat, 0);
    ASSERT_GE(p.delovi.GetSize(), 2);
    for (int k = 1; k < p.delovi.GetSize(); k++)
    {
        const CPoliLinija3d prethodni = p.Deo(k - 1), deo = p.Deo(k);
        for (const CTacka& t : {deo.GetCvor(0), prethodni.GetCvor(prethodni.BrojCvorova() - 1)})
        {
            EXPECT_NEAR(t.GetY(), 0.0, 1e-9) << k;
            EXPECT_GE(t.GetX(), -1e-9) << k;
            EXPECT_LE(t.GetX(), 5 + 1e-9) << k;
        }
    }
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

// Bars whose straight pieces take their normal from the bar: bent out of any plane, bent in an
// inclined plane with an arc, and a straight bar with a normal along it. Each piece moved back
// lies on the bar, a straight piece's normal is a unit normal of it (the plane's normal for a
// planar bar), a bent one has none.
TEST(PodelaSipke, StraightPiecesTakeTheirNormalFromTheBar)
{
    CPoliLinija3d saLukom;
    const CToler& tol = CToler::gDefltTol;
    saLukom.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 2, 0)), TPL_KRAJ, 0, tol);
    saLukom.DodajSegment(CDuz(CTacka(0, 2, 0), CTacka(3, 2, 0)), TPL_KRAJ, 0, tol);
    int err = 1;
    saLukom.DodajSegment(CLuk(CTacka(3, 2, 0), CTacka(4, 3, 0), CTacka(5, 2, 0), err), TPL_KRAJ, 0, tol);
    ASSERT_EQ(err, 0);
    saLukom.DodajSegment(CDuz(CTacka(5, 2, 0), CTacka(25, 2, 0)), TPL_KRAJ, 0, tol);
    saLukom.DodajSegment(CDuz(CTacka(25, 2, 0), CTacka(25, 0, 0)), TPL_KRAJ, 0, tol);
    CTransform nagib;
    nagib.Rotiraj(CTacka(3, 0, 0), CVektor(1, 1, 0), 0.6);
    saLukom.Transformisi(nagib);
    CVektor normalaRavni = CVektor::zVektor;
    normalaRavni.Transformisi(nagib);
    const CPoliLinija3d izvanRavni =
        Poli({CTacka(0, 0, 1), CTacka(0, 0, 0), CTacka(21.35, 0, 0), CTacka(21.35, 1, 0)});
    struct Slucaj
    {
        const char* sta;
        CPoliLinija3d sipka;
        CVektor normala;
        std::optional<CVektor> ravan;
        int nacin;
        std::vector<int> razlomci = {};
    };
    const Slucaj slucajevi[] = {
        {"out of any plane", izvanRavni, CVektor(), std::nullopt, 0, {4, 3}},
        {"out of any plane, other way", izvanRavni, CVektor(), std::nullopt, 1, {4, 3}},
        {"inclined with an arc, cut in the middle", saLukom, CVektor(), normalaRavni, 3},
        {"inclined with an arc, cut at the end", saLukom, CVektor(), normalaRavni, 1},
        {"straight, normal along it", Prava(29.96), CVektor::xVektor, std::nullopt, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        CGeometrijaSipke g(c.sipka);
        if (!c.normala.IsNull(tol)) g.SetNormala(c.normala, tol);
        Ulaz u;
        u.nacin = c.nacin;
        u.preklop = 0.73;
        u.razlomci = c.razlomci;
        const Podela p = Podeli(g, u);
        ASSERT_EQ(p.rezultat, 0) << c.sta;
        ASSERT_GE(p.delovi.GetSize(), 2) << c.sta;
        int pravih = 0;
        for (int k = 0; k < p.delovi.GetSize(); k++)
        {
            const CPoliLinija3d deo = p.Deo(k);
            for (int i = 0; i < deo.BrojCvorova(); i++)
                EXPECT_GE(c.sipka.GetParam(deo.GetCvor(i), c.sipka.Duzina(), tol), 0.0) << c.sta << " " << k;
            CVektor n = p.delovi[k].GetNormala();
            if (!deo.DaLiJeLinija(tol))
            {
                EXPECT_TRUE(n.IsNull(tol)) << c.sta << " " << k;
                continue;
            }
            pravih++;
            n.Transformisi(p.polozaji[k]);
            EXPECT_TRUE(n.IsUnit(tol)) << c.sta << " " << k;
            EXPECT_TRUE(n.Ortogonalan(CVektor(deo.GetCvor(0), deo.GetCvor(1)), tol)) << c.sta << " " << k;
            if (c.ravan)
            {
                EXPECT_TRUE(n.Kolinearan(*c.ravan, tol)) << c.sta << " " << k;
            }
        }
        EXPECT_GE(pravih, 1) << c.sta;
    }
}

namespace
{
// Every bit of a division: the result, each piece's kind, nodes, segment kinds, arc centres and
// normal, where its placement takes four points, its hook kinds and first segment, and the laps.
class OtisakPodele
{
public:
    explicit OtisakPodele(const Podela& p)
    {
        Broj(p.rezultat);
        for (int k = 0; k < p.delovi.GetSize(); k++)
        {
            const CGeometrijaSipke& g = p.delovi[k];
            const CPoliLinija3d& poli = g.GetPoliLinija3d();
            Broj(g.GetTip());
            Broj(poli.BrojCvorova());
            for (int i = 0; i < poli.BrojCvorova(); i++)
                Tacka(poli.GetCvor(i));
            for (int i = 0; i < poli.BrojSegmenata(); i++)
            {
                CDuz duz;
                CLuk luk;
                const int tip = poli.GetSegment(i, duz, luk, CToler::gDefltTol);
                Broj(tip);
                if (tip == ASegment3d::SG_LUK3D) Tacka(luk.GetCentar());
            }
            const CVektor& n = g.GetNormala();
            Tacka(CTacka(n.GetX(), n.GetY(), n.GetZ()));
            for (CTacka t : {CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1)})
            {
                t.Transformisi(p.polozaji[k]);
                Tacka(t);
            }
            Broj(p.kuke1[k]);
            Broj(p.kuke2[k]);
            Broj(p.prvi[k]);
        }
        for (int k = 0; k < p.preklopi.GetSize(); k++)
            Realan(p.preklopi[k]);
    }
    unsigned long long Vrednost() const { return m_h; }

private:
    void Rec(unsigned long long v)
    {
        for (int b = 0; b < 8; b++)
        {
            m_h ^= (v >> (8 * b)) & 0xFF;
            m_h *= 0x100000001B3ull;
        }
    }
    void Broj(long long v) { Rec(static_cast<unsigned long long>(v)); }
    void Realan(double v) { Rec(std::bit_cast<unsigned long long>(v)); }
    void Tacka(const CTacka& t)
    {
        Realan(t.GetX());
        Realan(t.GetY());
        Realan(t.GetZ());
    }
    unsigned long long m_h = 0xCBF29CE484222325ull;
};
} // namespace

// The division gives the very same pieces, placements and laps, bit for bit, as it always has
// over every mode, with and without shares, hooks, a reduced lap, developed segments, an arc
// and a bar out of any plane.
TEST(PodelaSipke, SameResultsBitForBit)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d saLukom;
    saLukom.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 2, 0)), TPL_KRAJ, 0, tol);
    saLukom.DodajSegment(CDuz(CTacka(0, 2, 0), CTacka(3, 2, 0)), TPL_KRAJ, 0, tol);
    int err = 1;
    saLukom.DodajSegment(CLuk(CTacka(3, 2, 0), CTacka(4, 3, 0), CTacka(5, 2, 0), err), TPL_KRAJ, 0, tol);
    ASSERT_EQ(err, 0);
    saLukom.DodajSegment(CDuz(CTacka(5, 2, 0), CTacka(25, 2, 0)), TPL_KRAJ, 0, tol);
    saLukom.DodajSegment(CDuz(CTacka(25, 2, 0), CTacka(25, 0, 0)), TPL_KRAJ, 0, tol);
    CTransform nagib;
    nagib.Rotiraj(CTacka(3, 0, 0), CVektor(1, 1, 0), 0.6);
    saLukom.Transformisi(nagib);
    const CPoliLinija3d izvanRavni =
        Poli({CTacka(0, 0, 1), CTacka(0, 0, 0), CTacka(21.35, 0, 0), CTacka(21.35, 1, 0)});
    const CPoliLinija3d tri = Kraci({1, 21.35, 1}), L2996 = Prava(29.96);
    auto u = [](int nacin, std::vector<int> razlomci = {}, double preklop = 0.73)
    {
        Ulaz r;
        r.nacin = nacin;
        r.preklop = preklop;
        r.razlomci = std::move(razlomci);
        return r;
    };
    Ulaz kuke = u(0);
    kuke.kuka1 = 0.15, kuke.kuka2 = 0.2, kuke.kukaNastavka = 0.19, kuke.tipNastavka = etkKuka;
    Ulaz smanjen = u(0);
    smanjen.smanjenje = 0.1;
    Ulaz razvijena = u(1);
    razvijena.segmenti = {0.95, 21.3, 0.95};
    razvijena.ukupno = 23.2;
    Ulaz zadato = u(8);
    zadato.n1 = 1, zadato.n2 = 3;
    struct Slucaj
    {
        const char* sta;
        const CPoliLinija3d& sipka;
        Ulaz ulaz;
        unsigned long long otisak;
    };
    const Slucaj slucajevi[] = {
        {"three legs, mode 0, 1/4; 1/3", tri, u(0, {4, 3}), 0xad7175c49c8e7175ull},
        {"three legs, mode 1, 1/4; 1/3", tri, u(1, {4, 3}), 0xcd8f88e9c9c3848dull},
        {"three legs, mode 2, 1/4; 1/3", tri, u(2, {4, 3}), 0xad7175c49c8e7175ull},
        {"three legs, mode 3, 1/4; 1/3", tri, u(3, {4, 3}), 0x6fdf9feab7c2012eull},
        {"three legs, mode 4", tri, u(4), 0xb2929e182275b1c3ull},
        {"three legs, mode 5", tri, u(5, {4, 3}), 0x6fdf9feab7c2012eull},
        {"three legs, mode 6", tri, u(6), 0x73fb81ac0c1d4768ull},
        {"three legs, mode 7", tri, u(7), 0x3814e63aaee1b04aull},
        {"three legs, mode 8", tri, u(8), 0x6d8b171f8bfe8b6ull},
        {"three legs, mode 9", tri, u(9), 0x6d8b171f8bfe8b6ull},
        {"three legs, no splicing", tri, u(-1), 0x324eb1d7b59ee84bull},
        {"three legs, mode 8 in three parts", tri, zadato, 0xfa19a3a94fc5b900ull},
        {"three legs, developed segments", tri, razvijena, 0x379ab9e6b17d6dd4ull},
        {"three legs, lap on the first leg", Kraci({2, 20, 2}), u(0), 0x2ee4949c2c7d0345ull},
        {"straight, mode 0", L2996, u(0), 0x3535b57edc791e67ull},
        {"straight, mode 6", L2996, u(6, {4, 3}), 0xbe9a075cadd19e83ull},
        {"straight, hooks", L2996, kuke, 0xfb81fb8e0c65297eull},
        {"straight, reduced lap", Prava(23.35), smanjen, 0xaa37d332a5ba0fc4ull},
        {"straight, a gap", L2996, u(0, {}, -0.05), 0xb1cfe82633d6fd26ull},
        {"inclined with an arc, mode 1", saLukom, u(1), 0x8b5c62605f162f1aull},
        {"inclined with an arc, mode 3", saLukom, u(3), 0xf8eb31c92a2a7bbcull},
        {"out of any plane, mode 0", izvanRavni, u(0, {4, 3}), 0x3a4bb3dbfbb18f3aull},
        {"out of any plane, mode 1", izvanRavni, u(1, {4, 3}), 0xb070eab344ec93e8ull},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(OtisakPodele(Podeli(c.sipka, c.ulaz)).Vrednost(), c.otisak)
            << c.sta << ": 0x" << std::hex << OtisakPodele(Podeli(c.sipka, c.ulaz)).Vrednost() << "ull";
    // Lists holding the pieces of the cases before (twice round) give the same.
    Podela ponovo;
    for (int krug = 0; krug < 2; krug++)
        for (const Slucaj& c : slucajevi)
        {
            PodeliU(ponovo, CGeometrijaSipke(c.sipka), c.ulaz);
            EXPECT_EQ(OtisakPodele(ponovo).Vrednost(), c.otisak) << c.sta << " after others";
        }
}

namespace
{
// A fixed stream of numbers (splitmix64), the same on every machine.
class Niz
{
public:
    explicit Niz(unsigned long long seme) : m_s(seme) {}
    unsigned long long Sledeci()
    {
        unsigned long long z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [a, b).
    double Realan(double a, double b) { return a + (b - a) * static_cast<double>(Sledeci() >> 11) * 0x1p-53; }
    int Ceo(int n) { return static_cast<int>(Sledeci() % static_cast<unsigned long long>(n)); }

private:
    unsigned long long m_s;
};

// A bar of 1 to 6 legs, one of them long, bent in its plane, a third of them with an arc between two legs, a
// fifth bent out of the plane at one node, turned about a random axis through a random point.
CPoliLinija3d SlucajnaSipka(Niz& niz)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    const int kraka = 1 + niz.Ceo(6);
    const int luk = kraka > 1 && niz.Ceo(3) == 0 ? niz.Ceo(kraka - 1) : -1;
    const int izvan = kraka > 2 && niz.Ceo(5) == 0 ? 1 + niz.Ceo(kraka - 1) : -1;
    const int dugi = niz.Ceo(kraka);
    CTacka t(0, 0, 0);
    double ugao = 0, z = 0;
    for (int i = 0; i < kraka; i++)
    {
        const double d = i == dugi ? niz.Realan(8.0, 40.0) : niz.Realan(0.2, 2.5);
        if (i == izvan) z = niz.Realan(0.3, 2.0);
        const CTacka sledeca(t.GetX() + d * std::cos(ugao), t.GetY() + d * std::sin(ugao), z);
        p.DodajSegment(CDuz(t, sledeca), TPL_KRAJ, 0, tol);
        t = sledeca;
        if (i == luk)
        {
            // Half a turn of radius r to the left.
            const double r = niz.Realan(0.1, 1.0);
            const CVektor levo(-std::sin(ugao) * r, std::cos(ugao) * r, 0);
            const CVektor napred(std::cos(ugao) * r, std::sin(ugao) * r, 0);
            int err = 1;
            const CTacka kraj = t + levo * 2.0;
            p.DodajSegment(CLuk(t, t + levo + napred, kraj, err), TPL_KRAJ, 0, tol);
            t = kraj;
            ugao += std::numbers::pi;
        }
        else
            ugao += niz.Realan(-2.5, 2.5);
    }
    CTransform T;
    // Drawn one by one: the order of a call's arguments is the compiler's.
    double v[7];
    for (int i = 0; i < 7; i++)
        v[i] = i < 2    ? niz.Realan(-50, 50)
               : i == 2 ? niz.Realan(-5, 5)
               : i < 6  ? niz.Realan(-1, 1)
                        : niz.Realan(-3.2, 3.2);
    T.Rotiraj(CTacka(v[0], v[1], v[2]), CVektor(v[3], v[4], v[5]), v[6]);
    if (niz.Ceo(4) != 0) p.Transformisi(T);
    return p;
}
} // namespace

// Bars drawn at random (a fixed stream: legs, bends, arcs, out of plane, turned anywhere)
// divided in every mode with random laps, shares, hooks and stock lengths give the very same
// pieces, placements and laps, bit for bit, as they always have.
TEST(PodelaSipke, RandomBarsSameResultsBitForBit)
{
    Niz niz(242);
    unsigned long long otisak = 0;
    int podeljenih = 0;
    for (int i = 0; i < 3000; i++)
    {
        const CPoliLinija3d sipka = SlucajnaSipka(niz);
        Ulaz u;
        u.nacin = niz.Ceo(11) - 1;
        u.preklop = niz.Realan(0.3, 1.2);
        u.nabavna = niz.Ceo(2) ? 12.0 : niz.Realan(4.0, 14.0);
        if (niz.Ceo(2)) u.razlomci = {4, 3};
        if (niz.Ceo(4) == 0) u.smanjenje = niz.Realan(0.0, 0.3);
        if (niz.Ceo(5) == 0)
        {
            u.kuka1 = niz.Realan(0.0, 0.3), u.kuka2 = niz.Realan(0.0, 0.3);
            u.kukaNastavka = niz.Realan(0.0, 0.2);
            u.tipNastavka = etkKuka;
        }
        if (u.nacin == 8 && niz.Ceo(2)) u.n1 = 1, u.n2 = 2 + niz.Ceo(4);
        const Podela p = Podeli(sipka, u);
        podeljenih += p.rezultat == 0;
        otisak = otisak * 0x100000001B3ull ^ OtisakPodele(p).Vrednost();
    }
    // Most of them divide, so the pieces are what the fingerprint covers.
    EXPECT_GT(podeljenih, 2000) << podeljenih;
    EXPECT_EQ(otisak, 0x2861e7915f3d7f7cull) << "0x" << std::hex << otisak << "ull";
}

// A bar divided again after it changed in place takes its new plane: each change gives what a
// bar built afresh from the changed polyline gives, bit for bit, and so does a copy.
TEST(PodelaSipke, ABarChangedInPlaceIsDividedByItsNewPlane)
{
    const CToler& tol = CToler::gDefltTol;
    // The polyline rebuilt segment by segment, carrying nothing worked out before.
    auto iznova = [&](const CPoliLinija3d& p)
    {
        CPoliLinija3d r;
        for (int i = 0; i < p.BrojSegmenata(); i++)
        {
            CDuz duz;
            CLuk luk;
            if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D)
                r.DodajSegment(luk, TPL_KRAJ, 0, tol);
            else
                r.DodajSegment(duz, TPL_KRAJ, 0, tol);
        }
        return r;
    };
    Ulaz u;
    u.preklop = 0.73;
    u.razlomci = {4, 3};
    const CPoliLinija3d tri = Kraci({1, 21.35, 1});
    CTransform nagib;
    nagib.Rotiraj(CTacka(3, 0, 0), CVektor(1, 1, 0), 0.6);
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(0, 1, 0), std::numbers::pi / 2);
    struct Slucaj
    {
        const char* sta;
        std::function<void(CGeometrijaSipke&)> promena;
    };
    const Slucaj slucajevi[] = {
        {"tilted", [&](CGeometrijaSipke& g) { g.Transformisi(nagib); }},
        {"turned into the YZ plane", [&](CGeometrijaSipke& g) { g.Transformisi(okret); }},
        {"another polyline",
         [&](CGeometrijaSipke& g) {
             g.SetPoliLinija3d(Kraci({2, 20, 2}), tol);
         }},
        {"out of any plane",
         [&](CGeometrijaSipke& g)
         {
             g.SetPoliLinija3d(
                 Poli({CTacka(0, 0, 1), CTacka(0, 0, 0), CTacka(21.35, 0, 0), CTacka(21.35, 1, 0)}), tol);
         }},
        {"assigned afresh", [&](CGeometrijaSipke& g) { g = CGeometrijaSipke(iznova(tri)); }},
    };
    for (const Slucaj& c : slucajevi)
    {
        CGeometrijaSipke g(tri);
        ASSERT_EQ(Podeli(g, u).rezultat, 0) << c.sta;
        c.promena(g);
        const Podela posle = Podeli(g, u);
        const unsigned long long iznovaOtisak =
            OtisakPodele(Podeli(CGeometrijaSipke(iznova(g.GetPoliLinija3d())), u)).Vrednost();
        EXPECT_EQ(OtisakPodele(posle).Vrednost(), iznovaOtisak) << c.sta;
        const CGeometrijaSipke kopija(g);
        EXPECT_EQ(OtisakPodele(Podeli(kopija, u)).Vrednost(), iznovaOtisak) << c.sta;
    }
    // The tilt moves the straight middle piece's normal off the z axis.
    CGeometrijaSipke g(tri);
    const Podela ravna = Podeli(g, u);
    g.Transformisi(nagib);
    const Podela nagnuta = Podeli(g, u);
    ASSERT_EQ(ravna.delovi.GetSize(), 3);
    ASSERT_EQ(nagnuta.delovi.GetSize(), 3);
    CVektor n0 = ravna.delovi[1].GetNormala(), n1 = nagnuta.delovi[1].GetNormala();
    n0.Transformisi(ravna.polozaji[1]);
    n1.Transformisi(nagnuta.polozaji[1]);
    EXPECT_TRUE(n0.Kolinearan(CVektor::zVektor, tol));
    EXPECT_FALSE(n1.Kolinearan(CVektor::zVektor, tol));
}

// The developed length of each segment of a bent bar: a rounding arc half to either neighbour,
// and with the hooks the whole bar. A position outside a drawing counts 0.01 m per unit.
TEST(DuzinaSegmenta, SegmentsAndHooksMakeTheScheduleLength)
{
    CPozicijaSipke prava;
    prava.SetStrCelik(L"B500B");
    prava.SetStrOblArm(L"12");
    prava.SetGeometrijuSipke(CGeometrijaSipke(Prava(200)));
    EXPECT_NEAR(prava.DuzinaSegmentaZaSpecifikaciju(0).Konstanta(), 2.00, 1e-9);
    EXPECT_EQ(prava.DuzinaSegmentaZaSpecifikaciju(1).Konstanta(), 0.0);
    EXPECT_EQ(prava.DuzinaSegmentaZaSpecifikaciju(-1).Konstanta(), 0.0);

    // Legs of 0.5, 3 and 0.5 m, bent round R2 / 2 + d / 2 = 0.030 m.
    const double r = 0.030, cetvrt = r * std::numbers::pi / 2;
    for (auto [kuka1, kuka2] : {std::pair{etkSlobodan, etkSlobodan}, std::pair{etkKuka, etkKukaObrnuta},
                                std::pair{etkKuka, etkSlobodan}})
    {
        SCOPED_TRACE(kuka1 * 10 + kuka2);
        CPozicijaSipke u;
        u.SetStrCelik(L"B500B");
        u.SetStrOblArm(L"12");
        u.SetGeometrijuSipke(CGeometrijaSipke(Kraci({50, 300, 50})));
        u.SetTipKuke(1, kuka1);
        u.SetTipKuke(2, kuka2);
        // An end leg has half its rounding arc; a hooked end gives the hook's bend its r too.
        EXPECT_NEAR(u.DuzinaSegmentaZaSpecifikaciju(0).Konstanta(),
                    0.50 - r + cetvrt / 2 - (kuka1 != etkSlobodan ? r : 0), 1e-9);
        EXPECT_NEAR(u.DuzinaSegmentaZaSpecifikaciju(1).Konstanta(), 3.00 - 2 * r + cetvrt, 1e-9);
        EXPECT_NEAR(u.DuzinaSegmentaZaSpecifikaciju(2).Konstanta(),
                    0.50 - r + cetvrt / 2 - (kuka2 != etkSlobodan ? r : 0), 1e-9);
        double h1 = 0, h2 = 0;
        u.DuzineKukaZaSpecifikaciju(h1, h2);
        double zbir = h1 + h2;
        for (int i = 0; i < 3; i++)
            zbir += u.DuzinaSegmentaZaSpecifikaciju(i).Konstanta();
        EXPECT_NEAR(zbir, u.DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-9);
    }

    // A ring of radius 20 with a lap of 5 counts as the polyline it is drawn as, segment by
    // segment.
    CPozicijaSipke krug;
    krug.SetStrCelik(L"B500B");
    krug.SetStrOblArm(L"12");
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    krug.SetGeometrijuSipke(g);
    CGeometrijaSipke poli(g);
    poli.PoliLinearizuj();
    const CPoliLinija3d& p = poli.GetPoliLinija3d();
    ASSERT_GT(p.BrojSegmenata(), 0);
    double ukupno = 0;
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        CDuz duz;
        CLuk luk;
        const double d = p.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? luk.Duzina()
                                                                                              : duz.Duzina();
        EXPECT_NEAR(0.01 * d, krug.DuzinaSegmentaZaSpecifikaciju(i).Konstanta(), 1e-9) << i;
        ukupno += d;
    }
    EXPECT_EQ(0.0, krug.DuzinaSegmentaZaSpecifikaciju(p.BrojSegmenata()).Konstanta());
    EXPECT_NEAR(2 * std::numbers::pi * 20 + 5, ukupno, 1e-6) << "the ring and its lap";
}

} // namespace PozicijaSipkeNastavljanjeTests
