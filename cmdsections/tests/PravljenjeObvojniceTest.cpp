// The stirrup envelope: faces of the planar graph of stirrup axes, shared legs kept once, free
// legs ending their walks, and tangent arcs settled by the U-turn and tie rules.
#include "cmdsections/kernel/PravljenjeObvojniceZatvPoli.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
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

// The choice of the walk at one vertex, on segments set up by hand: the preparation would cut
// and merge lines lying on each other before the walk could see them.
class Proba
{
public:
    explicit Proba(std::vector<CSegment2d*> const& segmenti) : m_o(OCArray<CPoliLinija3d>(), kTol)
    {
        for (CSegment2d* s : segmenti)
            m_o.m_aSegmenti.Add(s);
        m_o._NapraviTemena();
    }
    // The code leaving the end of segment 0, run forward; 0 at a free end (a code never chosen).
    int Izbor(bool levo) const
    {
        int izbor = 0;
        return m_o._Izaberi(0, true, -1, levo, izbor) ? izbor : 0;
    }
    double Ugao(int s, bool levo) const { return m_o._Ugao(0, true, s, levo); }

private:
    CPravljenjeObvojniceZatvPoli m_o;
};

namespace
{
CDuz2d* D(double x0, double y0, double x1, double y1)
{
    return new CDuz2d(CTacka2d(x0, y0), CTacka2d(x1, y1));
}
} // namespace

TEST(PravljenjeObvojnice, LinesLeavingAtOneAngleFirstEnteredWins)
{
    // Segment 0 arrives at (0,0) heading +x; the others leave it. Left turns as far
    // counter-clockwise as it can, right as far clockwise.
    struct Slucaj
    {
        char const* ime;
        std::vector<CSegment2d*> segmenti;
        bool levo;
        int izbor;
    };
    std::vector<Slucaj> const slucajevi = {
        {"left, long first", {D(-10, 0, 0, 0), D(0, 0, 10, 10), D(0, 0, 5, 5), D(0, 0, 0, -10)}, true, 1},
        {"left, short first", {D(-10, 0, 0, 0), D(0, 0, 5, 5), D(0, 0, 10, 10), D(0, 0, 0, -10)}, true, 1},
        {"left, later better", {D(-10, 0, 0, 0), D(0, 0, 0, -10), D(0, 0, 5, 5), D(0, 0, 10, 10)}, true, 2},
        {"left, backward run first", {D(-10, 0, 0, 0), D(5, 5, 0, 0), D(0, 0, 10, 10)}, true, -2},
        {"right, long first", {D(-10, 0, 0, 0), D(0, 0, 10, -10), D(0, 0, 5, -5), D(0, 0, 0, 10)}, false, 1},
        {"right, short first", {D(-10, 0, 0, 0), D(0, 0, 0, 10), D(0, 0, 5, -5), D(0, 0, 10, -10)}, false, 2},
        {"free end", {D(-10, 0, 0, 0), D(5, 5, 10, 10)}, true, 0},
    };
    for (Slucaj const& s : slucajevi)
        EXPECT_EQ(s.izbor, Proba(s.segmenti).Izbor(s.levo)) << s.ime;
}

TEST(PravljenjeObvojnice, LineBackOnTheIncomingLineIsPlusPiLeftMinusPiRight)
{
    double const pi = std::numbers::pi;
    struct Slucaj
    {
        char const* ime;
        CSegment2d* nazad;
        int kod;
    };
    for (Slucaj const& s :
         {Slucaj{"run forward", D(0, 0, -5, 0), 1}, Slucaj{"run backward", D(-5, 0, 0, 0), -2},
          Slucaj{"longer than the incoming", D(0, 0, -20, 0), 1}})
    {
        Proba const p({D(-10, 0, 0, 0), s.nazad});
        EXPECT_DOUBLE_EQ(pi, p.Ugao(s.kod, true)) << s.ime;
        EXPECT_DOUBLE_EQ(-pi, p.Ugao(s.kod, false)) << s.ime;
    }
    // Only a turn that is exactly back counts as the U-turn.
    Proba const skoro({D(-10, 0, 0, 0), D(0, 0, -10, 1e-6)});
    EXPECT_GT(pi - 1e-9, std::fabs(skoro.Ugao(1, true)));
}

namespace
{
CPoliLinija3d Poli3(std::vector<CSegment2d*> const& segmenti)
{
    CPoliLinija2d p;
    for (CSegment2d* s : segmenti)
    {
        EXPECT_TRUE(p.DodajSegmentBezProvereSamopresec(*s, kTol, false));
        delete s;
    }
    return CPoliLinija3d(p, kTol);
}

CLuk2d* L(CTacka2d a, CTacka2d m, CTacka2d b)
{
    int status = -1;
    auto* l = new CLuk2d(a, m, b, status);
    EXPECT_EQ(0, status);
    return l;
}

CTacka2d Polarna(double r, double stepeni)
{
    double const u = stepeni * std::numbers::pi / 180;
    return CTacka2d(r * std::cos(u), r * std::sin(u));
}
} // namespace

TEST(PravljenjeObvojnice, ClosingTheHookedStartReachesTheDrawnSecondNode)
{
    // The hook's tail (20,10)-(10,0) lies on y = x - 10; the drawn stirrup turns at T1 (30,0).
    auto kukaPravo = [] { return Poli3({D(20, 10, 10, 0), D(10, 0, 35, 0)}); };
    // A bent ring of radius 9 whose start arc ends at (9,0); T1 (0,10) lies on its last leg.
    auto kukaLuk = []
    {
        return Poli3(
            {L(Polarna(9, 53.13), Polarna(9, 26.57), CTacka2d(9, 0)), D(9, 0, 9, 10), D(9, 10, -5, 10)});
    };
    struct Slucaj
    {
        char const* ime;
        CPoliLinija3d osnovna;
        CPoliLinija3d savijena;
        std::vector<CTacka2d> cvorovi;
        int luk; // the segment that must be an arc, -1 none
    };
    CTacka2d const t1(30, 0);
    std::vector<Slucaj> const slucajevi = {
        {"second leg a line",
         Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0)}),
         kukaPravo(),
         {t1, CTacka2d(30, 20), CTacka2d(20, 10), CTacka2d(10, 0), CTacka2d(35, 0)},
         -1},
        {"no second leg: the foot of T1, which is the hook's end",
         Poli({CTacka(0, 0, 0), CTacka(30, 0, 0)}),
         kukaPravo(),
         {t1, CTacka2d(20, 10), CTacka2d(10, 0), CTacka2d(35, 0)},
         -1},
        {"second leg an arc",
         Poli3({D(0, 0, 30, 0), L(CTacka2d(30, 0), CTacka2d(55, 25), CTacka2d(30, 50))}),
         kukaPravo(),
         {t1, CTacka2d(50, 40), CTacka2d(20, 10), CTacka2d(10, 0), CTacka2d(35, 0)},
         -1},
        // x = 40 crosses the half circle about (30,15) at 15 -+ sqrt 125: the crossing nearer
        // the hook's start (40,30), not the one nearer its second node (40,10).
        {"second leg an arc crossed twice",
         Poli3({D(0, 0, 30, 0), L(CTacka2d(30, 0), CTacka2d(45, 15), CTacka2d(30, 30))}),
         Poli3({D(40, 30, 40, 10), D(40, 10, 25, -5)}),
         {t1, CTacka2d(40, 15 + std::sqrt(125.0)), CTacka2d(40, 30), CTacka2d(40, 10), CTacka2d(25, -5)},
         -1},
        {"arc start, one segment",
         Poli3({L(CTacka2d(10, 0), Polarna(10, 45), CTacka2d(0, 10))}),
         kukaLuk(),
         {CTacka2d(0, 10), CTacka2d(0, 9), CTacka2d(9, 0), CTacka2d(9, 10), CTacka2d(-5, 10)},
         1},
        {"arc start, second leg crossing the circle twice",
         Poli3({L(CTacka2d(10, 0), Polarna(10, 45), CTacka2d(0, 10)), D(0, 10, 0, -10)}),
         kukaLuk(),
         {CTacka2d(0, 10), CTacka2d(0, 9), CTacka2d(9, 0), CTacka2d(9, 10), CTacka2d(-5, 10)},
         1},
    };
    for (Slucaj const& s : slucajevi)
    {
        CPoliLinija3d b(s.savijena);
        CPravljenjeObvojniceZatvPoli::ZatvoriPocetakUzengije(s.osnovna, b, kTol);
        ASSERT_EQ(static_cast<int>(s.cvorovi.size()), b.BrojCvorova()) << s.ime;
        for (int i = 0; i < b.BrojCvorova(); ++i)
        {
            EXPECT_NEAR(s.cvorovi[i].GetX(), b.GetCvor(i).GetX(), 1e-9) << s.ime << " node " << i;
            EXPECT_NEAR(s.cvorovi[i].GetY(), b.GetCvor(i).GetY(), 1e-9) << s.ime << " node " << i;
        }
        EXPECT_TRUE(b.ZatvorenaNaPocetku(kTol)) << s.ime;
        for (int i = 0; i < b.BrojSegmenata(); ++i)
            EXPECT_EQ(i == s.luk, b.GetTipSegmenta(i) == ASegment3d::SG_LUK3D) << s.ime << " segment " << i;
        if (s.luk >= 0)
        {
            // The start arc now runs on its circle from (9,0) to (0,9).
            CDuz duz;
            CLuk luk;
            ASSERT_EQ(ASegment3d::SG_LUK3D, b.GetSegment(s.luk, duz, luk, kTol)) << s.ime;
            EXPECT_NEAR(9, CVektor(luk.SrednjaTacka()).Duzina(), 1e-9) << s.ime;
        }
    }
    // Stood up in a vertical plane and moved, each closes the same, turned and moved with it.
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), std::numbers::pi / 2);
    okret.Transliraj(CVektor(3, 4, 5));
    for (Slucaj const& s : slucajevi)
    {
        CPoliLinija3d o(s.osnovna), b(s.savijena);
        o.Transformisi(okret);
        b.Transformisi(okret);
        CPravljenjeObvojniceZatvPoli::ZatvoriPocetakUzengije(o, b, kTol);
        ASSERT_EQ(static_cast<int>(s.cvorovi.size()), b.BrojCvorova()) << s.ime;
        for (int i = 0; i < b.BrojCvorova(); ++i)
        {
            CTacka c(s.cvorovi[i].GetX(), s.cvorovi[i].GetY(), 0);
            c.Transformisi(okret);
            EXPECT_TRUE(c.IsEqual(b.GetCvor(i), kTol)) << s.ime << " node " << i;
        }
    }
}

TEST(PravljenjeObvojnice, ClosingLeavesAStartArcOfAnotherKindAlone)
{
    // The drawn stirrup starts with an arc, the bent one with a line: nothing to extend.
    CPoliLinija3d const osnovna = Poli3({L(CTacka2d(10, 0), Polarna(10, 45), CTacka2d(0, 10))});
    CPoliLinija3d b = Poli({CTacka(9, 5, 0), CTacka(9, 0, 0), CTacka(20, 0, 0)});
    CPoliLinija3d const pre(b);
    CPravljenjeObvojniceZatvPoli::ZatvoriPocetakUzengije(osnovna, b, kTol);
    EXPECT_TRUE(pre.PodudarniCvorovi(b, kTol));
}
namespace
{
// A circle as two half arcs from its lowest point, counter-clockwise unless told.
CPoliLinija3d Krug(double cx, double cy, double r, bool ccw = true)
{
    CPoliLinija3d k = Poli3({L(CTacka2d(cx, cy - r), CTacka2d(cx + r, cy), CTacka2d(cx, cy + r)),
                             L(CTacka2d(cx, cy + r), CTacka2d(cx - r, cy), CTacka2d(cx, cy - r))});
    if (!ccw) k.Obrni();
    return k;
}
} // namespace

TEST(PravljenjeObvojnice, FacesOfArcStirrupsTouchingAndSharingArcs)
{
    double const pi = std::numbers::pi;
    // The right half of the circle of radius 10 about the origin, upwards.
    auto polukrug = [] { return L(CTacka2d(0, -10), CTacka2d(10, 0), CTacka2d(0, 10)); };
    std::vector<Slucaj> const slucajevi = {
        // Circles touching at (0,0): every walk there turns back onto the other arc.
        {"inner circle touching",
         {Krug(0, 10, 10), Krug(0, 5, 5)},
         4,
         {25 * pi, 75 * pi, 100 * pi},
         100 * pi,
         false},
        {"inner circle touching, run the other way",
         {Krug(0, 10, 10), Krug(0, 5, 5, false)},
         4,
         {25 * pi, 75 * pi, 100 * pi},
         100 * pi,
         false},
        {"larger circle inside",
         {Krug(0, 5, 5, false), Krug(0, 10, 10)},
         4,
         {25 * pi, 75 * pi, 100 * pi},
         100 * pi,
         false},
        {"outer circles touching",
         {Krug(0, 5, 5), Krug(0, -5, 5)},
         4,
         {25 * pi, 25 * pi, 50 * pi},
         50 * pi,
         false},
        {"outer circles touching, run apart",
         {Krug(0, 5, 5), Krug(0, -5, 5, false)},
         4,
         {25 * pi, 25 * pi, 50 * pi},
         50 * pi,
         false},
        // A half disc whose arc a square stirrup repeats: the arc is kept once.
        {"shared arc",
         {Poli3({polukrug(), D(0, 10, 0, -10)}),
          Poli3({polukrug(), D(0, 10, 20, 10), D(20, 10, 20, -10), D(20, -10, 0, -10)})},
         5,
         {50 * pi, 400 - 50 * pi, 400},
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
        // Each face once, the outline once more: as many contours as the areas listed.
        EXPECT_EQ(s.moraju.size(), p.size()) << s.ime;
        for (double a : s.moraju)
            EXPECT_TRUE(Ima(p, a)) << s.ime << " lacks " << a;
        for (int i = 0; i < o.m_aKonture.GetSize(); ++i)
            EXPECT_TRUE(o.m_aKonture[i].Zatvoren(kTol)) << s.ime;
    }
}

namespace
{
// A quarter arc from the origin, tangent to the x axis there, about the centre (0, cy) of
// radius |cy|, towards +x (smer 1) or -x (smer -1); with nazad it is stored ending at the origin.
CLuk2d* Cetvrt(double cy, double smer, bool nazad = false)
{
    double const r = std::fabs(cy), k = std::numbers::sqrt2 / 2;
    double const s = cy > 0 ? 1 : -1;
    CTacka2d const o(0, 0), m(smer * r * k, cy - s * r * k), e(smer * r, cy);
    return nazad ? L(e, m, o) : L(o, m, e);
}
} // namespace

TEST(PravljenjeObvojnice, LinesAndArcsLeavingAlongOneTangentTieOnCurvature)
{
    // Segment 0 arrives at (0,0) heading +x; every other leaves along +x. Left takes the
    // sharpest left bend, right the sharpest right: ccw r5, ccw r20, line, cw r20, cw r5.
    auto ccw5 = [] { return Cetvrt(5, 1); };
    auto ccw20 = [] { return Cetvrt(20, 1); };
    auto cw5 = [] { return Cetvrt(-5, 1); };
    auto cw20 = [] { return Cetvrt(-20, 1); };
    auto pravo = [] { return D(0, 0, 10, 0); };
    struct Slucaj
    {
        char const* ime;
        std::vector<CSegment2d*> segmenti;
        int levo;
        int desno;
    };
    std::vector<Slucaj> const slucajevi = {
        {"line, then sharper left arcs", {D(-10, 0, 0, 0), pravo(), ccw20(), ccw5()}, 3, 1},
        {"left order", {D(-10, 0, 0, 0), ccw5(), ccw20(), pravo(), cw20(), cw5()}, 1, 5},
        {"right order", {D(-10, 0, 0, 0), cw5(), cw20(), pravo(), ccw20(), ccw5()}, 5, 1},
        {"two right arcs", {D(-10, 0, 0, 0), cw20(), cw5()}, 1, 2},
        {"two left arcs", {D(-10, 0, 0, 0), ccw5(), ccw20()}, 1, 2},
        {"left arc, then line", {D(-10, 0, 0, 0), ccw20(), pravo()}, 1, 2},
        {"right arc, then line", {D(-10, 0, 0, 0), cw20(), pravo()}, 2, 1},
        {"left arc run backward", {D(-10, 0, 0, 0), pravo(), Cetvrt(5, 1, true)}, -3, 1},
        {"right arc run backward", {D(-10, 0, 0, 0), pravo(), Cetvrt(-5, 1, true)}, 1, -3},
    };
    for (Slucaj const& s : slucajevi)
    {
        Proba const p(s.segmenti);
        EXPECT_EQ(s.levo, p.Izbor(true)) << s.ime;
        EXPECT_EQ(s.desno, p.Izbor(false)) << s.ime;
    }
}

TEST(PravljenjeObvojnice, TurningBackAlongATangentArcIsSettledByCurvature)
{
    // Segment 0 arrives at (0,0) heading +x, segment 1 leaves it heading -x. Left goes back
    // first (-pi) only onto what bends further up than segment 0 run back; right the opposite.
    double const pi = std::numbers::pi;
    auto gore = [](double r) { return Cetvrt(r, -1); };  // bends up: cw
    auto dole = [](double r) { return Cetvrt(-r, -1); }; // bends down: ccw
    auto ccw10 = []
    {
        return L(CTacka2d(-10, 10),
                 CTacka2d(-10 * std::numbers::sqrt2 / 2, 10 - 10 * std::numbers::sqrt2 / 2), CTacka2d(0, 0));
    };
    auto cw10 = []
    {
        return L(CTacka2d(-10, -10),
                 CTacka2d(-10 * std::numbers::sqrt2 / 2, -10 + 10 * std::numbers::sqrt2 / 2), CTacka2d(0, 0));
    };
    struct Slucaj
    {
        char const* ime;
        CSegment2d* dolazni;
        CSegment2d* nazad;
        double levo;
        int kod = 1; // -2: segment 1 is stored ending at the vertex
    };
    for (Slucaj const& s : {
             Slucaj{"ccw arc in, line back", ccw10(), D(0, 0, -5, 0), pi},
             Slucaj{"ccw arc in, sharper arc up", ccw10(), gore(5), -pi},
             Slucaj{"ccw arc in, flatter arc up", ccw10(), gore(20), pi},
             Slucaj{"ccw arc in, arc down", ccw10(), dole(5), pi},
             Slucaj{"cw arc in, line back", cw10(), D(0, 0, -5, 0), -pi},
             Slucaj{"cw arc in, arc up", cw10(), gore(5), -pi},
             Slucaj{"cw arc in, sharper arc down", cw10(), dole(5), pi},
             Slucaj{"cw arc in, flatter arc down", cw10(), dole(20), -pi},
             Slucaj{"line in, arc up", D(-10, 0, 0, 0), gore(5), -pi},
             Slucaj{"line in, arc down", D(-10, 0, 0, 0), dole(5), pi},
             Slucaj{"line in, arc up run backward", D(-10, 0, 0, 0), Cetvrt(5, -1, true), -pi, -2},
             Slucaj{"line in, arc down run backward", D(-10, 0, 0, 0), Cetvrt(-5, -1, true), pi, -2},
             Slucaj{"ccw arc in, sharper arc up run backward", ccw10(), Cetvrt(5, -1, true), -pi, -2},
         })
    {
        Proba const p({s.dolazni, s.nazad});
        EXPECT_DOUBLE_EQ(s.levo, p.Ugao(s.kod, true)) << s.ime;
        EXPECT_DOUBLE_EQ(-s.levo, p.Ugao(s.kod, false)) << s.ime;
    }
}

} // namespace ObvojnicaTests
