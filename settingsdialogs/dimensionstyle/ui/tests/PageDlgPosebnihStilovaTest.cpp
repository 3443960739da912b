// The page dialogs of meshes, series marking and section symbols inside the dimension-styles
// dialog, worked line by line as the host program's script does.
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgPosebnihStilova.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/KomandePodesavanja.h"
#include "testkit/LokalniFolderTest.h"
#include "testkit/TestKlase.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settingsdialogs/dimensionstyle/ui/StraneSaPregledom.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/MontaznaArmatura.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/Gdi.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace PosebniStiloviTests
{
namespace
{
namespace ss = StraneStilaKote;
// Cast from a plain integer, so no module is loaded to get it. SetUp hands it to
// KomandePodesavanja, and TearDown puts the earlier handle back.
HINSTANCE const kModul = (HINSTANCE)0x5717;

// Steps in for the script at the styles dialog: when CDlgStilKote opens, the stored steps run on
// it, and other dialogs go on to the base ScriptDriver.
class Vozac : public host::ScriptDriver
{
public:
    // One-shot. Otvori fills it before the command runs and reads it afterwards; a value still
    // present means that no CDlgStilKote arrived.
    std::function<void(CDlgStilKote&)> koraci;
    void OnDialog(CDialog& dialog) override
    {
        // The cast gives null for a dialog of another class, which leaves the steps waiting for
        // the right one.
        auto* dlg = dynamic_cast<CDlgStilKote*>(&dialog);
        if (dlg && koraci)
        {
            // The steps are taken out and the member cleared before they run. A moved-from
            // std::function may hold anything, so the explicit nullptr is what makes Otvori's test
            // reliable; and if the steps opened a second styles dialog, it would go to the base
            // driver instead of running them again.
            auto k = std::move(koraci);
            koraci = nullptr;
            k(*dlg);
            // The base driver does not get this dialog, so the steps have to close it themselves;
            // their last line is "cancel".
            return;
        }
        host::ScriptDriver::OnDialog(dialog);
    }
};

// Gives the dialog one script line. A line that is refused is reported with its text, but as an
// EXPECT, so the steps go on and still reach their closing "cancel". The narrowing copies
// character by character, which is enough for ASCII lines.
void Red(CWnd& dijalog, const std::wstring& red)
{
    EXPECT_TRUE(host::AnswerLine(dijalog, red)) << std::string(red.begin(), red.end());
}

// Reads a window's text through WM_GETTEXT. A null handle gives an empty string, and text beyond
// 511 characters is cut, because the buffer of 512 also holds the terminator.
std::wstring Tekst(HWND w)
{
    wchar_t t[512] = {};
    if (w) ::SendMessageW(w, WM_GETTEXT, 512, (LPARAM)t);
    return t;
}

// One style in each list of the drawing; the styles dialog opened on a page.
class PosebniStiloviTest : public CLokalniFolderTest
{
protected:
    // Builds a fresh drawing and replaces process-wide state: the module handle, the global style
    // lists, the default styles and the UI driver. Each of these is saved in a member before it is
    // overwritten, and TearDown depends on those copies.
    void SetUp() override
    {
        CLokalniFolderTest::SetUp();
        // Drops what an earlier test may have left in the script input, so that the Failed check
        // in TearDown speaks of this test alone.
        host::Input().Clear();
        ASSERT_TRUE(RegistrujKlase());
        // The calls of CDokument::getW further down name no database, so m_db has to be the
        // working one before they are made.
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        m_modul = KomandePodesavanja::Modul();
        KomandePodesavanja::PostaviModul(kModul);
        KomandePodesavanja::ZameniDijalog(nullptr);
        for (int c = 0; c < CDokumentStilKote::kBrojKlasa; ++c)
        {
            // Both saves come before the lines that change the document's list and the default;
            // taken later, they would hold the test's values and TearDown would restore nothing.
            m_globalne.ConfigListW(c)->Copy(*GlobalConfigListStilKote(EKlasaStilaKotiranja(c)));
            m_defaulti[c] = CDefaultStilKoteEntiteta::Objekat().Daj(EKlasaStilaKotiranja(c), 0);
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            AConfigList* lista = d->GetStilKoteW().ConfigListW(c);
            // Whatever InitDocument put in the list is removed first, so the added style is sure
            // to be at row 0. Izmeni, Stil and the previews all read row 0.
            ASSERT_TRUE(lista->RemoveAll());
            ASSERT_TRUE(lista->Add(-1));
            ASSERT_TRUE(lista->SetName(0, L"P"));
            lista->SetOrigin(0, coApplication);
            mgr.closeobj(d);
            // The default style of the class has to name a style that exists, and after the lines
            // above "P" is the one in the list.
            CDefaultStilKoteEntiteta::Objekat().Postavi(EKlasaStilaKotiranja(c), L"P", 0);
        }
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
    }
    void TearDown() override
    {
        // Done first, because m_vozac is a member of the fixture: the UI layer must not keep its
        // address once the fixture is destroyed.
        ui::SetDriver(m_pre);
        // A script failure recorded in host::Input() fails the test here with its message, even
        // where no step looked at the result.
        EXPECT_FALSE(host::Input().Failed())
            << std::string(host::Input().Failure().begin(), host::Input().Failure().end());
        host::Input().Clear();
        for (int c = 0; c < CDokumentStilKote::kBrojKlasa; ++c)
        {
            // The reverse of the copying in SetUp, class by class. The lists and defaults outlive
            // the fixture, so a test that skipped this would pass its styles on to the next one.
            GlobalConfigListStilKote(EKlasaStilaKotiranja(c))->Copy(*m_globalne.ConfigListR(c));
            CDefaultStilKoteEntiteta::Objekat().Postavi(EKlasaStilaKotiranja(c), m_defaulti[c], 0);
        }
        // The remembered page belongs to the dialog class, not to one dialog, and Otvori has
        // changed it. Without the reset the next styles dialog would start on this test's page.
        CDlgStilKote::PostaviZapamcenuStranu(ss::kSipka);
        KomandePodesavanja::PostaviModul(m_modul);
        // m_db is destroyed together with the fixture, so the host must let go of its address
        // before that.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CLokalniFolderTest::TearDown();
    }
    // The drawing's style of the class, changed before the dialog opens.
    template <class T> static void Izmeni(int c, std::function<void(T&)> izmena)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // T has to be the style type of class c. With c = Mreza and a series type, say, the cast
        // gives null and the ASSERT stops before the change is applied. Row 0 is the style "P"
        // made in SetUp.
        auto* s = dynamic_cast<T*>(d->GetStilKoteW().ConfigListW(c)->DataW(0));
        ASSERT_TRUE(s);
        izmena(*s);
        mgr.closeobj(d);
    }
    // Runs the real command with the dialog opening on the given page. The page and the steps are
    // set first, because the driver runs the steps from inside KomandaSKota; by the time the
    // command returns they have been used.
    void Otvori(int strana, std::function<void(CDlgStilKote&)> koraci)
    {
        CDlgStilKote::PostaviZapamcenuStranu(strana);
        m_vozac.koraci = std::move(koraci);
        KomandaSKota();
        EXPECT_FALSE(m_vozac.koraci) << "the dialog did not open";
    }
    // The edited style of the class in the dialog's working copy.
    template <class T> static T* Stil(CDlgStilKote& d, int c)
    {
        // Points into the dialog's own copy, so a click shows in the style at once, without OK and
        // without touching the drawing. The pointer is for use inside the steps, while the dialog
        // exists. Null means that the class and T do not match.
        return dynamic_cast<T*>(d.Lista().WorkingCopy().m_working.ConfigListW(c)->DataW(0));
    }
    // The dialog of the page now chosen, as T. It is null when no page is current or when the page
    // is of another kind, so callers check it before use.
    template <class T> static T* Strana(CDlgStilKote& d)
    {
        CPage* p = d.Birac().GetCurrentPage();
        return p ? dynamic_cast<T*>(p->GetDialog()) : nullptr;
    }

    AcDbDatabase m_db;
    Vozac m_vozac;
    ui::Driver* m_pre = nullptr;
    HINSTANCE m_modul = nullptr;
    // The global style lists as they were before the test, one list per class; written back in
    // TearDown.
    CDokumentStilKote m_globalne;
    // The default style names from before the test, indexed by the same class number as the lists.
    CString m_defaulti[CDokumentStilKote::kBrojKlasa];
};

// Looks the control up in the page's own window and clicks it. It must be visible and enabled
// first, so a click on a greyed or hidden box fails with its id instead of quietly doing nothing.
// The ASSERT leaves this function only; the caller's next line still runs.
void Klik(CWnd& strana, int id)
{
    HWND w = ::GetDlgItem(strana.m_hWnd, id);
    ASSERT_TRUE(w && ::IsWindowVisible(w) && ::IsWindowEnabled(w)) << id;
    ui::test::Click(w);
}

// IsWindowVisible also wants the parents to be visible, so the page itself has to be the one
// shown. An id that is not in the page gives a null handle and answers false, the same as a hidden
// box.
bool Vidljiv(CWnd& strana, int id)
{
    return ::IsWindowVisible(::GetDlgItem(strana.m_hWnd, id)) != 0;
}
// Tells greyed from enabled, whether the box is ticked or not. The tests use this to show that a
// greyed box can keep its tick.
bool Omogucen(CWnd& strana, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(strana.m_hWnd, id)) != 0;
}
// Asks the control itself, not the style, so it proves that the page shows what is stored. A box
// in the indeterminate state counts as not ticked.
bool Stiklirano(CWnd& strana, int id)
{
    return ::SendMessageW(::GetDlgItem(strana.m_hWnd, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
} // namespace

// The pages are fetched by id from one open dialog without being chosen in turn. The three marking
// pages share one dialog class, and kSipka and kMontArm share another.
TEST_F(PosebniStiloviTest, EveryPageIdAnswersItsPageDialog)
{
    const struct
    {
        int id;
        // A predicate and not a type, because the target of dynamic_cast has to be written in the
        // code and cannot be a table value. A null dialog gives false.
        std::function<bool(CPageDialog*)> vrsta;
    } strane[] = {
        {ss::kMreza, [](CPageDialog* d) { return dynamic_cast<CPageDlgStilKoteMreze*>(d) != nullptr; }},
        {ss::kSimbolPreseka,
         [](CPageDialog* d) { return dynamic_cast<CPageDlgStilSimbolPreseka*>(d) != nullptr; }},
        {ss::kOznakaUOsnovi,
         [](CPageDialog* d) { return dynamic_cast<CPageDlgStilOznSerije*>(d) != nullptr; }},
        {ss::kOznakaUPoduznomPreseku,
         [](CPageDialog* d) { return dynamic_cast<CPageDlgStilOznSerije*>(d) != nullptr; }},
        {ss::kOznakaUPoprecnomPreseku,
         [](CPageDialog* d) { return dynamic_cast<CPageDlgStilOznSerije*>(d) != nullptr; }},
        {ss::kSipka, [](CPageDialog* d) { return dynamic_cast<CPageDlgStilKote*>(d) != nullptr; }},
        {ss::kMontArm, [](CPageDialog* d) { return dynamic_cast<CPageDlgStilKote*>(d) != nullptr; }},
    };
    Otvori(ss::kSipka,
           [&](CDlgStilKote& d)
           {
               for (const auto& s : strane)
               {
                   // The ASSERT after this leaves the steps, not the test body, so the table's
                   // remaining pages are not looked at once one is missing.
                   CPage* p = d.Strane().GetPage(CPage::EPageID(s.id));
                   ASSERT_TRUE(p) << s.id;
                   EXPECT_EQ(s.id, int(p->GetPageID()));
                   EXPECT_TRUE(s.vrsta(p->GetDialog())) << s.id;
               }
               Red(d, L"cancel");
           });
}

TEST_F(PosebniStiloviTest, TheSeriesMarkingPageShowsTheBoxesOfItsKind)
{
    // Boxes whose presence tells the pages apart, named for the rows below. For example, 17069 is
    // shown in plan and hidden in both sections, while 17072 is the other way round; 17070 and
    // 17096 are hidden on all three pages.
    const int naKrajevima = 17069, retko = 17057, jednostrano = 17068, granice = 17070, pun = 17096,
              kotna = 17072;
    const struct
    {
        int strana;
        const wchar_t* natpis;
        std::vector<int> vidljivi, skriveni;
    } strane[] = {
        {ss::kOznakaUOsnovi,
         L"Prikaz simbola sipke (unutar serije)",
         {17056, naKrajevima, 17058, 17059, 17060, 17067, 17071, 17063, 17064},
         {retko, jednostrano, granice, pun, kotna}},
        {ss::kOznakaUPoduznomPreseku,
         L"Prikaz simbola sipke",
         {17056, retko, jednostrano, kotna, 17058, 17059, 17063},
         {naKrajevima, granice, pun}},
        {ss::kOznakaUPoprecnomPreseku,
         L"Prikaz simbola sipke",
         {17056, retko, jednostrano, kotna},
         {naKrajevima, granice, pun}},
    };
    for (const auto& s : strane)
    {
        SCOPED_TRACE(s.strana);
        // The dialog is opened anew for each page, since Strana answers for the current page and
        // visibility means something only on a page that is shown.
        Otvori(s.strana,
               [&](CDlgStilKote& d)
               {
                   auto* p = Strana<CPageDlgStilOznSerije>(d);
                   ASSERT_TRUE(p);
                   // The same box carries a different caption by kind: the plan page adds "(unutar
                   // serije)", the two section pages do not.
                   EXPECT_EQ(s.natpis, Tekst(p->Dugme(17056)->m_hWnd));
                   for (int id : s.vidljivi)
                       EXPECT_TRUE(Vidljiv(*p, id)) << id;
                   for (int id : s.skriveni)
                       EXPECT_FALSE(Vidljiv(*p, id)) << id;
                   Red(d, L"cancel");
               });
    }
}

// Each row: the page, the clicks, then a field of the style with its value and the boxes that
// must be enabled (+id) or greyed (-id) and ticked.
TEST_F(PosebniStiloviTest, SeriesMarkingClicksStoreTheFieldsOfTheirBoxes)
{
    using Plan = CPodaciStilaKote_SerijaUOsnovi;
    using Presek = CPodaciStilaKote_SerijaUPreseku;
    // Turns a pointer to a marking field into a function that reads that field from a style, so
    // that the table can name fields of two unrelated structures. The cast is used unchecked: a
    // row with plan must have the in-plan page, and a row with presek a section page.
    auto plan = [](int CPodaciStilaOznSerije_UOsnovi::*f)
    { return [f](CFilerUser* s) { return dynamic_cast<Plan*>(s)->m_stilOznake.*f; }; };
    // Serves both section pages, longitudinal and transverse, as their styles are of one type.
    auto presek = [](int CPodaciStilaOznSerije_UPreseku::*f)
    { return [f](CFilerUser* s) { return dynamic_cast<Presek*>(s)->m_stilOznake.*f; }; };
    using OP = CPodaciStilaOznSerije_UOsnovi;
    using OS = CPodaciStilaOznSerije_UPreseku;
    // A row with no clicks checks what binding alone shows. An expected 0 after a single click, as
    // for 17072, means that the default has the box ticked and the click takes it off. In {17059,
    // 17067, 17059} the dependent field stays 1 and its box stays ticked, though the last click
    // greys it.
    const struct
    {
        int strana;
        std::vector<int> klikovi;
        std::function<int(CFilerUser*)> polje;
        int vrednost;
        std::vector<int> omoguceni;
        std::vector<int> stiklirani;
    } slucajevi[] = {
        // "Medjukota" with no option selects "Uvek"; off clears the option and greys its boxes.
        {ss::kOznakaUOsnovi, {17059}, plan(&OP::m_nMedjukota), 1, {17067, 17071, 17060}, {17059, 17060}},
        {ss::kOznakaUOsnovi, {17059, 17062}, plan(&OP::m_nMedjukota), 3, {}, {17062}},
        {ss::kOznakaUOsnovi, {17059, 17059}, plan(&OP::m_nMedjukota), 0, {-17067, -17071}, {}},
        // A dependent box stores only while its master is on.
        {ss::kOznakaUOsnovi, {17059, 17067, 17059}, plan(&OP::m_bPovezanaMedjukota), 1, {-17067}, {17067}},
        {ss::kOznakaUPoduznomPreseku,
         {17059, 17071},
         presek(&OS::m_bAutomatskaMedjukota),
         1,
         {17071},
         {17071}},
        {ss::kOznakaUOsnovi, {17063, 17066}, plan(&OP::m_nRibljaKost), 3, {}, {17066}},
        {ss::kOznakaUOsnovi, {17058}, plan(&OP::m_bPovezanaKota), 1, {}, {17058}},
        {ss::kOznakaUOsnovi, {17069}, plan(&OP::m_bSimbolNaKrajevima), 1, {}, {17069}},
        {ss::kOznakaUPoprecnomPreseku, {17063}, presek(&OS::m_nRibljaKost), 1, {17068, 17064}, {17064}},
        {ss::kOznakaUPoprecnomPreseku, {17063, 17068}, presek(&OS::m_bJednostranaRibljaKost), 0, {17068}, {}},
        {ss::kOznakaUPoprecnomPreseku, {17072}, presek(&OS::m_bKotnaLinija), 0, {}, {}},
        // In sections the bar symbol and "Retko" make one field of 0, 1 and 2.
        {ss::kOznakaUPoduznomPreseku, {}, presek(&OS::m_nSimbolSipke), 0, {-17057}, {}},
        {ss::kOznakaUPoduznomPreseku, {17056}, presek(&OS::m_nSimbolSipke), 1, {17057}, {17056}},
        {ss::kOznakaUPoduznomPreseku,
         {17056, 17057},
         presek(&OS::m_nSimbolSipke),
         2,
         {17057},
         {17056, 17057}},
        {ss::kOznakaUPoprecnomPreseku, {17056, 17057, 17056}, presek(&OS::m_nSimbolSipke), 0, {-17057}, {}},
    };
    for (const auto& s : slucajevi)
    {
        // Every row starts from the marking fields' defaults.
        Izmeni<Plan>(SerijaUOsnovi, [](auto& st) { st.m_stilOznake = CPodaciStilaOznSerije_UOsnovi(); });
        // The two section styles share a type but are separate lists, so each is reset. This has
        // to happen before Otvori, because the dialog edits a copy of the drawing's styles.
        for (int c : {SerijaUPoduznomPreseku, SerijaUPoprecnomPreseku})
            Izmeni<Presek>(c, [](auto& st) { st.m_stilOznake = CPodaciStilaOznSerije_UPreseku(); });
        SCOPED_TRACE(std::to_string(s.strana) + " after " + std::to_string(s.klikovi.size()) + " clicks");
        Otvori(s.strana,
               [&](CDlgStilKote& d)
               {
                   auto* p = Strana<CPageDlgStilOznSerije>(d);
                   ASSERT_TRUE(p);
                   // Clicked in the page: the styles dialog has ids of its own among them.
                   for (int id : s.klikovi)
                       Klik(*p, id);
                   // Page ids and style classes are numbered separately; KlasaStrane translates
                   // one into the other. The style stays a CFilerUser here, and the row's own
                   // reader casts it.
                   CFilerUser* stil =
                       d.Lista().WorkingCopy().m_working.ConfigListW(ss::KlasaStrane(s.strana))->DataW(0);
                   EXPECT_EQ(s.vrednost, s.polje(stil));
                   // The sign is the expectation and the absolute value the id: -17067 makes id >
                   // 0 false, so box 17067 has to be greyed.
                   for (int id : s.omoguceni)
                       EXPECT_EQ(id > 0, Omogucen(*p, std::abs(id))) << std::abs(id);
                   for (int id : s.stiklirani)
                       EXPECT_TRUE(Stiklirano(*p, id)) << id;
                   Red(d, L"cancel");
               });
    }
}

// In plan the hidden "Retko" keeps the sparse field at 1 or 2 when the bar symbol is clicked.
TEST_F(PosebniStiloviTest, ThePlanBarSymbolKeepsTheSparseFieldAtOneOrTwo)
{
    // The field before and after the click. 0 and 1 end at 1, while 2, 3 and -1 end at 2, so
    // values outside the range are brought into it as well.
    const struct
    {
        int pre, posle;
    } slucajevi[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {-1, 2}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.pre);
        Izmeni<CPodaciStilaKote_SerijaUOsnovi>(SerijaUOsnovi,
                                               [&](auto& st)
                                               {
                                                   // The symbol starts switched off so that the single
                                                   // click below turns it on; started at 1, the click
                                                   // would switch it off and the row would test
                                                   // something else.
                                                   st.m_stilOznake.m_bSimbolUnutarSerije = 0;
                                                   st.m_stilOznake.m_nRetko = s.pre;
                                               });
        Otvori(ss::kOznakaUOsnovi,
               [&](CDlgStilKote& d)
               {
                   auto* p = Strana<CPageDlgStilOznSerije>(d);
                   ASSERT_TRUE(p);
                   Klik(*p, 17056);
                   auto* st = Stil<CPodaciStilaKote_SerijaUOsnovi>(d, SerijaUOsnovi);
                   ASSERT_TRUE(st);
                   EXPECT_EQ(1, st->m_stilOznake.m_bSimbolUnutarSerije);
                   EXPECT_EQ(s.posle, st->m_stilOznake.m_nRetko);
                   Red(d, L"cancel");
               });
    }
}

TEST_F(PosebniStiloviTest, TheMeshPageBindsItsPairsAndGreysContourOnlyWithoutTheCommonDiagonal)
{
    // Both flags start at 1, so that unticking the first can be seen to grey the second without
    // clearing it. "ob" is a text that the test can recognise in the edit box.
    Izmeni<CPodaciStilaKote_Mreza>(Mreza,
                                   [](auto& s)
                                   {
                                       s.PostaviJeLiZajednickaDijag(1);
                                       s.PostaviJeLiSamoKontura(1);
                                       s.m_strObostrano = L"ob";
                                   });
    Otvori(ss::kMreza,
           [](CDlgStilKote& d)
           {
               auto* p = Strana<CPageDlgStilKoteMreze>(d);
               ASSERT_TRUE(p);
               auto* s = Stil<CPodaciStilaKote_Mreza>(d, Mreza);
               ASSERT_TRUE(s);
               // One row per frame of the page: its index, its caption and the language of its
               // label formats. The section frame has a language of its own.
               const struct
               {
                   int okvir;
                   const wchar_t* naslov;
                   EJezikStilaKote jezik;
               } parovi[] = {{0, L"Zajednicka kota", ejskMreza},
                             {1, L"Posebna kota", ejskMreza},
                             {2, L"Kota u poprecnom preseku", ejskMrezaUPoprecnomPreseku}};
               // Every frame owns two neighbouring groups, one for each format of its pair: frame
               // 0 has groups 0 and 1, frame 1 has 2 and 3, frame 2 has 4 and 5.
               for (const auto& par : parovi)
               {
                   EXPECT_EQ(par.naslov, Tekst(p->m_okviri[par.okvir].m_hWnd));
                   EXPECT_EQ(par.jezik, p->m_grupe[2 * par.okvir].DajJezik());
                   EXPECT_EQ(par.jezik, p->m_grupe[2 * par.okvir + 1].DajJezik());
               }
               EXPECT_FALSE(Vidljiv(*p, 17055));
               EXPECT_EQ(L"Ravnanje po sredini", Tekst(p->m_chkRavnanje.m_hWnd));
               EXPECT_EQ(L"ob", Tekst(p->m_editObostrano.m_hWnd));
               EXPECT_TRUE(Omogucen(*p, 17058));
               // Unticking the common diagonal greys "Samo kontura" and keeps its value.
               Red(d, L"click 17057");
               // s points into the working copy, so the value changes with the click itself. The
               // pointer taken before the clicks stays good for the whole run of steps.
               EXPECT_EQ(0, s->DajJeLiZajednickaDijag());
               EXPECT_FALSE(Omogucen(*p, 17058));
               // Greying is a matter of the box, not of the stored value: the flag is still 1,
               // which is why the second click on 17057 brings the tick back.
               EXPECT_EQ(1, s->DajJeLiSamoKontura());
               Red(d, L"click 17057");
               EXPECT_TRUE(Omogucen(*p, 17058));
               EXPECT_TRUE(Stiklirano(*p, 17058));
               Red(d, L"click 17058");
               EXPECT_EQ(0, s->DajJeLiSamoKontura());
               Red(d, L"click 17056");
               EXPECT_EQ(1, s->DajJeLiRavnanjePoSredini());
               Red(d, L"type 17073 \"ab\"");
               EXPECT_EQ(CString(L"ab"), s->m_zajednicki.DajStrOpis());
               Red(d, L"set 17049 \"+-\"");
               EXPECT_EQ(CString(L"+-"), s->m_strObostrano);
               Red(d, L"cancel");
           });
}

TEST_F(PosebniStiloviTest, TheSectionSymbolRadiosStoreThePositionAndTheSeparatorItsFlag)
{
    Otvori(ss::kSimbolPreseka,
           [](CDlgStilKote& d)
           {
               auto* p = Strana<CPageDlgStilSimbolPreseka>(d);
               ASSERT_TRUE(p);
               auto* s = Stil<CPodaciStilaKote_SimbolPreseka>(d, SimbolPreseka);
               ASSERT_TRUE(s);
               EXPECT_EQ(L"Oznaka na izvoristu", Tekst(p->m_okviri[0].m_hWnd));
               EXPECT_EQ(L"Oznaka na odredistu", Tekst(p->m_okviri[1].m_hWnd));
               // The two ends of the symbol use different format languages, so a group bound to
               // the wrong one would refuse or misread the other's format.
               EXPECT_EQ(ejskSimbolPresekaIzvoriste, p->m_grupe[0].DajJezik());
               EXPECT_EQ(ejskSimbolPresekaOdrediste, p->m_grupe[2].DajJezik());
               // The stored position is selected on bind.
               EXPECT_TRUE(Stiklirano(*p, 17100 + s->m_iPolozaj));
               // Radio ids run in step with the stored value: 17100 + position, so 17102 stores 2.
               // The order jumps about and no position repeats, so from the second row on, a click
               // that did nothing would leave the previous value and fail.
               const struct
               {
                   int id, polozaj;
               } izbori[] = {{17102, 2}, {17100, 0}, {17103, 3}, {17101, 1}};
               for (const auto& i : izbori)
               {
                   Red(d, L"click " + std::to_wstring(i.id));
                   EXPECT_EQ(i.polozaj, s->m_iPolozaj) << i.id;
                   EXPECT_EQ(i.polozaj, p->m_polozaj.GetOption());
               }
               // Read before the click, so the test does not depend on the default: 1 - separator
               // turns 0 into 1 and 1 into 0.
               const int separator = s->m_bPrikazSeparatora;
               Red(d, L"click 17099");
               EXPECT_EQ(1 - separator, s->m_bPrikazSeparatora);
               Red(d, L"type 17073 \"x\"");
               EXPECT_EQ(CString(L"x"), s->m_zajednicki.DajStrOpis());
               Red(d, L"cancel");
           });
}

namespace
{
// The current row the previews ask for.
class Red0 : public APoznavalacTekuceKonfiguracije
{
public:
    int DajTekucuKonfiguraciju() override { return red; }
    // Takes the row as given, with no range check, and reports success. The previews here stay on
    // row 0, where the fixture's style is.
    bool PostaviTekucuKonfiguraciju(int r) override
    {
        red = r;
        return true;
    }
    int red = 0;
};

// A real preview window for tests: its Draw hands the graphics context to the page under test. The
// two using lines make GetGC and SetRazmera reachable from the fixture.
class Pregled : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    using CEditWithCmndGC::SetRazmera;
    void Draw() override
    {
        // The window is created visible in SetUp, before a test has chosen a page, so a paint that
        // comes that early has to draw nothing.
        if (strana) strana->DrawPreview(GetGC());
    }
    // Borrowed from the test, which keeps the page alive while it paints; the window does not
    // delete it.
    const CPage* strana = nullptr;
};

// A working copy of the drawing's styles, a preview window at 1 : 50 and the output of a paint.
class PreglediStilovaTest : public PosebniStiloviTest
{
protected:
    // The base SetUp goes first, because the document read below exists only after it. The mesh
    // text settings are saved before a test can change them.
    void SetUp() override
    {
        PosebniStiloviTest::SetUp();
        m_tekst = gEntDrawSett.getR().m_Mreza.m_TekstKote;
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        // A copy, so tests can change or remove styles without touching the drawing. The pages get
        // its address and therefore see a change at the next paint.
        stilovi = d->GetStilKoteR();
        mgr.closeobj(d);
        // The parent has to be visible as well; otherwise the child created in it would not count
        // as visible.
        ASSERT_TRUE(
            roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004));
        pregled.SetRazmera(50);
    }
    // The child window goes before its parent, and the global mesh text is put back before the
    // base class takes the drawing down.
    void TearDown() override
    {
        pregled.DestroyWindow();
        roditelj.DestroyWindow();
        gEntDrawSett.getW().m_Mreza.m_TekstKote = m_tekst;
        PosebniStiloviTest::TearDown();
    }
    // Paints a page and returns the recorded output calls. There are two runs of Draw: the first
    // works out the extents, the second draws with the view fitted to them. The extents stay in
    // gabarit for tests that check them.
    std::vector<gfx::SOutputCall> Pozivi(const CPage& strana)
    {
        pregled.strana = &strana;
        gabarit = pregled.ComputeZoomAllGabarit();
        pregled.SetGabarit(gabarit);
        // The last argument repeats the scale set in SetUp, so the recorded pass is made at the
        // same 1 : 50 as the window.
        return cmnd_preview::OutputCallsOfPass(
            *pregled.GetGC(), pregled, [&] { pregled.Draw(); }, 50);
    }
    // The mesh style at row 0 of the copy. The cast is to a reference, so a style of the wrong
    // type throws instead of giving null. The reference is good until the list is emptied.
    CPodaciStilaKote_Mreza& Mrezni()
    {
        return dynamic_cast<CPodaciStilaKote_Mreza&>(*stilovi.ConfigListW(Mreza)->DataW(0));
    }

    CDokumentStilKote stilovi;
    Red0 tekuca;
    CWnd roditelj;
    Pregled pregled;
    CGabarit2d gabarit;
    epgTekstKote m_tekst;
};

// How many times the text occurs among the texts drawn.
int Puta(const std::vector<gfx::SOutputCall>& pozivi, const std::wstring& tekst)
{
    int n = 0;
    // Counts exact matches of the whole text, whichever of the two text calls drew it; "ZZ" inside
    // a longer text would not count.
    for (const auto& p : pozivi)
        if ((p.name == "TextOut" || p.name == "ExtTextOut") && p.text.text == tekst) ++n;
    return n;
}
} // namespace

// The model, made once: mesh B 2.5 B right of the origin, the section line from (0, -3) to
// (2.5 B, -3) with its text at (1.25 B, -1.5), the labels three times the mesh text's heights of
// that moment.
TEST_F(PreglediStilovaTest, TheMeshModelStandsWhereTheStylePreviewPutsIt)
{
    ASSERT_GT(gBazaTipskihMreza.GetSize(), 0);
    const CKarakteristikeMreze& tip = gBazaTipskihMreza.Get(0);
    // Kept as a number of its own, because the catalogue is emptied further down. With B = 2, say,
    // mesh B runs from x = 5 to x = 7, the section line ends at (5, -3) and its text stands at
    // (2.5, -1.5).
    const double B = tip.GetB();
    // Set before the model is made, since it reads the heights while being built: 0.002 gives
    // 0.006 and 0.001 gives 0.003.
    gEntDrawSett.getW().m_Mreza.m_TekstKote.m_FontKote.m_dVisina = 0.002;
    gEntDrawSett.getW().m_Mreza.m_TekstKote.m_FontPozicije.m_dVisina = 0.001;
    CPregledStilaMreze model;
    EXPECT_DOUBLE_EQ(0.006, model.Tekst().m_FontKote.m_dVisina);
    EXPECT_DOUBLE_EQ(0.003, model.Tekst().m_FontPozicije.m_dVisina);
    // At least two sheets in plan, so that the main sheet can be told from the others; mesh B is a
    // single sheet.
    ASSERT_GE(model.Plan().m_table.GetSize(), 2);
    ASSERT_EQ(1, model.Druga().m_table.GetSize());
    const CGabarit2d druga = model.Druga().m_povrsinaPO.GetPovrsina2d().GetGabarit();
    EXPECT_NEAR(2.5 * B, druga.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(3.5 * B, druga.GetMaxTeme().GetX(), 1e-9);
    ASSERT_EQ(2, model.LinijaPreseka().BrojCvorova());
    EXPECT_TRUE(model.LinijaPreseka().GetCvor(0) == CTacka2d(0, -3));
    EXPECT_TRUE(model.LinijaPreseka().GetCvor(1) == CTacka2d(2.5 * B, -3));
    EXPECT_TRUE(model.TackaTekstaPreseka() == CTacka2d(1.25 * B, -1.5));
    EXPECT_TRUE(model.TackaSimbolaPreseka() == CTacka2d(1.25 * B, -3));
    // A later change of the mesh text shows only in a model made anew.
    gEntDrawSett.getW().m_Mreza.m_TekstKote.m_FontKote.m_dVisina = 0.004;
    // Read again from the settings, the height would now be 0.012; it is still 0.006, so the model
    // keeps its own copy.
    EXPECT_DOUBLE_EQ(0.006, model.Tekst().m_FontKote.m_dVisina);
    // Without a catalogue the model is made of a default mesh, which tiles no sheet.
    const CBazaTipskihMreza baza = gBazaTipskihMreza;
    // The catalogue is global, so a copy is taken before it is emptied and assigned back at the
    // end of the test.
    gBazaTipskihMreza.BrisiSve();
    {
        // Lives in a block of its own and is gone before the catalogue is restored.
        CPregledStilaMreze prazna;
        EXPECT_EQ(0, prazna.Plan().m_table.GetSize());
    }
    gBazaTipskihMreza = baza;
}

// Per sheet the main sheet takes the common label and the others the separate one; with the
// common diagonal one common label stands on the area's diagonal, and contour only draws the
// area in mode 5; mesh B always takes the common label. Only the section label follows
// centre alignment.
TEST_F(PreglediStilovaTest, TheMeshPreviewLabelsPerSheetOrOnceOnTheDiagonal)
{
    CPodaciStilaKote_Mreza& st = Mrezni();
    // Only the first format of each pair gets a text and the second is emptied, so one label draws
    // one text. With ZZ for common, PP for separate and SS for the section, counting texts means
    // counting labels.
    for (CFormatTekstaKote* f : {&st.m_zajednickaKota.m_prviFormat, &st.m_zajednickaKota.m_drugiFormat,
                                 &st.m_posebnaKota.m_prviFormat, &st.m_posebnaKota.m_drugiFormat})
        ASSERT_TRUE(f->Postavi(ejskMreza, f == &st.m_zajednickaKota.m_prviFormat ? L"ZZ"
                                          : f == &st.m_posebnaKota.m_prviFormat  ? L"PP"
                                                                                 : L""));
    ASSERT_TRUE(st.m_kotaUPreseku.m_prviFormat.Postavi(ejskMrezaUPoprecnomPreseku, L"SS"));
    CPageStilKote_Mreza strana(L"Mreza", nullptr, &stilovi, &tekuca);
    ASSERT_TRUE(strana.Model());
    // The number of sheets comes from the catalogue's mesh, so the expected counts are worked out
    // from it and not written as fixed numbers.
    const int table = strana.Model()->Plan().m_table.GetSize();
    // With four sheets the first row expects 2 ZZ, for the main sheet and mesh B, and 3 PP for the
    // rest. With the common diagonal there are again 2 ZZ, one on the diagonal and one on mesh B,
    // and no PP. The second row shows that contour only, without the diagonal, leaves the drawing
    // mode at 4.
    const struct
    {
        int dijagonala, kontura, ravnanje;
        int zajednickih, posebnih, tip;
    } slucajevi[] = {
        {0, 0, 0, 2, table - 1, 4},
        {0, 1, 1, 2, table - 1, 4},
        {1, 0, 0, 2, 0, 4},
        {1, 1, 1, 2, 0, 5},
    };
    for (const auto& s : slucajevi)
    {
        // The three flags read as digits: 111 is diagonal, contour and alignment all on, and 11 is
        // the second row.
        SCOPED_TRACE(s.dijagonala * 100 + s.kontura * 10 + s.ravnanje);
        st.PostaviJeLiZajednickaDijag(s.dijagonala);
        st.PostaviJeLiSamoKontura(s.kontura);
        st.PostaviJeLiRavnanjePoSredini(s.ravnanje);
        const auto pozivi = Pozivi(strana);
        EXPECT_EQ(s.zajednickih, Puta(pozivi, L"ZZ"));
        EXPECT_EQ(s.posebnih, Puta(pozivi, L"PP"));
        EXPECT_EQ(1, Puta(pozivi, L"SS"));
        EXPECT_EQ(s.tip, strana.Model()->Plan().m_eTip);
        // The style's alignment reaches the section label as set, while the plan label below stays
        // at 0 in all four rows.
        EXPECT_EQ(s.ravnanje, strana.Model()->KotaPreseka().m_bRavnanjePoSredini);
        EXPECT_EQ(0, strana.Model()->KotaPlana().m_bRavnanjePoSredini);
        EXPECT_EQ(1, pregled.GetGC()->GetZoomAllUpdateStatus());
    }
    // With the common diagonal the one plan label stands at the middle of the area's box.
    st.PostaviJeLiZajednickaDijag(1);
    // Painted for its effect on the model, whose plan label is placed during drawing; the recorded
    // calls are not needed.
    Pozivi(strana);
    const CGabarit2d okvir = strana.Model()->Plan().m_povrsinaPO.GetPovrsina2d().GetGabarit();
    // The middle of the box is the lower corner plus half the diagonal: corners (0, 0) and (4, 2)
    // give (2, 1).
    const CTacka2d sredina = okvir.GetMinTeme() + (okvir.GetMaxTeme() - okvir.GetMinTeme()) * 0.5;
    EXPECT_TRUE(strana.Model()->KotaPlana().m_tPocetak == CTacka(sredina.GetX(), sredina.GetY(), 0));
    // The extents offered hold the model's.
    const CGabarit2d model = strana.Model()->Gabarit();
    // Containment and not equality, because labels may reach beyond the model and widen the
    // extents.
    EXPECT_LE(gabarit.GetMinTeme().GetX(), model.GetMinTeme().GetX());
    EXPECT_LE(gabarit.GetMinTeme().GetY(), model.GetMinTeme().GetY());
    EXPECT_GE(gabarit.GetMaxTeme().GetX(), model.GetMaxTeme().GetX());
    EXPECT_GE(gabarit.GetMaxTeme().GetY(), model.GetMaxTeme().GetY());
}

// No style at the row: the mesh and the montage pages draw nothing and leave the collection on.
// Painting marks no style modified.
TEST_F(PreglediStilovaTest, WithoutAStyleThePreviewsDrawNothing)
{
    CPageStilKote_Mreza mreza(L"Mreza", nullptr, &stilovi, &tekuca);
    CPageStilKote_MontArm montArm(L"Konstruktivna armatura", nullptr, ss::kMontArm, &stilovi, &tekuca);
    // Reads the modified state of both lists through the read access, as a pair, so that one
    // comparison covers the two.
    auto izmenjene = [&]
    {
        return std::pair(
            dynamic_cast<const TConfigList<CPodaciStilaKote_Mreza>&>(*stilovi.ConfigListR(Mreza))
                .IsModified(),
            dynamic_cast<const TConfigList<CPodaciStilaKote_MontArm>&>(*stilovi.ConfigListR(MontArm))
                .IsModified());
    };
    // Compared with the state before painting and not with false, since the lists may count as
    // modified from the start.
    const auto pre = izmenjene();
    // With a style both pages do draw. Without this check, the empty result further down could
    // come from a page that draws nothing in either case.
    EXPECT_FALSE(Pozivi(mreza).empty());
    EXPECT_FALSE(Pozivi(montArm).empty());
    // Painting reads the styles: the lists' modified state stays as it was.
    EXPECT_EQ(pre, izmenjene());
    for (int c : {Mreza, MontArm})
        ASSERT_TRUE(stilovi.ConfigListW(c)->RemoveAll());
    for (const CPage* p : {static_cast<const CPage*>(&mreza), static_cast<const CPage*>(&montArm)})
    {
        // Set directly and not through Pozivi, which would first compute extents from a page that
        // draws nothing and fit the view to them.
        pregled.strana = p;
        EXPECT_TRUE(cmnd_preview::OutputCallsOfPass(
                        *pregled.GetGC(), pregled, [&] { pregled.Draw(); }, 50)
                        .empty());
        EXPECT_EQ(1, pregled.GetGC()->GetZoomAllUpdateStatus());
    }
}

// The montage labels: position 1 with "DO_A", 6 bars on the area's label and as many as the
// section sample's dots on the other.
TEST_F(PreglediStilovaTest, TheMontagePreviewLabelsTheAreaAndTheSection)
{
    auto& st = dynamic_cast<CPodaciStilaKote_MontArm&>(*stilovi.ConfigListW(MontArm)->DataW(0));
    // The first format prints the number of bars and the second is empty, so each label puts out a
    // single text that the test can compare.
    ASSERT_TRUE(st.m_kota.m_prviFormat.Postavi(ejskMontArm, L"%n"));
    ASSERT_TRUE(st.m_kota.m_drugiFormat.Postavi(ejskMontArm, L""));
    CPageStilKote_MontArm strana(L"Konstruktivna armatura", nullptr, ss::kMontArm, &stilovi, &tekuca);
    EXPECT_EQ(10, int(strana.GetPreviewID()));
    const auto pozivi = Pozivi(strana);
    std::vector<std::wstring> tekstovi;
    for (const auto& p : pozivi)
        if (p.name == "TextOut" || p.name == "ExtTextOut") tekstovi.push_back(p.text.text);
    // The section sample's dots: bars 0.12 apart along its line.
    CMontaznaArmatura presek;
    // A sample built here the same way gives the expected count, so the test follows the library's
    // rule for placing dots instead of repeating a number.
    presek.PostaviVrstu(CMontaznaArmatura::evPresek);
    CPoliLinija3d linija;
    // The line is 2.3 long, so with bars 0.12 apart it has room for about 19 spacings.
    linija.DodajSegment(CDuz(CTacka(-1.2, -1, 0), CTacka(1.1, -1, 0)), TPL_BILO_KOJI, 1, CToler::gDefltTol);
    presek.PostaviPoli3dPreseka3(linija, CVektor(0, 0, 1));
    presek.SetRazmak(0.12);
    // Kind, line and spacing have to be set before this call, and the dots are asked for after it,
    // so that they are worked out from these values.
    presek.OsveziParametreSipakaZaSlucaj3();
    OCArray<CTacka> tacke;
    presek.DajTackiceZaCrtanje(tacke);
    // More than 6, so the two labels cannot show the same number and the check of their order
    // means something.
    ASSERT_GT(tacke.GetSize(), 6);
    ASSERT_EQ(2u, tekstovi.size());
    EXPECT_EQ(L"6", tekstovi[0]);
    EXPECT_EQ(std::to_wstring(tacke.GetSize()), tekstovi[1]);
}

// The section-symbol page labels "A" at 50, then "B" at 25, in the current style; without one
// it draws nothing, not even its zoom points.
TEST_F(PreglediStilovaTest, TheSectionSymbolPreviewShowsAAt50ThenBAt25)
{
    auto& st = dynamic_cast<CPodaciStilaKote_SimbolPreseka&>(*stilovi.ConfigListW(SimbolPreseka)->DataW(0));
    // "%p" is printed as the mark and "%f" as the scale. The source format is drawn at both ends
    // of the cut line and the target pair once, which makes A, A, A, 50 for the first symbol.
    ASSERT_TRUE(st.m_oznakaIzvorista.Postavi(ejskSimbolPresekaIzvoriste, L"%p"));
    ASSERT_TRUE(st.m_oznakaOdredista.m_prviFormat.Postavi(ejskSimbolPresekaOdrediste, L"%p"));
    ASSERT_TRUE(st.m_oznakaOdredista.m_drugiFormat.Postavi(ejskSimbolPresekaOdrediste, L"%f"));
    // NovaStrana returns a bare pointer and the caller owns the page, hence the unique_ptr.
    std::unique_ptr<CPageStilKote> strana(
        ss::NovaStrana(L"Simbol preseka", nullptr, ss::kSimbolPreseka, &stilovi, &tekuca));
    EXPECT_EQ(9, int(strana->GetPreviewID()));
    std::vector<std::wstring> tekstovi;
    for (const auto& p : Pozivi(*strana))
        if (p.name == "TextOut" || p.name == "ExtTextOut") tekstovi.push_back(p.text.text);
    // Each cut line marked at both ends, then its target label and scale.
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"A", L"A", L"50", L"B", L"B", L"B", L"25"}), tekstovi);
    ASSERT_TRUE(stilovi.ConfigListW(SimbolPreseka)->RemoveAll());
    // Painted without Pozivi, as there are no extents to fit the view to.
    pregled.strana = strana.get();
    EXPECT_TRUE(cmnd_preview::OutputCallsOfPass(
                    *pregled.GetGC(), pregled, [&] { pregled.Draw(); }, 50)
                    .empty());
}

// The cross-section page: the label over the leaders follows centre alignment, the second one,
// over the bracket, stays where it is; without a style the bars and leaders alone.
TEST_F(PreglediStilovaTest, OnlyTheFirstCrossSectionLabelFollowsCentreAlignment)
{
    auto& st = dynamic_cast<CPodaciStilaKote_PoprecniPresek&>(*stilovi.ConfigListW(PoprecniPresek)->DataW(0));
    // The two lines have different texts, so "KK" occurs once per label and its place stands for
    // the place of that label.
    ASSERT_TRUE(st.m_kota.m_prviFormat.Postavi(ejskPoprecniPresek, L"KK"));
    ASSERT_TRUE(st.m_kota.m_drugiFormat.Postavi(ejskPoprecniPresek, L"LLLLLLLL"));
    std::unique_ptr<CPageStilKote> strana(
        ss::NovaStrana(L"Poprecni presek", nullptr, ss::kPoprecniPresek, &stilovi, &tekuca));
    EXPECT_EQ(5, int(strana->GetPreviewID()));
    // Paints anew at each call and returns where each "KK" starts, in drawing order: index 0 is
    // the label over the leaders, index 1 the one over the bracket.
    auto mesta = [&]
    {
        std::vector<POINT> t;
        for (const auto& p : Pozivi(*strana))
            if ((p.name == "TextOut" || p.name == "ExtTextOut") && p.text.text == L"KK" && !p.points.empty())
                t.push_back(p.points[0]);
        return t;
    };
    // The page reads the style when it paints, so the flag has to be set before each call of
    // mesta.
    st.m_bRavnanjePoSredini = 0;
    const std::vector<POINT> levo = mesta();
    st.m_bRavnanjePoSredini = 1;
    const std::vector<POINT> sredina = mesta();
    ASSERT_EQ(2u, levo.size());
    ASSERT_EQ(2u, sredina.size());
    EXPECT_NE(levo[0].x, sredina[0].x);
    // The first label has moved sideways, while the second must not have moved in either
    // direction.
    EXPECT_EQ(levo[1].x, sredina[1].x);
    EXPECT_EQ(levo[1].y, sredina[1].y);
    // The bracket label stands above the moved bars, the first one above the leaders.
    EXPECT_GT(levo[1].y, levo[0].y);
    ASSERT_TRUE(stilovi.ConfigListW(PoprecniPresek)->RemoveAll());
    // Pozivi can be used without a style here, because the bars and leaders are still drawn and
    // give extents.
    const auto pozivi = Pozivi(*strana);
    EXPECT_FALSE(pozivi.empty());
    EXPECT_EQ(0, Puta(pozivi, L"KK"));
}

// The series-in-plan page: the intermediate-dimension mode picks the pair of each label (label 1
// on the series of two segments, below; label 2 above it); without a style nothing is drawn.
TEST_F(PreglediStilovaTest, TheIntermediateModePicksThePairsOfTheTwoSeriesLabels)
{
    auto& st = dynamic_cast<CPodaciStilaKote_SerijaUOsnovi&>(*stilovi.ConfigListW(SerijaUOsnovi)->DataW(0));
    // SA marks the pair with the intermediate dimension and BEZ the pair without it. The second
    // formats are emptied, so each label draws one text.
    for (CDvaFormataTekstaKote* par : {&st.m_kotaSaMedjukotom, &st.m_kotaBezMedjukote})
    {
        ASSERT_TRUE(par->m_prviFormat.Postavi(ejskSerija, par == &st.m_kotaSaMedjukotom ? L"SA" : L"BEZ"));
        ASSERT_TRUE(par->m_drugiFormat.Postavi(ejskSerija, L""));
    }
    std::unique_ptr<CPageStilKote> strana(
        ss::NovaStrana(L"Serija u osnovi", nullptr, ss::kSerijaUOsnovi, &stilovi, &tekuca));
    // Mode 0 puts the intermediate dimension on neither label, 1 on both, 2 on the lower one and 3
    // on the upper one.
    const struct
    {
        int mod;
        const wchar_t *dole, *gore;
    } slucajevi[] = {{0, L"BEZ", L"BEZ"}, {1, L"SA", L"SA"}, {2, L"SA", L"BEZ"}, {3, L"BEZ", L"SA"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.mod);
        st.m_stilOznake.m_nMedjukota = s.mod;
        // The height comes first in the pair, so the sort below orders the labels from top to
        // bottom whatever order they were drawn in.
        std::vector<std::pair<LONG, std::wstring>> kote;
        for (const auto& p : Pozivi(*strana))
            if ((p.name == "TextOut" || p.name == "ExtTextOut") && !p.points.empty() &&
                (p.text.text == L"SA" || p.text.text == L"BEZ"))
                kote.emplace_back(p.points[0].y, p.text.text);
        // Two labels exactly, or the indices below would be out of range. In mode 2, with the
        // upper label at y = 100 and the lower at 180, the sorted pairs are BEZ, then SA.
        ASSERT_EQ(2u, kote.size());
        std::sort(kote.begin(), kote.end());
        // The device's y grows downwards: label 2 first.
        EXPECT_EQ(s.gore, kote[0].second);
        EXPECT_EQ(s.dole, kote[1].second);
    }
    ASSERT_TRUE(stilovi.ConfigListW(SerijaUOsnovi)->RemoveAll());
    pregled.strana = strana.get();
    EXPECT_TRUE(cmnd_preview::OutputCallsOfPass(
                    *pregled.GetGC(), pregled, [&] { pregled.Draw(); }, 50)
                    .empty());
}

TEST_F(PreglediStilovaTest, EachPageAnswersThePreviewOfItsKind)
{
    // A series page and the marking page of the same view share one preview: both in-plan pages
    // answer 2, the longitudinal ones 3 and the transverse ones 4.
    const struct
    {
        int strana, pregled;
    } strane[] = {{ss::kSipka, 1},
                  {ss::kSerijaUOsnovi, 2},
                  {ss::kOznakaUOsnovi, 2},
                  {ss::kSerijaUPoduznomPreseku, 3},
                  {ss::kOznakaUPoduznomPreseku, 3},
                  {ss::kSerijaUPoprecnomPreseku, 4},
                  {ss::kOznakaUPoprecnomPreseku, 4},
                  {ss::kPoprecniPresek, 5},
                  {ss::kMreza, 6},
                  {ss::kSpecifikator, 8},
                  {ss::kSimbolPreseka, 9},
                  {ss::kMontArm, 10}};
    for (const auto& s : strane)
    {
        // Made and destroyed within one pass. The preview and page ids are asked of the page
        // object alone, with no window and no painting.
        std::unique_ptr<CPageStilKote> p(ss::NovaStrana(L"x", nullptr, s.strana, &stilovi, &tekuca));
        EXPECT_EQ(s.pregled, int(p->GetPreviewID())) << s.strana;
        EXPECT_EQ(s.strana, int(p->GetPageID()));
    }
}
} // namespace PosebniStiloviTests

namespace PosebniStiloviTests
{
// Chosen by the script in the page list, the mesh and the constructive-reinforcement pages
// show their previews, saved as pictures.
TEST_F(PosebniStiloviTest, TheScriptPicksTheMeshAndMontagePagesAndSavesTheirPreviews)
{
    const struct
    {
        const wchar_t* strana;
        int id;
        const char* slika;
    } strane[] = {{L"Mreza", ss::kMreza, "stil-mreze.png"},
                  {L"Konstruktivna armatura", ss::kMontArm, "stil-montarm.png"}};
    // Opens on a page that is in neither row, so both choices from the list are real changes of
    // page.
    Otvori(ss::kSipka,
           [&](CDlgStilKote& d)
           {
               for (const auto& s : strane)
               {
                   // Sends, for example, item 17061 "Mreza". The quotes keep a title with a space,
                   // such as "Konstruktivna armatura", in one piece.
                   Red(d, L"item 17061 \"" + std::wstring(s.strana) + L"\"");
                   CPage* p = d.Birac().GetCurrentPage();
                   ASSERT_TRUE(p);
                   EXPECT_EQ(s.id, int(p->GetPageID()));
                   // The picture goes into the test's own folder; the path is quoted because it
                   // may contain spaces.
                   Red(d, L"png 17004 \"" + std::filesystem::path(Path(s.slika)).wstring() + L"\"");
               }
               Red(d, L"cancel");
           });
    // Checked after the dialog has closed. file_size throws when the file does not exist, so a
    // picture that was not written fails the test just as an empty one does.
    for (const auto& s : strane)
        EXPECT_GT(std::filesystem::file_size(Path(s.slika)), 0u) << s.slika;
}
} // namespace PosebniStiloviTests
