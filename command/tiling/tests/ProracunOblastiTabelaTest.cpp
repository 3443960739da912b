// The area computation over a table of areas and bar angles against the pieces stored in
// tests/data/ProracunOblastiTabela.txt: every node of every piece of both directions stays as it
// was. The areas put many openings on one cut (rows and columns of openings, openings whose
// sides line up with the outline's vertices or lie closer than the tolerance), openings that
// touch each other, and arcs.
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/ProracunOblasti.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/JednakiRedovi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ProracunOblastiTabelaTests
{
namespace
{
// Metres to drawing units at the record's default scale.
const double U = 100.0;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        const auto& b = t[(k + 1) % t.size()];
        p.DodajSegment(CDuz2d(CTacka2d(a.first * U, a.second * U), CTacka2d(b.first * U, b.second * U)),
                       Tol(), false);
    }
    return p;
}

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Poligon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CPoliLinija2d Krug(double cx, double cy, double r)
{
    int e1 = 0, e2 = 0;
    CPoliLinija2d p;
    p.DodajSegment(CLuk2d(CTacka2d((cx - r) * U, cy * U), CTacka2d(cx * U, (cy - r) * U),
                          CTacka2d((cx + r) * U, cy * U), e1),
                   Tol(), false);
    p.DodajSegment(CLuk2d(CTacka2d((cx + r) * U, cy * U), CTacka2d(cx * U, (cy + r) * U),
                          CTacka2d((cx - r) * U, cy * U), e2),
                   Tol(), false);
    return p;
}

CPovrsina2d Oblast(CPoliLinija2d const& kontura, std::vector<CPoliLinija2d> const& rupe)
{
    int err = 0;
    CPovrsina2d p(kontura, err);
    for (auto const& r : rupe)
        p.DodajRupu(r);
    return p;
}

// Three rows of n openings of 2 x 1.5 m in a slab 11 n x 33 m, each row shifted by pomak.
CPovrsina2d Redovi(int n, double pomak)
{
    std::vector<CPoliLinija2d> rupe;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < 3; j++)
        {
            const double x = 5.0 + 11.0 * i + pomak * j, y = 6.0 + 11.0 * j;
            rupe.push_back(Pravougaonik(x, y, x + 2.0, y + 1.5));
        }
    return Oblast(Pravougaonik(0, 0, 11.0 * n, 33), rupe);
}

struct Slucaj
{
    const char* ime;
    std::function<CPovrsina2d()> oblast;
};

std::vector<Slucaj> Slucajevi()
{
    return {
        {"rows-1", [] { return Redovi(1, 0.37); }},
        {"rows-4", [] { return Redovi(4, 0.37); }},
        {"rows-7", [] { return Redovi(7, 0.37); }},
        // Every row's openings on the same cuts.
        {"columns-5", [] { return Redovi(5, 0.0); }},
        // Rows shifted by less than the tolerance: their cuts are one cut.
        {"columns-within-tolerance", [] { return Redovi(3, 1e-7); }},
        {"touching-openings",
         []
         {
             return Oblast(Pravougaonik(0, 0, 20, 10),
                           {Pravougaonik(2, 2, 4, 4), Pravougaonik(4, 2, 6, 4), Pravougaonik(4, 4, 6, 6),
                            Pravougaonik(10, 3, 12, 7), Pravougaonik(12, 5, 14, 8)});
         }},
        // Opening sides on the x of the outline's vertices.
        {"l-shape",
         []
         {
             return Oblast(Poligon({{0, 0}, {20, 0}, {20, 6}, {8, 6}, {8, 14}, {0, 14}}),
                           {Pravougaonik(2, 2, 4, 4), Pravougaonik(8, 2, 10, 4), Pravougaonik(2, 8, 8, 10),
                            Pravougaonik(14, 1, 17, 5)});
         }},
        {"sloped-outline",
         []
         {
             return Oblast(Poligon({{0, 0}, {30, 2}, {28, 15}, {12, 18}, {1, 12}}),
                           {Pravougaonik(5, 4, 7, 6), Poligon({{14, 5}, {18, 6}, {16, 9}}),
                            Pravougaonik(20, 6, 23, 10)});
         }},
        {"round-openings",
         []
         {
             return Oblast(Pravougaonik(0, 0, 24, 12),
                           {Krug(4, 4, 1.5), Krug(10, 6, 1.0), Krug(10, 9.5, 1.0), Krug(18, 5, 2.0)});
         }},
        {"round-slab",
         [] {
             return Oblast(Krug(10, 10, 8), {Pravougaonik(6, 6, 9, 8), Krug(14, 12, 1.5)});
         }},
    };
}

std::string Broj(double x)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", std::abs(x) < 1e-9 ? 0.0 : x);
    return b;
}

// One line for the case at the angle (success, pieces of each direction, whether some piece is
// variable), then one per piece: direction, index, whether it was split, nodes.
std::vector<std::string> Rezultati(Slucaj const& s, double ugao)
{
    CPodaciZaPoplSerSipki p;
    p.m_Povrsina = CPovrsina3d(s.oblast(), CTransform());
    p.m_Armatura1.PostaviFi(0.01);
    p.m_Armatura2.PostaviFi(0.01);
    p.m_Armatura1.m_dRazmak = p.m_Armatura2.m_dRazmak = 0.15;
    p.m_Armatura1.m_dUgao = ugao;
    p.m_Armatura2.m_dUgao = ugao + M_PI / 2;
    bool uspeh = false;
    CProracunOblasti proracun(uspeh, &p);
    const std::string slucaj = std::string(s.ime) + " " + Broj(ugao);
    std::vector<std::string> r{
        "case " + slucaj + " " + std::to_string(uspeh) + " " + std::to_string(p.m_arrKomadi1.GetSize()) +
        " " + std::to_string(p.m_arrKomadi2.GetSize()) + " " + std::to_string(p.m_bImaVarijabilne)};
    for (int pravac : {1, 2})
    {
        OCArray<CGranicnaKontura> const& komadi = pravac == 1 ? p.m_arrKomadi1 : p.m_arrKomadi2;
        for (int i = 0; i < komadi.GetSize(); i++)
        {
            CPoliLinija2d const& k = komadi[i].m_kontura;
            std::string l = "piece " + std::to_string(pravac) + " " + std::to_string(i) + " " +
                            std::to_string(komadi[i].m_nPodeljena);
            for (int c = 0; c < k.BrojCvorova(); c++)
                l += " " + Broj(k.GetCvor(c).GetX()) + " " + Broj(k.GetCvor(c).GetY());
            r.push_back(l);
        }
    }
    return r;
}

std::vector<std::string> SviRezultati()
{
    std::vector<std::string> r;
    for (Slucaj const& s : Slucajevi())
        for (double ugao : {M_PI / 2, 0.3})
            for (std::string const& l : Rezultati(s, ugao))
                r.push_back(l);
    return r;
}
} // namespace

TEST(ProracunOblastiTabela, IstiKomadiKaoRanije)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "command/tiling/tests/data/ProracunOblastiTabela.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> zapamceno;
    for (std::string linija; std::getline(in, linija);)
        if (!linija.empty() && linija[0] != '#') zapamceno.push_back(linija);
    const std::vector<std::string> sada = SviRezultati();
    ASSERT_EQ(zapamceno.size(), sada.size());
    int razlicitih = 0;
    for (size_t i = 0; i < sada.size(); i++)
        if (!JednakiRedovi(zapamceno[i], sada[i]) && ++razlicitih <= 20)
            ADD_FAILURE() << "line " << i << "\nstored " << zapamceno[i] << "\nnow    " << sada[i];
    EXPECT_EQ(razlicitih, 0);
}
} // namespace ProracunOblastiTabelaTests
