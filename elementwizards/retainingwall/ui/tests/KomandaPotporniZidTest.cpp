// The retaining wall command driven as a script: the factory wall end to end, the pages forward,
// back and cancelled, the picks with their zero-length and angle rules, the display flags, the
// formwork short of bar or mesh numbers, the meshes in section tiled, the dimensions of the
// reinforcement through the dimensioning interface and of the formwork in four chains, and the
// stored input reused by an unchanged edit; the resource stack and the large-coordinate check as
// before on every way out.
#include "elementwizards/retainingwall/ui/KomandaPotporniZid.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/framework/ui/tests/KomandaWizarda.h"
#include "elementwizards/retainingwall/ui/PotporniZid1Dlg.h"
#include "elementwizards/retainingwall/ui/tests/StranicePotpornogZidaFixture.h"
#include "command/core/KotiranjeInterface.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Instanca.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/DbExtents.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/DrawingTestClasses.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace KomandaPotporniZidTests
{
namespace
{
using W = CWizardPotporniZid;
using namespace komanda_wizarda;

// The dimensioning interface of the tests: the entities it was asked for, in order.
std::vector<CId> gKotirani;
class CZapisnikKota : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool varijanta) override
    {
        EXPECT_TRUE(varijanta);
        gKotirani.push_back(entitet);
    }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};
AKotiranjeInterface* NapraviZapisnik()
{
    return new CZapisnikKota;
}
AKotiranjeInterface* BezInterfejsa()
{
    return nullptr;
}

std::vector<SKotaOplatePotpornogZida> gKoteOplate;

// The message box of a formwork without room, as the script run reports it.
const char kNemaMesta[] = "[MessageBox] Greska\nU tekucoj oplati nema dovoljno mesta za nove pozicije";

class KomandaPotporniZidTest : public StranicePotpornogZidaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StranicePotpornogZidaFixture::SetUp());
        m_preModul = ghElementWizardsInstance;
        static const int modul = 0;
        ghElementWizardsInstance = (HINSTANCE)&modul;
        RegistrujStranicePotpornogZida(ghElementWizardsInstance);
        m_ulaz.PostaviPodrazumevano();
        gKotirani.clear();
        gKoteOplate.clear();
        gfnKotaOplatePotpornogZida = [](const SKotaOplatePotpornogZida& k) { gKoteOplate.push_back(k); };
        AKotiranjeInterface::Register(&BezInterfejsa);
    }
    void TearDown() override
    {
        AKotiranjeInterface::Register(&BezInterfejsa);
        gfnKotaOplatePotpornogZida = nullptr;
        ghElementWizardsInstance = m_preModul;
        StranicePotpornogZidaFixture::TearDown();
    }

    // The command on the input answered by the lines.
    static void Pokreni(const W* ulaz, const std::vector<std::wstring>& linije)
    {
        komanda_wizarda::Pokreni([ulaz] { KomandaPotporniZid(ulaz); }, linije);
    }
    static std::wstring Dijalog(int strana) { return L"dialog " + std::to_wstring(26022 + strana); }
    // Forward through the seven pages.
    static std::vector<std::wstring> Strane()
    {
        std::vector<std::wstring> l;
        for (int s = 1; s <= 7; ++s)
        {
            l.push_back(Dijalog(s));
            l.push_back(L"click 26000");
        }
        return l;
    }
    static std::vector<std::wstring> SaTackom(std::vector<std::wstring> l)
    {
        l.push_back(L"pt 10,0");
        return l;
    }

    static std::vector<CId> PozicijeMreza() { return Pozicije(true); }

    // What the current formwork's new positions hold.
    struct SSadrzaj
    {
        int pozicija = 0, sipke = 0, serije = 0, preseci = 0, mreze = 0, pozicijaMreza = 0;
        int bezWizarda = 0;
        std::vector<CId> wizardi;
    };
    static void Prebroj(SSadrzaj& s, const CId& id, const CId& wizard)
    {
        CBaseManager mgr;
        S4Entity* e = mgr.getentR(id);
        if (!e) return;
        if (const auto* i = dynamic_cast<const AInstanca*>(e); !i || i->GetWizard() != wizard) ++s.bezWizarda;
        if (dynamic_cast<const CSipka*>(e)) ++s.sipke;
        if (dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(e)) ++s.serije;
        if (dynamic_cast<const CPoprecniPresek*>(e)) ++s.preseci;
        if (dynamic_cast<const CMrezaUPreseku*>(e)) ++s.mreze;
        mgr.closeent(e);
    }
    static SSadrzaj Sadrzaj(const CId& wizard, const std::vector<CId>& pre = {},
                            const std::vector<CId>& preMreza = {})
    {
        SSadrzaj s;
        for (const CId& p : Pozicije())
        {
            if (std::find(pre.begin(), pre.end(), p) != pre.end()) continue;
            ++s.pozicija;
            for (int lista : {0, 1, 2})
                for (const CId& id : Lista(p, lista, true))
                    Prebroj(s, id, wizard);
        }
        for (const CId& p : PozicijeMreza())
        {
            if (std::find(preMreza.begin(), preMreza.end(), p) != preMreza.end()) continue;
            ++s.pozicijaMreza;
            for (const CId& id : Lista(p, 1, true))
                Prebroj(s, id, wizard);
        }
        return s;
    }
    static size_t Linije() { return UModelu(L"AcDbPolyline").size(); }
    static const W& Sacuvan(const CId& id, CBaseManager& mgr, TOtvoreno<const CWizard>& w)
    {
        w = TOtvoreno<const CWizard>(mgr, id);
        EXPECT_TRUE(w && w->HasData());
        return dynamic_cast<const W&>(w->GetData());
    }
    // Four distinct typical meshes: both zones of bars and meshes, both wall meshes on.
    W SaMrezama(int prva = 0, bool razlicite = true) const
    {
        W z = m_ulaz;
        z.PostaviVrstaArmDonjeZone(2);
        z.PostaviVrstaArmGornjeZone(2);
        z.PostaviMrezaDonjeZone(gBazaTipskihMreza.Get(prva).GetNaziv());
        z.PostaviMrezaGornjeZone(gBazaTipskihMreza.Get(razlicite ? prva + 1 : prva).GetNaziv());
        z.PostaviMrezaPrednjegDela(razlicite ? 1 : 0);
        z.PostaviImeMrezePrednjegDela(gBazaTipskihMreza.Get(prva + 2).GetNaziv());
        z.PostaviMrezaZadnjegDela(razlicite ? 1 : 0);
        z.PostaviImeMrezeZadnjegDela(gBazaTipskihMreza.Get(prva + 3).GetNaziv());
        return z;
    }

    HINSTANCE m_preModul = nullptr;
    W m_ulaz;
};

TEST_F(KomandaPotporniZidTest, TheFactoryWallEndToEnd)
{
    const W ulaz = SaMrezama(0, false);
    Pokreni(&ulaz, SaTackom(Strane()));
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    // Six main positions with their bar, one longitudinal position shared by the five faces with
    // its series and single-bar sections; the two zones' one typical mesh in one position.
    const SSadrzaj s = Sadrzaj(w[0]);
    EXPECT_EQ(7, s.pozicija);
    EXPECT_EQ(6, s.sipke);
    EXPECT_GT(s.serije, 0);
    EXPECT_GT(s.preseci, 0);
    EXPECT_EQ(1, s.pozicijaMreza);
    EXPECT_EQ(2, s.mreze);
    EXPECT_EQ(0, s.bezWizarda);
    // The series in list 1 and the sections in list 2 of the last position, the current one.
    const CId poduzna = Pozicije().back();
    EXPECT_EQ((size_t)s.serije, Lista(poduzna, 1, true).size());
    EXPECT_EQ((size_t)s.preseci, Lista(poduzna, 2, true).size());
    {
        CBaseManager mgr;
        TOtvoreno<const CDokument> d(mgr, DokumentId());
        ASSERT_TRUE(d);
        EXPECT_EQ(poduzna, d->GetTekucaPozicija());
    }
    // The outline's segments placed at the point: its lowest left corner at 10,0.
    const std::vector<AcDbObjectId> oplata = UModelu(L"AcDbPolyline");
    OCArray<CDuz2d> ivice;
    ulaz.DajGeometrijuPreseka(1, ivice, nullptr, nullptr);
    EXPECT_EQ((size_t)ivice.GetSize(), oplata.size());
    double xMin = 1e300, yMin = 1e300;
    for (const AcDbObjectId& id : oplata)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
        AcDbExtents g;
        if (e->getGeomExtents(g) == Acad::eOk)
        {
            xMin = std::min(xMin, g.minPoint().x);
            yMin = std::min(yMin, g.minPoint().y);
        }
        e->close();
    }
    double xIvica = 1e300, yIvica = 1e300;
    for (int i = 0; i < ivice.GetSize(); ++i)
        for (const CTacka2d& t : {ivice[i].GetTeme1(), ivice[i].GetTeme2()})
        {
            xIvica = std::min(xIvica, t.GetX());
            yIvica = std::min(yIvica, t.GetY());
        }
    EXPECT_NEAR(10 + xIvica * 100, xMin, 1e-6);
    EXPECT_NEAR(yIvica * 100, yMin, 1e-6);
    // The meshes are tiled: sheets, the tiling's state and data, the cutting indices renewed.
    for (const CId& id : Lista(PozicijeMreza().back(), 1, true))
    {
        CBaseManager mgr;
        TOtvoreno<const CMrezaUPreseku> m(mgr, id);
        ASSERT_TRUE(m);
        EXPECT_GT(m->GetArrayTabli().GetSize(), 0);
        EXPECT_EQ(1, m->GetStanjePoplocanosti());
        EXPECT_EQ(1, m->GetUpravno());
        EXPECT_EQ(1, m->GetPodatkePoplocavanja().GetCikCakPop());
        EXPECT_EQ(1, m->GetPodatkePoplocavanja().GetCikCakStrana());
        EXPECT_NE(CMrezaUPreseku::gm_generisaniIndeksi.end(),
                  std::find(CMrezaUPreseku::gm_generisaniIndeksi.begin(),
                            CMrezaUPreseku::gm_generisaniIndeksi.end(), id));
    }
    // An outside reader takes the saved drawing without a complaint.
    ASSERT_NO_FATAL_FAILURE(CitljivSpolja(m_db, "wall.dxf"));
    // The same input again shares the stored wizard; a changed value adds one, the old wall
    // stays.
    Pokreni(&ulaz, SaTackom(Strane()));
    EXPECT_EQ(w, Wizardi());
    W druga = ulaz;
    ASSERT_TRUE(druga.PostaviVisinaZida(druga.DajVisinaZida() + 0.5));
    const std::vector<CId> pre = Pozicije();
    Pokreni(&druga, SaTackom(Strane()));
    EXPECT_EQ(2u, Wizardi().size());
    EXPECT_EQ(pre.size() + 7, Pozicije().size());
    EXPECT_EQ(3 * ivice.GetSize(), (int)Linije());
}

TEST_F(KomandaPotporniZidTest, PagesGoForwardBackAndCancel)
{
    // Cancel on each page, and back from each page to the one before it and forward again:
    // nothing is created until page 7 ends with "Kraj".
    for (int strana = 1; strana <= 7; ++strana)
    {
        SCOPED_TRACE(strana);
        std::vector<std::wstring> l;
        for (int s = 1; s < strana; ++s)
        {
            l.push_back(Dijalog(s));
            l.push_back(L"click 26000");
        }
        if (strana > 1)
        {
            l.push_back(Dijalog(strana));
            l.push_back(L"click 26001");
            l.push_back(Dijalog(strana - 1));
            l.push_back(L"click 26000");
        }
        l.push_back(Dijalog(strana));
        l.push_back(L"cancel");
        Pokreni(&m_ulaz, l);
        EXPECT_TRUE(Wizardi().empty());
        EXPECT_TRUE(UModelu().empty());
    }
    // Back on page 7 and every page before it, then forward to the end.
    std::vector<std::wstring> l = Strane();
    l.pop_back();
    for (int s = 7; s >= 2; --s)
    {
        l.push_back(L"click 26001");
        l.push_back(Dijalog(s - 1));
    }
    for (int s = 1; s <= 7; ++s)
    {
        if (s > 1) l.push_back(Dijalog(s));
        l.push_back(L"click 26000");
    }
    Pokreni(&m_ulaz, SaTackom(l));
    EXPECT_EQ(1u, Wizardi().size());
    EXPECT_FALSE(Pozicije().empty());
}

TEST_F(KomandaPotporniZidTest, PicksFollowTheirZeroAndAngleRules)
{
    // Equal points: page 1 codes 8 and 11, page 2 codes 5 and 6, page 3 codes 4 and 5.
    struct Slucaj
    {
        int strana, kod;
        bool nula;
    };
    const Slucaj slucajevi[] = {{1, 2, false}, {1, 7, false},  {1, 8, true},  {1, 9, false}, {1, 10, false},
                                {1, 11, true}, {1, 12, false}, {2, 4, false}, {2, 5, true},  {2, 6, true},
                                {2, 7, false}, {3, 3, false},  {3, 4, true},  {3, 5, true},  {3, 6, false},
                                {4, 5, false}, {5, 4, false},  {6, 2, false}, {7, 4, false}};
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(c.nula, NulaDozvoljenaPotporniZid(c.strana, c.kod)) << c.strana << " " << c.kod;

    const auto dugme = [](int kod)
    { return L"click " + std::to_wstring(CPotporniZid1Dlg::DugmeIzbora(kod)); };
    // LP picked with two equal points is 0; H with equal points asks again and takes 1 m (100
    // units); A 0.5 degrees from the vertical is a vertical face; a cancelled pick of LZ
    // applies nothing; "Napred" then "Nazad" shows page 1 with the same values.
    std::vector<std::wstring> l = {Dijalog(1),     dugme(8),   L"pt 5,5",     L"pt 5,5",      Dijalog(1),
                                   dugme(3),       L"pt 0,0",  L"pt 0,0",     L"pt 0,100",    Dijalog(1),
                                   dugme(5),       L"pt 0,0",  L"angle 89.5", Dijalog(1),     dugme(11),
                                   L"pt 0,0",      L"esc",     Dijalog(1),    L"click 26000", Dijalog(2),
                                   L"click 26001", Dijalog(1), L"click 26000"};
    for (int s = 2; s <= 7; ++s)
    {
        l.push_back(Dijalog(s));
        l.push_back(L"click 26000");
    }
    Pokreni(&m_ulaz, SaTackom(l));
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    CBaseManager mgr;
    TOtvoreno<const CWizard> wizard(mgr, w[0]);
    const W& s = Sacuvan(w[0], mgr, wizard);
    EXPECT_NEAR(0, s.DajDuzinaPrednjegKraja(), 1e-12);
    EXPECT_NEAR(1.0, s.DajVisinaZida(), 1e-9);
    EXPECT_NEAR(std::numbers::pi / 2, s.DajUgaoPrednjeStrane(), 1e-12);
    EXPECT_NEAR(m_ulaz.DajDuzinaZadnjegKraja(), s.DajDuzinaZadnjegKraja(), 1e-12);
    EXPECT_NEAR(m_ulaz.DajDuzinuZida(), s.DajDuzinuZida(), 1e-12);
}

TEST_F(KomandaPotporniZidTest, TheDisplayFlagsDecideWhatIsCreated)
{
    struct Slucaj
    {
        const char* gde;
        int oplata, armatura, kote;
        bool tacka;
        size_t wizardi;
        bool linije, pozicije;
        size_t lanci;
    };
    const Slucaj slucajevi[] = {
        {"both off", 0, 0, 1, false, 0, false, false, 0},
        {"formwork only", 1, 0, 0, true, 1, true, false, 0},
        {"reinforcement only", 0, 1, 1, true, 1, false, true, 0},
        {"formwork with its dimensions", 1, 0, 1, true, 1, true, false, 4},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.gde);
        W ulaz = m_ulaz;
        ulaz.PostaviCrtanjeOplate(c.oplata);
        ulaz.PostaviArmatura(c.armatura);
        ulaz.PostaviKotiranjeOplate(c.kote);
        const size_t wizardi = Wizardi().size(), pozicije = Pozicije().size(), linije = Linije();
        gKoteOplate.clear();
        std::vector<std::wstring> l = c.tacka ? SaTackom(Strane()) : Strane();
        if (c.lanci) l.push_back(L"pt -50,-50");
        Pokreni(&ulaz, l);
        EXPECT_EQ(wizardi + c.wizardi, Wizardi().size());
        EXPECT_EQ(c.linije, Linije() > linije);
        EXPECT_EQ(c.pozicije, Pozicije().size() > pozicije);
        EXPECT_EQ(c.lanci, gKoteOplate.size());
    }
}

TEST_F(KomandaPotporniZidTest, TheFormworkDimensionsTakeFixedFlagsAndTheirStyle)
{
    const AcDbObjectId stil = strana_wizarda::DodajStil(m_db, L"Kote zida");
    strana_wizarda::DodajStil(m_db, L"Kote zida 2", true);
    W ulaz = m_ulaz;
    ulaz.PostaviKotiranjeOplate(1);
    ulaz.PostaviArmatura(0);
    ulaz.PostaviStilKotiranjaOplate(L"Kote zida");
    // A cancelled dimension jig skips only the dimensions.
    std::vector<std::wstring> l = SaTackom(Strane());
    Pokreni(&ulaz, l);
    EXPECT_GT(Linije(), 0u);
    EXPECT_TRUE(gKoteOplate.empty());
    EXPECT_TRUE(UModelu(L"AcDbRotatedDimension").empty());
    l.push_back(L"pt -50,-50");
    Pokreni(&ulaz, l);
    EXPECT_FALSE(UModelu(L"AcDbRotatedDimension").empty());
    // The style found by its exact name became the drawing's current one.
    EXPECT_EQ(stil, m_db.dimstyle());
    // Front, back, top and base, each with its fixed flags, the same distances and style.
    OCArray<CDuz> g[4];
    ulaz.DajIviceZaKotiranje(g[0], g[1], g[2], g[3]);
    struct Ocekivano
    {
        int sleva, odozdo, poravnaj, bezVertikalnih, bezHorizontalnih;
    };
    const Ocekivano o[4] = {{1, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}, {0, 1, 0, 1, 0}};
    ASSERT_EQ(4u, gKoteOplate.size());
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const SKotaOplatePotpornogZida& k = gKoteOplate[i];
        EXPECT_EQ(i, k.strana);
        EXPECT_EQ((size_t)g[i].GetSize(), k.segmenata);
        EXPECT_EQ(o[i].sleva, k.sleva);
        EXPECT_EQ(o[i].odozdo, k.odozdo);
        EXPECT_EQ(o[i].poravnaj, k.poravnaj);
        EXPECT_EQ(o[i].bezVertikalnih, k.bezVertikalnih);
        EXPECT_EQ(o[i].bezHorizontalnih, k.bezHorizontalnih);
        EXPECT_EQ(stil, k.stil);
        EXPECT_EQ(gKoteOplate[0].x, k.x);
        EXPECT_EQ(gKoteOplate[0].y, k.y);
    }
    EXPECT_GT(gKoteOplate[0].x, 0);
    // A name the host lacks keeps the current style.
    gKoteOplate.clear();
    ulaz.PostaviStilKotiranjaOplate(L"Nema ga");
    Pokreni(&ulaz, l);
    ASSERT_EQ(4u, gKoteOplate.size());
    EXPECT_EQ(stil, gKoteOplate[0].stil);
}

TEST_F(KomandaPotporniZidTest, TheReinforcementIsDimensionedThroughTheInterfaceByGroup)
{
    W ulaz = SaMrezama(0, false);
    ulaz.PostaviKotePoduzneSipke(1);
    ulaz.PostaviKoteSerijeUPreseku(1);
    ulaz.PostaviKoteMrezeUPreseku(1);
    // Without a registered interface no dimensions are made.
    Pokreni(&ulaz, SaTackom(Strane()));
    EXPECT_TRUE(gKotirani.empty());

    AKotiranjeInterface::Register(&NapraviZapisnik);
    struct Slucaj
    {
        const char* gde;
        int sipke, serije, mreze;
    };
    const Slucaj slucajevi[] = {
        {"all three", 1, 1, 1}, {"bars only", 1, 0, 0}, {"series and meshes", 0, 1, 1}, {"none", 0, 0, 0}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.gde);
        ulaz.PostaviKotePoduzneSipke(c.sipke);
        ulaz.PostaviKoteSerijeUPreseku(c.serije);
        ulaz.PostaviKoteMrezeUPreseku(c.mreze);
        gKotirani.clear();
        const std::vector<CId> pre = Pozicije(), preMreza = PozicijeMreza();
        Pokreni(&ulaz, SaTackom(Strane()));
        // The groups in order: the bars, the series, the meshes; the sections never.
        std::vector<CId> ocekivano;
        const std::vector<CId> nove = Pozicije(), noveMreze = PozicijeMreza();
        ASSERT_EQ(pre.size() + 7, nove.size());
        if (c.sipke)
            for (size_t i = pre.size(); i + 1 < nove.size(); ++i)
                for (const CId& id : Lista(nove[i], 0, true))
                    ocekivano.push_back(id);
        if (c.serije)
            for (const CId& id : Lista(nove.back(), 1, true))
                ocekivano.push_back(id);
        if (c.mreze)
            for (size_t i = preMreza.size(); i < noveMreze.size(); ++i)
                for (const CId& id : Lista(noveMreze[i], 1, true))
                    ocekivano.push_back(id);
        EXPECT_EQ(ocekivano, gKotirani);
    }
}

TEST_F(KomandaPotporniZidTest, TheStyleChosenOnPage7BecomesTheClassDefault)
{
    AKotiranjeInterface::Register(&NapraviZapisnik);
    const CString pre = CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, (EPodRazredStilaKotiranja)0);
    // A style of the document's bar list other than the class default.
    const CString drugi = L"Druga kota sipke";
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(Sipka);
        ASSERT_TRUE(lista);
        ASSERT_TRUE(lista->Add(-1));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, drugi));
        mgr.closeobj(d);
    }
    ASSERT_NE(pre, drugi);
    // Page 7 starts from the drawing's defaults; the bars' style is chosen there by name.
    W ulaz = m_ulaz;
    ulaz.PostaviKotePoduzneSipke(1);
    std::vector<std::wstring> l = Strane();
    l.insert(l.end() - 1, L"item 26127 \"" + std::wstring(drugi.GetString()) + L"\"");
    Pokreni(&ulaz, SaTackom(l));
    EXPECT_FALSE(gKotirani.empty());
    // It stays the class's default after the command.
    EXPECT_EQ(drugi, CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, (EPodRazredStilaKotiranja)0));
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    {
        CBaseManager mgr;
        TOtvoreno<const CWizard> wizard(mgr, w[0]);
        EXPECT_EQ(drugi, Sacuvan(w[0], mgr, wizard).DajStilKotePoduzneSipke());
    }
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, pre, (EPodRazredStilaKotiranja)0);
}

TEST_F(KomandaPotporniZidTest, AFormworkShortOfNumbersShowsTheMessageAndKeepsWhatCameBefore)
{
    // Six free bar numbers for seven positions: no bar, no position; the outline stays.
    ASSERT_NO_FATAL_FAILURE(Zauzmi(6));
    const std::vector<CId> pre = Pozicije();
    testing::internal::CaptureStderr();
    Pokreni(&m_ulaz, SaTackom(Strane()));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find(kNemaMesta));
    EXPECT_EQ(pre, Pozicije());
    EXPECT_GT(Linije(), 0u);
    EXPECT_EQ(1u, Wizardi().size());
}

TEST_F(KomandaPotporniZidTest, AFormworkShortOfMeshNumbersKeepsTheBars)
{
    // Four distinct meshes, three free mesh numbers: the bars of the run stay, no mesh position.
    ASSERT_NO_FATAL_FAILURE(Zauzmi(3, true));
    const std::vector<CId> preMreza = PozicijeMreza();
    const W ulaz = SaMrezama();
    testing::internal::CaptureStderr();
    Pokreni(&ulaz, SaTackom(Strane()));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find(kNemaMesta));
    EXPECT_EQ(preMreza, PozicijeMreza());
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    const SSadrzaj s = Sadrzaj(w[0], {}, preMreza);
    EXPECT_EQ(7, s.pozicija);
    EXPECT_EQ(0, s.mreze);
    EXPECT_GT(Linije(), 0u);
}

TEST_F(KomandaPotporniZidTest, ACancelledPlacementKeepsOnlyTheStoredInput)
{
    Pokreni(&m_ulaz, Strane());
    EXPECT_EQ(1u, Wizardi().size());
    EXPECT_TRUE(UModelu().empty());
    EXPECT_TRUE(Pozicije().empty());
}

TEST_F(KomandaPotporniZidTest, EditingAWallReopensItsStoredInput)
{
    Pokreni(nullptr, SaTackom(Strane()));
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    const size_t pozicija = Pozicije().size();
    // EElem at a point halfway along a longitudinal series: "Kraj" without a change reuses the
    // stored wizard.
    std::wstring tacka;
    {
        const std::vector<CId> serije = Lista(Pozicije().back(), 1, true);
        ASSERT_FALSE(serije.empty());
        CBaseManager mgr;
        TOtvoreno<const ASerija> serija(mgr, serije.front());
        ASSERT_TRUE(serija);
        const CPoliLinija3d& linija = serija->GetLinijaSerije().GetPoli3d();
        ASSERT_GE(linija.BrojCvorova(), 2);
        const CTacka& a = linija.GetCvor(0);
        const CTacka& b = linija.GetCvor(1);
        tacka = L"pick @" + std::to_wstring((a.GetX() + b.GetX()) / 2) + L"," +
                std::to_wstring((a.GetY() + b.GetY()) / 2);
    }
    const auto eelem = [&](const std::vector<std::wstring>& linije)
    {
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        host::Input().Clear();
        host::Input().Push(tacka.c_str());
        for (const std::wstring& l : linije)
            host::Input().Push(l.c_str());
        WizardEdit();
        ui::SetDriver(pre);
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
    };
    eelem(SaTackom(Strane()));
    EXPECT_EQ(w, Wizardi());
    EXPECT_EQ(2 * pozicija, Pozicije().size());
    // One value changed on page 1 (the toe's length picked as 50 units): a second stored input,
    // the first wall kept.
    std::vector<std::wstring> l = {Dijalog(1), L"click " + std::to_wstring(CPotporniZid1Dlg::DugmeIzbora(8)),
                                   L"pt 0,0", L"pt 50,0"};
    for (const std::wstring& s : Strane())
        l.push_back(s);
    eelem(SaTackom(l));
    EXPECT_EQ(2u, Wizardi().size());
    EXPECT_EQ(3 * pozicija, Pozicije().size());
}
} // namespace
} // namespace KomandaPotporniZidTests
