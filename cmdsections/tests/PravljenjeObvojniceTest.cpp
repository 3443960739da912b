// The stirrup envelope: faces of the planar graph of stirrup axes, shared legs kept once, free
// legs ending their walks, and tangent arcs settled by the U-turn and tie rules.
#include "cmdsections/kernel/PravljenjeObvojniceZatvPoli.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace ObvojnicaTests
{
namespace
{
CToler const kTol;

CPoliLinija3d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija3d(CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1))), kTol);
}

CPoliLinija3d Duz(double x0, double y0, double x1, double y1)
{
    return CPoliLinija3d(CPoliLinija2d(CDuz2d(CTacka2d(x0, y0), CTacka2d(x1, y1)), kTol), kTol);
}

CPoliLinija3d Luk(CTacka2d a, CTacka2d m, CTacka2d b)
{
    int status = -1;
    CLuk2d luk(a, m, b, status);
    EXPECT_EQ(0, status);
    return CPoliLinija3d(CPoliLinija2d(luk, kTol), kTol);
}

std::vector<double> Povrsine(CPravljenjeObvojniceZatvPoli const& o)
{
    std::vector<double> p;
    for (int i = 0; i < o.m_aKonture.GetSize(); ++i)
        p.push_back(std::fabs(o.m_aKonture[i].Povrsina(kTol)));
    std::sort(p.begin(), p.end());
    return p;
}

bool Ima(std::vector<double> const& p, double a)
{
    return std::any_of(p.begin(), p.end(), [a](double x) { return std::fabs(x - a) < 1e-6; });
}

struct Slucaj
{
    char const* ime;
    std::vector<CPoliLinija3d> uzengije;
    int segmenata;              // after cutting and removal of repeats
    std::vector<double> moraju; // areas that must be among the contours
    double najveca;
    bool samoNajveca; // every contour is the largest one
};
} // namespace

TEST(PravljenjeObvojnice, FacesOfStirrupGraphs)
{
    double const polukrug = std::numbers::pi * 100 / 2;
    std::vector<Slucaj> const slucajevi = {
        {"one rectangle", {Pravougaonik(0, 0, 30, 50)}, 4, {1500, 1500}, 1500, true},
        {"overlapping",
         {Pravougaonik(0, 0, 30, 50), Pravougaonik(20, 0, 50, 50)},
         10,
         {1000, 500, 1000, 2500},
         2500,
         false},
        {"shared leg",
         {Pravougaonik(0, 0, 30, 50), Pravougaonik(30, 0, 60, 50)},
         7,
         {1500, 1500, 3000},
         3000,
         false},
        {"free leg", {Pravougaonik(0, 0, 30, 50), Duz(15, 0, 15, 20)}, 6, {1500}, 1500, true},
        // An arc leaves (20,0) and (20,20) tangent back along the horizontal lines: the U-turn
        // and tie rules must still split the square into the half disc and the rest.
        {"tangent arc",
         {Pravougaonik(0, 0, 20, 20), Luk(CTacka2d(20, 0), CTacka2d(10, 10), CTacka2d(20, 20))},
         5,
         {polukrug, 400 - polukrug, 400},
         400,
         false},
    };
    for (Slucaj const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> u;
        for (CPoliLinija3d const& p : s.uzengije)
            u.Add(p);
        CPravljenjeObvojniceZatvPoli o(u, CToler::gDefltTol);
        EXPECT_EQ(s.segmenata, o.BrojSegmenata()) << s.ime;
        o.Napravi();
        std::vector<double> const p = Povrsine(o);
        ASSERT_FALSE(p.empty()) << s.ime;
        EXPECT_NEAR(s.najveca, p.back(), 1e-6) << s.ime;
        for (double a : s.moraju)
            EXPECT_TRUE(Ima(p, a)) << s.ime << " lacks " << a;
        if (s.samoNajveca)
        {
            EXPECT_NEAR(s.najveca, p.front(), 1e-6) << s.ime;
        }
        for (int i = 0; i < o.m_aKonture.GetSize(); ++i)
            EXPECT_TRUE(o.m_aKonture[i].Zatvoren(kTol)) << s.ime;

        int const prije = o.m_aKonture.GetSize();
        EXPECT_EQ(0, o.BrojSegmenata()) << s.ime;
        o.Napravi();
        EXPECT_EQ(prije, o.m_aKonture.GetSize()) << s.ime;
    }
}

TEST(PravljenjeObvojnice, OneRectangleGivesTwoEqualContours)
{
    OCArray<CPoliLinija3d> u;
    u.Add(Pravougaonik(0, 0, 30, 50));
    CPravljenjeObvojniceZatvPoli o(u, CToler::gDefltTol);
    o.Napravi();
    ASSERT_EQ(2, o.m_aKonture.GetSize());
    EXPECT_EQ(4, o.m_aKonture[0].BrojSegmenata());
    EXPECT_EQ(4, o.m_aKonture[1].BrojSegmenata());
}

TEST(PravljenjeObvojnice, ArrivalTangentOfLinesAndArcs)
{
    int status = -1;
    CLuk2d ccw(CTacka2d(10, 0), CTacka2d(0, 10), CTacka2d(-10, 0), status);
    ASSERT_EQ(0, status);
    CLuk2d cw(CTacka2d(-10, 0), CTacka2d(0, 10), CTacka2d(10, 0), status);
    ASSERT_EQ(0, status);
    CDuz2d duz(CTacka2d(0, 0), CTacka2d(0, 5));
    struct T
    {
        CSegment2d const* seg;
        bool naPocetak;
        CVektor2d smer;
    };
    for (T const& t :
         {T{&duz, false, CVektor2d(0, 1)}, T{&duz, true, CVektor2d(0, -1)}, T{&ccw, false, CVektor2d(0, -1)},
          T{&ccw, true, CVektor2d(0, -1)}, T{&cw, false, CVektor2d(0, -1)}, T{&cw, true, CVektor2d(0, -1)}})
    {
        CVektor2d v;
        CPravljenjeObvojniceZatvPoli::TangentaNaKraju(*t.seg, t.naPocetak, v, kTol);
        EXPECT_NEAR(t.smer.GetX(), v.GetX(), 1e-12);
        EXPECT_NEAR(t.smer.GetY(), v.GetY(), 1e-12);
    }
}
} // namespace ObvojnicaTests
