#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/MaliRecnik.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "host/AcEdJig.h"
#include "host/DocManager.h"
#include "command/core/KotiranjeInterface.h"
#include "testkit/PozicijeOplataFixture.h"
#include "host/ScriptInput.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "os/MessageBox.h"
#include "ui/CDialog.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace KomandeSerijaTests
{
namespace
{
// The script driver that also keeps the caption and text of each product message box.
class Skripta : public host::ScriptDriver
{
public:
    bool TakesDialog(const CDialog& dialog) const override
    {
        if (CWnd* poruka = dialog.GetDlgItem(15002)) poruka->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        m_poruke.push_back({m_tekst.GetString(), caption});
        return host::ScriptDriver::OnNumberedMessageBox(caption);
    }
    mutable CString m_tekst;
    std::vector<std::pair<std::wstring, std::wstring>> m_poruke;
};

const int kModul = 0;

// Records each dimensioning it is asked for.
std::vector<std::pair<CId, bool>> gKotirano;
class CKotiranje : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool varijanta) override { gKotirano.push_back({entitet, varijanta}); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

class KomandeSerijaTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_skripta);
        gKotirano.clear();
        CKonstSerijaUosnoviDlg::RegistrujResurse((HINSTANCE)&kModul);
        CKonstSerijaPoDlg::RegistrujResurse((HINSTANCE)&kModul);
        CPromSerijaUosnoviDlg::RegistrujResurse((HINSTANCE)&kModul);
        CPromSerijaPoduzniDlg::RegistrujResurse((HINSTANCE)&kModul);
        CPromSerijaPoprecniDlg::RegistrujResurse((HINSTANCE)&kModul);
        os::ClearMessageBoxLog();
        ghKomandeSerijaModul = (HINSTANCE)&kModul;
        AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CKotiranje); });
    }
    void TearDown() override
    {
        AKotiranjeInterface::Register(nullptr);
        ui::SetDriver(m_pre);
        PozicijeOplataFixture::TearDown();
    }
    // Takes the drawn bars out of the constant polyline position.
    void IsprazniKonstantnu()
    {
        MenjajObjekat<CPozicijaSipke>(m_konst, [](CPozicijaSipke& p)
                                      { std::unique_ptr<AEntityIdArray>(p.EntityArrayW(0))->UkloniSve(); });
    }
    std::vector<std::wstring> Poruke() const
    {
        std::vector<std::wstring> tekstovi;
        for (const auto& [tekst, naslov] : m_skripta.m_poruke)
        {
            EXPECT_EQ(L"Greska", naslov);
            tekstovi.push_back(tekst);
        }
        return tekstovi;
    }

    // The series of the positions a series in section can take, in order.
    std::vector<CId> SerijeUPresecima()
    {
        std::vector<CId> sve;
        for (const CId& p : {m_konst, m_krug, m_prazna})
            for (const CId& id : Lista(p, 1))
                sve.push_back(id);
        return sve;
    }
    // The one series that is new against the list before.
    CId Nova(std::vector<CId> const& pre)
    {
        CId nova;
        for (const CId& id : SerijeUPresecima())
            if (std::find(pre.begin(), pre.end(), id) == pre.end())
            {
                EXPECT_TRUE(nova.IsNull());
                nova = id;
            }
        return nova;
    }
    // The dimension-line option of the first style of the class.
    template <class TLista> void KotnaLinijaPrvogStila(EKlasaStilaKotiranja klasa, int kotna)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<TLista*>(d->GetStilKoteW().ConfigListW(klasa));
        ASSERT_TRUE(lista && lista->Count() > 0);
        for (int i = 0; i < lista->Count(); ++i)
            lista->DataSetW(i).m_stilOznake.m_bKotnaLinija = kotna;
        mgr.closeobj(d);
    }

    // Fills the current formwork up to the number of positions.
    void PopuniTekucuOplatu(int broj)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplataA));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        while (lista->BrojElemenata() < broj)
            lista->DodajNovi(new CPozicijaSipke, mgr);
        mgr.closeobj(o);
    }
    template <class T> bool Je(const CId& id)
    {
        CBaseManager mgr(&m_db);
        S4Object* o = mgr.getobjR(id);
        const bool je = dynamic_cast<T*>(o) != nullptr;
        if (o) mgr.closeobj(o);
        return je;
    }
    bool Postoji(const CId& entitet)
    {
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(entitet);
        if (e) mgr.closeent(e);
        return e != nullptr;
    }
    CId Roditelj(const CId& entitet)
    {
        return CitajEntitet<S4Entity, CId>(entitet, [](const S4Entity& e) { return e.GetParent(); });
    }

    // A dialog step of a variable series dialog: the position is chosen and OK pressed; the new
    // series' id goes to nova when given.
    template <class TDijalog>
    static std::function<void(TDijalog&)> NaPoziciji(const CId& pozicija, CId* nova = nullptr)
    {
        return [pozicija, nova](TDijalog& d)
        {
            d.PromenaPozicije(pozicija);
            d.OnOK();
            if (nova) *nova = d.m_idNoveSerije;
        };
    }

    Skripta m_skripta;
    ui::Driver* m_pre = nullptr;
};

TEST_F(KomandeSerijaTest, OnlyAConstantPolylinePositionWithADrawnBarAllowsASeries)
{
    EXPECT_EQ(1, PostojiSipkaZaSeriju());

    // Circles, spirals and variable positions with bars, and an empty constant one, do not count.
    IsprazniKonstantnu();
    U(m_krug, 0, new CSipka);
    U(m_spirala, 0, new CSipka);
    U(m_prom, 0, new CSipka);
    EXPECT_EQ(0, PostojiSipkaZaSeriju());

    // KSO says so before it asks for anything.
    KSO();
    EXPECT_EQ(std::vector<std::wstring>{L"Ne postoje sipke sa kojima se moze napraviti serija"}, Poruke());
    EXPECT_EQ(std::wstring::npos, Output().find(L"Selektovanje sipke"));

    // A constant polyline position in the second formwork is found.
    U(m_pozicijaB, 0, new CReprezent);
    EXPECT_EQ(1, PostojiSipkaZaSeriju());
}

TEST_F(KomandeSerijaTest, CirclesSpiralsAndVariablePositionsAreRefusedShapeFirst)
{
    struct Case
    {
        CId sipka;
        const wchar_t* poruka;
    };
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    const CId promKrug = Pozicija(m_oplataB, new CVarPozicijaSipke, 7, krug);
    const Case cases[] = {
        {U(m_krug, 0, new CSipka), L"Ne moze se napraviti serija sa kruznom sipkom."},
        {U(m_spirala, 0, new CSipka), L"Ne moze se napraviti serija sa spiralnom sipkom."},
        {U(m_prom, 0, new CSipka), L"Ne moze se napraviti serija od promenljive pozicije."},
        // The shape is checked before the position.
        {U(promKrug, 0, new CSipka), L"Ne moze se napraviti serija sa kruznom sipkom."},
        {m_sipka, nullptr},
        {m_reprezent, nullptr},
    };
    for (const Case& c : cases)
    {
        m_skripta.m_poruke.clear();
        EXPECT_EQ(c.poruka == nullptr, MozeSerijaOdSipke(c.sipka));
        const std::vector<std::wstring> ocekivano =
            c.poruka ? std::vector<std::wstring>{c.poruka} : std::vector<std::wstring>{};
        EXPECT_EQ(ocekivano, Poruke());
    }
}

TEST_F(KomandeSerijaTest, TheBarGivesWayToTheSeriesOnlyWhenOneWasMade)
{
    // No series: the bar stays and nothing is dimensioned.
    ZameniSipkuSerijom(m_sipka, CId());
    EXPECT_EQ((std::vector<CId>{m_sipka, m_reprezent}), Lista(m_konst, 0));
    EXPECT_TRUE(gKotirano.empty());

    const CId serija = m_serije[0];
    ZameniSipkuSerijom(m_sipka, serija);
    EXPECT_EQ(std::vector<CId>{m_reprezent}, Lista(m_konst, 0));
    {
        CBaseManager mgr(&m_db);
        EXPECT_EQ(nullptr, mgr.getentR(m_sipka));
    }
    ASSERT_EQ(1u, gKotirano.size());
    EXPECT_EQ(serija, gKotirano[0].first);
    EXPECT_FALSE(gKotirano[0].second);

    // A representative the same way; without a dimensioning module nothing more happens.
    AKotiranjeInterface::Register(nullptr);
    ZameniSipkuSerijom(m_reprezent, serija);
    EXPECT_TRUE(Lista(m_konst, 0).empty());
    EXPECT_EQ(1u, gKotirano.size());
}
TEST_F(KomandeSerijaTest, KsoTurnsThePickedBarIntoASeriesOfItsPosition)
{
    // The bar's long leg runs along X from the origin; the series line crosses it at x = 50.
    Answer({L"pick last:S4SIPKA @50,0", L"pt 50,-20", L"pt 50,60", L"enter", L"dialog 10005", L"ok"});
    const int dubina = acDocManager->resourceHandleDepth();
    KSO();
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    EXPECT_NE(std::wstring::npos, Output().find(L"Selektovanje sipke"));
    EXPECT_EQ(std::vector<CId>{m_reprezent}, Lista(m_konst, 0));
    const std::vector<CId> serije = Lista(m_konst, 1);
    ASSERT_EQ(m_serije.size() + 1, serije.size());
    const CId nova = serije.back();
    {
        CBaseManager mgr(&m_db);
        EXPECT_EQ(nullptr, mgr.getentR(m_sipka));
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(nova));
        ASSERT_TRUE(s);
        EXPECT_NEAR(80, s->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 1), 1e-6);
        mgr.closeent(s);
    }
    ASSERT_EQ(1u, gKotirano.size());
    EXPECT_EQ(nova, gKotirano[0].first);
    EXPECT_FALSE(gKotirano[0].second);
}

TEST_F(KomandeSerijaTest, KsoFindsAMovedBarWhereItLies)
{
    MenjajEntitet<CSipka>(m_sipka,
                          [](CSipka& s)
                          {
                              CTransform t;
                              t.SetJed();
                              t.Transliraj(CVektor(1000, 500, 0));
                              s.SetTransform(t);
                          });
    Answer(
        {L"pick last:S4SIPKA @1050,500", L"pt 1050,480", L"pt 1050,560", L"enter", L"dialog 10005", L"ok"});
    KSO();
    EXPECT_EQ(std::vector<CId>{m_reprezent}, Lista(m_konst, 0));
    EXPECT_EQ(m_serije.size() + 1, Lista(m_konst, 1).size());
}

TEST_F(KomandeSerijaTest, KsoCancelledInTheDialogKeepsTheBar)
{
    Answer({L"pick last:S4SIPKA @50,0", L"pt 50,-20", L"pt 50,60", L"enter", L"dialog 10005", L"cancel"});
    KSO();
    EXPECT_EQ((std::vector<CId>{m_sipka, m_reprezent}), Lista(m_konst, 0));
    EXPECT_EQ(m_serije.size(), Lista(m_konst, 1).size());
    EXPECT_TRUE(gKotirano.empty());
}
TEST_F(KomandeSerijaTest, KsPodMakesTheSeriesOfTheChosenRowAndPlacesItsDimensionLine)
{
    const std::vector<CId> pre = SerijeUPresecima();
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"enter", L"dialog 10007", L"ok", L"pt 50,80"});
    const int dubina = acDocManager->resourceHandleDepth();
    KSPod();
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    EXPECT_NE(std::wstring::npos, Output().find(L"Polozaj linije serije:"));
    const CId nova = Nova(pre);
    ASSERT_FALSE(nova.IsNull());
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(mgr.getentR(nova));
    ASSERT_TRUE(s);
    EXPECT_EQ(1, s->GetCrtajKotnuLiniju());
    EXPECT_EQ(CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoduznomPreseku, 0), s->GetStilKotiranja());
    EXPECT_NEAR(100, s->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0), 1e-6);
    // The dimension line stands at the picked point: placing it there again changes nothing.
    CLinijaSerije tamo = s->GetLinijaSerije();
    tamo.SetRefTackuKotneLinije(CTacka(50, 80, 0), 0, CToler::gDefltTol);
    EXPECT_TRUE(
        tamo.GetRefTackuKotneLinije(CToler::gDefltTol)
            .IsEqual(s->GetLinijaSerije().GetRefTackuKotneLinije(CToler::gDefltTol), CToler::gDefltTol));
    mgr.closeent(s);
    ASSERT_EQ(1u, gKotirano.size());
    EXPECT_EQ(nova, gKotirano[0].first);
    EXPECT_FALSE(gKotirano[0].second);
}

TEST_F(KomandeSerijaTest, EscAtTheDimensionLineWithdrawsTheSeries)
{
    const std::vector<CId> pre = SerijeUPresecima();
    Answer({L"pt 0,0", L"pt 100,0", L"kw Kraj", L"enter", L"dialog 10007", L"ok", L"esc"});
    KSPop();
    EXPECT_NE(std::wstring::npos, Output().find(L"Polozaj linije serije:"));
    EXPECT_EQ(pre, SerijeUPresecima());
    EXPECT_TRUE(gKotirano.empty());
}

TEST_F(KomandeSerijaTest, AStyleWithoutDimensionLineAsksForNoPlaceAndNoDimensioning)
{
    KotnaLinijaPrvogStila<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku, 0);
    KotnaLinijaPrvogStila<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku, 0);
    // Each command with its answers.
    const std::function<void()> komande[] = {
        []
        {
            Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"enter", L"dialog 10007", L"ok"});
            KSPod();
        },
        []
        {
            Answer({L"pt 0,0", L"pt 100,0", L"kw Kraj", L"enter", L"dialog 10007", L"ok"});
            KSPop();
        },
    };
    for (const auto& komanda : komande)
    {
        const std::vector<CId> pre = SerijeUPresecima();
        komanda();
        const CId nova = Nova(pre);
        ASSERT_FALSE(nova.IsNull());
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(nova));
        ASSERT_TRUE(s);
        EXPECT_EQ(1, s->GetCrtajKotnuLiniju());
        mgr.closeent(s);
    }
    EXPECT_EQ(std::wstring::npos, Output().find(L"Polozaj linije serije:"));
    EXPECT_TRUE(gKotirano.empty());
}

TEST_F(KomandeSerijaTest, KsPodCancelledInTheDialogMakesNothing)
{
    const std::vector<CId> pre = SerijeUPresecima();
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"enter", L"dialog 10007", L"cancel"});
    KSPod();
    EXPECT_EQ(pre, SerijeUPresecima());
    EXPECT_TRUE(gKotirano.empty());
}
TEST_F(KomandeSerijaTest, TheDimensionOffsetsFollowTheSeriesOwnSizeFactorOnlyInLongitudinalSection)
{
    // A dimension line inside the height moves the default intermediate dimensions out of the
    // strip by the size value of the kind: KSPod with the series' factor, KSPop with 1.
    const CParametriPrikazaEntiteta poduzni = g_parametriIzgledaSerijePoduzPresek;
    const CParametriPrikazaEntiteta poprecni = g_parametriIzgledaSerijePopPresek;
    auto odstojanje = [&](bool poduzni, double koef)
    {
        g_parametriIzgledaSerijePoduzPresek.m_dKoefVelKote = koef;
        g_parametriIzgledaSerijePopPresek.m_dKoefVelKote = koef;
        const std::vector<CId> pre = SerijeUPresecima();
        Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"enter", L"dialog 10007", L"ok", L"pt 50,25"});
        if (poduzni)
            KSPod();
        else
            KSPop();
        const CId nova = Nova(pre);
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(nova));
        EXPECT_TRUE(s);
        if (!s) return 0.0;
        EXPECT_NEAR(koef, s->GetKoefVelKote(), 1e-12);
        const double o = s->GetLinijaSerije().GetSegmenteLS()[0].GetOdstojanje();
        mgr.closeent(s);
        return o;
    };
    const double v = ASerija::VertGabKote(eKonstSerijaUPoduznomPreseku, 1.0);
    ASSERT_GT(v, 0);
    EXPECT_NEAR(2 * v, std::abs(odstojanje(true, 3) - odstojanje(true, 1)), 1e-9);
    EXPECT_NEAR(0, odstojanje(false, 3) - odstojanje(false, 1), 1e-9);
    g_parametriIzgledaSerijePoduzPresek = poduzni;
    g_parametriIzgledaSerijePopPresek = poprecni;
}

// The series area of the variable commands: a 100 x 50 rectangle, its series line as it comes.
const std::initializer_list<const wchar_t*> kOblast = {L"pt 0,0",  L"pt 100,0", L"pt 100,50",
                                                       L"pt 0,50", L"enter",    L"enter"};

// The three variable series commands with the answers that reach their dialogs.
struct SPromKomanda
{
    const char* ime;
    void (*komanda)();
    std::initializer_list<const wchar_t*> doDijaloga;
};
const SPromKomanda kPromKomande[] = {
    {"PSO", &PSO, kOblast},
    {"PSPod", &PSPod, kOblast},
    {"PSPop", &PSPop, {L"pt 0,0", L"pt 100,0", L"kw Kraj", L"enter"}},
};

TEST_F(KomandeSerijaTest, TheVariableCommandsNeedRoomForANewPositionInTheCurrentFormwork)
{
    // The message is translated once and shown as it is.
    CMaliRecnik recnik(
        {SUlnEntry{L"U tekucoj oplati nema mesta za novu poziciju.", L"No room for a new position."},
         SUlnEntry{L"Greska", L"Error"}});
    ASSERT_TRUE(recnik.Spreman());
    PopuniTekucuOplatu(9998);
    for (const SPromKomanda& k : kPromKomande)
    {
        SCOPED_TRACE(k.ime);
        m_skripta.m_poruke.clear();
        Output();
        host::Input().Clear();
        k.komanda();
        EXPECT_TRUE(m_skripta.m_poruke.empty());
        EXPECT_NE(std::wstring::npos, Output().find(L"tacka")) << "the series input started";
    }
    PopuniTekucuOplatu(9999);
    const std::vector<CId> pozicije = Pozicije(m_oplataA);
    for (const SPromKomanda& k : kPromKomande)
    {
        SCOPED_TRACE(k.ime);
        m_skripta.m_poruke.clear();
        Output();
        k.komanda();
        EXPECT_EQ(
            (std::vector<std::pair<std::wstring, std::wstring>>{{L"No room for a new position.", L"Error"}}),
            m_skripta.m_poruke);
        EXPECT_TRUE(Output().empty());
    }
    EXPECT_EQ(pozicije, Pozicije(m_oplataA));
}

TEST_F(KomandeSerijaTest, WithoutACurrentFormworkTheVariableCommandsGoOnToTheirDialogs)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    vozacdijaloga::TVozac<CPromSerijaUosnoviDlg> vozac(true);
    bool otvoren = false;
    vozac.m_koraci.push_back(
        [&](CPromSerijaUosnoviDlg& d)
        {
            otvoren = true;
            d.EndDialog(IDCANCEL);
        });
    Answer(kOblast);
    PSO();
    EXPECT_TRUE(otvoren);
}

TEST_F(KomandeSerijaTest, AnAreaThatMakesNoSeriesIsReportedByPlanAndLongitudinalSectionOnly)
{
    // A closed outline with a re-entrant corner.
    const std::initializer_list<const wchar_t*> losa = {L"pt 0,0", L"pt 100,0", L"pt 100,100", L"pt 70,30",
                                                        L"enter"};
    Answer(losa);
    PSO();
    EXPECT_EQ(std::vector<std::wstring>{L"Oblast je neispravna"}, Poruke());

    m_skripta.m_poruke.clear();
    os::ClearMessageBoxLog();
    Answer(losa);
    PSPod();
    EXPECT_TRUE(m_skripta.m_poruke.empty());
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_EQ(L"Oblast je neispravna", os::MessageBoxLog()[0].text);
    EXPECT_EQ(L"Greska", os::MessageBoxLog()[0].caption);
    EXPECT_EQ(MB_OK, os::MessageBoxLog()[0].type);

    // A cancelled input, and PSPop whatever its input, say nothing.
    os::ClearMessageBoxLog();
    for (const SPromKomanda& k : kPromKomande)
    {
        host::Input().Clear();
        Answer({L"esc"});
        k.komanda();
    }
    Answer(losa);
    PSPop();
    EXPECT_TRUE(m_skripta.m_poruke.empty());
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

TEST_F(KomandeSerijaTest, PsoMakesAVariableSeriesOfTheChosenPositionAndDimensionsIt)
{
    vozacdijaloga::TVozac<CPromSerijaUosnoviDlg> vozac(true);
    vozac.m_koraci.push_back(NaPoziciji<CPromSerijaUosnoviDlg>(m_prazna));
    Answer(kOblast);
    const int dubina = acDocManager->resourceHandleDepth();
    PSO();
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    ASSERT_EQ(1u, gKotirano.size());
    const CId nova = gKotirano[0].first;
    EXPECT_FALSE(gKotirano[0].second);
    ASSERT_TRUE(Postoji(nova));
    const CId pozicija = Roditelj(nova);
    EXPECT_TRUE(Je<CVarPozicijaSipke>(pozicija));
    EXPECT_EQ(std::vector<CId>{nova}, Lista(pozicija, 1));
    EXPECT_NEAR(100,
                (CitajEntitet<CPromSerijaUosnovi, double>(
                    nova, [](const CPromSerijaUosnovi& s)
                    { return s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 1); })),
                1e-6);

    // Cancel in the dialog makes nothing.
    gKotirano.clear();
    vozac.m_koraci.push_back(
        [&](CPromSerijaUosnoviDlg& d)
        {
            d.PromenaPozicije(m_konst);
            d.OnCancel();
        });
    Answer(kOblast);
    PSO();
    EXPECT_TRUE(gKotirano.empty());
    EXPECT_TRUE(Je<CPozicijaSipke>(m_konst));
}

TEST_F(KomandeSerijaTest, PsPodPlacesTheDimensionLineOfTheAreaOrWithdrawsTheSeries)
{
    vozacdijaloga::TVozac<CPromSerijaPoduzniDlg> vozac(true);
    vozac.m_koraci.push_back(NaPoziciji<CPromSerijaPoduzniDlg>(m_prazna));
    Answer(kOblast);
    Answer({L"pt 50,80"});
    PSPod();
    EXPECT_NE(std::wstring::npos, Output().find(L"Polozaj linije serije:"));
    EXPECT_EQ(1, APromSerija::m_bCrtajKotnuLiniju);
    ASSERT_EQ(1u, gKotirano.size());
    const CId nova = gKotirano[0].first;
    // The area keeps the reference point that was placed.
    const COblastSerije oblast = CitajEntitet<CPromSerijaUpoduznomPreseku, COblastSerije>(
        nova, [](const CPromSerijaUpoduznomPreseku& s) { return s.GetOblastSerije(); });
    COblastSerije tamo = oblast;
    tamo.SetRefTackuKotneLinije(CTacka(50, 80, 0), 0, CToler::gDefltTol);
    EXPECT_TRUE(tamo.GetRefTackuKotneLinije(CToler::gDefltTol)
                    .IsEqual(oblast.GetRefTackuKotneLinije(CToler::gDefltTol), CToler::gDefltTol));

    // Esc at the dimension line: the series goes and its position, made variable for it, becomes
    // constant again.
    gKotirano.clear();
    CId povucena;
    vozac.m_koraci.push_back(NaPoziciji<CPromSerijaPoduzniDlg>(m_pozicijaB, &povucena));
    Answer(kOblast);
    Answer({L"esc"});
    PSPod();
    EXPECT_EQ(1, APromSerija::m_bCrtajKotnuLiniju);
    EXPECT_TRUE(gKotirano.empty());
    ASSERT_FALSE(povucena.IsNull());
    EXPECT_FALSE(Postoji(povucena));
    const std::vector<CId> uB = Pozicije(m_oplataB);
    ASSERT_EQ(1u, uB.size());
    EXPECT_TRUE(Je<CPozicijaSipke>(uB[0]));
    EXPECT_TRUE(Lista(uB[0], 1).empty());
}

TEST_F(KomandeSerijaTest, PsPodWithAStyleWithoutDimensionLineKeepsTheSeriesAndAsksNothing)
{
    KotnaLinijaPrvogStila<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(SerijaUPoduznomPreseku, 0);
    vozacdijaloga::TVozac<CPromSerijaPoduzniDlg> vozac(true);
    CId nova;
    vozac.m_koraci.push_back(NaPoziciji<CPromSerijaPoduzniDlg>(m_prazna, &nova));
    Answer(kOblast);
    PSPod();
    ASSERT_FALSE(nova.IsNull());
    EXPECT_TRUE(Postoji(nova));
    EXPECT_EQ(std::wstring::npos, Output().find(L"Polozaj linije serije:"));
    EXPECT_TRUE(gKotirano.empty());
}

TEST_F(KomandeSerijaTest, TheSeriesDrawNoAreaDimensionLineWhileItIsPlacedAndDrawItAfterwards)
{
    // A jig that notes the flag at each sample and may fail.
    struct SJig : AcEdJig
    {
        bool baci = false;
        std::vector<int> zastavice;
        DragStatus sampler() override
        {
            zastavice.push_back(APromSerija::m_bCrtajKotnuLiniju);
            if (baci) throw std::runtime_error("jig failed");
            AcGePoint3d tacka;
            return acquirePoint(tacka);
        }
    };
    struct Slucaj
    {
        const wchar_t* odgovor;
        bool baci, postavljena;
    } const slucajevi[] = {{L"pt 1,1", false, true}, {L"esc", false, false}, {nullptr, true, false}};
    for (const Slucaj& s : slucajevi)
    {
        host::Input().Clear();
        if (s.odgovor) Answer({s.odgovor});
        SJig jig;
        jig.baci = s.baci;
        if (s.baci)
            EXPECT_THROW(UnesiPolozajKotneLinijeOblasti(jig), std::runtime_error);
        else
            EXPECT_EQ(s.postavljena, UnesiPolozajKotneLinijeOblasti(jig));
        EXPECT_EQ(std::vector<int>{0}, jig.zastavice);
        EXPECT_EQ(1, APromSerija::m_bCrtajKotnuLiniju);
    }
}

TEST_F(KomandeSerijaTest, TheDimensionLineOfAVariableSeriesInCrossSection)
{
    // A new series of the variable position, as the cross-section dialog leaves it.
    auto nova = [&]
    {
        auto* s = new CPromSerijaUpoprecnomPreseku;
        CLinijaSerije linija;
        EXPECT_TRUE(
            linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
        s->SetLinijaSerije(linija);
        return U(m_prom, 1, s);
    };
    auto crta = [&](const CId& id)
    {
        return CitajEntitet<AKonstSerijaPresek, int>(id, [](const AKonstSerijaPresek& s)
                                                     { return s.GetCrtajKotnuLiniju(); });
    };
    // Placed: drawn and dimensioned.
    const CId postavljena = nova();
    Answer({L"pt 50,-30"});
    KotnaLinijaSerijeUPreseku(postavljena, ePromSerijaUPoprecnomPreseku);
    EXPECT_EQ(1, crta(postavljena));
    EXPECT_EQ((std::vector<std::pair<CId, bool>>{{postavljena, false}}), gKotirano);

    // Esc: withdrawn; the position keeps the placed series and so stays variable.
    const CId povucena = nova();
    Answer({L"esc"});
    KotnaLinijaSerijeUPreseku(povucena, ePromSerijaUPoprecnomPreseku);
    EXPECT_FALSE(Postoji(povucena));
    EXPECT_TRUE(Je<CVarPozicijaSipke>(m_prom));
    EXPECT_EQ(1u, gKotirano.size());

    // A style without dimension line: drawn, nothing asked, nothing dimensioned.
    KotnaLinijaPrvogStila<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(SerijaUPoprecnomPreseku, 0);
    const CId bez = nova();
    Output();
    KotnaLinijaSerijeUPreseku(bez, ePromSerijaUPoprecnomPreseku);
    EXPECT_EQ(1, crta(bez));
    EXPECT_EQ(std::wstring::npos, Output().find(L"Polozaj linije serije:"));
    EXPECT_EQ(1u, gKotirano.size());
}

TEST_F(KomandeSerijaTest, AWithdrawnSeriesTurnsItsVariablePositionConstantWhenItWasTheLastOne)
{
    auto* s = new CPromSerijaUpoprecnomPreseku;
    CLinijaSerije linija;
    ASSERT_TRUE(linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
    s->SetLinijaSerije(linija);
    const CId serija = U(m_prom, 1, s);
    ASSERT_EQ(1, CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(
                     m_prom, serija, 1));
    const std::vector<CId> pre = Pozicije(m_oplataA);
    Answer({L"esc"});
    KotnaLinijaSerijeUPreseku(serija, ePromSerijaUPoprecnomPreseku);
    EXPECT_FALSE(Postoji(serija));
    const std::vector<CId> posle = Pozicije(m_oplataA);
    ASSERT_EQ(pre.size(), posle.size());
    const auto mesto = std::find(pre.begin(), pre.end(), m_prom) - pre.begin();
    EXPECT_TRUE(Je<CPozicijaSipke>(posle[mesto]));
}

TEST_F(KomandeSerijaTest, PsPopHandsThePickedAngleOnAsPickedAndItsDialogMeasuresItFromTheLine)
{
    // A series line at 45 degrees; the angle a1 picked at 120 degrees in the user's plane.
    vozacdijaloga::TVozac<CPromSerijaPoprecniDlg> vozac(true);
    double uneto = 0.0, ugao = 0.0;
    vozac.m_koraci.push_back([](CPromSerijaPoprecniDlg& d)
                             { d.SendMessage(WM_COMMAND, MAKEWPARAM(6, BN_CLICKED)); });
    vozac.m_koraci.push_back(
        [&](CPromSerijaPoprecniDlg& d)
        {
            uneto = d.m_dUnetaVrednost;
            ugao = d.Linija().GetUgao();
            d.EndDialog(IDCANCEL);
        });
    Answer({L"pt 0,0", L"pt 100,100", L"kw Kraj", L"enter", L"pt 0,0", L"angle 120"});
    const int dubina = acDocManager->resourceHandleDepth();
    PSPop();
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    EXPECT_NEAR(120.0 * std::numbers::pi / 180.0, uneto, 1e-9);
    EXPECT_NEAR(75.0 * std::numbers::pi / 180.0, ugao, 1e-9);
    EXPECT_TRUE(gKotirano.empty());
}
} // namespace
} // namespace KomandeSerijaTests
