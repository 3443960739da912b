// "Grupisanje kolona": the rows it shows, how clicks widen and narrow the group around the
// anchor, and what OK hands back.
#include "report/ui/GrupeIzvestajDlg.h"
#include "report/ui/ZbirnaRekapitulacija.h"
#include "testkit/DokumentFixture.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace GrupeIzvestajDlgTests
{
namespace
{
// Stands in for the user while a modal dialog is open: DoModal reaches OnDialog, which runs the
// steps the test has put in rad. Those steps must end the dialog themselves, with OnOK or
// EndDialog, and that decides what DoModal returns.
class Vozac : public ui::Driver
{
public:
    void OnDialog(CDialog& dialog) override
    {
        auto* d = dynamic_cast<GrupeIzvestajDlg*>(&dialog);
        // A dialog of another type fails the test here and returns, so the null pointer is not
        // dereferenced below.
        ASSERT_TRUE(d);
        // rad has to be set before each DoModal; calling an empty std::function throws.
        rad(*d);
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
    std::function<void(GrupeIzvestajDlg&)> rad;
};

class GrupeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // Only the address is used, as a module handle; being static, it stays valid and the same
        // for all tests.
        static const char modul = 0;
        CDlgZbirnaRekapitulacija::RegistrujResurse((HINSTANCE)&modul);
        GrupeIzvestajDlg::RegistrujResurse((HINSTANCE)&modul);
        // The earlier driver is kept so that TearDown can put it back before m_vozac is destroyed
        // with the fixture.
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
        // Row 0 of the grid is the header, so the title at index i stands in row i + 1: "Precnik",
        // index 2, is row 3.
        for (const wchar_t* t : {L"Pozicija", L"Oblik", L"Precnik", L"Duzina", L"Komada", L"Masa"})
            m_naslovi.Add(t);
    }
    void TearDown() override
    {
        ui::SetDriver(m_pre);
        DokumentFixture::TearDown();
    }
    // The marked rows as "2-4", "" for none; each row's mark is image 1 or none.
    static std::string Oznaceni(GrupeIzvestajDlg& d)
    {
        // 0 can mean "none yet" because the rows looked at start from 1.
        int prvi = 0, poslednji = 0;
        for (int r = 1; r < d.m_Tabela.GetRowCount(); ++r)
        {
            const int slika = d.m_Tabela.GetItemImage(r, 1);
            EXPECT_TRUE(slika == 1 || slika == -1) << r;
            if (slika != 1) continue;
            if (!prvi) prvi = r;
            // The result names only the two ends, so marks on 2 and 4 alone would also read "2-4";
            // this check catches the gap.
            EXPECT_TRUE(poslednji == 0 || poslednji == r - 1) << "not contiguous at " << r;
            poslednji = r;
        }
        return prvi ? std::to_string(prvi) + "-" + std::to_string(poslednji) : "";
    }
    // The highlighted title rows.
    static std::vector<int> Istaknuti(GrupeIzvestajDlg& d)
    {
        std::vector<int> redovi;
        // Column 2 carries the highlight that follows the clicks; the same colour in column 0
        // marks the anchor and is checked separately.
        for (int r = 1; r < d.m_Tabela.GetRowCount(); ++r)
            if (d.m_Tabela.GetItemBkColour(r, 2) == GrupeIzvestajDlg::kIstaknuto) redovi.push_back(r);
        return redovi;
    }

    Vozac m_vozac;
    ui::Driver* m_pre = nullptr;
    CStringArray m_naslovi;
};

TEST_F(GrupeTest, RowsOfAColumnWithoutAGroup)
{
    // PostaviGrupu is not called, so the group starts as the anchor alone, 3-3, with an empty
    // name.
    GrupeIzvestajDlg dlg(m_naslovi, 3, nullptr);
    m_vozac.rad = [&](GrupeIzvestajDlg& d)
    {
        ASSERT_EQ(7, d.m_Tabela.GetRowCount());
        EXPECT_EQ(3, d.m_Tabela.GetColumnCount());
        EXPECT_EQ(std::wstring(L"+/-"), (const wchar_t*)d.m_Tabela.GetItemText(0, 1));
        for (int r = 1; r <= 6; ++r)
        {
            EXPECT_EQ(std::to_wstring(r) + L".", (const wchar_t*)d.m_Tabela.GetItemText(r, 0));
            EXPECT_EQ(std::wstring((const wchar_t*)m_naslovi[r - 1]),
                      (const wchar_t*)d.m_Tabela.GetItemText(r, 2));
            // Comparing the two conditions also proves that no row but the anchor is coloured in
            // column 0.
            EXPECT_EQ(r == 3, d.m_Tabela.GetItemBkColour(r, 0) == GrupeIzvestajDlg::kIstaknuto) << r;
        }
        EXPECT_EQ("3-3", Oznaceni(d));
        EXPECT_EQ(std::vector<int>{3}, Istaknuti(d));
        CString naziv;
        d.m_edNaziv.GetWindowText(naziv);
        EXPECT_TRUE(naziv.IsEmpty());
        d.OnOK();
    };
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(3, dlg.DajPrvuKolonu());
    EXPECT_EQ(3, dlg.DajPoslednjuKolonu());
    EXPECT_TRUE(dlg.DajNazivGrupe().IsEmpty());
}

// Clicks from a starting group; each row then shows the group and the highlight.
TEST_F(GrupeTest, ClicksWidenAndNarrowTheGroupAroundTheAnchor)
{
    // Each case starts from the group prva-poslednja around the anchor sidro and clicks the rows
    // in order. From 2-4 with anchor 3, click 2 leaves 3-4 and click 4 leaves 3-3, while the
    // highlight stays on 4, the last row clicked.
    const struct
    {
        const char* opis;
        int sidro, prva, poslednja;
        std::vector<int> klikovi;
        const char* grupa;
        int istaknut;
    } slucajevi[] = {
        {"a neighbour below joins", 3, 3, 3, {4}, "3-4", 4},
        {"a neighbour above joins", 3, 3, 3, {2}, "2-3", 2},
        {"two rows away only moves the highlight", 3, 3, 3, {5}, "3-3", 5},
        {"row by row to the end", 3, 3, 3, {4, 5, 6}, "3-6", 6},
        {"the anchor at an end stays", 3, 3, 5, {3}, "3-5", 3},
        {"the far end leaves", 3, 3, 5, {5}, "3-4", 5},
        {"a middle row changes nothing", 2, 1, 5, {3}, "1-5", 3},
        {"both ends leave down to the anchor", 3, 2, 4, {2, 4}, "3-3", 4},
        {"row 0 and rows past the last are ignored", 3, 3, 3, {0, 7, -1}, "3-3", 3},
        {"the first row joins at the top", 2, 2, 2, {1}, "1-2", 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        GrupeIzvestajDlg dlg(m_naslovi, c.sidro, nullptr);
        dlg.PostaviGrupu(c.prva, c.poslednja, L"Grupa");
        // The captured references are still alive when this runs, since it is called inside this
        // pass's DoModal.
        m_vozac.rad = [&](GrupeIzvestajDlg& d)
        {
            CString naziv;
            d.m_edNaziv.GetWindowText(naziv);
            EXPECT_EQ(std::wstring(L"Grupa"), naziv.GetString());
            EXPECT_EQ(std::to_string(c.prva) + "-" + std::to_string(c.poslednja), Oznaceni(d));
            for (int red : c.klikovi)
                d.KlikNaRed(red);
            EXPECT_EQ(c.grupa, Oznaceni(d));
            EXPECT_EQ(std::vector<int>{c.istaknut}, Istaknuti(d));
            // The anchor's colour must stay on its row whatever was clicked.
            for (int r = 1; r <= 6; ++r)
                EXPECT_EQ(r == c.sidro, d.m_Tabela.GetItemBkColour(r, 0) == GrupeIzvestajDlg::kIstaknuto)
                    << r;
            d.OnOK();
        };
        ASSERT_EQ(IDOK, dlg.DoModal());
        const std::string grupa = c.grupa;
        // stoi stops at the dash, so "3-4" gives 3 here and the part after the dash gives 4 below.
        EXPECT_EQ(std::stoi(grupa), dlg.DajPrvuKolonu());
        EXPECT_EQ(std::stoi(grupa.substr(grupa.find('-') + 1)), dlg.DajPoslednjuKolonu());
    }
}

// The user's way: the grid's focus moves, the name is typed; Cancel is the caller's to ignore.
TEST_F(GrupeTest, GridClicksAndTheTypedName)
{
    GrupeIzvestajDlg dlg(m_naslovi, 2, nullptr);
    m_vozac.rad = [&](GrupeIzvestajDlg& d)
    {
        // Moving the focus acts as a click: 2-2 becomes 2-3, then 2-4. Were the repeated cell
        // counted as a second click, row 3 would leave again and row 4, no longer a neighbour,
        // could not join.
        d.m_Tabela.SetFocusCell(3, 2);
        d.m_Tabela.SetFocusCell(3, 2); // the cell that has the focus: nothing
        d.m_Tabela.SetFocusCell(4, 2);
        EXPECT_EQ("2-4", Oznaceni(d));
        d.m_edNaziv.SetFocus();
        d.m_edNaziv.SetWindowText(L"Mere");
        d.OnOK();
    };
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(2, dlg.DajPrvuKolonu());
    EXPECT_EQ(4, dlg.DajPoslednjuKolonu());
    EXPECT_EQ(std::wstring(L"Mere"), dlg.DajNazivGrupe().GetString());

    // With no titles the grid has just its header, so even row 1 is past the last and a click on
    // it must be harmless.
    GrupeIzvestajDlg prazan(CStringArray(), 1, nullptr);
    m_vozac.rad = [&](GrupeIzvestajDlg& d)
    {
        EXPECT_EQ(1, d.m_Tabela.GetRowCount());
        d.KlikNaRed(1);
        // Closes without OnOK, so DoModal returns IDCANCEL.
        d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(IDCANCEL, prazan.DoModal());
}
} // namespace
} // namespace GrupeIzvestajDlgTests
