#include "geometryzvx/contours/PripadnostKonturi.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace PripadnostKonturiTests
{
namespace
{
// A star of n nodes about the origin whose every third edge is an arc bulging outwards, with
// some nodes on the line y = 3 so that rays run along edges.
CPoliLinija2d Zvezda(int n, std::mt19937_64& g)
{
    std::uniform_real_distribution<double> r(4, 10);
    std::vector<CTacka2d> t;
    for (int k = 0; k < n; k++)
    {
        const double u = 2 * std::numbers::pi * k / n;
        double rk = r(g);
        if (k % 5 == 1 && std::sin(u) > 0.3 && std::sin(u) < 0.75) rk = 3 / std::sin(u);
        t.emplace_back(rk * std::cos(u), rk * std::sin(u));
    }
    CPoliLinija2d p;
    for (int k = 0; k < n; k++)
    {
        const CTacka2d a = t[k], b = t[(k + 1) % n];
        if (k % 3 == 0)
        {
            const CTacka2d s((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
            const double f = 1 + 0.05 * CTacka2d::OdstojanjeTacaka(a, b) / std::hypot(s.GetX(), s.GetY());
            p.DodajLukBezProvereSamopresec(Luk(a, CTacka2d(s.GetX() * f, s.GetY() * f), b), CToler::gDefltTol,
                                           false);
        }
        else
            p.DodajDuzBezProvereSamopresec(CDuz2d(a, b), CToler::gDefltTol, false);
    }
    return p;
}
} // namespace

// The indexed answer equals TackaPripadaKonturi for random points, the nodes, points on the
// nodes' horizontal lines and points within the tolerance of the outline.
TEST(PripadnostKonturi, IstoKaoTackaPripadaKonturi)
{
    CToler const& tol = CToler::gDefltTol;
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> x(-12, 12), f(0, 1), e(-2e-4, 2e-4);
    int kodovi[3] = {0, 0, 0};
    for (int n : {5, 23, 120})
    {
        const CPoliLinija2d p = Zvezda(n, g);
        ASSERT_TRUE(p.IspravnaKontura(tol)) << n;
        const CPripadnostKonturi u(p, tol);
        std::vector<CTacka2d> tacke;
        for (int i = 0; i < 400; i++)
            tacke.emplace_back(x(g), x(g));
        for (int k = 0; k < p.BrojSegmenata(); k++)
        {
            const CTacka2d c = p.GetCvor(k);
            tacke.push_back(c);
            tacke.emplace_back(c.GetX() - 3 * f(g), c.GetY());
            tacke.emplace_back(c.GetX() + e(g), c.GetY() + e(g));
            CSegment2d* seg = nullptr;
            p.GetSegment(k, seg);
            const CTacka2d m = seg->Linear(f(g));
            delete seg;
            tacke.emplace_back(m.GetX() + e(g), m.GetY() + e(g));
        }
        for (auto const& t : tacke)
        {
            const int ocekivan = p.TackaPripadaKonturi(t, tol);
            ASSERT_EQ(ocekivan, u.Polozaj(t)) << n << " nodes, point " << t.GetX() << ", " << t.GetY();
            kodovi[ocekivan]++;
        }
    }
    // The points reach every answer.
    EXPECT_GT(kodovi[0], 0);
    EXPECT_GT(kodovi[1], 0);
    EXPECT_GT(kodovi[2], 0);
}

// Arcs are built once and kept: an arc entry whose points are collinear stays its chord, and
// asking again gives the same answers.
TEST(PripadnostKonturi, LukoviJednomGradjeni)
{
    CToler const& tol = CToler::gDefltTol;
    // The bottom entry is collinear; the right side bulges out to x = 12.
    const CPoliLinija2d p = IzZapisa({{0, 0}, {10, 0, true, 5, 0}, {10, 10, true, 12, 5}, {0, 10}, {0, 0}});
    ASSERT_TRUE(p.IspravnaKontura(tol));
    const CPripadnostKonturi u(p, tol);
    const struct
    {
        double x, y;
        int polozaj;
    } tacke[] = {
        {5, 0, 1},    {5, -0.5, 0}, {5, 0.5, 2}, {11, 5, 2}, {12, 5, 1},
        {12.5, 5, 0}, {11.9, 1, 0}, {-1, 0, 0},  {10, 0, 1}, {5, 5, 2},
    };
    for (int krug = 0; krug < 2; krug++)
        for (auto const& t : tacke)
        {
            const CTacka2d q(t.x, t.y);
            EXPECT_EQ(t.polozaj, p.TackaPripadaKonturi(q, tol)) << t.x << ", " << t.y;
            EXPECT_EQ(t.polozaj, u.Polozaj(q)) << krug << ": " << t.x << ", " << t.y;
        }
}

// An open polyline is no contour: every point is outside.
TEST(PripadnostKonturi, NijeKontura)
{
    const CPoliLinija2d otvorena = Linije({{0, 0}, {10, 0}, {10, 10}});
    const CPripadnostKonturi u(otvorena, CToler::gDefltTol);
    EXPECT_EQ(0, u.Polozaj(CTacka2d(9, 1)));
    EXPECT_EQ(0, u.Polozaj(CTacka2d(5, 0)));
}

} // namespace PripadnostKonturiTests
