// The command SMreza run headless on the drawing of SerijaMrezaFixture: the area from the
// command line, the series dialog worked by the driver, the created position and mesh, the
// registry, Cancel and Esc, an existing position's mark, a view whose axes give no reference
// sheet and the checks before anything is asked.
#include "cmdmeshes/KomandaSerijeMreza.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/tests/SerijaMrezaFixture.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "host/CoordSystems.h"
#include "cmdmeshes/tests/PoljaObjekta.h"
#include "testkit/Uzorak.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace KomandaSerijeMrezeTests
{
namespace
{
using namespace serijamreza;
namespace uit = ui::test;

const std::vector<const wchar_t*> kOblast = {L"pt 0,0", L"pt 1000,0", L"pt 1000,750", L"pt 0,750", L"enter"};

void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    vozacdijaloga::Kucaj(d, id, tekst, 2081);
}

// Ordinal `redniBroj`, the extra steps, then OK.
Koraci RedniBrojIOK(int redniBroj, std::function<void(Dlg&)> jos = nullptr)
{
    return [redniBroj, jos](Dlg& d)
    {
        uit::SelectItem(Item(d, 2088), redniBroj - 1);
        if (jos) jos(d);
        Klik(d, IDOK);
    };
}

class KomandaSerijeMrezeTest : public SerijaMrezaFixture
{
protected:
    void Pokreni(std::vector<Koraci> koraci, const std::vector<const wchar_t*>& odgovori = kOblast)
    {
        m_vozac.m_koraci = std::move(koraci);
        for (const wchar_t* odgovor : odgovori)
            host::Input().Push(odgovor);
        KomandeMreza::SMreza();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        EXPECT_EQ(nullptr, gZadnjiUnosSerijeMreza.m_pMreza);
    }
    // The only mesh of the drawing, read through f.
    void JedinaMreza(const std::function<void(const ::CMreza&, const CPozicijaMreze&)>& f)
    {
        const auto pozicije = Pozicije();
        std::vector<CId> mreze;
        for (const SPozicija& p : pozicije)
            mreze.insert(mreze.end(), p.mreze.begin(), p.mreze.end());
        ASSERT_EQ(1u, mreze.size());
        CBaseManager mgr;
        const auto* m = dynamic_cast<const ::CMreza*>(mgr.getentR(mreze[0]));
        ASSERT_TRUE(m);
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(m->GetParent()));
        f(*m, *p);
        mgr.closeobj(p);
        mgr.closeent(m);
    }
};

// The whole run: position 5 of Q188 and one mesh tiling the area from its first corner; with
// dB 15 the sheets overlap more and fewer are needed.
TEST_F(KomandaSerijeMrezeTest, TheAreaIsTiledWithTheSheetsOfTheChosenPosition)
{
    const struct
    {
        const char* ime;
        const wchar_t* dB;
        int tabli;
    } slucajevi[] = {{"the base's overlaps", nullptr, 12}, {"dB typed as 15", L"15", 10}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Pokreni({RedniBrojIOK(5,
                              [&](Dlg& d)
                              {
                                  if (s.dB) Kucaj(d, 2073, s.dB);
                              })});
        const auto pozicije = Pozicije();
        ASSERT_EQ(1u, pozicije.size());
        EXPECT_EQ(5, pozicije[0].redniBroj);
        EXPECT_EQ(1, SuZaprljane());
        {
            CBaseManager mgr;
            const CDokument* d = CDokument::getR(mgr);
            EXPECT_EQ(m_oplata, d->GetTekucaOplata());
            EXPECT_EQ(pozicije[0].id, d->GetTekucaPozicijaMreze());
            mgr.closeobj(d);
        }
        JedinaMreza(
            [&](const ::CMreza& m, const CPozicijaMreze& p)
            {
                EXPECT_EQ(L"Q188", std::wstring(p.GetKarakteristikeMreze1().GetNaziv().GetString()));
                EXPECT_NEAR(2.15, p.GetB(), 1e-9);
                EXPECT_NEAR(6.0, p.GetL(), 1e-9);
                const CReferentnaTabla& ref = m.GetRefTablaR();
                EXPECT_NEAR(0, ref.GetRefTacka().GetX(), 1e-9);
                EXPECT_NEAR(0, ref.GetRefTacka().GetY(), 1e-9);
                EXPECT_NEAR(215, ref.GetOrijentacija().GetX(), 1e-9);
                EXPECT_NEAR(0, ref.GetOrijentacija().GetY(), 1e-9);
                EXPECT_NEAR(0, ref.GetUpravan().GetX(), 1e-9);
                EXPECT_NEAR(600, ref.GetUpravan().GetY(), 1e-9);
                EXPECT_EQ(0, ref.GetUgaoNagiba());
                EXPECT_EQ(1, m.GetStanjePoplocanosti());
                EXPECT_EQ(s.tabli, m.GetBrojTabli());
                const CGabarit g = m.GetOblast().GetPovrsinaPO().GetGabarit();
                EXPECT_NEAR(1000, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(), 1e-6);
                EXPECT_NEAR(750, g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), 1e-6);
                // The cut sheets are numbered, the whole ones not.
                std::set<int> indeksi;
                int cele = 0;
                for (const CTabla& t : m.GetArrTabli())
                    if (t.GetCela())
                        ++cele;
                    else
                        indeksi.insert(t.GetIndexSecenja());
                if (s.tabli == 12)
                {
                    EXPECT_EQ(5, cele);
                    EXPECT_EQ((std::set<int>{1, 2, 3}), indeksi);
                    // The drawn labels name them as the schedule does: each cut sheet its position
                    // (5, in Roman numerals by the mesh text's format) and index, each whole one its
                    // position. Five whole sheets 6.00 m long below, the cut one right of them 6.00 m
                    // long (1), the five above them cut to the area's top (2) and the corner (3).
                    AcGiWorldDraw wd;
                    const_cast<::CMreza&>(m).worldDraw(&wd);
                    std::multiset<std::wstring> pozicije;
                    for (const auto& t : wd.geometry().primitives())
                        if (t.kind == AcGiWorldGeometry::Primitive::kText && t.text.starts_with(L"V"))
                            pozicije.insert(t.text);
                    EXPECT_EQ((std::multiset<std::wstring>{L"V", L"V", L"V", L"V", L"V", L"V-1", L"V-2",
                                                           L"V-2", L"V-2", L"V-2", L"V-2", L"V-3"}),
                              pozicije);
                }
                EXPECT_EQ(0u, indeksi.count(0));
            });
        TearDown();
        SetUp();
    }
}

// The looks chosen for new meshes give the placed mesh its own colour (none without the switch),
// its rounded and thick display and its dimension size factor.
TEST_F(KomandaSerijeMrezeTest, TheLooksOfNewMeshesGiveTheMeshItsOwnColour)
{
    const CParametriPrikazaEntiteta bilo = g_parametriIzgledaMreze;
    const struct
    {
        int farbaj, boja, zaobljen, debljina;
        double koef;
    } slucajevi[] = {{1, 3, 1, 1, 2.5}, {0, -1, 0, 0, 1}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.farbaj);
        g_parametriIzgledaMreze.m_bFarbajSopstvenomBojom = s.farbaj;
        g_parametriIzgledaMreze.m_nSopstvenaBoja = 3;
        g_parametriIzgledaMreze.m_bPrikazZaobljen = s.zaobljen;
        g_parametriIzgledaMreze.m_nPrikazSaDebljinom = s.debljina;
        g_parametriIzgledaMreze.m_dKoefVelKote = s.koef;
        Pokreni({RedniBrojIOK(5)});
        JedinaMreza(
            [&](const ::CMreza& m, const CPozicijaMreze&)
            {
                EXPECT_EQ(s.boja, m.GetSopstvenaBoja());
                EXPECT_EQ(s.zaobljen, m.GetPrikazZaobljen());
                EXPECT_EQ(s.debljina, m.GetPrikazSaDebljinom());
                EXPECT_DOUBLE_EQ(s.koef, m.GetKoefVelKote());
            });
        TearDown();
        SetUp();
    }
    g_parametriIzgledaMreze = bilo;
}

// The fractions stored outside 0 to 6 start the series at 0, those inside as they are; Cancel
// then leaves the registry and the drawing as they were.
TEST_F(KomandaSerijeMrezeTest, TheStoredFractionsStartTheSeriesAndCancelWritesNothing)
{
    const struct
    {
        int sacuvan, ocekivan;
    } slucajevi[] = {{-1, 0}, {0, 0}, {3, 3}, {6, 6}, {7, 0}, {9, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sacuvan);
        UpisiRegistar({1, s.sacuvan, 6 - s.sacuvan});
        // What an earlier run left: a new series starts without it.
        {
            SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
            z.m_nDijagonala = 2;
            z.m_dUgaoNagiba = 0.3;
            z.m_nPravacNagiba = 1;
            z.m_dToler = 5;
            z.m_bAutoPop = z.m_bCikCakPop = true;
            z.m_bCikCakPoB = false;
        }
        int autoB = -100, autoL = -100, svuda = -100, prikazanB = -100, prikazanL = -100;
        Pokreni({[&](Dlg& d)
                 {
                     const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
                     EXPECT_EQ(0, z.m_nDijagonala);
                     EXPECT_EQ(0, z.m_dUgaoNagiba);
                     EXPECT_EQ(0, z.m_nPravacNagiba);
                     EXPECT_EQ(0, z.m_dToler);
                     EXPECT_FALSE(z.m_bCikCakPop);
                     autoB = z.m_nAutoB;
                     autoL = z.m_nAutoL;
                     svuda = z.m_nSvudaGlavnaKota;
                     // The fraction lists show the same.
                     prikazanB = d.m_cbAutoB.GetCurSel();
                     prikazanL = d.m_cbAutoL.GetCurSel();
                     EXPECT_TRUE(z.m_pMreza);
                     EXPECT_TRUE(z.m_bCikCakPoB);
                     EXPECT_FALSE(z.m_bAutoPop);
                     Klik(d, IDCANCEL);
                 }});
        EXPECT_EQ(s.ocekivan, autoB);
        EXPECT_EQ(s.ocekivan, prikazanB);
        const int l = 6 - s.sacuvan;
        EXPECT_EQ(l < 0 || l > 6 ? 0 : l, autoL);
        EXPECT_EQ(l < 0 || l > 6 ? 0 : l, prikazanL);
        EXPECT_EQ(1, svuda);
        const SRegistar r = CitajRegistar();
        EXPECT_EQ(1, r.svuda);
        EXPECT_EQ(s.sacuvan, r.b);
        EXPECT_EQ(6 - s.sacuvan, r.l);
        EXPECT_TRUE(Pozicije().empty());
        EXPECT_TRUE(ModelSpace(*m_db).empty());
    }
}

// After OK the registry holds the run's main-dimension switch and fractions.
TEST_F(KomandaSerijeMrezeTest, OkWritesTheRunsSettingsToTheRegistry)
{
    UpisiRegistar({0, 2, 4});
    Pokreni({RedniBrojIOK(1,
                          [](Dlg& d)
                          {
                              Klik(d, 2096);
                              uit::SelectItem(Item(d, 2097), 5);
                          })});
    const SRegistar r = CitajRegistar();
    EXPECT_EQ(0, r.svuda);
    EXPECT_EQ(5, r.b);
    EXPECT_EQ(4, r.l);
    JedinaMreza(
        [](const ::CMreza& m, const CPozicijaMreze&)
        {
            EXPECT_EQ(1, m.GetPoplocavanje().GetAutoPop());
            EXPECT_EQ(5, m.GetPoplocavanje().GetAutoB());
        });
}

// Zig-zag tiling along B or along L, as chosen in the dialog, reaches the placed mesh: side 0
// along B, 1 along L; without the switch no zig-zag.
TEST_F(KomandaSerijeMrezeTest, TheZigZagSideChosenReachesTheMesh)
{
    const struct
    {
        const char* ime;
        bool cikCak;
        int dugme, pop, strana;
    } slucajevi[] = {{"along B", true, 2085, 1, 0}, {"along L", true, 2087, 1, 1}, {"off", false, 0, 0, -1}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        UpisiRegistar({1, 2, 3});
        Pokreni({RedniBrojIOK(1,
                              [&](Dlg& d)
                              {
                                  if (!s.cikCak) return;
                                  Klik(d, 2101);
                                  Klik(d, s.dugme);
                              })});
        JedinaMreza(
            [&](const ::CMreza& m, const CPozicijaMreze&)
            {
                EXPECT_EQ(s.pop, m.GetPoplocavanje().GetCikCakPop());
                if (s.strana >= 0)
                {
                    EXPECT_EQ(s.strana, m.GetPoplocavanje().GetCikCakStrana());
                }
            });
        TearDown();
        SetUp();
    }
}

// The slope, its direction, the tolerance and the overlaps typed in the dialog reach the placed
// mesh's reference sheet and tiling (overlaps typed in cm, kept in m).
TEST_F(KomandaSerijeMrezeTest, TheTypedSlopeToleranceAndOverlapsReachTheMesh)
{
    const struct
    {
        const char* ime;
        int dugme, pravac;
    } slucajevi[] = {{"slope along B", 2082, 0}, {"slope along L", 2083, 1}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        UpisiRegistar({1, 2, 3});
        Pokreni({RedniBrojIOK(1,
                              [&](Dlg& d)
                              {
                                  Kucaj(d, 2092, L"5");
                                  Klik(d, s.dugme);
                                  Kucaj(d, 2094, L"2");
                                  Kucaj(d, 2073, L"15");
                                  Kucaj(d, 2074, L"25");
                              })});
        JedinaMreza(
            [&](const ::CMreza& m, const CPozicijaMreze&)
            {
                const CReferentnaTabla& ref = m.GetRefTablaR();
                const CPodaciPoplocavanja& pop = m.GetPoplocavanje();
                EXPECT_NEAR(5 * std::numbers::pi / 180, ref.GetUgaoNagiba(), 1e-12);
                EXPECT_EQ(s.pravac, ref.GetPravacNagiba());
                EXPECT_NEAR(2, pop.GetToler(), 1e-12);
                EXPECT_NEAR(0.15, pop.GetDB(), 1e-12);
                EXPECT_NEAR(0.25, pop.GetDL(), 1e-12);
            });
        TearDown();
        SetUp();
    }
}

// Every field typed or chosen in the dialog shows in what the command leaves: the stored fields
// of the placed mesh and of its position.
TEST_F(KomandaSerijeMrezeTest, EveryFieldSetInTheDialogReachesThePlacedMeshAndItsPosition)
{
    UpisiRegistar({1, 2, 3});
    Pokreni({RedniBrojIOK(1,
                          [&](Dlg& d)
                          {
                              Kucaj(d, 1005, L"A7");
                              Klik(d, 2067);
                              Klik(d, 2069);
                              Kucaj(d, 1033, L"uz ivicu");
                              uit::SelectItem(Item(d, 2056), 2);
                              Kucaj(d, 1149, L"2");
                              Kucaj(d, 2042, L"3");
                              Kucaj(d, 2044, L"4");
                              Kucaj(d, 2094, L"1.5");
                          })});
    std::string zapis;
    JedinaMreza([&](const ::CMreza& m, const CPozicijaMreze& p)
                { zapis = "mesh:\n" + poljaobjekta::Polja(&m) + "position:\n" + poljaobjekta::Polja(&p); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/KomandaSerijeMreza_SvaPolja.txt", uzorak::BezSitnih(zapis));
}

TEST_F(KomandaSerijeMrezeTest, EscAtTheAreaEndsTheRunWithoutTheDialog)
{
    UpisiRegistar({1, 2, 3});
    Pokreni({}, {L"esc"});
    EXPECT_TRUE(Pozicije().empty());
    EXPECT_TRUE(ModelSpace(*m_db).empty());
    const SRegistar r = CitajRegistar();
    EXPECT_EQ(2, r.b);
    EXPECT_EQ(3, r.l);
}

// An existing position takes the dialog's mark; only a changed mark redraws it.
TEST_F(KomandaSerijeMrezeTest, AnExistingPositionTakesTheMarkAndIsRedrawnOnlyWhenItChanged)
{
    const struct
    {
        const wchar_t* oznaka;
        size_t crtanja;
    } slucajevi[] = {{L"B2", 1}, {L"A1", 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(s.oznaka)));
        const CId id = Pozicija(1, kQ188, L"A1");
        Pokreni({RedniBrojIOK(1, [&](Dlg& d) { Kucaj(d, 1005, s.oznaka); })});
        const auto pozicije = Pozicije();
        ASSERT_EQ(1u, pozicije.size());
        EXPECT_EQ(std::wstring(s.oznaka), std::wstring(pozicije[0].oznaka.GetString()));
        EXPECT_EQ(1u, pozicije[0].mreze.size());
        const auto& log = CBaseManager::RedrawLog();
        EXPECT_EQ(s.crtanja, (size_t)std::count(log.begin(), log.end(), id));
        TearDown();
        SetUp();
    }
}

// Axes of the view that fall on one line in the area's plane disable the reference sheet; the
// mesh is made with the starting orientation all the same.
TEST_F(KomandaSerijeMrezeTest, AViewWithoutAReferenceSheetStillMakesTheMesh)
{
    // The UCS's x and y axes both lie along the world's x in the world's XY plane, where the
    // area is drawn (the UCS points (a, -a, c) lie at (a * sqrt 2, -c, 0)).
    const double s = std::sqrt(0.5);
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(0, 0, 0), AcGeVector3d(s, 0, s), AcGeVector3d(-s, 0, s), AcGeVector3d(0, -1, 0)));
    CVektor2d polazna;
    bool moguca = true, dugme = true;
    Pokreni({RedniBrojIOK(1,
                          [&](Dlg& d)
                          {
                              moguca = gZadnjiUnosSerijeMreza.m_bRefTablaMoguca;
                              polazna = gZadnjiUnosSerijeMreza.m_vOrijentacijaPolazna;
                              dugme = Omogucen(d, 2103);
                          })},
            {L"pt 0,0,0", L"pt 500,-500,0", L"pt 500,-500,-500", L"pt 0,0,-500", L"enter"});
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_FALSE(moguca);
    EXPECT_FALSE(dugme);
    EXPECT_NEAR(215, polazna.Duzina(), 1e-9);
    JedinaMreza(
        [&](const ::CMreza& m, const CPozicijaMreze&)
        {
            EXPECT_NEAR(polazna.GetX(), m.GetRefTablaR().GetOrijentacija().GetX(), 1e-9);
            EXPECT_NEAR(polazna.GetY(), m.GetRefTablaR().GetOrijentacija().GetY(), 1e-9);
        });
}

// In a UCS turned and moved off the origin the sheets start along the UCS's x and y axes (past a
// quarter turn too), from the area's first corner, and keep their sizes.
TEST_F(KomandaSerijeMrezeTest, ATurnedAndMovedUcsLaysTheSheetsAlongItsAxes)
{
    for (double stepeni : {30.0, 150.0})
    {
        SCOPED_TRACE(stepeni);
        const double c = std::cos(stepeni * std::numbers::pi / 180),
                     s = std::sin(stepeni * std::numbers::pi / 180);
        host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
            AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
            AcGePoint3d(300, 200, 0), AcGeVector3d(c, s, 0), AcGeVector3d(-s, c, 0), AcGeVector3d(0, 0, 1)));
        Pokreni({RedniBrojIOK(1)});
        host::SetUcsMatrix(AcGeMatrix3d());
        JedinaMreza(
            [&](const ::CMreza& m, const CPozicijaMreze&)
            {
                const CReferentnaTabla& ref = m.GetRefTablaR();
                const CTransform uRavan = m.GetOblast().GetPovrsinaPO().GetInvTransform();
                CTacka pocetak(300, 200, 0);
                pocetak.Transformisi(uRavan);
                EXPECT_NEAR(pocetak.GetX(), ref.GetRefTacka().GetX(), 1e-6);
                EXPECT_NEAR(pocetak.GetY(), ref.GetRefTacka().GetY(), 1e-6);
                CVektor x(215 * c, 215 * s, 0), y(-600 * s, 600 * c, 0);
                x.Transformisi(uRavan);
                y.Transformisi(uRavan);
                EXPECT_NEAR(x.GetX(), ref.GetOrijentacija().GetX(), 1e-6);
                EXPECT_NEAR(x.GetY(), ref.GetOrijentacija().GetY(), 1e-6);
                EXPECT_NEAR(y.GetX(), ref.GetUpravan().GetX(), 1e-6);
                EXPECT_NEAR(y.GetY(), ref.GetUpravan().GetY(), 1e-6);
            });
        TearDown();
        SetUp();
    }
}

// A formwork gone from the document by the time of the creation creates nothing.
TEST_F(KomandaSerijeMrezeTest, AFormworkGoneByTheCreationCreatesNothing)
{
    Pokreni({RedniBrojIOK(1,
                          [](Dlg&)
                          {
                              CBaseManager mgr;
                              CDokument* d = CDokument::getW(mgr);
                              std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->UkloniSve();
                              mgr.closeobj(d);
                          })});
    EXPECT_TRUE(Pozicije().empty());
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

// Without typical meshes or without a formwork the command says so and asks nothing.
TEST_F(KomandaSerijeMrezeTest, TheChecksBeforeTheAreaAskNothing)
{
    const struct
    {
        const char* ime;
        bool bezMreza;
        const wchar_t* poruka;
    } slucajevi[] = {{"no typical meshes", true, L"Ne postoji ni jedna tipska mreza u bazi tipskih mreza."},
                     {"no formwork", false, L"Ne postoji ni jedna oplata."}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        if (s.bezMreza)
            gBazaTipskihMreza.BrisiSve();
        else
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->UkloniSve();
            mgr.closeobj(d);
        }
        m_vozac.m_poruke.clear();
        Pokreni({}, {L"pt 0,0"});
        EXPECT_FALSE(host::Input().Empty());
        host::Input().Clear();
        std::vector<std::wstring> greske;
        for (const auto& [tekst, naslov] : m_vozac.m_poruke)
            if (naslov == L"Greska") greske.push_back(tekst);
        EXPECT_EQ(std::vector<std::wstring>{s.poruka}, greske);
        EXPECT_TRUE(ModelSpace(*m_db).empty());
        TearDown();
        SetUp();
    }
}

// The main dimension everywhere switch comes from the registry, reaches the placed mesh and goes
// back to the registry, either way.
TEST_F(KomandaSerijeMrezeTest, TheMainDimensionEverywhereSwitchReachesTheMeshFromTheRegistry)
{
    for (int svuda : {0, 1})
    {
        SCOPED_TRACE(svuda);
        UpisiRegistar({svuda, 2, 3});
        Pokreni({RedniBrojIOK(1)});
        JedinaMreza([&](const ::CMreza& m, const CPozicijaMreze&)
                    { EXPECT_EQ(svuda, m.GetSvudaGlavnaKota()); });
        EXPECT_EQ(svuda, CitajRegistar().svuda);
        TearDown();
        SetUp();
    }
}
} // namespace
} // namespace KomandaSerijeMrezeTests
