#include "geometryzvx/contours/MonotoniLanci.h"
#include "geometryzvx/contours/PripadnostKonturi.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace MonotoniLanciTests
{
namespace
{
using Okvir = CStabloGabarita::Okvir;

// A random walk of n nodes whose every fifth segment is an arc, with runs along the axes, steps
// of no length and steps that turn straight back.
CPoliLinija2d Setnja(int n, std::mt19937_64& g)
{
    std::uniform_real_distribution<double> r(-1, 1);
    std::uniform_int_distribution<int> vrsta(0, 5);
    CPoliLinija2d p;
    CTacka2d a(0, 0), pre(0, 0);
    for (int k = 0; k < n; k++)
    {
        CTacka2d b;
        switch (vrsta(g))
        {
        case 0:
            b = CTacka2d(a.GetX() + r(g), a.GetY());
            break;
        case 1:
            b = CTacka2d(a.GetX(), a.GetY() + r(g));
            break;
        case 2:
            b = a;
            break;
        case 3:
            b = pre;
            break;
        default:
            b = CTacka2d(a.GetX() + r(g), a.GetY() + r(g));
        }
        const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
        if (k % 5 == 4 && std::hypot(dx, dy) > 0.1)
            p.DodajLukBezProvereSamopresec(
                Luk(a, CTacka2d((a.GetX() + b.GetX()) / 2 - 0.2 * dy, (a.GetY() + b.GetY()) / 2 + 0.2 * dx),
                    b),
                CToler::gDefltTol, false);
        else if (!p.DodajDuzBezProvereSamopresec(CDuz2d(a, b), CToler::gDefltTol, false))
            continue;
        pre = a;
        a = b;
    }
    return p;
}

// Four lines along x, an arc and a line: few arcs, so the runs are cut around it.
CPoliLinija2d LinijePaLuk()
{
    CPoliLinija2d p = Linije({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    p.DodajLukBezProvereSamopresec(Luk(CTacka2d(4, 0), CTacka2d(4.5, 0.5), CTacka2d(5, 0)), CToler::gDefltTol,
                                   false);
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(5, 0), CTacka2d(6, 0)), CToler::gDefltTol, false);
    return p;
}

// The polylines the runs are cut from: one segment, lines that turn at every node, lines
// running back over each other, a staircase with a step of no length, lines and arcs, two
// touching at a node, and random walks.
std::vector<CPoliLinija2d> Primeri()
{
    std::vector<CPoliLinija2d> p;
    p.push_back(Linije({{0, 0}, {3, 1}}));
    p.push_back(Linije({{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {3, -2}, {0, 0}}));
    p.push_back(Linije({{0, 0}, {4, 0}, {1, 0}, {5, 0}, {5, 0}, {2, 0}}));
    p.push_back(Linije({{0, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 3}, {4, 3}, {4, 4}}));
    p.push_back(LukPaDuz());
    p.push_back(LinijePaLuk());
    p.push_back(Kvadrat());
    p.push_back(Linije({{2, 2}, {3, 5}, {6, 1}, {2, 2}}));
    std::mt19937_64 g(5);
    for (int n : {40, 300})
        p.push_back(Setnja(n, g));
    return p;
}

std::vector<int> SvaKojaSeku(std::vector<Okvir> const& okviri, Okvir const& q)
{
    std::vector<int> s;
    for (int i = 0; i < (int)okviri.size(); i++)
        if (okviri[i].Sece(q)) s.push_back(i);
    return s;
}
} // namespace

// Every box query finds exactly the segments whose own boxes meet it, in order, with the tree
// of the runs or without: boxes of segments and of nodes, rays, and boxes just clear of a node
// by one step of the last digit.
TEST(MonotoniLanci, PretragaKaoSvakiSegment)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (auto const& [d, stablo] : {std::pair{0.0, true}, {1e-4, true}, {1e-4, false}})
    {
        for (CPoliLinija2d const& p : Primeri())
        {
            const CMonotoniLanci l = CPripadnostKonturi::LanciOd(p, d, stablo);
            const std::vector<Okvir> okviri = CPripadnostKonturi::Okviri(p, d);
            ASSERT_EQ(l.BrojSegmenata(), (int)okviri.size());
            for (int s = 0; s < (int)okviri.size(); s++)
            {
                ASSERT_EQ(l.OkvirSegmenta(s).x0, okviri[s].x0);
                ASSERT_EQ(l.OkvirSegmenta(s).y1, okviri[s].y1);
            }
            std::vector<Okvir> upiti;
            for (Okvir const& o : okviri)
                upiti.push_back(o);
            for (int k = 0; k < p.BrojCvorova(); k++)
            {
                const double x = p.GetCvor(k).GetX() - d, y = p.GetCvor(k).GetY() - d;
                const double xl = std::nextafter(x, -inf), yl = std::nextafter(y, -inf);
                upiti.push_back({x, y, x, y});
                upiti.push_back({xl, yl, xl, yl});
                upiti.push_back({x, y, inf, y});
                upiti.push_back({-inf, yl, xl, yl});
            }
            std::vector<int> nadjeni;
            for (Okvir const& q : upiti)
            {
                l.Pretrazi(q, nadjeni);
                ASSERT_EQ(nadjeni, SvaKojaSeku(okviri, q)) << p.BrojSegmenata() << " " << q.x0 << " " << q.y0;
            }
        }
    }
}

// The pairs of two polylines' runs are exactly the pairs of segments whose boxes meet, the
// first's grown by the distance given, for every pair of the examples (each with itself too).
TEST(MonotoniLanci, ParoviKaoSvakiParSegmenata)
{
    const std::vector<CPoliLinija2d> primeri = Primeri();
    for (auto const& [da, db, d] : {std::tuple{0.0, 0.0, 0.0}, {1e-4, 2e-4, 4e-4}, {0.0, 0.5, 0.0}})
        for (CPoliLinija2d const& a : primeri)
            for (CPoliLinija2d const& b : primeri)
            {
                const CMonotoniLanci la = CPripadnostKonturi::LanciOd(a, da),
                                     lb = CPripadnostKonturi::LanciOd(b, db);
                const std::vector<Okvir> oa = CPripadnostKonturi::Okviri(a, da),
                                         ob = CPripadnostKonturi::Okviri(b, db);
                std::vector<std::pair<int, int>> ocekivani, parovi;
                for (int i = 0; i < (int)oa.size(); i++)
                    for (int j = 0; j < (int)ob.size(); j++)
                        if (oa[i].Prosiren(d).Sece(ob[j])) ocekivani.emplace_back(i, j);
                la.ParoviSa(lb, d, parovi);
                std::sort(parovi.begin(), parovi.end());
                ASSERT_EQ(parovi, ocekivani) << a.BrojSegmenata() << " " << b.BrojSegmenata() << " " << d;
            }
}

// The runs: a run of one for each arc (each segment when a quarter or more are arcs) and each
// line that turns back along an axis, one for lines heading one way whatever their steps of no
// length or along an axis; the nodes' box is told from them for lines only.
TEST(MonotoniLanci, Lanci)
{
    struct Slucaj
    {
        CPoliLinija2d p;
        int lanaca;
    };
    const Slucaj slucajevi[] = {
        {Linije({{0, 0}, {3, 1}}), 1},
        {Linije({{0, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 3}, {4, 3}, {4, 4}}), 1},
        {Linije({{0, 0}, {1, 2}, {2, 0}, {3, 2}}), 3},
        {Linije({{0, 0}, {4, 0}, {1, 0}, {5, 0}}), 3},
        {Kvadrat(), 2},
        {LukPaDuz(), 2},
        {LinijePaLuk(), 3},
    };
    for (Slucaj const& s : slucajevi)
    {
        const CMonotoniLanci l = CPripadnostKonturi::LanciOd(s.p, 0);
        EXPECT_EQ(l.BrojLanaca(), s.lanaca) << s.p.BrojSegmenata();
        double o[4];
        if (s.p.BrojLukova() != 0)
        {
            EXPECT_FALSE(l.OkvirCvorova(o));
            continue;
        }
        ASSERT_TRUE(l.OkvirCvorova(o));
        const CGabarit2d g = s.p.GetGabarit();
        EXPECT_EQ(o[0], g.GetMinTeme().GetX());
        EXPECT_EQ(o[1], g.GetMinTeme().GetY());
        EXPECT_EQ(o[2], g.GetMaxTeme().GetX());
        EXPECT_EQ(o[3], g.GetMaxTeme().GetY());
    }
}
} // namespace MonotoniLanciTests
