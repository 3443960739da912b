// The stair command driven as a script: the factory stair end to end, the pages forward and back
// with a pick and its zero-length rules, the views that decide what is created, a cancelled
// placement, a formwork one number short, the formwork dimensions with their style, undo of the
// whole run; the resource stack and the large-coordinate check as before on every way out.
#include "elementwizards/stair/ui/KomandaJednokrakoStepeniste.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/framework/ui/tests/KomandaWizarda.h"
#include "elementwizards/stair/ui/StranicaStepenista.h"
#include "elementwizards/stair/ui/tests/StraniceStepenistaFixture.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/ScratchFolder.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace KomandaJednokrakoStepenisteTests
{
namespace
{
using W = CWizardJednokrakoStepeniste;
using namespace komanda_wizarda;

class KomandaJednokrakoStepenisteTest : public StraniceStepenistaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StraniceStepenistaFixture::SetUp());
        m_preModul = ghElementWizardsInstance;
        static const int modul = 0;
        ghElementWizardsInstance = (HINSTANCE)&modul;
        RegistrujStraniceStepenista(ghElementWizardsInstance);
        m_ulaz.SetFabrickeVrednosti();
    }
    void TearDown() override
    {
        ghElementWizardsInstance = m_preModul;
        StraniceStepenistaFixture::TearDown();
    }

    // The command on the input answered by the lines.
    static void Pokreni(const W* ulaz, const std::vector<std::wstring>& linije)
    {
        komanda_wizarda::Pokreni([ulaz] { KomandaJednokrakoStepeniste(ulaz); }, linije);
    }
    // Forward through all five pages.
    static std::vector<std::wstring> Strane()
    {
        std::vector<std::wstring> l;
        for (int d = 26018; d <= 26022; ++d)
        {
            l.push_back(L"dialog " + std::to_wstring(d));
            l.push_back(L"click 26000");
        }
        return l;
    }
    static std::vector<std::wstring> SaTackom(std::vector<std::wstring> l)
    {
        l.push_back(L"pt 100,50");
        return l;
    }

    // What the current formwork's positions hold.
    struct SSadrzaj
    {
        int pozicija = 0, sipke = 0, preseci = 0, osnove = 0, gornje = 0, donje = 0;
        int bezWizarda = 0;
        std::vector<int> naPoziciji; // entities per position
    };
    static SSadrzaj Sadrzaj(const CId& wizard, const std::vector<CId>& pre = {})
    {
        SSadrzaj s;
        for (const CId& p : Pozicije())
        {
            if (std::find(pre.begin(), pre.end(), p) != pre.end()) continue;
            ++s.pozicija;
            int n = 0;
            for (int lista : {0, 1})
                for (const CId& id : Lista(p, lista, true))
                {
                    ++n;
                    CBaseManager mgr;
                    S4Entity* e = mgr.getentR(id);
                    if (!e) continue;
                    if (const auto* i = dynamic_cast<const AInstanca*>(e); !i || i->GetWizard() != wizard)
                        ++s.bezWizarda;
                    if (dynamic_cast<const CSipka*>(e)) ++s.sipke;
                    if (dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(e)) ++s.preseci;
                    if (dynamic_cast<const CKonstSerijaUosnovi*>(e))
                    {
                        ++s.osnove;
                        const std::wstring lejer = e->layer();
                        if (lejer == L"S4_GZ") ++s.gornje;
                        if (lejer == L"S4_DZ") ++s.donje;
                    }
                    mgr.closeent(e);
                }
            s.naPoziciji.push_back(n);
        }
        return s;
    }
    HINSTANCE m_preModul = nullptr;
    W m_ulaz;
};

TEST_F(KomandaJednokrakoStepenisteTest, TheFactoryStairEndToEnd)
{
    Pokreni(&m_ulaz, SaTackom(Strane()));
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    // Four main groups (the single bars take two) and the transverse position with 6 series in
    // cross section and 6 in plan.
    const SSadrzaj s = Sadrzaj(w[0]);
    EXPECT_EQ(5, s.pozicija);
    EXPECT_EQ(4, s.sipke);
    EXPECT_EQ(6, s.preseci);
    EXPECT_EQ(4 + 6, s.osnove);
    EXPECT_EQ(s.osnove, s.gornje + s.donje);
    EXPECT_GT(s.gornje, 0);
    EXPECT_GT(s.donje, 0);
    EXPECT_EQ(0, s.bezWizarda);
    // The numbers 1 to 5 in plan order, the transverse bars first.
    std::vector<int> brojevi;
    for (const CId& id : Pozicije())
    {
        CBaseManager mgr;
        TOtvoreno<const CPozicijaSipke> p(mgr, id);
        ASSERT_TRUE(p);
        brojevi.push_back(p->GetRedniBroj());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), brojevi);
    EXPECT_EQ(12, s.naPoziciji[0]);
    // The series in cross section lie in the side view at the placed point, the series in plan
    // in the top view above it.
    double presekMin = 1e300, presekMax = -1e300, osnovaMin = 1e300;
    for (const CId& id : Lista(Pozicije().front(), 1, true))
    {
        CBaseManager mgr;
        TOtvoreno<const ASerija> serija(mgr, id);
        ASSERT_TRUE(serija);
        const CPoliLinija3d& linija = serija->GetLinijaSerije().GetPoli3d();
        const bool presek = dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(&*serija) != nullptr;
        for (int i = 0; i < linija.BrojCvorova(); ++i)
        {
            const double y = linija.GetCvor(i).GetY();
            if (presek)
            {
                presekMin = std::min(presekMin, y);
                presekMax = std::max(presekMax, y);
            }
            else
                osnovaMin = std::min(osnovaMin, y);
        }
    }
    EXPECT_GE(presekMin, 50 - 1e-9);
    EXPECT_GT(osnovaMin, presekMax);
    // The formwork of both views on its layer.
    const std::vector<AcDbObjectId> oplata = UModelu(L"AcDbPolyline");
    ASSERT_FALSE(oplata.empty());
    for (const AcDbObjectId& id : oplata)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
        EXPECT_EQ(std::wstring(L"S4_OP"), std::wstring(e->layer()));
        e->close();
    }
    // An outside reader takes the saved drawing without a complaint.
    ASSERT_NO_FATAL_FAILURE(CitljivSpolja(m_db, "stair.dxf"));
    // The same input again shares the stored wizard; a changed display flag adds one.
    Pokreni(&m_ulaz, SaTackom(Strane()));
    EXPECT_EQ(w, Wizardi());
    W druga = m_ulaz;
    druga.m_bPunPrikazSerijeUOsnovi = 1;
    Pokreni(&druga, SaTackom(Strane()));
    EXPECT_EQ(2u, Wizardi().size());
}

TEST_F(KomandaJednokrakoStepenisteTest, TheViewsDecideWhatIsCreated)
{
    struct Slucaj
    {
        const char* gde;
        int saStrane, odozgo, armatura;
        bool tacka;
        int wizardi, pozicije, sipke, preseci, osnove;
    };
    const Slucaj slucajevi[] = {
        {"both views off", 0, 0, 1, false, 0, 0, 0, 0, 0},
        {"side view only", 1, 0, 1, true, 1, 5, 4, 6, 0},
        {"top view only", 0, 1, 1, true, 1, 5, 0, 0, 10},
        {"no reinforcement", 1, 1, 0, true, 1, 0, 0, 0, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.gde);
        W ulaz = m_ulaz;
        ulaz.m_bPogledSaStrane = c.saStrane;
        ulaz.m_bPogledOdozgo = c.odozgo;
        ulaz.m_bPrikazArmature = c.armatura;
        const std::vector<CId> wizardi = Wizardi(), pozicije = Pozicije();
        const size_t linija = UModelu(L"AcDbPolyline").size();
        Pokreni(&ulaz, c.tacka ? SaTackom(Strane()) : Strane());
        const std::vector<CId> posle = Wizardi();
        ASSERT_EQ(wizardi.size() + c.wizardi, posle.size());
        const SSadrzaj s = Sadrzaj(c.wizardi ? posle.back() : CId(), pozicije);
        EXPECT_EQ(c.pozicije, s.pozicija);
        EXPECT_EQ(c.sipke, s.sipke);
        EXPECT_EQ(c.preseci, s.preseci);
        EXPECT_EQ(c.osnove, s.osnove);
        EXPECT_EQ(0, s.bezWizarda);
        // No position is left without an entity.
        for (int n : s.naPoziciji)
            EXPECT_GT(n, 0);
        EXPECT_EQ(c.tacka, UModelu(L"AcDbPolyline").size() > linija);
    }
}

TEST_F(KomandaJednokrakoStepenisteTest, PagesGoBackAndPicksFollowTheirZeroRules)
{
    // Zero-length picks: page 1 codes 6, 7, 10, 13 and 16, all of pages 2 and 3 save code 3 on
    // page 2, never on page 4.
    struct Slucaj
    {
        int strana, kod;
        bool nula;
    };
    const Slucaj slucajevi[] = {{1, 2, false}, {1, 5, false}, {1, 6, true},   {1, 7, true},  {1, 10, true},
                                {1, 13, true}, {1, 16, true}, {1, 15, false}, {2, 3, false}, {2, 4, true},
                                {2, 12, true}, {3, 3, true},  {3, 11, true},  {4, 3, false}};
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(c.nula, NulaDozvoljenaStepeniste(c.strana, c.kod)) << c.strana << " " << c.kod;

    // The height picked on page 1 (cm), the step cladding of 0, a cancelled pick; back from page
    // 2 to page 1 keeps them; cancel on page 3 creates nothing.
    Pokreni(nullptr, {L"dialog 26018", L"click 26152",  L"pt 0,0",       L"pt 0,90",      L"dialog 26018",
                      L"click 26132",  L"pt 5,5",       L"pt 5,5",       L"dialog 26018", L"click 26123",
                      L"pt 0,0",       L"esc",          L"dialog 26018", L"click 26000",  L"dialog 26019",
                      L"click 26001",  L"dialog 26018", L"click 26000",  L"dialog 26019", L"click 26000",
                      L"dialog 26020", L"cancel"});
    EXPECT_TRUE(Wizardi().empty());
    EXPECT_TRUE(UModelu().empty());
    // A pick of page 4 cancelled shows page 4 again: only page 5 finishes the pages.
    Pokreni(nullptr,
            {L"dialog 26018", L"click 26000", L"dialog 26019", L"click 26000", L"dialog 26020",
             L"click 26000", L"dialog 26021", L"click 26220", L"pt 0,0", L"esc", L"dialog 26021", L"cancel"});
    EXPECT_TRUE(Wizardi().empty());

    // The same picks carried into the stored input.
    Pokreni(nullptr, {L"dialog 26018", L"click 26152", L"pt 0,0", L"pt 0,90", L"dialog 26018", L"click 26132",
                      L"pt 5,5", L"pt 5,5", L"dialog 26018", L"click 26000", L"dialog 26019", L"click 26000",
                      L"dialog 26020", L"click 26000", L"dialog 26021", L"click 26000", L"dialog 26022",
                      L"click 26000", L"pt 0,0"});
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    CBaseManager mgr;
    TOtvoreno<const CWizard> wizard(mgr, w[0]);
    ASSERT_TRUE(wizard && wizard->HasData());
    const auto& s = dynamic_cast<const W&>(wizard->GetData());
    EXPECT_NEAR(0.9, s.m_dVisina, 1e-9);
    EXPECT_NEAR(0, s.m_dOblogaStepenika, 1e-12);
    wizard.Zatvori();

    // EElem on a created series in plan reopens that input: the same stair again shares its
    // stored wizard.
    const size_t pozicija = Pozicije().size();
    // A point halfway along the last main group's series in plan.
    std::wstring tacka;
    {
        const std::vector<CId> serije = Lista(Pozicije().back(), 1, true);
        ASSERT_FALSE(serije.empty());
        TOtvoreno<const ASerija> serija(mgr, serije.front());
        ASSERT_TRUE(serija);
        const CPoliLinija3d& linija = serija->GetLinijaSerije().GetPoli3d();
        ASSERT_GE(linija.BrojCvorova(), 2);
        const CTacka& a = linija.GetCvor(0);
        const CTacka& b = linija.GetCvor(linija.BrojCvorova() - 1);
        tacka = L"pick @" + std::to_wstring((a.GetX() + b.GetX()) / 2) + L"," +
                std::to_wstring((a.GetY() + b.GetY()) / 2);
    }
    host::ScriptDriver skript;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&skript);
    host::Input().Clear();
    host::Input().Push(tacka.c_str());
    for (const std::wstring& l : SaTackom(Strane()))
        host::Input().Push(l.c_str());
    WizardEdit();
    ui::SetDriver(pre);
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    EXPECT_TRUE(host::Input().Empty());
    host::Input().Clear();
    EXPECT_EQ(w, Wizardi());
    EXPECT_EQ(2 * pozicija, Pozicije().size());
}

TEST_F(KomandaJednokrakoStepenisteTest, ACancelledPlacementKeepsOnlyTheStoredInput)
{
    Pokreni(&m_ulaz, Strane());
    EXPECT_EQ(1u, Wizardi().size());
    EXPECT_TRUE(UModelu().empty());
    EXPECT_TRUE(Pozicije().empty());
}

TEST_F(KomandaJednokrakoStepenisteTest, OneNumberShortAddsNoReinforcement)
{
    // Five numbers wanted (four groups and the transverse bars), four free.
    ASSERT_NO_FATAL_FAILURE(Zauzmi(4));
    const std::vector<CId> pre = Pozicije();
    std::vector<std::wstring> linije = SaTackom(Strane());
    Pokreni(&m_ulaz, linije);
    // The message box took its default answer; the formwork outline stays, no position is added.
    EXPECT_EQ(pre, Pozicije());
    EXPECT_FALSE(UModelu(L"AcDbPolyline").empty());
}

TEST_F(KomandaJednokrakoStepenisteTest, TheFormworkDimensionsTakeTheirStyle)
{
    const AcDbObjectId stil = strana_wizarda::DodajStil(m_db, L"Kote stepenista");
    strana_wizarda::DodajStil(m_db, L"Kote stepenista 2", true);
    W ulaz = m_ulaz;
    ulaz.m_bKoteOplate = 1;
    ulaz.m_bPrikazArmature = 0;
    ulaz.m_strStilKoteOplate = L"Kote stepenista";
    // A cancelled dimension jig skips only the dimensions.
    std::vector<std::wstring> linije = SaTackom(Strane());
    Pokreni(&ulaz, linije);
    EXPECT_FALSE(UModelu(L"AcDbPolyline").empty());
    EXPECT_TRUE(UModelu(L"AcDbRotatedDimension").empty());
    linije.push_back(L"pt -50,-50");
    Pokreni(&ulaz, linije);
    EXPECT_FALSE(UModelu(L"AcDbRotatedDimension").empty());
    // The style found by its exact name becomes the drawing's current one.
    EXPECT_EQ(stil, m_db.dimstyle());
}

TEST_F(KomandaJednokrakoStepenisteTest, SeriesInPlanAreDimensionedWhenAsked)
{
    const CString podrazumevani =
        CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUOsnovi, (EPodRazredStilaKotiranja)0);
    Pokreni(&m_ulaz, SaTackom(Strane()));
    EXPECT_TRUE(UModelu(L"CKota").empty());
    W ulaz = m_ulaz;
    ulaz.m_bKoteSerijeUOsnovi = 1;
    Pokreni(&ulaz, SaTackom(Strane()));
    // One dimension for each series in plan: four main groups and six transverse series.
    EXPECT_EQ(10u, UModelu(L"CKota").size());
    CDefaultStilKoteEntiteta::Objekat().Postavi(SerijaUOsnovi, podrazumevani, (EPodRazredStilaKotiranja)0);
}

TEST_F(KomandaJednokrakoStepenisteTest, UndoOfTheRunRemovesEverything)
{
    {
        CBaseManager mgr(&m_db, etlLevel3);
        Pokreni(&m_ulaz, SaTackom(Strane()));
        ASSERT_FALSE(UModelu().empty());
        mgr.commit(false);
    }
    EXPECT_TRUE(UModelu().empty());
    EXPECT_TRUE(Pozicije().empty());
    EXPECT_TRUE(Wizardi().empty());
}
} // namespace
} // namespace KomandaJednokrakoStepenisteTests
