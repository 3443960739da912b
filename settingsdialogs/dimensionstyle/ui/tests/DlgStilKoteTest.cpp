// The dimension-styles dialog as SKota and the pick from another dialog run it, worked line by
// line as the host program's script does: its pages, the current style per class, the pick's
// answer, the replacement of a style in the entities, the main style page and the settings
// groups.
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/KomandePodesavanja.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "testkit/LokalniFolderTest.h"
#include "testkit/ScratchFolder.h"
#include "testkit/TestKlase.h"
#include "testkit/VozacSkripte.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Serija.h"
#include "entitystore/StilKoteEntiteta.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/ZajednickiPodaciStila.h"
#include "uicontrols/MarkedTextCell.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "ui/Driver.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DlgStilKoteTests
{
namespace
{
namespace ss = StraneStilaKote;
namespace uit = ui::test;
HINSTANCE const kModul = (HINSTANCE)0x5716;

using Vozac = CVozacSkripte<CDlgStilKote>;

void Red(CWnd& dijalog, const std::wstring& red)
{
    RedSkripte(dijalog, red);
}

std::vector<std::wstring> Imena(const CDokumentStilKote& stilovi, int c)
{
    std::vector<std::wstring> imena;
    for (int i = 0; i < stilovi.ConfigListR(c)->Count(); ++i)
        imena.emplace_back(stilovi.ConfigListR(c)->Name(i).GetString());
    return imena;
}

std::vector<std::wstring> UCrtezu(int c)
{
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    std::vector<std::wstring> imena = Imena(d->GetStilKoteR(), c);
    mgr.closeobj(d);
    return imena;
}

// The style names the series in plan of model space carry, in their order.
std::vector<std::wstring> StiloviSerija()
{
    std::vector<std::wstring> imena;
    CBaseManager mgr;
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        TOtvoreno<S4Entity> e(mgr, it.getId());
        CString ime;
        if (e && sk::getStilKote(e.get(), SerijaUOsnovi, ime)) imena.emplace_back(ime.GetString());
    }
    return imena;
}

std::wstring Tekst(HWND w)
{
    wchar_t t[512] = {};
    if (w) ::SendMessageW(w, WM_GETTEXT, 512, (LPARAM)t);
    return t;
}

CPageDlgStilKote* GlavnaStrana(CDlgStilKote& d)
{
    CPage* p = d.Birac().GetCurrentPage();
    return p ? dynamic_cast<CPageDlgStilKote*>(p->GetDialog()) : nullptr;
}

bool Oznacen(CDlgStilKote& d, int red)
{
    auto* celija = dynamic_cast<CMarkedTextCell*>(d.Lista().GetGrid().GetCell(red, 1));
    return celija && celija->IsMarked();
}

// Bars S1, S2; series in plan A, B, C (two series use A); defaults S2 and B.
class StiloviTest : public CLokalniFolderTest
{
protected:
    void SetUp() override
    {
        CLokalniFolderTest::SetUp();
        host::Input().Clear();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        m_modul = KomandePodesavanja::Modul();
        KomandePodesavanja::PostaviModul(kModul);
        KomandePodesavanja::ZameniDijalog(nullptr);
        for (int c = 0; c < CDokumentStilKote::kBrojKlasa; ++c)
        {
            m_globalne.ConfigListW(c)->Copy(*GlobalConfigListStilKote(EKlasaStilaKotiranja(c)));
            m_defaulti[c] = CDefaultStilKoteEntiteta::Objekat().Daj(EKlasaStilaKotiranja(c), 0);
        }
        m_skupine = DajSkupinePodesavanja();
        DajSkupinePodesavanja().PostaviNizSkupina(CNizSkupinaPodesavanja());
        DajSkupinePodesavanja().PostaviTekuceSkupine(0);
        Postavi(Sipka, {L"S1", L"S2"});
        Postavi(SerijaUOsnovi, {L"A", L"B", L"C"});
        for (int i = 0; i < 2; ++i)
        {
            auto* serija = new CKonstSerijaUosnovi;
            serija->SetStilKotiranja(L"A");
            CBaseManager mgr;
            CId id;
            ASSERT_TRUE(mgr.addent(id, serija));
        }
        CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, L"S2", 0);
        CDefaultStilKoteEntiteta::Objekat().Postavi(SerijaUOsnovi, L"B", 0);
        CDlgStilKote::PostaviZapamcenuStranu(ss::kSipka);
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
    }
    void TearDown() override
    {
        ui::SetDriver(m_pre);
        EXPECT_FALSE(host::Input().Failed())
            << std::string(host::Input().Failure().begin(), host::Input().Failure().end());
        host::Input().Clear();
        for (int c = 0; c < CDokumentStilKote::kBrojKlasa; ++c)
        {
            GlobalConfigListStilKote(EKlasaStilaKotiranja(c))->Copy(*m_globalne.ConfigListR(c));
            CDefaultStilKoteEntiteta::Objekat().Postavi(EKlasaStilaKotiranja(c), m_defaulti[c], 0);
        }
        DajSkupinePodesavanja() = m_skupine;
        CDlgStilKote::PostaviZapamcenuStranu(ss::kSipka);
        KomandePodesavanja::PostaviModul(m_modul);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CLokalniFolderTest::TearDown();
    }
    static void Postavi(int c, std::vector<const wchar_t*> imena)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(c);
        ASSERT_TRUE(lista->RemoveAll());
        for (const wchar_t* ime : imena)
        {
            ASSERT_TRUE(lista->Add(-1));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, ime));
            lista->SetOrigin(lista->Count() - 1, coApplication);
        }
        mgr.closeobj(d);
    }
    void SKota(std::function<void(CDlgStilKote&)> koraci)
    {
        m_vozac.koraci = std::move(koraci);
        KomandaSKota();
        EXPECT_FALSE(m_vozac.koraci) << "the dialog did not open";
    }
    int Izaberi(int c, const wchar_t* ime, std::function<void(CDlgStilKote&)> koraci)
    {
        m_vozac.koraci = std::move(koraci);
        const int red = gfnStartDlgStilKoteIzDijaloga(EKlasaStilaKotiranja(c), ime);
        EXPECT_FALSE(m_vozac.koraci) << "the dialog did not open";
        return red;
    }
    static void Odgovori(const wchar_t* red) { host::Input().Push(red); }

    AcDbDatabase m_db;
    Vozac m_vozac;
    ui::Driver* m_pre = nullptr;
    HINSTANCE m_modul = nullptr;
    CDokumentStilKote m_globalne;
    CString m_defaulti[CDokumentStilKote::kBrojKlasa];
    CSkupinePodesavanja m_skupine;
};
} // namespace

TEST_F(StiloviTest, PickModeShowsTheClassPagesSelectsTheNameAndAnswersTheRowPicked)
{
    const struct
    {
        int klasa, strana, oznaka;
        const wchar_t* ime;
        int red;
    } slucajevi[] = {
        {Sipka, ss::kSipka, -1, L"S2", 1},
        {SerijaUOsnovi, ss::kSerijaUOsnovi, ss::kOznakaUOsnovi, L"C", 2},
        {SerijaUOsnovi, ss::kSerijaUOsnovi, ss::kOznakaUOsnovi, L"nema", 0},
        {SerijaUOsnovi, ss::kSerijaUOsnovi, ss::kOznakaUOsnovi, L"", 0},
        {SerijaUPoduznomPreseku, ss::kSerijaUPoduznomPreseku, ss::kOznakaUPoduznomPreseku, L"", 0},
        {SerijaUPoprecnomPreseku, ss::kSerijaUPoprecnomPreseku, ss::kOznakaUPoprecnomPreseku, L"", 0},
        {PoprecniPresek, ss::kPoprecniPresek, -1, L"", 0},
        {Specifikator, ss::kSpecifikator, -1, L"", 0},
        {Mreza, ss::kMreza, -1, L"", 0},
        {SimbolPreseka, ss::kSimbolPreseka, -1, L"", 0},
        {MontArm, ss::kMontArm, -1, L"", 0},
    };
    const int sveStrane[] = {0, 7, 18, 24, 30, 34, 38, 39, 40, 41, 45, 48};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.strana);
        const int red =
            Izaberi(s.klasa, s.ime,
                    [&](CDlgStilKote& d)
                    {
                        for (int id : sveStrane)
                            EXPECT_EQ(id == s.strana || id == s.oznaka,
                                      d.Strane().GetPage(CPage::EPageID(id)) != nullptr)
                                << id;
                        ASSERT_TRUE(d.Birac().GetCurrentPage());
                        EXPECT_EQ(s.strana, d.Birac().GetCurrentPage()->GetPageID());
                        EXPECT_EQ(s.klasa, d.DajKlasuStilaKotiranja());
                        EXPECT_EQ(s.red, d.Lista().DajTekucuKonfiguraciju());
                        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, CDlgStilKote::kZamenaKombo)))
                            << "no replacement when picking";
                        Red(d, L"ok");
                    });
        EXPECT_EQ(s.red, red);
        EXPECT_EQ(s.strana, CDlgStilKote::ZapamcenaStrana());
    }
}

TEST_F(StiloviTest, PickAnswersTheRowOfTheWrittenListAndCancelAndForeignClassesAnswerMinusOne)
{
    // A style added during the run and picked: its row in the drawing's list as written back.
    const int red = Izaberi(SerijaUOsnovi, L"B",
                            [](CDlgStilKote& d)
                            {
                                EXPECT_EQ(1, d.Lista().DajTekucuKonfiguraciju());
                                Red(d, L"click 17003");
                                EXPECT_EQ(3, d.Lista().DajTekucuKonfiguraciju());
                                Red(d, L"ok");
                            });
    const std::vector<std::wstring> posle = UCrtezu(SerijaUOsnovi);
    ASSERT_EQ(4u, posle.size());
    EXPECT_EQ(3, red);
    // The settings file lists the style added.
    const AConfigList* globalna = GlobalConfigListStilKote(SerijaUOsnovi);
    EXPECT_EQ(4, globalna->Count());
    EXPECT_GE(globalna->Find(posle[3].c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("local/Stavrix7.$skso")));
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C"}),
              std::vector<std::wstring>(posle.begin(), posle.begin() + 3));

    // Cancel: -1 and the lists as they were, the added style gone.
    EXPECT_EQ(-1, Izaberi(SerijaUOsnovi, L"",
                          [](CDlgStilKote& d)
                          {
                              Red(d, L"click 17003");
                              Red(d, L"cancel");
                          }));
    EXPECT_EQ(posle, UCrtezu(SerijaUOsnovi));

    // A class of no list: no dialog at all.
    for (int c : {-1, CDokumentStilKote::kBrojKlasa})
    {
        m_vozac.koraci = [](CDlgStilKote&) { ADD_FAILURE() << "a dialog was shown"; };
        EXPECT_EQ(-1, gfnStartDlgStilKoteIzDijaloga(EKlasaStilaKotiranja(c), L""));
        m_vozac.koraci = nullptr;
    }
}

TEST_F(StiloviTest, SKotaShowsEveryPageOpensOnTheLastOneWithItsDefaultAndKeepsEachClassStyle)
{
    CDlgStilKote::PostaviZapamcenuStranu(ss::kSerijaUOsnovi);
    SKota(
        [](CDlgStilKote& d)
        {
            for (int id : {0, 7, 18, 24, 30, 34, 38, 39, 40, 41, 45, 48})
                EXPECT_TRUE(d.Strane().GetPage(CPage::EPageID(id))) << id;
            ASSERT_TRUE(d.Birac().GetCurrentPage());
            EXPECT_EQ(ss::kSerijaUOsnovi, d.Birac().GetCurrentPage()->GetPageID());
            EXPECT_EQ(1, d.Lista().DajTekucuKonfiguraciju()) << "the default B";
            // Both grids show the module's style images.
            for (CGridCtrl* grid : {static_cast<CGridCtrl*>(&d.Lista().GetGrid()), &d.GridGrupa()})
            {
                ASSERT_TRUE(grid->GetImageList());
                EXPECT_EQ(5, grid->GetImageList()->GetImageCount());
            }
            // A, in use, shows its paper clip whole in its row.
            RECT rc{};
            ASSERT_TRUE(d.Lista().GetGrid().GetCellRect(0, 0, &rc));
            int spajalica = 0;
            for (int y = rc.top; y < rc.bottom; ++y)
                for (int x = rc.left; x < rc.right; ++x)
                    spajalica += ui::test::GetPixel(d.Lista().GetGrid().m_hWnd, x, y) == RGB(96, 96, 96);
            EXPECT_GT(spajalica, 30);
            // C on the series page, then the bar page shows its default S2 and its own rows.
            EXPECT_TRUE(d.Lista().PostaviTekucuKonfiguraciju(2));
            Red(d, L"item 17061 0");
            EXPECT_EQ(Sipka, d.DajKlasuStilaKotiranja());
            EXPECT_EQ(1, d.Lista().DajTekucuKonfiguraciju());
            EXPECT_EQ(2, d.Lista().GetGrid().GetRowCount());
            EXPECT_EQ(CString(L"S2"), d.Lista().GetGrid().GetItemText(1, 1));
            EXPECT_TRUE(d.Lista().PostaviTekucuKonfiguraciju(0));
            Red(d, L"item 17061 1");
            EXPECT_EQ(2, d.Lista().DajTekucuKonfiguraciju()) << "back to C";
            EXPECT_EQ(3, d.Lista().GetGrid().GetRowCount());
            Red(d, L"item 17061 0");
            EXPECT_EQ(0, d.Lista().DajTekucuKonfiguraciju()) << "back to S1";
            Red(d, L"ok");
        });
    EXPECT_EQ(ss::kSipka, CDlgStilKote::ZapamcenaStrana());
    EXPECT_EQ(CString(L"S1"), CDlgStilKote::LastStyleName(Sipka));
}

TEST_F(StiloviTest, ZameniAsksThenGivesTheEntitiesTheOtherStyleAtOnceAndCancelKeepsIt)
{
    CDlgStilKote::PostaviZapamcenuStranu(ss::kSerijaUOsnovi);
    SKota(
        [this](CDlgStilKote& d)
        {
            HWND kombo = ::GetDlgItem(d.m_hWnd, CDlgStilKote::kZamenaKombo);
            HWND zameni = ::GetDlgItem(d.m_hWnd, CDlgStilKote::kZameni);
            // B is not in use: nothing to replace.
            EXPECT_FALSE(::IsWindowEnabled(kombo));
            EXPECT_FALSE(::IsWindowEnabled(zameni));
            // C changed (its description): not offered in place of A.
            EXPECT_TRUE(d.Lista().PostaviTekucuKonfiguraciju(2));
            Red(d, L"set 17073 \"novo\"");
            EXPECT_TRUE(Oznacen(d, 2));
            EXPECT_TRUE(d.Lista().PostaviTekucuKonfiguraciju(0));
            ASSERT_TRUE(::IsWindowEnabled(kombo));
            ASSERT_EQ(1, ::SendMessageW(kombo, CB_GETCOUNT, 0, 0));
            EXPECT_EQ(-1, ::SendMessageW(kombo, CB_GETCURSEL, 0, 0));
            EXPECT_FALSE(::IsWindowEnabled(zameni));
            Red(d, L"item 17000 0");
            EXPECT_TRUE(::IsWindowEnabled(zameni));
            Odgovori(L"msgbox no");
            Red(d, L"click 17115");
            EXPECT_EQ((std::vector<std::wstring>{L"A", L"A"}), StiloviSerija());
            ASSERT_EQ(1u, m_vozac.poruke.size());
            EXPECT_EQ(L"Izvrsice se zamena stila kotiranja. Entitetima koji koriste stil kotiranja [A] bice "
                      L"dodeljen stil kotiranja [B].\r\n\r\nDa li zelite da nastavite ?",
                      m_vozac.poruke[0].first);
            EXPECT_EQ(L"Upozorenje", m_vozac.poruke[0].second);
            Odgovori(L"msgbox yes");
            Red(d, L"click 17115");
            EXPECT_EQ((std::vector<std::wstring>{L"B", L"B"}), StiloviSerija());
            const AConfigList* lista = d.Lista().WorkingCopy().m_working.ConfigListR(SerijaUOsnovi);
            EXPECT_EQ(crsFree, lista->RefStatus(0));
            EXPECT_EQ(crsReferenced, lista->RefStatus(1));
            EXPECT_FALSE(::IsWindowEnabled(kombo));
            EXPECT_FALSE(::IsWindowEnabled(zameni));
            EXPECT_EQ(3, d.Lista().GetGrid().GetItemImage(0, 0)) << "A shown as not in use";
            Red(d, L"cancel");
        });
    EXPECT_EQ((std::vector<std::wstring>{L"B", L"B"}), StiloviSerija());
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    const AConfigList* lista = dok->GetStilKoteR().ConfigListR(SerijaUOsnovi);
    EXPECT_TRUE(ZajednickiPodaciStila(SerijaUOsnovi, lista->DataR(2))->DajStrOpis().IsEmpty())
        << "the description edit dropped";
    mgr.closeobj(dok);
}

TEST_F(StiloviTest, TheMainStylePageShowsAndBindsWhatEachClassHas)
{
    struct Prikaz
    {
        int strana;
        bool okviri[4];
        bool obostrano;
        bool formati[3];
        bool opcije[4]; // 17055, 17060, 17056, 17071
        const wchar_t* naslov1;
    };
    const Prikaz prikazi[] = {
        {ss::kSipka,
         {true, true, false, false},
         true,
         {true, false, false},
         {true, true, true, false},
         L"Kota"},
        {ss::kSerijaUOsnovi,
         {true, true, true, false},
         true,
         {true, true, false},
         {false, false, true, false},
         L"Glavna kota bez medjukote"},
        {ss::kPoprecniPresek,
         {true, false, false, false},
         false,
         {true, false, false},
         {false, false, true, false},
         L"Kota"},
        {ss::kSpecifikator,
         {true, true, true, true},
         true,
         {true, true, true},
         {false, false, false, true},
         L"Kota za pojedinacne sipke"},
        {ss::kMontArm,
         {true, false, false, false},
         true,
         {true, true, true},
         {false, false, true, false},
         L"Kota"},
    };
    for (const Prikaz& p : prikazi)
    {
        SCOPED_TRACE(p.strana);
        CDlgStilKote::PostaviZapamcenuStranu(p.strana);
        SKota(
            [&](CDlgStilKote& d)
            {
                CPageDlgStilKote* s = GlavnaStrana(d);
                ASSERT_TRUE(s);
                for (int k = 0; k < 4; ++k)
                {
                    EXPECT_EQ(p.okviri[k], ::IsWindowVisible(s->m_okviri[k].m_hWnd) != 0) << "frame " << k;
                    EXPECT_EQ(p.okviri[k], ::IsWindowVisible(s->m_grupe[2 * k].m_edit.m_hWnd) != 0) << k;
                }
                EXPECT_EQ(p.naslov1, Tekst(s->m_okviri[0].m_hWnd));
                EXPECT_EQ(p.obostrano, ::IsWindowVisible(s->m_editObostrano.m_hWnd) != 0);
                for (int k = 0; k < 3; ++k)
                {
                    EXPECT_EQ(p.formati[k], ::IsWindowVisible(s->m_okvirFormata[k].m_hWnd) != 0)
                        << "format " << k;
                    // A hidden format is unbound: its unit combo is empty.
                    EXPECT_EQ(p.formati[k] ? 6 : 0,
                              ::SendMessageW(::GetDlgItem(s->m_hWnd, 17051 + 2 * k + (k == 2 ? 2 : 0)),
                                             CB_GETCOUNT, 0, 0))
                        << "format " << k;
                }
                const HWND opcije[4] = {s->m_chkSpajanje.m_hWnd, s->m_chkNx1UN.m_hWnd,
                                        s->m_chkRavnanje.m_hWnd, s->m_chkDuzineSegmenata.m_hWnd};
                for (int k = 0; k < 4; ++k)
                    EXPECT_EQ(p.opcije[k], ::IsWindowVisible(opcije[k]) != 0) << "option " << k;
                Red(d, L"cancel");
            });
    }
}

TEST_F(StiloviTest, OptionsAndDescriptionOfTheBarPageGoToTheCurrentStyle)
{
    SKota(
        [](CDlgStilKote& d)
        {
            CPageDlgStilKote* s = GlavnaStrana(d);
            ASSERT_TRUE(s);
            const int r = d.Lista().DajTekucuKonfiguraciju();
            auto stil = [&d, r]
            {
                return dynamic_cast<const CPodaciStilaKote_Sipka*>(
                    d.Lista().WorkingCopy().m_working.ConfigListR(Sipka)->DataR(r));
            };
            ASSERT_TRUE(stil());
            ASSERT_EQ(1, stil()->m_bSpajanjeKota);
            ASSERT_EQ(1, stil()->m_bNx1UN);
            EXPECT_TRUE(::IsWindowEnabled(s->m_chkNx1UN.m_hWnd));
            // Clearing the joining greys "Nx1 -> N" and keeps its value.
            Red(d, L"click 17055");
            EXPECT_EQ(0, stil()->m_bSpajanjeKota);
            EXPECT_FALSE(::IsWindowEnabled(s->m_chkNx1UN.m_hWnd));
            EXPECT_EQ(1, stil()->m_bNx1UN);
            EXPECT_EQ(L"Nx1 -> N", Tekst(s->m_chkNx1UN.m_hWnd));
            Red(d, L"click 17055");
            EXPECT_TRUE(::IsWindowEnabled(s->m_chkNx1UN.m_hWnd));
            // Each keystroke of the description reaches the style and marks its row.
            EXPECT_FALSE(Oznacen(d, r));
            Red(d, L"type 17073 \"ab\"");
            EXPECT_EQ(CString(L"ab"), stil()->m_zajednicki.DajStrOpis());
            EXPECT_TRUE(Oznacen(d, r));
            Red(d, L"set 17049 \"+-\"");
            EXPECT_EQ(CString(L"+-"), stil()->m_strObostrano);
            Red(d, L"ok");
        });
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    const auto* s =
        dynamic_cast<const CPodaciStilaKote_Sipka*>(dok->GetStilKoteR().ConfigListR(Sipka)->DataR(1));
    ASSERT_TRUE(s);
    EXPECT_EQ(CString(L"ab"), s->m_zajednicki.DajStrOpis());
    mgr.closeobj(dok);
}

TEST(PageDlgStilKoteDeathTest, BoundToTheMeshPageItEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CScratchFolder folder;
    EXPECT_EXIT(
        {
            CDokumentStilKote stilovi;
            CPageDlgStilKote dijalog(&stilovi, nullptr, nullptr);
            CPageStilKote mreza(L"Mreza", &dijalog, ss::kMreza, &stilovi, nullptr);
            dijalog.BindControlsToSources(true, &mreza);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "");
}

TEST_F(StiloviTest, GroupsAreAddedRenamedMovedMadeCurrentAndDeletedAndOKSavesThem)
{
    CNizSkupinaPodesavanja niz;
    for (auto [ime, bit] : {std::pair{L"G1", 0}, std::pair{L"G2", 1}})
    {
        CPodaciSkupinePodesavanja g;
        g.PostaviNazivSkupine(ime);
        g.PostaviIndeksBita(bit);
        niz.Add(g);
    }
    DajSkupinePodesavanja().PostaviNizSkupina(niz);
    DajSkupinePodesavanja().PostaviTekuceSkupine((1u << 0) | (1u << 1));
    SKota(
        [this](CDlgStilKote& d)
        {
            HWND tekuca = ::GetDlgItem(d.m_hWnd, CDlgStilKote::kGrupaTekuca);
            EXPECT_EQ(1, d.GroupRow()) << "the first current group";
            EXPECT_EQ(CDlgStilKote::kIstaknuta, d.GridGrupa().GetItemBkColour(1, 1));
            EXPECT_EQ(RGB(255, 255, 255), d.GridGrupa().GetItemBkColour(2, 1));
            for (int red : {1, 2})
                EXPECT_EQ(CDlgStilKote::kSlikaTekuce, d.GridGrupa().GetItemImage(red, 0)) << red;
            EXPECT_EQ(L"Ukloni tekuce", Tekst(tekuca));
            // "Ukloni tekuce" clears the other current group's bit too.
            Red(d, L"click 17011");
            EXPECT_EQ(0u, d.Skupine().DajTekuceSkupine());
            EXPECT_EQ(-1, d.GridGrupa().GetItemImage(2, 0));
            EXPECT_EQ(L"Postavi za tekuce", Tekst(tekuca));
            // "Postavi za tekuce" makes exactly the highlighted group current.
            d.SelectGroupRow(2);
            EXPECT_EQ(2, d.GroupRow());
            Red(d, L"click 17011");
            EXPECT_EQ(1u << 1, d.Skupine().DajTekuceSkupine());
            EXPECT_EQ(L"Ukloni tekuce", Tekst(tekuca));

            // A new group: empty name, the lowest free bit, highlighted.
            Red(d, L"click 17007");
            ASSERT_EQ(3, d.Skupine().DajNizSkupina().GetSize());
            EXPECT_TRUE(d.Skupine().DajNizSkupina()[2].DajNazivSkupine().IsEmpty());
            EXPECT_EQ(2, d.Skupine().DajNizSkupina()[2].DajIndeksBita());
            EXPECT_EQ(3, d.GroupRow());
            // Renamed: an empty name is refused, a duplicate taken.
            Red(d, L"cell 9002 1 1 \"\"");
            EXPECT_EQ(CString(L"G1"), d.Skupine().DajNizSkupina()[0].DajNazivSkupine());
            Red(d, L"cell 9002 3 1 \"G1\"");
            EXPECT_EQ(CString(L"G1"), d.Skupine().DajNizSkupina()[2].DajNazivSkupine());
            Red(d, L"cell 9002 3 1 \"Nova\"");
            EXPECT_EQ(CString(L"Nova"), d.Skupine().DajNizSkupina()[2].DajNazivSkupine());
            // Up keeps the highlight on the group.
            d.SelectGroupRow(3);
            Red(d, L"click 17009");
            EXPECT_EQ(CString(L"Nova"), d.Skupine().DajNizSkupina()[1].DajNazivSkupine());
            EXPECT_EQ(2, d.GroupRow());
            EXPECT_EQ(CDlgStilKote::kIstaknuta, d.GridGrupa().GetItemBkColour(2, 1));
            EXPECT_EQ(RGB(255, 255, 255), d.GridGrupa().GetItemBkColour(3, 1));

            // Membership of the bar style S1 in the highlighted group through its check box.
            EXPECT_TRUE(d.Lista().PostaviTekucuKonfiguraciju(0));
            CGridCtrl& grid = d.Lista().GetGrid();
            auto* box = dynamic_cast<CGridCellCheck*>(grid.GetCell(0, 2));
            ASSERT_TRUE(box);
            RECT rc{};
            ASSERT_TRUE(grid.GetCellRect(0, 2, &rc));
            POINT tacka{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
            ::ClientToScreen(grid.m_hWnd, &tacka);
            uit::ClickAt(tacka, d.m_hWnd);
            EXPECT_TRUE(box->GetCheck());
            EXPECT_EQ(1u << 2, d.Lista().GetGroupMask(0));
            EXPECT_TRUE(Oznacen(d, 0));

            // Deleted after a question: the bit leaves the styles too.
            Odgovori(L"msgbox yes");
            Red(d, L"click 17008");
            ASSERT_FALSE(m_vozac.poruke.empty());
            EXPECT_EQ(L"Brisanje tekuce grupe (Nova)", m_vozac.poruke.back().first);
            ASSERT_EQ(2, d.Skupine().DajNizSkupina().GetSize());
            EXPECT_EQ(0u, d.Lista().GetGroupMask(0));
            Red(d, L"ok");
        });
    EXPECT_TRUE(std::filesystem::exists(Path("local/Stavrix7.$grc")));
    ASSERT_EQ(2, DajSkupinePodesavanja().DajNizSkupina().GetSize());
    EXPECT_EQ(1u << 1, DajSkupinePodesavanja().DajTekuceSkupine());
    CSkupinePodesavanja procitane;
    EXPECT_EQ(2, procitane.DajNizSkupina().GetSize()) << "read back from the file";
    // OK on the bar page wrote the other classes' files too.
    const AConfigList* serije = GlobalConfigListStilKote(SerijaUOsnovi);
    std::vector<std::wstring> imena;
    for (int i = 0; i < serije->Count(); ++i)
        imena.emplace_back(serije->Name(i).GetString());
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C"}), imena);
    EXPECT_TRUE(std::filesystem::exists(Path("local/Stavrix7.$skso")));
}

TEST_F(StiloviTest, AGroupsFileThatCannotBeWrittenIsToldByItsName)
{
    std::filesystem::create_directories(Path("local/Stavrix7.$grc"));
    SKota([](CDlgStilKote& d) { Red(d, L"ok"); });
    ASSERT_EQ(1u, m_vozac.poruke.size());
    EXPECT_NE(std::wstring::npos, m_vozac.poruke[0].first.find(L"Grupe podesavanja nisu snimljene u fajl:"));
    EXPECT_NE(std::wstring::npos, m_vozac.poruke[0].first.find(L"Stavrix7.$grc"));
    EXPECT_TRUE(std::filesystem::is_directory(Path("local/Stavrix7.$grc")));
}

TEST_F(StiloviTest, GroupButtonsFollowTheCountAndCancelDropsTheGroupEdits)
{
    // No group: only add. All 32 bits used: no add.
    SKota(
        [](CDlgStilKote& d)
        {
            for (int id : {17008, 17009, 17010, 17011})
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, id))) << id;
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, 17007)));
            EXPECT_FALSE(dynamic_cast<CGridCellCheck*>(d.Lista().GetGrid().GetCell(0, 2)));
            for (int i = 0; i < 32; ++i)
                Red(d, L"click 17007");
            EXPECT_EQ(32, d.Skupine().DajNizSkupina().GetSize());
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, 17007)));
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, 17008)));
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, 17010))) << "the last is highlighted";
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, 17009)));
            Red(d, L"cancel");
        });
    EXPECT_EQ(0, DajSkupinePodesavanja().DajNizSkupina().GetSize());
    EXPECT_FALSE(std::filesystem::exists(Path("local/Stavrix7.$grc")));
}
} // namespace DlgStilKoteTests
