#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Propis.h"
#include "classlib/CStringArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace OblastZaBamTecSipkeTests
{
namespace
{
// A cm drawing.
constexpr double kU = 0.01;
const CToler& kTol = CToler::gDefltTol;

CPoliLinija2d Poli2d(std::vector<CTacka2d> t)
{
    CPoliLinija3d p;
    for (size_t i = 0; i + 1 < t.size(); ++i)
        p.DodajSegment(CDuz(CTacka(t[i].GetX(), t[i].GetY(), 0), CTacka(t[i + 1].GetX(), t[i + 1].GetY(), 0)),
                       TPL_KRAJ, 0, kTol);
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2d(p2, kTol);
    return p2;
}

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Poli2d({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

CPovrsina2d Povrsina(const CPoliLinija2d& p)
{
    int greska = 0;
    return CPovrsina2d(p, greska);
}

// 6.00 x 4.00 m with the band a0 = a1 = 0.05, e 0.15 of Ø12 B500B in direction 1 of the lower
// zone; the concrete C25/30.
class OblastSaNizkom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oblast.SetOblast(CPovrsina3d(Povrsina(Pravougaonik(0, 0, 600, 400)), CTransform()));
        m_oblast.PostaviStrBeton(L"C25/30");
        CNizkaOsaPravca nizka;
        nizka.PostaviStrCelik(L"B500B");
        nizka.PostaviStrFiArm(L"12");
        ASSERT_TRUE(nizka.PostaviRazmakM(0.15, 4.0));
        CPodaciPravcaZaOblastBamTeca pravac;
        pravac.DodajNizku(nizka);
        m_oblast.PostaviPodatkePravca(eppDonjaZonaPravac1, pravac);
    }

    // The lengths (m, 2 decimals) of the pieces of the bar at y (m), from left to right.
    std::vector<double> Komadi(double y) const
    {
        std::vector<std::pair<double, double>> k;
        const auto& sipke = m_oblast.DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajSipke();
        for (int i = 0; i < sipke.GetSize(); ++i)
            if (std::fabs(sipke[i].pocetak.GetY() * kU - y) < 1e-9)
                k.push_back({std::min(sipke[i].pocetak.GetX(), sipke[i].kraj.GetX()),
                             std::round((sipke[i].kraj - sipke[i].pocetak).Duzina()) * kU});
        std::sort(k.begin(), k.end());
        std::vector<double> duzine;
        for (const auto& p : k)
            duzine.push_back(std::round(p.second * 100) / 100);
        return duzine;
    }

    CKonturaPrepreke Prepreka(const CPoliLinija2d& obris, int vrsta, const wchar_t* sidrenje,
                              int postotak = 50)
    {
        CKonturaPrepreke p;
        EXPECT_TRUE(p.PokusajDodatiPrepreku(obris, CTransform(), m_oblast.DajPovrsinu3d(), 0.0, kU, kTol));
        EXPECT_TRUE(p.PostaviVrstuPrepreke(vrsta));
        EXPECT_TRUE(p.ProtumaciZapisPodatkaSidrenja(sidrenje, CPropis::Ugradjeni(), kU));
        EXPECT_TRUE(p.PostaviPostotakDeltaL(postotak));
        p.PostaviOdabranPravac(eppDonjaZonaPravac1);
        return p;
    }

    COblastZaPravljenjeBamTecProstiraka m_oblast;
};

// The bars of the band cut at a 0.40 x 0.40 column at (2.80, 1.80) of each kind, and at an edge
// line at x = 3.00: the bars at 1.85, 2.00 and 2.15 cross the column, the others stay whole.
TEST_F(OblastSaNizkom, BarsAreCutAtTheObstaclesOfTheirDirection)
{
    const CPoliLinija2d stub = Pravougaonik(280, 180, 320, 220);
    struct SSlucaj
    {
        const char* ime;
        int vrsta; // -1 no obstacle, -2 the edge line
        const wchar_t* sidrenje;
        int postotak;
        std::vector<double> presecene;
        std::vector<double> cele;
    } slucajevi[] = {
        {"no obstacle", -1, L"", 50, {6.00}, {6.00}},
        {"hole", CKonturaPrepreke::evpRupa, L"", 50, {2.80, 2.80}, {6.00}},
        {"obstacle, anchorage 10", CKonturaPrepreke::evpPrepreka, L"10", 50, {2.90, 2.90}, {6.00}},
        {"obstacle, anchorage to the middle", CKonturaPrepreke::evpPrepreka, L"lb", 50, {3.00, 3.00}, {6.00}},
        {"obstacle without anchorage", CKonturaPrepreke::evpPrepreka, L"0", 50, {2.80, 2.80}, {6.00}},
        {"dL 25 %", CKonturaPrepreke::evpPreprekaDeltaL, L"", 25, {2.90, 2.90}, {6.00}},
        {"dL 75 %", CKonturaPrepreke::evpPreprekaDeltaL, L"", 75, {3.10, 3.10}, {6.00}},
        {"dL 100 %", CKonturaPrepreke::evpPreprekaDeltaL, L"", 100, {6.00}, {6.00}},
        {"edge line, 50", -2, L"50", 50, {3.25, 3.25}, {3.25, 3.25}},
        {"edge line, 2d", -2, L"2d", 50, {3.01, 3.01}, {3.01, 3.01}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        OCArray<CKonturaPrepreke> prepreke;
        if (s.vrsta >= 0) prepreke.Add(Prepreka(stub, s.vrsta, s.sidrenje, s.postotak));
        if (s.vrsta == -2)
            prepreke.Add(
                Prepreka(Poli2d({{300, -50}, {300, 450}}), CKonturaPrepreke::evpPrepreka, s.sidrenje));
        m_oblast.PostaviPrepreke(prepreke);
        ASSERT_TRUE(m_oblast.OdrediDobSipkePravca(eppDonjaZonaPravac1, CPropis::Ugradjeni(), kU, kTol));
        for (double y : {1.85, 2.00, 2.15})
            EXPECT_EQ(s.presecene, Komadi(y)) << y;
        for (double y : {0.05, 1.70, 2.30, 3.95})
            EXPECT_EQ(s.cele, Komadi(y)) << y;
        // Only the direction's own bars: 27 bars, none elsewhere.
        EXPECT_TRUE(Komadi(0.20 + 0.001).empty());
    }
}

// 27 bars of 6.00 m of Ø12 at 0.888 kg/m weigh 143.9 kg; an obstacle selected for another
// direction cuts nothing; a change of the bars leaves the carpets not computed.
TEST_F(OblastSaNizkom, ObstaclesOfOtherDirectionsCutNothingAndAChangeDropsTheCarpets)
{
    const CPropis& propis = CPropis::Ugradjeni();
    ASSERT_TRUE(m_oblast.OdrediDobSipkePravca(eppDonjaZonaPravac1, propis, kU, kTol));
    const CDobijeneSipkePravca& sipke = m_oblast.DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1);
    EXPECT_EQ(27, sipke.DajSipke().GetSize());
    EXPECT_NEAR(143.9,
                std::round(sipke.DajMasuSipaka(
                               propis, m_oblast.DajPodatkePravca(eppDonjaZonaPravac1).DajNizNizkiOsa(), kU) *
                           10) /
                    10,
                1e-9);
    CDobijeneSipkePravca sracunate = sipke;
    sracunate.PostaviSracunatiBamTeci(1);
    m_oblast.PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac1, sracunate);

    OCArray<CKonturaPrepreke> prepreke;
    CKonturaPrepreke rupa = Prepreka(Pravougaonik(280, 180, 320, 220), CKonturaPrepreke::evpRupa, L"");
    rupa.IskljuciSvePravce();
    rupa.PostaviOdabranPravac(eppDonjaZonaPravac2);
    prepreke.Add(rupa);
    m_oblast.PostaviPrepreke(prepreke);
    ASSERT_TRUE(m_oblast.OdrediDobSipkePravca(eppDonjaZonaPravac1, propis, kU, kTol));
    EXPECT_EQ(1, m_oblast.DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajSracunatiBamTeci());

    rupa.PostaviOdabranPravac(eppDonjaZonaPravac1);
    m_oblast.PostaviPrepreku(0, rupa);
    ASSERT_TRUE(m_oblast.OdrediDobSipkePravca(eppDonjaZonaPravac1, propis, kU, kTol));
    EXPECT_EQ(30, m_oblast.DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajSipke().GetSize());
    EXPECT_EQ(0, m_oblast.DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajSracunatiBamTeci());
    EXPECT_FALSE(m_oblast.OdrediDobSipkePravca(4, propis, kU, kTol));
    EXPECT_FALSE(m_oblast.OdrediDobSipkePravca(-1, propis, kU, kTol));
}

// The band's own boundary and the area's holes cut the bar lines; pieces under 0.10 m are dropped.
TEST_F(OblastSaNizkom, TheBandsBoundaryAndTheAreasHolesCutTheBars)
{
    CPovrsina2d sRupom = m_oblast.DajPovrsinu3d().GetPovrsina2d();
    // 0.09 m left of the hole at the bar at 2.00, 0.10 m right of it.
    sRupom.DodajRupu(Pravougaonik(9, 190, 590, 210));
    m_oblast.SetOblast(CPovrsina3d(sRupom, CTransform()));
    CPodaciPravcaZaOblastBamTeca pravac = m_oblast.DajPodatkePravca(eppDonjaZonaPravac1);
    CNizkaOsaPravca nizka = pravac.DajNizNizkiOsa()[0];
    nizka.PostaviPov2dGranice(Povrsina(Pravougaonik(0, 0, 300, 100)));
    pravac.DodajNizku(nizka);
    m_oblast.PostaviPodatkePravca(eppDonjaZonaPravac1, pravac);
    ASSERT_TRUE(m_oblast.OdrediDobSipkePravca(eppDonjaZonaPravac1, CPropis::Ugradjeni(), kU, kTol));
    EXPECT_EQ((std::vector<double>{3.00, 6.00}), Komadi(0.05));
    EXPECT_EQ((std::vector<double>{3.00, 6.00}), Komadi(0.95));
    EXPECT_EQ((std::vector<double>{0.10}), Komadi(2.00));
    EXPECT_EQ((std::vector<double>{6.00}), Komadi(1.10));
}

// Direction 2 runs along Y, which follows X turned by +90 degrees; its extent is measured
// along X.
TEST_F(OblastSaNizkom, TheXDirectionTurnsTheBarsAndTheExtent)
{
    CVektor osa;
    EXPECT_NEAR(400, m_oblast.DajOpsegGabaritaUpravnoNaPravac(1, osa), 1e-9);
    EXPECT_TRUE(osa == CVektor(0, 1, 0));
    EXPECT_NEAR(600, m_oblast.DajOpsegGabaritaUpravnoNaPravac(0, osa), 1e-9);
    EXPECT_TRUE(osa == CVektor(1, 0, 0));

    EXPECT_EQ(0, m_oblast.PostaviVektorX(CVektor2d(0, 0)));
    EXPECT_EQ(0, m_oblast.PostaviVektorX(CVektor2d(5, 0)));
    ASSERT_EQ(1, m_oblast.PostaviVektorX(CVektor2d(0, 3)));
    EXPECT_TRUE(m_oblast.DajVektor2dX() == CVektor2d(0, 1));
    EXPECT_TRUE(m_oblast.DajVektor2dY().IsEqual(CVektor2d(-1, 0), kTol));
    EXPECT_NEAR(600, m_oblast.DajOpsegGabaritaUpravnoNaPravac(1, osa), 1e-9);
    // Direction 1 now runs along the drawing's y: 4.00 m bars at x = 0.05 ... 5.95 (E 6.00).
    CPodaciPravcaZaOblastBamTeca pravac = m_oblast.DajPodatkePravca(eppDonjaZonaPravac1);
    CNizkaOsaPravca nizka = pravac.DajNizNizkiOsa()[0];
    ASSERT_TRUE(nizka.PostaviRazmakM(0.15, 6.0));
    pravac.PostaviNizku(0, nizka);
    m_oblast.PostaviPodatkePravca(eppDonjaZonaPravac1, pravac);
    ASSERT_TRUE(m_oblast.OdrediDobSipkePravca(eppDonjaZonaPravac1, CPropis::Ugradjeni(), kU, kTol));
    const auto& sipke = m_oblast.DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajSipke();
    ASSERT_EQ(40, sipke.GetSize());
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        EXPECT_NEAR(400, (sipke[i].kraj - sipke[i].pocetak).Duzina(), 1e-6);
        EXPECT_NEAR(sipke[i].pocetak.GetX(), sipke[i].kraj.GetX(), 1e-6);
    }
}

// Anchorage texts: none, drawing units, bar diameters, the standard's length; anything else is
// refused and leaves the obstacle as it was.
TEST(KonturaPreprekeTest, AnchorageTexts)
{
    const CPropis& propis = CPropis::Ugradjeni();
    struct SSlucaj
    {
        const wchar_t* tekst;
        bool prima;
        double duzina; // m, for Ø12 B500B in C25/30
        const wchar_t* zapis;
    } slucajevi[] = {
        {L"", true, 0, L""},         {L"0", true, 0, L""},
        {L"10", true, 0.10, L"10"},  {L" 12.5 ", true, 0.125, L"12.5"},
        {L"5d", true, 0.06, L"5d"},  {L"lb", true, 0.49, L"lb"},
        {L"-10", false, 0, nullptr}, {L"d", false, 0, nullptr},
        {L"10x", false, 0, nullptr}, {L"LB", false, 0, nullptr},
        {L"1e6", false, 0, nullptr},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::wstring(s.tekst));
        CKonturaPrepreke p;
        ASSERT_TRUE(p.ProtumaciZapisPodatkaSidrenja(L"7", propis, kU));
        EXPECT_EQ(s.prima, p.ProtumaciZapisPodatkaSidrenja(s.tekst, propis, kU));
        EXPECT_EQ(CString(s.zapis ? s.zapis : L"7"), p.DajZapisPodatkaSidrenja(1 / kU));
        EXPECT_NEAR(s.prima ? s.duzina : 0.07, p.DajDuzinuSidrenjaM(L"B500B", L"12", L"C25/30", propis),
                    1e-9);
    }
    // A grade, diameter or concrete the standard lacks gives no length.
    CKonturaPrepreke lb, d;
    ASSERT_TRUE(lb.ProtumaciZapisPodatkaSidrenja(L"lb", propis, kU));
    EXPECT_EQ(0, lb.DajDuzinuSidrenjaM(L"B500B", L"12", L"C99", propis));
    ASSERT_TRUE(d.ProtumaciZapisPodatkaSidrenja(L"5d", propis, kU));
    EXPECT_EQ(0, d.DajDuzinuSidrenjaM(L"B500B", L"13", L"C25/30", propis));
    EXPECT_EQ(0, d.DajDuzinuSidrenjaM(L"X1", L"12", L"C25/30", propis));
}

// The kinds and ΔL choices offered, and which kinds an obstacle takes.
TEST(KonturaPreprekeTest, KindsAndDeltaLChoices)
{
    CStringArray nazivi;
    CArray<int, int> kodovi;
    CKonturaPrepreke::DajNizkeZaVrstu(nazivi, kodovi, 1);
    ASSERT_EQ(3, nazivi.GetSize());
    EXPECT_EQ(CString(L"Prepreka"), nazivi[0]);
    EXPECT_EQ(CString(L"Rupa"), nazivi[1]);
    EXPECT_EQ(CString(L"Prepreka \u0394L"), nazivi[2]);
    EXPECT_EQ((std::vector<int>{0, 1, 3}), (std::vector<int>{kodovi[0], kodovi[1], kodovi[2]}));
    CKonturaPrepreke::DajNizkeZaVrstu(nazivi, kodovi, 0);
    ASSERT_EQ(1, nazivi.GetSize());
    EXPECT_EQ(0, kodovi[0]);
    CKonturaPrepreke::DajNizkeZaDeltaL(nazivi, kodovi);
    ASSERT_EQ(4, kodovi.GetSize());
    EXPECT_EQ((std::vector<int>{25, 50, 75, 100}),
              (std::vector<int>{kodovi[0], kodovi[1], kodovi[2], kodovi[3]}));
    EXPECT_EQ(50, CKonturaPrepreke().DajPostotakDeltaL());

    CKonturaPrepreke ivice;
    CPovrsina3d oblast(Povrsina(Pravougaonik(0, 0, 600, 400)), CTransform());
    ASSERT_TRUE(
        ivice.PokusajDodatiPrepreku(Poli2d({{0, 0}, {100, 100}}), CTransform(), oblast, 0.0, kU, kTol));
    EXPECT_FALSE(ivice.JeLiZatvorena());
    EXPECT_FALSE(ivice.PostaviVrstuPrepreke(CKonturaPrepreke::evpRupa));
    EXPECT_FALSE(ivice.PostaviVrstuPrepreke(2));
    EXPECT_FALSE(ivice.PostaviPostotakDeltaL(40));
    EXPECT_EQ(CKonturaPrepreke::evpPrepreka, ivice.DajVrstuPrepreke());
}

// An outline is taken into the area's plane; one off the plane or crossing itself is refused.
// Obstacles with nothing in common with the area, or selected for no direction, are dropped;
// an equal obstacle is not added twice.
TEST(KonturaPreprekeTest, OutlinesIntoThePlaneAndObstaclesThatServeNoPurpose)
{
    CTransform podizanje;
    podizanje.Transliraj(CVektor(0, 0, 2));
    COblastZaPravljenjeBamTecProstiraka o;
    o.SetOblast(CPovrsina3d(Povrsina(Pravougaonik(0, 0, 600, 400)), podizanje));
    const CPoliLinija2d kvadrat = Pravougaonik(100, 100, 200, 200);
    CKonturaPrepreke p;
    ASSERT_TRUE(p.PokusajDodatiPrepreku(kvadrat, podizanje, o.DajPovrsinu3d(), 0.0, kU, kTol));
    EXPECT_TRUE(p.JeLiZatvorena());
    EXPECT_NEAR(10000, p.DajProsirenuKonturu().Povrsina(kTol), 1e-6);
    EXPECT_TRUE(p.ImaLiPreprekaZajednickogaSaOblastju(o.DajPovrsinu3d().GetPovrsina2d(), kTol));

    const CKonturaPrepreke pre(p);
    CTransform nagib;
    nagib.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 0.01);
    EXPECT_FALSE(p.PokusajDodatiPrepreku(kvadrat, nagib, o.DajPovrsinu3d(), 0.0, kU, kTol));
    EXPECT_FALSE(p.PokusajDodatiPrepreku(kvadrat, CTransform(), o.DajPovrsinu3d(), 0.0, kU, kTol));
    EXPECT_FALSE(p.PokusajDodatiPrepreku(Poli2d({{0, 0}, {100, 100}, {100, 0}, {0, 100}, {0, 0}}), podizanje,
                                         o.DajPovrsinu3d(), 0.0, kU, kTol));
    EXPECT_FALSE(p.PokusajDodatiPrepreku(kvadrat, podizanje, o.DajPovrsinu3d(), 5.0, kU, kTol));
    EXPECT_TRUE(p == pre);

    OCArray<CKonturaPrepreke> prepreke;
    p.PostaviOdabranPravac(eppGornjaZonaPravac1);
    EXPECT_EQ(1, CKonturaPrepreke::Dodaj(prepreke, p));
    EXPECT_EQ(0, CKonturaPrepreke::Dodaj(prepreke, p));
    CKonturaPrepreke bezPravca(p);
    bezPravca.IskljuciSvePravce();
    bezPravca.PostaviStrOpis(L"bez pravca");
    EXPECT_EQ(1, CKonturaPrepreke::Dodaj(prepreke, bezPravca));
    CKonturaPrepreke van;
    ASSERT_TRUE(van.PokusajDodatiPrepreku(Pravougaonik(700, 100, 800, 200), podizanje, o.DajPovrsinu3d(), 0.0,
                                          kU, kTol));
    van.PostaviOdabranPravac(eppGornjaZonaPravac1);
    EXPECT_FALSE(van.ImaLiPreprekaZajednickogaSaOblastju(o.DajPovrsinu3d().GetPovrsina2d(), kTol));
    CKonturaPrepreke linija;
    ASSERT_TRUE(linija.PokusajDodatiPrepreku(Poli2d({{300, -50}, {300, 450}}), podizanje, o.DajPovrsinu3d(),
                                             0.0, kU, kTol));
    linija.PostaviOdabranPravac(eppDonjaZonaPravac2);
    EXPECT_EQ(1, CKonturaPrepreke::Dodaj(prepreke, van));
    EXPECT_EQ(1, CKonturaPrepreke::Dodaj(prepreke, linija));
    o.PostaviPrepreke(prepreke);
    o.OdbaciSuvisnePrepreke(kTol);
    ASSERT_EQ(2, o.DajPrepreke().GetSize());
    EXPECT_TRUE(o.DajPrepreke()[0] == p);
    EXPECT_TRUE(o.DajPrepreke()[1] == linija);
}

// Grades without the hook flag with their items of 8 to 20 mm; bands of other steel or
// diameters take the first usable pair.
TEST(OblastZaBamTecArmaturaTest, UsableReinforcement)
{
    const CPropis& propis = CPropis::Ugradjeni();
    CArray<int, int> indeksi;
    for (const wchar_t* celik : {L"B500B", L"RA400/500"})
    {
        ASSERT_TRUE(
            COblastZaPravljenjeBamTecProstiraka::MozeLiSeKoristitiZaBamTek(*propis.GetCelik(celik), indeksi));
        std::vector<std::wstring> imena;
        for (int i = 0; i < indeksi.GetSize(); ++i)
            imena.push_back((const wchar_t*)propis.GetCelik(celik)->m_oaiArr[indeksi[i]].GetNaziv());
        EXPECT_EQ((std::vector<std::wstring>{L"8", L"10", L"12", L"14", L"16", L"18", L"20"}), imena);
    }
    EXPECT_FALSE(COblastZaPravljenjeBamTecProstiraka::MozeLiSeKoristitiZaBamTek(
        *propis.GetCelik(L"GA240/360"), indeksi));
    EXPECT_EQ(0, indeksi.GetSize());

    COblastZaPravljenjeBamTecProstiraka o;
    CPodaciPravcaZaOblastBamTeca pravac;
    for (auto [celik, fi] : {std::pair{L"RA400/500", L"20"}, std::pair{L"RA400/500", L"22"},
                             std::pair{L"GA240/360", L"12"}, std::pair{L"S", L"12"}})
    {
        CNizkaOsaPravca n;
        n.PostaviStrCelik(celik);
        n.PostaviStrFiArm(fi);
        pravac.DodajNizku(n);
    }
    o.PostaviPodatkePravca(eppGornjaZonaPravac2, pravac);
    o.PopraviObrisaneVrsteFioveArmature(propis);
    const OCArray<CNizkaOsaPravca>& nizke = o.DajPodatkePravca(eppGornjaZonaPravac2).DajNizNizkiOsa();
    EXPECT_EQ(CString(L"RA400/500"), nizke[0].DajStrCelik());
    EXPECT_EQ(CString(L"20"), nizke[0].DajStrFiArm());
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(CString(L"B500B"), nizke[i].DajStrCelik());
        EXPECT_EQ(CString(L"8"), nizke[i].DajStrFiArm());
    }
}
} // namespace
} // namespace OblastZaBamTecSipkeTests
