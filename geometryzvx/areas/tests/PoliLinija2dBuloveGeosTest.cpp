// The contour Booleans on seeded random polygons, against the areas an outside geometry
// library gives for the same polygons.
#include "geometryzvx/areas/tests/PoliLinija2dBulovePomoc.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numbers>
#include <random>

namespace PoliLinija2dBuloveGeosTests
{
namespace
{
using Tacke = std::vector<std::pair<double, double>>;

// A star-shaped polygon of 4 to 24 vertices about c.
Tacke Zvezda(std::mt19937_64& g, double cx, double cy)
{
    std::uniform_int_distribution<int> broj(4, 24);
    std::uniform_real_distribution<double> ugao(0, 2 * std::numbers::pi), poluprecnik(2, 10);
    const int n = broj(g);
    std::vector<double> uglovi(n);
    for (auto& u : uglovi)
        u = ugao(g);
    std::sort(uglovi.begin(), uglovi.end());
    Tacke t;
    for (double u : uglovi)
    {
        const double r = poluprecnik(g);
        t.emplace_back(cx + r * std::cos(u), cy + r * std::sin(u));
    }
    return t;
}

// Nearly degenerate variants of b against a: shared vertices, vertices on a's edges, and
// a copy of a turned by a hair.
void Izrodi(std::mt19937_64& g, int vrsta, Tacke const& a, Tacke& b)
{
    std::uniform_int_distribution<size_t> ia(0, a.size() - 1), ib(0, b.size() - 1);
    switch (vrsta)
    {
    case 1:
        for (int k = 0; k < 2; k++)
            b[ib(g)] = a[ia(g)];
        break;
    case 2:
        for (int k = 0; k < 2; k++)
        {
            const size_t i = ia(g), j = (i + 1) % a.size();
            b[ib(g)] = {(a[i].first + a[j].first) / 2, (a[i].second + a[j].second) / 2};
        }
        break;
    case 3:
    {
        const double u = 1e-3, c = std::cos(u), s = std::sin(u);
        b.clear();
        for (auto [x, y] : a)
            b.emplace_back(0.5 + c * x - s * y, 0.3 + s * x + c * y);
        break;
    }
    default:
        break;
    }
}

// The polygon as a contour; false when it does not close or crosses itself.
bool Kontura(Tacke const& t, CPoliLinija2d& p)
{
    for (size_t i = 0; i < t.size(); i++)
    {
        auto [x1, y1] = t[i];
        auto [x2, y2] = t[(i + 1) % t.size()];
        if (!p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(x1, y1), CTacka2d(x2, y2)), CToler::gDefltTol,
                                            false))
            return false;
    }
    return p.IspravnaKontura(CToler::gDefltTol);
}

std::string Tekst(Tacke const& t)
{
    std::string s;
    char broj[80];
    for (auto [x, y] : t)
    {
        std::snprintf(broj, sizeof broj, " %.17g,%.17g", x, y);
        s += broj;
    }
    return s;
}

struct Geos
{
    GEOSContextHandle_t h = GEOS_init_r();
    ~Geos() { GEOS_finish_r(h); }

    GEOSGeometry* Poligon(Tacke const& t) const
    {
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, (unsigned)t.size() + 1, 2);
        for (size_t i = 0; i <= t.size(); i++)
        {
            GEOSCoordSeq_setX_r(h, s, (unsigned)i, t[i % t.size()].first);
            GEOSCoordSeq_setY_r(h, s, (unsigned)i, t[i % t.size()].second);
        }
        return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
    }

    // The area of g, which it takes.
    double Povrsina(GEOSGeometry* g) const
    {
        double p = -1;
        if (g) GEOSArea_r(h, g, &p);
        GEOSGeom_destroy_r(h, g);
        return p;
    }
};

// Compares the results on seeds 1..400 with the outside library; with unija also the union.
void PremaSpoljnojBiblioteci(bool saUnijom)
{
    Geos geos;
    // A copy turned by a hair crosses its original at angles far below the default
    // tolerance, which would move those crossings by more than the comparison allows.
    const CToler fina(1e-8, 1e-8, 1e-8, new CToler(1e-9, 1e-9, 1e-9, nullptr));
    int provereno = 0;
    for (unsigned seme = 1; seme <= 400; seme++)
    {
        std::mt19937_64 g(seme);
        const Tacke a = Zvezda(g, 0, 0);
        std::uniform_real_distribution<double> pomak(-12, 12);
        Tacke b = Zvezda(g, pomak(g), pomak(g));
        Izrodi(g, seme % 4, a, b);
        CToler const& tol = seme % 4 == 3 ? fina : CToler::gDefltTol;
        CPoliLinija2d pa, pb;
        if (!Kontura(a, pa) || !Kontura(b, pb)) continue;
        GEOSGeometry* ga = geos.Poligon(a);
        GEOSGeometry* gb = geos.Poligon(b);
        const double presek = geos.Povrsina(GEOSIntersection_r(geos.h, ga, gb));
        const double unija = geos.Povrsina(GEOSUnion_r(geos.h, ga, gb));
        const double aMinusB = geos.Povrsina(GEOSDifference_r(geos.h, ga, gb));
        const double bMinusA = geos.Povrsina(GEOSDifference_r(geos.h, gb, ga));
        GEOSGeom_destroy_r(geos.h, ga);
        GEOSGeom_destroy_r(geos.h, gb);

        const IshodBulove r = ProveriBulove(pa, pb, tol, saUnijom);
        const double eps = 1e-9 * (r.a + r.b);
        // Touching in one node leaves no result by design.
        const bool dodir = r.razlaganje == OPL_NEMA_REZULTATA && presek <= eps;
        auto razlicito = [&](double nase, double njihovo)
        { return !dodir && std::abs(nase - njihovo) > eps; };
        if (!r.greske.empty() || r.razlaganje == OPL_NIJE_KONTURA ||
            (r.razlaganje == OPL_NEMA_REZULTATA && !dodir) || razlicito(r.aIb, presek) ||
            razlicito(r.aMinusB, aMinusB) || razlicito(r.bMinusA, bMinusA) ||
            (saUnijom && r.unija != OPL_NEMA_REZULTATA && razlicito(r.aIliB, unija)))
            ADD_FAILURE() << "seed " << seme << "\na" << Tekst(a) << "\nb" << Tekst(b) << "\ndecomposition "
                          << ImeOdnosa(r.razlaganje) << ", union " << ImeOdnosa(r.unija) << "\na - b "
                          << r.aMinusB << " / " << aMinusB << ", b - a " << r.bMinusA << " / " << bMinusA
                          << ", a & b " << r.aIb << " / " << presek << ", a | b " << r.aIliB << " / " << unija
                          << "\n"
                          << r.greske;
        provereno++;
    }
    // Most random stars are simple; a generator that made none would test nothing.
    EXPECT_GT(provereno, 200);
}
} // namespace

TEST(PoliLinija2dBulove, PremaSpoljnojBiblioteci)
{
    PremaSpoljnojBiblioteci(false);
}

// The union as well: on about 2 % of the pairs it has a pocket outside both contours that
// touches its outline in a node (seed 353: b's edge runs from a node it shares with a across a
// notch of a); the pocket is a hole of the union.
TEST(PoliLinija2dBulove, UnijaPremaSpoljnojBiblioteci)
{
    PremaSpoljnojBiblioteci(true);
}

// Two regular polygons of 1000 vertices whose crossings cut an edge a hair from its end: the
// short piece that starts the intersection's outline once made smoothing take it for the line
// of the next hundred edges, and the intersection lost area. Each result has the outside
// library's area.
TEST(PoliLinija2dBulove, MnogouglovePremaSpoljnojBiblioteci)
{
    Geos geos;
    auto mnogougao = [](double cx)
    {
        Tacke t;
        for (int k = 0; k < 1000; k++)
        {
            const double u = 2 * std::numbers::pi * k / 1000 + 0.1;
            t.emplace_back(cx + 10 * std::cos(u), 10 * std::sin(u));
        }
        return t;
    };
    const Tacke a = mnogougao(0), b = mnogougao(7);
    CPoliLinija2d pa, pb;
    ASSERT_TRUE(Kontura(a, pa));
    ASSERT_TRUE(Kontura(b, pb));
    GEOSGeometry* ga = geos.Poligon(a);
    GEOSGeometry* gb = geos.Poligon(b);
    const double presek = geos.Povrsina(GEOSIntersection_r(geos.h, ga, gb));
    const double unija = geos.Povrsina(GEOSUnion_r(geos.h, ga, gb));
    const double aMinusB = geos.Povrsina(GEOSDifference_r(geos.h, ga, gb));
    const double bMinusA = geos.Povrsina(GEOSDifference_r(geos.h, gb, ga));
    GEOSGeom_destroy_r(geos.h, ga);
    GEOSGeom_destroy_r(geos.h, gb);

    const IshodBulove r = ProveriBulove(pa, pb, CToler::gDefltTol);
    EXPECT_EQ("", r.greske);
    EXPECT_STREQ("OPL_PREKLAPANJE", ImeOdnosa(r.razlaganje));
    EXPECT_STREQ("OPL_PREKLAPANJE", ImeOdnosa(r.unija));
    const double eps = 1e-9 * (r.a + r.b);
    EXPECT_NEAR(presek, r.aIb, eps);
    EXPECT_NEAR(aMinusB, r.aMinusB, eps);
    EXPECT_NEAR(bMinusA, r.bMinusA, eps);
    EXPECT_NEAR(unija, r.aIliB, eps);
}

} // namespace PoliLinija2dBuloveGeosTests
