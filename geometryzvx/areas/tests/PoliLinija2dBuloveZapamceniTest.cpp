// The contour Booleans on 3 000 seeded random pairs, straight and with arcs, against the answers
// stored in tests/data/OperacijeKonturaIshodi.txt: every relation, the number of contours and
// nodes of every result and their areas stay as they were.
#include "geometryzvx/areas/tests/PoliLinija2dBulovePomoc.h"

#include "testkit/JednakiRedovi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace PoliLinija2dBuloveZapamceniTests
{
namespace
{
struct Cvor
{
    double x, y, izboc;
};

// A star-shaped polygon of 4 to 16 vertices about c; with lukovi about every third edge is an
// arc of a small bulge either way.
std::vector<Cvor> Zvezda(std::mt19937_64& g, double cx, double cy, bool lukovi)
{
    std::uniform_int_distribution<int> broj(4, 16), treci(0, 2);
    std::uniform_real_distribution<double> ugao(0, 2 * std::numbers::pi), poluprecnik(2, 10),
        izboc(-0.3, 0.3);
    const int n = broj(g);
    std::vector<double> uglovi(n);
    for (auto& u : uglovi)
        u = ugao(g);
    std::sort(uglovi.begin(), uglovi.end());
    std::vector<Cvor> t;
    for (double u : uglovi)
    {
        const double r = poluprecnik(g);
        const double b = lukovi && treci(g) == 0 ? izboc(g) : 0.0;
        t.push_back({cx + r * std::cos(u), cy + r * std::sin(u), std::abs(b) < 0.02 ? 0.0 : b});
    }
    return t;
}

// Nearly degenerate variants of b against a: shared vertices, vertices on a's chords, and a copy
// of a turned by a hair.
void Izrodi(std::mt19937_64& g, int vrsta, std::vector<Cvor> const& a, std::vector<Cvor>& b)
{
    std::uniform_int_distribution<size_t> ia(0, a.size() - 1), ib(0, b.size() - 1);
    if (vrsta == 1)
        for (int k = 0; k < 2; k++)
        {
            const Cvor c = a[ia(g)];
            Cvor& d = b[ib(g)];
            d.x = c.x;
            d.y = c.y;
        }
    else if (vrsta == 2)
        for (int k = 0; k < 2; k++)
        {
            const size_t i = ia(g), j = (i + 1) % a.size();
            Cvor& d = b[ib(g)];
            d.x = (a[i].x + a[j].x) / 2;
            d.y = (a[i].y + a[j].y) / 2;
        }
    else if (vrsta == 3)
    {
        const double u = 1e-3, c = std::cos(u), s = std::sin(u);
        b.clear();
        for (Cvor const& t : a)
            b.push_back({0.5 + c * t.x - s * t.y, 0.3 + s * t.x + c * t.y, t.izboc});
    }
}

std::string Tekst(std::vector<Cvor> const& t)
{
    std::string s;
    char broj[120];
    for (Cvor const& c : t)
    {
        if (c.izboc != 0)
            std::snprintf(broj, sizeof broj, " %.17g,%.17g,%.17g", c.x, c.y, c.izboc);
        else
            std::snprintf(broj, sizeof broj, " %.17g,%.17g", c.x, c.y);
        s += broj;
    }
    return s;
}

// The answers of every operation on pair seme, as one line: the relations of the relation, the
// intersection, the difference, the decomposition and the union; per result (a - b, b - a,
// a & b, intersection, difference, holes, union) its contours, nodes and area.
std::string Ishodi(unsigned seme)
{
    std::mt19937_64 g(seme);
    const bool lukovi = seme % 2 == 0;
    const std::vector<Cvor> a = Zvezda(g, 0, 0, lukovi);
    std::uniform_real_distribution<double> pomak(-12, 12);
    // Drawn in a fixed order (the stored answers were made with y drawn first).
    const double by = pomak(g);
    const double bx = pomak(g);
    std::vector<Cvor> b = Zvezda(g, bx, by, lukovi);
    Izrodi(g, (seme / 2) % 4, a, b);
    // A copy turned by a hair crosses its original at angles far below the default tolerance.
    static const CToler fina(1e-8, 1e-8, 1e-8, new CToler(1e-9, 1e-9, 1e-9, nullptr));
    CToler const& tol = (seme / 2) % 4 == 3 ? fina : CToler::gDefltTol;
    CPoliLinija2d pa, pb;
    std::string greska;
    if (!KonturaIzTeksta(Tekst(a), pa, greska) || !KonturaIzTeksta(Tekst(b), pb, greska)) return "-";

    OCArray<CPoliLinija2d> amb, bma, aib, presek, razlika, rupe;
    CPoliLinija2d unija;
    std::ostringstream s;
    s << CPoliLinija2d::OdnosKontura(pa, pb, tol) << ' ' << CPoliLinija2d::PresekKontura(pa, pb, presek, tol)
      << ' ' << CPoliLinija2d::RazlikaKontura(pa, pb, razlika, tol) << ' '
      << CPoliLinija2d::RazlaganjeKonture(pa, pb, amb, bma, aib, tol) << ' '
      << CPoliLinija2d::UnijaKontura(pa, pb, unija, rupe, tol);
    char broj[40];
    auto dodaj = [&](int konture, int cvorovi, double povrsina)
    {
        std::snprintf(broj, sizeof broj, "%.12g", povrsina);
        s << ' ' << konture << ' ' << cvorovi << ' ' << broj;
    };
    for (OCArray<CPoliLinija2d> const* niz : {&amb, &bma, &aib, &presek, &razlika, &rupe})
    {
        int cvorovi = 0;
        for (int i = 0; i < niz->GetSize(); i++)
            cvorovi += (*niz)[i].BrojCvorova();
        dodaj(niz->GetSize(), cvorovi, ZbirPovrsina(*niz));
    }
    dodaj(unija.BrojCvorova() > 0, unija.BrojCvorova(), std::abs(unija.Povrsina(tol)));
    return s.str();
}

} // namespace

TEST(PoliLinija2dBulove, ZapamceniIshodiSlucajnihParova)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "geometryzvx/areas/tests/data/OperacijeKonturaIshodi.txt");
    ASSERT_TRUE(in);
    std::string linija;
    unsigned seme = 0;
    int razlicitih = 0, kontura = 0;
    while (std::getline(in, linija))
    {
        if (linija.empty() || linija[0] == '#') continue;
        const auto razmak = linija.find(' ');
        ASSERT_NE(razmak, std::string::npos) << linija;
        seme = (unsigned)std::stoul(linija.substr(0, razmak));
        const std::string zapamceno = linija.substr(razmak + 1), sada = Ishodi(seme);
        kontura += sada != "-";
        if (!JednakiRedovi(zapamceno, sada) && ++razlicitih <= 20)
            ADD_FAILURE() << "pair " << seme << "\nstored " << zapamceno << "\nnow    " << sada;
    }
    EXPECT_EQ(seme, 3000u);
    EXPECT_EQ(razlicitih, 0);
    // Most pairs are contours; a generator that made none would compare nothing.
    EXPECT_GT(kontura, 2000);
}

} // namespace PoliLinija2dBuloveZapamceniTests
