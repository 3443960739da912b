// The arcs a polyline keeps built for its segments follow every edit: a contour whose arcs were
// built (by its extents, its self-intersection test and a union) and then edited answers as a
// copy edited the same way before any arc of it was built.
#include "geometryzvx/areas/tests/PoliLinija2dBulovePomoc.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A hexagon-like contour about c of lines and arcs, bulging out on every other edge.
CPoliLinija2d SaLukovima(double cx)
{
    CPoliLinija2d p;
    std::string greska;
    const std::string tekst = std::to_string(cx) + ",0,0.3 " + std::to_string(cx + 6) + ",0 " +
                              std::to_string(cx + 9) + ",5,0.25 " + std::to_string(cx + 6) + ",10 " +
                              std::to_string(cx) + ",10,-0.2 " + std::to_string(cx - 3) + ",5";
    EXPECT_TRUE(KonturaIzTeksta(tekst, p, greska)) << greska;
    return p;
}

// Every segment as GetSegment gives it, the extents, the self-intersection answer and the union
// with q, in exact numbers.
std::string Odgovori(CPoliLinija2d const& p, CPoliLinija2d const& q)
{
    std::ostringstream s;
    s.precision(17);
    for (int n = 0; n < p.BrojSegmenata(); n++)
    {
        CDuz2d duz;
        CLuk2d luk;
        if (p.GetSegment(n, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D)
            s << "arc " << luk.GetCentar().GetX() << ' ' << luk.GetCentar().GetY() << ' ' << luk.GetRadius()
              << ' ' << luk.SrednjaTacka().GetX() << ' ' << luk.SrednjaTacka().GetY() << '\n';
        else
            s << "line " << duz.GetTeme1().GetX() << ' ' << duz.GetTeme2().GetY() << '\n';
    }
    const CGabarit2d g = p.GetGabarit();
    s << "extents " << g.GetMinTeme().GetX() << ' ' << g.GetMinTeme().GetY() << ' ' << g.GetMaxTeme().GetX()
      << ' ' << g.GetMaxTeme().GetY() << '\n';
    s << "crosses " << p.ImaSamopresecanja(CToler::gDefltTol) << " length " << p.Duzina() << '\n';
    CPoliLinija2d unija;
    OCArray<CPoliLinija2d> rupe;
    s << "union " << CPoliLinija2d::UnijaKontura(p, q, unija, rupe, CToler::gDefltTol) << ' '
      << unija.Povrsina(CToler::gDefltTol) << ' ' << rupe.GetSize();
    for (int i = 0; i < unija.BrojCvorova(); i++)
        s << ' ' << unija.GetCvor(i).GetX() << ',' << unija.GetCvor(i).GetY();
    return s.str();
}
} // namespace

TEST(PoliLinija2dLukovi, IzmenaPosleRacunanjaDajeIstoKaoNovaKopija)
{
    const CToler& tol = CToler::gDefltTol;
    const struct
    {
        char const* ime;
        std::function<bool(CPoliLinija2d&)> izmena;
    } izmene[] = {
        {"node moved", [&](CPoliLinija2d& p) { return p.PomeriCvor(1, CTacka2d(6.5, -0.5), tol, false); }},
        {"node moved, bulge kept",
         [&](CPoliLinija2d& p) { return p.PomeriCvor(2, CTacka2d(9.5, 5), tol, true); }},
        {"moved whole",
         [](CPoliLinija2d& p)
         {
             CTransform2d t;
             t.Transliraj(CVektor2d(1.25, -0.5));
             p.Transformisi(t);
             return true;
         }},
        {"turned",
         [](CPoliLinija2d& p)
         {
             CTransform2d t;
             t.Rotiraj(CTacka2d(2, 3), 0.3);
             p.Transformisi(t);
             return true;
         }},
        {"reversed",
         [](CPoliLinija2d& p)
         {
             p.ObrniPoligon();
             return true;
         }},
        {"scaled", [&](CPoliLinija2d& p) { return p.Skaliranje(1.1, tol) != 0; }},
        {"arc divided",
         [&](CPoliLinija2d& p)
         {
             double pd[] = {0.25, 0.5};
             return p.PodeliSegment(0, 2, pd, false, tol);
         }},
        {"arc replaced by another",
         [&](CPoliLinija2d& p)
         {
             int err = 0;
             return p.ZameniSegment(2, CLuk2d(p.GetCvor(2), CTacka2d(10, 5), p.GetCvor(3), err), tol);
         }},
        {"node deleted", [&](CPoliLinija2d& p) { return p.BrisiCvorZatvoreneKonture(3, tol); }},
        // Dividing and smoothing keep the arcs built before them; an arc they give anew and an
        // edit after them must not find an old one.
        {"arc and line divided together, then a node moved",
         [&](CPoliLinija2d& p)
         {
             std::vector<std::vector<double>> pozicije(p.BrojSegmenata());
             pozicije[0] = {0.5};
             pozicije[1] = {0.25};
             std::vector<int> dodato;
             p.PodeliSegmente(pozicije, dodato, tol);
             return p.BrojSegmenata() == 8 && p.PomeriCvor(1, CTacka2d(3, -1), tol, false);
         }},
        {"arc divided, its pieces built, smoothed, then a node moved",
         [&](CPoliLinija2d& p)
         {
             double pd[] = {0.5};
             if (!p.PodeliSegment(2, 1, pd, false, tol)) return false;
             p.GetGabarit();
             p.ImaSamopresecanja(tol);
             return p.Peglanje(tol) && p.BrojSegmenata() == 6 &&
                    p.PomeriCvor(3, CTacka2d(6.5, 10.5), tol, false);
         }},
        {"replaced by another contour",
         [](CPoliLinija2d& p)
         {
             p = SaLukovima(0.5);
             return true;
         }},
    };
    const CPoliLinija2d q = SaLukovima(5);
    for (auto const& i : izmene)
    {
        SCOPED_TRACE(i.ime);
        CPoliLinija2d radjena = SaLukovima(0), nova = SaLukovima(0);
        // Every arc of the first built, and their answers taken.
        const std::string pre = Odgovori(radjena, q);
        ASSERT_TRUE(i.izmena(radjena));
        ASSERT_TRUE(i.izmena(nova));
        const std::string posle = Odgovori(radjena, q);
        EXPECT_EQ(Odgovori(nova, q), posle);
        EXPECT_NE(pre, posle);
    }
}
