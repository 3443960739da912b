#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PodaciPodeonaSerije.h"
#include "command/tiling/PodesavanjePolozajaSerija.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/tiling/ProracunOblasti.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Beton.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/AcadLayers.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/ScratchFolder.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

// Runs single steps of the driver on an object whose constructor had nothing to tile.
struct PoplOblastiSerUvid
{
    static std::unique_ptr<CPoplOblastiSer> Prazan(CPodaciZaPoplSerSipki& p)
    {
        const double fi1 = p.m_Armatura1.DajFi(), fi2 = p.m_Armatura2.DajFi();
        p.m_Armatura1.PostaviFi(0);
        p.m_Armatura2.PostaviFi(0);
        auto o = std::make_unique<CPoplOblastiSer>(&p, 0);
        p.m_Armatura1.PostaviFi(fi1);
        p.m_Armatura2.PostaviFi(fi2);
        o->PocniProlaz(1);
        return o;
    }

    struct Prolaz
    {
        bool spoljni, nagibDuz, nagibPopreko;
    };
    // The layer and slope flags of the two passes, set up as the constructor does.
    static std::pair<Prolaz, Prolaz> Prolazi(CPoplOblastiSer& o)
    {
        o.OdrediRedosledSlojeva();
        o.PocniProlaz(1);
        Prolaz prvi{o.m_bSpoljni, o.m_bNagibDuz, o.m_bNagibPopreko};
        o.ZavrsiPrviProlaz();
        o.PocniProlaz(0);
        return {prvi, Prolaz{o.m_bSpoljni, o.m_bNagibDuz, o.m_bNagibPopreko}};
    }

    static bool Ofset(CPoplOblastiSer& o, CPoliLinija2d& k) { return o.OffsetujGranice1(k); }
    static double Otvor(CPoplOblastiSer& o, CPoliLinija2d const& k)
    {
        o.OdrediGranice(k);
        o.OdrediGranicneUslove();
        return o.IzracunajSvetliOtvor();
    }
    static bool Konstantna(CPoplOblastiSer& o, CPoliLinija2d const& k)
    {
        o.OdrediGranice(k);
        o.OdrediSeriju();
        return o.m_bKonstantna;
    }
    static int Uslov(CPoplOblastiSer& o, CPodaciSegmentaOblArm const& a) { return o.OdrediKonturniUslov(a); }
    static int Uslov(CPoplOblastiSer& o, CPodaciSidrenjaSerije const& s) { return o.OdrediKonturniUslov(s); }
    static std::pair<int, int> Obrtanja(CPoplOblastiSer& o, CPoliLinija3d const& sipka)
    {
        int a = -1, b = -1;
        o.OdrediObrtanja(sipka, 0, a, b);
        return {a, b};
    }
    static int KraciVertikalni(CPoplOblastiSer& o, CPoliLinija2d& k, double d)
    {
        return o.OfsetujKraciVertikalni(k, d);
    }
    static bool Uskladi(CPoplOblastiSer& o, CPoliLinija2d& k) { return o.UskladiSpojeve(k); }
    static bool NadjiSegment(CPoplOblastiSer& o, CSegment2d const& s, unsigned long& kljuc)
    {
        return o.NadjiSegment(&s, kljuc);
    }
    static CString OblArmPodeone(CPoplOblastiSer const& o) { return o.m_strOblArmPodeone; }
    static bool Proveri(CPoplOblastiSer& o) { return o.Proveri(); }
    static bool ZaOslonac(CPoplOblastiSer& o, CSegment2d const& s, unsigned long& kljuc)
    {
        return o.ProveriZaOslonac(&s, kljuc);
    }
    static bool Cetvorougao(CPoplOblastiSer& o, CPoliLinija2d& k, double otvor, bool posle)
    {
        return o.OdrediCetvorougao(k, otvor, posle);
    }
    static double DuzinaKraja(CPoplOblastiSer& o, CPodaciSegmentaOblArm const& a, double otvor, bool spoljni)
    {
        o.m_bSpoljni = spoljni;
        o.m_dFiDrugog = o.m_pPodaci->m_Armatura2.DajFi() / o.m_pPodaci->m_dMetaraPoJedinici;
        return o.DuzinaKraja(a, otvor);
    }
    static int OblikujKraj(CPoplOblastiSer& o, CPodaciSidrenjaSerije const& r, bool spoljni, double fiDrugog,
                           bool kuke, CGeometrijaSipke& sipka, CPoliLinija3d& razlika, bool& reset)
    {
        o.m_bSpoljni = spoljni;
        o.m_dFiDrugog = fiDrugog;
        o.m_bKuke = kuke;
        return o.OblikujKraj(r, sipka, nullptr, razlika, reset, 1);
    }
    static int OblikujSaReprezentom(CPoplOblastiSer& o, CPodaciSidrenjaSerije const& r, bool kuke,
                                    CGeometrijaSipke& sipka, CGeometrijaSipke& rep)
    {
        o.m_bSpoljni = true;
        o.m_bKuke = kuke;
        CPoliLinija3d razlika;
        bool reset = false;
        return o.OblikujKraj(r, sipka, &rep, razlika, reset, 1);
    }
    static void OblastPodeone(CPoplOblastiSer& o, CPodaciSidrenjaSerije const& r, CPoliLinija3d const& linija,
                              double dOfset)
    {
        o.NapraviOblastPodeone(r, linija, 20, 60, 1, dOfset);
    }
    static std::vector<CPodaciPodeonaSerije> Podeone(CPoplOblastiSer const& o)
    {
        return {o.m_arrPodeone.GetData(), o.m_arrPodeone.GetData() + o.m_arrPodeone.GetSize()};
    }
    // The sides as given, then oriented.
    static void Orijentisi(CPoplOblastiSer& o, CSegment2d* bok1, CSegment2d* pocetak, CSegment2d* bok2,
                           CSegment2d* kraj)
    {
        o.OcistiStrane();
        o.m_pBok1 = bok1;
        o.m_pPocetak = pocetak;
        o.m_pBok2 = bok2;
        o.m_pKraj = kraj;
        o.OrijentisanjeSegmenata();
    }
    static std::vector<CSegment2d const*> Strane(CPoplOblastiSer const& o)
    {
        return {o.m_pBok1, o.m_pPocetak, o.m_pBok2, o.m_pKraj};
    }
    // One piece of the first direction made into a series, as the driver does after the offsets.
    static CId Serija(CPoplOblastiSer& o, CPoliLinija2d const& k, CPodaciSidrenjaSerije& r)
    {
        o.m_bStop = false;
        o.OdrediGranice(k);
        o.OdrediSeriju();
        CId id;
        CPoliLinija3d sipka;
        int obrnuto = 0;
        o.NapraviSeriju(id, sipka, obrnuto, r);
        o.OcistiStrane();
        return id;
    }
    static CPoliLinija3d Uzengije(CPoplOblastiSer& o, CPodaciSidrenjaSerije const& r,
                                  CPoliLinija3d const& sipka, int naPocetku, int vrsta)
    {
        o.m_bStop = false;
        o.m_bKuke = true;
        return o.NapraviSerijuOtvorenihUzengija(0, r, sipka, naPocetku, 20, 30, vrsta);
    }
    static void PodeonaSerija(CPoplOblastiSer& o, CPodaciPodeonaSerije const& podaci, bool kuke = false)
    {
        o.m_bStop = false;
        o.m_bKuke = kuke;
        o.NapraviPodeonuSeriju(podaci);
    }
    static bool Stop(CPoplOblastiSer const& o) { return o.m_bStop; }
    static bool OblastOdbijena(CPoplOblastiSer const& o) { return o.m_bOblastOdbijena; }
    static void NagibPopreko(CPoplOblastiSer& o, bool popreko) { o.m_bNagibPopreko = popreko; }
    static CId LejerPodeone(CPoplOblastiSer const& o) { return o.m_idLejerPodeone; }
};

namespace PoplOblastiSerTests
{
namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The closed polygon through the points, in drawing units.
CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        const auto& b = t[(k + 1) % t.size()];
        EXPECT_TRUE(
            p.DodajSegment(CDuz2d(CTacka2d(a.first, a.second), CTacka2d(b.first, b.second)), Tol(), false));
    }
    return p;
}

// Bottom, right, top, left.
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Poligon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CGranicnaKontura Komad(CPoliLinija2d const& k, int podeljena)
{
    CGranicnaKontura g;
    g.m_kontura = k;
    g.m_nPodeljena = podeljena;
    return g;
}

CGabarit2d Gabarit(CPoliLinija2d const& p)
{
    return p.GetGabarit();
}

void OcekujGabarit(CPoliLinija2d const& p, double x0, double y0, double x1, double y1)
{
    const CGabarit2d g = Gabarit(p);
    EXPECT_NEAR(g.GetMinTeme().GetX(), x0, 1e-6);
    EXPECT_NEAR(g.GetMinTeme().GetY(), y0, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetX(), x1, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetY(), y1, 1e-6);
}

CPodaciSegmentaOblArm Slobodna()
{
    CPodaciSegmentaOblArm a;
    a.m_bIvica = true;
    a.m_bUnutar = false;
    a.m_bDodir = false;
    a.m_bOslonac = false;
    a.m_bSmanjenaDebljina = false;
    return a;
}

CPodaciSegmentaOblArm Oslonac(double unutra)
{
    CPodaciSegmentaOblArm a = Slobodna();
    a.m_bOslonac = true;
    a.m_dSirinaOslUnutra = unutra;
    return a;
}

class PoplOblastiSerTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_tipSidrenja = CPodaciZaPoplSerSipki::m_strTipSidrenja;
        CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
        m_p.m_dMetaraPoJedinici = 0.01;
        m_p.m_dZastitniSloj = 0.02;
        m_p.m_strCelik = L"B500B";
        m_p.m_Armatura1.m_strOblArm = L"10";
        m_p.m_Armatura2.m_strOblArm = L"10";
        m_p.m_Armatura1.m_dRazmak = 0.2;
        m_p.m_Armatura2.m_dRazmak = 0.2;
        m_p.m_Armatura1.PostaviFi(0.010);
        m_p.m_Armatura2.PostaviFi(0.010);
    }
    void TearDown() override
    {
        CPodaciZaPoplSerSipki::m_strTipSidrenja = m_tipSidrenja;
        DokumentFixture::TearDown();
    }

    // The area of the first direction with the data of its outline segments in order.
    void Oblast(CPoliLinija2d const& obris, std::vector<CPodaciSegmentaOblArm> const& podaci)
    {
        m_p.m_PovrsinaOrto1.BrisiSve();
        ASSERT_TRUE(m_p.m_PovrsinaOrto1.SetKontura(obris, Tol()));
        m_p.m_mapSegmentiOblasti.RemoveAll();
        for (size_t j = 0; j < podaci.size(); j++)
            m_p.m_mapSegmentiOblasti[CPodaciZaPoplSerSipki::KljucSegmenta(0, (int)j)] = podaci[j];
    }

    std::unique_ptr<CPoplOblastiSer> Prazan() { return PoplOblastiSerUvid::Prazan(m_p); }

    CPodaciZaPoplSerSipki m_p;
    CString m_tipSidrenja;
};

TEST_F(PoplOblastiSerTest, LayerOrderOfThePasses)
{
    const struct
    {
        double fi1, fi2;
        int zona, redosled;
        bool spoljni1, spoljni2;
    } slucajevi[] = {{10, 10, 0, 0, false, true},
                     {12, 10, 0, 0, true, false},
                     {10, 10, 1, 0, true, true},
                     {10, 10, 0, 1, true, false},
                     {10, 10, 0, 2, false, true}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << s.fi1 << " " << s.fi2 << " zona " << s.zona << " red " << s.redosled);
        m_p.m_Armatura1.PostaviFi(s.fi1 / 1000);
        m_p.m_Armatura2.PostaviFi(s.fi2 / 1000);
        m_p.m_nZona = s.zona;
        m_p.m_nRedosledSlojeva = s.redosled;
        auto o = Prazan();
        const auto prolazi = PoplOblastiSerUvid::Prolazi(*o);
        EXPECT_EQ(prolazi.first.spoljni, s.spoljni1);
        EXPECT_EQ(prolazi.second.spoljni, s.spoljni2);
    }
}

TEST_F(PoplOblastiSerTest, SlopeRunsAlongOrAcrossTheBarsOfEachPass)
{
    const struct
    {
        int pravac;
        bool varijabilne;
        bool duz1, popreko1, duz2, popreko2;
    } slucajevi[] = {{1, false, true, false, false, true},
                     {2, false, false, true, true, false},
                     {1, true, false, false, false, false}};
    m_p.m_dNagib = std::numbers::pi / 6;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "pravac " << s.pravac << " varijabilne " << s.varijabilne);
        m_p.m_nPravacNagiba = s.pravac;
        m_p.m_bImaVarijabilne = s.varijabilne;
        auto o = Prazan();
        const auto prolazi = PoplOblastiSerUvid::Prolazi(*o);
        EXPECT_EQ(prolazi.first.nagibDuz, s.duz1);
        EXPECT_EQ(prolazi.first.nagibPopreko, s.popreko1);
        EXPECT_EQ(prolazi.second.nagibDuz, s.duz2);
        EXPECT_EQ(prolazi.second.nagibPopreko, s.popreko2);
    }
}

TEST_F(PoplOblastiSerTest, AnchorageOfEachTiledDirectionFromTheStandard)
{
    const CPropis& propis = CPropis::Ugradjeni();
    const CBeton* beton = propis.GetBeton(L"C25/30");
    ASSERT_TRUE(beton);
    double a1 = 0, b1 = 0, a0 = 0, b0 = 0;
    ASSERT_TRUE(
        beton->GetDuzineSidrenja(L"B500B", L"12", a1, b1, propis.GetSidrenjeIliPreklop(), 1, &propis));
    ASSERT_TRUE(
        beton->GetDuzineSidrenja(L"B500B", L"12", a0, b0, propis.GetSidrenjeIliPreklop(), 0, &propis));
    // Bond changes the lengths, so a mix-up of the two calls shows.
    EXPECT_GT(a0, a1);

    for (bool prvi : {true, false})
    {
        SCOPED_TRACE(prvi ? "first direction" : "second direction");
        CPodaciZaPoplSerSipki p;
        p.m_strCelik = L"B500B";
        CPodaciArmatureSerZaPopl& tiled = prvi ? p.m_Armatura1 : p.m_Armatura2;
        CPodaciArmatureSerZaPopl& bare = prvi ? p.m_Armatura2 : p.m_Armatura1;
        tiled.m_strOblArm = L"12";
        tiled.PostaviFi(0.012);
        bare.m_strOblArm = L"12";
        CPoplOblastiSer o(&p, 0);
        EXPECT_DOUBLE_EQ(tiled.m_dSidrenje1A, a1);
        EXPECT_DOUBLE_EQ(tiled.m_dSidrenje1B, b1);
        EXPECT_DOUBLE_EQ(tiled.m_dSidrenje0A, a0);
        EXPECT_DOUBLE_EQ(tiled.m_dSidrenje0B, b0);
        EXPECT_EQ(tiled.m_bKuke, 0);
        EXPECT_EQ(bare.m_dSidrenje1A, 0.3);
        EXPECT_EQ(bare.m_dSidrenje1B, 0.2);
        EXPECT_EQ(bare.m_dSidrenje0A, 0.3);
        EXPECT_EQ(bare.m_dSidrenje0B, 0.2);
    }
}

TEST_F(PoplOblastiSerTest, HookedGradeMarksBothDirections)
{
    m_p.m_strCelik = L"GA240/360";
    CPoplOblastiSer o(&m_p, 0);
    EXPECT_EQ(m_p.m_Armatura1.m_bKuke, 1);
    EXPECT_EQ(m_p.m_Armatura2.m_bKuke, 1);
}

TEST_F(PoplOblastiSerTest, DistributionBarItemAndLayer)
{
    for (bool temeljna : {false, true})
    {
        SCOPED_TRACE(temeljna ? "foundation" : "floor slab");
        m_p.m_bTemeljna = temeljna;
        CPoplOblastiSer o(&m_p, 0);
        EXPECT_EQ(PoplOblastiSerUvid::OblArmPodeone(o), CString(L"8"));
        EXPECT_FALSE(PoplOblastiSerUvid::LejerPodeone(o).IsNull());
        EXPECT_EQ(PoplOblastiSerUvid::LejerPodeone(o),
                  CId(StandardniLejerId(temeljna ? eslDonjaZona : eslGornjaZona)));
    }
}

TEST_F(PoplOblastiSerTest, NothingToTileCreatesAndShowsNothing)
{
    m_p.m_Armatura1.PostaviFi(0);
    m_p.m_Armatura2.PostaviFi(0);
    m_p.m_arrKomadi1.Add(Komad(Pravougaonik(0, 0, 600, 3), 1));
    ui::test::Driver driver;
    driver.ExpectDialog(CStavrixMessageBoxA::IDD, [](CDialog& d) { d.EndDialog(IDOK); });
    CPoplOblastiSer o(&m_p, 0);
    EXPECT_EQ(driver.Pending(), 1u);
    EXPECT_TRUE(o.GetPoruke().empty());
    EXPECT_EQ(o.GetArrId().GetSize(), 0);
    EXPECT_EQ(o.GetArrIdPodeona().GetSize(), 0);
    EXPECT_EQ(o.GetMapPocPodataka().GetCount(), 0);
    EXPECT_EQ(o.GetMapPocPodatakaPodeona().GetCount(), 0);
}

TEST_F(PoplOblastiSerTest, MissingGradeOrConcreteShowsOneErrorAndTilesNothing)
{
    const struct
    {
        const wchar_t* celik;
        const wchar_t* beton;
        const wchar_t* ime;
    } slucajevi[] = {{L"X99", L"C25/30", L"X99"}, {L"B500B", L"C99/99", L"C99/99"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ime);
        CPodaciZaPoplSerSipki p;
        p.m_strCelik = s.celik;
        CPodaciZaPoplSerSipki::m_strTipSidrenja = s.beton;
        p.m_Armatura1.PostaviFi(0.012);
        p.m_Armatura1.m_strOblArm = L"12";
        ui::test::Driver driver;
        driver.ExpectDialog(CStavrixMessageBoxA::IDD, [](CDialog& d) { d.EndDialog(IDOK); });
        CPoplOblastiSer o(&p, 0);
        // The engine shows nothing: it reports, and the command tells.
        EXPECT_EQ(driver.Pending(), 1u);
        ASSERT_EQ(o.GetPoruke().size(), 1u);
        EXPECT_EQ(o.GetPoruke()[0].m_strPoruka,
                  CString(L"$$Celik ili beton za sidrenje ne postoji u propisu: ") + s.ime);
        EXPECT_EQ(o.GetPoruke()[0].m_strNaslov, CString(L"Greska"));
        EXPECT_EQ(o.GetPoruke()[0].m_nIkona, MB_ICONERROR);
        EXPECT_EQ(p.m_Armatura1.m_dSidrenje1A, 0.3);
        EXPECT_EQ(o.GetArrId().GetSize(), 0);
    }
}

TEST_F(PoplOblastiSerTest, ContourConditionTable)
{
    auto o = Prazan();
    const struct
    {
        bool E, U, K, O, S, T;
        int uslov;
    } slucajevi[] = {
        {1, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 1, 0}, {1, 0, 1, 1, 1, 0, 3}, {1, 1, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 4}, {0, 1, 1, 0, 0, 0, 2}, {0, 1, 1, 1, 0, 0, 5},
        {0, 1, 1, 0, 1, 0, 6}, {0, 1, 1, 1, 1, 0, 8}, {0, 1, 1, 0, 1, 1, 7}, {0, 1, 1, 1, 1, 1, 9},
        {0, 0, 1, 0, 1, 0, 2}, {0, 0, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 9},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "E" << s.E << " U" << s.U << " K" << s.K << " O" << s.O << " S"
                                        << s.S << " T" << s.T);
        CPodaciSegmentaOblArm a;
        a.m_bIvica = s.E;
        a.m_bUnutar = s.U;
        a.m_bDodir = s.K;
        a.m_bOslonac = s.O;
        a.m_bSmanjenaDebljina = s.S;
        m_p.m_bTemeljna = s.T;
        EXPECT_EQ(PoplOblastiSerUvid::Uslov(*o, a), s.uslov);
    }
}

TEST_F(PoplOblastiSerTest, SeriesEndConditionFollowsItsEndAndAlternation)
{
    auto o = Prazan();
    CPodaciSidrenjaSerije r;
    r.m_arm1 = Slobodna();
    r.m_arm2 = Oslonac(0.2);
    const struct
    {
        bool naizmenicno;
        int paran, pocetak;
        int uslov;
    } slucajevi[] = {{false, 0, 1, 0}, {false, 0, 0, 3}, {true, 1, 1, 1},
                     {true, 0, 0, 1},  {true, 0, 1, 0},  {true, 1, 0, 3}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.naizmenicno << " paran " << s.paran << " pocetak " << s.pocetak);
        r.m_bNaizmenicno = s.naizmenicno;
        r.m_bParan = s.paran;
        r.m_bPocetak = s.pocetak;
        EXPECT_EQ(PoplOblastiSerUvid::Uslov(*o, r), s.uslov);
    }
}

TEST_F(PoplOblastiSerTest, OffsetsOfASixByFourPiece)
{
    CPodaciSegmentaOblArm dodir;
    dodir.m_bIvica = false;
    dodir.m_bDodir = true;
    CPodaciSegmentaOblArm smanjena = dodir;
    smanjena.m_bUnutar = true;
    smanjena.m_bSmanjenaDebljina = true;
    const CPodaciSegmentaOblArm f = Slobodna();
    const struct
    {
        const char* slucaj;
        CPoliLinija2d obris;
        std::vector<CPodaciSegmentaOblArm> podaci;
        int zona;
        double x0, y0, x1, y1;
    } slucajevi[] = {
        {"all edges free", Pravougaonik(0, 0, 600, 400), {f, f, f, f}, 0, 2, 2, 598, 398},
        {"left side a Y limit", Pravougaonik(-600, 0, 600, 400), {f, f, f, f}, 0, 10, 2, 598, 398},
        {"bottom on a support", Pravougaonik(0, 0, 600, 400), {Oslonac(0.2), f, f, f}, 0, 2, 20, 598, 398},
        {"contact without support",
         Pravougaonik(0, 0, 600, 400),
         {dodir, dodir, dodir, dodir},
         0,
         10,
         0,
         590,
         400},
        {"reduced thickness, top zone",
         Pravougaonik(0, 0, 600, 400),
         {smanjena, smanjena, smanjena, smanjena},
         1,
         2,
         0,
         598,
         400},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        Oblast(s.obris, s.podaci);
        m_p.m_nZona = s.zona;
        auto o = Prazan();
        CPoliLinija2d k = Pravougaonik(0, 0, 600, 400);
        ASSERT_TRUE(PoplOblastiSerUvid::Ofset(*o, k));
        EXPECT_EQ(k.BrojSegmenata(), 4);
        EXPECT_TRUE(k.Zatvoren(Tol()));
        OcekujGabarit(k, s.x0, s.y0, s.x1, s.y1);
    }
}

TEST_F(PoplOblastiSerTest, ClearSpanDropsSupportsOfSidesOnTheOutline)
{
    const CPodaciSegmentaOblArm f = Slobodna();
    const CPoliLinija2d komad = Pravougaonik(0, 0, 600, 400);
    {
        Oblast(komad, {f, f, f, f});
        auto o = Prazan();
        EXPECT_NEAR(PoplOblastiSerUvid::Otvor(*o, komad), 400, 1e-9);
    }
    {
        Oblast(komad, {Oslonac(0.2), f, Oslonac(0.2), f});
        auto o = Prazan();
        EXPECT_NEAR(PoplOblastiSerUvid::Otvor(*o, komad), 360, 1e-9);
    }
    {
        // The piece's sides lie off the outline: their (stale) support data does not count.
        Oblast(Pravougaonik(0, -100, 600, 500), {Oslonac(0.2), f, Oslonac(0.2), f});
        auto o = Prazan();
        EXPECT_NEAR(PoplOblastiSerUvid::Otvor(*o, komad), 400, 1e-9);
    }
}

TEST_F(PoplOblastiSerTest, ShorterVerticalSideMovesByTheGivenDistance)
{
    Oblast(Pravougaonik(0, 0, 600, 400), {Slobodna(), Slobodna(), Slobodna(), Slobodna()});
    auto o = Prazan();
    {
        CPoliLinija2d k = Poligon({{0, 0}, {600, 0}, {600, 400}, {0, 200}});
        ASSERT_NE(PoplOblastiSerUvid::KraciVertikalni(*o, k, 5), 0);
        OcekujGabarit(k, 5, 0, 600, 400);
    }
    {
        CPoliLinija2d k = Pravougaonik(0, 0, 600, 400);
        ASSERT_NE(PoplOblastiSerUvid::KraciVertikalni(*o, k, 5), 0);
        OcekujGabarit(k, 5, 0, 595, 400);
    }
    {
        CPoliLinija2d k = Poligon({{0, 0}, {600, 0}, {300, 400}});
        const CPoliLinija2d pre = k;
        EXPECT_EQ(PoplOblastiSerUvid::KraciVertikalni(*o, k, 5), 0);
        EXPECT_TRUE(k == pre);
    }
}

TEST_F(PoplOblastiSerTest, OffsetFallsBackToMovingTheShortSide)
{
    // The left side is too short for the cover of the two sides that meet it.
    const CPoliLinija2d komad = Poligon({{0, 0}, {600, 0}, {600, 400}, {0, 3}});
    Oblast(komad, {Slobodna(), Slobodna(), Slobodna(), Slobodna()});
    auto o = Prazan();
    CPoliLinija2d k = komad;
    ASSERT_TRUE(PoplOblastiSerUvid::Ofset(*o, k));
    const CGabarit2d g = Gabarit(k);
    // Moved by a quarter of the spacing, then by the cover.
    EXPECT_NEAR(g.GetMinTeme().GetX(), 7, 1e-6);
    EXPECT_NEAR(g.GetMinTeme().GetY(), 2, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetX(), 598, 1e-6);

    CPoliLinija2d uzan = Pravougaonik(0, 0, 600, 3);
    Oblast(uzan, {Slobodna(), Slobodna(), Slobodna(), Slobodna()});
    EXPECT_FALSE(PoplOblastiSerUvid::Ofset(*Prazan(), uzan));
}

TEST_F(PoplOblastiSerTest, JoinsOfALineAndAnArcAreTrimmedToTheirCrossing)
{
    auto o = Prazan();
    int err = 0;
    // The arc from (10,0) dips under the x axis and crosses it again at (14,0).
    const CLuk2d luk(CTacka2d(10, 0), CTacka2d(12, 3 - std::sqrt(13.0)), CTacka2d(15, 5), err);
    ASSERT_EQ(err, 0);
    CPoliLinija2d k;
    ASSERT_TRUE(k.DodajSegmentBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), Tol(), false));
    ASSERT_TRUE(k.DodajSegmentBezProvereSamopresec(luk, Tol(), false));
    ASSERT_TRUE(k.DodajSegmentBezProvereSamopresec(CDuz2d(CTacka2d(15, 5), CTacka2d(0, 5)), Tol(), false));
    ASSERT_TRUE(k.DodajSegmentBezProvereSamopresec(CDuz2d(CTacka2d(0, 5), CTacka2d(0, 0)), Tol(), false));
    ASSERT_TRUE(PoplOblastiSerUvid::Uskladi(*o, k));
    ASSERT_EQ(k.BrojSegmenata(), 4);
    EXPECT_TRUE(k.GetCvor(1).IsEqual(CTacka2d(14, 0), Tol()));
    EXPECT_TRUE(k.GetCvor(2).IsEqual(CTacka2d(15, 5), Tol()));
    EXPECT_TRUE(k.Zatvoren(Tol()));
    CSegment2d* s = nullptr;
    k.GetSegment(1, s);
    std::unique_ptr<CSegment2d> drzi(s);
    ASSERT_EQ(s->tip(), CSegment2d::SG_LUK2D);
    EXPECT_NEAR(static_cast<CLuk2d*>(s)->GetRadius(), std::sqrt(13.0), 1e-9);

    // The same outline the other way round: the arc comes before the line it crosses.
    const CLuk2d natrag(CTacka2d(15, 5), CTacka2d(12, 3 - std::sqrt(13.0)), CTacka2d(10, 0), err);
    ASSERT_EQ(err, 0);
    CPoliLinija2d r;
    ASSERT_TRUE(r.DodajSegmentBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 5)), Tol(), false));
    ASSERT_TRUE(r.DodajSegmentBezProvereSamopresec(CDuz2d(CTacka2d(0, 5), CTacka2d(15, 5)), Tol(), false));
    ASSERT_TRUE(r.DodajSegmentBezProvereSamopresec(natrag, Tol(), false));
    ASSERT_TRUE(r.DodajSegmentBezProvereSamopresec(CDuz2d(CTacka2d(10, 0), CTacka2d(0, 0)), Tol(), false));
    ASSERT_TRUE(PoplOblastiSerUvid::Uskladi(*o, r));
    ASSERT_EQ(r.BrojSegmenata(), 4);
    EXPECT_TRUE(r.GetCvor(2).IsEqual(CTacka2d(15, 5), Tol()));
    EXPECT_TRUE(r.GetCvor(3).IsEqual(CTacka2d(14, 0), Tol()));
    EXPECT_TRUE(r.GetCvor(4).IsEqual(CTacka2d(0, 0), Tol()));
    CSegment2d* t = nullptr;
    r.GetSegment(2, t);
    std::unique_ptr<CSegment2d> drziT(t);
    ASSERT_EQ(t->tip(), CSegment2d::SG_LUK2D);
    EXPECT_NEAR(static_cast<CLuk2d*>(t)->GetRadius(), std::sqrt(13.0), 1e-9);
    EXPECT_TRUE(t->GetTeme2().IsEqual(CTacka2d(14, 0), Tol()));
    r.GetSegment(3, t);
    std::unique_ptr<CSegment2d> drziD(t);
    ASSERT_EQ(t->tip(), CSegment2d::SG_DUZ2D);
    EXPECT_TRUE(t->GetTeme1().IsEqual(CTacka2d(14, 0), Tol()));

    // Only four-sided contours are handled.
    CPoliLinija2d pet = Poligon({{0, 0}, {10, 0}, {15, 5}, {5, 8}, {0, 5}});
    const CPoliLinija2d pre = pet;
    EXPECT_FALSE(PoplOblastiSerUvid::Uskladi(*o, pet));
    EXPECT_TRUE(pet == pre);
}

TEST_F(PoplOblastiSerTest, ConstantOrVariableSeries)
{
    auto o = Prazan();
    const double y0 = -1000 + std::sqrt(1000.0 * 1000 - 300 * 300);
    const double y1 = -1000 + std::sqrt(1400.0 * 1400 - 300 * 300);
    auto saLukovima = [](CTacka2d a, CTacka2d am, CTacka2d b, CTacka2d c, CTacka2d cm, CTacka2d d)
    {
        int err = 0;
        CPoliLinija2d k;
        EXPECT_TRUE(k.DodajSegment(CLuk2d(a, am, b, err), Tol(), false));
        EXPECT_TRUE(k.DodajSegment(CDuz2d(b, c), Tol(), false));
        EXPECT_TRUE(k.DodajSegment(CLuk2d(c, cm, d, err), Tol(), false));
        EXPECT_TRUE(k.DodajSegment(CDuz2d(d, a), Tol(), false));
        EXPECT_EQ(err, 0);
        return k;
    };
    const struct
    {
        const char* slucaj;
        CPoliLinija2d komad;
        bool konstantna;
    } slucajevi[] = {
        {"parallel lines", Pravougaonik(0, 0, 600, 400), true},
        {"sloped finish", Poligon({{0, 0}, {600, 0}, {600, 400}, {0, 300}}), false},
        {"concentric arcs", saLukovima({0, y0}, {300, 0}, {600, y0}, {600, y1}, {300, 400}, {0, y1}), false},
        {"equal arcs shifted along the bars",
         saLukovima({0, y0}, {300, 0}, {600, y0}, {600, y0 + 400}, {300, 400}, {0, y0 + 400}), true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        EXPECT_EQ(PoplOblastiSerUvid::Konstantna(*o, s.komad), s.konstantna);
    }
}

TEST_F(PoplOblastiSerTest, TurnSidesFollowTheBarDirectionAndZone)
{
    const struct
    {
        double dx, dy;
        int zona;
        int obrtanje1;
    } slucajevi[] = {{1, 0, 0, 1}, {-1, 0, 0, 0}, {0, 1, 0, 1},  {0, -1, 0, 0},
                     {1, 0, 1, 0}, {-1, 0, 1, 1}, {0, -1, 1, 1}, {-1, -1e-3, 0, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.dx << "," << s.dy << " zona " << s.zona);
        m_p.m_nZona = s.zona;
        auto o = Prazan();
        const auto r = PoplOblastiSerUvid::Obrtanja(
            *o, Poli({CTacka(5, 5, 0), CTacka(5 + 100 * s.dx, 5 + 100 * s.dy, 0), CTacka(300, 300, 0)}));
        EXPECT_EQ(r.first, s.obrtanje1);
        EXPECT_EQ(r.second, 1 - s.obrtanje1);
    }
}

TEST_F(PoplOblastiSerTest, SideFindsTheWidestSupportAmongOverlappingSegments)
{
    const struct
    {
        double sirina1, sirina2;
        unsigned long kljuc;
    } slucajevi[] = {
        // A later, narrower support must not win over a wider one.
        {0.1, 0.05, CPodaciZaPoplSerSipki::KljucSegmenta(1, 0)},
        {0.05, 0.1, CPodaciZaPoplSerSipki::KljucSegmenta(2, 0)},
        {0.1, 0.1, CPodaciZaPoplSerSipki::KljucSegmenta(1, 0)},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.sirina1 << " " << s.sirina2);
        Oblast(Pravougaonik(0, 0, 600, 400), {Slobodna(), Slobodna(), Slobodna(), Slobodna()});
        m_p.m_PovrsinaOrto1.DodajRupu(Pravougaonik(100, 0, 500, 100));
        m_p.m_PovrsinaOrto1.DodajRupu(Pravougaonik(200, 0, 400, 100));
        m_p.m_mapSegmentiOblasti[CPodaciZaPoplSerSipki::KljucSegmenta(1, 0)] = Oslonac(s.sirina1);
        m_p.m_mapSegmentiOblasti[CPodaciZaPoplSerSipki::KljucSegmenta(2, 0)] = Oslonac(s.sirina2);
        auto o = Prazan();
        unsigned long kljuc = 0;
        ASSERT_TRUE(PoplOblastiSerUvid::NadjiSegment(*o, CDuz2d(CTacka2d(0, 0), CTacka2d(600, 0)), kljuc));
        EXPECT_EQ(kljuc, s.kljuc);
    }
    auto o = Prazan();
    unsigned long kljuc = 0;
    EXPECT_FALSE(PoplOblastiSerUvid::NadjiSegment(*o, CDuz2d(CTacka2d(0, 50), CTacka2d(600, 50)), kljuc));
}

// The support check of a side: the segments of every contour on the side's line are the
// candidates; the first gives the key and the answer, a later one only with a wider support.
TEST_F(PoplOblastiSerTest, SupportCheckOfASideTakesTheWidestSupportOnItsLine)
{
    const unsigned long spolja = CPodaciZaPoplSerSipki::KljucSegmenta(0, 0),
                        rupa1 = CPodaciZaPoplSerSipki::KljucSegmenta(1, 0),
                        rupa2 = CPodaciZaPoplSerSipki::KljucSegmenta(2, 0);
    const struct
    {
        double spolja, sirina1, sirina2; // 0: a free segment
        bool oslonac;
        unsigned long kljuc;
    } slucajevi[] = {
        {0, 0.1, 0.05, true, rupa1}, {0, 0.05, 0.1, true, rupa2},  {0, 0.1, 0.1, true, rupa1},
        {0, 0, 0, false, spolja},    {0.2, 0.1, 0.3, true, rupa2}, {0.2, 0.1, 0.2, true, spolja},
        {0, 0, 0.1, true, rupa2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.spolja << " " << c.sirina1 << " " << c.sirina2);
        Oblast(Pravougaonik(0, 0, 600, 400),
               {c.spolja ? Oslonac(c.spolja) : Slobodna(), Slobodna(), Slobodna(), Slobodna()});
        m_p.m_PovrsinaOrto1.DodajRupu(Pravougaonik(100, 0, 500, 100));
        m_p.m_PovrsinaOrto1.DodajRupu(Pravougaonik(200, 0, 400, 100));
        if (c.sirina1) m_p.m_mapSegmentiOblasti[rupa1] = Oslonac(c.sirina1);
        if (c.sirina2) m_p.m_mapSegmentiOblasti[rupa2] = Oslonac(c.sirina2);
        auto o = Prazan();
        // Any stretch of the line will do, even one off the segments.
        for (double x : {0.0, 700.0})
        {
            unsigned long kljuc = 7;
            EXPECT_EQ(c.oslonac,
                      PoplOblastiSerUvid::ZaOslonac(*o, CDuz2d(CTacka2d(x, 0), CTacka2d(x + 50, 0)), kljuc));
            EXPECT_EQ(c.kljuc, kljuc) << x;
        }
    }
    // No segment on the line, or a side that is an arc: no support and the key untouched.
    Oblast(Pravougaonik(0, 0, 600, 400), {Oslonac(0.2), Oslonac(0.2), Oslonac(0.2), Oslonac(0.2)});
    auto o = Prazan();
    unsigned long kljuc = 7;
    EXPECT_FALSE(PoplOblastiSerUvid::ZaOslonac(*o, CDuz2d(CTacka2d(0, 50), CTacka2d(600, 50)), kljuc));
    EXPECT_FALSE(PoplOblastiSerUvid::ZaOslonac(*o, CDuz2d(CTacka2d(0, 0.1), CTacka2d(600, 0.1)), kljuc));
    int err = 0;
    const CLuk2d luk(CTacka2d(0, 0), CTacka2d(300, -100), CTacka2d(600, 0), err);
    ASSERT_EQ(0, err);
    EXPECT_FALSE(PoplOblastiSerUvid::ZaOslonac(*o, luk, kljuc));
    EXPECT_EQ(7u, kljuc);
    // Within the looser tolerance of 0.01 the line still holds the outer segment.
    EXPECT_TRUE(PoplOblastiSerUvid::ZaOslonac(*o, CDuz2d(CTacka2d(0, 0.005), CTacka2d(600, 0.005)), kljuc));
    EXPECT_EQ(spolja, kljuc);
}

TEST_F(PoplOblastiSerTest, PiecesLeftBareGiveOneWarningAtTheEnd)
{
    const struct
    {
        const char* slucaj;
        std::vector<int> podeljeni;
        int upozorenja;
    } slucajevi[] = {
        {"two split pieces", {1, 1}, 1},
        // A piece that was not split is left bare as well: the tiling is just as incomplete.
        {"a piece that was not split", {0}, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        Oblast(Pravougaonik(0, 0, 600, 400), {Slobodna(), Slobodna(), Slobodna(), Slobodna()});
        m_p.m_Armatura2.PostaviFi(0);
        m_p.m_arrKomadi1.RemoveAll();
        for (size_t i = 0; i < s.podeljeni.size(); i++)
            m_p.m_arrKomadi1.Add(Komad(Pravougaonik(0, 100.0 * i, 600, 100.0 * i + 3), s.podeljeni[i]));
        CPoplOblastiSer o(&m_p, 0);
        ASSERT_EQ((int)o.GetPoruke().size(), s.upozorenja);
        for (const CPoplOblastiSer::SPoruka& poruka : o.GetPoruke())
        {
            EXPECT_EQ(poruka.m_strPoruka, CString(L"$$Deo povrsine nije mogao biti poplocan."));
            EXPECT_EQ(poruka.m_strNaslov, CString(L"Upozorenje"));
            EXPECT_EQ(poruka.m_nIkona, MB_ICONERROR);
        }
        EXPECT_EQ(o.GetArrId().GetSize(), 0);
    }
}

CPoliLinija2d Luk2(CTacka2d a, CTacka2d m, CTacka2d b, CTacka2d m2)
{
    int e1 = 0, e2 = 0;
    CPoliLinija2d p;
    EXPECT_TRUE(p.DodajSegment(CLuk2d(a, m, b, e1), Tol(), false));
    EXPECT_TRUE(p.DodajSegment(CLuk2d(b, m2, a, e2), Tol(), false));
    EXPECT_EQ(0, e1 + e2);
    return p;
}

CPoliLinija2d DuzPaLuk(CTacka2d a, CTacka2d b, CTacka2d m)
{
    int err = 0;
    CPoliLinija2d p;
    EXPECT_TRUE(p.DodajSegment(CDuz2d(a, b), Tol(), false));
    EXPECT_TRUE(p.DodajSegment(CLuk2d(b, m, a, err), Tol(), false));
    EXPECT_EQ(0, err);
    return p;
}

// Spacing 20 units, cover 2; free edges need 30 units at each end.
TEST_F(PoplOblastiSerTest, PiecesMadeFourSided)
{
    const struct
    {
        const char* slucaj;
        CPoliLinija2d kontura;
        double zastitni, otvor;
        bool posle, ostaje;
        double x0, x1;
    } slucajevi[] = {
        {"four sides, first call", Pravougaonik(0, 0, 600, 400), 0.02, 0, false, true, 0, 600},
        {"four sides, after the offsets", Pravougaonik(0, 0, 600, 400), 0.02, 400, true, true, 0, 600},
        {"triangle, first call: one spacing off the tip", Poligon({{200, 0}, {0, 0}, {0, 400}}), 0.02, 0,
         false, true, 0, 180},
        {"triangle, tip at node 2", Poligon({{0, 400}, {0, 0}, {200, 0}}), 0.02, 0, false, true, 0, 180},
        {"triangle after the offsets: (30 + 30) * 200 / 400", Poligon({{200, 0}, {0, 0}, {0, 400}}), 0.02, 0,
         true, true, 0, 170},
        {"triangle after the offsets: strip at least its width", Poligon({{25, 0}, {0, 0}, {0, 50}}), 0.02, 0,
         true, false, 0, 0},
        {"two sides along the bars, cover 0", DuzPaLuk({0, 0}, {0, 400}, {100, 200}), 0, 0, false, false, 0,
         0},
        {"two sides along the bars: a cover strip opposite node 0", DuzPaLuk({0, 0}, {0, 400}, {100, 200}),
         0.02, 0, false, true, 0, 98},
        {"two sides across the bars: half a spacing off each side",
         Luk2({0, 0}, {50, -20}, {100, 0}, {50, 20}), 0.02, 0, false, true, 10, 90},
        {"no contour", CPoliLinija2d(), 0.02, 0, false, false, 0, 0},
        {"two sides across the bars, narrower than a spacing", Luk2({0, 0}, {5, -2}, {10, 0}, {5, 2}), 0.02,
         0, false, false, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        m_p.m_dZastitniSloj = s.zastitni;
        auto o = Prazan();
        CPoliLinija2d k = s.kontura;
        ASSERT_EQ(PoplOblastiSerUvid::Cetvorougao(*o, k, s.otvor, s.posle), s.ostaje);
        if (!s.ostaje) continue;
        const CGabarit2d g = Gabarit(k);
        EXPECT_NEAR(g.GetMinTeme().GetX(), s.x0, 1e-6);
        EXPECT_NEAR(g.GetMaxTeme().GetX(), s.x1, 1e-6);
        if (s.kontura.BrojSegmenata() == 4)
        {
            EXPECT_TRUE(k.IsEqual(s.kontura, Tol()));
        }
    }
}

// Slab 0.25 m, cover 0.02 m, both directions 10 mm: lever 21 units outside, 19 inside.
TEST_F(PoplOblastiSerTest, EndLengthOfEachCondition)
{
    m_p.m_Armatura1.m_dSidrenje1A = 0.60;
    m_p.m_Armatura1.m_dSidrenje1B = 0.40;
    CPodaciSegmentaOblArm smanjena = Slobodna();
    smanjena.m_bUnutar = true;
    smanjena.m_bDodir = true;
    smanjena.m_bSmanjenaDebljina = true;
    CPodaciSegmentaOblArm smanjenaNaOsloncu = smanjena;
    smanjenaNaOsloncu.m_bOslonac = true;
    smanjenaNaOsloncu.m_dSirinaOslUnutra = 0.10;
    const struct
    {
        const char* uslov;
        CPodaciSegmentaOblArm arm;
        bool temeljna, spoljni;
        double la, lb;
        double duzina;
    } slucajevi[] = {
        {"0", Slobodna(), false, true, 0.60, 0.40, 30},
        {"3", Oslonac(0.10), false, true, 0.60, 0.40, 10 - 2 + 40},
        {"6", smanjena, false, true, 0.60, 0.40, 60 - 21},
        {"6 inner layer", smanjena, false, false, 0.60, 0.40, 60 - 19},
        {"6 clamped", smanjena, false, true, 0.15, 0.40, 0},
        {"7", smanjena, true, true, 0.60, 0.40, 40 - 21},
        {"8", smanjenaNaOsloncu, false, true, 0.60, 0.40, 40 - 8 - 21},
        {"8 not clamped", smanjenaNaOsloncu, false, true, 0.60, 0.20, 20 - 8 - 21},
        {"9", smanjenaNaOsloncu, true, true, 0.60, 0.40, 60 - 8 - 21},
        {"other",
         []
         {
             CPodaciSegmentaOblArm a = Slobodna();
             a.m_bUnutar = true;
             return a;
         }(),
         false, true, 0.60, 0.40, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.uslov);
        m_p.m_bTemeljna = s.temeljna;
        m_p.m_Armatura1.m_dSidrenje1A = s.la;
        m_p.m_Armatura1.m_dSidrenje1B = s.lb;
        auto o = Prazan();
        EXPECT_NEAR(PoplOblastiSerUvid::DuzinaKraja(*o, s.arm, 400, s.spoljni), s.duzina, 1e-9);
    }
}

TEST_F(PoplOblastiSerTest, EndShapedByConditionZoneAndFlags)
{
    CPodaciSegmentaOblArm oslonac = Oslonac(0.10);
    oslonac.m_dSirinaOslSpolja = 0.10;
    CPodaciSegmentaOblArm smanjena = oslonac;
    smanjena.m_bUnutar = true;
    smanjena.m_bDodir = true;
    smanjena.m_bSmanjenaDebljina = true;
    CPodaciSegmentaOblArm unutar = Slobodna();
    unutar.m_bUnutar = true;
    const struct
    {
        const char* opis;
        CPodaciSegmentaOblArm arm;
        int zona, dole;
        bool kuke, bezZatvaranja, spoljni, naizmenicno;
        double debljina, sidrenje1B;
        int rezultat;
        bool reset;
        std::vector<double> komadi;
    } slucajevi[] = {
        {"free edge", Slobodna(), 0, 1, false, false, true, false, 0.20, 0.4, 1, false, {16, 30}},
        {"free edge, hooked steel",
         Slobodna(),
         0,
         1,
         true,
         false,
         true,
         false,
         0.20,
         0.4,
         1,
         true,
         {16, 30, 16}},
        {"free edge, closing leg suppressed",
         Slobodna(),
         0,
         1,
         true,
         true,
         true,
         false,
         0.20,
         0.4,
         1,
         false,
         {16, 30}},
        {"free edge, no bending", Slobodna(), 0, 0, false, false, true, false, 0.20, 0.4, 0, false, {}},
        {"free edge, inner layer",
         Slobodna(),
         0,
         1,
         false,
         false,
         false,
         false,
         0.20,
         0.4,
         1,
         false,
         {13.6, 30}},
        {"supported edge", oslonac, 0, 1, false, false, true, false, 0.20, 0.4, 1, false, {18, 16, 68}},
        {"thinner slab, straight leg",
         smanjena,
         0,
         1,
         false,
         false,
         true,
         false,
         0.20,
         0.36,
         1,
         false,
         {18, 18}},
        {"thinner slab, hook", smanjena, 0, 1, false, false, true, false, 0.20, 0.50, 1, false, {18, 16, 16}},
        {"inside, bottom zone", unutar, 0, 1, true, false, true, false, 0.20, 0.4, 0, false, {}},
        {"slab too thin for a leg", Slobodna(), 0, 1, false, false, true, false, 0.04, 0.4, 0, false, {}},
        {"alternating end", Slobodna(), 0, 1, false, false, true, true, 0.20, 0.4, 0, false, {}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        m_p.m_nZona = s.zona;
        m_p.m_bPovijanjeDole = s.dole;
        m_p.m_bPovijanjeB = s.bezZatvaranja;
        m_p.m_dDebljinaPloce = s.debljina;
        m_p.m_Armatura1.m_dSidrenje1B = s.sidrenje1B;
        auto o = Prazan();
        CPodaciSidrenjaSerije r;
        r.m_bPocetak = 0;
        r.m_arm2 = s.arm;
        r.m_dSvetliOtvor = 500;
        r.m_bNaizmenicno = s.naizmenicno;
        r.m_bParan = 0;
        CGeometrijaSipke sipka(Poli({CTacka(0, 0, 0), CTacka(400, 0, 0)}));
        CPoliLinija3d razlika;
        bool reset = false;
        EXPECT_EQ(PoplOblastiSerUvid::OblikujKraj(*o, r, s.spoljni, 1.2, s.kuke, sipka, razlika, reset),
                  s.rezultat);
        EXPECT_EQ(reset, s.reset);
        std::vector<double> komadi;
        for (int i = 0; i < razlika.BrojSegmenata(); i++)
            komadi.push_back((razlika.GetCvor(i + 1) - razlika.GetCvor(i)).Duzina());
        ASSERT_EQ(komadi.size(), s.komadi.size());
        double ukupno = 400;
        for (size_t i = 0; i < komadi.size(); i++)
        {
            EXPECT_NEAR(komadi[i], s.komadi[i], 1e-9);
            ukupno += komadi[i];
        }
        // The bar itself carries exactly the pieces collected.
        EXPECT_NEAR(sipka.Duzina(), ukupno, 1e-9);
        if (!komadi.empty())
        {
            EXPECT_TRUE(razlika.GetCvor(0) == CTacka(400, 0, 0));
        }
    }
}

// The strip under a bent end of a bar along x, at its finish and at its start (the same bar turned
// round): its refusals and its shape.
TEST_F(PoplOblastiSerTest, DistributionStripAtTheEnds)
{
    m_p.m_dNagib = std::numbers::pi / 6;
    const CPoliLinija3d kraj =
        Poli({CTacka(0, 0, 0), CTacka(400, 0, 0), CTacka(400, 16, 0), CTacka(370, 16, 0)});
    const CPoliLinija3d pocetak =
        Poli({CTacka(30, 16, 0), CTacka(0, 16, 0), CTacka(0, 0, 0), CTacka(400, 0, 0)});
    // Each case at the finish and at the start.
    const struct
    {
        const char* slucaj;
        double bok1, bok2, ofset;
        int ivica; // 0 square line, 1 slanted line, 2 arc
        bool popreko;
        bool ima;
        double sirina, stvarna;
    } slucajevi[] = {
        {"square edge", 200, 200, 0, 0, false, true, 30, 200},
        {"offset shortens the strip", 200, 200, 10, 0, false, true, 20, 200},
        {"slope across the bars", 200, 200, 0, 0, true, true, 30, 200 / std::cos(std::numbers::pi / 6)},
        {"strip wider than the first side", 25, 200, 0, 0, false, false, 0, 0},
        {"strip wider than the second side", 200, 29, 0, 0, false, false, 0, 0},
        {"strip much wider than the second side", 200, 25, 0, 0, false, false, 0, 0},
        {"sides just as wide as the strip", 30, 30, 0, 0, false, true, 30, 200},
        {"edge not square to the strip", 200, 200, 0, 1, false, false, 0, 0},
        {"arc edge", 200, 200, 0, 2, false, false, 0, 0},
        {"offset as long as the leg", 200, 200, 30, 0, false, false, 0, 0},
    };
    for (const bool naPocetku : {false, true})
        for (const auto& s : slucajevi)
        {
            SCOPED_TRACE(testing::Message() << (naPocetku ? "start, " : "finish, ") << s.slucaj);
            auto o = Prazan();
            PoplOblastiSerUvid::NagibPopreko(*o, s.popreko);
            CPodaciSidrenjaSerije r;
            r.m_bPocetak = naPocetku ? 1 : 0;
            r.m_duzBok1 = CDuz(CTacka(0, -100, 0), CTacka(s.bok1, -100, 0));
            r.m_duzBok2 = CDuz(CTacka(0, 100, 0), CTacka(s.bok2, 100, 0));
            // The edge at the bent end; the other end's edge is a slanted line that takes no strip.
            const double x = naPocetku ? 0 : 400, nagnuta = naPocetku ? -10 : 10;
            int err = 0;
            ASegment3d* ivica = nullptr;
            if (s.ivica == 2)
                ivica = new CLuk(CTacka(x, -100, 0), CTacka(x + nagnuta * 2, 0, 0), CTacka(x, 100, 0), err);
            else
                ivica = new CDuz(CTacka(x, -100, 0), CTacka(s.ivica == 1 ? x + nagnuta : x, 100, 0));
            const double y = naPocetku ? 400 : 0;
            ASegment3d* druga = new CDuz(CTacka(y, -100, 0), CTacka(y + 5, 100, 0));
            r.m_pSegment1 = naPocetku ? ivica : druga;
            r.m_pSegment2 = naPocetku ? druga : ivica;
            PoplOblastiSerUvid::OblastPodeone(*o, r, naPocetku ? pocetak : kraj, s.ofset);
            const auto trake = PoplOblastiSerUvid::Podeone(*o);
            ASSERT_EQ(trake.size(), s.ima ? 1u : 0u);
            if (!s.ima) continue;
            const CPodaciPodeonaSerije& t = trake[0];
            // The strip runs from the leg's end (less the offset) to the edge, the bar in its middle.
            const double unutra = naPocetku ? s.sirina : 400 - s.sirina;
            const double sredina = (unutra + x) / 2;
            ASSERT_EQ(t.m_SipkaUOsnovi.BrojCvorova(), 2);
            EXPECT_TRUE(t.m_SipkaUOsnovi.GetCvor(0) == CTacka(sredina, -100, 0));
            EXPECT_TRUE(t.m_SipkaUOsnovi.GetCvor(1) == CTacka(sredina, 100, 0));
            EXPECT_TRUE(t.m_SipkaStvarna.GetCvor(0) == CTacka(sredina, -100, 0));
            EXPECT_NEAR(t.m_SipkaStvarna.Duzina(), s.stvarna, 1e-9);
            EXPECT_TRUE(t.m_duzRaspodele.GetTeme1() == CTacka(unutra, 0, 0));
            EXPECT_TRUE(t.m_duzRaspodele.GetTeme2() == CTacka(x, 0, 0));
            EXPECT_EQ(t.m_dRazmakGlavnih, 20);
            EXPECT_EQ(t.m_dDuzinaSidrenja, 60);
            EXPECT_EQ(t.m_dFiGlavnih, 1);
            EXPECT_TRUE(t.m_bIvicaPrava);
            EXPECT_EQ(t.m_bNagibPopreko, s.popreko);
            EXPECT_EQ(t.m_nPravac, 1);
        }
}

// A bar bent in the span lays its strip of distribution bars under the returned leg: the whole
// leg at a free edge, the leg less the support's width on a support (there the leg starts over
// the support).
TEST_F(PoplOblastiSerTest, BentEndLaysItsStripUnderTheLeg)
{
    CPodaciSegmentaOblArm oslonac = Oslonac(0.10);
    oslonac.m_dSirinaOslSpolja = 0.10;
    const struct
    {
        const char* slucaj;
        CPodaciSegmentaOblArm arm;
        double sirina;
    } slucajevi[] = {
        {"free edge", Slobodna(), 30},
        {"supported edge", oslonac, 68 - 18},
    };
    m_p.m_nZona = 0;
    m_p.m_bPovijanjeDole = 1;
    m_p.m_dDebljinaPloce = 0.20;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        auto o = Prazan();
        CPodaciSidrenjaSerije r;
        r.m_bPocetak = 0;
        r.m_arm2 = s.arm;
        r.m_dSvetliOtvor = 500;
        r.m_duzBok1 = CDuz(CTacka(0, -100, 0), CTacka(400, -100, 0));
        r.m_duzBok2 = CDuz(CTacka(0, 100, 0), CTacka(400, 100, 0));
        r.m_pSegment2 = new CDuz(CTacka(400, -100, 0), CTacka(400, 100, 0));
        CGeometrijaSipke sipka(Poli({CTacka(0, 0, 0), CTacka(400, 0, 0)}));
        CPoliLinija3d razlika;
        bool reset = false;
        ASSERT_EQ(PoplOblastiSerUvid::OblikujKraj(*o, r, true, 1.2, false, sipka, razlika, reset), 1);
        const auto trake = PoplOblastiSerUvid::Podeone(*o);
        ASSERT_EQ(trake.size(), 1u);
        EXPECT_TRUE(trake[0].m_duzRaspodele.GetTeme1() == CTacka(400 - s.sirina, 0, 0));
        EXPECT_TRUE(trake[0].m_duzRaspodele.GetTeme2() == CTacka(400, 0, 0));
        EXPECT_TRUE(trake[0].m_SipkaUOsnovi.GetCvor(0) == CTacka(400 - s.sirina / 2, -100, 0));
    }
}

CSegment2d* Duz(double x0, double y0, double x1, double y1)
{
    return new CDuz2d(CTacka2d(x0, y0), CTacka2d(x1, y1));
}

TEST_F(PoplOblastiSerTest, SidesOrientedAroundThePiece)
{
    auto o = Prazan();
    int err = 0;
    // Every side given the wrong way; the start side an arc.
    PoplOblastiSerUvid::Orijentisi(*o, Duz(0, 0, 0, 400),
                                   new CLuk2d(CTacka2d(600, 0), CTacka2d(300, -50), CTacka2d(0, 0), err),
                                   Duz(600, 400, 600, 0), Duz(0, 400, 600, 400));
    ASSERT_EQ(err, 0);
    const auto strane = PoplOblastiSerUvid::Strane(*o);
    const CTacka2d ocekivano[4][2] = {
        {{0, 400}, {0, 0}}, {{0, 0}, {600, 0}}, {{600, 0}, {600, 400}}, {{600, 400}, {0, 400}}};
    for (int i = 0; i < 4; i++)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(strane[i]->GetTeme1().IsEqual(ocekivano[i][0], Tol()));
        EXPECT_TRUE(strane[i]->GetTeme2().IsEqual(ocekivano[i][1], Tol()));
    }
    ASSERT_EQ(strane[1]->tip(), CSegment2d::SG_LUK2D);
    EXPECT_TRUE(strane[1]->Linear(0.5).IsEqual(CTacka2d(300, -50), Tol()));

    // Sides already the right way stay as they are.
    PoplOblastiSerUvid::Orijentisi(*o, Duz(0, 400, 0, 0), Duz(0, 0, 600, 0), Duz(600, 0, 600, 400),
                                   Duz(600, 400, 0, 400));
    const auto iste = PoplOblastiSerUvid::Strane(*o);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(iste[i]->GetTeme1().IsEqual(ocekivano[i][0], Tol()));
}

class NapraviSerijuTest : public PoplOblastiSerTest
{
protected:
    void SetUp() override
    {
        PoplOblastiSerTest::SetUp();
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_p.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        m_p.m_idLejer = CId(StandardniLejerId(eslDonjaZona));
        m_p.m_strStilKote = L"Default";
    }

    // The series' line, its bars and the position it belongs to.
    struct Rezultat
    {
        CLinijaSerije linija;
        std::vector<CPoliLinija3d> sipke;
        int broj = 0;
        std::wstring lejer;
    };
    static Rezultat Procitaj(CId const& id)
    {
        Rezultat r;
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        EXPECT_TRUE(s);
        if (!s) return r;
        r.linija = s->GetLinijaSerije();
        s->DajSipke(r.sipke);
        r.lejer = s->layer();
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
        EXPECT_TRUE(poz);
        if (poz) r.broj = poz->GetRedniBroj();
        mgr.closeobj(poz);
        mgr.closeent(s);
        return r;
    }

    // The current formwork takes at most this many positions.
    void OgraniciOplatu(int kapacitet)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(kapacitet);
        mgr.closeobj(o);
    }

    // The engine's reports, each the full-formwork error; their number.
    static int BrojPoruka(const CPoplOblastiSer& o)
    {
        for (const CPoplOblastiSer::SPoruka& p : o.GetPoruke())
        {
            EXPECT_EQ(p.m_strPoruka, CString(L"$$U tekucoj oplati nema mesta za novu poziciju."));
            EXPECT_EQ(p.m_strNaslov, CString(L"Greska"));
            EXPECT_EQ(p.m_nIkona, MB_ICONERROR);
        }
        return (int)o.GetPoruke().size();
    }

    int BrojPozicija()
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_p.m_idOplata));
        const int n = o ? o->GetBrojIskoriscenihPozSipki() : -1;
        mgr.closeobj(o);
        return n;
    }
};

// Spacings as given, not in steps.
struct BezKvanta : APoznavalacKvantaRazmaka
{
    double DajKvantRazmaka() override { return 0.0; }
    static APoznavalacKvantaRazmaka* Napravi() { return new BezKvanta; }
};

// For its life series lines keep their spacings as given.
struct RazmaciBezKvanta
{
    APoznavalacKvantaRazmaka::Fabrika fabrika = APoznavalacKvantaRazmaka::m_factory;
    RazmaciBezKvanta() { APoznavalacKvantaRazmaka::m_factory = &BezKvanta::Napravi; }
    ~RazmaciBezKvanta() { APoznavalacKvantaRazmaka::m_factory = fabrika; }
};

TEST_F(NapraviSerijuTest, SpacingOfTheSeriesLine)
{
    RazmaciBezKvanta bezKvanta;
    const struct
    {
        const char* slucaj;
        double sirina;
        bool nagibPopreko;
        double razmak;
    } slucajevi[] = {
        {"wide piece", 596, false, 20},
        {"piece narrower than the spacing", 15, false, 15},
        {"slope of 30 degrees across the bars", 596, true, 20 * std::cos(std::numbers::pi / 6)},
    };
    m_p.m_dNagib = std::numbers::pi / 6;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        const CPoliLinija2d k = Pravougaonik(2, 2, 2 + s.sirina, 398);
        Oblast(k, {});
        auto o = Prazan();
        PoplOblastiSerUvid::NagibPopreko(*o, s.nagibPopreko);
        CPodaciSidrenjaSerije r;
        const CId id = PoplOblastiSerUvid::Serija(*o, k, r);
        ASSERT_FALSE(id.IsNull());
        const Rezultat rez = Procitaj(id);
        EXPECT_NEAR(rez.linija.GetSegmenteLS()[0].GetRazmak(), s.razmak, 1e-9);
    }
}

// A formwork with room for one position: the first piece is made, the second gives one box,
// no position, and stops the driver.
// The check that every position of the formwork opens for writing: two positions, either of
// them held open elsewhere, and a formwork that is not there.
TEST_F(NapraviSerijuTest, CheckThatEveryPositionOfTheFormworkOpensForWriting)
{
    CId pozicije[2];
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> a(o->ObjectArrayW(0));
        for (CId& id : pozicije)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(a->BrojElemenata() + 1);
            id = a->DodajNovi(p, mgr);
        }
        a.reset();
        mgr.closeobj(o);
    }
    auto o = Prazan();
    EXPECT_TRUE(PoplOblastiSerUvid::Proveri(*o));
    for (const CId& id : pozicije)
    {
        CBaseManager drugi;
        S4Object* w = drugi.getobjW(id);
        ASSERT_TRUE(w);
        EXPECT_FALSE(PoplOblastiSerUvid::Proveri(*o));
        drugi.closeobj(w);
    }
    // Each was closed again: it passes once more.
    EXPECT_TRUE(PoplOblastiSerUvid::Proveri(*o));
    m_p.m_idOplata = CId();
    EXPECT_FALSE(PoplOblastiSerUvid::Proveri(*o));
}

TEST_F(NapraviSerijuTest, FullFormworkStopsWithOneMessage)
{
    OgraniciOplatu(1);
    const CPoliLinija2d k = Pravougaonik(2, 2, 598, 398);
    Oblast(k, {});
    auto o = Prazan();
    CPodaciSidrenjaSerije r1, r2;
    const CId prvi = PoplOblastiSerUvid::Serija(*o, k, r1);
    EXPECT_FALSE(prvi.IsNull());
    EXPECT_FALSE(PoplOblastiSerUvid::Stop(*o));
    EXPECT_EQ(BrojPoruka(*o), 0);
    const CId drugi = PoplOblastiSerUvid::Serija(*o, k, r2);
    EXPECT_TRUE(drugi.IsNull());
    EXPECT_TRUE(PoplOblastiSerUvid::Stop(*o));
    EXPECT_EQ(BrojPoruka(*o), 1);
    EXPECT_EQ(BrojPozicija(), 1);
    EXPECT_EQ(Procitaj(prvi).broj, 1);
}

// The whole tiling of an area given in metres, placed at the origin: free edges, bending variant
// 0, bottom zone, layer "S4_DZ", the current (empty) formwork.
class PoplocavanjeTest : public NapraviSerijuTest
{
protected:
    // ivice: conditions of edges other than the free one, by edge index.
    void Poplocaj(std::vector<std::pair<double, double>> const& tacke, bool drugiPravac, int varijanta = 0,
                  std::vector<std::pair<int, CPodaciSegmentaOblArm>> const& ivice = {},
                  double ugao1 = std::numbers::pi / 2, int zona = 0)
    {
        std::vector<std::pair<double, double>> u;
        for (auto [x, y] : tacke)
            u.push_back({x * 100, y * 100});
        int err = 0;
        CPovrsina2d oblast(Poligon(u), err);
        ASSERT_EQ(err, 0);
        m_p.m_Povrsina = CPovrsina3d(oblast, CTransform());
        m_p.m_Armatura1.m_dUgao = ugao1;
        m_p.m_Armatura2.m_dUgao = 0;
        if (!drugiPravac) m_p.m_Armatura2.PostaviFi(0);
        m_p.m_nVarijantaPovijanja = varijanta;
        m_p.EnumToFlags();
        m_p.m_nZona = zona;
        m_p.m_mapSegmenti.RemoveAll();
        for (int j = 0; j < (int)tacke.size(); j++)
            m_p.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(0, j)] = Slobodna();
        for (auto const& [j, uslov] : ivice)
            m_p.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(0, j)] = uslov;
        bool uspeh = false;
        CProracunOblasti proracun(uspeh, &m_p);
        ASSERT_TRUE(uspeh);
        m_popl = std::make_unique<CPoplOblastiSer>(&m_p, 0);
    }

    std::unique_ptr<CPoplOblastiSer> m_popl;
};

CTacka Tacka(CPoliLinija3d const& p, int i)
{
    return p.GetCvor(i);
}

// Bottom bars bent at the free edges: each end gets the leg of its layer and a 0.3 m return,
// written into the position the series draws.
TEST_F(PoplocavanjeTest, FreeEdgesBendTheBarEnds)
{
    m_p.m_dDebljinaPloce = 0.20;
    Poplocaj({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, true, 1);
    ASSERT_TRUE(m_p.m_bPovijanjeDole);
    const auto& ids = m_popl->GetArrId();
    ASSERT_EQ(ids.GetSize(), 2);
    // Direction 1 lies in the inner layer (H = 16 - 2 x 1.0), direction 2 in the outer one.
    const double ocekivano[] = {396 + 2 * (14 + 30), 596 + 2 * (16 + 30)};
    for (int i = 0; i < 2; i++)
    {
        SCOPED_TRACE(i);
        CBaseManager mgr;
        auto* s = dynamic_cast<ASerija*>(mgr.getentR(ids[i].m_id));
        ASSERT_TRUE(s);
        auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(s->GetParent()));
        mgr.closeent(s);
        ASSERT_TRUE(poz);
        const CPoliLinija3d sipka = poz->GetGeometrijuSipke().GetPoliLinija3d();
        mgr.closeobj(poz);
        EXPECT_EQ(sipka.BrojSegmenata(), 5);
        // Both ends bend to the same face: the four bends turn the same way (a U with its returns,
        // not a Z).
        std::vector<int> skretanja;
        for (int j = 1; j + 1 < sipka.BrojCvorova(); j++)
        {
            const CVektor a = sipka.GetCvor(j) - sipka.GetCvor(j - 1),
                          b = sipka.GetCvor(j + 1) - sipka.GetCvor(j);
            const double z = a.GetX() * b.GetY() - a.GetY() * b.GetX();
            skretanja.push_back(z > 0 ? 1 : z < 0 ? -1 : 0);
        }
        ASSERT_EQ(skretanja.size(), 4u);
        EXPECT_NE(skretanja[0], 0);
        EXPECT_EQ(skretanja, std::vector<int>(4, skretanja[0]));
        EXPECT_NEAR(sipka.Duzina(), ocekivano[i], 1e-6);
        for (CPoliLinija3d const& b : Procitaj(ids[i].m_id).sipke)
            EXPECT_NEAR(b.Duzina(), ocekivano[i], 1e-6);
    }

    // One 0.3 m strip under each bent end, its bar 0.15 m in from the edge's cover line, made
    // by the direction whose bars bend there.
    struct Traka
    {
        double duzina;
        int pravac;
        double poprecno; // y of a bar along x, x of a bar along y
        auto operator<=>(Traka const&) const = default;
    };
    std::vector<Traka> trake;
    for (CPodaciPodeonaSerije const& r : PoplOblastiSerUvid::Podeone(*m_popl))
    {
        const CTacka a = r.m_SipkaUOsnovi.GetCvor(0), b = r.m_SipkaUOsnovi.GetCvor(1);
        const bool poX = std::abs(a.GetY() - b.GetY()) < 1e-6;
        trake.push_back(
            {std::round(r.m_SipkaUOsnovi.Duzina()), r.m_nPravac, std::round(poX ? a.GetY() : a.GetX())});
        EXPECT_NEAR(r.m_duzRaspodele.Duzina(), 30, 1e-6);
        EXPECT_NEAR(r.m_SipkaStvarna.Duzina(), r.m_SipkaUOsnovi.Duzina(), 1e-6);
        const CTacka sredina = r.m_duzRaspodele.GetTeme1() + r.m_duzRaspodele.GetVektor() * 0.5;
        EXPECT_NEAR(poX ? sredina.GetY() : sredina.GetX(), poX ? a.GetY() : a.GetX(), 1e-6);
        EXPECT_TRUE(r.m_bIvicaPrava);
    }
    std::sort(trake.begin(), trake.end());
    // The side strips keep only their parts outside the bands y 2..32 and 368..398: y 32..368.
    const std::vector<Traka> ocekivane = {{336, 0, 17}, {336, 0, 583}, {596, 1, 17}, {596, 1, 383}};
    EXPECT_EQ(trake, ocekivane);

    // Each strip becomes a series of three bars 0.15 m apart, at 0.02, 0.17 and 0.32 m in from
    // the edge, on the top-zone layer, recorded with its pass.
    const auto& podeone = m_popl->GetArrIdPodeona();
    ASSERT_EQ(podeone.GetSize(), 4);
    std::vector<Traka> serije;
    double ukupno = 0;
    for (int i = 0; i < podeone.GetSize(); i++)
    {
        const Rezultat r = Procitaj(podeone[i].m_id);
        EXPECT_EQ(r.lejer, L"S4_GZ");
        EXPECT_NEAR(r.linija.GetSegmenteLS()[0].GetRazmak(), 15, 1e-9);
        CCuvaPocPodSerije poc;
        ASSERT_TRUE(m_popl->GetMapPocPodatakaPodeona().Lookup(podeone[i].m_id, poc));
        EXPECT_NEAR(poc.m_dRazmak, 15, 1e-9);
        ASSERT_EQ(r.sipke.size(), 3u);
        std::vector<double> poprecno;
        for (CPoliLinija3d const& b : r.sipke)
        {
            const CTacka a = b.GetCvor(0), e = b.GetCvor(b.BrojCvorova() - 1);
            const bool poX = std::abs(a.GetY() - e.GetY()) < 1e-6;
            const double c = poX ? a.GetY() : a.GetX();
            poprecno.push_back(std::round(std::min(c, (poX ? 400 : 600) - c)));
            EXPECT_NEAR(b.Duzina(), poX ? 596 : 336, 1e-6);
            if (!poX)
            {
                EXPECT_NEAR(std::min(a.GetY(), e.GetY()), 32, 1e-6);
            }
            ukupno += b.Duzina();
        }
        std::sort(poprecno.begin(), poprecno.end());
        EXPECT_EQ(poprecno, (std::vector<double>{2, 17, 32}));
        serije.push_back({std::round(r.sipke[0].Duzina()), podeone[i].m_nPravac, 0});
    }
    EXPECT_EQ(std::count_if(serije.begin(), serije.end(),
                            [](Traka const& t) { return t.pravac == 1 && t.duzina == 596; }),
              2);
    EXPECT_EQ(std::count_if(serije.begin(), serije.end(),
                            [](Traka const& t) { return t.pravac == 0 && t.duzina == 336; }),
              2);
    // 2 x 3 x 5.96 m + 2 x 3 x 3.36 m of distribution bars.
    EXPECT_NEAR(ukupno, 5592, 1e-6);
}

// Open stirrups at the free edges of the 6 x 4 slab, steel with hooks: with bending the bars get
// the leg alone, without it they stay straight; either way their hooks go, each end gets a series
// of U stirrups standing before its pass's series, and a strip under the stirrups.
TEST_F(PoplocavanjeTest, FreeEdgesWithOpenStirrups)
{
    const struct
    {
        const char* slucaj;
        int varijanta;
        double duzine[2]; // of the main bars of the two passes
    } slucajevi[] = {
        {"bending allowed", 2, {396 + 2 * 14, 596 + 2 * 16}},
        {"no bending", 5, {396, 596}},
    };
    m_p.m_dDebljinaPloce = 0.20;
    m_p.m_strCelik = L"GA240/360";
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        m_p.m_Armatura2.PostaviFi(0.010);
        Poplocaj({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, true, s.varijanta);
        ASSERT_TRUE(m_p.m_bPovijanjeA);
        const auto& ids = m_popl->GetArrId();
        ASSERT_EQ(ids.GetSize(), 6);
        for (int i = 0; i < 6; i++)
        {
            SCOPED_TRACE(i);
            const int prolaz = i / 3;
            const bool glavna = i % 3 == 2;
            EXPECT_EQ(ids[i].m_nPravac, prolaz == 0 ? 1 : 0);
            CCuvaPocPodSerije poc;
            ASSERT_TRUE(m_popl->GetMapPocPodataka().Lookup(ids[i].m_id, poc));
            EXPECT_NEAR(poc.m_dRazmak, 20, 1e-9);

            CBaseManager mgr;
            auto* serija = dynamic_cast<ASerija*>(mgr.getentR(ids[i].m_id));
            ASSERT_TRUE(serija);
            auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(serija->GetParent()));
            mgr.closeent(serija);
            ASSERT_TRUE(poz);
            const CPoliLinija3d sipka = poz->GetGeometrijuSipke().GetPoliLinija3d();
            EXPECT_EQ(poz->GetTipKuke(1), 0);
            EXPECT_EQ(poz->GetTipKuke(2), 0);
            mgr.closeobj(poz);
            // Inner layer first: H = 14, then the outer one: H = 16.
            const double H = prolaz == 0 ? 14 : 16;
            if (glavna)
            {
                EXPECT_NEAR(sipka.Duzina(), s.duzine[prolaz], 1e-6);
                EXPECT_NEAR(poc.m_dPreklop,
                            (prolaz == 0 ? m_p.m_Armatura1 : m_p.m_Armatura2).m_dSidrenje1A / 0.01, 1e-9);
                // The series still draws the straight part from cover to cover.
                for (CPoliLinija3d const& b : Procitaj(ids[i].m_id).sipke)
                {
                    const CGabarit& g = b.GetGabarit();
                    EXPECT_NEAR(prolaz == 0 ? g.GetMinTeme().GetY() : g.GetMinTeme().GetX(), 2, 1e-6);
                    EXPECT_NEAR(prolaz == 0 ? g.GetMaxTeme().GetY() : g.GetMaxTeme().GetX(),
                                prolaz == 0 ? 398 : 598, 1e-6);
                }
            }
            else
            {
                EXPECT_EQ(sipka.BrojSegmenata(), 3);
                EXPECT_NEAR(sipka.Duzina(), 30 + H + 30, 1e-6);
                EXPECT_EQ(poc.m_dPreklop, 0);
            }
        }
        // A strip under the stirrups of every end, made into a distribution series.
        EXPECT_EQ(PoplOblastiSerUvid::Podeone(*m_popl).size(), 4u);
        EXPECT_EQ(m_popl->GetArrIdPodeona().GetSize(), 4);
        for (CPodaciPodeonaSerije const& r : PoplOblastiSerUvid::Podeone(*m_popl))
            EXPECT_NEAR(r.m_duzRaspodele.Duzina(), 30, 1e-6);
    }
}

// A slope of 30 degrees along the bars of the only direction, steel with hooks, bottom bars bent
// with the closing leg:
// the position (true length) and the series' representative (in plan) both get the leg, the
// return and the closing leg at each end, and lose their hooks.
TEST_F(PoplocavanjeTest, SlopeAlongTheBarsShapesTheRepresentativeToo)
{
    m_p.m_dDebljinaPloce = 0.20;
    m_p.m_strCelik = L"GA240/360";
    m_p.m_dNagib = std::numbers::pi / 6;
    m_p.m_nPravacNagiba = 1;
    Poplocaj({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, false, 3);
    const auto& ids = m_popl->GetArrId();
    ASSERT_EQ(ids.GetSize(), 1);
    CBaseManager mgr;
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(ids[0].m_id));
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->ImaPodatkeReprezenta());
    const CPodaciReprezentaZaSeriju rep = s->GetPodatkeReprezenta();
    auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(s->GetParent()));
    mgr.closeent(s);
    ASSERT_TRUE(poz);
    const CGeometrijaSipke sipka = poz->GetGeometrijuSipke();
    const int kuke[2] = {poz->GetTipKuke(1), poz->GetTipKuke(2)};
    mgr.closeobj(poz);
    // The outer layer alone: H = 16; each end 16 + 30 + 16.
    EXPECT_NEAR(sipka.Duzina(), 396 / std::cos(m_p.m_dNagib) + 2 * 62, 1e-6);
    EXPECT_NEAR(rep.GetGeometriju().Duzina(), 396 + 2 * 62, 1e-6);
    EXPECT_EQ(sipka.GetPoliLinija3d().BrojSegmenata(), 7);
    EXPECT_EQ(rep.GetGeometriju().GetPoliLinija3d().BrojSegmenata(), 7);
    EXPECT_EQ(kuke[0], 0);
    EXPECT_EQ(kuke[1], 0);
    EXPECT_EQ(rep.GetTipKuke(1), 0);
    EXPECT_EQ(rep.GetTipKuke(2), 0);
    // The strips lie under the bent ends in the slab: along the top and bottom edges.
    std::vector<double> y;
    for (CPodaciPodeonaSerije const& r : PoplOblastiSerUvid::Podeone(*m_popl))
    {
        EXPECT_TRUE(r.m_bNagibDuz);
        EXPECT_NEAR(r.m_SipkaUOsnovi.Duzina(), 596, 1e-6);
        y.push_back(std::round(r.m_SipkaUOsnovi.GetCvor(0).GetY()));
    }
    std::sort(y.begin(), y.end());
    EXPECT_EQ(y, (std::vector<double>{17, 383}));
}

TEST_F(PoplocavanjeTest, SixByFourSlabBothWays)
{
    Poplocaj({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, true);
    const auto& ids = m_popl->GetArrId();
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0].m_nPravac, 1);
    EXPECT_EQ(ids[1].m_nPravac, 0);
    for (int i = 0; i < 2; i++)
    {
        CCuvaPocPodSerije poc;
        ASSERT_TRUE(m_popl->GetMapPocPodataka().Lookup(ids[i].m_id, poc));
        EXPECT_NEAR(poc.m_dRazmak, 20, 1e-9);
        EXPECT_NEAR(poc.m_dPreklop, (i == 0 ? m_p.m_Armatura1 : m_p.m_Armatura2).m_dSidrenje1A / 0.01, 1e-9);
    }

    const struct
    {
        int broj;
        int sipki;
        double duzina;
        bool duzY;
        double linija;    // y (direction 1) or x of the series line
        double reprezent; // x (direction 1) or y of the position's bar in the drawing
    } ocekivano[] = {{1, 31, 396, true, 120.8, 419.2}, {2, 21, 596, false, 419.2, 120.8}};
    double ukupno = 0;
    for (int i = 0; i < 2; i++)
    {
        SCOPED_TRACE(i);
        const auto& o = ocekivano[i];
        const Rezultat r = Procitaj(ids[i].m_id);
        EXPECT_EQ(r.broj, o.broj);
        EXPECT_EQ(r.lejer, L"S4_DZ");
        ASSERT_EQ((int)r.sipke.size(), o.sipki);
        for (CPoliLinija3d const& sipka : r.sipke)
        {
            EXPECT_NEAR(sipka.Duzina(), o.duzina, 1e-6);
            ukupno += sipka.Duzina() / 100;
        }
        const CPoliLinija3d& ls = r.linija.GetPoli3d();
        for (int k = 0; k < ls.BrojCvorova(); k++)
            EXPECT_NEAR(o.duzY ? Tacka(ls, k).GetY() : Tacka(ls, k).GetX(), o.linija, 1e-6);

        CBaseManager mgr;
        auto* s = dynamic_cast<ASerija*>(mgr.getentR(ids[i].m_id));
        ASSERT_TRUE(s);
        auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(s->GetParent()));
        mgr.closeent(s);
        ASSERT_TRUE(poz);
        CPoliLinija3d sipka = poz->GetGeometrijuSipke().GetPoliLinija3d();
        sipka.Transformisi(poz->GetStvoriteljskuTr());
        mgr.closeobj(poz);
        EXPECT_NEAR(sipka.Duzina(), o.duzina, 1e-6);
        for (int k = 0; k < sipka.BrojCvorova(); k++)
            EXPECT_NEAR(o.duzY ? Tacka(sipka, k).GetX() : Tacka(sipka, k).GetY(), o.reprezent, 1e-6);
    }
    EXPECT_NEAR(ukupno, 31 * 3.96 + 21 * 5.96, 1e-6);

    // Saved and read back: the same two series on the bottom-zone layer.
    CScratchFolder folder;
    const std::wstring a = (folder.Path() / "a.dxf").wstring(), b = (folder.Path() / "b.dxf").wstring();
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(a.c_str()));
    AcDbDatabase procitana(false);
    ASSERT_EQ(Acad::eOk, procitana.dxfIn(a.c_str()));
    ASSERT_EQ(Acad::eOk, procitana.dxfOut(b.c_str()));
    std::ifstream fa(folder.Path() / "a.dxf"), fb(folder.Path() / "b.dxf");
    const std::string ta((std::istreambuf_iterator<char>(fa)), {}),
        tb((std::istreambuf_iterator<char>(fb)), {});
    EXPECT_EQ(ta, tb);
    CBaseManager mgr(&procitana);
    std::vector<CLinijaSerije> linije;
    for (CEntityIterator it(&procitana, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(it.getId()));
        if (!s) continue;
        EXPECT_EQ(std::wstring(s->layer()), L"S4_DZ");
        linije.push_back(s->GetLinijaSerije());
        mgr.closeent(s);
    }
    ASSERT_EQ(linije.size(), 2u);
    for (int i = 0; i < 2; i++)
        EXPECT_TRUE(linije[i].GetPoli3d() == Procitaj(ids[i].m_id).linija.GetPoli3d());
}

// Only direction 1 over a right trapezoid: one variable position with one variable series.
TEST_F(PoplocavanjeTest, RightTrapezoidGivesOneVariableSeries)
{
    m_p.m_strStilKote = L"Trapez";
    Poplocaj({{0, 0}, {6, 0}, {6, 3}, {0, 4}}, false);
    const auto& ids = m_popl->GetArrId();
    ASSERT_EQ(ids.GetSize(), 1);
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(ids[0].m_id));
    ASSERT_TRUE(s);
    std::vector<CPoliLinija3d> sipke;
    s->DajSipke(sipke);
    const COblastSerije oblast = s->GetOblastSerije();
    // The series defines its position: the schedule and the label count every bar it draws.
    EXPECT_TRUE(s->GetOriginalna());
    EXPECT_EQ(s->KolicinaZaSpecifikaciju(), (int)sipke.size());
    auto* poz = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent()));
    mgr.closeent(s);
    ASSERT_TRUE(poz);
    EXPECT_EQ(poz->BrojKomadaZaSpecifikaciju(), (int)sipke.size());
    EXPECT_EQ(CVirtualInterface::SBrojKomadaZaSpecifikaciju(poz).Ukupno(), (int)sipke.size());
    EXPECT_EQ(poz->GetRedniBroj(), 1);
    EXPECT_EQ(poz->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata(), 1);
    for (int j = 0; j < poz->GetBrojFunSeg(); j++)
        EXPECT_EQ(poz->GetFunSeg(j), nullptr);
    EXPECT_EQ(poz->GetOblastSerije().GetPoli2d().BrojSegmenata(), oblast.GetPoli2d().BrojSegmenata());
    // The construction line: the bar at x = 2 lengthened by five anchorage lengths at each end.
    CPoliLinija3d linija = poz->GetGeometrijuSipke().GetPoliLinija3d();
    linija.Transformisi(poz->GetStvoriteljskuTr());
    mgr.closeobj(poz);
    const double produzetak = 5 * m_p.m_Armatura1.m_dSidrenje1A / 0.01;
    const double duzina = 400 - 2 - (2 * 1 / 3.0 + 2) + 2 * produzetak;
    EXPECT_NEAR(linija.Duzina(), duzina, 0.5);
    EXPECT_NEAR(Tacka(linija, 0).GetX(), 2, 1e-6);
    EXPECT_EQ(CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)1, (EPodRazredStilaKotiranja)0),
              CString(L"Trapez"));

    // The bars of the variable series reach from the long side to the short one.
    ASSERT_GE(sipke.size(), 2u);
    std::vector<double> duzine;
    for (CPoliLinija3d const& sipka : sipke)
        duzine.push_back(sipka.Duzina());
    std::sort(duzine.begin(), duzine.end());
    EXPECT_NEAR(duzine.back(), 396, 1.0);
    EXPECT_NEAR(duzine.front(), 296, 1.0);
    EXPECT_NEAR(std::max(sipke.front().Duzina(), sipke.back().Duzina()), duzine.back(), 1e-9);
    EXPECT_NEAR(std::min(sipke.front().Duzina(), sipke.back().Duzina()), duzine.front(), 1e-9);
}

// The bottom edge of the trapezoid on a thin support: the anchorage shaped there reaches the
// variable series, which moves into a new position of longer bars holding it alone.
TEST_F(PoplocavanjeTest, AnAnchorageAtASupportedEdgeReachesTheVariableSeries)
{
    auto duzine = [&]
    {
        const auto& ids = m_popl->GetArrId();
        EXPECT_EQ(ids.GetSize(), 1);
        std::vector<double> d;
        if (ids.GetSize() != 1) return d;
        CBaseManager mgr;
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(ids[0].m_id));
        EXPECT_TRUE(s);
        if (!s) return d;
        std::vector<CPoliLinija3d> sipke;
        s->DajSipke(sipke);
        auto* poz = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent()));
        mgr.closeent(s);
        EXPECT_TRUE(poz);
        if (poz)
        {
            EXPECT_EQ(std::unique_ptr<AEntityIdArray>(poz->EntityArrayR(1))->BrojElemenata(), 1);
            mgr.closeobj(poz);
        }
        // Straight bars, the anchorage continuing them.
        for (CPoliLinija3d const& sipka : sipke)
        {
            EXPECT_EQ(sipka.BrojSegmenata(), 1);
            d.push_back(sipka.Duzina());
        }
        std::sort(d.begin(), d.end());
        return d;
    };
    Poplocaj({{0, 0}, {6, 0}, {6, 3}, {0, 4}}, false);
    const std::vector<double> slobodne = duzine();
    ASSERT_FALSE(slobodne.empty());
    Poplocaj({{0, 0}, {6, 0}, {6, 3}, {0, 4}}, false, 0, {{0, Oslonac(0.10)}});
    const std::vector<double> naOsloncu = duzine();
    ASSERT_EQ(naOsloncu.size(), slobodne.size());
    // Each bar 10 longer, into the support.
    EXPECT_NEAR(naOsloncu.back(), slobodne.back() + 10, 0.01);
    EXPECT_NEAR(naOsloncu.front(), slobodne.front() + 10, 0.01);
}

// Open stirrups without bending at the ends of a variable series: the series keeps its id and its
// bar, the stirrup series of both ends stand before it, and the square bottom edge gets a strip
// (the slanted top edge none).
TEST_F(PoplocavanjeTest, VariableSeriesKeepsItsBarBesideOpenStirrups)
{
    m_p.m_dDebljinaPloce = 0.20;
    Poplocaj({{0, 0}, {6, 0}, {6, 3}, {0, 4}}, false, 5);
    ASSERT_TRUE(m_p.m_bPovijanjeA);
    ASSERT_FALSE(m_p.m_bPovijanjeDole);
    const auto& ids = m_popl->GetArrId();
    ASSERT_EQ(ids.GetSize(), 3);
    CBaseManager mgr;
    CId uzengije[2];
    for (int i = 0; i < 2; i++)
    {
        auto* u = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(ids[i].m_id));
        ASSERT_TRUE(u) << i;
        uzengije[i] = u->GetParent();
        mgr.closeent(u);
    }
    // The equal stirrups of both ends share one position, numbered first as they are listed
    // first; the variable position comes next.
    EXPECT_EQ(uzengije[0], uzengije[1]);
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(ids[2].m_id));
    ASSERT_TRUE(s);
    auto* poz = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent()));
    mgr.closeent(s);
    ASSERT_TRUE(poz);
    EXPECT_EQ(poz->GetRedniBroj(), 2);
    EXPECT_EQ(poz->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata(), 1);
    mgr.closeobj(poz);
    const auto trake = PoplOblastiSerUvid::Podeone(*m_popl);
    ASSERT_EQ(trake.size(), 1u);
    EXPECT_NEAR(trake[0].m_SipkaUOsnovi.GetCvor(0).GetY(), 17, 1e-6);
    EXPECT_EQ(m_popl->GetArrIdPodeona().GetSize(), 1);
}

// Room for one position: the first direction's series is made and kept, the second direction
// gets one box and nothing more.
TEST_F(PoplocavanjeTest, FullFormworkStopsTheTiling)
{
    OgraniciOplatu(1);
    Poplocaj({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, true);
    EXPECT_EQ(BrojPoruka(*m_popl), 1);
    ASSERT_EQ(m_popl->GetArrId().GetSize(), 1);
    EXPECT_EQ(m_popl->GetArrId()[0].m_nPravac, 1);
    EXPECT_EQ(m_popl->GetMapPocPodataka().GetCount(), 1);
    EXPECT_EQ(BrojPozicija(), 1);
    EXPECT_EQ(Procitaj(m_popl->GetArrId()[0].m_id).sipke.size(), 31u);
}

// Start and finish sides that cross: the series area is refused, nothing is made or shown, and
// the piece counts as bare.
TEST_F(NapraviSerijuTest, RefusedSeriesAreaMakesNothing)
{
    CPoliLinija2d k;
    const CTacka2d t[4] = {{0, 0}, {0, 400}, {600, 0}, {600, 400}};
    for (int i = 0; i < 4; i++)
        ASSERT_TRUE(k.DodajSegmentBezProvereSamopresec(CDuz2d(t[i], t[(i + 1) % 4]), Tol(), false));
    Oblast(Pravougaonik(0, 0, 600, 400), {});
    auto o = Prazan();
    ui::test::Driver driver;
    driver.ExpectDialog(CStavrixMessageBoxA::IDD, [](CDialog& d) { d.EndDialog(IDOK); });
    CPodaciSidrenjaSerije r;
    EXPECT_TRUE(PoplOblastiSerUvid::Serija(*o, k, r).IsNull());
    EXPECT_TRUE(PoplOblastiSerUvid::OblastOdbijena(*o));
    EXPECT_FALSE(PoplOblastiSerUvid::Stop(*o));
    EXPECT_EQ(driver.Pending(), 1u);
    EXPECT_EQ(BrojPozicija(), 0);
}

// The stirrup polyline, its position and its series along the edge, for both kinds at both
// ends, a short end piece and an arc edge; hooked steel leaves stirrups of the first kind
// without hooks.
TEST_F(NapraviSerijuTest, OpenStirrupsAtABarEnd)
{
    RazmaciBezKvanta bezKvanta;
    const CPoliLinija3d naKraju = Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16)});
    const CPoliLinija3d naPocetku = Poli({CTacka(0, 0, 16), CTacka(0, 0, 0), CTacka(100, 0, 0)});
    const struct
    {
        const char* slucaj;
        CPoliLinija3d sipka;
        int pocetak, vrsta;
        bool luk, popreko;
        std::vector<CTacka> cvorovi;
        int kuka1;
        double linijaX; // x of the series line's first node
    } slucajevi[] = {
        {"U at the finish",
         naKraju,
         0,
         0,
         false,
         false,
         {CTacka(70, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16), CTacka(70, 0, 16)},
         0,
         85},
        {"U at the start",
         naPocetku,
         1,
         0,
         false,
         false,
         {CTacka(30, 0, 16), CTacka(0, 0, 16), CTacka(0, 0, 0), CTacka(30, 0, 0)},
         0,
         15},
        {"L at the finish",
         naKraju,
         0,
         1,
         false,
         false,
         {CTacka(100, 0, 0), CTacka(70, 0, 0), CTacka(70, 0, -16)},
         1,
         85},
        {"L at the start",
         naPocetku,
         1,
         1,
         false,
         false,
         {CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 0, -16)},
         1,
         15},
        {"end piece shorter than the stirrup stays whole",
         Poli({CTacka(80, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16)}),
         0,
         0,
         false,
         false,
         {CTacka(80, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16), CTacka(80, 0, 16)},
         0,
         90},
        {"slope across the bars",
         naKraju,
         0,
         0,
         false,
         true,
         {CTacka(70, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16), CTacka(70, 0, 16)},
         0,
         85},
        {"arc edge",
         naKraju,
         0,
         0,
         true,
         false,
         {CTacka(70, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16), CTacka(70, 0, 16)},
         0,
         65},
    };
    m_p.m_dNagib = std::numbers::pi / 6;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        auto o = Prazan();
        PoplOblastiSerUvid::NagibPopreko(*o, s.popreko);
        CPodaciSidrenjaSerije r;
        const double x = s.pocetak ? 0 : 100;
        int err = 0;
        ASegment3d* ivica = s.luk ? static_cast<ASegment3d*>(new CLuk(
                                        CTacka(x, -100, 0), CTacka(x + 20, 0, 0), CTacka(x, 100, 0), err))
                                  : new CDuz(CTacka(x, -100, 0), CTacka(x, 100, 0));
        (s.pocetak ? r.m_pSegment1 : r.m_pSegment2) = ivica;
        const CPoliLinija3d u = PoplOblastiSerUvid::Uzengije(*o, r, s.sipka, s.pocetak, s.vrsta);
        ASSERT_EQ(u.BrojCvorova(), (int)s.cvorovi.size());
        for (int i = 0; i < u.BrojCvorova(); i++)
            EXPECT_TRUE(u.GetCvor(i).IsEqual(s.cvorovi[i], Tol())) << i;

        // Registered with the driver as a series of the pass, with the spacing used.
        const auto& ids = o->GetArrId();
        ASSERT_EQ(ids.GetSize(), 1);
        EXPECT_EQ(ids[0].m_nPravac, 0);
        const double razmak = s.popreko ? 20 * std::cos(m_p.m_dNagib) : 20;
        CCuvaPocPodSerije poc;
        ASSERT_TRUE(o->GetMapPocPodataka().Lookup(ids[0].m_id, poc));
        EXPECT_NEAR(poc.m_dRazmak, razmak, 1e-9);
        EXPECT_EQ(poc.m_dPreklop, 0);

        const Rezultat rez = Procitaj(ids[0].m_id);
        EXPECT_EQ(rez.lejer, L"S4_DZ");
        EXPECT_NEAR(rez.linija.GetSegmenteLS()[0].GetRazmak(), razmak, 1e-9);
        EXPECT_EQ(rez.linija.GetTipGeomLinije(), s.luk ? CLinijaSerije::eLuk : CLinijaSerije::eDuz);
        EXPECT_NEAR(rez.linija.GetPoli3d().GetCvor(0).GetX(), s.linijaX, 1e-6);
        // Drawn as made where no hook is drawn.
        ASSERT_FALSE(rez.sipke.empty());
        for (CPoliLinija3d const& b : rez.sipke)
        {
            if (s.kuka1 != 0) continue;
            EXPECT_NEAR(b.Duzina(), u.Duzina(), 1e-6);
        }

        CBaseManager mgr;
        auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(ids[0].m_id));
        ASSERT_TRUE(serija);
        EXPECT_EQ(serija->ImaPodatkeReprezenta(), s.popreko ? 1 : 0);
        auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(serija->GetParent()));
        mgr.closeent(serija);
        ASSERT_TRUE(poz);
        EXPECT_EQ(poz->GetTipKuke(1), s.kuka1);
        EXPECT_EQ(poz->GetTipKuke(2), 0);
        EXPECT_EQ(poz->GetStrOblArm(), CString(L"10"));
        CPoliLinija3d naMestu = poz->GetGeometrijuSipke().GetPoliLinija3d();
        naMestu.Transformisi(poz->GetStvoriteljskuTr());
        mgr.closeobj(poz);
        EXPECT_TRUE(naMestu.PodudarniCvorovi(u, Tol()));
    }
}

// Every anchorage step of a row reaches the representative in plan as well, also where the
// support-zone legs, the closing leg at a supported edge and the straight bars beside L stirrups
// come in; the stirrups at a supported edge take pieces of the support entry and a tenth of the
// span, and L stirrups need bending.
TEST_F(NapraviSerijuTest, RepresentativeTakesEveryStep)
{
    CPodaciSegmentaOblArm oslonac = Oslonac(0.10);
    oslonac.m_dSirinaOslSpolja = 0.10;
    CPodaciSegmentaOblArm unutarNaOsloncu = oslonac;
    unutarNaOsloncu.m_bIvica = false;
    unutarNaOsloncu.m_bUnutar = true;
    const double A1 = m_p.m_Armatura1.m_dSidrenje1A / 0.01;
    const struct
    {
        const char* slucaj;
        CPodaciSegmentaOblArm arm;
        int zona;
        bool kuke, a, c;
        int dole;
        double dodato;
        double uzengija; // the length of the stirrups made, 0 for none
    } slucajevi[] = {
        {"supported edge, closing leg", oslonac, 0, true, false, false, 1, 18 + 16 + 68 + 16, 0},
        {"supported edge, support zone", oslonac, 1, false, false, false, 1, 18 + 16, 0},
        {"inside on a support, support zone", unutarNaOsloncu, 1, false, false, false, 1, A1 + 16, 0},
        // Pieces of D + a tenth of the span: U stirrups 68 + 16 + 68, L stirrups 68 + 16.
        {"open stirrups of the first kind", oslonac, 0, false, true, false, 1, 18 + 16, 152},
        {"first kind, no bending", oslonac, 0, false, true, false, 0, 18, 152},
        {"open stirrups of the second kind", oslonac, 0, false, false, true, 1, 18, 84},
        {"second kind, no bending", oslonac, 0, false, false, true, 0, 18, 0},
    };
    m_p.m_dDebljinaPloce = 0.20;
    m_p.m_bPovijanjeGore = 1;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        m_p.m_bPovijanjeDole = s.dole;
        m_p.m_nZona = s.zona;
        m_p.m_bPovijanjeA = s.a;
        m_p.m_bPovijanjeC = s.c;
        auto o = Prazan();
        CPodaciSidrenjaSerije r;
        r.m_bPocetak = 0;
        r.m_arm2 = s.arm;
        r.m_dSvetliOtvor = 500;
        r.m_pSegment2 = new CDuz(CTacka(400, -100, 0), CTacka(400, 100, 0));
        CGeometrijaSipke sipka(Poli({CTacka(0, 0, 0), CTacka(400 / std::cos(0.5), 0, 0)}));
        CGeometrijaSipke rep(Poli({CTacka(0, 50, 0), CTacka(400, 50, 0)}));
        EXPECT_EQ(PoplOblastiSerUvid::OblikujSaReprezentom(*o, r, s.kuke, sipka, rep), 1);
        EXPECT_NEAR(rep.Duzina() - 400, s.dodato, 1e-6);
        EXPECT_NEAR(sipka.Duzina() - 400 / std::cos(0.5), rep.Duzina() - 400, 1e-6);
        EXPECT_EQ(rep.GetPoliLinija3d().BrojSegmenata(), sipka.GetPoliLinija3d().BrojSegmenata());
        const auto& ids = o->GetArrId();
        ASSERT_EQ(ids.GetSize(), s.uzengija > 0 ? 1 : 0);
        if (s.uzengija > 0)
        {
            CBaseManager mgr;
            auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(ids[0].m_id));
            ASSERT_TRUE(serija);
            auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(serija->GetParent()));
            mgr.closeent(serija);
            ASSERT_TRUE(poz);
            EXPECT_NEAR(poz->GetGeometrijuSipke().Duzina(), s.uzengija, 1e-6);
            mgr.closeobj(poz);
        }
    }
}

// A bar without a leg at the end gives no stirrups; a full formwork gives one box per attempt,
// stops the driver and still answers the stirrup polyline; the distribution series then makes
// nothing.
TEST_F(NapraviSerijuTest, OpenStirrupsRefused)
{
    auto o = Prazan();
    CPodaciSidrenjaSerije r;
    r.m_pSegment2 = new CDuz(CTacka(100, -100, 0), CTacka(100, 100, 0));
    EXPECT_EQ(
        PoplOblastiSerUvid::Uzengije(*o, r, Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), 0, 0).BrojCvorova(),
        0);
    EXPECT_EQ(o->GetArrId().GetSize(), 0);

    OgraniciOplatu(0);
    const CPoliLinija3d u = PoplOblastiSerUvid::Uzengije(
        *o, r, Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 16)}), 0, 0);
    EXPECT_EQ(u.BrojSegmenata(), 3);
    EXPECT_TRUE(PoplOblastiSerUvid::Stop(*o));
    EXPECT_EQ(BrojPoruka(*o), 1);

    CPodaciPodeonaSerije traka;
    traka.m_SipkaUOsnovi = Poli({CTacka(85, -100, 0), CTacka(85, 100, 0)});
    traka.m_SipkaStvarna = traka.m_SipkaUOsnovi;
    traka.m_duzRaspodele = CDuz(CTacka(70, 0, 0), CTacka(100, 0, 0));
    traka.m_bIvicaPrava = true;
    PoplOblastiSerUvid::PodeonaSerija(*o, traka);
    EXPECT_TRUE(PoplOblastiSerUvid::Stop(*o));
    EXPECT_EQ(BrojPoruka(*o), 2);
    EXPECT_EQ(o->GetArrId().GetSize(), 0);
    EXPECT_EQ(o->GetArrIdPodeona().GetSize(), 0);
    EXPECT_EQ(BrojPozicija(), 0);
}

// The distribution series of one strip: spacing 0.15 m, shortened by the slope along the main
// bars; a slope across them gives the true length and representative data in plan; steel with
// hooks gives hooks at both ends.
TEST_F(NapraviSerijuTest, DistributionSeriesOfAStrip)
{
    RazmaciBezKvanta bezKvanta;
    m_p.m_dNagib = std::numbers::pi / 6;
    const double c = std::cos(m_p.m_dNagib);
    const struct
    {
        const char* slucaj;
        bool duz, popreko, kuke;
        double razmak, duzina;
    } slucajevi[] = {
        {"flat", false, false, false, 15, 200},
        {"slope along the main bars", true, false, false, 15 * c, 200},
        {"slope across the main bars", false, true, false, 15, 200 / c},
        {"steel with hooks", false, false, true, 15, 200},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        auto o = Prazan();
        CPodaciPodeonaSerije traka;
        traka.m_SipkaUOsnovi = Poli({CTacka(85, -100, 0), CTacka(85, 100, 0)});
        traka.m_SipkaStvarna =
            s.popreko ? Poli({CTacka(85, -100, 0), CTacka(85, -100 + 200 / c, 0)}) : traka.m_SipkaUOsnovi;
        traka.m_duzRaspodele = CDuz(CTacka(70, 0, 0), CTacka(100, 0, 0));
        traka.m_bIvicaPrava = true;
        traka.m_bNagibDuz = s.duz;
        traka.m_bNagibPopreko = s.popreko;
        traka.m_dDuzinaSidrenja = 40;
        traka.m_nPravac = 0;
        PoplOblastiSerUvid::PodeonaSerija(*o, traka, s.kuke);
        const auto& ids = o->GetArrIdPodeona();
        ASSERT_EQ(ids.GetSize(), 1);
        EXPECT_EQ(ids[0].m_nPravac, 0);
        CCuvaPocPodSerije poc;
        ASSERT_TRUE(o->GetMapPocPodatakaPodeona().Lookup(ids[0].m_id, poc));
        EXPECT_NEAR(poc.m_dRazmak, s.razmak, 1e-9);
        EXPECT_EQ(poc.m_dPreklop, 40);
        const Rezultat rez = Procitaj(ids[0].m_id);
        EXPECT_NEAR(rez.linija.GetSegmenteLS()[0].GetRazmak(), s.razmak, 1e-9);
        CBaseManager mgr;
        auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(ids[0].m_id));
        ASSERT_TRUE(serija);
        EXPECT_EQ(serija->ImaPodatkeReprezenta(), s.popreko ? 1 : 0);
        if (s.popreko)
        {
            EXPECT_NEAR(serija->GetPodatkeReprezenta().GetGeometriju().Duzina(), 200, 1e-6);
        }
        auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(serija->GetParent()));
        mgr.closeent(serija);
        ASSERT_TRUE(poz);
        EXPECT_NEAR(poz->GetGeometrijuSipke().Duzina(), s.duzina, 1e-6);
        EXPECT_EQ(poz->GetTipKuke(1), s.kuke ? 1 : 0);
        EXPECT_EQ(poz->GetTipKuke(2), s.kuke ? 1 : 0);
        mgr.closeobj(poz);
    }
}
// The whole output of the tiling for a table of slabs: every series it made with what it draws,
// its initial data, the positions of the formwork with their bars, and the messages.
TEST_F(PoplocavanjeTest, WholeOutputOfEachSlab)
{
    const double fi2 = m_p.m_Armatura2.DajFi();
    struct Slucaj
    {
        const char* ime;
        std::vector<std::pair<double, double>> tacke;
        bool drugiPravac;
        int varijanta;
        double debljina;
        std::vector<std::pair<int, CPodaciSegmentaOblArm>> ivice;
        double ugao = std::numbers::pi / 2;
        int zona = 0;
        bool temeljna = false;
    };
    // An edge's condition: at the slab's edge or inside it, touching another slab (of a reduced
    // thickness), on a support of that width or not.
    const auto uslov = [](bool ivica, bool unutar, bool dodir, bool smanjena, double oslonac)
    {
        CPodaciSegmentaOblArm a = Slobodna();
        a.m_bIvica = ivica;
        a.m_bUnutar = unutar;
        a.m_bDodir = dodir;
        a.m_bSmanjenaDebljina = smanjena;
        a.m_bOslonac = oslonac > 0;
        a.m_dSirinaOslUnutra = oslonac;
        return a;
    };
    const std::vector<std::pair<double, double>> pravougaonik = {{0, 0}, {3, 0}, {3, 2}, {0, 2}},
                                                 trapez = {{0, 0}, {3, 0}, {3, 1.5}, {0, 2}},
                                                 slovoL = {{0, 0},   {3, 0},   {3, 1},
                                                           {1.5, 1}, {1.5, 2}, {0, 2}};
    const Slucaj slucajevi[] = {
        {"rectangle both ways", pravougaonik, true, 0, 0.2, {}},
        {"rectangle bent ends", pravougaonik, true, 1, 0.2, {}},
        {"rectangle variant 2", pravougaonik, false, 2, 0.2, {}},
        {"rectangle variant 3", pravougaonik, false, 3, 0.2, {}},
        {"rectangle variant 4", pravougaonik, false, 4, 0.2, {}},
        {"rectangle open stirrups", pravougaonik, false, 5, 0.2, {}},
        {"rectangle on two supports", pravougaonik, true, 0, 0.2, {{0, Oslonac(0.1)}, {2, Oslonac(0.25)}}},
        {"trapezoid", trapez, false, 0, 0.2, {}},
        {"trapezoid on a support", trapez, false, 0, 0.2, {{0, Oslonac(0.1)}}},
        {"L both ways", slovoL, true, 0, 0.2, {{1, Oslonac(0.2)}}},
        {"L bent ends", slovoL, true, 1, 0.2, {}},
        {"U bent ends", {{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, true, 1, 0.2, {}},
        {"inside edges",
         pravougaonik,
         true,
         1,
         0.2,
         {{0, uslov(false, true, false, false, 0)}, {2, uslov(false, true, false, false, 0.2)}}},
        {"touching edges",
         pravougaonik,
         true,
         1,
         0.2,
         {{0, uslov(false, true, true, false, 0)}, {2, uslov(false, true, true, false, 0.2)}}},
        {"touching a thinner slab",
         pravougaonik,
         true,
         1,
         0.3,
         {{0, uslov(false, true, true, true, 0)}, {2, uslov(false, true, true, true, 0.2)}}},
        {"touching a thinner foundation",
         pravougaonik,
         true,
         1,
         0.3,
         {{0, uslov(false, true, true, true, 0)}, {2, uslov(false, true, true, true, 0.2)}},
         std::numbers::pi / 2,
         0,
         true},
        {"bars turned", pravougaonik, false, 1, 0.2, {{1, Oslonac(0.2)}}, 2.0},
        {"top zone", trapez, true, 1, 0.2, {{0, Oslonac(0.1)}}, std::numbers::pi / 2, 1},
        // Bars longer than the stock length are cut into lapped parts, and the series of the
        // parts that continue each other are joined.
        {"longer than the stock length", {{0, 0}, {1, 0}, {1, 30}, {0, 30}}, false, 0, 0.2, {}},
        {"L longer than the stock length",
         {{0, 0}, {2, 0}, {2, 30}, {1, 30}, {1, 14}, {0, 14}},
         false,
         0,
         0.2,
         {}},
    };
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return std::string(b);
    };
    const auto poli = [&](const CPoliLinija3d& p)
    {
        std::string r;
        for (int k = 0; k < p.BrojCvorova(); k++)
            r += " " + broj(p.GetCvor(k).GetX()) + "," + broj(p.GetCvor(k).GetY()) + "," +
                 broj(p.GetCvor(k).GetZ());
        return r;
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Each slab into a fresh formwork.
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            m_p.m_idOplata = d->DodajOplatu(mgr, new COplata);
            mgr.closeobj(d);
        }
        // A case of one direction left the second one without bars.
        m_p.m_Armatura2.PostaviFi(fi2);
        m_p.m_dDebljinaPloce = s.debljina;
        m_p.m_bTemeljna = s.temeljna;
        Poplocaj(s.tacke, s.drugiPravac, s.varijanta, s.ivice, s.ugao, s.zona);
        zapis += "== " + std::string(s.ime) + "\n";
        for (const CPoplOblastiSer::SPoruka& p : m_popl->GetPoruke())
            zapis += "message \"" + uzorak::Utf8(p.m_strPoruka.GetString()) + "\" \"" +
                     uzorak::Utf8(p.m_strNaslov.GetString()) + "\" " + std::to_string(p.m_nIkona) + "\n";
        CBaseManager mgr;
        for (bool podeona : {false, true})
        {
            const auto& ids = podeona ? m_popl->GetArrIdPodeona() : m_popl->GetArrId();
            const CMapaPocPodataka& pocetni =
                podeona ? m_popl->GetMapPocPodatakaPodeona() : m_popl->GetMapPocPodataka();
            for (int i = 0; i < ids.GetSize(); i++)
            {
                CCuvaPocPodSerije poc;
                const bool ima = pocetni.Lookup(ids[i].m_id, poc);
                S4Entity* e = mgr.getentR(ids[i].m_id);
                ASSERT_TRUE(e);
                std::vector<CPoliLinija3d> sipke;
                std::string vrsta = "other";
                if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(e))
                    vrsta = "constant", k->DajSipke(sipke);
                else if (auto* v = dynamic_cast<CPromSerijaUosnovi*>(e))
                    vrsta = "variable", v->DajSipke(sipke);
                zapis +=
                    std::string(podeona ? "distribution " : "series ") + vrsta + " direction " +
                    std::to_string(ids[i].m_nPravac) + " layer " + uzorak::Utf8(e->layer()) +
                    (ima ? " spacing " + broj(poc.m_dRazmak) + " lap " + broj(poc.m_dPreklop) : " no data") +
                    " bars " + std::to_string(sipke.size()) + "\n";
                if (!sipke.empty())
                    zapis += "  first" + poli(sipke.front()) + "\n  last" + poli(sipke.back()) + "\n";
                AcGiWorldDraw wd;
                e->worldDraw(&wd);
                mgr.closeent(e);
                zapis += uzorak::Opis(wd.geometry().primitives());
            }
        }
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_p.m_idOplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int i = 0; i < pozicije->BrojElemenata(); i++)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije->DajId(i)));
            ASSERT_TRUE(p);
            CPoliLinija3d sipka = p->GetGeometrijuSipke().GetPoliLinija3d();
            sipka.Transformisi(p->GetStvoriteljskuTr());
            zapis += "position " + std::to_string(p->GetRedniBroj()) +
                     (dynamic_cast<CVarPozicijaSipke*>(p) ? " variable" : "") + " series";
            for (int k = 0; k < p->CountEntityArrays(); k++)
                zapis += " " +
                         std::to_string(std::unique_ptr<AEntityIdArray>(p->EntityArrayR(k))->BrojElemenata());
            zapis += " bar" + poli(sipka) + "\n";
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
    }
    uzorak::Proveri("command/tiling/tests/uzorci/PoplOblastiSer.txt", uzorak::BezSitnih(zapis));
}
// The series of each slab as the tiling command leaves them: joined where they continue each
// other, their lines staggered and their representatives moved into free stretches.
TEST_F(PoplocavanjeTest, AdjustedSeriesOfEachSlab)
{
    const double fi2 = m_p.m_Armatura2.DajFi();
    struct Slucaj
    {
        const char* ime;
        std::vector<std::pair<double, double>> tacke;
        bool drugiPravac;
        int varijanta;
    };
    const Slucaj slucajevi[] = {
        {"rectangle both ways", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, true, 0},
        {"rectangle bent ends", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, true, 1},
        {"L both ways", {{0, 0}, {3, 0}, {3, 1}, {1.5, 1}, {1.5, 2}, {0, 2}}, true, 0},
        {"U both ways", {{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, true, 0},
        {"trapezoid", {{0, 0}, {3, 0}, {3, 1.5}, {0, 2}}, false, 0},
    };
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return std::string(b);
    };
    const auto poli = [&](const CPoliLinija3d& p)
    {
        std::string r;
        for (int k = 0; k < p.BrojCvorova(); k++)
            r += " " + broj(p.GetCvor(k).GetX()) + "," + broj(p.GetCvor(k).GetY());
        return r;
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            m_p.m_idOplata = d->DodajOplatu(mgr, new COplata);
            mgr.closeobj(d);
        }
        m_p.m_Armatura2.PostaviFi(fi2);
        m_p.m_dDebljinaPloce = 0.2;
        Poplocaj(s.tacke, s.drugiPravac, s.varijanta);
        zapis += "== " + std::string(s.ime) + "\n";
        for (bool podeona : {false, true})
        {
            const auto& napravljene = podeona ? m_popl->GetArrIdPodeona() : m_popl->GetArrId();
            CArray<CId, CId const&> ids;
            for (int i = 0; i < napravljene.GetSize(); i++)
                ids.Add(napravljene[i].m_id);
            CPodesavanjePolozajaSerija::PodesavanjePolozaja(
                ids, podeona ? m_popl->GetMapPocPodatakaPodeona() : m_popl->GetMapPocPodataka(), 1);
            CBaseManager mgr;
            for (int i = 0; i < ids.GetSize(); i++)
            {
                S4Entity* e = mgr.getentR(ids[i]);
                ASSERT_TRUE(e);
                std::vector<CPoliLinija3d> sipke;
                if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(e))
                    k->DajSipke(sipke);
                else if (auto* v = dynamic_cast<CPromSerijaUosnovi*>(e))
                    v->DajSipke(sipke);
                zapis += std::string(podeona ? "distribution" : "series") + " bars " +
                         std::to_string(sipke.size());
                if (!sipke.empty()) zapis += " first" + poli(sipke.front()) + " last" + poli(sipke.back());
                zapis += "\n";
                AcGiWorldDraw wd;
                e->worldDraw(&wd);
                mgr.closeent(e);
                zapis += uzorak::Opis(wd.geometry().primitives());
            }
        }
    }
    uzorak::Proveri("command/tiling/tests/uzorci/PodesavanjePolozajaSerija.txt", uzorak::BezSitnih(zapis));
}
} // namespace
} // namespace PoplOblastiSerTests
