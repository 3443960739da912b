// The column format editor over a table format in a dialog of its controls: what the grid and
// the controls show, the list commands with the notifications the page hears, the content
// drop-down, the free width, the units, and the column groups.
#include "report/ui/FormatKoloneCtrlGroup.h"
#include "report/ui/GrupeIzvestajDlg.h"
#include "report/ui/ZbirnaRekapitulacija.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace FormatKoloneCtrlGroupTests
{
namespace uit = ui::test;

namespace
{
// The ids under which Strana creates the controls and which it passes to the editor. The two uses
// must agree, since the editor finds its controls by them; kTabela is also what the tests pass to
// the grid handlers.
enum
{
    kTabela = 25008,
    kDodaj = 25004,
    kBrisi = 25005,
    kGore = 25006,
    kDole = 25007,
    kBrojilac = 25002,
    kKosaCrta = 25011,
    kImenilac = 25010,
    kNaslov1 = 25001,
    kNaslov1Dugme = 25012,
    kNaslov2 = 25009,
    kNaslov2Dugme = 25013,
    kSirina = 2038,
    kNepoznata = 25018,
    kDecimale = 25017,
    kLevo = 2045,
    kCentar = 2046,
    kDesno = 2047,
};

// The page: the controls of the editor and a log of what the editor tells it.
class Strana : public CDialog, public AFormatKoloneNotificationHandler
{
public:
    explicit Strana(ETipTabele tip)
        : m_tip(tip), editor(kTabela, kDodaj, kBrisi, kGore, kDole, kBrojilac, kKosaCrta, kImenilac, kNaslov1,
                             kNaslov1Dugme, kNaslov2, kNaslov2Dugme, kSirina, kNepoznata, kDecimale, kLevo,
                             kCentar, kDesno, this)
    {
        // A plain static window stands in for the page's dialog template. Everything is created by
        // hand, with the styles the editor's controls need.
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr);
        uitest::Control(m_hWnd, L"Static", L"", kTabela, 0, RECT{10, 10, 260, 250});
        int x = 270;
        for (int id : {kDodaj, kBrisi, kGore, kDole, kNaslov1Dugme, kNaslov2Dugme})
        {
            uitest::Control(m_hWnd, L"Button", L"", id, BS_PUSHBUTTON, RECT{x, 10, x + 20, 30});
            x += 25;
        }
        uitest::Control(m_hWnd, L"ComboBox", L"", kBrojilac, CBS_DROPDOWNLIST, RECT{270, 40, 330, 60});
        uitest::Control(m_hWnd, L"Static", L"", kKosaCrta, 0, RECT{335, 40, 345, 60});
        uitest::Control(m_hWnd, L"ComboBox", L"", kImenilac, CBS_DROPDOWNLIST, RECT{350, 40, 410, 60});
        int y = 70;
        for (int id : {kNaslov1, kNaslov2, kSirina, kDecimale})
        {
            uitest::Control(m_hWnd, L"Edit", L"", id, WS_BORDER | ES_AUTOHSCROLL, RECT{270, y, 400, y + 20});
            y += 25;
        }
        uitest::Control(m_hWnd, L"Button", L"Nepoznata", kNepoznata, BS_AUTOCHECKBOX,
                        RECT{410, 120, 500, 140});
        x = 270;
        for (int id : {kLevo, kCentar, kDesno})
        {
            uitest::Control(m_hWnd, L"Button", L"", id, BS_AUTOCHECKBOX | BS_PUSHLIKE,
                            RECT{x, 180, x + 20, 200});
            x += 25;
        }
        // The controls must exist before this exchange, which attaches the editor's members to
        // them by id; OnInitDialog comes last because it works on the attached controls.
        CDataExchange dx(this, FALSE);
        editor.DoDataExchange(&dx);
        editor.OnInitDialog();
    }
    // The window is destroyed in the destructor's body, while the editor and its control members
    // are still alive.
    ~Strana() override { DestroyWindow(); }

    void OnColumnAdded(int i) override { Log("added", i); }
    void OnColumnRemoved(int i) override { Log("removed", i); }
    void OnColumnsSwapped(int a, int b) override { Log("swapped", a, b); }
    void OnColumnChanged(int i) override { Log("changed", i); }
    void OnColumnSelected(int i) override { Log("selected", i); }
    // Not logged, so the expected strings in the tests hold just the other five notifications.
    void OnColumnShown(int) override {}
    ETipTabele GetTableType() override { return m_tip; }

    // Entries are joined by a space and a second index by a comma: a swap of 2 and 1 gives
    // "swapped 2,1". The default -2 means there is no second index; -1 would not do, as it is a
    // real value, for example in "selected -1".
    void Log(const char* what, int a, int b = -2)
    {
        log += std::string(log.empty() ? "" : " ") + what + " " + std::to_string(a);
        if (b != -2) log += "," + std::to_string(b);
    }
    // The log since the last call.
    std::string Take()
    {
        std::string s = log;
        log.clear();
        return s;
    }
    bool Enabled(int id) { return ::IsWindowEnabled(::GetDlgItem(m_hWnd, id)) != FALSE; }
    std::wstring Text(int id)
    {
        CString t;
        GetDlgItem(id)->GetWindowText(t);
        return t.GetString();
    }
    void Press(int id) { uit::Click(::GetDlgItem(m_hWnd, id)); }
    // As a click on the column's row.
    void Select(int column)
    {
        // Grid row 0 is the header, so column 0 lies in row 1. Both focus and selection are set.
        editor.m_Tabela.SetFocusCell(column + 1, 1);
        editor.m_Tabela.SelectRowEx(column + 1, 1);
    }
    // The grid's row numbers and content texts, "1:a 2:b".
    std::wstring Rows()
    {
        std::wstring s;
        for (int r = 1; r < editor.m_Tabela.GetRowCount(); ++r)
            s += std::wstring(r > 1 ? L" " : L"") + (const wchar_t*)editor.m_Tabela.GetItemText(r, 0) + L":" +
                 (const wchar_t*)editor.m_Tabela.GetItemText(r, 1);
        return s;
    }

    ETipTabele m_tip;
    CFormatKoloneCtrlGroup editor;
    std::string log;
};

// Answers the groups dialog with the clicks and the name, then OK (or Cancel without a name).
class VozacGrupa : public ui::Driver
{
public:
    // The order matters: pregled sees the dialog as it opened, then the rows are clicked, then the
    // name is entered. With an empty name the clicks still happen before Cancel, so a test can
    // show that they are discarded.
    void OnDialog(CDialog& dialog) override
    {
        auto* d = dynamic_cast<GrupeIzvestajDlg*>(&dialog);
        ASSERT_TRUE(d);
        ++otvoren;
        if (pregled) pregled(*d);
        for (int red : klikovi)
            d->KlikNaRed(red);
        if (naziv.empty())
        {
            d->EndDialog(IDCANCEL);
            return;
        }
        d->m_edNaziv.SetWindowText(naziv.c_str());
        // Setting the text by code moves no focus, so the handler that takes over the name on
        // leaving the edit is called directly. EndDialog would otherwise close with the old name.
        d->OnEditNKillFocus(GrupeIzvestajDlg::kNaziv);
        d->EndDialog(IDOK);
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }

    std::vector<int> klikovi;
    std::wstring naziv;
    std::function<void(GrupeIzvestajDlg&)> pregled;
    int otvoren = 0;
};

class FormatKoloneTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // The address of a static variable serves as a module handle: it is unique in the process
        // and constant from test to test. It identifies the registered resources and isn't a
        // loaded module.
        static const char modul = 0;
        CDlgZbirnaRekapitulacija::RegistrujResurse((HINSTANCE)&modul);
        GrupeIzvestajDlg::RegistrujResurse((HINSTANCE)&modul);
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
    }
    void TearDown() override
    {
        // m_vozac is a member of the fixture, so the earlier driver is put back before the base
        // tears down and before the member is destroyed.
        ui::SetDriver(m_pre);
        DokumentFixture::TearDown();
    }
    // A format of n bar-schedule columns of contents 0, 1, ... titled "K1", "K2", ...
    static CFormatTabele Kolone(int n)
    {
        CFormatTabele f;
        for (int i = 0; i < n; ++i)
        {
            CFormatKolone k(eSpecifikacijaSipke);
            k.m_pSadrzaj->PostaviGuiIndeks(i);
            k.m_strNaslov.Format(L"K%d", i + 1);
            // Each column gets a width of its own in metres, 0.01 for the first and 0.02 for the
            // second, so a test can tell whose width it sees.
            k.m_dSirina = 0.01 * (i + 1);
            f.m_Kolone.Add(k);
        }
        return f;
    }
    static std::wstring Naslovi(const CFormatTabele& f)
    {
        std::wstring s;
        for (int i = 0; i < f.m_Kolone.GetSize(); ++i)
            s += std::wstring(i ? L" " : L"") + (const wchar_t*)f.m_Kolone[i].m_strNaslov;
        return s;
    }
    // Group bounds are inclusive and count from 1 like the grid rows, so "2..4" covers the array
    // indices 1 to 3.
    static std::string Grupe(const CFormatTabele& f)
    {
        std::string s;
        for (int g = 0; g < f.m_GrupeOd.GetSize(); ++g)
            s += (g ? " " : "") + std::to_string(f.m_GrupeOd[g]) + ".." + std::to_string(f.m_GrupeDo[g]);
        return s;
    }

    VozacGrupa m_vozac;
    ui::Driver* m_pre = nullptr;
};

TEST_F(FormatKoloneTest, UnboundAndEmptyFormats)
{
    // Without a format the grid has just its header row and the selection is -1.
    Strana s(eSpecifikacijaSipke);
    s.editor.Refresh();
    EXPECT_EQ(1, s.editor.m_Tabela.GetRowCount());
    EXPECT_EQ(-1, s.editor.GetSelectedColumn());
    s.editor.OnButtonClicked(kDodaj); // nothing while unbound

    CFormatTabele f;
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    EXPECT_EQ(1, s.editor.m_Tabela.GetRowCount());
    EXPECT_TRUE(s.Enabled(kDodaj));
    // With no column there is nothing to edit, so only adding is on.
    for (int id : {kBrisi, kGore, kDole, kNaslov1, kNaslov2, kSirina, kNepoznata, kDecimale, kBrojilac,
                   kImenilac, kLevo, kCentar, kDesno})
        EXPECT_FALSE(s.Enabled(id)) << id;
    EXPECT_EQ("", s.Take());
    s.Press(kDodaj);
    ASSERT_EQ(1, f.m_Kolone.GetSize());
    // There is no column to copy, so the new one starts from content 0 of the table type the page
    // reports, with that content's default decimals.
    EXPECT_EQ(0, f.m_Kolone[0].m_pSadrzaj->GuiIndeks());
    EXPECT_EQ(eSpecifikacijaSipke, f.m_Kolone[0].m_pSadrzaj->TipTabele());
    EXPECT_EQ(f.m_Kolone[0].m_pSadrzaj->DefaultBrojDecimala(), f.m_Kolone[0].m_nBrojDecimala);
    // The page hears of the new column before it hears that it is selected, so the index is
    // already valid when the selection arrives.
    EXPECT_EQ("added 0 selected 0", s.Take());
    EXPECT_EQ(0, s.editor.GetSelectedColumn());
    EXPECT_TRUE(s.Enabled(kBrisi));
    EXPECT_FALSE(s.Enabled(kGore));
    EXPECT_FALSE(s.Enabled(kDole));
}

// The list commands, each with what the grid then shows and what the page hears.
TEST_F(FormatKoloneTest, ListCommandsAndTheirNotifications)
{
    CFormatTabele f = Kolone(5);
    Strana s(eSpecifikacijaSipke);
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    EXPECT_EQ(6, s.editor.m_Tabela.GetRowCount());
    EXPECT_EQ(std::wstring(L"1"), (const wchar_t*)s.editor.m_Tabela.GetItemText(1, 0));
    s.Take();

    // The steps build on each other: each starts from the titles the one before left. izabrana is
    // selected first and posle is the selection expected afterwards. Removing the last column
    // moves the selection to the new last one and reports it. Removing index 1 from the middle
    // leaves it at 1, now on K3, so only "removed 1" is heard.
    const struct
    {
        const char* korak;
        int izabrana;
        int dugme;
        const wchar_t* naslovi;
        int posle;
        const char* log;
    } koraci[] = {
        {"add copies the third to the end", 2, kDodaj, L"K1 K2 K3 K4 K5 K3", 5, "added 5 selected 5"},
        {"remove the last", 5, kBrisi, L"K1 K2 K3 K4 K5", 4, "removed 5 selected 4"},
        {"remove a middle one", 1, kBrisi, L"K1 K3 K4 K5", 1, "removed 1"},
        {"up", 2, kGore, L"K1 K4 K3 K5", 1, "swapped 2,1 selected 1"},
        {"down", 2, kDole, L"K1 K4 K5 K3", 3, "swapped 2,3 selected 3"},
        {"up at the top does nothing", 0, kGore, L"K1 K4 K5 K3", 0, ""},
        {"down at the bottom does nothing", 3, kDole, L"K1 K4 K5 K3", 3, ""},
    };
    for (const auto& k : koraci)
    {
        SCOPED_TRACE(k.korak);
        s.Select(k.izabrana);
        // Select makes the editor report a selection; that entry is dropped so the log holds only
        // the command's own.
        s.Take();
        s.editor.OnButtonClicked(k.dugme);
        EXPECT_EQ(std::wstring(k.naslovi), Naslovi(f));
        EXPECT_EQ(k.posle, s.editor.GetSelectedColumn());
        EXPECT_EQ(k.log, s.Take());
        EXPECT_EQ(f.m_Kolone.GetSize() + 1, s.editor.m_Tabela.GetRowCount());
        // The title edit must follow the column that is now selected, not the one the command
        // began with.
        EXPECT_EQ(std::wstring((const wchar_t*)f.m_Kolone[k.posle].m_strNaslov), s.Text(kNaslov1));
    }
    // The copy is a whole record of its own.
    s.Select(0);
    s.editor.OnButtonClicked(kDodaj);
    // Index 4 is the copy added behind the four columns left by the steps. Changing its title must
    // not touch the original at index 0.
    f.m_Kolone[4].m_strNaslov = L"X";
    EXPECT_EQ(std::wstring(L"K1"), (const wchar_t*)f.m_Kolone[0].m_strNaslov);

    // Down to the only column: the header row alone, every column control off.
    while (f.m_Kolone.GetSize() > 1)
        s.editor.OnButtonClicked(kBrisi);
    s.Take();
    s.editor.OnButtonClicked(kBrisi);
    EXPECT_EQ("removed 0 selected -1", s.Take());
    EXPECT_EQ(1, s.editor.m_Tabela.GetRowCount());
    for (int id : {kBrisi, kNaslov1, kSirina, kNepoznata, kDecimale, kLevo})
        EXPECT_FALSE(s.Enabled(id)) << id;
    EXPECT_TRUE(s.Enabled(kDodaj));
    // Nothing is selected any more, so the command must neither change nor report anything.
    s.editor.OnButtonClicked(kBrisi);
    EXPECT_EQ("", s.Take());
}

TEST_F(FormatKoloneTest, ContentChoiceResetsOnlyUnitAndDecimals)
{
    CFormatTabele f = Kolone(2);
    CFormatKolone& k = f.m_Kolone[1];
    // Values unlike the defaults, so that what the content choice resets and what it keeps can be
    // told apart. k refers into the array and is valid because no column is added or removed in
    // this test.
    k.m_strNaslov2 = L"[x]";
    k.m_nRavnanje = 2;
    k.m_nBrojDecimala = 7;
    k.m_JedinicaMere = CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(3, 0), CMeasurementUnit(1, 1)));
    Strana s(eSpecifikacijaSipke);
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    s.Select(1);
    s.Take();
    CStringArray opisi;
    CArray<int, int> indeksi;
    // Fills two parallel arrays: indeksi[i] is the content index that belongs to the description
    // opisi[i]. The list position alone must not be taken for the content.
    ASadrzajKolone::SpisakOpisa(eSpecifikacijaSipke, opisi, indeksi);
    ASSERT_GT(opisi.GetSize(), 4);
    EXPECT_EQ(std::wstring((const wchar_t*)opisi[1]), (const wchar_t*)s.editor.m_Tabela.GetItemText(2, 1));

    // The content it has, and a text the list lacks: refused, nothing changes or is heard.
    for (const CString& tekst : {opisi[1], CString(L"nema takvog")})
    {
        EXPECT_FALSE(s.editor.GridEndEdit(kTabela, 2, 1, tekst));
        EXPECT_EQ(7, k.m_nBrojDecimala);
        EXPECT_EQ("", s.Take());
    }
    // Another content; the row argument is not what decides the column.
    ASSERT_TRUE(s.editor.GridEndEdit(kTabela, 1, 1, opisi[4]));
    EXPECT_EQ(indeksi[4], k.m_pSadrzaj->GuiIndeks());
    EXPECT_EQ(k.m_pSadrzaj->DefaultBrojDecimala(), k.m_nBrojDecimala);
    EXPECT_TRUE(k.m_JedinicaMere.m_Jedinica == k.m_pSadrzaj->DefaultJedinicaMere());
    EXPECT_EQ(std::wstring(L"K2"), (const wchar_t*)k.m_strNaslov);
    EXPECT_EQ(std::wstring(L"[x]"), (const wchar_t*)k.m_strNaslov2);
    // The second column of Kolone was given 0.01 * 2; the choice keeps that width as well as both
    // titles and the alignment.
    EXPECT_DOUBLE_EQ(0.02, k.m_dSirina);
    EXPECT_EQ(2, k.m_nRavnanje);
    EXPECT_EQ("changed 1", s.Take());
    EXPECT_EQ(0, f.m_Kolone[0].m_pSadrzaj->GuiIndeks());
}

TEST_F(FormatKoloneTest, FreeWidthUnitsAndAlignment)
{
    CFormatTabele f = Kolone(2);
    f.m_Kolone[0].m_dSirina = 0.035;
    // The first argument is the unit within its kind and the second the kind, so this is unit 2 of
    // kind 0. The checks below follow from it: six entries in the numerator combo, with entry 2
    // selected.
    f.m_Kolone[0].m_JedinicaMere = CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(2, 0)));
    f.m_Kolone[1].m_JedinicaMere =
        CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(0, 3), CMeasurementUnit(1, 0)));
    f.m_Kolone[1].m_nBrojDecimala = 3;
    Strana s(eSpecifikacijaSipke);
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    s.Select(0);
    s.Take();
    // A unit without a denominator: "/" and its combo off, the length units offered.
    EXPECT_TRUE(s.Enabled(kBrojilac));
    EXPECT_FALSE(s.Enabled(kKosaCrta));
    EXPECT_FALSE(s.Enabled(kImenilac));
    EXPECT_EQ(6, s.editor.m_cbBrojilac.GetCount());
    EXPECT_EQ(2, s.editor.m_cbBrojilac.GetCurSel());
    EXPECT_EQ(L"$$/", s.Text(kKosaCrta)) << "the page's translation shows it as \"/\"";

    // "Nepoznata": 3.5 cm becomes free (-1), then 2 cm.
    EXPECT_EQ(BST_UNCHECKED, s.editor.m_chkNepoznata.GetCheck());
    s.Press(kNepoznata);
    // -1 in the width marks it as free, and the edit is then off. The 0.035 isn't remembered:
    // switching back gives the fixed 0.02.
    EXPECT_DOUBLE_EQ(-1, f.m_Kolone[0].m_dSirina);
    EXPECT_FALSE(s.Enabled(kSirina));
    EXPECT_EQ(BST_CHECKED, s.editor.m_chkNepoznata.GetCheck());
    s.Press(kNepoznata);
    EXPECT_DOUBLE_EQ(0.02, f.m_Kolone[0].m_dSirina);
    EXPECT_TRUE(s.Enabled(kSirina));
    EXPECT_EQ("changed 0 changed 0", s.Take());

    // Both units: the denominator's choice keeps its kind.
    s.Select(1);
    s.Take();
    EXPECT_TRUE(s.Enabled(kImenilac));
    EXPECT_TRUE(s.Enabled(kKosaCrta));
    // The numerator is of kind 3, which has two units; the denominator is unit 1 of kind 0.
    EXPECT_EQ(2, s.editor.m_cbBrojilac.GetCount());
    EXPECT_EQ(1, s.editor.m_cbImenilac.GetCurSel());
    s.editor.OnExtComboBoxSelChanged(kImenilac, 4);
    // A reference into the format, so the checks read what the choice has just written. Only the
    // denominator's unit goes from 1 to 4; its kind and the numerator stay.
    const CComplexUnit& j = f.m_Kolone[1].m_JedinicaMere.m_Jedinica;
    EXPECT_EQ(4, j.GetDown().m_unit);
    EXPECT_EQ(0, j.GetDown().m_kind);
    EXPECT_EQ(0, j.GetUp().m_unit);
    EXPECT_EQ(std::wstring(L"3"), s.Text(kDecimale));
    // The alignment picker writes the column itself.
    s.Press(kDesno);
    EXPECT_EQ(2, f.m_Kolone[1].m_nRavnanje);
    // One entry for the denominator and one for the alignment.
    EXPECT_EQ("changed 1 changed 1", s.Take());

    // No numerator unit: the decimals empty and off.
    f.m_Kolone[1].m_JedinicaMere = CPersistentComplexUnit(CComplexUnit());
    // The format was changed behind the editor's back, so the column has to be shown again for the
    // controls to follow.
    s.editor.ShowColumn(1);
    EXPECT_FALSE(s.Enabled(kDecimale));
    EXPECT_FALSE(s.Enabled(kBrojilac));
    EXPECT_EQ(L"", s.Text(kDecimale));
}

TEST_F(FormatKoloneTest, UnitCountsPerKind)
{
    // The table is shifted by one: broj[0] belongs to kind -1 and broj[1] = 6 to kind 0. The ends,
    // -1 and 8, lie outside the known kinds and must give 0.
    const int broj[] = {0, 6, 3, 4, 2, 3, 3, 2, 1, 0};
    for (int kind = -1; kind <= 8; ++kind)
        EXPECT_EQ(broj[kind + 1], CFormatKoloneCtrlGroup::UnitCount(kind)) << kind;
}

TEST_F(FormatKoloneTest, SnipRecapitulationAddsOnlyTheConcreteColumn)
{
    CReportSettings settings;
    CFormatTabele& f = settings.FormatTabele(eRekapitulacijaSipkeSNIP);
    ASSERT_EQ(3, f.m_Kolone.GetSize());
    Strana s(eRekapitulacijaSipkeSNIP);
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    s.Select(0);
    // This table allows just one column to be added or removed, the one at index 2. While it is
    // there adding is off, and on any other column removing is off as well.
    EXPECT_FALSE(s.Enabled(kDodaj));
    EXPECT_FALSE(s.Enabled(kBrisi));
    s.Select(2);
    EXPECT_TRUE(s.Enabled(kBrisi));
    EXPECT_FALSE(s.Enabled(kGore));
    EXPECT_FALSE(s.Enabled(kDole));
    s.Take();
    s.editor.OnButtonClicked(kBrisi);
    ASSERT_EQ(2, f.m_Kolone.GetSize());
    EXPECT_EQ("removed 2 selected 1", s.Take());
    EXPECT_TRUE(s.Enabled(kDodaj));
    s.editor.OnButtonClicked(kDodaj);
    ASSERT_EQ(3, f.m_Kolone.GetSize());
    // The column added back must be complete, with its titles, width and alignments, because here
    // there is no copying of the selected column as in the other tables.
    const CFormatKolone& b = f.m_Kolone[2];
    EXPECT_EQ(2, b.m_pSadrzaj->Sadrzaj());
    EXPECT_EQ(std::wstring(L"Beton"), (const wchar_t*)b.m_strNaslov);
    EXPECT_EQ(std::wstring(L"[m3]"), (const wchar_t*)b.m_strNaslov2);
    EXPECT_EQ(std::wstring(L"Ukupno"), (const wchar_t*)b.m_strNaslovZbira);
    EXPECT_DOUBLE_EQ(0.02, b.m_dSirina);
    EXPECT_EQ(2, b.m_nRavnanje);
    EXPECT_EQ(1, b.m_nRavnanjeZbira);
    EXPECT_FALSE(s.Enabled(kDodaj));
    // No groups here.
    m_vozac.naziv = L"G";
    s.editor.GridRClick(kTabela, 1);
    EXPECT_EQ(0, m_vozac.otvoren);
}

// A right click groups through the dialog; regrouping one column alone removes the group; the
// palette repeats after ten groups.
TEST_F(FormatKoloneTest, GroupsThroughTheDialog)
{
    CFormatTabele f = Kolone(7);
    Strana s(eSpecifikacijaSipke);
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    s.Take();
    // The right click on row 2 is the anchor; clicks on 3 and 4 extend the range to 2..4. The page
    // hears a single change, for column 1, which is row 2.
    m_vozac.klikovi = {3, 4};
    m_vozac.naziv = L"Duzine";
    s.editor.GridRClick(kTabela, 2);
    EXPECT_EQ("2..4", Grupe(f));
    EXPECT_EQ(std::wstring(L"Duzine"), (const wchar_t*)f.m_NasloviGrupa[0]);
    EXPECT_EQ("changed 1", s.Take());
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(r >= 2 && r <= 4 ? CFormatKoloneCtrlGroup::kBojeGrupa[0] : CLR_DEFAULT,
                  s.editor.m_Tabela.GetItemBkColour(r, 0))
            << r;

    // Opened inside the group, the dialog has it; narrowed to the anchor alone it goes.
    m_vozac.pregled = [](GrupeIzvestajDlg& d)
    {
        EXPECT_EQ(2, d.m_nPrva);
        EXPECT_EQ(4, d.m_nPoslednja);
        EXPECT_EQ(std::wstring(L"Duzine"), (const wchar_t*)d.m_strNaziv);
    };
    // The dialog opens with 2..4 and row 3 as the anchor. Clicking 2 and then 4 takes both ends
    // away and leaves row 3 alone, which is not enough for a group.
    m_vozac.klikovi = {2, 4};
    s.editor.GridRClick(kTabela, 3);
    m_vozac.pregled = nullptr;
    EXPECT_EQ("", Grupe(f));
    EXPECT_EQ(CLR_DEFAULT, s.editor.m_Tabela.GetItemBkColour(2, 0));

    // Cancel changes nothing.
    m_vozac.klikovi = {3};
    m_vozac.naziv.clear();
    s.editor.GridRClick(kTabela, 2);
    EXPECT_EQ("", Grupe(f));

    // Eleven groups of one wide table: the eleventh takes the first colour.
    CFormatTabele siroka = Kolone(33);
    // Group g covers rows 3g+1 and 3g+2 and leaves 3g+3 free. The tenth starts at row 28 and takes
    // colour 9, the eleventh starts at row 31 and takes colour 0 again, and row 33 stays without
    // one.
    for (int g = 0; g < 11; ++g)
        siroka.GrupisiKolone(3 * g + 1, 3 * g + 2, L"G");
    ASSERT_EQ(11, siroka.m_GrupeOd.GetSize());
    s.editor.SetFormatSource(&siroka);
    s.editor.Refresh();
    EXPECT_EQ(CFormatKoloneCtrlGroup::kBojeGrupa[0], s.editor.m_Tabela.GetItemBkColour(31, 0));
    EXPECT_EQ(CFormatKoloneCtrlGroup::kBojeGrupa[9], s.editor.m_Tabela.GetItemBkColour(28, 0));
    EXPECT_EQ(CLR_DEFAULT, s.editor.m_Tabela.GetItemBkColour(33, 0));
}

// Removing a column shifts the groups after it and shrinks the one that held it; a group left
// with one column goes.
TEST_F(FormatKoloneTest, RemovingAColumnKeepsTheGroupsOnTheirColumns)
{
    const struct
    {
        int uklonjena;
        // The groups are 2..4 and 5..6 at the start. Removing 3 shrinks the first to 2..3 and
        // moves the second to 4..5. Removing 1 moves both down by one. Removing 5 leaves the
        // second with a single column, so it goes. Removing 7, behind both, changes nothing.
        // Removing 2 keeps the start at 2, because old row 3 moves into its place.
        const char* grupe;
    } slucajevi[] = {{3, "2..3 4..5"}, {1, "1..3 4..5"}, {5, "2..4"}, {7, "2..4 5..6"}, {2, "2..3 4..5"}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.uklonjena);
        CFormatTabele f = Kolone(7);
        f.GrupisiKolone(2, 4, L"A");
        f.GrupisiKolone(5, 6, L"B");
        Strana s(eSpecifikacijaSipke);
        s.editor.SetFormatSource(&f);
        s.editor.Refresh();
        // The cases name grid rows counted from 1, while Select takes an array index.
        s.Select(c.uklonjena - 1);
        s.editor.OnButtonClicked(kBrisi);
        EXPECT_EQ(c.grupe, Grupe(f));
        // The titles are kept in an array parallel to the bounds, so a group that goes must take
        // its title with it.
        EXPECT_EQ(f.m_GrupeOd.GetSize(), f.m_NasloviGrupa.GetSize());
        for (int r = 1; r < s.editor.m_Tabela.GetRowCount(); ++r)
        {
            bool uGrupi = false;
            for (int g = 0; g < f.m_GrupeOd.GetSize(); ++g)
                uGrupi = uGrupi || (r >= f.m_GrupeOd[g] && r <= f.m_GrupeDo[g]);
            // Only whether a row is coloured is compared with the groups, since the colour of a
            // group may change when one before it goes.
            EXPECT_EQ(uGrupi, s.editor.m_Tabela.GetItemBkColour(r, 0) != CLR_DEFAULT) << r;
        }
    }
    // A group that names rows past the last colours only the rows there are.
    CFormatTabele f = Kolone(3);
    // The arrays are filled directly to get an end of 9 in a table of three columns. All three
    // must get an entry, as one group is one index in each of them.
    f.m_GrupeOd.Add(2);
    f.m_GrupeDo.Add(9);
    f.m_NasloviGrupa.Add(L"X");
    Strana s(eSpecifikacijaSipke);
    s.editor.SetFormatSource(&f);
    s.editor.Refresh();
    EXPECT_EQ(4, s.editor.m_Tabela.GetRowCount());
    EXPECT_EQ(CFormatKoloneCtrlGroup::kBojeGrupa[0], s.editor.m_Tabela.GetItemBkColour(3, 0));
}
} // namespace
} // namespace FormatKoloneCtrlGroupTests
