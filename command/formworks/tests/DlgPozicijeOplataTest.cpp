/*
 * Drives the formwork positions dialog the way a user would and compares what its grid, its row
 * data and the document hold before and after OK or Cancel. A test first builds formworks in the
 * fixture's document, then hands Pokreni a step that runs inside the open modal dialog, so answers
 * to message boxes have to be queued before the dialog starts. What OK wrote is read back through
 * Stanje, which opens the document afresh. The driver, the recorded messages and the recorded
 * menus are members shared by every run within one test, so they build up from run to run. The
 * last class turns the same kind of session into one long text and checks it against a sample.
 */
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "entitystore/Referenca.h"
#include "host/DbObject.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/TestDriver.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace DlgPozicijeOplataTests
{
// The test's driver, which also keeps the popup menus shown.
class Vozac : public ui::test::Driver
{
public:
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        // Recorded before the base class answers, so a menu counts as shown whatever answer it
        // gets. This also lets a test prove the opposite: m_meniji still empty after a right click
        // means that no menu came up.
        m_meniji.push_back(meni);
        return ui::test::Driver::OnPopupMenu(meni);
    }
    std::vector<ui::ShownMenu> m_meniji;
};

// Counts the changes written to an object.
class Brojac : public AcDbObjectReactor
{
public:
    // Counts notifications and not differences, so writing the same value again would count too.
    // That makes a count of 0 a strict proof that no watched formwork was written. The objects
    // hold a plain pointer to the reactor, so it must be removed from them before it goes out of
    // scope.
    void modified(const AcDbObject*) override { ++m_izmena; }
    int m_izmena = 0;
};

HWND Kontrola(CDialog& d, int id)
{
    // The result is used without a check, so the id must belong to a control of the open dialog.
    // Omogucen and Klik carry the same condition.
    return d.GetDlgItem(id)->m_hWnd;
}

bool Omogucen(CDialog& d, int id)
{
    return ::IsWindowEnabled(Kontrola(d, id));
}

void Klik(CDialog& d, int id)
{
    ui::test::Click(Kontrola(d, id));
}

// The fixture's formwork "Oplata" (ordinal 0, current) and its bar position.
class DlgPozicijeOplataTest : public BazaPozicijaFixture
{
protected:
    // A formwork appended to the document's list as it stands.
    CId NovaOplata(const wchar_t* naziv, int redniBroj)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(naziv);
        o->SetRedniBroj(redniBroj);
        // The array wrapper belongs to the caller. As a temporary it is freed at the end of this
        // statement, before the document it came from is closed in the next one.
        CId id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
        EXPECT_FALSE(id.IsNull());
        return id;
    }
    void Oplata(const CId& id, const wchar_t* naziv, int redniBroj)
    {
        // Sets the one formwork and renumbers no other, so a test can build ordinals that clash or
        // leave gaps, such as 0, 5, 1.
        Izmeni<COplata>(id,
                        [&](COplata& o)
                        {
                            o.SetNaziv(naziv);
                            o.SetRedniBroj(redniBroj);
                        });
    }
    void Tekuca(const CId& id)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The id is not compared with the list. Passing a default CId leaves the document with a
        // current formwork that the list does not contain, which one of the ordinal cases needs.
        d->SetTekucaOplata(id);
        mgr.closeobj(d);
    }
    // The formworks of the list in order: "ordinal name quantity", the current one marked *.
    std::vector<std::wstring> Stanje()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::vector<std::wstring> stanje;
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
        // Walks the list in its stored order and prints the ordinal beside it, so one comparison
        // checks both the sorting and the numbering. For example "*0 B 7" is the current formwork,
        // ordinal 0, named B, with quantity 7.
        for (int i = 0; i < oplate->BrojElemenata(); ++i)
        {
            auto* o = static_cast<COplata*>(mgr.getobjR(oplate->DajId(i)));
            CString s;
            s.Format(L"%s%d %s %d", oplate->DajId(i) == d->GetTekucaOplata() ? L"*" : L"", o->GetRedniBroj(),
                     o->GetNaziv().GetString(), o->GetKolicina());
            stanje.push_back(s.GetString());
            mgr.closeobj(o);
        }
        mgr.closeobj(d);
        return stanje;
    }
    // Runs the dialog from the command, or from another dialog, with one step; the product's
    // message boxes that it opens get the answers in turn (1 Yes, 2 No).
    void Pokreni(std::function<void(CDlgPozicijeOplata&)> korak, bool izDijaloga = false,
                 std::vector<int> odgovori = {})
    {
        // Queued first, because the start call below returns only when the dialog has ended. The
        // message boxes follow in the order in which the step will raise them.
        m_vozac.ExpectDialog(CDlgPozicijeOplata::IDD,
                             [korak](CDialog& d) { korak(static_cast<CDlgPozicijeOplata&>(d)); });
        for (int odgovor : odgovori)
            m_vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                                 [this, odgovor](CDialog& d)
                                 {
                                     auto& box = static_cast<CStavrixMessageBoxA&>(d);
                                     // The box keeps its button count and icon apart, and they are
                                     // joined here into one message box style. A warning icon (48)
                                     // with two buttons gives 48 | 4 = 52, and with one button 48
                                     // | 0 = 48, the numbers the tests compare.
                                     const UINT dugmad = box.m_nBrojDugmadi == 2 ? MB_YESNO : MB_OK;
                                     m_poruke.push_back({box.m_strPoruka.GetString(),
                                                         box.m_strNaslov.GetString(),
                                                         (UINT)box.m_nStilIkone | dugmad});
                                     // The answer is set in the box's own member as well as passed
                                     // to EndDialog. The text, title and style are copied out
                                     // before this, while the box still exists.
                                     box.m_nOdgovor = odgovor;
                                     box.EndDialog(odgovor);
                                 });
        if (izDijaloga)
            gfnStartDlgPozicijeIzDijaloga();
        else
            gfnStartDlgPozicijeOplata();
        // Checked after every run: the resource module depth is back at 0, no expected dialog or
        // box is still waiting, and the driver noted no failure. A queued answer that was never
        // asked for therefore fails the test.
        EXPECT_EQ(0, ui::ResourceModuleDepth());
        EXPECT_EQ(0u, m_vozac.Pending());
        EXPECT_TRUE(m_vozac.Failures().empty());
    }
    static std::vector<std::wstring> Nazivi(CDlgPozicijeOplata& d)
    {
        std::vector<std::wstring> nazivi;
        // Row 0 is the header, so the formworks start at row 1, and column 2 holds the name. The
        // names come from the grid and not from m_dlgItemArr, so they show what the user sees.
        for (int r = 1; r < d.m_grid.GetRowCount(); ++r)
            nazivi.push_back(d.m_grid.GetItemText(r, 2).GetString());
        return nazivi;
    }

    struct SPoruka
    {
        std::wstring tekst, naslov;
        UINT tip;
    };
    Vozac m_vozac;
    // Grows over all Pokreni calls of a test. A test that counts messages in a loop has to clear
    // it before each pass.
    std::vector<SPoruka> m_poruke;
};

// Rows by ordinal, the current one highlighted, the state images and the headers.
TEST_F(DlgPozicijeOplataTest, RowsByOrdinalWithTheCurrentOneHighlighted)
{
    // List order is X, Y, Z but the ordinals become 1, 0, 2, so the rows must come out as Y, X, Z.
    // X, the fixture's current formwork, then lands in row 2, where neither the first row nor the
    // list position could put it by chance.
    const CId x = m_oplata, y = NovaOplata(L"Y", 0), z = NovaOplata(L"Z", 2);
    Oplata(x, L"X", 1);
    Sipka(Pozicija(1, 1300), 1); // 13.5 m: beyond the transport limit of 12 m
    // Y gets a position but no bar is added to it, and row 1 is still expected to show image 0. Z
    // gets no position and shows image 1.
    Pozicija(1, 100, L"", nullptr, false, y);
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            CGridCtrl& g = d.m_grid;
            ASSERT_EQ(4, g.GetRowCount());
            EXPECT_EQ((std::vector<std::wstring>{L"Y", L"X", L"Z"}), Nazivi(d));
            // A grid row number, so it is one more than the index into m_dlgItemArr: row 2 here is
            // item 1.
            EXPECT_EQ(2, d.m_nIstaknutiRed);
            EXPECT_EQ(2, g.GetFocusCell().row);
            for (int r = 1; r <= 3; ++r)
            {
                EXPECT_EQ(std::to_wstring(r), g.GetItemText(r, 0).GetString());
                // Columns 0 and 1 are the fixed ones and are left out of the highlight check. The
                // colour is a COLORREF, with blue in the high byte, so 0xffe0e0 is a pale blue and
                // 0xffffff is white.
                for (int k = 2; k <= 4; ++k)
                    EXPECT_EQ(r == 2 ? 0xffe0e0u : 0xffffffu, g.GetItemBkColour(r, k)) << r << " " << k;
                ASSERT_TRUE(g.GetCell(r, 4)->IsKindOf(RUNTIME_CLASS(CLimitedIntCell)));
                EXPECT_EQ(L"1", g.GetItemText(r, 4));
                EXPECT_EQ(21, g.GetItemImage(r, 4));
            }
            EXPECT_EQ(0, g.GetItemImage(1, 1));  // with reinforcement
            EXPECT_EQ(17, g.GetItemImage(2, 1)); // a bar beyond the limit
            EXPECT_EQ(1, g.GetItemImage(3, 1));  // none
            EXPECT_EQ(2, g.GetItemImage(0, 0));
            EXPECT_EQ(L"Naziv", g.GetItemText(0, 2));
            EXPECT_EQ(L"Oznaka", g.GetItemText(0, 3));
            EXPECT_EQ(L"Kolicina", g.GetItemText(0, 4));
            EXPECT_EQ(2, g.GetFixedColumnCount());
            CRect klijent;
            g.GetClientRect(&klijent);
            // The name column takes what is left of the client width after a vertical scroll bar
            // and 197 pixels. With a client width of 500 and a bar of 17 that is 500 - 17 - 197 =
            // 286.
            EXPECT_EQ(klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 197, g.GetColumnWidth(2));
            CString jedinica;
            d.GetDlgItem(CDlgPozicijeOplata::kJedinica)->GetWindowText(jedinica);
            EXPECT_EQ(L"m3", jedinica);
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(L"Pozicije oplata", caption);
            EXPECT_TRUE(Omogucen(d, CDlgPozicijeOplata::kGore));
            EXPECT_TRUE(Omogucen(d, CDlgPozicijeOplata::kDole));
            d.EndDialog(IDCANCEL);
        });
    (void)z;
}

// Ordinals that are not 0..n-1 each once put the rows in list order, and OK numbers them so; a
// current formwork missing from the list makes row 1 current.
TEST_F(DlgPozicijeOplataTest, OrdinalsThatAreNoPermutationKeepTheListOrder)
{
    struct
    {
        const char* sta;
        int a, b, c;
        bool tekucaUListi;
    } const kSlucajevi[] = {
        {"two of one ordinal", 0, 0, 1, true},
        {"an ordinal beyond the list", 0, 5, 1, true},
        {"an ordinal below 0", 2, -1, 1, true},
        {"a current formwork missing", 1, 1, 1, false},
    };
    const CId a = m_oplata, b = NovaOplata(L"B", 1), c = NovaOplata(L"C", 2);
    // Only B gets a position, so image 0 in row 2 shows in each case that the reinforcement state
    // stayed with its formwork.
    Pozicija(1, 100, L"", nullptr, false, b);
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.sta);
        // All three are set again in every pass, because OK at the end of the previous pass has
        // numbered them 0, 1, 2.
        Oplata(a, L"A", s.a);
        Oplata(b, L"B", s.b);
        Oplata(c, L"C", s.c);
        // C is last in the list, so when it is current the highlight has to be on row 3. With the
        // default id no row matches and the highlight falls back to row 1, which OK then makes
        // current.
        Tekuca(s.tekucaUListi ? c : CId());
        Pokreni(
            [&](CDlgPozicijeOplata& d)
            {
                EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C"}), Nazivi(d));
                EXPECT_EQ(s.tekucaUListi ? 3 : 1, d.m_nIstaknutiRed);
                EXPECT_EQ(0, d.m_grid.GetItemImage(2, 1));
                Klik(d, IDOK);
            });
        // Whatever the ordinals were, they end as 0, 1, 2 in list order. For 2, -1, 1 the rows
        // stay A, B, C and are not sorted as B, C, A.
        EXPECT_EQ((std::vector<std::wstring>{s.tekucaUListi ? L"0 A 1" : L"*0 A 1", L"1 B 1",
                                             s.tekucaUListi ? L"*2 C 1" : L"2 C 1"}),
                  Stanje());
    }
    // Made whole, the drawing opens by ordinal again.
    Oplata(a, L"A", 2);
    // B still has ordinal 1 from the last OK, so with A at 2 and C at 0 each of 0 to 2 occurs
    // once. The rows therefore follow the ordinals again and not the list.
    Oplata(c, L"C", 0);
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            EXPECT_EQ((std::vector<std::wstring>{L"C", L"B", L"A"}), Nazivi(d));
            d.EndDialog(IDCANCEL);
        });
}

// Names are unique; "Dodaj" inserts after the focus row; "Gore" and "Dole" exchange rows; the
// quantity is 0 to 100000 and "Dodeli svima" gives every row the one clicked.
TEST_F(DlgPozicijeOplataTest, EditingTheRows)
{
    NovaOplata(L"B", 1);
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            HWND grid = d.m_grid.m_hWnd;
            // The edit itself succeeds, hence the true, but the name is already used by row 2 and
            // is refused. Both the cell and the row data keep the old name.
            EXPECT_TRUE(ui::test::EditCell(grid, 1, 2, L"B"));
            EXPECT_EQ(L"Oplata", d.m_grid.GetItemText(1, 2));
            EXPECT_EQ(L"Oplata", d.m_dlgItemArr[0].m_strNaziv);
            EXPECT_TRUE(ui::test::EditCell(grid, 1, 2, L"A"));
            EXPECT_EQ(L"A", d.m_dlgItemArr[0].m_strNaziv);
            EXPECT_TRUE(ui::test::EditCell(grid, 2, 3, L"opis"));
            EXPECT_EQ(L"opis", d.m_dlgItemArr[1].m_strOpis);

            struct
            {
                const wchar_t* tekst;
                int kolicina;
            } const kKolicine[] = {{L"0", 0},       {L"100000", 100000}, {L"100001", 100000},
                                   {L"-1", 100000}, {L"7", 7},           {L"x", 7},
                                   {L"", 7}};
            // Each entry goes into the same cell, so the order of the table matters: a refused
            // text leaves what the step before it left. After 100000 the text -1 still gives
            // 100000 and not 0, and after 7 both x and an empty text still give 7.
            for (const auto& k : kKolicine)
            {
                EXPECT_TRUE(ui::test::EditCell(grid, 2, 4, k.tekst));
                EXPECT_EQ(k.kolicina, d.m_dlgItemArr[1].m_nKolicina) << k.tekst;
                EXPECT_EQ(std::to_wstring(k.kolicina), d.m_grid.GetItemText(2, 4).GetString()) << k.tekst;
            }

            // "Dodaj" on row 1 of 2: the new row 2, its name cell in focus.
            d.m_grid.SetFocusCell(1, 2);
            // The row goes in after the focus cell's row, which is why the focus is set first. B
            // moves from row 2 to row 3, and the focus and the highlight both go to the new row.
            Klik(d, CDlgPozicijeOplata::kDodaj);
            EXPECT_EQ((std::vector<std::wstring>{L"A", L"", L"B"}), Nazivi(d));
            EXPECT_EQ(CCellID(2, 2), d.m_grid.GetFocusCell());
            EXPECT_EQ(2, d.m_nIstaknutiRed);
            EXPECT_EQ(0xffe0e0u, d.m_grid.GetItemBkColour(2, 2));
            EXPECT_TRUE(ui::test::EditCell(grid, 2, 2, L"N"));
            EXPECT_EQ(L"1", d.m_grid.GetItemText(2, 4));

            // "Gore" on row 3, "Dole" then on row 1.
            d.m_grid.SetFocusCell(3, 2);
            // From A, N, B the last row goes up, giving A, B, N with the focus now on row 2.
            // Moving row 1 down afterwards gives B, A, N. The focus follows the moved row, so
            // repeated clicks keep moving the same formwork.
            Klik(d, CDlgPozicijeOplata::kGore);
            EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"N"}), Nazivi(d));
            EXPECT_EQ(2, d.m_grid.GetFocusCell().row);
            d.m_grid.SetFocusCell(1, 2);
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kGore));
            Klik(d, CDlgPozicijeOplata::kDole);
            EXPECT_EQ((std::vector<std::wstring>{L"B", L"A", L"N"}), Nazivi(d));
            EXPECT_EQ(2, d.m_grid.GetFocusCell().row);
            d.m_grid.SetFocusCell(3, 2);
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kDole));

            // "Dodeli svima" on the quantity 7 of row 1; a right click elsewhere shows no menu.
            EXPECT_TRUE(ui::test::RClickCell(grid, 1, 3));
            EXPECT_TRUE(ui::test::RClickCell(grid, 1, 2));
            EXPECT_TRUE(m_vozac.m_meniji.empty());
            // The answer has to be waiting before the right click, and answer 0 picks the menu's
            // single item. The 7 was typed for B while it was row 2; after the moves B is row 1,
            // so the click goes there.
            m_vozac.ExpectMenu(0);
            EXPECT_TRUE(ui::test::RClickCell(grid, 1, 4));
            ASSERT_EQ(1u, m_vozac.m_meniji.size());
            ASSERT_EQ(1u, m_vozac.m_meniji[0].items.size());
            EXPECT_EQ(L"Dodeli svima", m_vozac.m_meniji[0].items[0].text);
            EXPECT_EQ((UINT)CDlgPozicijeOplata::kDodeliSvima, m_vozac.m_meniji[0].items[0].id);
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(L"7", d.m_grid.GetItemText(r, 4)) << r;

            // The concrete of the focus row.
            d.m_grid.SetFocusCell(2, 2);
            // The two edits write to the row in focus, here A. Moving the focus to B must then
            // show B's empty grade, which proves that the text went into A's row and did not stay
            // behind in the control.
            ui::test::ReplaceText(Kontrola(d, CDlgPozicijeOplata::kMarka), L"C30/37");
            ui::test::ReplaceText(Kontrola(d, CDlgPozicijeOplata::kZapremina), L"2.5");
            d.m_grid.SetFocusCell(1, 2);
            CString marka;
            d.GetDlgItem(CDlgPozicijeOplata::kMarka)->GetWindowText(marka);
            EXPECT_EQ(L"", marka);
            Klik(d, IDOK);
        });
    // The focus was last on row 1, so B becomes current although the renamed first formwork was
    // current when the dialog opened. The list itself is now in row order, which is why index 1
    // below is A and index 0 is B.
    EXPECT_EQ((std::vector<std::wstring>{L"*0 B 7", L"1 A 7", L"2 N 7"}), Stanje());
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> oplate(dok->ObjectArrayR(0));
    auto* a = static_cast<COplata*>(mgr.getobjR(oplate->DajId(1)));
    EXPECT_EQ(L"C30/37", a->GetMarka());
    EXPECT_EQ(2.5, a->GetZapremina());
    // The description was typed into row 2 while that row was B, so it must have travelled with B
    // and left A without one.
    EXPECT_EQ(L"", static_cast<COplata*>(a)->GetOpis());
    mgr.closeobj(a);
    auto* b = static_cast<COplata*>(mgr.getobjR(oplate->DajId(0)));
    EXPECT_EQ(L"opis", b->GetOpis());
    mgr.closeobj(b);
    mgr.closeobj(dok);
}

// "Gore" moves any row but the first, "Dole" any but the last, at every row of two and of three;
// "Brisi" deletes any row from the command, and from another dialog none that holds a bar. A
// single row moves neither way and is not deleted.
TEST_F(DlgPozicijeOplataTest, UpAndDownAtEachRowOfTheList)
{
    // The bar goes into the fixture's own formwork, which is row 1. It is the row that cannot be
    // deleted when the dialog is opened from another one.
    Sipka(Pozicija(1), 1);
    NovaOplata(L"B", 1);
    for (int n : {2, 3})
    {
        // The third formwork is added to the same document, so the second pass works on the first
        // two plus C. Every opening in this loop ends with Cancel, which keeps the list as it was
        // for the next one.
        if (n == 3) NovaOplata(L"C", 2);
        for (bool izDijaloga : {false, true})
            Pokreni(
                [&](CDlgPozicijeOplata& d)
                {
                    ASSERT_EQ(n + 1, d.m_grid.GetRowCount());
                    for (int r = 1; r <= n; ++r)
                    {
                        SCOPED_TRACE(testing::Message()
                                     << "row " << r << " of " << n << (izDijaloga ? " from a dialog" : ""));
                        d.m_grid.SetFocusCell(r, 2);
                        EXPECT_EQ(r > 1, Omogucen(d, CDlgPozicijeOplata::kGore));
                        EXPECT_EQ(r < n, Omogucen(d, CDlgPozicijeOplata::kDole));
                        // From the command every row can be deleted here. From another dialog row
                        // 1 is blocked, since it holds the bar, while the empty rows stay free.
                        EXPECT_EQ(!izDijaloga || r != 1, Omogucen(d, CDlgPozicijeOplata::kBrisi));
                    }
                    d.EndDialog(IDCANCEL);
                },
                izDijaloga);
    }
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            // Deleted from the bottom up, so that row 2 is still the same formwork at the second
            // click. Neither row holds reinforcement, so no question comes up and no answer is
            // queued for this run.
            for (int r : {3, 2})
            {
                d.m_grid.SetFocusCell(r, 2);
                Klik(d, CDlgPozicijeOplata::kBrisi);
            }
            ASSERT_EQ(2, d.m_grid.GetRowCount());
            d.m_grid.SetFocusCell(1, 2);
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kGore));
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kDole));
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kBrisi));
            d.EndDialog(IDCANCEL);
        });
}

// The last formwork is never deleted; one with reinforcement only after a Yes, and from another
// dialog never. OK then erases it with what it shows.
TEST_F(DlgPozicijeOplataTest, DeletingRows)
{
    const CId sipka = Sipka(Pozicija(1), 1);
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kBrisi));
            d.EndDialog(IDCANCEL);
        });

    const CId prazna = NovaOplata(L"Prazna", 1);
    for (bool izDijaloga : {false, true})
        Pokreni(
            [&](CDlgPozicijeOplata& d)
            {
                d.m_grid.SetFocusCell(1, 2);
                EXPECT_EQ(!izDijaloga, Omogucen(d, CDlgPozicijeOplata::kBrisi));
                d.m_grid.SetFocusCell(2, 2);
                EXPECT_TRUE(Omogucen(d, CDlgPozicijeOplata::kBrisi));
                d.EndDialog(IDCANCEL);
            },
            izDijaloga);

    const CId kota = [&]
    {
        auto* k = new CKota;
        // The entity is attached to the bar and not to the formwork, so its erasure at the end
        // shows that OK also takes along what depends on the formwork's bars.
        k->AddEntity(sipka, AcGePoint3d());
        CBaseManager mgr;
        CId id;
        EXPECT_TRUE(mgr.addent(id, k));
        return id;
    }();
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            d.m_grid.SetFocusCell(1, 2);
            Klik(d, CDlgPozicijeOplata::kBrisi); // No
            EXPECT_EQ((std::vector<std::wstring>{L"Oplata", L"Prazna"}), Nazivi(d));
            Klik(d, CDlgPozicijeOplata::kBrisi); // Yes: row 1 shows the former row 2
            EXPECT_EQ((std::vector<std::wstring>{L"Prazna"}), Nazivi(d));
            EXPECT_EQ(1, d.m_grid.GetFocusCell().row);
            EXPECT_FALSE(Omogucen(d, CDlgPozicijeOplata::kBrisi));
            // After the Yes only the dialog's row is gone. The formwork in the drawing lives until
            // OK, which is what lets Cancel drop a deletion.
            EXPECT_FALSE(m_oplata.GetObjectId().isErased());
            Klik(d, IDOK);
        },
        false, {2, 1});
    ASSERT_EQ(2u, m_poruke.size());
    for (const auto& p : m_poruke)
    {
        EXPECT_EQ(L"Selektovana pozicija oplate sadrzi armaturu. Da li zelite da nastavite?", p.tekst);
        EXPECT_EQ(L"Upozorenje", p.naslov);
        EXPECT_EQ(52u, p.tip);
    }
    // The remaining formwork had ordinal 1 and was not current. OK closes the gap to 0 and makes
    // it current, as the focus is on its row.
    EXPECT_EQ((std::vector<std::wstring>{L"*0 Prazna 1"}), Stanje());
    for (const CId& id : {m_oplata, sipka, kota})
        EXPECT_TRUE(id.GetObjectId().isErased());
    EXPECT_FALSE(prazna.GetObjectId().isErased());
}

// OK refuses a row without a name; without edits it writes no formwork; the regeneration
// follows OK from the command only, and Cancel leaves the drawing as it was.
TEST_F(DlgPozicijeOplataTest, OkAndCancel)
{
    const CId druga = NovaOplata(L"Druga", 1);
    const CId sipka = Sipka(Pozicija(1), 1);
    Brojac brojac;
    for (const CId& id : {m_oplata, druga})
        id.GetObjectId().object()->addReactor(&brojac);
    // Empties the log of the redraws that building the bar may have left, so that a hit below can
    // come only from the dialog.
    CBaseManager::ClearRedrawLog();
    Pokreni([](CDlgPozicijeOplata& d) { Klik(d, IDOK); }, true);
    EXPECT_EQ(0, brojac.m_izmena);
    auto regenerisana = [&]
    {
        const auto& log = CBaseManager::RedrawLog();
        return std::find(log.begin(), log.end(), sipka) != log.end();
    };
    // The log is not cleared again between the runs, so their order matters. The runs that must
    // not regenerate come first; once the command's OK has put the bar into the log, it would be
    // found after any later run.
    EXPECT_FALSE(regenerisana());
    Pokreni([](CDlgPozicijeOplata& d) { d.EndDialog(IDCANCEL); });
    EXPECT_FALSE(regenerisana());
    Pokreni([](CDlgPozicijeOplata& d) { Klik(d, IDOK); });
    EXPECT_EQ(0, brojac.m_izmena);
    EXPECT_TRUE(regenerisana());
    EXPECT_EQ((std::vector<std::wstring>{L"*0 Oplata 1", L"1 Druga 1"}), Stanje());

    // The focus row's formwork becomes current.
    Pokreni(
        [](CDlgPozicijeOplata& d)
        {
            d.m_grid.SetFocusCell(2, 3);
            Klik(d, IDOK);
        });
    EXPECT_EQ((std::vector<std::wstring>{L"0 Oplata 1", L"*1 Druga 1"}), Stanje());
    // Which formwork is current is kept in the document, so changing it leaves both formworks
    // unmodified.
    EXPECT_EQ(0, brojac.m_izmena);

    // Two new rows without a name: refused, the dialog stays open.
    const std::string dxf = Dxf();
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            // The focus starts on row 2, the current formwork, so the two new rows become rows 3
            // and 4. With the header this makes the 5 rows expected after the refused OK.
            Klik(d, CDlgPozicijeOplata::kDodaj);
            Klik(d, CDlgPozicijeOplata::kDodaj);
            Klik(d, IDOK);
            ASSERT_EQ(1u, m_poruke.size());
            EXPECT_EQ(L"Svaka oplata mora imati naziv.", m_poruke[0].tekst);
            EXPECT_EQ(L"Upozorenje", m_poruke[0].naslov);
            EXPECT_EQ(48u, m_poruke[0].tip);
            EXPECT_TRUE(::IsWindow(d.m_hWnd));
            EXPECT_EQ(5, d.m_grid.GetRowCount());
            EXPECT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 2, L"Nova"));
            d.m_grid.SetFocusCell(2, 2);
            Klik(d, CDlgPozicijeOplata::kGore);
            EXPECT_EQ(1, d.m_grid.GetFocusCell().row); // with the moved row
            d.m_grid.SetFocusCell(2, 2);
            // "Nova" is the fixture's formwork, pushed down to row 2 by the move, and it holds the
            // bar. The second queued answer is the Yes to that question; the first closed the
            // message about missing names.
            Klik(d, CDlgPozicijeOplata::kBrisi); // "Nova", with its reinforcement
            EXPECT_EQ((std::vector<std::wstring>{L"Druga", L"", L""}), Nazivi(d));
            d.EndDialog(IDCANCEL);
        },
        false, {1, 1});
    // Adding, renaming, moving and deleting took place before Cancel, yet the drawing written out
    // as text is the same as before the dialog opened.
    EXPECT_EQ(dxf, Dxf());
    EXPECT_EQ(0, brojac.m_izmena);
    for (const CId& id : {m_oplata, druga})
        id.GetObjectId().object()->removeReactor(&brojac);
}

// Moving a row updates both formworks and sorts the list; a new row with the focus on it
// becomes the current formwork.
TEST_F(DlgPozicijeOplataTest, MovedAndAddedRowsAreWrittenInTheirOrder)
{
    NovaOplata(L"B", 1);
    NovaOplata(L"C", 2);
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            // The rows go from Oplata, B, C to Oplata, C, B and then to C, Oplata, B. The second
            // click needs no new focus, since the focus moved up with C.
            d.m_grid.SetFocusCell(3, 2);
            Klik(d, CDlgPozicijeOplata::kGore);
            Klik(d, CDlgPozicijeOplata::kGore);
            d.m_grid.SetFocusCell(3, 2);
            Klik(d, CDlgPozicijeOplata::kDodaj);
            EXPECT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 4, 2, L"D"));
            Klik(d, IDOK);
        });
    EXPECT_EQ((std::vector<std::wstring>{L"0 C 1", L"1 Oplata 1", L"2 B 1", L"*3 D 1"}), Stanje());
}

// A formwork that cannot be taken out of the list at OK is not erased: it stays whole, the rest
// of OK is done and "Brisanje nije uspelo." says so.
TEST_F(DlgPozicijeOplataTest, AFormworkThatCannotLeaveTheListIsNotErased)
{
    struct
    {
        const char* sta;
        bool otvorena;
    } const kSlucajevi[] = {{"open elsewhere", true}, {"gone from the list meanwhile", false}};
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.sta);
        const CId druga = NovaOplata(L"Druga", 1);
        // The bar belongs to the formwork that will be deleted, so "Brisi" asks first. It also
        // gives the test something inside the formwork that must survive the failed deletion.
        const CId sipka = Sipka(Pozicija(1, 100, L"", nullptr, false, druga), 1);
        m_poruke.clear();
        Pokreni(
            [&](CDlgPozicijeOplata& d)
            {
                d.m_grid.SetFocusCell(2, 2);
                Klik(d, CDlgPozicijeOplata::kBrisi);
                EXPECT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 2, L"Prva"));
                // The obstacle is set up while the dialog is open, after the row was deleted but
                // before OK. Either the formwork is held open by this separate manager, or its id
                // is taken out of the list behind the dialog's back.
                CBaseManager mgr;
                S4Object* otvorena = nullptr;
                if (s.otvorena)
                    otvorena = mgr.getobjR(druga);
                else
                {
                    CDokument* dok = CDokument::getW(mgr);
                    std::unique_ptr<AObjectIdArray>(dok->ObjectArrayW(0))->UkloniId(druga, mgr);
                    mgr.closeobj(dok);
                }
                Klik(d, IDOK);
                // Let go only after OK has run, since the object has to be open at the moment OK
                // tries to remove it.
                mgr.closeobj(otvorena);
            },
            false, {1, 1});
        ASSERT_EQ(2u, m_poruke.size());
        EXPECT_EQ(L"Brisanje nije uspelo.", m_poruke[1].tekst);
        EXPECT_EQ(L"Upozorenje", m_poruke[1].naslov);
        EXPECT_EQ(48u, m_poruke[1].tip);
        EXPECT_FALSE(druga.GetObjectId().isErased());
        EXPECT_FALSE(sipka.GetObjectId().isErased());
        // The rename of row 1 to "Prva" is written in both cases, so one failed deletion does not
        // stop the other changes. The formwork held open is still in the list with ordinal 1; the
        // one already taken out is not put back.
        const std::vector<std::wstring> stanje = s.otvorena
                                                     ? std::vector<std::wstring>{L"*0 Prva 1", L"1 Druga 1"}
                                                     : std::vector<std::wstring>{L"*0 Prva 1"};
        EXPECT_EQ(stanje, Stanje());
        // The next opening finds the drawing sound.
        Izmeni<COplata>(druga, [](COplata& o) { o.SetNaziv(L"Stara"); });
        // In the second case the formwork exists but is no longer in the list, so there is no
        // second row to look for and nothing to remove.
        if (!s.otvorena) continue;
        Pokreni(
            [](CDlgPozicijeOplata& d)
            {
                EXPECT_EQ((std::vector<std::wstring>{L"Prva", L"Stara"}), Nazivi(d));
                d.EndDialog(IDCANCEL);
            });
        CBaseManager mgr;
        CDokument* dok = CDokument::getW(mgr);
        // Takes the formwork out again, so that the next pass starts from a single one and can add
        // its own "Druga" with ordinal 1.
        ASSERT_TRUE(dok->UkloniOplatu(mgr, druga));
        mgr.closeobj(dok);
    }
}
// A clicked row takes the highlight: only it shows highlighted, in each of its columns.
TEST_F(DlgPozicijeOplataTest, AClickedRowTakesTheHighlightFromTheOldOne)
{
    NovaOplata(L"B", 1);
    NovaOplata(L"C", 2);
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            CGridCtrl& g = d.m_grid;
            ASSERT_EQ(4, g.GetRowCount());
            // Row 1 is highlighted at the start, and in the order 3, 1, 2 each click lands on a
            // row other than the highlighted one. Every pass therefore has an old highlight to
            // clear.
            for (int red : {3, 1, 2})
            {
                CRect r;
                ASSERT_TRUE(g.GetCellRect(red, 2, &r));
                ui::test::MouseClick(g.m_hWnd, r.CenterPoint(), ui::test::Button::Left, 0);
                EXPECT_EQ(red, d.m_nIstaknutiRed);
                for (int rr = 1; rr <= 3; ++rr)
                    for (int k = 2; k <= 4; ++k)
                        EXPECT_EQ(rr == red ? 0xffe0e0u : 0xffffffu, g.GetItemBkColour(rr, k))
                            << "clicked " << red << ", row " << rr << ", column " << k;
            }
            d.EndDialog(IDCANCEL);
        });
}

// The formwork grid: one header row, the number and image columns fixed, cells picked one by
// one, Tab left to the dialog, rows and columns that keep their sizes.
TEST_F(DlgPozicijeOplataTest, TheGridLeavesTabToTheDialogAndKeepsItsSizes)
{
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            CGridCtrl& g = d.m_grid;
            EXPECT_EQ(1, g.GetFixedRowCount());
            EXPECT_EQ(2, g.GetFixedColumnCount());
            EXPECT_FALSE(g.GetListMode());
            EXPECT_FALSE(g.GetHandleTabKey());
            EXPECT_FALSE(g.GetColumnResize());
            EXPECT_FALSE(g.GetRowResize());
            EXPECT_FALSE(g.GetTitleTips());
            EXPECT_FALSE(g.GetTrackFocusCell());
            d.EndDialog(IDCANCEL);
        });
}

// Without a focus cell OK makes the highlighted row's formwork current, the first row's and the
// last row's alike.
TEST_F(DlgPozicijeOplataTest, WithoutAFocusTheHighlightedRowBecomesCurrent)
{
    NovaOplata(L"Druga", 1);
    const struct
    {
        // The first run makes row pre current, and the second clicks the other row, istaknut. The
        // expected mark can then come only from the highlight and not from the formwork that was
        // current already.
        int pre, istaknut;
        std::vector<std::wstring> stanje;
    } slucajevi[] = {
        {2, 1, {L"*0 Oplata 1", L"1 Druga 1"}},
        {1, 2, {L"0 Oplata 1", L"*1 Druga 1"}},
    };
    for (const auto& c : slucajevi)
    {
        Pokreni(
            [&](CDlgPozicijeOplata& d)
            {
                d.m_grid.SetFocusCell(c.pre, 2);
                Klik(d, IDOK);
            });
        Pokreni(
            [&](CDlgPozicijeOplata& d)
            {
                CRect r;
                ASSERT_TRUE(d.m_grid.GetCellRect(c.istaknut, 2, &r));
                ui::test::MouseClick(d.m_grid.m_hWnd, r.CenterPoint(), ui::test::Button::Left, 0);
                ASSERT_EQ(c.istaknut, d.m_nIstaknutiRed);
                // Takes the focus cell away and leaves the highlight where the click put it, so OK
                // has only the highlighted row to go by.
                d.m_grid.SetFocusCell(-1, -1);
                Klik(d, IDOK);
            });
        EXPECT_EQ(c.stanje, Stanje()) << c.istaknut;
    }
}

// The whole dialog worked control by control, then its grid cell by cell, ended with OK: every
// control, the grid's cells, the rows the dialog holds, and the formworks written.
class DlgPozicijeOplataStanjeTest : public DlgPozicijeOplataTest
{
protected:
    static std::string Grid(CGridCtrl& g)
    {
        const CCellID fokus = g.GetFocusCell();
        std::string s = "grid rows=" + std::to_string(g.GetRowCount()) +
                        " focus=" + std::to_string(fokus.row) + "," + std::to_string(fokus.col) + "\n";
        for (int r = 0; r < g.GetRowCount(); ++r)
        {
            s += "grid r" + std::to_string(r) + ":";
            for (int c = 0; c < g.GetColumnCount(); ++c)
            {
                s += " [" + uzorak::Utf8(g.GetItemText(r, c).GetString());
                const int slika = g.GetItemImage(r, c);
                // The image is written only when the cell has one. A quantity cell thus reads "[1
                // i21]", and in the highlighted row "[1 i21 hl]".
                if (slika >= 0) s += " i" + std::to_string(slika);
                if (g.GetItemBkColour(r, c) == CDlgPozicijeOplata::kBojaIstaknutog) s += " hl";
                s += "]";
            }
            s += "\n";
        }
        return s;
    }
    static std::string Redovi(const CArray<CDlgItem>& redovi)
    {
        std::string s;
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            const CDlgItem& r = redovi[i];
            char b[64];
            // Six significant digits keep rounding noise out of the sample: 2.5 is written as 2.5,
            // and so is 2.5000000001.
            std::snprintf(b, sizeof b, "%.6g", r.m_dZapremina);
            // Written beside the grid's text, so a cell that differs from the row behind it can be
            // seen in the sample. A row whose id is null has no formwork in the drawing yet and is
            // marked "new".
            s += "row " + std::to_string(i) + ": \"" + uzorak::Utf8(r.m_strNaziv.GetString()) +
                 "\" n=" + std::to_string(r.m_nKolicina) + " ordinal=" + std::to_string(r.m_nRedniBroj) +
                 " reinforced=" + std::to_string(r.m_bImaArmaturu) +
                 " withinLimit=" + std::to_string(r.m_bDuzineUGranici) + " \"" +
                 uzorak::Utf8(r.m_strOpis.GetString()) + "\" \"" + uzorak::Utf8(r.m_strMarka.GetString()) +
                 "\" V=" + b + (r.m_id.IsNull() ? " new" : "") + "\n";
        }
        return s;
    }
    // The formworks of the document: the list, then each one's concrete.
    std::string Oplate()
    {
        std::string s;
        for (const std::wstring& o : Stanje())
            s += "formwork " + uzorak::Utf8(o) + "\n";
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
        // A second walk over the same list in the same order, so the first concrete line belongs
        // to the first formwork line, the second to the second, and so on.
        for (int i = 0; i < oplate->BrojElemenata(); ++i)
        {
            auto* o = static_cast<COplata*>(mgr.getobjR(oplate->DajId(i)));
            char b[64];
            std::snprintf(b, sizeof b, "%.6g", o->GetZapremina());
            s += "concrete \"" + uzorak::Utf8(o->GetOpis().GetString()) + "\" \"" +
                 uzorak::Utf8(o->GetMarka().GetString()) + "\" " + b + "\n";
            mgr.closeobj(o);
        }
        oplate.reset();
        mgr.closeobj(d);
        return s;
    }
};

TEST_F(DlgPozicijeOplataStanjeTest, EveryControlAndCellWorkedInTurn)
{
    const CId y = NovaOplata(L"Y", 0);
    NovaOplata(L"Z", 2);
    // With Y at 0, X at 1 and Z at 2 the dialog opens with the rows Y, X, Z. They cover three
    // states at once: a position with concrete data, a bar beyond the transport limit, and an
    // empty formwork.
    Oplata(m_oplata, L"X", 1);
    Sipka(Pozicija(1, 1300), 1);
    Pozicija(1, 100, L"", nullptr, false, y);
    Izmeni<COplata>(y,
                    [](COplata& o)
                    {
                        o.SetMarka(L"MB30");
                        o.SetZapremina(2.5);
                    });
    std::string zapis;
    Pokreni(
        [&](CDlgPozicijeOplata& d)
        {
            stanje::SOpcije o;
            o.dugmad = {CDlgPozicijeOplata::kGore, CDlgPozicijeOplata::kDole, CDlgPozicijeOplata::kDodaj,
                        CDlgPozicijeOplata::kDodeliSvima};
            o.unosi = {L"MB40", L"0", L"7.25"};
            o.dodatno = [&]
            {
                return Grid(d.m_grid) + Redovi(d.m_dlgItemArr) + "highlighted row " +
                       std::to_string(d.m_nIstaknutiRed) + "\n";
            };
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            stanje::Koraci korak(d.m_hWnd, o);
            const struct
            {
                int red, kolona;
                const wchar_t* tekst;
            } celije[] = {
                {1, 2, L"Prva"}, {1, 3, L"Zid"}, {1, 4, L"3"}, {2, 4, L"0"}, {3, 2, L""}, {3, 4, L"1000"},
            };
            for (const auto& c : celije)
            {
                EXPECT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, c.red, c.kolona, c.tekst));
                korak("cell " + std::to_string(c.red) + "," + std::to_string(c.kolona) + " \"" +
                      uzorak::Utf8(c.tekst) + "\"");
            }
            // Row 1 goes down and comes back up, because the focus moves with it and the second
            // click acts on the same formwork.
            for (int red : {3, 1})
            {
                CRect r;
                ASSERT_TRUE(d.m_grid.GetCellRect(red, 2, &r));
                ui::test::MouseClick(d.m_grid.m_hWnd, r.CenterPoint(), ui::test::Button::Left, 0);
                korak("click row " + std::to_string(red));
                Klik(d, CDlgPozicijeOplata::kDole);
                korak("click down");
                Klik(d, CDlgPozicijeOplata::kGore);
                korak("click up");
            }
            Klik(d, CDlgPozicijeOplata::kDodaj);
            korak("click add");
            CRect r;
            ASSERT_TRUE(d.m_grid.GetCellRect(3, 2, &r));
            ui::test::MouseClick(d.m_grid.m_hWnd, r.CenterPoint(), ui::test::Button::Left, 0);
            korak("click row 3");
            // This run has no message box answer queued, so the row deleted has to be one without
            // reinforcement; a question here would not be expected.
            Klik(d, CDlgPozicijeOplata::kBrisi);
            korak("click delete");
            // The rows added get names, so that OK takes the list.
            for (int red : {2, 3})
            {
                EXPECT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, red, 2, L"Nova " + std::to_wstring(red)));
                korak("cell " + std::to_string(red) + ",2 \"Nova " + std::to_string(red) + "\"");
            }
            // The steps read the open dialog, so their text is collected before OK closes it. What
            // OK wrote is read from the document afterwards and added at the end.
            zapis += korak.Zapis();
            Klik(d, IDOK);
        });
    zapis += "after OK\n" + Oplate();
    uzorak::Proveri("command/formworks/tests/uzorci/DlgPozicijeOplata.txt", zapis);
}

} // namespace DlgPozicijeOplataTests
