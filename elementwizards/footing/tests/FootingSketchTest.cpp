// The footing sketches: the pad and strip outlines as point lists, and the bar shapes bent by
// their bending item, with developed lengths worked out by hand.
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/FootingSketch.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace FootingSketchTests
{
namespace
{
using Tacke = std::vector<std::pair<double, double>>;

Tacke Cvorovi(const CPoliLinija2d& p)
{
    Tacke t;
    for (int i = 0; i < p.BrojCvorova(); ++i)
        t.emplace_back(p.GetCvor(i).GetX(), p.GetCvor(i).GetY());
    return t;
}

void OcekujTacke(const Tacke& ocekivano, const CPoliLinija2d& p)
{
    const Tacke t = Cvorovi(p);
    ASSERT_EQ(ocekivano.size(), t.size());
    for (size_t i = 0; i < t.size(); ++i)
    {
        EXPECT_NEAR(ocekivano[i].first, t[i].first, 1e-9) << "point " << i;
        EXPECT_NEAR(ocekivano[i].second, t[i].second, 1e-9) << "point " << i;
    }
}

// A pad 200 wide at (10, 20), faces 40 and 30 high, rises 20 and 30 up to a column 40 wide
// whose axis is 80 from the left face, the stub 25 high.
SFootingSketch Stopa()
{
    SFootingSketch s;
    s.m_dX = 10;
    s.m_dY = 20;
    s.m_dPadWidth = 200;
    s.m_dLeftHeight = 40;
    s.m_dRightHeight = 30;
    s.m_dLeftRise = 20;
    s.m_dRightRise = 30;
    s.m_dColumnAxis = 80;
    s.m_dColumnWidth = 40;
    s.m_dStubHeight = 25;
    s.m_dStripWidth = 120;
    return s;
}
} // namespace

TEST(FootingSketchTest, PadOutlineLeavesOutTheCornersOnTheFaces)
{
    struct Slucaj
    {
        const char* opis;
        double osa, sirinaStuba, levoUspon, desnoUspon;
        Tacke tacke;
    };
    // F, B, C, P1, P2, P3, P4, A; the stub top at the higher of its two sides.
    const Slucaj slucajevi[] = {
        {"sloped both sides",
         80,
         40,
         20,
         30,
         {{70, 105}, {70, 80}, {10, 60}, {10, 20}, {210, 20}, {210, 50}, {110, 80}, {110, 105}}},
        {"column over the whole block, no rises",
         100,
         200,
         0,
         0,
         {{10, 85}, {10, 60}, {10, 20}, {210, 20}, {210, 50}, {210, 85}}},
        {"column on the right face only",
         170,
         60,
         20,
         0,
         {{150, 105}, {150, 80}, {10, 60}, {10, 20}, {210, 20}, {210, 50}, {210, 105}}},
        {"column on the left face only",
         20,
         40,
         0,
         30,
         {{10, 105}, {10, 60}, {10, 20}, {210, 20}, {210, 50}, {50, 80}, {50, 105}}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        SFootingSketch s = Stopa();
        s.m_dColumnAxis = c.osa;
        s.m_dColumnWidth = c.sirinaStuba;
        s.m_dLeftRise = c.levoUspon;
        s.m_dRightRise = c.desnoUspon;
        OcekujTacke(c.tacke, PadFootingOutline(s));
    }
}

TEST(FootingSketchTest, PadOutlineTurnsAboutTheBottomLeftCorner)
{
    SFootingSketch s = Stopa();
    const CPoliLinija2d ravna = PadFootingOutline(s);
    s.m_dAngle = 0.5;
    const CPoliLinija2d okrenuta = PadFootingOutline(s);
    ASSERT_EQ(ravna.BrojCvorova(), okrenuta.BrojCvorova());
    const double c = std::cos(0.5), sn = std::sin(0.5);
    for (int i = 0; i < ravna.BrojCvorova(); ++i)
    {
        const double dx = ravna.GetCvor(i).GetX() - 10, dy = ravna.GetCvor(i).GetY() - 20;
        EXPECT_NEAR(10 + dx * c - dy * sn, okrenuta.GetCvor(i).GetX(), 1e-9) << i;
        EXPECT_NEAR(20 + dx * sn + dy * c, okrenuta.GetCvor(i).GetY(), 1e-9) << i;
    }
    // P1 stays; the top line goes with the outline.
    EXPECT_NEAR(10, okrenuta.GetCvor(3).GetX(), 1e-12);
    EXPECT_NEAR(20, okrenuta.GetCvor(3).GetY(), 1e-12);
    const CDuz2d vrh = PadFootingTopLine(s);
    EXPECT_NEAR(okrenuta.GetCvor(0).GetY(), vrh.GetTeme1().GetY(), 1e-9);
}

TEST(FootingSketchTest, StripOutlineDrawsBlockSlopeAndStub)
{
    struct Slucaj
    {
        const char* opis;
        double levoUspon, desnoUspon;
        Tacke srednja;
    };
    // The block and the stub stay; the sloped part loses B and P4 where they are not raised.
    const Slucaj slucajevi[] = {
        {"no rises", 0, 0, {{10, 60}, {130, 50}}},
        {"both rises", 20, 30, {{10, 80}, {10, 60}, {130, 50}, {130, 80}}},
        {"left rise only", 20, 0, {{10, 80}, {10, 60}, {130, 50}}},
        {"right rise only", 0, 30, {{10, 60}, {130, 50}, {130, 80}}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        SFootingSketch s = Stopa();
        s.m_dLeftRise = c.levoUspon;
        s.m_dRightRise = c.desnoUspon;
        CPoliLinija2d poli[3];
        StripFootingOutline(s, poli);
        OcekujTacke({{10, 60}, {10, 20}, {130, 20}, {130, 50}}, poli[0]);
        OcekujTacke(c.srednja, poli[1]);
        const double vrh = std::max(60 + c.levoUspon, 50 + c.desnoUspon) + 25;
        OcekujTacke({{10, vrh}, {10, 60 + c.levoUspon}, {130, 50 + c.desnoUspon}, {130, vrh}}, poli[2]);
    }
}

TEST(FootingSketchTest, ClearDimensionsKeepsTheStripValues)
{
    SFootingSketch s = Stopa();
    s.m_dAngle = 0.3;
    s.m_dSecondAxis = 60;
    s.m_dSecondWidth = 120;
    s.ClearDimensions();
    EXPECT_EQ(0, s.m_dAngle);
    EXPECT_EQ(0, s.m_dX);
    EXPECT_EQ(0, s.m_dPadWidth);
    EXPECT_EQ(0, s.m_dStubHeight);
    EXPECT_EQ(0, s.m_dColumnAxis);
    EXPECT_EQ(120, s.m_dStripWidth);
    EXPECT_EQ(60, s.m_dSecondAxis);
    EXPECT_EQ(120, s.m_dSecondWidth);
}

namespace
{
constexpr double kRazmera = 0.01; // centimetres
constexpr double kPi = std::numbers::pi;

// Diameter 12 mm; bars: hook 90 degrees, 10 cm straight, hook mandrel 48 mm, bend mandrel 60 mm;
// stirrups: hook 90 degrees, 8 cm straight, mandrel 30 mm.
COblikovanjeArmatureItem Savijanje()
{
    COblikovanjeArmatureItem item(L"12", 0.012, 0.888);
    item.SetAlfa(kPi / 2);
    item.SetAlfa_u(kPi / 2);
    item.SetL1(0.10);
    item.SetL2(0.08);
    item.SetR1(0.048);
    item.SetR2(0.060);
    item.SetR3(0.030);
    return item;
}

double Razvijena(const CGeometrijaSipke& g)
{
    return g.GetPoliLinija3d().Duzina() * kRazmera;
}
} // namespace

TEST(FootingSketchTest, StraightFreeBarKeepsTheSketch)
{
    CPoliLinija2d skica;
    skica.DodajSegment(CDuz2d(CTacka2d(5, 5), CTacka2d(125, 5)), CToler::gDefltTol, false);
    CGeometrijaSipke g;
    EXPECT_TRUE(SaviOblikSipke(skica, SSavijanjeOblika(Savijanje(), false), 0, 0, kRazmera, g));
    EXPECT_NEAR(120 * kRazmera, Razvijena(g), 1e-12);
    EXPECT_TRUE(g.GetPoliLinija3d() == CPoliLinija3d(skica, CToler::gDefltTol));
}

TEST(FootingSketchTest, DevelopedLengthOfEveryKind)
{
    // Sketch: 100 along x, legs h1 = 30, hook sides l1 = 10 and l2 = 15 at 45 degrees to the
    // bar (drawing units, 1 cm each).
    // A corner turning by t with radius r is cut back by r tan(t/2) on both sides and gets an
    // arc t r: it changes the length by r (t - 2 tan(t/2)).
    // Bends of bars: r = 6/2 + 1.2/2 = 3.6; of stirrups: r = 3/2 + 0.6 = 2.1.
    // A 90 degree hook: the end cut back by its radius 4.8/2 + 0.6 = 3.0, an arc of pi/2 3.0 and
    // a tail of 10: it adds 10 + 3 (pi/2 - 1).
    auto ugao = [](double r, double t) { return r * (t - 2 * std::tan(t / 2)); };
    const double u90 = ugao(3.6, kPi / 2), u45 = ugao(3.6, kPi / 4), s90 = ugao(2.1, kPi / 2);
    const double kuka = 10 + 3.0 * (kPi / 2 - 1);
    struct Slucaj
    {
        int tip;
        bool uzengija;
        int kuka1, kuka2;
        double cm;
    };
    const Slucaj slucajevi[] = {
        // straight, both ends hooked
        {etoPrava, false, 1, 1, 100 + 2 * kuka},
        // straight, a hook at the start
        {etoPrava, false, 1, 0, 100 + kuka},
        // U: 30 + 100 + 30, two right corners
        {etoU, false, 0, 0, 160 + 2 * u90},
        // closed: 30 + 100 + 30 + 100, three corners between its sides
        {etoZatvoren, true, 0, 0, 260 + 3 * s90},
        // closed with the overlap: 30 + 100 + 30 + 100 + 30, four corners
        {etoZatvorenSPreklopom, true, 0, 0, 290 + 4 * s90},
        // U with hooks of 10: two right corners and two of 45 degrees
        {etoUSKukama, false, 0, 0, 180 + 2 * u90 + 2 * u45},
        // U with hooks of 10 and 15
        {etoUSDveKuke, false, 0, 0, 185 + 2 * u90 + 2 * u45},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        CPodaciOblikSipke oblik;
        oblik.SetTipOblika(c.tip);
        oblik.m_dH1 = 0.30;
        oblik.m_dL1 = 0.10;
        oblik.m_dL2 = 0.15;
        CBarSketch skica(CTacka2d(0, 0), CVektor2d(1, 0), 100, kPi / 4, kPi / 4, kRazmera);
        CGeometrijaSipke g;
        EXPECT_TRUE(SaviOblikSipke(skica.BuildPolyline(oblik), SSavijanjeOblika(Savijanje(), c.uzengija),
                                   c.kuka1, c.kuka2, kRazmera, g));
        EXPECT_NEAR(c.cm * kRazmera, Razvijena(g), 1e-6);
    }
}

TEST(FootingSketchTest, StirrupRulesUseTheStirrupMandrelEverywhere)
{
    const SSavijanjeOblika sipka(Savijanje(), false), uzengija(Savijanje(), true);
    EXPECT_EQ(0.048, sipka.m_dTrnKuke);
    EXPECT_EQ(0.060, sipka.m_dTrnSavijanja);
    EXPECT_EQ(0.10, sipka.m_dDuzinaKuke);
    EXPECT_EQ(0.030, uzengija.m_dTrnKuke);
    EXPECT_EQ(0.030, uzengija.m_dTrnSavijanja);
    EXPECT_EQ(0.08, uzengija.m_dDuzinaKuke);
    EXPECT_EQ(0.012, uzengija.m_dPrecnik);
}

TEST(FootingSketchTest, HookThatDoesNotFitLeavesTheBarUnbent)
{
    // A bar 2 long cannot take a hook bent round a radius of 3.
    CPoliLinija2d skica;
    skica.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(2, 0)), CToler::gDefltTol, false);
    CGeometrijaSipke g;
    EXPECT_FALSE(SaviOblikSipke(skica, SSavijanjeOblika(Savijanje(), false), 1, 1, kRazmera, g));
    EXPECT_TRUE(g.GetPoliLinija3d() == CPoliLinija3d(skica, CToler::gDefltTol));
}
} // namespace FootingSketchTests
