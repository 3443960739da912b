// The report format dialog over an open report window: its pages and the page it opens on, the
// timing line, the named configurations and their file, OK and Cancel with the two results,
// the table pages' remembered columns, and the paper and margins pages.
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/DlgFhMargine.h"
#include "report/ui/DlgFhVelicinaStrane.h"
#include "report/ui/DlgFhZaglavlje.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/PageFh.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "settings/ReportSettings.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "host/Arx.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace FormatHartijeDlgTests
{
namespace uit = ui::test;
namespace fs = std::filesystem;

namespace
{
// Works the format dialog with the test's steps (then Cancel unless they ended it), answers
// the name dialog with the queued names (Cancel when none is left) and the message boxes with
// the queued answers, noting their texts.
class Vozac : public ui::Driver
{
public:
    // The driver is global, so the object installs itself for its own lifetime and remembers the
    // one it replaced. Drivers alive together must go in reverse order of construction: in the
    // configurations test three of them overlap, the last one built answers the dialogs and the
    // earlier ones only keep their notes for the checks.
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }

    // The product's message box comes here with its text.
    bool TakesDialog(const CDialog& dialog) const override
    {
        return dynamic_cast<const CStavrixMessageBoxA*>(&dialog) != nullptr;
    }
    // The dialog's dynamic type decides the answer. The call can nest: while koraci runs for the
    // format dialog, a click on its save button brings up the name dialog or a message box, and
    // that arrives here again before the click returns. The queues are therefore consumed in the
    // order the dialogs appear.
    void OnDialog(CDialog& dialog) override
    {
        if (auto* box = dynamic_cast<CStavrixMessageBoxA*>(&dialog))
        {
            poruke.push_back(box->m_strPoruka.GetString());
            // The buttons from the left: Yes or OK first, No second.
            int dugme = 1;
            // With no answer queued the first button is pressed, so a test queues answers only
            // where No matters or to spell the sequence out. The text is noted in either case,
            // which lets a test detect a box it did not expect.
            if (!odgovori.empty())
            {
                dugme = odgovori.front();
                odgovori.pop_front();
            }
            CButtonST& b = dugme == 1 ? box->m_btn1 : box->m_btn2;
            // Sends the notification a real click would give the box, so its own button handler
            // sets the result and closes it.
            box->SendMessage(WM_COMMAND, MAKEWPARAM(b.GetDlgCtrlID(), BN_CLICKED), (LPARAM)b.m_hWnd);
            return;
        }
        if (auto* f = dynamic_cast<CFormatHartijeDlg*>(&dialog))
        {
            if (koraci) koraci(*f);
            // The steps may have ended the dialog themselves with OK or Cancel. A second command
            // would then reach a dialog that is already ending, so Cancel is sent only when it is
            // still running; without it DoModal would not return.
            if (!f->IsEnded()) f->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (dynamic_cast<CNazivComboDlg*>(&dialog))
        {
            ++pitanja;
            // The proposal has to be read before the queued name replaces the text below. One
            // entry is noted per appearance, so predlozi[0] belongs to the first time the name was
            // asked for.
            predlozi.push_back(ProcitajTekst(dialog, CNazivComboDlg::kCombo));
            if (imena.empty())
            {
                dialog.EndDialog(IDCANCEL);
                return;
            }
            dialog.GetDlgItem(CNazivComboDlg::kCombo)->SetWindowText(imena.front().c_str());
            imena.pop_front();
            // OK goes through the dialog's command handling and not straight to EndDialog, so the
            // closing takes the product's own path with the text just set.
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        // An unforeseen dialog is cancelled, so the test goes on to its checks and does not wait
        // for a user.
        dialog.EndDialog(IDCANCEL);
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return IDCANCEL; }
    static std::wstring ProcitajTekst(CWnd& dialog, int id)
    {
        CString tekst;
        dialog.GetDlgItem(id)->GetWindowText(tekst);
        return tekst.GetString();
    }

    std::function<void(CFormatHartijeDlg&)> koraci;
    std::deque<std::wstring> imena;
    // The buttons that answer the message boxes: 1 Yes or OK, 2 No.
    std::deque<int> odgovori;
    std::vector<std::wstring> poruke;
    std::vector<std::wstring> predlozi;
    int pitanja = 0;

private:
    ui::Driver* m_pre;
};

// What a caller of the dialog gets: the DoModal result and the two flags, all read after the
// dialog has closed.
struct Ishod
{
    INT_PTR rezultat = 0;
    bool izmenjeno = false;
    bool hartija = false;
};

// Page ids are letters, so a test names a page by its character. An id without a page gives null,
// which Vidljiv accepts and reports as not visible.
CPageDialog* Dijalog(CFormatHartijeDlg& f, char id)
{
    CPage* strana = f.m_PageManager.GetPage(CPage::EPageID(id));
    return strana ? strana->GetDialog() : nullptr;
}

// The user clicks the row of the page grid.
void Klik(CFormatHartijeDlg& f, int red)
{
    // Nineteen rows may not fit the grid, so the row is scrolled into view before its rectangle is
    // asked for. The click is then made at a screen position, which is why the cell's centre is
    // converted from grid coordinates.
    f.m_Grid.EnsureVisible(red, 0);
    CRect celija;
    ASSERT_TRUE(f.m_Grid.GetCellRect(red, 0, &celija));
    CPoint centar = celija.CenterPoint();
    f.m_Grid.ClientToScreen(&centar);
    uit::ClickAt(centar, f.m_hWnd);
}

std::wstring Naslov(CFormatHartijeDlg& f)
{
    wchar_t tekst[64] = {};
    // The 64 characters include the terminator, so a title longer than 63 would come back cut. The
    // longest one in kNaslovi has 37.
    f.m_NaslovStrane.SendMessage(WM_GETTEXT, 64, (LPARAM)tekst);
    return tekst;
}

bool Vidljiv(CWnd* w)
{
    // IsWindowVisible also looks at the parents, so a page counts as visible only while the dialog
    // around it is shown too. A null window gives false.
    return w && ::IsWindowVisible(w->m_hWnd) && ::IsWindowEnabled(w->m_hWnd);
}

// The user replaces the edit's text and moves on to another control.
void Upisi(CWnd& strana, int id, const wchar_t* tekst, int sledeci)
{
    uit::ReplaceText(strana.GetDlgItem(id)->m_hWnd, tekst);
    // Taking the focus away is part of the input: the title test below shows that typed text
    // reaches the settings when the edit is left, not while it is typed.
    uit::Focus(strana.GetDlgItem(sledeci)->m_hWnd);
}

std::string Sadrzaj(const fs::path& fajl)
{
    // Binary mode keeps the bytes as they are, so two readings can be compared exactly. A file
    // that can't be opened gives an empty string, which the callers use to tell that nothing was
    // written.
    std::ifstream in(fajl, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Page letters in the order of the grid rows, parallel to kNaslovi: index 4 is 'E' and "Sipke -
// specifikacija". The order isn't alphabetical, since 'P' stands at row 10 between 'J' and 'K' and
// 'T' at row 13 between 'L' and 'M'. A page added to one array needs its entry at the same index
// in the other.
const char kRedosled[] = "ABCDEFGHIJPKLTMNOQR";
const wchar_t* const kNaslovi[] = {L"Format hartije",
                                   L"Margine",
                                   L"Zaglavlje",
                                   L"Tekst",
                                   L"Sipke - specifikacija",
                                   L"Sipke - specifikacija 2",
                                   L"Sipke - rekapitulacija",
                                   L"Navoji i spojnice - rekapitulacija",
                                   L"Sipke - rekapitulacija oplate",
                                   L"Sipke - rekapitulacija (SNIP)",
                                   L"Sipke - plan secenja",
                                   L"Podupiraci",
                                   L"Mreze - specifikacija",
                                   L"Mreze - specifikacija 2",
                                   L"Mreze - rekapitulacija",
                                   L"Mreze - rekapitulacija oplate",
                                   L"Mreze - plan secenja",
                                   L"Tablica specifikatora",
                                   L"Tablica specifikatora mreze u preseku"};

int Red(char id)
{
    // The row is the letter's position, so 'B' gives 1 and 'T' gives 13. A letter outside the list
    // gives -1, which is no row of the grid.
    return int(std::string(kRedosled).find(id));
}
} // namespace

class FormatHartijeDlgTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        // The folder is created first, so that it exists when the local folder is pointed at it
        // and a configuration can be written there.
        fs::create_directories(m_scratch.Path() / "local");
        m_lokalni.emplace(m_scratch.Path() / "local");
        // The last page and the remembered rows are static and outlive each dialog. They are reset
        // here and again in TearDown, otherwise the page a test opens on would depend on the tests
        // run before it.
        CFormatHartijeDlg::PostaviPoslednjuStranu(fh::kVelicinaStrane);
        CDlgFhBaseIzvestaj::ZaboraviRedove();
        ASSERT_TRUE(CreateReportFrame(nullptr));
    }
    void TearDown() override
    {
        // The window goes while the local folder is still the scratch one, so nothing it does on
        // closing can reach the user's real folder. A test that failed before the frame was made
        // leaves none here, hence the check.
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        m_lokalni.reset();
        CFormatHartijeDlg::PostaviPoslednjuStranu(fh::kVelicinaStrane);
        CDlgFhBaseIzvestaj::ZaboraviRedove();
        ProzorIzvestajaFixture::TearDown();
    }

    // Runs the dialog modally over the report window; the driver, installed, works it.
    Ishod Otvori(Vozac&)
    {
        // Declared before the dialog and so released after it: the report module's resources are
        // selected while the dialog is built, run and destroyed.
        CResourceScope resursi(g_hReportModule);
        CFormatHartijeDlg dijalog(nullptr);
        Ishod ishod;
        ishod.rezultat = dijalog.DoModal();
        // The dialog object outlives its window, so both flags can still be read after DoModal has
        // returned.
        ishod.izmenjeno = dijalog.IsModified();
        ishod.hartija = dijalog.IsPaperSizeChanged();
        return ishod;
    }
    Ishod Otvori(std::function<void(CFormatHartijeDlg&)> koraci)
    {
        // The driver lives only for this one run; on return its destructor puts back the one that
        // was installed before.
        Vozac vozac;
        vozac.koraci = std::move(koraci);
        return Otvori(vozac);
    }
    // The window's live settings by reference, not a copy: writing through it changes what the
    // next dialog starts from.
    static CReportSettings& Prozor() { return GetReportFrame()->GetReportSettings(); }
    // Where the configurations land while the local folder is redirected; the tests compare this
    // file byte for byte.
    fs::path Fajl() const { return m_scratch.Path() / "local" / "Stavrix7.$har"; }

    CScratchFolder m_scratch;
    // Declared after m_scratch, so it is destroyed first and never points at a scratch folder that
    // is already gone.
    std::optional<CLokalniFolder> m_lokalni;
};

TEST_F(FormatHartijeDlgTest, OpensOnThePaperPageThenOnThePageLastClosedAndPrintsTheTimingLine)
{
    // Output left by earlier work could match the pattern below, so it is dropped before the
    // dialog runs.
    host::ClearCommandLineOutput();
    Otvori(
        [](CFormatHartijeDlg& f)
        {
            ASSERT_EQ(19, f.m_Grid.GetRowCount());
            for (int red = 0; red < 19; ++red)
            {
                SCOPED_TRACE(red);
                EXPECT_EQ(CString(kNaslovi[red]), f.m_Grid.GetItemText(red, 0));
                ASSERT_TRUE(f.m_PageManager.GetPage(CPage::EPageID(kRedosled[red])));
                EXPECT_EQ(CString(kNaslovi[red]),
                          f.m_PageManager.GetPage(CPage::EPageID(kRedosled[red]))->GetTreeItemName());
                // All nineteen page dialogs are looked up, but only row 0, the paper page, may be
                // visible at the opening.
                EXPECT_EQ(red == 0, Vidljiv(Dijalog(f, kRedosled[red])));
            }
            // 'S' is the one letter from A to T without a page.
            EXPECT_EQ(nullptr, f.m_PageManager.GetPage(CPage::EPageID('S')));
            EXPECT_EQ(L"Format hartije", Naslov(f));
            EXPECT_EQ(gpFormatHartijeDlg, &f);
            Klik(f, Red('B'));
            EXPECT_EQ(L"Margine", Naslov(f));
            EXPECT_TRUE(Vidljiv(Dijalog(f, 'B')));
            EXPECT_FALSE(Vidljiv(Dijalog(f, 'A')));
        });
    EXPECT_EQ(nullptr, gpFormatHartijeDlg);
    const std::wstring izlaz = host::CommandLineOutput();
    // One total, then D0 and exactly fifteen further entries. The sign is optional, so a negative
    // reading still matches, and the test depends on the shape of the line but not on the speed of
    // the machine.
    const std::wregex vreme(L"\\n\\(VREME:-?\\d+\\)ms   \\(D0:-?\\d+\\)( \\(D(\\d+):-?\\d+\\)){15}\\n");
    std::wsmatch m;
    ASSERT_TRUE(std::regex_search(izlaz, m, vreme)) << os::WideToUtf8(izlaz);
    // A repeated group keeps its last match, so m[2] is the number of the fifteenth entry after
    // D0. The value 15 shows that the numbering ends at D15, which makes sixteen D entries with
    // D0.
    EXPECT_EQ(L"15", m[2].str());

    // Cancel on "Margine" and OK on the bar schedule: each next opening shows that page.
    struct Slucaj
    {
        char strana;
        int komanda;
    };
    // Each case opens the dialog twice. For 'E' the first opening still shows 'B', left by the
    // case before; row 4 is clicked and OK sent, and the second opening must show "Sipke -
    // specifikacija". That second one ends with the driver's Cancel on the same page, so the
    // memory stays at 'E' for the next case. 'T' at row 13 would expose a mix-up of letter order
    // and row order.
    for (const Slucaj s : {Slucaj{'B', IDCANCEL}, Slucaj{'E', IDOK}, Slucaj{'T', IDCANCEL}})
    {
        SCOPED_TRACE(s.strana);
        Otvori(
            [&](CFormatHartijeDlg& f)
            {
                EXPECT_TRUE(Vidljiv(Dijalog(f, CFormatHartijeDlg::PoslednjaStrana())));
                Klik(f, Red(s.strana));
                f.SendMessage(WM_COMMAND, s.komanda, 0);
            });
        Otvori(
            [&](CFormatHartijeDlg& f)
            {
                EXPECT_EQ(kNaslovi[Red(s.strana)], Naslov(f));
                EXPECT_TRUE(Vidljiv(Dijalog(f, s.strana)));
                EXPECT_EQ(f.m_PageManager.GetPage(CPage::EPageID(s.strana)), f.m_Grid.GetCurrentPage());
            });
    }
}

TEST_F(FormatHartijeDlgTest, OkHandsTheSettingsBackWithItsTwoResultsAndCancelChangesNothing)
{
    struct Slucaj
    {
        const char* ime;
        std::function<void(CFormatHartijeDlg&)> izmena;
        int komanda;
        bool izmenjeno, hartija;
        std::function<void(const CReportSettings&)> provera;
    };
    // A copy, taken before any case runs. It serves both as the starting point put back for each
    // case and as the expected result where nothing may change.
    const CReportSettings pre = Prozor();
    // The orientation case chooses landscape; if the window already had it, there would be no
    // change to report.
    ASSERT_EQ(epoPortrait, pre.GetPaperOrientation());
    const Slucaj slucajevi[] = {
        {"nothing", [](CFormatHartijeDlg&) {}, IDOK, false, false,
         [&](const CReportSettings& s) { EXPECT_TRUE(s == pre); }},
        {"left margin",
         [](CFormatHartijeDlg& f)
         {
             Klik(f, Red('B'));
             // Typed in millimetres and stored in metres: 30 becomes 0.030. The margin isn't part
             // of the paper size, so only the first flag is expected.
             Upisi(*Dijalog(f, 'B'), CDlgFhMargine::kLevo, L"30", CDlgFhMargine::kDesno);
         },
         IDOK, true, false, [](const CReportSettings& s) { EXPECT_DOUBLE_EQ(0.030, s.GetMarginLeft()); }},
        {"orientation",
         [](CFormatHartijeDlg& f)
         { uit::Click(Dijalog(f, 'A')->GetDlgItem(CDlgFhVelicinaStrane::kPolozeno)->m_hWnd); },
         IDOK, true, true,
         [](const CReportSettings& s) { EXPECT_EQ(epoLandscape, s.GetPaperOrientation()); }},
        {"format",
         [](CFormatHartijeDlg& f)
         {
             auto* a = static_cast<CDlgFhVelicinaStrane*>(Dijalog(f, 'A'));
             // The entry is found by its item data, which holds the format number, because its
             // position in the list need not equal 19.
             for (int i = 0; i < a->m_cbFormati.GetCount(); ++i)
                 if (a->m_cbFormati.GetItemData(i) == 19) uit::SelectItem(a->m_cbFormati.m_hWnd, i);
         },
         IDOK, true, true, [](const CReportSettings& s) { EXPECT_EQ(19, (int)s.GetPaperFormat()); }},
        {"cancelled",
         [](CFormatHartijeDlg& f)
         {
             uit::Click(Dijalog(f, 'A')->GetDlgItem(CDlgFhVelicinaStrane::kPolozeno)->m_hWnd);
             // Written straight into the dialog's working settings. The window must not see it
             // after Cancel, which shows that the dialog edits a copy.
             f.m_ReportSettings.m_strUkupno = L"Promena";
         },
         IDCANCEL, true, true, [&](const CReportSettings& s) { EXPECT_TRUE(s == pre); }},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        {
            // The view stays locked while its settings are replaced. The inner block ends the lock
            // before the dialog opens, so the dialog runs over an unlocked view.
            const auto zakljucano = GetReportFrame()->GetView().LockForChange();
            Prozor() = pre;
        }
        // The left margin case closes on page 'B'. Without the reset the next case would open
        // there, and its click on a control of page 'A' would go to a hidden page.
        CFormatHartijeDlg::PostaviPoslednjuStranu(fh::kVelicinaStrane);
        const Ishod ishod = Otvori(
            [&](CFormatHartijeDlg& f)
            {
                s.izmena(f);
                f.SendMessage(WM_COMMAND, s.komanda, 0);
            });
        EXPECT_EQ(s.komanda, ishod.rezultat);
        EXPECT_EQ(s.izmenjeno, ishod.izmenjeno);
        EXPECT_EQ(s.hartija, ishod.hartija);
        s.provera(Prozor());
    }
}

TEST_F(FormatHartijeDlgTest, OkShowsTheChaptersOfTheTwelveTypesByTheirInclusionFlagsAndCancelLeavesThem)
{
    CIzvestaj& izvestaj = GetReportFrame()->GetReport();
    auto pripremi = [&]
    {
        izvestaj.m_tablesByType.SetSize(kBrojTipovaTabela);
        for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
        {
            CNizTabela& niz = izvestaj.m_tablesByType[tip];
            niz.m_tables.SetSize(2);
            for (int t = 0; t < 2; ++t)
            {
                // Even types start shown and odd ones hidden, while the flags set below include
                // the odd ones. For a type with a flag, then, mark and flag disagree, and an OK
                // that did nothing would be noticed.
                niz.m_tables[t].m_chapters.SetSize(1);
                // Hand-made marks, the opposite of the flags below where there is one.
                niz.m_tables[t].m_chapters[0].m_bShown = tip % 2 == 0;
            }
            // Some types have no inclusion flag and give null; their marks are left to the value
            // set above.
            if (int* ulazi = CFormatHartijeDlg::UlaziUIzvestaj(Prozor(), tip)) *ulazi = tip % 2;
        }
    };
    auto prikazan = [&](int tip, int t)
    { return izvestaj.m_tablesByType[tip].m_tables[t].m_chapters[0].m_bShown; };

    pripremi();
    // The flags already differ from the marks at this point, so Cancel must leave the difference
    // standing: type 2 stays shown although its flag is 0.
    Otvori([](CFormatHartijeDlg& f) { f.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
        EXPECT_EQ(tip % 2 == 0, prikazan(tip, 1)) << tip;

    const Ishod ishod = Otvori([](CFormatHartijeDlg& f) { f.SendMessage(WM_COMMAND, IDOK, 0); });
    // The flags were set in the window before the opening and nothing was edited inside, so the
    // dialog isn't modified. The chapters must follow the flags all the same: OK applies them
    // whether or not there was a change.
    EXPECT_FALSE(ishod.izmenjeno);
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
    {
        SCOPED_TRACE(tip);
        const bool bezZastavice = tip == 7 || tip == 10 || tip == 13;
        EXPECT_EQ(bezZastavice, CFormatHartijeDlg::UlaziUIzvestaj(Prozor(), tip) == nullptr);
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(bezZastavice ? tip % 2 == 0 : tip % 2 == 1, prikazan(tip, t));
    }
}

TEST_F(FormatHartijeDlgTest, ConfigurationsAreSavedRefusedOverwrittenChosenAndDeletedInTheirFile)
{
    const CString podrazumevano = CTabelaHartija::GetDefaultName();
    auto izabrano = [](CFormatHartijeDlg& f)
    {
        const int i = f.m_cbKonfiguracije.GetCurSel();
        CString tekst;
        // No selection is a normal state, meaning that the settings equal no named configuration.
        // It is returned as an empty string.
        if (i != CB_ERR) f.m_cbKonfiguracije.GetLBText(i, tekst);
        return std::wstring(tekst.GetString());
    };
    auto stavke = [](CFormatHartijeDlg& f)
    {
        std::wstring s;
        for (int i = 0; i < f.m_cbKonfiguracije.GetCount(); ++i)
        {
            CString tekst;
            f.m_cbKonfiguracije.GetLBText(i, tekst);
            s += (i ? L"|" : L"") + std::wstring(tekst.GetString());
        }
        return s;
    };
    auto brisiOmogucen = [](CFormatHartijeDlg& f) { return f.m_btnBrisi.IsWindowEnabled() != FALSE; };
    auto polozeno = [](CFormatHartijeDlg& f)
    { uit::Click(Dijalog(f, 'A')->GetDlgItem(CDlgFhVelicinaStrane::kPolozeno)->m_hWnd); };

    // Refused names ask again; the name is saved; a change makes the settings equal to it only.
    Vozac vozac;
    // Three names for one click on save: the empty one and the default one are each refused with a
    // message and asked again, the third is accepted. That makes three questions and two messages.
    vozac.imena = {L"", podrazumevano.GetString(), L"Polozeno"};
    vozac.odgovori = {1, 1};
    vozac.koraci = [&](CFormatHartijeDlg& f)
    {
        EXPECT_EQ(podrazumevano.GetString(), stavke(f));
        EXPECT_EQ(podrazumevano.GetString(), izabrano(f));
        EXPECT_FALSE(brisiOmogucen(f));
        polozeno(f);
        EXPECT_EQ(L"", izabrano(f));
        EXPECT_FALSE(brisiOmogucen(f));
        uit::Click(f.m_btnSnimi.m_hWnd);
        EXPECT_EQ(podrazumevano + L"|Polozeno", CString(stavke(f).c_str()));
        EXPECT_EQ(L"Polozeno", izabrano(f));
        EXPECT_TRUE(brisiOmogucen(f));
        // Back to portrait: the default settings again.
        uit::Click(Dijalog(f, 'A')->GetDlgItem(CDlgFhVelicinaStrane::kUspravno)->m_hWnd);
        // Nobody chose an entry here: the combo looks for a configuration equal to the current
        // settings, and portrait equals the default one again. The default can't be deleted, so
        // the button goes off.
        EXPECT_EQ(podrazumevano.GetString(), izabrano(f));
        EXPECT_FALSE(brisiOmogucen(f));
    };
    EXPECT_EQ(IDCANCEL, Otvori(vozac).rezultat);
    EXPECT_EQ(3, vozac.pitanja);
    EXPECT_EQ((std::vector<std::wstring>{L"Neodgovarajuci naziv", L"Neodgovarajuci naziv"}), vozac.poruke);
    EXPECT_EQ(L"", vozac.predlozi[0]) << "the default name is never proposed";
    EXPECT_EQ(epoPortrait, Prozor().GetPaperOrientation()) << "Cancel: the window keeps its settings";
    const std::string sacuvano = Sadrzaj(Fajl());
    // Saving wrote the file at once, although the dialog itself was then cancelled. The bytes are
    // kept to prove later that a refused overwrite leaves them alone.
    ASSERT_FALSE(sacuvano.empty());

    // The saved one is found equal and proposed; an existing name answered No changes nothing.
    Prozor().SetPaperOrientation(epoLandscape);
    Vozac drugi;
    drugi.imena = {L"Polozeno"};
    drugi.odgovori = {2};
    drugi.koraci = [&](CFormatHartijeDlg& f)
    {
        EXPECT_EQ(L"Polozeno", izabrano(f));
        EXPECT_EQ(CString(L"Polozeno"), f.m_strKonfiguracija);
        // Makes the working settings differ from the saved ones without telling the dialog, so its
        // name is still the one proposed. Had the No been ignored, the file would now hold "Drugo"
        // and the byte comparison would fail.
        f.m_ReportSettings.m_strUkupno = L"Drugo";
        uit::Click(f.m_btnSnimi.m_hWnd);
        // Choosing "Default" restores the defaults, which the paper page shows.
        auto& zaglavlje = static_cast<CDlgFhZaglavlje*>(Dijalog(f, 'C'))->m_Preview;
        // The pointer is cleared on purpose. Finding it set again after the choice proves that
        // choosing a configuration hands the settings to the preview anew, and that it isn't
        // merely left over from the opening.
        zaglavlje.SetReportSettings(nullptr);
        uit::SelectItem(f.m_cbKonfiguracije.m_hWnd, 0);
        EXPECT_TRUE(f.m_ReportSettings == CReportSettings());
        EXPECT_EQ(&f.m_ReportSettings, zaglavlje.GetReportSettings())
            << "the header page's layout gets the new header";
        EXPECT_EQ(BST_CHECKED, Dijalog(f, 'A')->IsDlgButtonChecked(CDlgFhVelicinaStrane::kUspravno));
        EXPECT_FALSE(brisiOmogucen(f));
        // Choosing the saved one brings it back.
        uit::SelectItem(f.m_cbKonfiguracije.m_hWnd, 1);
        EXPECT_EQ(epoLandscape, f.m_ReportSettings.GetPaperOrientation());
        EXPECT_EQ(BST_CHECKED, Dijalog(f, 'A')->IsDlgButtonChecked(CDlgFhVelicinaStrane::kPolozeno));
        // The settings are again those the dialog opened with, yet it counts as modified: the flag
        // records that something was changed and doesn't compare the end with the start.
        EXPECT_TRUE(f.IsModified());
    };
    Otvori(drugi);
    EXPECT_EQ(1, drugi.pitanja);
    EXPECT_EQ(L"Polozeno", drugi.predlozi[0]);
    EXPECT_EQ((std::vector<std::wstring>{L"Da li zelite da prethodna konfiguracija bude prepisana?"}),
              drugi.poruke);
    EXPECT_EQ(sacuvano, Sadrzaj(Fajl()));

    // Deleting: No keeps it, Yes deletes it from the file at once, whatever closes the dialog.
    Vozac treci;
    treci.odgovori = {2, 1};
    treci.koraci = [&](CFormatHartijeDlg& f)
    {
        uit::Click(f.m_btnBrisi.m_hWnd);
        EXPECT_EQ(podrazumevano + L"|Polozeno", CString(stavke(f).c_str()));
        uit::Click(f.m_btnBrisi.m_hWnd);
        EXPECT_EQ(podrazumevano.GetString(), stavke(f));
        // The landscape settings remain but match no entry any more, so nothing is selected.
        EXPECT_EQ(L"", izabrano(f));
        EXPECT_EQ(CString(), f.m_strKonfiguracija);
        EXPECT_EQ(epoLandscape, f.m_ReportSettings.GetPaperOrientation()) << "the working settings stay";
    };
    Otvori(treci);
    EXPECT_EQ((std::vector<std::wstring>{L"Brisanje tekuce konfiguracije", L"Brisanje tekuce konfiguracije"}),
              treci.poruke);
    // A new table read from the file shows the deletion was written, although this dialog too
    // ended with Cancel.
    CTabelaHartija tabela;
    ASSERT_TRUE(tabela.LoadFromFile());
    EXPECT_FALSE(tabela.DoesHartijaExist(L"Polozeno"));
}

TEST_F(FormatHartijeDlgTest, AFailedWriteOfTheConfigurationsIsReportedAndTheComboKeepsTheName)
{
    // The local folder lies under a plain file: nothing can be written there.
    std::ofstream(m_scratch.Path() / "fajl") << "x";
    m_lokalni.reset();
    m_lokalni.emplace(m_scratch.Path() / "fajl" / "local");
    Vozac vozac;
    vozac.imena = {L"Nova"};
    vozac.odgovori = {1};
    vozac.koraci = [](CFormatHartijeDlg& f)
    {
        f.m_ReportSettings.m_strUkupno = L"Zbir svega";
        // A direct write to the settings goes unnoticed; this call tells the dialog of it as a
        // page would after a user's change.
        f.AttributeChangedUsingGUI();
        uit::Click(f.m_btnSnimi.m_hWnd);
        // The default entry and "Nova": the name stays in the list and selected although the file
        // could not be written.
        EXPECT_EQ(2, f.m_cbKonfiguracije.GetCount());
        CString tekst;
        f.m_cbKonfiguracije.GetLBText(f.m_cbKonfiguracije.GetCurSel(), tekst);
        EXPECT_EQ(CString(L"Nova"), tekst);
    };
    Otvori(vozac);
    EXPECT_EQ((std::vector<std::wstring>{L"Snimanje tabele hartija nije uspelo."}), vozac.poruke);
}

TEST_F(FormatHartijeDlgTest, TablePagesComeBackOnTheirColumnAfterHidingAndOkButNotAfterCancel)
{
    auto red = [](CFormatHartijeDlg& f, char id)
    { return static_cast<CDlgFhBaseIzvestaj*>(Dijalog(f, id))->m_FormatKolone.GetFocusRow(); };
    auto postavi = [](CFormatHartijeDlg& f, char id, int r)
    {
        auto& editor = static_cast<CDlgFhBaseIzvestaj*>(Dijalog(f, id))->m_FormatKolone;
        // Row 0 is the header, so row r stands for column r - 1. Focus and selection are both
        // moved, as a click would do.
        editor.m_Tabela.SetFocusCell(r, 1);
        editor.m_Tabela.SelectRowEx(r, 1);
    };
    Otvori(
        [&](CFormatHartijeDlg& f)
        {
            Klik(f, Red('E'));
            EXPECT_EQ(1, red(f, 'E'));
            postavi(f, 'E', 3);
            Klik(f, Red('F'));
            postavi(f, 'F', 2);
            Klik(f, Red('E'));
            EXPECT_EQ(3, red(f, 'E'));
            Klik(f, Red('F'));
            EXPECT_EQ(2, red(f, 'F'));
            postavi(f, 'F', 4);
            // Page 'F' was left at row 2 once, which stored 2; the row 4 set just now would be
            // stored only by hiding the page or by OK. Cancel does neither, so 2 remains.
            f.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_EQ(3, CDlgFhBaseIzvestaj::ZapamcenRed(0));
    EXPECT_EQ(2, CDlgFhBaseIzvestaj::ZapamcenRed(8)) << "Cancel stores nothing";
    Otvori(
        [&](CFormatHartijeDlg& f)
        {
            // No click is needed: the cancelled dialog was closed on 'F', so this one opens there,
            // on the stored row 2. Row 3 is then kept by OK.
            EXPECT_EQ(2, red(f, 'F'));
            postavi(f, 'F', 3);
            f.SendMessage(WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(3, CDlgFhBaseIzvestaj::ZapamcenRed(8));
    Otvori(
        [&](CFormatHartijeDlg& f)
        {
            Klik(f, Red('E'));
            EXPECT_EQ(3, red(f, 'E'));
        });
}

TEST_F(FormatHartijeDlgTest, TheTitleIsStoredOnLeavingItsEditAndABarPictureColumnRebuildsTheSample)
{
    Otvori(
        [&](CFormatHartijeDlg& f)
        {
            Klik(f, Red('E'));
            auto* e = static_cast<CDlgFhBaseIzvestaj*>(Dijalog(f, 'E'));
            const CString stari = f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke).m_strNaslov;
            uit::ReplaceText(e->m_edNaslov.m_hWnd, L"Novi naslov");
            EXPECT_EQ(stari, f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke).m_strNaslov);
            // Typing alone changes neither the settings nor the modified flag; both follow once
            // the focus moves to another control below.
            EXPECT_FALSE(f.IsModified());
            uit::Focus(e->GetDlgItem(25001)->m_hWnd);
            EXPECT_EQ(CString(L"Novi naslov"),
                      f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke).m_strNaslov);
            EXPECT_TRUE(f.IsModified());

            // A change of the picture column lays the sample rows out anew, another column's not.
            const CFormatTabele& format = f.m_ReportSettings.FormatTabele(eSpecifikacijaSipke);
            int slika = -1, druga = -1;
            for (int i = 0; i < format.m_Kolone.GetSize(); ++i)
                (format.m_Kolone[i].m_pSadrzaj->TipSadrzaja() == eSlikaSipke ? slika : druga) = i;
            ASSERT_GE(slika, 0);
            ASSERT_GE(druga, 0);
            ASSERT_GT(e->m_Pregled.m_Tabela.m_chapters.GetSize(), 0);
            for (int kolona : {druga, slika})
            {
                // The title serves as a marker: it survives if the rows are left alone and is lost
                // when they are laid out again. It is set anew in each round, so the two columns
                // are tested independently.
                e->m_Pregled.m_Tabela.m_chapters[0].m_strTitle = L"oznaka";
                e->OnColumnChanged(kolona);
                EXPECT_EQ(kolona == druga, e->m_Pregled.m_Tabela.m_chapters[0].m_strTitle == L"oznaka")
                    << kolona;
            }
        });
}
} // namespace FormatHartijeDlgTests
