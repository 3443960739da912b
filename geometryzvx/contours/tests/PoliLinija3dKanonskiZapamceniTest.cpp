// The canonical position of seeded random and degenerate 3D polylines against the maps stored
// in tests/data/KanonskiPolozaji.txt: every entry stays exactly as it was, under the default
// and a fine tolerance.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"

#include "testkit/JednakiRedovi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace PoliLinija3dKanonskiZapamceniTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CTacka Tacka(std::mt19937_64& g, double od, double ka)
{
    std::uniform_real_distribution<double> k(od, ka);
    const double x = k(g), y = k(g);
    return CTacka(x, y, k(g));
}

// A turn about a random axis through the origin and a move.
CTransform Kretanje(std::mt19937_64& g)
{
    std::uniform_real_distribution<double> ugao(0, 2 * std::numbers::pi);
    CTransform T;
    const CTacka osa = Tacka(g, -1, 1);
    const double u = ugao(g);
    T.Rotiraj(CTacka::origin, CVektor(osa.GetX(), osa.GetY(), osa.GetZ() + 0.01), u);
    const CTacka pomak = Tacka(g, -50, 50);
    T.Transliraj(CVektor(pomak.GetX(), pomak.GetY(), pomak.GetZ()));
    return T;
}

CPoliLinija3d Pomerena(CPoliLinija3d p, CTransform const& T)
{
    p.Transformisi(T);
    return p;
}

// Polyline seme: by seme % 6 free spatial lines, planar lines on a grid (equal extents and
// legs), those moved and turned, lines and arcs, legs along the axes as a bent bar has them,
// and those moved and turned. A segment that does not attach is skipped.
CPoliLinija3d Slucajna(unsigned seme)
{
    std::mt19937_64 g(seme);
    std::uniform_int_distribution<int> broj(1, 6), celi(-3, 3), osa(0, 2);
    const int vrsta = seme % 6, n = broj(g);
    CPoliLinija3d p;
    CTacka t = Tacka(g, -10, 10);
    if (vrsta == 1 || vrsta == 2)
    {
        const int x = celi(g);
        t = CTacka(x, celi(g), 0);
    }
    for (int k = 0; k < n; k++)
    {
        CTacka s = Tacka(g, -10, 10);
        if (vrsta == 1 || vrsta == 2)
        {
            const int x = celi(g);
            s = CTacka(x, celi(g), 0);
        }
        else if (vrsta >= 4)
        {
            const int i = osa(g), d = celi(g);
            s = CTacka(t.GetX() + (i == 0) * d, t.GetY() + (i == 1) * d, t.GetZ() + (i == 2) * d);
        }
        int err = 1;
        const CTacka m = t + (s - t) * 0.5 + (Tacka(g, -2, 2) - CTacka::origin);
        const CLuk luk(t, m, s, err);
        const int dodat = vrsta == 3 && k % 2 == 1 && err == 0 ? p.DodajSegment(luk, TPL_KRAJ, 0, tol)
                                                               : p.DodajSegment(CDuz(t, s), TPL_KRAJ, 0, tol);
        if (dodat) t = p.GetCvor(p.BrojCvorova() - 1);
    }
    if (vrsta == 2 || vrsta == 5) p.Transformisi(Kretanje(g));
    return p;
}

// The map x -> M x + v with the rows of M as given.
CTransform Linearna(std::vector<double> const& redovi, CVektor const& v)
{
    CMatrica m;
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            m.SetKoef(r, c, redovi[3 * r + c]);
    m.SetKoef(0, 3, v.GetX());
    m.SetKoef(1, 3, v.GetY());
    m.SetKoef(2, 3, v.GetZ());
    return CTransform(m);
}

// Shapes at the edges: one segment, lines back over themselves, squares and equal legs, a
// polyline pressed onto a line or into a point (frames without a third axis, or none), one far
// below the tolerance, one far out, circles and arcs.
std::vector<CPoliLinija3d> Izrodjene()
{
    std::mt19937_64 g(7);
    const CTransform kretanje = Kretanje(g);
    const CPoliLinija3d prostorna =
        Linije({CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 2, 0), CTacka(3, 2, 1), CTacka(1, 2, 1)});
    const CPoliLinija3d kvadrat =
        Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(0, 1, 0), CTacka(0, 0, 0)});
    const CPoliLinija3d jednakiKraci = Linije({CTacka(0, 2, 0), CTacka(0, 0, 0), CTacka(2, 0, 0)});
    const CPoliLinija3d kocka = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)});
    CPoliLinija3d luk;
    luk.DodajSegment(Luk3(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)), TPL_KRAJ, 0, tol);
    CPoliLinija3d lukILinije = Linije({CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(5, 2, 0)});
    lukILinije.DodajSegment(Luk3(CTacka(5, 2, 0), CTacka(4, 3, 0), CTacka(3, 2, 0)), TPL_KRAJ, 0, tol);
    lukILinije.DodajSegment(CDuz(CTacka(3, 2, 0), CTacka(3, 2, 4)), TPL_KRAJ, 0, tol);
    CPoliLinija3d krug;
    krug.NapraviKrug(CTacka(1, 2, 3), CTacka(3, 2, 3), CVektor(0, 1, 1), tol);
    return {
        Linije({CTacka(0, 0, 0), CTacka(4, 0, 0)}),
        Linije({CTacka(1, 2, 3), CTacka(-2, 5, 7)}),
        Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(1, 0, 0)}),
        Linije({CTacka(0, 0, 0), CTacka(0, 0, 2), CTacka(0, 0, 1), CTacka(0, 0, 3)}),
        kvadrat,
        Pomerena(kvadrat, kretanje),
        jednakiKraci,
        Pomerena(jednakiKraci, kretanje),
        kocka,
        Pomerena(kocka, kretanje),
        Pomerena(prostorna, Linearna({1, 0.5, 0.25, 0, 0, 0, 0, 0, 0}, CVektor(1, 2, 3))),
        Pomerena(prostorna, Linearna({0, 0, 0, 0, 0, 0, 0, 0, 0}, CVektor(1, 2, 3))),
        Pomerena(prostorna, Linearna({1e-7, 0, 0, 0, 1e-7, 0, 0, 0, 1e-7}, CVektor(0, 0, 0))),
        Pomerena(prostorna, Linearna({1, 0, 0, 0, 1, 0, 0, 0, 1}, CVektor(1e6, -1e6, 1e5))),
        Pomerena(prostorna, Linearna({1, 0, 0, 0, 1, 0, 0, 0, 0}, CVektor(0, 0, 0))),
        luk,
        Pomerena(luk, kretanje),
        lukILinije,
        Pomerena(lukILinije, kretanje),
        krug,
    };
}

// Rows 0 to 2 of the canonical map of p under the default and the fine tolerance, exactly.
std::string Polozaji(CPoliLinija3d const& p)
{
    static const CToler fina(1e-9, 1e-9, 1e-9, nullptr);
    std::ostringstream s;
    for (CToler const* t : {&tol, &fina})
    {
        CTransform T;
        p.GetTransformacijuUkanonskiPolozaj(T, *t, nullptr);
        char broj[40];
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 4; c++)
            {
                std::snprintf(broj, sizeof broj, " %a", T.GetAcGeMatrix3d().entry[r][c]);
                s << broj;
            }
    }
    return s.str().substr(1);
}

constexpr unsigned kSlucajnih = 360;

// Case k: the random polylines first, then the degenerate ones.
std::string PolozajiSlucaja(unsigned k, std::vector<CPoliLinija3d> const& izrodjene)
{
    return Polozaji(k < kSlucajnih ? Slucajna(k) : izrodjene[k - kSlucajnih]);
}
} // namespace

TEST(PoliLinija3dKanonski, ZapamceniPolozaji)
{
    const std::vector<CPoliLinija3d> izrodjene = Izrodjene();
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "geometryzvx/contours/tests/data/KanonskiPolozaji.txt");
    ASSERT_TRUE(in);
    std::string linija;
    unsigned broj = 0;
    int razlicitih = 0;
    while (std::getline(in, linija))
    {
        if (linija.empty() || linija[0] == '#') continue;
        const auto razmak = linija.find(' ');
        ASSERT_NE(razmak, std::string::npos) << linija;
        const unsigned k = (unsigned)std::stoul(linija.substr(0, razmak));
        ASSERT_LT(k, kSlucajnih + izrodjene.size());
        const std::string zapamceno = linija.substr(razmak + 1), sada = PolozajiSlucaja(k, izrodjene);
        if (!JednakiRedovi(zapamceno, sada, 0.0) && ++razlicitih <= 20)
            ADD_FAILURE() << "case " << k << "\nstored " << zapamceno << "\nnow    " << sada;
        broj++;
    }
    EXPECT_EQ(broj, kSlucajnih + izrodjene.size());
    EXPECT_EQ(razlicitih, 0);
}

} // namespace PoliLinija3dKanonskiZapamceniTests
