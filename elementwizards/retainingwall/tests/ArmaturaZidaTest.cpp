// The retaining wall's reinforcement shapes: the wall bars and mesh lines, the footing's top and
// bottom zones, the anchorage bars, the leg limits, the corner points and the face depths.
//
// Hand computations use the factory section (IviceZidaTest): xA = 0.44686, xB = 0.81322,
// W = 2.01322, yZ = 0.09449, y0 = -0.10551, both covers c = 0.02. An edge offset by c moves by
// c along its right normal; the base (slope 3 degrees) moves up by c / cos 3 = 0.020027.
#include "elementwizards/retainingwall/tests/ZidZaTest.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/SavijanjeSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace ArmaturaZidaTests
{
namespace
{
using Tacke = std::vector<std::pair<double, double>>;
using Oznake = std::vector<int>;

void OcekujCvorove(const Tacke& ocekivano, const CPoliLinija3d& p, double tol = 1e-5)
{
    ASSERT_EQ(static_cast<int>(ocekivano.size()), p.BrojCvorova());
    for (int i = 0; i < p.BrojCvorova(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ocekivano[i].first, p.GetCvor(i).GetX(), tol);
        EXPECT_NEAR(ocekivano[i].second, p.GetCvor(i).GetY(), tol);
        EXPECT_EQ(0.0, p.GetCvor(i).GetZ());
    }
}

Oznake UOznake(const int (&strane)[8])
{
    return Oznake(strane, strane + 8);
}

// What a shape gives: its polyline, diameter, two lengths and four end kinds, its edge marks.
struct SOblik
{
    CPoliLinija3d linija;
    double precnik = -1, duzina1 = -1, duzina2 = -1;
    int pok1 = -7, pok2 = -7, kuka1 = -7, kuka2 = -7;
    int strane[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    int rezultat = -1;
};

SOblik GornjaSipka(const CWizardPotporniZid& z, int savij = 0)
{
    SOblik o;
    z.NapraviSipkuGornjegKraja(savij, o.linija, o.precnik, o.duzina1, o.duzina2, o.pok1, o.pok2, o.kuka1,
                               o.kuka2, o.strane);
    return o;
}

SOblik DonjaSipka(const CWizardPotporniZid& z, int savij = 0)
{
    SOblik o;
    z.NapraviSipkuDonjegKraja(savij, o.linija, o.precnik, o.duzina1, o.duzina2, o.pok1, o.pok2, o.kuka1,
                              o.kuka2, o.strane);
    return o;
}

SOblik PrednjeSidro(const CWizardPotporniZid& z, int savij = 0)
{
    SOblik o;
    z.NapraviPrednjuSipkuUkljestenja(savij, o.linija, o.precnik, o.duzina1, o.duzina2, o.pok1, o.pok2,
                                     o.kuka1, o.kuka2, o.strane);
    return o;
}

SOblik ZadnjeSidro(const CWizardPotporniZid& z, int savij = 0)
{
    SOblik o;
    z.NapraviZadnjuSipkuUkljestenja(savij, o.linija, o.precnik, o.duzina1, o.duzina2, o.pok1, o.pok2, o.kuka1,
                                    o.kuka2, o.strane);
    return o;
}

SOblik GornjaZona(const CWizardPotporniZid& z, int sipka, int savij = 0)
{
    SOblik o;
    o.rezultat =
        z.DajLinijuGornjeZone(savij, sipka, o.linija, o.precnik, o.pok1, o.pok2, o.kuka1, o.kuka2, o.strane);
    return o;
}

SOblik DonjaZona(const CWizardPotporniZid& z, int sipka, int savij = 0)
{
    SOblik o;
    o.rezultat =
        z.DajLinijuDonjeZone(savij, sipka, o.linija, o.precnik, o.pok1, o.pok2, o.kuka1, o.kuka2, o.strane);
    return o;
}

CWizardPotporniZid Zid(const std::function<void(CWizardPotporniZid&)>& izmeni)
{
    CWizardPotporniZid z = ZidZaTest();
    if (izmeni) izmeni(z);
    return z;
}

void Uspravan(CWizardPotporniZid& z)
{
    z.PostaviUgaoPrednjeStrane(90 * kStepenZida);
    z.PostaviUgaoZadnjeStrane(90 * kStepenZida);
}

void Uspon(CWizardPotporniZid& z)
{
    z.PostaviNagibStope(-5 * kStepenZida);
}

void BezVrhaPrsta(CWizardPotporniZid& z)
{
    z.PostaviDuzinaPrednjegKraja(0);
    z.PostaviVisinaPrednjegKraja2(0.15);
}
} // namespace

// Upper bar: T = line 2 ∩ line 3 at y = 1.68 - c, T' = line 4 ∩ line 3; its front piece the 0.5 m
// before T along the front face (direction (cos A, sin A)), its back piece 0.5 m down the back
// face from T'. Lower bar: the front face's offset line meets the base's at the front foot,
// the back face's at the back foot; legs 0.6 m up the faces from there.
// Vertical faces: T = (LP + c, 1.66) = (0.22, 1.66), T' = (LP + D - c, 1.66) = (0.43, 1.66); the
// base line at x is -x tan 3 + c / cos 3, so the feet are (0.22, 0.00850) and (0.43, -0.00251).
// C = -5: the base rises; the feet are (0.17721, 0.03558) and (0.81576, 0.09145).
TEST(ArmaturaZidaTest, TheWallBarsOfThreeWalls)
{
    struct Slucaj
    {
        const char* opis;
        void (*izmeni)(CWizardPotporniZid&);
        Tacke gornja;
        double noga1, noga2;
        Tacke donja;
        double donjaNoga1, donjaNoga2;
    };
    const Slucaj slucajevi[] = {
        {"the factory wall",
         nullptr,
         {{0.37682, 1.16760}, {0.46364, 1.66}, {0.67853, 1.66}, {0.72211, 1.16190}},
         1.67447,
         1.68968,
         {{0.27706, 0.60185}, {0.17287, 0.01097}, {0.82580, -0.02325}, {0.77350, 0.57447}},
         1.67447,
         1.68968},
        {"vertical faces",
         Uspravan,
         {{0.22, 1.16}, {0.22, 1.66}, {0.43, 1.66}, {0.43, 1.16}},
         1.65150,
         1.66251,
         {{0.22, 0.60850}, {0.22, 0.00850}, {0.43, -0.00251}, {0.43, 0.59749}},
         1.65150,
         1.66251},
        {"a base rising by 5 degrees",
         Uspon,
         {{0.37682, 1.16760}, {0.46364, 1.66}, {0.67853, 1.66}, {0.72211, 1.16190}},
         1.64948,
         1.57455,
         {{0.28140, 0.62646}, {0.17721, 0.03558}, {0.81576, 0.09145}, {0.76347, 0.68916}},
         1.64948,
         1.57455},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CWizardPotporniZid z = Zid(c.izmeni);
        const SOblik g = GornjaSipka(z);
        OcekujCvorove(c.gornja, g.linija);
        EXPECT_NEAR(c.noga1, g.duzina1, 1e-5);
        EXPECT_NEAR(c.noga2, g.duzina2, 1e-5);
        EXPECT_EQ(Oznake({0, 0, 1, 1, 1, 0, 0, 0}), UOznake(g.strane));
        // Free ends, no drawing: no end marks and diameter 0.
        EXPECT_EQ(0, g.pok1 + g.pok2 + g.kuka1 + g.kuka2);
        EXPECT_EQ(0.0, g.precnik);
        const SOblik d = DonjaSipka(z);
        OcekujCvorove(c.donja, d.linija);
        EXPECT_NEAR(c.donjaNoga1, d.duzina1, 1e-5);
        EXPECT_NEAR(c.donjaNoga2, d.duzina2, 1e-5);
        EXPECT_EQ(Oznake({0, 0, 1, 0, 1, 0, 0, 1}), UOznake(d.strane));
    }
}

// A = 60, HP2 = 0.6: the toe's top rises more steeply than the front face, whose offset line
// leaves the concrete through the offset toe top at P = (0.21785, 0.59091), near the inner corner;
// the leg turns down there to K = (0.21785, 0.00861) on the base's offset line. |TP| = 1.60398,
// |PK| = 0.58230: the upper bar's 0.5 m piece stays on the face, the lower bar's 0.6 m goes
// K -> P and 0.01770 up the face.
TEST(ArmaturaZidaTest, AFaceLeavingThroughTheToesTopBendsDownToTheBase)
{
    const CWizardPotporniZid z = Zid(
        [](CWizardPotporniZid& w)
        {
            w.PostaviUgaoPrednjeStrane(60 * kStepenZida);
            w.PostaviVisinaPrednjegKraja2(0.6);
        });
    const SOblik g = GornjaSipka(z);
    EXPECT_NEAR(1.60398 + 0.58230, g.duzina1, 1e-5);
    EXPECT_EQ(Oznake({1, 1, 1, 1, 1, 0, 0, 0}), UOznake(g.strane));
    OcekujCvorove({{0.76984, 1.54699}, {1.01984, 1.98}, {1.23996, 1.98}, {1.28354, 1.48190}}, g.linija);
    const SOblik d = DonjaSipka(z);
    EXPECT_EQ(Oznake({1, 1, 1, 0, 1, 0, 0, 1}), UOznake(d.strane));
    OcekujCvorove(
        {{0.22670, 0.60624}, {0.21785, 0.59091}, {0.21785, 0.00861}, {1.41794, -0.05428}, {1.36565, 0.54343}},
        d.linija);
    // The front anchorage bar takes the same way down.
    const SOblik s = PrednjeSidro(z);
    EXPECT_NEAR(1.60398 + 0.58230, s.duzina1, 1e-5);
    EXPECT_EQ(1, s.strane[0]);
    EXPECT_EQ(1, s.strane[1]);
}

// Vertical faces: T = (LP + c, 1.66), T' = (LP + D - c, 1.66); a top of 2c leaves no room between
// them, nor does one a point tolerance wider; at 2c + 2e-4 the top segment is 2e-4 long.
TEST(ArmaturaZidaTest, ATopNarrowerThanTwoCoversLeavesNoUpperBar)
{
    struct Slucaj
    {
        double debljina;
        bool gradi;
    };
    const Slucaj slucajevi[] = {{0.039, false}, {0.04, false}, {0.04 + 1e-9, false}, {0.04 + 2e-4, true}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.debljina);
        const CWizardPotporniZid z = Zid(
            [&](CWizardPotporniZid& w)
            {
                Uspravan(w);
                w.PostaviDebljinaPriVrhu(c.debljina);
            });
        const SOblik g = GornjaSipka(z);
        EXPECT_EQ(c.gradi ? 3 : 0, g.linija.BrojSegmenata());
        // The legs are reported all the same.
        EXPECT_GT(g.duzina1, 1.6);
        EXPECT_GT(g.duzina2, 1.6);
        if (!c.gradi)
        {
            EXPECT_EQ(Oznake(8, 0), UOznake(g.strane));
        }
        // The lower bar's feet are as close: it fails with them, keeping its flags.
        const SOblik d = DonjaSipka(z);
        EXPECT_EQ(c.gradi ? 3 : 0, d.linija.BrojSegmenata());
        EXPECT_EQ(Oznake({0, 0, 1, 0, 1, 0, 0, 1}), UOznake(d.strane));
    }
    // A base parallel to the front face (C = -27, A = 27): no front foot, no lower bar; the
    // flags set up to there stay.
    const CWizardPotporniZid z = Zid(
        [](CWizardPotporniZid& w)
        {
            w.PostaviUgaoPrednjeStrane(27 * kStepenZida);
            UpisiPresek(w, bpC, -27 * kStepenZida);
        });
    const SOblik d = DonjaSipka(z);
    EXPECT_EQ(0, d.linija.BrojSegmenata());
    EXPECT_EQ(0.0, d.precnik);
    EXPECT_EQ(1, d.strane[2]);
}

// Sections at the edges of validity: every shape is whole or empty, never half-built; its nodes
// are numbers inside the section's extents.
TEST(ArmaturaZidaTest, ShapesAtTheEdgesOfValidity)
{
    const std::pair<const char*, std::function<void(CWizardPotporniZid&)>> zidovi[] = {
        {"a back face exactly 0.02 high",
         [](CWizardPotporniZid& z) { ASSERT_EQ(1, z.PostaviVisinaZadnjegKraja2(1.66)); }},
        {"the back face's foot 0.0201 above a flat base",
         [](CWizardPotporniZid& z)
         {
             ASSERT_EQ(1, z.PostaviNagibStope(0));
             ASSERT_EQ(1, z.PostaviVisinaZadnjegKraja(0.02));
             ASSERT_EQ(1, z.PostaviVisinaZadnjegKraja2(0.0201));
         }},
        {"no heel, its top level with the foot",
         [](CWizardPotporniZid& z)
         {
             ASSERT_EQ(1, z.PostaviNagibStope(0));
             ASSERT_EQ(1, z.PostaviDuzinaZadnjegKraja(0));
             ASSERT_EQ(1, z.PostaviVisinaZadnjegKraja(0.35));
         }},
        {"vertical faces and a top of 2c + 1e-9",
         [](CWizardPotporniZid& z)
         {
             Uspravan(z);
             ASSERT_EQ(1, z.PostaviDebljinaPriVrhu(0.04 + 1e-9));
         }},
    };
    for (const auto& [opis, izmeni] : zidovi)
    {
        SCOPED_TRACE(opis);
        CWizardPotporniZid z = ZidZaTest();
        izmeni(z);
        ASSERT_EQ(1, z.IspravnaGeometrija());
        OCArray<CDuz2d> kontura;
        z.DajGeometrijuPreseka(7, kontura, nullptr, nullptr);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (int i = 0; i < kontura.GetSize(); ++i)
            for (const CTacka2d& t : {kontura[i].GetTeme1(), kontura[i].GetTeme2()})
            {
                minX = std::min(minX, t.GetX());
                maxX = std::max(maxX, t.GetX());
                minY = std::min(minY, t.GetY());
                maxY = std::max(maxY, t.GetY());
            }
        const SOblik oblici[] = {GornjaSipka(z),   DonjaSipka(z),   PrednjeSidro(z), ZadnjeSidro(z),
                                 GornjaZona(z, 1), DonjaZona(z, 1), DonjaZona(z, 0)};
        for (const SOblik& o : oblici)
        {
            for (int i = 0; i < o.linija.BrojCvorova(); ++i)
            {
                const CTacka& t = o.linija.GetCvor(i);
                EXPECT_TRUE(std::isfinite(t.GetX()) && std::isfinite(t.GetY()));
                EXPECT_GE(t.GetX(), minX - 1e-9);
                EXPECT_LE(t.GetX(), maxX + 1e-9);
                EXPECT_GE(t.GetY(), minY - 1e-9);
                EXPECT_LE(t.GetY(), maxY + 1e-9);
            }
            if (o.rezultat == 0)
            {
                EXPECT_EQ(0, o.linija.BrojSegmenata());
            }
        }
        // The wall bars close over the top and along the base, or are not there.
        for (const SOblik* o : {&oblici[0], &oblici[1]})
        {
            EXPECT_TRUE(o->linija.BrojSegmenata() == 0 || o->linija.BrojSegmenata() >= 3);
        }
    }
}

TEST(ArmaturaZidaTest, TheLeadingPartOfAPolyline)
{
    CPoliLinija3d izvor;
    const CTacka a(0, 0, 0), b(3, 4, 0), c(3, 6, 0);
    izvor.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol);
    izvor.DodajSegment(CDuz(b, c), TPL_KRAJ, 0, CToler::gDefltTol);
    struct Slucaj
    {
        double duzina;
        Tacke cvorovi;
    };
    const Slucaj slucajevi[] = {
        {0, {}},
        {2.5, {{0, 0}, {1.5, 2}}},
        {5, {{0, 0}, {3, 4}}},
        {6, {{0, 0}, {3, 4}, {3, 5}}},
        {7, {{0, 0}, {3, 4}, {3, 6}}},
        {7.5, {{0, 0}, {3, 4}, {3, 6}}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.duzina);
        CPoliLinija3d cilj = izvor;
        CWizardPotporniZid::SkratiPoliLiniju(izvor, cilj, s.duzina);
        OcekujCvorove(s.cvorovi, cilj, 1e-12);
    }
}

// Front mesh: T as for the upper bar; the face's offset line meets the offset toe top at
// (0.21819, 0.26797), higher than the base's line: the mesh runs T -> there. Back mesh: T' down
// to the offset heel top at (0.79458, 0.33352). Vertical faces: the offset toe top at x = 0.22 is
// 0.15 + 0.65 * 0.22 - c / cos(33.02 degrees) = 0.26915; the offset heel top at x = 0.43, 0.33356.
TEST(ArmaturaZidaTest, TheWallMeshLines)
{
    struct Slucaj
    {
        const char* opis;
        void (*izmeni)(CWizardPotporniZid&);
        Tacke prednja, zadnja;
    };
    const Slucaj slucajevi[] = {
        {"the factory wall",
         nullptr,
         {{0.46364, 1.66}, {0.21819, 0.26797}},
         {{0.67853, 1.66}, {0.79458, 0.33352}}},
        {"vertical faces", Uspravan, {{0.22, 1.66}, {0.22, 0.26915}}, {{0.43, 1.66}, {0.43, 0.33356}}},
    };
    const CBazaTipskihMreza baza = gBazaTipskihMreza;
    gBazaTipskihMreza.BrisiSve();
    CKarakteristikeMreze q(L"Q188", 2.15, 6.0, 0.3, 0.25);
    q.SetSipke1(0.006, 0.15);
    q.SetSipke2(0.007, 0.15);
    gBazaTipskihMreza.DodajNaKraj(q);
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = Zid(c.izmeni);
        z.PostaviImeMrezePrednjegDela(L"Q188");
        z.PostaviImeMrezeZadnjegDela(L"Q999");
        CPoliLinija3d linija;
        double precnik = -1;
        z.DajLinijuPrednjeMreze(linija, precnik);
        OcekujCvorove(c.prednja, linija);
        EXPECT_EQ(0.007, precnik);
        // A type the base does not hold: no thickness, the line all the same.
        z.DajLinijuZadnjeMreze(linija, precnik);
        OcekujCvorove(c.zadnja, linija);
        EXPECT_EQ(0.0, precnik);
    }
    gBazaTipskihMreza = baza;
}

// The top zone: the offset lines of the toe's front (x = c), the toe's top, the underside of the
// wall (from (LP, HP2) to the back face's foot), the heel's top and end (x = W - c), from the base's
// offset line up and back down: corners (0.02, 0.01898), (0.02, 0.13915), (0.20695, 0.26066),
// (0.81224, 0.32976), (1.99322, 0.07830), (1.99322, -0.08443); the legs cut to H1 = H2 = 0.1 from
// their upper ends. Without a toe top (LP 0, HP = HP2 = 0.15) the toe's line runs to the back
// face's foot (0.59252, 0.35): corners (0.02, 0.13557) and (0.60308, 0.32934).
TEST(ArmaturaZidaTest, TheTopZonesPath)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        Tacke put;
        Oznake strane;
    };
    const Slucaj slucajevi[] = {
        {"the factory wall",
         nullptr,
         {{0.02, 0.03915},
          {0.02, 0.13915},
          {0.20695, 0.26066},
          {0.81224, 0.32976},
          {1.99322, 0.07830},
          {1.99322, -0.02170}},
         {1, 1, 0, 0, 0, 1, 1, 0}},
        {"no toe top",
         BezVrhaPrsta,
         {{0.02, 0.03557}, {0.02, 0.13557}, {0.60308, 0.32934}, {1.78184, 0.08923}, {1.78184, -0.01077}},
         {1, 0, 0, 0, 0, 1, 1, 0}},
        {"H1 0 leaves the front leg out",
         [](CWizardPotporniZid& z) { z.PostaviH1(0); },
         {{0.02, 0.13915}, {0.20695, 0.26066}, {0.81224, 0.32976}, {1.99322, 0.07830}, {1.99322, -0.02170}},
         {0, 1, 0, 0, 0, 1, 1, 0}},
        {"legs longer than the footing: to the base's line",
         [](CWizardPotporniZid& z)
         {
             z.PostaviH1(5);
             z.PostaviH2(5);
         },
         {{0.02, 0.01898},
          {0.02, 0.13915},
          {0.20695, 0.26066},
          {0.81224, 0.32976},
          {1.99322, 0.07830},
          {1.99322, -0.08443}},
         {1, 1, 0, 0, 0, 1, 1, 0}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CWizardPotporniZid z = Zid(c.izmeni);
        for (int sipka : {1, 0})
        {
            const SOblik o = GornjaZona(z, sipka);
            EXPECT_EQ(1, o.rezultat);
            OcekujCvorove(c.put, o.linija);
            EXPECT_EQ(c.strane, UOznake(o.strane));
        }
    }
}

// HP = HP2 = HZ = HZ2 = 0.3 and C = 0: the toe's top, the wall's underside and the heel's top lie
// on one line, the path with no legs is one straight segment.
TEST(ArmaturaZidaTest, TheTopZonesEndKinds)
{
    const auto ravna = [](CWizardPotporniZid& z)
    {
        z.PostaviNagibStope(0);
        z.PostaviVisinaPrednjegKraja2(0.3);
        z.PostaviVisinaPrednjegKraja(0.3);
        z.PostaviVisinaZadnjegKraja2(0.3);
        z.PostaviVisinaZadnjegKraja(0.3);
        z.PostaviH1(0);
        z.PostaviH2(0);
    };
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        int kraj1, kraj2, sipka;
        int segmenata, pok1, pok2, kuka1, kuka2;
    };
    const Slucaj slucajevi[] = {
        {"bent: hook and pointer 1", nullptr, 0, 1, 1, 5, 0, 1, 1, 0},
        {"bent: pointer and free", nullptr, 1, 2, 1, 5, 1, 0, 0, 0},
        {"straight: hook and pointer 2", ravna, 0, 1, 1, 1, 0, 2, 2, 0},
        {"straight: free and hook 2", ravna, 2, 0, 1, 1, 0, 0, 0, 2},
        {"a mesh: no ends", nullptr, 0, 1, 0, 5, 0, 0, 0, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = Zid(c.izmeni);
        z.PostaviKraj1GornjeZone(c.kraj1);
        z.PostaviKraj2GornjeZone(c.kraj2);
        const SOblik o = GornjaZona(z, c.sipka);
        ASSERT_EQ(1, o.rezultat);
        EXPECT_EQ(c.segmenata, o.linija.BrojSegmenata());
        EXPECT_EQ(c.pok1, o.pok1);
        EXPECT_EQ(c.pok2, o.pok2);
        EXPECT_EQ(c.kuka1, o.kuka1);
        EXPECT_EQ(c.kuka2, o.kuka2);
    }
}

// With the cover at 0.2 on the factory toe, the offset toe top lies below the offset base at
// x = 0.2 (0.0415 against 0.1898): no path, and the limiter falls back to 0.01 and zero legs.
TEST(ArmaturaZidaTest, TheTopZonesLimits)
{
    CWizardPotporniZid z = ZidZaTest();
    UpisiSlojStope(z, 0.2);
    ASSERT_EQ(0.2, z.DajZastitniSlojStope());
    SOblik o = GornjaZona(z, 1);
    EXPECT_EQ(0, o.rezultat);
    EXPECT_EQ(0, o.linija.BrojSegmenata());
    EXPECT_EQ(0.0, o.precnik);
    // The end outputs stay as they were.
    EXPECT_EQ(-7, o.pok1);
    EXPECT_EQ(-7, o.kuka2);
    z.OgraniciGornjuZonu(1);
    EXPECT_EQ(0.01, z.DajZastitniSlojStope());
    EXPECT_EQ(0.0, z.DajH1());
    EXPECT_EQ(0.0, z.DajH2());

    // Legs cut to the offset toe front (0.12017) and heel end (0.16273); never raised.
    z = ZidZaTest();
    EXPECT_EQ(1, z.PostaviH1(5));
    EXPECT_EQ(1, z.PostaviH2(5));
    EXPECT_NEAR(0.12017, z.DajH1(), 1e-5);
    EXPECT_NEAR(0.16273, z.DajH2(), 1e-5);
    EXPECT_EQ(1, z.PostaviH1(0.05));
    EXPECT_EQ(0.05, z.DajH1());
    EXPECT_EQ(0, z.PostaviH1(-0.01));
    EXPECT_EQ(0, z.PostaviH2(-1e-9));
    EXPECT_EQ(0.05, z.DajH1());
    EXPECT_EQ(1, z.PostaviH1(0));

    // A mesh only: the limiter runs for 0 too; bars only: only for 1.
    z = ZidZaTest();
    z.PostaviH1(0.12);
    z.PostaviVisinaPrednjegKraja(0.1);
    z.OgraniciGornjuZonu(0);
    EXPECT_EQ(0.12, z.DajH1());
    z.PostaviVrstaArmGornjeZone(1);
    EXPECT_LT(z.DajH1(), 0.12);
}

// Every top-zone setter, once it stores, cuts the legs to the section: the toe lowered to 0.1
// after H1 was set leaves a front leg of less than 0.12.
TEST(ArmaturaZidaTest, EachTopZoneSetterLimitsTheLegs)
{
    const std::pair<const char*, std::function<void(CWizardPotporniZid&)>> setteri[] = {
        {"cover", [](CWizardPotporniZid& z) { EXPECT_EQ(1, z.PostaviZastitniSlojStope(0.02)); }},
        {"kind", [](CWizardPotporniZid& z) { z.PostaviVrstaArmGornjeZone(0); }},
        {"H2", [](CWizardPotporniZid& z) { EXPECT_EQ(1, z.PostaviH2(0.1)); }},
        {"steel", [](CWizardPotporniZid& z) { z.PostaviCelikGornjeZone(L"B500B"); }},
        {"item", [](CWizardPotporniZid& z) { z.PostaviOblArmGornjeZone(L"12"); }},
        {"mesh", [](CWizardPotporniZid& z) { z.PostaviMrezaGornjeZone(L"Q188"); }},
    };
    for (const auto& [opis, postavi] : setteri)
    {
        SCOPED_TRACE(opis);
        CWizardPotporniZid z = ZidZaTest();
        z.PostaviH1(0.12);
        z.PostaviVisinaPrednjegKraja(0.1);
        ASSERT_EQ(0.12, z.DajH1());
        postavi(z);
        EXPECT_LT(z.DajH1(), 0.1);
        EXPECT_GT(z.DajH1(), 0.05);
    }
}

// HP = 0.15: a third is 0.05, the tolerance 1e-4.
TEST(ArmaturaZidaTest, TheFootingCoverRange)
{
    struct Slucaj
    {
        double sloj;
        int prima;
    };
    const Slucaj slucajevi[] = {{0.0099, 0}, {0.01 - 1e-9, 0}, {0.01, 1},        {0.03, 1},
                                {0.05, 1},   {0.05 + 5e-5, 1}, {0.05 + 2e-4, 0}, {0.2, 0}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sloj);
        CWizardPotporniZid z = ZidZaTest();
        EXPECT_EQ(c.prima, z.PostaviZastitniSlojStope(c.sloj));
        EXPECT_EQ(c.prima ? c.sloj : 0.02, z.DajZastitniSlojStope());
    }
    // The cover also cuts the bottom zone's legs.
    CWizardPotporniZid z = ZidZaTest();
    z.PostaviD1(10);
    z.PostaviZastitniSlojStope(0.03);
    EXPECT_LT(z.DajD1(), 2.0);
}

// Bottom zone: the corners of the offset toe front, toe top, base, heel end and heel top as for
// the top zone; the heel leg 0.5 back along the heel top from C = (1.99322, 0.07830), the toe
// leg 0.4 along the toe top from A = (0.02, 0.13915). Without a toe top the toe leg heads for
// the back face's foot.
TEST(ArmaturaZidaTest, TheBottomZone)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        Tacke put;
        Oznake strane;
    };
    const Slucaj slucajevi[] = {
        {"the factory wall",
         nullptr,
         {{1.50418, 0.18243},
          {1.99322, 0.07830},
          {1.99322, -0.08443},
          {0.02, 0.01898},
          {0.02, 0.13915},
          {0.35538, 0.35714}},
         {1, 1, 0, 0, 0, 1, 1, 1}},
        {"D1 0",
         [](CWizardPotporniZid& z) { z.PostaviD1(0); },
         {{1.50418, 0.18243}, {1.99322, 0.07830}, {1.99322, -0.08443}, {0.02, 0.01898}, {0.02, 0.13915}},
         {1, 0, 0, 0, 0, 1, 1, 1}},
        {"D1 and D2 0",
         [](CWizardPotporniZid& z)
         {
             z.PostaviD1(0);
             z.PostaviD2(0);
         },
         {{1.99322, 0.07830}, {1.99322, -0.08443}, {0.02, 0.01898}, {0.02, 0.13915}},
         {1, 0, 0, 0, 0, 0, 1, 1}},
        {"no toe top",
         BezVrhaPrsta,
         {{1.29190, 0.18903},
          {1.78184, 0.08923},
          {1.78184, -0.07336},
          {0.02, 0.01898},
          {0.02, 0.13557},
          {0.39959, 0.26171}},
         {1, 1, 0, 0, 0, 1, 1, 1}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = Zid(c.izmeni);
        z.PostaviKraj1DonjeZone(0);
        z.PostaviKraj2DonjeZone(1);
        const SOblik o = DonjaZona(z, 1);
        ASSERT_EQ(1, o.rezultat);
        OcekujCvorove(c.put, o.linija);
        EXPECT_EQ(c.strane, UOznake(o.strane));
        EXPECT_EQ(1, o.kuka1);
        EXPECT_EQ(0, o.pok1);
        EXPECT_EQ(1, o.pok2);
        EXPECT_EQ(0, o.kuka2);
        // The mesh line: without bars of a diameter the same line, and no ends.
        const SOblik m = DonjaZona(z, 0);
        ASSERT_EQ(1, m.rezultat);
        OcekujCvorove(c.put, m.linija);
        EXPECT_EQ(0, m.pok1 + m.pok2 + m.kuka1 + m.kuka2);
    }
    // A cover that folds the toe: 0, the polyline and the ends untouched.
    CWizardPotporniZid z = ZidZaTest();
    UpisiSlojStope(z, 0.2);
    SOblik o;
    o.linija.DodajSegment(CDuz(CTacka(1, 1, 0), CTacka(2, 1, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    o.rezultat = z.DajLinijuDonjeZone(0, 1, o.linija, o.precnik, o.pok1, o.pok2, o.kuka1, o.kuka2, o.strane);
    EXPECT_EQ(0, o.rezultat);
    OcekujCvorove({{1, 1}, {2, 1}}, o.linija);
    EXPECT_EQ(0.0, o.precnik);
    EXPECT_EQ(-7, o.pok1);
}

// Front anchorage bar: K = (0.17287, 0.01097) where the front face's offset line meets the
// base's; 0.5 up the face, then along the base towards G = (1.99322, -0.08443) by 0.2; the
// footing offers |KG| + |GH| = 1.98558 (H = (1.99322, 0.07830)). Back bar: K = (0.82580,
// -0.02325), 0.6 up the back face, 0.3 towards G = (0.02, 0.01898); |KG| + |GH| = 0.92707.
TEST(ArmaturaZidaTest, TheAnchorageBars)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        bool prednja;
        Tacke put;
        double zid, stopa;
        Oznake strane;
    };
    const Slucaj slucajevi[] = {
        {"front",
         nullptr,
         true,
         {{0.25969, 0.50337}, {0.17287, 0.01097}, {0.37260, 0.00050}},
         1.67447,
         1.98558,
         {0, 0, 1, 0, 0, 0, 0, 1}},
        {"front, its footing leg up the heel's end",
         [](CWizardPotporniZid& z) { z.PostaviDS1(5); },
         true,
         {{0.25969, 0.50337}, {0.17287, 0.01097}, {1.99322, -0.08443}, {1.99322, 0.07830}},
         1.67447,
         1.98558,
         {0, 0, 1, 0, 0, 0, 1, 1}},
        {"front, a wall leg longer than the wall",
         [](CWizardPotporniZid& z) { z.PostaviDZ1(5); },
         true,
         {{0.46364, 1.66}, {0.17287, 0.01097}, {0.37260, 0.00050}},
         1.67447,
         1.98558,
         {0, 0, 1, 0, 0, 0, 0, 1}},
        {"back",
         nullptr,
         false,
         {{0.77350, 0.57447}, {0.82580, -0.02325}, {0.52621, -0.00755}},
         1.68968,
         0.92707,
         {0, 0, 0, 0, 1, 0, 0, 1}},
        {"back, its footing leg up the toe's front",
         [](CWizardPotporniZid& z) { z.PostaviDS2(5); },
         false,
         {{0.77350, 0.57447}, {0.82580, -0.02325}, {0.02, 0.01898}, {0.02, 0.13915}},
         1.68968,
         0.92707,
         {1, 0, 0, 0, 1, 0, 0, 1}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CWizardPotporniZid z = Zid(c.izmeni);
        const SOblik o = c.prednja ? PrednjeSidro(z) : ZadnjeSidro(z);
        OcekujCvorove(c.put, o.linija);
        EXPECT_NEAR(c.zid, o.duzina1, 1e-5);
        EXPECT_NEAR(c.stopa, o.duzina2, 1e-5);
        EXPECT_EQ(c.strane, UOznake(o.strane));
    }
}

// A bar of one straight segment (no footing leg): the back bar marks its ends with 2, the front
// bar keeps 1; any longer bar 1.
TEST(ArmaturaZidaTest, TheAnchorageBarsEndKinds)
{
    struct Slucaj
    {
        double ds;
        int segmenata, prednja, zadnja;
    };
    const Slucaj slucajevi[] = {{0, 1, 1, 2}, {0.2, 2, 1, 1}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ds);
        CWizardPotporniZid z = ZidZaTest();
        UpisiZnakom(
            z, [](CWizardPotporniZid& w, double v) { w.PostaviDS1(v); }, 0.0537, c.ds);
        UpisiZnakom(
            z, [](CWizardPotporniZid& w, double v) { w.PostaviDS2(v); }, 0.0539, c.ds);
        z.PostaviKraj1PrednjeSipkeUkljestenja(0);
        z.PostaviKraj2PrednjeSipkeUkljestenja(1);
        z.PostaviKraj1ZadnjeSipkeUkljestenja(0);
        z.PostaviKraj2ZadnjeSipkeUkljestenja(1);
        const SOblik p = PrednjeSidro(z), q = ZadnjeSidro(z);
        EXPECT_EQ(c.segmenata, p.linija.BrojSegmenata());
        EXPECT_EQ(c.segmenata, q.linija.BrojSegmenata());
        EXPECT_EQ(std::vector<int>({c.prednja, 0, 0, c.prednja}),
                  std::vector<int>({p.kuka1, p.pok1, p.kuka2, p.pok2}));
        EXPECT_EQ(std::vector<int>({c.zadnja, 0, 0, c.zadnja}),
                  std::vector<int>({q.kuka1, q.pok1, q.kuka2, q.pok2}));
    }
}

// The longest legs of the factory wall: the anchorage bars' as above, the wall bars' 1.67447 and
// 1.68968 (TheWallBarsOfThreeWalls); whether the bars are switched on or not.
TEST(ArmaturaZidaTest, TheLegLimiter)
{
    for (int ukljucene : {1, 0})
    {
        SCOPED_TRACE(ukljucene);
        CWizardPotporniZid z = ZidZaTest();
        z.PostaviPrednjaSipkaUkljestenja(ukljucene);
        z.PostaviZadnjaSipkaUkljestenja(ukljucene);
        z.PostaviSipkaGornjegKraja(ukljucene);
        z.PostaviSipkaDonjegKraja(ukljucene);
        for (auto postavi : {&CWizardPotporniZid::PostaviDZ1, &CWizardPotporniZid::PostaviDS1,
                             &CWizardPotporniZid::PostaviDZ2, &CWizardPotporniZid::PostaviDS2,
                             &CWizardPotporniZid::PostaviZG1, &CWizardPotporniZid::PostaviZG2,
                             &CWizardPotporniZid::PostaviZD1, &CWizardPotporniZid::PostaviZD2})
            (z.*postavi)(50);
        z.OgraniciDuzineSipki();
        const double dobijeno[] = {z.DajDZ1(), z.DajDS1(), z.DajDZ2(), z.DajDS2(),
                                   z.DajZG1(), z.DajZG2(), z.DajZD1(), z.DajZD2()};
        const double ocekivano[] = {1.67447, 1.98558, 1.68968, 0.92707, 1.67447, 1.68968, 1.67447, 1.68968};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(ocekivano[i], dobijeno[i], 1e-5) << i;
        // Never raised: a taller wall leaves the legs.
        z.PostaviVisinaZida(3);
        z.OgraniciDuzineSipki();
        EXPECT_NEAR(1.67447, z.DajDZ1(), 1e-5);
        // A lower one lowers them.
        z.PostaviVisinaZida(1.0);
        z.OgraniciDuzineSipki();
        EXPECT_LT(z.DajDZ1(), 1.3);
    }
}

// Corners for a bar of 0.012 (r = 0.006) with depths 0.010 + 0.001 i on edge i: each edge offset
// by r + its cover (0.02) + its depth, the two lines crossed. The edge standing in for an empty
// one takes the cover and depth of the edge it replaces.
TEST(ArmaturaZidaTest, TheCornerPoints)
{
    double dubine[8];
    for (int i = 0; i < 8; ++i)
        dubine[i] = 0.010 + 0.001 * i;
    const auto bezPete = [](CWizardPotporniZid& z)
    {
        z.PostaviDuzinaZadnjegKraja(0);
        z.PostaviNagibStope(0);
        z.PostaviVisinaZadnjegKraja(0.35);
    };
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        int tip;
        double x, y;
    };
    const Slucaj slucajevi[] = {
        {"0", nullptr, 0, 0.036, 0.04117},
        {"1", nullptr, 1, 0.036, 0.12927},
        {"2 on the toe's top", nullptr, 2, 0.23479, 0.25849},
        {"3", nullptr, 3, 0.47857, 1.641},
        {"4", nullptr, 4, 0.66012, 1.641},
        {"5 on the heel's top", nullptr, 5, 0.77604, 0.31600},
        {"6", nullptr, 6, 1.97122, 0.06152},
        {"7", nullptr, 7, 1.97122, -0.06025},
        {"8", nullptr, 8, 0.19501, 0.03284},
        {"9", nullptr, 9, 0.80360, 0.00094},
        {"1 without a toe top: edge 2 as edge 1", BezVrhaPrsta, 1, 0.036, 0.14109},
        {"2 without a toe top: corner 1", BezVrhaPrsta, 2, 0.036, 0.14109},
        {"8 without a toe top: none", BezVrhaPrsta, 8, -1001, 0},
        {"6 without a heel top: edge 4 as edge 5", bezPete, 6, 0.77122, 0.35964},
        {"5 without a heel top: corner 6", bezPete, 5, 0.77122, 0.35964},
        {"9 without a heel top: none", bezPete, 9, -1001, 0},
        {"8 with the face's line below the base's end: none",
         [](CWizardPotporniZid& z) { z.PostaviUgaoPrednjeStrane(27 * kStepenZida); }, 8, -1001, 0},
        {"a type out of range leaves the point", nullptr, 10, 5, 5},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CWizardPotporniZid z = Zid(c.izmeni);
        CTacka2d t(5, 5);
        z.DajTackuUgla(c.tip, 0.012, t, dubine);
        EXPECT_NEAR(c.x, t.GetX(), 1e-5);
        EXPECT_NEAR(c.y, t.GetY(), 1e-5);
    }
}

namespace
{
class ArmaturaZidaUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        m_baza = gBazaTipskihMreza;
        gBazaTipskihMreza.BrisiSve();
        CKarakteristikeMreze q(L"Q188", 2.15, 6.0, 0.3, 0.25);
        q.SetSipke1(0.006, 0.15);
        q.SetSipke2(0.007, 0.15);
        gBazaTipskihMreza.DodajNaKraj(q);
        PostaviRazmeruCrteza(50, 0.01);
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_baza;
        CCrtezSaLokalnimFolderomTest::TearDown();
    }

    // The factory wall in B500B bars of 12, the anchorage bars of 16 (front) and 20 (back).
    static CWizardPotporniZid ZidSaSipkama()
    {
        CWizardPotporniZid z = ZidZaTest();
        z.PostaviCelikGornjeZone(L"B500B");
        z.PostaviOblArmGornjeZone(L"12");
        z.PostaviCelikDonjeZone(L"B500B");
        z.PostaviOblArmDonjeZone(L"12");
        z.PostaviCelikIOblArmSipkeGornjegKraja(L"B500B", L"12");
        z.PostaviCelikIOblArmSipkeDonjegKraja(L"B500B", L"12");
        z.PostaviCelikIOblArmPrednjeSipkeUkljestenja(L"B500B", L"16");
        z.PostaviCelikIOblArmZadnjeSipkeUkljestenja(L"B500B", L"20");
        z.PostaviMrezaGornjeZone(L"Q188");
        z.PostaviMrezaDonjeZone(L"Q188");
        z.PostaviImeMrezePrednjegDela(L"Q188");
        z.PostaviImeMrezeZadnjegDela(L"Q188");
        return z;
    }

    CBazaTipskihMreza m_baza;
};

std::vector<double> Dubine(const CWizardPotporniZid& z, int saMrezama)
{
    double d[8];
    for (double& x : d)
        x = -1;
    z.DajDubineStrana(d, saMrezama);
    return std::vector<double>(d, d + 8);
}

void OcekujDubine(const std::vector<double>& ocekivano, const std::vector<double>& dubine)
{
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(ocekivano[i], dubine[i], 1e-12) << i;
}
} // namespace

TEST_F(ArmaturaZidaUCrtezuTest, TheDiametersOfTheShapes)
{
    const CWizardPotporniZid z = ZidSaSipkama();
    EXPECT_EQ(0.012, GornjaSipka(z).precnik);
    EXPECT_EQ(0.012, DonjaSipka(z).precnik);
    EXPECT_EQ(0.016, PrednjeSidro(z).precnik);
    EXPECT_EQ(0.020, ZadnjeSidro(z).precnik);
    EXPECT_EQ(0.012, GornjaZona(z, 1).precnik);
    EXPECT_EQ(0.007, GornjaZona(z, 0).precnik);
    EXPECT_EQ(0.012, DonjaZona(z, 1).precnik);
    EXPECT_EQ(0.007, DonjaZona(z, 0).precnik);
    // A grade and an item the standard does not know: its first grade's first item (6 mm).
    CWizardPotporniZid nepoznat = z;
    nepoznat.PostaviCelikSipkeGornjegKraja(L"X");
    nepoznat.PostaviOblArmSipkeGornjegKraja(L"Y");
    EXPECT_EQ(0.006, GornjaSipka(nepoznat).precnik);
}

// Faces, by the bars' marks: anchorage front 2, 7 (16 mm), back 4, 7 (20 mm); top zone 0, 1,
// 5, 6 and bottom zone 0, 1, 5, 6, 7 (12 mm); upper wall bar 2, 3, 4, lower 2, 4, 7 (12 mm).
TEST_F(ArmaturaZidaUCrtezuTest, TheFaceDepths)
{
    CWizardPotporniZid z = ZidSaSipkama();
    OcekujDubine({0.012, 0.012, 0.016, 0.012, 0.020, 0.012, 0.012, 0.020}, Dubine(z, 0));
    OcekujDubine({0.006, 0.006, 0.008, 0.006, 0.010, 0.006, 0.006, 0.010}, Dubine(z, 1));
    // A wall mesh in front: its thickness 0.007 on the bars' radius; the meshes count only with 1.
    z.PostaviMrezaPrednjegDela(1);
    OcekujDubine({0.006, 0.006, 0.015, 0.006, 0.010, 0.006, 0.006, 0.010}, Dubine(z, 1));
    OcekujDubine({0.012, 0.012, 0.016, 0.012, 0.020, 0.012, 0.012, 0.020}, Dubine(z, 0));
    // The mesh alone on the front face: its axis at the cover, half its thickness.
    z.PostaviPrednjaSipkaUkljestenja(0);
    z.PostaviSipkaGornjegKraja(0);
    z.PostaviSipkaDonjegKraja(0);
    OcekujDubine({0.006, 0.006, 0.0035, 0.0, 0.010, 0.006, 0.006, 0.010}, Dubine(z, 1));
    // A top zone of bars and mesh: the mesh on the top zone's faces 0, 1, 5, 6.
    z.PostaviVrstaArmGornjeZone(2);
    OcekujDubine({0.013, 0.013, 0.0035, 0.0, 0.010, 0.013, 0.013, 0.010}, Dubine(z, 1));
    // Nothing at all: 0 in both modes.
    CWizardPotporniZid prazan = ZidSaSipkama();
    prazan.PostaviPrednjaSipkaUkljestenja(0);
    prazan.PostaviZadnjaSipkaUkljestenja(0);
    prazan.PostaviSipkaGornjegKraja(0);
    prazan.PostaviSipkaDonjegKraja(0);
    prazan.PostaviVrstaArmGornjeZone(1);
    prazan.PostaviVrstaArmDonjeZone(1);
    prazan.PostaviMrezaGornjeZone(L"Q999");
    prazan.PostaviMrezaDonjeZone(L"Q999");
    OcekujDubine(std::vector<double>(8, 0.0), Dubine(prazan, 0));
    OcekujDubine(std::vector<double>(8, 0.0), Dubine(prazan, 1));
}

// The bottom zone's mesh keeps clear of the bars: its line is offset by the bars' depths (12 mm
// on faces 0, 1, 5, 6; 20 on 7).
TEST_F(ArmaturaZidaUCrtezuTest, TheBottomMeshLineClearsTheBars)
{
    const CWizardPotporniZid z = ZidSaSipkama();
    const SOblik sipka = DonjaZona(z, 1), mreza = DonjaZona(z, 0);
    ASSERT_EQ(1, mreza.rezultat);
    // The node on the toe's front: x = c + 0.012 against c.
    EXPECT_NEAR(0.02, sipka.linija.GetCvor(3).GetX(), 1e-9);
    EXPECT_NEAR(0.032, mreza.linija.GetCvor(3).GetX(), 1e-9);
}

namespace
{
// What the bending service gives for a polyline in metres, the drawing's 0.01 m per unit.
CPoliLinija3d Savijeno(const CPoliLinija3d& metri, const wchar_t* celik, const wchar_t* oblArm, int p1,
                       int p2, int k1, int k2)
{
    CTransform t, nazad;
    t.Skaliraj(CTacka::origin, 100);
    nazad.Skaliraj(CTacka::origin, 0.01);
    CPoliLinija3d p = metri;
    p.Transformisi(t);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(p, CToler::gDefltTol);
    if (p.BrojSegmenata() == 1) g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    COblikovanjeArmatureItem item;
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    GetOblArm(d->GetPropis(), celik, oblArm, item);
    mgr.closeobj(d);
    CPoliLinija3d izlaz;
    SaviProizvoljnuSipku(g, static_cast<ETipPokazivaca>(p1), static_cast<ETipPokazivaca>(p2),
                         static_cast<ETipKuke>(k1), static_cast<ETipKuke>(k2), izlaz, 0, item, false,
                         nullptr);
    izlaz.Transformisi(nazad);
    return izlaz;
}

void OcekujIste(const CPoliLinija3d& a, const CPoliLinija3d& b)
{
    ASSERT_EQ(a.BrojCvorova(), b.BrojCvorova());
    for (int i = 0; i < a.BrojCvorova(); ++i)
        EXPECT_TRUE(a.GetCvor(i).IsEqual(b.GetCvor(i), CToler::gDefltTol)) << i;
}
} // namespace

// A hooked grade (GA240/360) with hooks at both ends: every shape goes through the bending service
// with its own grade and item; the hooks lengthen the bar.
TEST_F(ArmaturaZidaUCrtezuTest, EveryShapeBendsThroughTheBendingService)
{
    CWizardPotporniZid z = ZidSaSipkama();
    z.PostaviCelikSipkeGornjegKraja(L"GA240/360");
    z.PostaviKraj1SipkeGornjegKraja(0);
    z.PostaviKraj2SipkeGornjegKraja(0);
    const SOblik ravna = GornjaSipka(z), savijena = GornjaSipka(z, 1);
    EXPECT_EQ(1, savijena.kuka1);
    EXPECT_EQ(1, savijena.kuka2);
    EXPECT_GT(savijena.linija.BrojSegmenata(), ravna.linija.BrojSegmenata());
    EXPECT_GT(savijena.linija.Duzina(), ravna.linija.Duzina());
    OcekujIste(Savijeno(ravna.linija, L"GA240/360", L"12", 0, 0, 1, 1), savijena.linija);

    // The one-segment back anchorage bar: its normal the z axis, its pointer of kind 2.
    UpisiZnakom(
        z, [](CWizardPotporniZid& w, double v) { w.PostaviDS2(v); }, 0.0539, 0);
    z.PostaviKraj1ZadnjeSipkeUkljestenja(1);
    z.PostaviKraj2ZadnjeSipkeUkljestenja(2);
    const SOblik sidro = ZadnjeSidro(z), savijenoSidro = ZadnjeSidro(z, 1);
    ASSERT_EQ(1, sidro.linija.BrojSegmenata());
    EXPECT_EQ(2, savijenoSidro.pok1);
    OcekujIste(Savijeno(sidro.linija, L"B500B", L"20", 2, 0, 0, 0), savijenoSidro.linija);

    // The footing zones with a pointer and a hook.
    z.PostaviKraj1DonjeZone(1);
    z.PostaviKraj2DonjeZone(0);
    OcekujIste(Savijeno(DonjaZona(z, 1).linija, L"B500B", L"12", 1, 0, 0, 1), DonjaZona(z, 1, 1).linija);
    z.PostaviKraj1GornjeZone(0);
    z.PostaviKraj2GornjeZone(1);
    OcekujIste(Savijeno(GornjaZona(z, 1).linija, L"B500B", L"12", 0, 1, 1, 0), GornjaZona(z, 1, 1).linija);
    // A mesh is never bent.
    OcekujIste(GornjaZona(z, 0).linija, GornjaZona(z, 0, 1).linija);
    OcekujIste(DonjaZona(z, 0).linija, DonjaZona(z, 0, 1).linija);
}
} // namespace ArmaturaZidaTests
