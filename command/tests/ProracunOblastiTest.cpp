/*
 * Runs the area computation on five simple slab areas and compares the Y limits and the pieces it
 * leaves in the record with listed values. One group of helpers builds contours in metres and
 * scales them to drawing units; another turns the results back into short strings in metres, so
 * that a failed comparison can be read directly. Each case gets a fresh record, is computed by the
 * CProracunOblasti constructor and is then judged by limits, pieces, total area and the variable
 * flag.
 */
#include "command/PodaciZaPoplSerSipki.h"
#include "command/ProracunOblasti.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

struct ProracunOblastiUvid
{
    // The Y limits of the last pass, each as "x: y0-y1" in metres.
    static std::vector<std::string> Granice(CProracunOblasti const& p)
    {
        std::vector<std::string> r;
        for (int k = 0; k < p.m_arrYGranice.GetSize(); k++)
        {
            CDuz2d const& d = p.m_arrYGranice[k];
            char s[64];
            // The lesser Y is printed first whichever way the limit runs, so a limit from (200,
            // 400) to (200, 200) reads "2: 2-4".
            std::snprintf(s, sizeof s, "%g: %g-%g", d.GetTeme1().GetX() / 100,
                          std::min(d.GetTeme1().GetY(), d.GetTeme2().GetY()) / 100,
                          std::max(d.GetTeme1().GetY(), d.GetTeme2().GetY()) / 100);
            r.push_back(s);
        }
        return r;
    }
};

namespace ProracunOblastiTests
{
namespace
{
// Metres to drawing units at the record's default scale.
const double U = 100.0;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The closed polygon through the points (metres).
CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        // The index wraps round to close the polygon: with 4 points, k = 3 joins the last point to
        // the first.
        const auto& b = t[(k + 1) % t.size()];
        EXPECT_TRUE(p.DodajSegment(
            CDuz2d(CTacka2d(a.first * U, a.second * U), CTacka2d(b.first * U, b.second * U)), Tol(), false));
    }
    return p;
}

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Poligon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CPovrsina2d Oblast(CPoliLinija2d const& kontura, std::vector<CPoliLinija2d> const& rupe = {})
{
    int err = 0;
    CPovrsina2d p(kontura, err);
    EXPECT_EQ(0, err);
    for (auto const& r : rupe)
        p.DodajRupu(r);
    return p;
}

// A record with only m_Armatura1 tiled: diameter 10 mm, the given spacing and bar angle.
void Pripremi(CPodaciZaPoplSerSipki& p, CPovrsina2d const& oblast, double razmak = 0.01,
              double ugao = M_PI / 2)
{
    p.m_Povrsina = CPovrsina3d(oblast, CTransform());
    // m_Armatura2 keeps its default diameter of 0, which is why no pieces are expected for the
    // second direction.
    p.m_Armatura1.PostaviFi(0.01);
    p.m_Armatura1.m_dRazmak = razmak;
    p.m_Armatura1.m_dUgao = ugao;
}

// A piece as "x0 y0 x1 y1 /segments", extents in metres rounded to the millimetre.
std::string Opis(CPoliLinija2d const& k)
{
    const CGabarit2d g = k.GetGabarit();
    char s[128];
    // Rounding can give -0, which would print as "-0"; adding 0.0 turns it into a plain 0. A
    // coordinate of 349.9996 units becomes 3.5.
    auto r = [](double v) { return std::round(v / U * 1000.0) / 1000.0 + 0.0; };
    std::snprintf(s, sizeof s, "%g %g %g %g /%d", r(g.GetMinTeme().GetX()), r(g.GetMinTeme().GetY()),
                  r(g.GetMaxTeme().GetX()), r(g.GetMaxTeme().GetY()), k.BrojSegmenata());
    return s;
}

std::vector<std::string> Komadi(OCArray<CGranicnaKontura> const& komadi)
{
    std::vector<std::string> r;
    for (int k = 0; k < komadi.GetSize(); k++)
        r.push_back(Opis(komadi[k].m_kontura));
    // Sorting takes the order of computation out of the comparison, so the expected lists must
    // stand in text order too.
    std::sort(r.begin(), r.end());
    return r;
}

double UkupnaPovrsina(OCArray<CGranicnaKontura> const& komadi)
{
    double a = 0;
    for (int k = 0; k < komadi.GetSize(); k++)
        a += komadi[k].m_kontura.Povrsina(Tol());
    // The contours are in drawing units, hence the square of the scale: 240000 / 10000 = 24.
    return a / (U * U);
}

CPoliLinija2d Krug(double cx, double cy, double r)
{
    int e1 = 0, e2 = 0;
    CPoliLinija2d p;
    // Two half circles, left to right through the lowest point and back through the highest, so
    // the piece has 2 segments.
    p.DodajSegment(CLuk2d(CTacka2d((cx - r) * U, cy * U), CTacka2d(cx * U, (cy - r) * U),
                          CTacka2d((cx + r) * U, cy * U), e1),
                   Tol(), false);
    p.DodajSegment(CLuk2d(CTacka2d((cx + r) * U, cy * U), CTacka2d(cx * U, (cy + r) * U),
                          CTacka2d((cx - r) * U, cy * U), e2),
                   Tol(), false);
    EXPECT_EQ(0, e1 + e2);
    return p;
}

TEST(ProracunOblasti, PiecesOfTypicalAreas)
{
    struct Slucaj
    {
        const char* ime;
        CPovrsina2d oblast;
        std::vector<std::string> granice;
        std::vector<std::string> komadi;
        bool varijabilne;
        double povrsina;
    };
    // The expected areas follow from the shapes: 6 x 4 less the 1 x 1 opening is 23, the triangle
    // has 4 x 3 / 2 = 6 and the trapezoid 6 x (3 + 5) / 2 = 24.
    const Slucaj slucajevi[] = {
        {"rectangle", Oblast(Pravougaonik(0, 0, 6, 4)), {"0: 0-4", "6: 0-4"}, {"0 0 6 4 /4"}, false, 24},
        // The limits at x = 2 and 3 run along the opening's sides: the opening itself and the
        // strips over it are refused.
        {"opening",
         Oblast(Pravougaonik(0, 0, 6, 4), {Pravougaonik(2, 1, 3, 2)}),
         {"0: 0-4", "2: 0-1", "2: 1-2", "2: 2-4", "3: 0-1", "3: 1-2", "3: 2-4", "6: 0-4"},
         {"0 0 2 4 /4", "2 0 3 1 /4", "2 2 3 4 /4", "3 0 6 4 /4"},
         false,
         23},
        {"right triangle", Oblast(Poligon({{0, 0}, {4, 0}, {0, 3}})), {"0: 0-3"}, {"0 0 4 3 /3"}, true, 6},
        {"circle", Oblast(Krug(3, 3, 2)), {}, {"1 1 5 5 /2"}, true, 4 * M_PI},
        {"trapezoid",
         Oblast(Poligon({{0, 0}, {6, 0}, {6, 5}, {0, 3}})),
         {"0: 0-3", "6: 0-5"},
         {"0 0 6 5 /4"},
         false,
         24},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciZaPoplSerSipki p;
        Pripremi(p, s.oblast);
        bool uspeh = false;
        const CProracunOblasti proracun(uspeh, &p);
        EXPECT_TRUE(uspeh);
        // The limits are compared in the order they were computed, unlike the sorted pieces.
        EXPECT_EQ(s.granice, ProracunOblastiUvid::Granice(proracun));
        EXPECT_EQ(s.komadi, Komadi(p.m_arrKomadi1));
        EXPECT_EQ(s.varijabilne, p.m_bImaVarijabilne);
        EXPECT_NEAR(s.povrsina, UkupnaPovrsina(p.m_arrKomadi1), 1e-6);
        EXPECT_EQ(0, p.m_arrKomadi2.GetSize());
        // The record is left pointing at the second direction even though that direction gave no
        // pieces.
        EXPECT_EQ(&p.m_Armatura2, p.m_pArmaturaProracuna);
    }
}

} // namespace
} // namespace ProracunOblastiTests
