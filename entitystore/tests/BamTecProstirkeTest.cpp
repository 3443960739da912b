// The carpets of a BAMTEC area: forming, masses, errors, order, unrolling sides, binding strips,
// serial numbers through a formwork's areas and element numbers.
#include "PregledUDijalogu.h"
#include "CrtezTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/AcGiWorldDraw.h"
#include "host/AcArray.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfxcontext/GfxContext.h"
#include "entitystore/PodaciZaDCCrtanjeBamTecOblasti.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "settings/EntityDrawSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BamTecProstirkeTests
{
namespace
{
// A cm drawing.
constexpr double kU = 0.01;
const CToler& kTol = CToler::gDefltTol;
constexpr int kD = eppDonjaZonaPravac1;

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    const CTacka2d t[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    CPoliLinija3d p;
    for (int i = 0; i < 4; ++i)
        p.DodajSegment(CDuz(CTacka(t[i].GetX(), t[i].GetY(), 0), CTacka(t[i + 1].GetX(), t[i + 1].GetY(), 0)),
                       TPL_KRAJ, 0, kTol);
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2d(p2, kTol);
    return p2;
}

struct SNizka
{
    double a0, a1;
};

// A W x H m area with bands of B500B (given a0 and a1, e 0.15) in direction 1 of the lower zone.
COblastZaPravljenjeBamTecProstiraka Oblast(double W, double H, std::vector<SNizka> nizke,
                                           const wchar_t* fi = L"12")
{
    COblastZaPravljenjeBamTecProstiraka o;
    int greska = 0;
    o.SetOblast(CPovrsina3d(CPovrsina2d(Pravougaonik(0, 0, W / kU, H / kU), greska), CTransform()));
    CPodaciPravcaZaOblastBamTeca pravac;
    for (const SNizka& n : nizke)
    {
        CNizkaOsaPravca nizka;
        nizka.PostaviStrCelik(L"B500B");
        nizka.PostaviStrFiArm(fi);
        EXPECT_TRUE(nizka.PostaviPomerajOdPocetkaM(n.a0, H));
        EXPECT_TRUE(nizka.PostaviPomerajOdKrajaM(n.a1, H));
        EXPECT_TRUE(nizka.PostaviRazmakM(0.15, H));
        pravac.DodajNizku(nizka);
    }
    o.PostaviPodatkePravca(kD, pravac);
    return o;
}

// The rows (distinct y) and width (m) of carpet i.
std::pair<int, double> RedoviISirina(const COblastZaPravljenjeBamTecProstiraka& o, int i)
{
    const CDobijeneSipkePravca& d = o.DajPodatkeDobijenihSipaka(kD);
    std::set<long long> y;
    const CArray<int, int>& idx = d.DajNizDobijenihBamTecov()[i].DajNizIndeksovSipaka();
    for (int k = 0; k < idx.GetSize(); ++k)
        y.insert(std::llround(d.DajSipke()[idx[k]].pocetak.GetY() * kU * 1000));
    return {(int)y.size(), y.empty() ? 0.0 : (*y.rbegin() - *y.begin()) / 1000.0};
}

struct SProstirka
{
    int redova;
    double sirina, masa;
    const wchar_t* greske;
};

// The worked examples: the 6 x 4 m area makes one carpet; a 20 m extent breaks at the 15.00 m
// width; a 1.55 m gap between bands breaks; 16 m bars are flagged; a row over 2500 kg forms a
// carpet of its own, flagged, and the next row starts another.
TEST(BamTecProstirke, CarpetsAreFormedWithinTheLimits)
{
    const struct
    {
        const char* ime;
        double W, H;
        std::vector<SNizka> nizke;
        const wchar_t* fi;
        std::vector<SProstirka> prostirke;
    } slucajevi[] = {
        {"6 x 4", 6, 4, {{0.05, 0.05}}, L"12", {{27, 3.90, 143.9, L""}}},
        {"6 x 20", 6, 20, {{0.05, 0.05}}, L"12", {{101, 15.00, 538.1, L""}, {32, 4.65, 170.5, L""}}},
        {"two bands",
         6,
         10,
         {{0.05, 6.00}, {5.50, 0.05}},
         L"12",
         {{27, 3.90, 143.9, L""}, {30, 4.35, 159.8, L""}}},
        {"16 m bars", 16, 4, {{0.05, 0.05}}, L"12", {{27, 3.90, 383.6, L"Sipka duza od 15.00 m"}}},
        {"heavy rows",
         1100,
         0.40,
         {{0.05, 0.05}},
         L"20",
         {{1, 0, 2712.6, L"Sipka duza od 15.00 m; Masa veca od 2500 kg"},
          {1, 0, 2712.6, L"Sipka duza od 15.00 m; Masa veca od 2500 kg"},
          {1, 0, 2712.6, L"Sipka duza od 15.00 m; Masa veca od 2500 kg"}}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        COblastZaPravljenjeBamTecProstiraka o = Oblast(s.W, s.H, s.nizke, s.fi);
        ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
        const CDobijeneSipkePravca& d = o.DajPodatkeDobijenihSipaka(kD);
        EXPECT_EQ(1, d.DajSracunatiBamTeci());
        ASSERT_EQ(s.prostirke.size(), (size_t)d.DajNizDobijenihBamTecov().GetSize());
        for (int i = 0; i < (int)s.prostirke.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CBamTecProstirka& b = d.DajNizDobijenihBamTecov()[i];
            const auto [redova, sirina] = RedoviISirina(o, i);
            EXPECT_EQ(s.prostirke[i].redova, redova);
            EXPECT_NEAR(s.prostirke[i].sirina, sirina, 1e-6);
            EXPECT_NEAR(
                s.prostirke[i].masa,
                d.DajMasuSipakaBamTeca(i, CPropis::Ugradjeni(), o.DajPodatkePravca(kD).DajNizNizkiOsa(), kU),
                0.05);
            EXPECT_EQ(CString(s.prostirke[i].greske), b.DajOpisGresakaZaIspis());
            EXPECT_EQ(i + 1, b.DajSerialElementNo());
            EXPECT_EQ(1, b.DajPocetnaTackaDole());
            EXPECT_EQ(1, b.DajCrtaSe());
        }
        EXPECT_EQ(CString(L"D1-1"), o.DajStrElementNumber(kD, 0, CId(), nullptr));
    }
}

// Rows 0.15 m apart break into two carpets where the upper rows (their band bounded to x from
// x0) no longer overlap the lower ones (x 0 to 3.00) along the direction.
TEST(BamTecProstirke, RowsThatDoNotOverlapStartANewCarpet)
{
    const struct
    {
        double x0;
        int prostirki;
    } slucajevi[] = {{3.00, 2}, {2.99, 1}, {2.90, 1}, {3.10, 2}};
    for (const auto& s : slucajevi)
    {
        COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 2.10}, {2.00, 0.05}});
        CPodaciPravcaZaOblastBamTeca pravac = o.DajPodatkePravca(kD);
        int greska = 0;
        CNizkaOsaPravca donja = pravac.DajNizNizkiOsa()[0], gornja = pravac.DajNizNizkiOsa()[1];
        donja.PostaviPov2dGranice(CPovrsina2d(Pravougaonik(0, 0, 300, 400), greska));
        gornja.PostaviPov2dGranice(CPovrsina2d(Pravougaonik(s.x0 / kU, 0, 600, 400), greska));
        pravac.PostaviNizku(0, donja);
        pravac.PostaviNizku(1, gornja);
        o.PostaviPodatkePravca(kD, pravac);
        ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
        EXPECT_EQ(s.prostirki, o.DajPodatkeDobijenihSipaka(kD).DajNizDobijenihBamTecov().GetSize()) << s.x0;
    }
}

// Two bands laid 0.02 m apart make rows closer than 0.05 m: the carpet is flagged.
TEST(BamTecProstirke, RowsCloserThanTheLeastSpacingAreFlagged)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}, {0.07, 0.05}});
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    const auto& b = o.DajPodatkeDobijenihSipaka(kD).DajNizDobijenihBamTecov();
    ASSERT_EQ(1, b.GetSize());
    EXPECT_EQ(CString(L"Razmak sipki manji od 0.05 m"), b[0].DajOpisGresakaZaIspis());
}

// Old centroids nearer the far end turn the order round; centroids are the bars' midpoints.
TEST(BamTecProstirke, TheOrderFollowsTheOldCentroids)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 20, {{0.05, 0.05}});
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    OCArray<CTacka2d> tezista;
    o.DajPodatkeDobijenihSipaka(kD).DajTezistaBamTecov(tezista);
    ASSERT_EQ(2, tezista.GetSize());
    EXPECT_NEAR(300, tezista[0].GetX(), 1e-6);
    EXPECT_NEAR(755, tezista[0].GetY(), 1e-6);
    for (const double y : {1900.0, 1000.1})
    {
        OCArray<CTacka2d> stara;
        stara.Add(CTacka2d(300, y));
        ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, &stara, CId(), kTol));
        EXPECT_EQ(32, RedoviISirina(o, 0).first) << y;
        EXPECT_EQ(1, o.DajPodatkeDobijenihSipaka(kD).DajNizDobijenihBamTecov()[0].DajSerialElementNo());
    }
    OCArray<CTacka2d> blizu;
    blizu.Add(CTacka2d(300, 999.9));
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, &blizu, CId(), kTol));
    EXPECT_EQ(101, RedoviISirina(o, 0).first);
}

// A column over the first row: side 1 is not free, side 2 is; the binding strips run across the
// carpet 0.25 m in from the bars' ends, at most 1.50 m apart.
TEST(BamTecProstirke, UnrollingSidesAndBindingStrips)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
    CKonturaPrepreke p;
    ASSERT_TRUE(p.PokusajDodatiPrepreku(Pravougaonik(280, 0, 320, 30), CTransform(), o.DajPovrsinu3d(), 0.0,
                                        kU, kTol));
    p.PostaviOdabranPravac(kD);
    OCArray<CKonturaPrepreke> prepreke;
    prepreke.Add(p);
    o.PostaviPrepreke(prepreke);
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    int prvi = -1, drugi = -1;
    ASSERT_TRUE(o.OdrediSlobodnePravceZaOdmotavanje(kD, 0, prvi, drugi, kU, kTol));
    EXPECT_EQ(0, prvi);
    EXPECT_EQ(1, drugi);
    // The same column selected for no direction, or a hole, leaves both sides free.
    for (const int vrsta : {-1, (int)CKonturaPrepreke::evpRupa})
    {
        CKonturaPrepreke q = p;
        if (vrsta < 0)
            q.PostaviOdabranPravac(kD, 0);
        else
            ASSERT_TRUE(q.PostaviVrstuPrepreke(vrsta));
        prepreke[0] = q;
        o.PostaviPrepreke(prepreke);
        ASSERT_TRUE(o.OdrediSlobodnePravceZaOdmotavanje(kD, 0, prvi, drugi, kU, kTol));
        EXPECT_EQ(1, prvi) << vrsta;
        EXPECT_EQ(1, drugi) << vrsta;
    }
    o.PostaviPrepreke({});
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    OCArray<CDuz2d> trake;
    o.DajVezneTrakeBamTeca(kD, 0, kU, trake);
    ASSERT_EQ(5, trake.GetSize());
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(25 + 137.5 * i, trake[i].GetTeme1().GetX(), 1e-6) << i;
        EXPECT_NEAR(5, trake[i].GetTeme1().GetY(), 1e-6) << i;
        EXPECT_NEAR(395, trake[i].GetTeme2().GetY(), 1e-6) << i;
    }
}

// An open obstacle (a given edge) leaves a side free only when every one of its segments,
// the first and the last too, stays 0.10 m clear of that side's row (the first at y 5, the
// last at y 395, the bars from x 0 to 600).
TEST(BamTecProstirke, AnOpenObstacleIsMeasuredAlongEachOfItsSegments)
{
    const struct
    {
        const char* naziv;
        std::vector<CTacka2d> ivica;
        int prvi, drugi;
    } slucajevi[] = {
        {"last segment 0.09 m below the first row", {{300, -100}, {300, -20}, {300, -4}}, 0, 1},
        {"last segment 0.11 m below the first row", {{300, -100}, {300, -20}, {300, -6}}, 1, 1},
        {"first segment 0.09 m below the first row", {{300, -4}, {300, -20}, {300, -100}}, 0, 1},
        {"middle segment 0.04 m past the last row's end",
         {{700, 300}, {604, 300}, {604, 500}, {700, 500}},
         1,
         0},
        {"single segment 0.09 m above the last row", {{250, 404}, {350, 404}}, 1, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
        CPoliLinija3d ivica3d;
        for (size_t i = 0; i + 1 < s.ivica.size(); ++i)
            ivica3d.DodajSegment(CDuz(CTacka(s.ivica[i].GetX(), s.ivica[i].GetY(), 0),
                                      CTacka(s.ivica[i + 1].GetX(), s.ivica[i + 1].GetY(), 0)),
                                 TPL_KRAJ, 0, kTol);
        CPoliLinija2d ivica;
        ivica3d.GetProjektovanuPoli2d(ivica, kTol);
        CKonturaPrepreke p;
        ASSERT_TRUE(p.PokusajDodatiPrepreku(ivica, CTransform(), o.DajPovrsinu3d(), 0.0, kU, kTol));
        ASSERT_FALSE(p.JeLiZatvorena());
        p.PostaviOdabranPravac(kD);
        OCArray<CKonturaPrepreke> prepreke;
        prepreke.Add(p);
        o.PostaviPrepreke(prepreke);
        ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
        ASSERT_EQ(1, o.DajPodatkeDobijenihSipaka(kD).DajNizDobijenihBamTecov().GetSize());
        int prvi = -1, drugi = -1;
        ASSERT_TRUE(o.OdrediSlobodnePravceZaOdmotavanje(kD, 0, prvi, drugi, kU, kTol));
        EXPECT_EQ(s.prvi, prvi);
        EXPECT_EQ(s.drugi, drugi);
    }
}

// A column that lets the bars run through it (the full length through: 100 % ΔL) and holds a
// side's row wholly, its outline 0.10 m or more from every bar, takes that side: only the inside
// test sees it, also with outline vertices at the row's height beyond the bars' ends. A plain
// column round the first row cuts its bars away, and the new first row 0.15 m clear is free; a
// column passing the row by at 0.10 m leaves it free, at 0.09 m not.
TEST(BamTecProstirke, AClosedObstacleHoldingARowTakesItsSide)
{
    constexpr int kProlaz = CKonturaPrepreke::evpPreprekaDeltaL, kStub = CKonturaPrepreke::evpPrepreka;
    const std::vector<CTacka2d> oko5 = {{-10, -10}, {610, -10}, {610, 20}, {-10, 20}};
    const std::vector<CTacka2d> sestougao5 = {{-20, 5}, {-10, -10}, {610, -10},
                                              {620, 5}, {610, 20},  {-10, 20}};
    const struct
    {
        const char* naziv;
        std::vector<CTacka2d> obris;
        int vrsta, prvi, drugi;
    } slucajevi[] = {
        {"rectangle round the first row", oko5, kProlaz, 0, 1},
        {"hexagon round the first row, vertices at its height", sestougao5, kProlaz, 0, 1},
        {"hexagon round the last row, vertices at its height",
         {{-10, 380}, {610, 380}, {620, 395}, {610, 410}, {-10, 410}, {-20, 395}},
         kProlaz,
         1,
         0},
        {"hexagon round the first row, reversed",
         std::vector<CTacka2d>(sestougao5.rbegin(), sestougao5.rend()), kProlaz, 0, 1},
        {"plain column round the first row", sestougao5, kStub, 1, 1},
        {"rectangle 0.10 m below the first row",
         {{-10, -30}, {610, -30}, {610, -5}, {-10, -5}},
         kProlaz,
         1,
         1},
        {"rectangle 0.09 m below the first row",
         {{-10, -30}, {610, -30}, {610, -4}, {-10, -4}},
         kProlaz,
         0,
         1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
        CPoliLinija3d obris3d;
        for (size_t i = 0; i < s.obris.size(); ++i)
        {
            const CTacka2d &a = s.obris[i], &b = s.obris[(i + 1) % s.obris.size()];
            obris3d.DodajSegment(CDuz(CTacka(a.GetX(), a.GetY(), 0), CTacka(b.GetX(), b.GetY(), 0)), TPL_KRAJ,
                                 0, kTol);
        }
        CPoliLinija2d obris;
        obris3d.GetProjektovanuPoli2d(obris, kTol);
        CKonturaPrepreke p;
        ASSERT_TRUE(p.PokusajDodatiPrepreku(obris, CTransform(), o.DajPovrsinu3d(), 0.0, kU, kTol));
        ASSERT_TRUE(p.PostaviVrstuPrepreke(s.vrsta));
        ASSERT_TRUE(p.PostaviPostotakDeltaL(100));
        p.PostaviOdabranPravac(kD);
        OCArray<CKonturaPrepreke> prepreke;
        prepreke.Add(p);
        o.PostaviPrepreke(prepreke);
        ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
        ASSERT_EQ(1, o.DajPodatkeDobijenihSipaka(kD).DajNizDobijenihBamTecov().GetSize());
        EXPECT_EQ(s.vrsta == kStub ? 25 : 27, RedoviISirina(o, 0).first);
        int prvi = -1, drugi = -1;
        ASSERT_TRUE(o.OdrediSlobodnePravceZaOdmotavanje(kD, 0, prvi, drugi, kU, kTol));
        EXPECT_EQ(s.prvi, prvi);
        EXPECT_EQ(s.drugi, drugi);
    }
}

// Binding strips keep 0.10 m clear of the closed obstacles of the direction: the strip at
// x = 3 m is cut at each obstacle's outline offset by 0.10 m (rounded about its corners), the
// others, farther than that, run whole from the first row (y 5) to the last (y 395).
TEST(BamTecProstirke, BindingStripsStopClearOfObstacles)
{
    struct
    {
        const char* naziv;
        double x0, y0, x1, y1;
        bool odabrana;
        int vrsta;
        std::vector<std::pair<double, double>> komadi;
    } const slucajevi[] = {
        {"column in the middle",
         280,
         180,
         320,
         220,
         true,
         CKonturaPrepreke::evpPrepreka,
         {{5, 170}, {230, 395}}},
        {"column with its own ends",
         280,
         180,
         320,
         220,
         true,
         CKonturaPrepreke::evpPreprekaDeltaL,
         {{5, 170}, {230, 395}}},
        {"hole", 280, 180, 320, 220, true, CKonturaPrepreke::evpRupa, {{5, 170}, {230, 395}}},
        {"column at the first row", 280, 0, 320, 30, true, CKonturaPrepreke::evpPrepreka, {{40, 395}}},
        {"column at the last row", 280, 370, 320, 400, true, CKonturaPrepreke::evpPrepreka, {{5, 360}}},
        {"corner 0.09 m away",
         309,
         180,
         349,
         220,
         true,
         CKonturaPrepreke::evpPrepreka,
         {{5, 180 - std::sqrt(19.0)}, {220 + std::sqrt(19.0), 395}}},
        {"edge 0.11 m away", 311, 180, 351, 220, true, CKonturaPrepreke::evpPrepreka, {{5, 395}}},
        {"not of the direction", 280, 180, 320, 220, false, CKonturaPrepreke::evpPrepreka, {{5, 395}}},
    };
    for (const auto& s : slucajevi)
    {
        COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
        CKonturaPrepreke p;
        ASSERT_TRUE(p.PokusajDodatiPrepreku(Pravougaonik(s.x0, s.y0, s.x1, s.y1), CTransform(),
                                            o.DajPovrsinu3d(), 0.0, kU, kTol))
            << s.naziv;
        ASSERT_TRUE(p.PostaviVrstuPrepreke(s.vrsta));
        p.PostaviOdabranPravac(kD, s.odabrana ? 1 : 0);
        OCArray<CKonturaPrepreke> prepreke;
        prepreke.Add(p);
        o.PostaviPrepreke(prepreke);
        ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
        OCArray<CDuz2d> trake;
        o.DajVezneTrakeBamTeca(kD, 0, kU, trake);
        ASSERT_EQ(4 + (int)s.komadi.size(), trake.GetSize()) << s.naziv;
        size_t k = 0;
        for (int i = 0; i < trake.GetSize(); ++i)
        {
            const double x = trake[i].GetTeme1().GetX();
            EXPECT_NEAR(x, trake[i].GetTeme2().GetX(), 1e-9) << s.naziv;
            const bool srednja = std::abs(x - 300) < 1e-6;
            ASSERT_TRUE(!srednja || k < s.komadi.size()) << s.naziv;
            const std::pair<double, double> ocekivan = srednja ? s.komadi[k++] : std::make_pair(5.0, 395.0);
            EXPECT_NEAR(ocekivan.first, trake[i].GetTeme1().GetY(), 1e-6) << s.naziv << " " << x;
            EXPECT_NEAR(ocekivan.second, trake[i].GetTeme2().GetY(), 1e-6) << s.naziv << " " << x;
        }
        EXPECT_EQ(s.komadi.size(), k) << s.naziv;
    }
}

// A C-shaped column crossed twice by the middle strip: the strip keeps clear of both arms and runs
// on through the opening between them.
TEST(BamTecProstirke, ABindingStripRunsThroughTheOpeningOfAnObstacle)
{
    const CTacka2d t[] = {{280, 100}, {320, 100}, {320, 140}, {285, 140}, {285, 260},
                          {320, 260}, {320, 300}, {280, 300}, {280, 100}};
    CPoliLinija3d p3;
    for (int i = 0; i + 1 < (int)std::size(t); ++i)
        p3.DodajSegment(
            CDuz(CTacka(t[i].GetX(), t[i].GetY(), 0), CTacka(t[i + 1].GetX(), t[i + 1].GetY(), 0)), TPL_KRAJ,
            0, kTol);
    CPoliLinija2d kontura;
    p3.GetProjektovanuPoli2d(kontura, kTol);
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
    CKonturaPrepreke p;
    ASSERT_TRUE(p.PokusajDodatiPrepreku(kontura, CTransform(), o.DajPovrsinu3d(), 0.0, kU, kTol));
    ASSERT_TRUE(p.PostaviVrstuPrepreke(CKonturaPrepreke::evpPrepreka));
    p.PostaviOdabranPravac(kD, 1);
    OCArray<CKonturaPrepreke> prepreke;
    prepreke.Add(p);
    o.PostaviPrepreke(prepreke);
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    OCArray<CDuz2d> trake;
    o.DajVezneTrakeBamTeca(kD, 0, kU, trake);
    std::vector<std::pair<double, double>> srednja;
    for (int i = 0; i < trake.GetSize(); ++i)
        if (std::abs(trake[i].GetTeme1().GetX() - 300) < 1e-6)
            srednja.emplace_back(std::round(trake[i].GetTeme1().GetY() * 1e6) / 1e6,
                                 std::round(trake[i].GetTeme2().GetY() * 1e6) / 1e6);
    EXPECT_EQ((std::vector<std::pair<double, double>>{{5, 90}, {150, 250}, {310, 395}}), srednja);
}

// Bars turned along y: the binding strips are laid in the turned frame and come back into the
// area's own, across the bars from their first row to their last, spread over y 25 to 375.
TEST(BamTecProstirke, TheBindingStripsOfATurnedDirectionLieInTheArea)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
    o.PostaviVektor2dX(CVektor2d(0, 1));
    o.PostaviVektor2dY(CVektor2d(-1, 0));
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    OCArray<CDuz2d> trake;
    o.DajVezneTrakeBamTeca(kD, 0, kU, trake);
    ASSERT_EQ(4, trake.GetSize());
    // The rows of the bars across x.
    const CDobijeneSipkePravca& d = o.DajPodatkeDobijenihSipaka(kD);
    double x0 = 1e9, x1 = -1e9;
    for (int i = 0; i < d.DajSipke().GetSize(); ++i)
    {
        x0 = std::min(x0, d.DajSipke()[i].pocetak.GetX());
        x1 = std::max(x1, d.DajSipke()[i].pocetak.GetX());
    }
    ASSERT_LT(x0, 20);
    ASSERT_GT(x1, 580);
    std::vector<double> y;
    for (int i = 0; i < trake.GetSize(); ++i)
    {
        const CTacka2d a = trake[i].GetTeme1(), b = trake[i].GetTeme2();
        EXPECT_NEAR(a.GetY(), b.GetY(), 1e-6) << i;
        EXPECT_NEAR(x0, std::min(a.GetX(), b.GetX()), 1e-6) << i;
        EXPECT_NEAR(x1, std::max(a.GetX(), b.GetX()), 1e-6) << i;
        y.push_back(a.GetY());
    }
    std::sort(y.begin(), y.end());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(25 + 350.0 / 3 * i, y[i], 1e-6) << i;
}

// Bars turned along y meet an open obstacle edge across them in the direction's own frame: every
// bar is cut in two at the edge (an obstacle without anchorage leaves no gap).
TEST(BamTecProstirke, AnOpenObstacleCutsTheBarsOfATurnedDirection)
{
    auto sipke = [](bool saPreprekom)
    {
        COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
        o.PostaviVektor2dX(CVektor2d(0, 1));
        o.PostaviVektor2dY(CVektor2d(-1, 0));
        if (saPreprekom)
        {
            CPoliLinija3d ivica3d;
            ivica3d.DodajSegment(CDuz(CTacka(-10, 200, 0), CTacka(610, 200, 0)), TPL_KRAJ, 0, kTol);
            CPoliLinija2d ivica;
            ivica3d.GetProjektovanuPoli2d(ivica, kTol);
            CKonturaPrepreke p;
            EXPECT_TRUE(p.PokusajDodatiPrepreku(ivica, CTransform(), o.DajPovrsinu3d(), 0.0, kU, kTol));
            EXPECT_FALSE(p.JeLiZatvorena());
            p.PostaviOdabranPravac(kD);
            OCArray<CKonturaPrepreke> prepreke;
            prepreke.Add(p);
            o.PostaviPrepreke(prepreke);
        }
        EXPECT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
        std::vector<std::pair<double, double>> y;
        const CDobijeneSipkePravca& d = o.DajPodatkeDobijenihSipaka(kD);
        for (int i = 0; i < d.DajSipke().GetSize(); ++i)
        {
            const double a = d.DajSipke()[i].pocetak.GetY(), b = d.DajSipke()[i].kraj.GetY();
            y.emplace_back(std::min(a, b), std::max(a, b));
        }
        return y;
    };
    const std::vector<std::pair<double, double>> cele = sipke(false), secene = sipke(true);
    ASSERT_FALSE(cele.empty());
    ASSERT_EQ(2 * cele.size(), secene.size());
    int ispod = 0;
    for (const auto& [od, ka] : secene)
    {
        const bool dole = std::fabs(ka - 200) < 1e-6, gore = std::fabs(od - 200) < 1e-6;
        EXPECT_TRUE(dole != gore) << od << " .. " << ka;
        ispod += dole ? 1 : 0;
    }
    EXPECT_EQ(cele.size(), (size_t)ispod);
}

// A carpet index outside the direction's carpets answers 0 or false and changes nothing;
// reversing toggles the start side.
TEST(BamTecProstirke, AnIndexOutsideTheCarpetsChangesNothing)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 4, {{0.05, 0.05}});
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    CDobijeneSipkePravca d = o.DajPodatkeDobijenihSipaka(kD);
    const CDobijeneSipkePravca pre = d;
    int prvi = -1, drugi = -1;
    OCArray<CDuz2d> trake;
    for (const int i : {-1, 1})
    {
        EXPECT_FALSE(d.ObrniSmerBamTeca(i, kU, kTol));
        EXPECT_FALSE(d.PostaviDobijeniBamTec(i, CBamTecProstirka()));
        EXPECT_EQ(
            0, d.DajMasuSipakaBamTeca(i, CPropis::Ugradjeni(), o.DajPodatkePravca(kD).DajNizNizkiOsa(), kU));
        EXPECT_FALSE(o.OdrediSlobodnePravceZaOdmotavanje(kD, i, prvi, drugi, kU, kTol));
        EXPECT_EQ(0, prvi + drugi);
        o.DajVezneTrakeBamTeca(kD, i, kU, trake);
        EXPECT_EQ(0, trake.GetSize());
        EXPECT_EQ(CString(), o.DajStrElementNumber(kD, i, CId(), nullptr));
    }
    EXPECT_TRUE(d == pre);
    ASSERT_TRUE(d.ObrniSmerBamTeca(0, kU, kTol));
    EXPECT_EQ(0, d.DajNizDobijenihBamTecov()[0].DajPocetnaTackaDole());
    EXPECT_FALSE(d == pre);
    ASSERT_TRUE(d.ObrniSmerBamTeca(0, kU, kTol));
    EXPECT_TRUE(d == pre);
    EXPECT_FALSE(o.OdrediDobSipkeBamTecePravca(4, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
}

// n carpets in a direction.
CDobijeneSipkePravca SaBamTecima(int n)
{
    CDobijeneSipkePravca d;
    OCArray<CBamTecProstirka> b;
    for (int i = 0; i < n; ++i)
        b.Add(CBamTecProstirka());
    d.PostaviNizDobijenihBamTecov(b);
    return d;
}

class BamTecBrojevi : public CCrtezTest
{
protected:
    // An area of the formwork with the carpets of its lower zone's directions 1 and 2.
    CId DodajOblast(int prvi, int drugi, int xDonji = 1)
    {
        auto* o = new COblastZaPravljenjeBamTecProstiraka(Oblast(6, 4, {{0.05, 0.05}}));
        o->PostaviXPravacJeDonji(xDonji);
        o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac1, SaBamTecima(prvi));
        o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac2, SaBamTecima(drugi));
        CBaseManager mgr(&m_db);
        auto* f = static_cast<COplata*>(mgr.getobjW(Oplata()));
        CId id = std::unique_ptr<AEntityIdArray>(f->EntityArrayW(1))->DodajNovi(o, mgr);
        mgr.closeobj(f);
        return id;
    }

    std::vector<int> Brojevi(const CId& id, int pravac)
    {
        CBaseManager mgr(&m_db);
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentR(id));
        std::vector<int> v;
        const auto& b = o->DajPodatkeDobijenihSipaka(pravac).DajNizDobijenihBamTecov();
        for (int i = 0; i < b.GetSize(); ++i)
            v.push_back(b[i].DajSerialElementNo());
        mgr.closeent(o);
        return v;
    }

    bool Popravi()
    {
        CBaseManager mgr(&m_db);
        auto* f = static_cast<COplata*>(mgr.getobjW(Oplata()));
        const bool p = f->PopraviRedosledeBamTecOblastij();
        mgr.closeobj(f);
        return p;
    }
};

// Areas A (lower direction 2 carpets, higher 1; X is not lower, so direction 2 is the lower one)
// and B (lower 3) behind an area without carpets: that area goes to the end, A gets 1 to 3,
// B 4 to 6; a new area is offered 7, B's own lower direction 4. After A's lower direction loses
// a carpet A's higher direction gets 2 and B 3 to 5; a second call changes nothing.
TEST_F(BamTecBrojevi, CarpetsAreNumberedThroughTheFormworksAreas)
{
    const CId prazna = DodajOblast(0, 0);
    const CId a = DodajOblast(1, 2, 0);
    const CId b = DodajOblast(3, 0);
    ASSERT_TRUE(Popravi());
    EXPECT_EQ((std::vector<int>{1, 2}), Brojevi(a, eppDonjaZonaPravac2));
    EXPECT_EQ((std::vector<int>{3}), Brojevi(a, eppDonjaZonaPravac1));
    EXPECT_EQ((std::vector<int>{4, 5, 6}), Brojevi(b, eppDonjaZonaPravac1));
    {
        CBaseManager mgr(&m_db);
        auto* f = static_cast<COplata*>(mgr.getobjR(Oplata()));
        std::unique_ptr<AEntityIdArray> lista(f->EntityArrayR(1));
        EXPECT_TRUE(lista->DajId(2) == prazna);
        const struct
        {
            int donjiPravac;
            CId oblast;
            int broj, redni;
        } pitanja[] = {{1, CId(), 7, 3}, {1, b, 4, 2}, {0, b, 7, 3},
                       {1, a, 1, 0},     {0, a, 3, 1}, {1, prazna, 7, 3}};
        for (const auto& p : pitanja)
        {
            int redni = -1;
            EXPECT_EQ(p.broj, f->DajPocetniBrojBamTecaZaNovuOblast(1, p.donjiPravac, p.oblast, redni));
            EXPECT_EQ(p.redni, redni);
        }
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentR(b));
        EXPECT_EQ(2, o->DajRedniBrojZaNizhiPravac());
        EXPECT_EQ(CString(L"1/D1-4"), o->DajStrElementNumber(eppDonjaZonaPravac1, 0, CId(), f));
        EXPECT_EQ(CString(L"1/D1-4"), o->DajStrElementNumber(eppDonjaZonaPravac1, 0, Oplata(), nullptr));
        mgr.closeent(o);
        mgr.closeobj(f);
    }
    {
        CBaseManager mgr(&m_db);
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(a));
        CDobijeneSipkePravca d = o->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2);
        OCArray<CBamTecProstirka> jedan;
        jedan.Add(d.DajNizDobijenihBamTecov()[0]);
        d.PostaviNizDobijenihBamTecov(jedan);
        o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac2, d);
        mgr.closeent(o);
    }
    EXPECT_TRUE(Popravi());
    EXPECT_EQ((std::vector<int>{2}), Brojevi(a, eppDonjaZonaPravac1));
    EXPECT_EQ((std::vector<int>{3, 4, 5}), Brojevi(b, eppDonjaZonaPravac1));
    EXPECT_FALSE(Popravi());

    CBaseManager mgr(&m_db);
    auto* f = static_cast<COplata*>(mgr.getobjW(Oplata()));
    f->OsveziPrikaze(1);
    EXPECT_EQ(1, f->DajBrojOsvezavanjaPrikaza());
    mgr.closeobj(f);
}

// A formwork's only area, with carpets or without, stays its list's only entry, numbered from 1.
TEST_F(BamTecBrojevi, ASingleAreaStaysTheListsOnlyEntry)
{
    for (const int prostirki : {2, 0})
    {
        SCOPED_TRACE(prostirki);
        const CId a = DodajOblast(prostirki, 0);
        Popravi();
        {
            CBaseManager mgr(&m_db);
            auto* f = static_cast<COplata*>(mgr.getobjR(Oplata()));
            std::unique_ptr<AEntityIdArray> lista(f->EntityArrayR(1));
            ASSERT_EQ(1, lista->BrojElemenata());
            EXPECT_TRUE(lista->DajId(0) == a);
            lista.reset();
            mgr.closeobj(f);
        }
        EXPECT_EQ(prostirki ? std::vector<int>({1, 2}) : std::vector<int>(), Brojevi(a, eppDonjaZonaPravac1));
        CBaseManager mgr(&m_db);
        mgr.removeent(a);
    }
}

// The preview draws the bars of the direction and the binding strips of each drawn carpet: the
// strips in the symbol's first colour, the current carpet's bars and strips and the current
// band's bars highlighted, nothing of a carpet not drawn.
TEST(BamTecProstirke, ThePreviewDrawsTheCarpetsAndTheirStrips)
{
    // Two carpets: rows 0.05 to 3.95 m and 5.50 to 9.95 m of bands 0 and 1.
    COblastZaPravljenjeBamTecProstiraka o = Oblast(6, 10, {{0.05, 6.00}, {5.50, 0.05}});
    ASSERT_TRUE(o.OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    ASSERT_EQ(2, o.DajPodatkeDobijenihSipaka(kD).DajNizDobijenihBamTecov().GetSize());
    CPodaciZaDCCrtanjeBamTecOblasti podaci;
    const int boje[5] = {1, 2, 3, 4, 6};
    std::copy(boje, boje + 5, podaci.m_nBoja);
    podaci.m_simbol.m_nBoja1 = 5;
    auto crtaj = [&](const COblastZaPravljenjeBamTecProstiraka& oblast, int nizka, int prostirka)
    {
        CPregledUDijalogu pregled(CGabarit2d(CTacka2d(0, 0), CTacka2d(600, 1000)), 300, 500);
        oblast.CrtajSeURazgovoru(pregled.gc(), podaci, -1, kD, nizka, prostirka, kU, 1.0,
                                 CPropis::Ugradjeni(), 0, kTol);
        // A strip of carpet 0 between two bars, a bar of carpet 0, a bar of carpet 1, a strip of
        // carpet 1 between two bars (cm).
        return pregled.Boje(
            {CTacka2d(300, 102.5), CTacka2d(100, 200), CTacka2d(100, 700), CTacka2d(300, 752.5)});
    };
    const COLORREF plava = RGB(0, 0, 255), cijan = RGB(0, 255, 255), ljub = RGB(255, 0, 255),
                   bela = RGB(255, 255, 255);
    COblastZaPravljenjeBamTecProstiraka skrivena = o;
    CDobijeneSipkePravca d = o.DajPodatkeDobijenihSipaka(kD);
    CBamTecProstirka prva = d.DajNizDobijenihBamTecov()[0];
    prva.PostaviCrtaSe(0);
    ASSERT_TRUE(d.PostaviDobijeniBamTec(0, prva));
    skrivena.PostaviPodatkeDobijenihSipaka(kD, d);
    const struct
    {
        const char* ime;
        const COblastZaPravljenjeBamTecProstiraka& oblast;
        int nizka, prostirka;
        std::vector<COLORREF> boje;
    } slucajevi[] = {
        {"nothing current", o, -1, -1, {plava, cijan, cijan, plava}},
        {"carpet 1 current", o, -1, 1, {plava, cijan, ljub, ljub}},
        {"carpet 0 current", o, -1, 0, {ljub, ljub, cijan, plava}},
        {"band 0 current", o, 0, -1, {plava, ljub, cijan, plava}},
        {"carpet 0 not drawn", skrivena, -1, -1, {bela, bela, cijan, plava}},
        {"a carpet outside", o, -1, 2, {plava, cijan, cijan, plava}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.boje, crtaj(s.oblast, s.nizka, s.prostirka)) << s.ime;
}

// The preview's data come from the BAMTEC drawing settings as they stand: the five colours, the
// carpet symbol, and the symbol size's colour and two sizes.
TEST(BamTecProstirke, ThePreviewTakesTheDrawingSettings)
{
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    CEntPrDataSet_BamTec& bt = gEntDrawSett.getW().m_BamTec;
    bt.m_Boja.m_nBoja1 = 11;
    bt.m_Boja.m_nBoja2 = 12;
    bt.m_Boja.m_nBoja3 = 13;
    bt.m_Boja.m_nBoja4 = 14;
    bt.m_Boja.m_nBoja5 = 15;
    bt.m_Simbol.m_nBoja1 = 21;
    bt.m_Simbol.m_nBoja3 = 23;
    bt.m_VelicinaSimbola.m_nBoja = 31;
    bt.m_VelicinaSimbola.m_dVelicina1 = 0.003;
    bt.m_VelicinaSimbola.m_dVelicina2 = 0.005;
    const CPodaciZaDCCrtanjeBamTecOblasti podaci;
    gEntDrawSett.getW() = sacuvana;
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14, 15}), std::vector<int>(podaci.m_nBoja, podaci.m_nBoja + 5));
    EXPECT_EQ(21, podaci.m_simbol.m_nBoja1);
    EXPECT_EQ(23, podaci.m_simbol.m_nBoja3);
    EXPECT_EQ(31, podaci.m_nBojaSimbola);
    EXPECT_EQ(0.003, podaci.m_dVelicinaSimbola1);
    EXPECT_EQ(0.005, podaci.m_dVelicinaSimbola2);
}

// The area in a drawing draws, besides its contour, the bars and binding strips of its drawn
// carpets in its place; with the binding strips stretched their ends are its stretch points, and
// moving one moves its carpet within the area's plane.
TEST_F(BamTecBrojevi, TheAreaDrawsItsCarpetsAndStretchesThemByTheirStrips)
{
    auto* nova = new COblastZaPravljenjeBamTecProstiraka(Oblast(6, 4, {{0.05, 0.05}}));
    ASSERT_TRUE(nova->OdrediDobSipkeBamTecePravca(kD, CPropis::Ugradjeni(), kU, nullptr, CId(), kTol));
    // Turned by 90 degrees about (250, 750): (x, y) lies at (1000 - y, 500 + x).
    nova->transformBy(
        AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1), AcGePoint3d(250, 750, 0)));
    CId id;
    {
        CBaseManager mgr(&m_db);
        auto* f = static_cast<COplata*>(mgr.getobjW(Oplata()));
        id = std::unique_ptr<AEntityIdArray>(f->EntityArrayW(1))->DodajNovi(nova, mgr);
        mgr.closeobj(f);
    }
    CBaseManager mgr(&m_db);
    auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(id));
    ASSERT_NE(nullptr, o);
    // Lines along world x (the bars) and along world y (the strips) beside the contour's 4.
    auto linije = [&]
    {
        AcGiWorldDraw wd;
        o->worldDraw(&wd);
        std::pair<int, int> n{0, 0};
        for (const auto& p : wd.geometry().primitives())
            if (p.points.size() == 2 && std::abs(p.points[0].x - p.points[1].x) > 1)
                ++n.first;
            else if (p.points.size() == 2 && std::abs(p.points[0].y - p.points[1].y) > 1)
                ++n.second;
        return std::pair<int, int>(n.first - 2, n.second - 2);
    };
    EXPECT_EQ((std::pair<int, int>{5, 27}), linije());

    auto tacke = [&]
    {
        AcGePoint3dArray t;
        EXPECT_EQ(Acad::eOk, o->getStretchPoints(t));
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < t.length(); ++i)
            v.push_back({std::round(t[i].x * 10) / 10, std::round(t[i].y * 10) / 10});
        return v;
    };
    EXPECT_TRUE(tacke().empty());
    ASSERT_TRUE(o->PostaviStaSeRazvlaci(essVezneTrake));
    // The strips at x 0.25 m + 1.375 m i, from row 0.05 m to row 3.95 m.
    auto ocekivane = [](double pomak)
    {
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < 5; ++i)
            for (const double y : {5.0, 395.0})
                v.push_back({1000 - (y + pomak), 500 + 25 + 137.5 * i});
        return v;
    };
    EXPECT_EQ(ocekivane(0), tacke());
    AcDbIntArray izvan;
    izvan.append(3).append(10);
    EXPECT_EQ(Acad::eInvalidIndex, o->moveStretchPointsAt(izvan, AcGeVector3d(-100, 0, 0)));
    EXPECT_EQ(ocekivane(0), tacke());
    // World -x is the area's +y; the part across the plane is dropped.
    AcDbIntArray jedna;
    jedna.append(3);
    ASSERT_EQ(Acad::eOk, o->moveStretchPointsAt(jedna, AcGeVector3d(-100, 0, 7)));
    EXPECT_EQ(ocekivane(100), tacke());
    EXPECT_EQ(1, o->DajPodatkeDobijenihSipaka(kD).DajSracunatiBamTeci());
    EXPECT_EQ((std::pair<int, int>{5, 27}), linije());

    // A carpet not drawn draws nothing and has no stretch points; carpets not formed draw none.
    CDobijeneSipkePravca d = o->DajPodatkeDobijenihSipaka(kD);
    CBamTecProstirka b = d.DajNizDobijenihBamTecov()[0];
    b.PostaviCrtaSe(0);
    ASSERT_TRUE(d.PostaviDobijeniBamTec(0, b));
    o->PostaviPodatkeDobijenihSipaka(kD, d);
    EXPECT_EQ((std::pair<int, int>{0, 0}), linije());
    EXPECT_TRUE(tacke().empty());
    b.PostaviCrtaSe(1);
    ASSERT_TRUE(d.PostaviDobijeniBamTec(0, b));
    d.PostaviSracunatiBamTeci(0);
    o->PostaviPodatkeDobijenihSipaka(kD, d);
    EXPECT_EQ((std::pair<int, int>{0, 0}), linije());
    mgr.closeent(o);
}
// The carpet dialog's view: the base transform, then moved so that the lowest corner of the bars
// lands at the origin; without bars the base alone.
TEST(DobijeneSipkePravcaTest, TheViewMovesTheBarsLowestCornerToTheOrigin)
{
    CTransform2d osnova;
    osnova.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    osnova.Transliraj(CVektor2d(3, 4));
    CDobijeneSipkePravca d;
    CTacka2d t(2, 5), u = t;
    u.Transformisi(osnova);
    CTacka2d p = t;
    p.Transformisi(d.DajNormalizacionuZaOblast(osnova));
    EXPECT_TRUE(p.IsEqual(u, CToler::gDefltTol));

    // Turned a quarter: (x, y) becomes (3 - y, 4 + x); the bars reach x 3 - 7 and y 4 + 1 least.
    OCArray<CDobijeneSipkePravca::SSipka> sipke;
    for (auto [a, b] : {std::pair{CTacka2d(1, 2), CTacka2d(9, 2)}, std::pair{CTacka2d(6, 7), CTacka2d(2, 7)}})
    {
        CDobijeneSipkePravca::SSipka s;
        s.pocetak = a;
        s.kraj = b;
        sipke.Add(s);
    }
    d.PostaviSipke(sipke);
    const CTransform2d n = d.DajNormalizacionuZaOblast(osnova);
    struct
    {
        CTacka2d iz, u;
    } const slucajevi[] = {
        {CTacka2d(1, 7), CTacka2d(0, 0)}, {CTacka2d(9, 2), CTacka2d(5, 8)}, {CTacka2d(2, 5), CTacka2d(2, 1)}};
    for (const auto& c : slucajevi)
    {
        CTacka2d q = c.iz;
        q.Transformisi(n);
        EXPECT_TRUE(q.IsEqual(c.u, CToler::gDefltTol)) << q.GetX() << "," << q.GetY();
    }
}
} // namespace
} // namespace BamTecProstirkeTests
