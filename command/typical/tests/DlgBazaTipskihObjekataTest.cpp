/*
 * Runs the shape list dialog under the test driver and checks its pages, selection, buttons, keys
 * and closing against tables of cases. The lists are made of shapes named by their first position,
 * so the order after an action can be compared as a row of names. The selected place is the page's
 * first entry plus the cell index, with 16 cells to a page, and it may lie past the last entry on
 * an empty cell. Steps run while the dialog is open and close it themselves; tests that read the
 * list or the result afterwards keep the dialog object.
 */
#include "command/typical/DlgBazaTipskihObjekata.h"
#include "command/typical/DlgTipskaEdit.h"
#include "command/typical/DlgTipskaOplataEdit.h"

#include "DijalogTipskeFixture.h"
#include "TipskiPregledFixture.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CrtezFixture.h"
#include "ui/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DlgBazaTipskihObjekataTests
{
using namespace dijalog_tipske;
using D = CDlgBazaTipskihObjekata;

// n named L shapes "E0", "E1", ...; the first special, the second a stirrup when asked.
OCArray<CTipskiLinEnt> Niz(int n, bool vrste = false)
{
    OCArray<CTipskiLinEnt> niz;
    for (int i = 0; i < n; ++i)
    {
        // The first leg is 100 + i long, so entries differ in geometry as well as in name: E2 is
        // 102 by 50.
        CTipskiLinEnt t =
            tipski_pregled::Oblik({{CTacka2d(0, 0), CTacka2d(100.0 + i, 0), CTacka2d(100.0 + i, 50)}});
        CString ime;
        ime.Format(L"E%d", i);
        t.SetIme(ime);
        // Only entries 0 and 1 get a kind; entry 2 and later stay plain bars, so the first three
        // cells of page 0 show three different kinds.
        if (vrste && i == 0) t.SetSpecijalna(1);
        if (vrste && i == 1) t.SetUzengija(1);
        niz.Add(t);
    }
    return niz;
}

// The names in list order as narrow strings, so a failed comparison of two vectors prints readable
// text.
std::vector<std::string> Imena(OCArray<CTipskiLinEnt> const& niz)
{
    std::vector<std::string> v;
    for (int i = 0; i < niz.GetSize(); ++i)
        v.push_back(Uzak(niz[i].GetIme()));
    return v;
}

// The expected names from their first positions: {0, 2, 1} gives E0, E2, E1. A repeated number
// stands for a copy, since a copy keeps the name.
std::vector<std::string> Imena(std::initializer_list<int> redosled)
{
    std::vector<std::string> v;
    for (int i : redosled)
        v.push_back("E" + std::to_string(i));
    return v;
}

class DlgBazaTipskihObjekataTest : public CrtezFixture
{
protected:
    // The dialog on the list, run by the step; its DoModal answer.
    static int Otvori(OCArray<CTipskiLinEnt> const& niz, int aktivni, ETipskiObjekat tip,
                      std::function<void(D&)> korak)
    {
        // The dialog ends with this function, so a step run through here must do its checks while
        // the dialog is open.
        D dlg(niz, aktivni, tip, nullptr);
        return Pokreni(dlg, korak);
    }
    // The message is sent, not posted: the handler has finished when this returns and the next
    // line can check its effect. The message itself moves no focus, so a focus check after it
    // tests what the dialog did.
    static void Klik(D& d, int id) { Posalji(d, id, BN_CLICKED); }
    static bool Ukljuceno(CWnd& w) { return ::IsWindowEnabled(w.m_hWnd) != 0; }
};

// The opening of each kind: its title, 16 cells laid out over the frame a quarter each way with
// the caption at 8.5 points, the cell colours of the kind, the focus on the selected cell.
TEST_F(DlgBazaTipskihObjekataTest, OtvaranjePoVrstama)
{
    // The expected colours are read from the current settings, so changed settings do not break
    // the test; only the colour of a special bar is fixed.
    const CEntityPropertyDataSet& sett = gEntDrawSett.getR();
    const auto& boje = sett.m_Sipka.m_Boja;
    struct Slucaj
    {
        ETipskiObjekat tip;
        const wchar_t* naslov;
        // Line colours expected in cells 0, 1 and 2 of page 0: the special entry, the stirrup and
        // the plain one. Formwork and meshes draw all three in one colour.
        unsigned long boja0, boja1, boja2;
    } slucajevi[] = {
        {etoSipka, L"Baza tipskih sipki", RGB(34, 177, 76), AcedGetRGB(boje.m_nBojaUzengije),
         AcedGetRGB(boje.m_nBojaSipke)},
        {etoOplata, L"Baza tipskih oplata", (COLORREF)sett.m_Dijalog.m_NormalnaLinija,
         (COLORREF)sett.m_Dijalog.m_NormalnaLinija, (COLORREF)sett.m_Dijalog.m_NormalnaLinija},
        {etoMrezaUPreseku, L"Baza tipskih mreza u preseku",
         AcedGetRGB(sett.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku),
         AcedGetRGB(sett.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku),
         AcedGetRGB(sett.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku)},
    };
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(Uzak(k.naslov));
        Otvori(Niz(20, true), 17, k.tip,
               [&](D& d)
               {
                   EXPECT_EQ(CString(k.naslov), Tekst(d));
                   // The frame is hidden; only its rectangle is used, as the area the cells are
                   // laid over.
                   EXPECT_FALSE(::IsWindowVisible(d.m_stMatrica.m_hWnd));
                   CRect okvir;
                   d.m_stMatrica.GetWindowRect(&okvir);
                   // GetWindowRect answers in screen coordinates; the frame and the cells are both
                   // brought to the dialog's client area before they are compared.
                   d.ScreenToClient(&okvir);
                   // Whole pixels: a frame 403 wide gives a step of 100, and the 3 pixels left
                   // over stay unused at the right edge.
                   const int w = okvir.Width() / 4, h = okvir.Height() / 4;
                   // The first cell, the last of the first row, the first of the second row and
                   // the last of all: enough to show columns and rows swapped or a wrong row
                   // length.
                   for (int i : {0, 3, 4, 15})
                   {
                       CWnd* c = d.GetDlgItem(11300 + i);
                       ASSERT_TRUE(c) << i;
                       CRect r;
                       c->GetWindowRect(&r);
                       d.ScreenToClient(&r);
                       // The column is i % 4 and the row i / 4, so cell 4 is back at the left
                       // edge, one step down.
                       EXPECT_EQ(okvir.left + w * (i % 4), r.left) << i;
                       EXPECT_EQ(okvir.top + h * (i / 4), r.top) << i;
                       // One pixel less than the step, which leaves a gap of one pixel between
                       // neighbouring cells.
                       EXPECT_EQ(w - 1, r.Width()) << i;
                       EXPECT_EQ(h - 1, r.Height()) << i;
                       EXPECT_EQ(85, d.m_celije[i].m_nVelicinaFonta) << i;
                   }
                   // The cells' control ids run from 11300 to 11315; the next one must not exist.
                   EXPECT_FALSE(d.GetDlgItem(11316));
                   // Entry 17 on page 16, cell 1; the page holds entries 16 to 19.
                   EXPECT_EQ(16, d.m_nPocetakStrane);
                   EXPECT_EQ(1, d.m_idxActive);
                   EXPECT_EQ(d.m_celije[1].m_hWnd, ::GetFocus());
                   EXPECT_EQ(1, d.m_celije[1].m_bAktivna);
                   EXPECT_EQ(CString(L"E19"), d.m_celije[3].m_strNaziv);
                   // Cell 4 would show entry 20, one past the end of the 20 entries, so it has
                   // nothing to draw.
                   EXPECT_TRUE(d.m_celije[4].m_poliLinije.GetSize() == 0);
                   // The colours can be checked only after the move to page 0: the page opened
                   // first holds plain entries, while the special one and the stirrup are entries
                   // 0 and 1.
                   d.GCNotify_OnKeyPressed(1, VK_HOME);
                   EXPECT_EQ(k.boja0, (unsigned long)d.m_celije[0].m_bojaLinije);
                   EXPECT_EQ(k.boja1, (unsigned long)d.m_celije[1].m_bojaLinije);
                   EXPECT_EQ(k.boja2, (unsigned long)d.m_celije[2].m_bojaLinije);
                   // The stirrup mark reaches the cell for each of the three kinds of list, even
                   // where it does not change the colour.
                   EXPECT_EQ(1, d.m_celije[1].m_bUzengija);
                   d.EndDialog(IDCANCEL);
               });
    }
}

// An active index at or past the end, or below 0, opens on page 0, cell 0.
TEST_F(DlgBazaTipskihObjekataTest, AktivniVanNiza)
{
    struct Slucaj
    {
        // strana is the index of the page's first entry, not the page's number: entry 16 of 17
        // gives 16 and cell 0, entry 15 gives 0 and cell 15.
        int n, aktivni, strana, celija;
    } slucajevi[] = {{3, 3, 0, 0}, {3, 40, 0, 0},   {3, -1, 0, 0},
                     {0, 0, 0, 0}, {17, 16, 16, 0}, {17, 15, 0, 15}};
    for (const Slucaj& k : slucajevi)
    {
        // The dialog is not opened here: the constructor alone must work out the page and the
        // cell.
        D dlg(Niz(k.n), k.aktivni, etoSipka, nullptr);
        EXPECT_EQ(k.strana, dlg.m_nPocetakStrane) << k.n << " " << k.aktivni;
        EXPECT_EQ(k.celija, dlg.m_idxActive) << k.n << " " << k.aktivni;
        // For an empty list this is 0 as well, so the answer is a place in the matrix and not
        // proof that an entry is there.
        EXPECT_EQ(k.strana + k.celija, dlg.GetIzabrani());
        // Until a button or key closes it otherwise, the dialog counts as cancelled.
        EXPECT_EQ(D::erOdustao, dlg.GetRezultat());
    }
}

// The buttons by the selected place s and the count n, each at both ends of its range; an empty
// list leaves only OK, Cancel and "Dodaj".
TEST_F(DlgBazaTipskihObjekataTest, Dugmad)
{
    struct Slucaj
    {
        int n, aktivni;
        int desnoKorak; // Right presses after the opening
        // With p as the page's first entry: levo needs 0 < s < n, desno s + 1 < n, naUnosu s < n,
        // prethodna p > 0 and sledeca p + 16 < n. For n = 17 and s = 15, p is 0 and 16 < 17, so
        // the next page is offered; for n = 16 it is not.
        bool levo, desno, naUnosu, prethodna, sledeca;
    } slucajevi[] = {
        {0, 0, 0, false, false, false, false, false}, {1, 0, 0, false, false, true, false, false},
        {2, 0, 0, false, true, true, false, false},   {2, 1, 0, true, false, true, false, false},
        {2, 1, 1, false, false, false, false, false}, {16, 15, 0, true, false, true, false, false},
        {17, 15, 0, true, true, true, false, true},   {17, 16, 0, true, false, true, true, false},
        {32, 31, 0, true, false, true, true, false},  {33, 16, 0, true, true, true, true, true},
    };
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(std::to_string(k.n) + " " + std::to_string(k.aktivni) + " " +
                     std::to_string(k.desnoKorak));
        Otvori(Niz(k.n), k.aktivni, etoSipka,
               [&](D& d)
               {
                   // Used by the row with 2 entries and place 1: Right goes to place 2, an empty
                   // cell past the end, where even "levo" is off although s is above 0.
                   for (int i = 0; i < k.desnoKorak; ++i)
                       d.GCNotify_OnKeyPressed(d.m_idxActive, VK_RIGHT);
                   EXPECT_EQ(k.levo, Ukljuceno(d.m_btnLevo));
                   EXPECT_EQ(k.desno, Ukljuceno(d.m_btnDesno));
                   EXPECT_EQ(k.naUnosu, Ukljuceno(d.m_btnBrisi));
                   EXPECT_EQ(k.naUnosu, Ukljuceno(d.m_btnUredi));
                   EXPECT_EQ(k.naUnosu, Ukljuceno(d.m_btnKopiraj));
                   EXPECT_EQ(k.prethodna, Ukljuceno(d.m_btnPrethodna));
                   EXPECT_EQ(k.sledeca, Ukljuceno(d.m_btnSledeca));
                   EXPECT_TRUE(Ukljuceno(d.m_btnOk) && Ukljuceno(d.m_btnCancel) && Ukljuceno(d.m_btnDodaj));
                   d.EndDialog(IDCANCEL);
               });
    }
}

// Moves, copies and deletions across page borders: the list, the page and the selected cell
// after the button, the mark on that cell only; OK hands the list back.
TEST_F(DlgBazaTipskihObjekataTest, PomeranjaKopiranjeBrisanje)
{
    struct Slucaj
    {
        const char* opis;
        int n, aktivni, dugme;
        std::vector<std::string> niz;
        // The selection follows the entry: moving 16 left puts it at 15, which is page 0, cell 15.
        // A copy goes right after its source and is selected, so copying 15 of 16 opens page 16 at
        // cell 0. Deleting keeps the place, but steps back one when the last entry goes: deleting
        // 16 of 17 selects 15.
        int strana, celija;
    } slucajevi[] = {
        {"levo preko strane", 17, 16, D::kIdLevo,
         Imena({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}), 0, 15},
        {"levo", 3, 2, D::kIdLevo, Imena({0, 2, 1}), 0, 1},
        {"desno preko strane", 17, 15, D::kIdDesno,
         Imena({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}), 16, 0},
        {"desno", 3, 0, D::kIdDesno, Imena({1, 0, 2}), 0, 1},
        {"kopija na sledecoj strani", 16, 15, D::kIdKopiraj,
         Imena({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15}), 16, 0},
        {"kopija u sredini", 3, 0, D::kIdKopiraj, Imena({0, 0, 1, 2}), 0, 1},
        {"brisanje jedinog", 1, 0, D::kIdBrisi, {}, 0, 0},
        {"brisanje poslednjeg preko strane", 17, 16, D::kIdBrisi,
         Imena({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 0, 15},
        {"brisanje poslednjeg", 3, 2, D::kIdBrisi, Imena({0, 1}), 0, 1},
        {"brisanje u sredini", 3, 1, D::kIdBrisi, Imena({0, 2}), 0, 1},
    };
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(k.opis);
        D dlg(Niz(k.n), k.aktivni, etoSipka, nullptr);
        const int r = Pokreni(dlg,
                              [&](D& d)
                              {
                                  Klik(d, k.dugme);
                                  EXPECT_EQ(k.niz, Imena(d.m_arr));
                                  EXPECT_EQ(k.strana, d.m_nPocetakStrane);
                                  EXPECT_EQ(k.celija, d.m_idxActive);
                                  // All 16 cells are checked because cells are reused between
                                  // pages: going from place 16 to 15 must clear the mark on cell 0
                                  // as well as set it on cell 15.
                                  for (int i = 0; i < D::kBrojCelija; ++i)
                                      EXPECT_EQ(i == k.celija, d.m_celije[i].m_bAktivna != 0) << i;
                                  EXPECT_EQ(d.m_celije[k.celija].m_hWnd, ::GetFocus());
                                  const int s = k.strana + k.celija;
                                  // After the only entry is deleted s is 0 and the list is empty,
                                  // so there is no name to compare and no element to read.
                                  if (s < d.m_arr.GetSize())
                                  {
                                      EXPECT_EQ(d.m_arr[s].GetIme(), d.m_celije[k.celija].m_strNaziv);
                                  }
                                  // Last in the step, because it closes the dialog; the list and
                                  // the selection are then read again from the closed dialog.
                                  Klik(d, IDOK);
                              });
        EXPECT_EQ(IDOK, r);
        EXPECT_EQ(D::erOk, dlg.GetRezultat());
        EXPECT_EQ(k.niz, Imena(dlg.GetNiz()));
        EXPECT_EQ(k.strana + k.celija, dlg.GetIzabrani());
    }
}

// The keys the matrix leaves to the dialog: Insert closes as "Dodaj", Delete deletes an entry
// and does nothing on an empty cell; the paging keys at the ends of the list.
TEST_F(DlgBazaTipskihObjekataTest, Kljucevi)
{
    struct Slucaj
    {
        const char* opis;
        int n, aktivni;
        std::vector<unsigned long long> kljucevi;
        // The state after all keys. On the empty list three times Down leads from cell 0 to 12 and
        // three times Right to 15; the fourth Right stays there, since no page follows. Page Up
        // from place 17 keeps cell 1 and lands on place 1.
        int strana, celija, brojPosle;
    } slucajevi[] = {
        {"prazna: End", 0, 0, {VK_END}, 0, 0, 0},
        {"prazna: Page Down", 0, 0, {VK_NEXT}, 0, 0, 0},
        {"prazna: Delete", 0, 0, {VK_DELETE}, 0, 0, 0},
        {"prazna: Right s celije 15",
         0,
         0,
         {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT},
         0,
         15,
         0},
        {"32: End", 32, 31, {VK_END}, 16, 15, 32},
        {"32: Page Down", 32, 31, {VK_NEXT}, 16, 15, 32},
        {"33: Page Down", 33, 16, {VK_NEXT}, 32, 0, 33},
        {"33: Page Up", 33, 17, {VK_PRIOR}, 0, 1, 33},
        {"Delete na unosu", 3, 1, {VK_DELETE}, 0, 1, 2},
        {"Delete na praznoj celiji", 3, 2, {VK_RIGHT, VK_DELETE}, 0, 3, 3},
    };
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(k.opis);
        Otvori(Niz(k.n), k.aktivni, etoSipka,
               [&](D& d)
               {
                   // The active cell is read anew for each key, as the key before may have moved
                   // it.
                   for (unsigned long long kljuc : k.kljucevi)
                       d.GCNotify_OnKeyPressed(d.m_idxActive, kljuc);
                   EXPECT_EQ(k.strana, d.m_nPocetakStrane);
                   EXPECT_EQ(k.celija, d.m_idxActive);
                   EXPECT_EQ(k.brojPosle, d.m_arr.GetSize());
                   d.EndDialog(IDCANCEL);
               });
    }
    // Insert is tried apart from the table because it closes the dialog: the step has no
    // EndDialog, and the answer is read afterwards.
    D dlg(Niz(2), 1, etoSipka, nullptr);
    EXPECT_EQ(IDOK, Pokreni(dlg, [](D& d) { d.GCNotify_OnKeyPressed(1, VK_INSERT); }));
    EXPECT_EQ(D::erDodaj, dlg.GetRezultat());
    EXPECT_EQ(1, dlg.GetIzabrani());
}

// The page buttons act as Page Up and Page Down, keep the selected cell and give it the focus;
// a click on another cell selects it, a click on the selected one keeps it.
TEST_F(DlgBazaTipskihObjekataTest, StraniceDugmadimaIMisem)
{
    // Place 18 is page 16, cell 2. The next page holds only entry 32 in cell 0, so the kept cell 2
    // is then place 34, past the end.
    Otvori(Niz(33), 18, etoSipka,
           [](D& d)
           {
               Klik(d, D::kIdSledeca);
               EXPECT_EQ(32, d.m_nPocetakStrane);
               EXPECT_EQ(2, d.m_idxActive);
               EXPECT_EQ(d.m_celije[2].m_hWnd, ::GetFocus());
               EXPECT_FALSE(Ukljuceno(d.m_btnSledeca));
               // Deleting is off because the selected place is empty, although the page itself has
               // an entry.
               EXPECT_FALSE(Ukljuceno(d.m_btnBrisi));
               // Two pages back, from 32 over 16 to 0, with cell 2 kept on the way.
               Klik(d, D::kIdPrethodna);
               Klik(d, D::kIdPrethodna);
               EXPECT_EQ(0, d.m_nPocetakStrane);
               EXPECT_EQ(2, d.m_idxActive);
               EXPECT_FALSE(Ukljuceno(d.m_btnPrethodna));
               d.GCNotify_OnLeftMouseButton(5);
               EXPECT_EQ(5, d.m_idxActive);
               EXPECT_EQ(0, d.m_celije[2].m_bAktivna);
               EXPECT_EQ(1, d.m_celije[5].m_bAktivna);
               d.GCNotify_OnLeftMouseButton(5);
               EXPECT_EQ(5, d.m_idxActive);
               EXPECT_EQ(d.m_celije[5].m_hWnd, ::GetFocus());
               // The matrix taking the focus gives it to the active cell.
               d.GetDlgItem(IDCANCEL)->SetFocus();
               // The 0 passed here does not choose the cell; the focus goes to cell 5, the active
               // one.
               d.GCNotify_OnSetFocus(0);
               EXPECT_EQ(d.m_celije[5].m_hWnd, ::GetFocus());
               // Already focused, the active cell is still repainted.
               d.m_celije[5].ValidateRect(nullptr);
               d.GCNotify_OnSetFocus(0);
               // The cell was validated just before the notification, so a waiting repaint can
               // only come from it.
               EXPECT_TRUE(d.m_celije[5].GetUpdateRect(nullptr));
               d.EndDialog(IDCANCEL);
           });
}

// How the dialog closes: OK 0 and "Dodaj" 2 hand the changed list back; Cancel 1 after a
// deletion leaves the caller's list as it was.
TEST_F(DlgBazaTipskihObjekataTest, Zatvaranje)
{
    struct Slucaj
    {
        // odgovor is what DoModal returns and rezultat what the dialog reports. OK and "Dodaj"
        // both answer IDOK, so a caller has to ask GetRezultat to tell them apart.
        int dugme, odgovor, rezultat;
        std::vector<std::string> niz;
    } slucajevi[] = {
        {IDOK, IDOK, D::erOk, Imena({1, 2})},
        {D::kIdDodaj, IDOK, D::erDodaj, Imena({1, 2})},
        {IDCANCEL, IDCANCEL, D::erOdustao, Imena({0, 1, 2})},
    };
    for (const Slucaj& k : slucajevi)
    {
        const OCArray<CTipskiLinEnt> niz = Niz(3);
        D dlg(niz, 0, etoOplata, nullptr);
        const int r = Pokreni(dlg,
                              [&](D& d)
                              {
                                  // A deletion comes first, so that each way of closing has a
                                  // change to hand back or to drop.
                                  Klik(d, D::kIdBrisi);
                                  Klik(d, k.dugme);
                              });
        EXPECT_EQ(k.odgovor, r) << k.dugme;
        EXPECT_EQ(k.rezultat, dlg.GetRezultat()) << k.dugme;
        if (k.rezultat != D::erOdustao)
        {
            EXPECT_EQ(k.niz, Imena(dlg.GetNiz())) << k.dugme;
        }
        // The caller's list stays whole in all three cases: even after OK the change is only in
        // the list GetNiz gives.
        EXPECT_EQ(Imena({0, 1, 2}), Imena(niz));
    }
}

// The blink timer: every 500 ms the selected cell's switch flips and no other cell's.
TEST_F(DlgBazaTipskihObjekataTest, Treptanje)
{
    Otvori(Niz(3), 2, etoSipka,
           [](D& d)
           {
               ui::test::AdvanceClock(500);
               // The state after the first tick is read, not assumed; the next two ticks must turn
               // it over and back.
               const int prva = d.m_celije[2].m_bTreptanje;
               ui::test::AdvanceClock(500);
               EXPECT_EQ(!prva, d.m_celije[2].m_bTreptanje != 0);
               ui::test::AdvanceClock(500);
               EXPECT_EQ(prva, d.m_celije[2].m_bTreptanje);
               // Two filled cells and two empty ones. After three ticks, an odd number, a cell
               // that had blinked along from 0 would now stand at 1.
               for (int i : {0, 1, 3, 15})
                   EXPECT_EQ(0, d.m_celije[i].m_bTreptanje) << i;
               d.EndDialog(IDCANCEL);
           });
}

// Editing opens the edit dialog of the kind on the selected entry (a mesh in section with its
// switch); OK puts the edited entry in its place, Cancel keeps it; an empty cell opens nothing.
TEST_F(DlgBazaTipskihObjekataTest, Uredjivanje)
{
    struct Slucaj
    {
        ETipskiObjekat tip;
        // The template id of the edit dialog to expect and the mesh switch its preview must have;
        // -1 for bars, where the switch is not checked.
        int sablon, mreza;
        bool ok;
    } slucajevi[] = {{etoSipka, CDlgTipskaEdit::IDD, -1, true},
                     {etoSipka, CDlgTipskaEdit::IDD, -1, false},
                     {etoOplata, CDlgTipskaOplataEdit::IDD, 0, true},
                     {etoMrezaUPreseku, CDlgTipskaOplataEdit::IDD, 1, true},
                     {etoMrezaUPreseku, CDlgTipskaOplataEdit::IDD, 1, false}};
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(std::to_string(k.tip) + (k.ok ? " ok" : " cancel"));
        // Pokreni expects a single dialog. Here the edit dialog opens inside the list dialog, so
        // the test sets both expectations itself, in the order of opening.
        ui::test::Driver vozac;
        D dlg(Niz(3), 1, k.tip, nullptr);
        vozac.ExpectDialog(D::IDD,
                           [&](CDialog& c)
                           {
                               auto& d = static_cast<D&>(c);
                               // Returns only when the edit dialog has closed again, so the next
                               // line already sees the cell's new name.
                               Klik(d, D::kIdUredi);
                               EXPECT_EQ(k.ok ? CString(L"Novo") : CString(L"E1"), d.m_celije[1].m_strNaziv);
                               EXPECT_EQ(d.m_celije[1].m_hWnd, ::GetFocus());
                               // Two steps right lead from cell 1 to cell 3, empty in a list of
                               // three. A dialog opened by the double click would find no
                               // expectation left for it.
                               d.GCNotify_OnKeyPressed(1, VK_RIGHT);
                               d.GCNotify_OnKeyPressed(2, VK_RIGHT);
                               d.GCNotify_OnLButtonDblClk(3);
                               Klik(d, IDOK);
                           });
        vozac.ExpectDialog(k.sablon,
                           [&](CDialog& c)
                           {
                               CString ime;
                               // The cast has to match the kind, because the two edit dialogs are
                               // different classes with previews of their own.
                               if (k.tip == etoSipka)
                                   ime = static_cast<CDlgTipskaEdit&>(c).m_pregled.GetTipskiLinEnt().GetIme();
                               else
                               {
                                   auto& e = static_cast<CDlgTipskaOplataEdit&>(c);
                                   EXPECT_EQ(k.mreza, e.m_pregled.m_bMrezaUPreseku);
                                   ime = e.m_pregled.GetTipskiLinEnt().GetIme();
                               }
                               EXPECT_EQ(CString(L"E1"), ime);
                               c.GetDlgItem(k.tip == etoSipka ? (int)CDlgTipskaEdit::kIdNaziv
                                                              : (int)CDlgTipskaOplataEdit::kIdNaziv)
                                   ->SetWindowText(L"Novo");
                               Posalji(c, k.ok ? IDOK : IDCANCEL, BN_CLICKED);
                           });
        dlg.DoModal();
        EXPECT_TRUE(vozac.Failures().empty());
        // Both expected dialogs did open; without this, an edit dialog that failed to appear would
        // go unnoticed by the checks in its step.
        EXPECT_EQ(0u, vozac.Pending());
        EXPECT_EQ(k.ok ? CString(L"Novo") : CString(L"E1"), dlg.GetNiz()[1].GetIme());
    }
}
} // namespace DlgBazaTipskihObjekataTests
