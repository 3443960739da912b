// The secondary beams dialog: positions shown from the support's face, rows added as defaults or
// copies of the marked row, the check of the whole list at "OK", "Cancel" restoring the record,
// and the marked row's colour.
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "ui/Paint.h"

#include <filesystem>

namespace KontGredaSekGrDlgTests
{
namespace
{
using Dlg = CKontGredaSekGrDlg;

// Runs the secondary beams dialog on a beam record and compares the grid with the stored list
// after each step. Most tests use the local Pokreni, which works directly on the given record, so
// every accepted cell edit can be read back while the dialog is open; the last two go through
// Uredi and through the pages, where Cancel has to drop the changes. Parts are numbered from 0 for
// the spans, with -1 for the left cantilever and -2 for the right one. Grid row 0 is the heading,
// so beam i of the list stands in row i + 1.
class KontGredaSekGrDlgTest : public StraniceFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StraniceFixture::SetUp());
        // One drawing unit is a metre and lengths are shown in metres, so widths and heights in
        // the grid equal the stored numbers and only positions differ, by the offset.
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(1, 0));
        // Half of this width, 0.2, is the offset between the stored positions of span 1 and the
        // shown ones.
        Greda().DajPolje(0).m_dSirinaLevogOslonca = 0.4;
    }
    // Replaces the whole list of the part, so an empty list clears it. Lists that the dialog's
    // "OK" would refuse are stored too, which the test of that check depends on.
    static void Grede(CWizardKontGreda& g, int deo, std::initializer_list<CSekundarnaGreda> grede)
    {
        OCArray<CSekundarnaGreda> niz;
        for (const CSekundarnaGreda& s : grede)
            niz.Add(s);
        g.PostaviSekundarneGrede(deo, niz);
    }
    // Metres, in the order of the grid's columns, but with the position as stored, without the
    // offset.
    static CSekundarnaGreda Sek(double sirina, double visina, double polozaj)
    {
        CSekundarnaGreda s;
        s.m_dSirina = sirina, s.m_dVisina = visina, s.m_dPolozaj = polozaj;
        return s;
    }
    // Columns 1 to 3 are width, height and position. A cell of another kind gives -1, which none
    // of the tests expects, so a wrong grid fails the comparison instead of crashing.
    static double Celija(Dlg& d, int red, int kolona)
    {
        auto* c = dynamic_cast<CLimitedDoubleCell*>(d.m_grid.GetCell(red, kolona));
        return c ? c->Get(kolona) : -1;
    }
    using StraniceFixture::Pokreni;
    // Runs the dialog on the record itself (as the page runs it on its copy).
    static void Pokreni(int deo, CWizardKontGreda& greda, std::function<void(Dlg&)> koraci)
    {
        ui::test::Driver driver;
        // Registered before DoModal, which blocks until the steps have closed the dialog.
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        Dlg dlg(deo, &greda);
        dlg.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
    }
};

TEST_F(KontGredaSekGrDlgTest, PositionsShowFromTheOffsetAndTypedValuesStoreBackWithIt)
{
    Grede(Greda(), 0, {Sek(0.2, 0.3, 1.0)});
    CWizardKontGreda& g = Greda();
    Pokreni(0, g,
            [&](Dlg& d)
            {
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(std::wstring(naslov.GetString()), L"Sekundarne grede za polje 1");
                EXPECT_EQ(d.m_grid.GetRowCount(), 2);
                EXPECT_EQ(std::wstring(d.m_grid.GetItemText(1, 0).GetString()), L"1");
                EXPECT_EQ(std::wstring(d.m_grid.GetItemText(0, 1).GetString()), L"Sirina");
                EXPECT_NEAR(Celija(d, 1, 1), 0.2, 1e-9);
                // Stored 1.0 less half of the 0.4 support gives 0.8.
                EXPECT_NEAR(Celija(d, 1, 3), 0.8, 1e-9);
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(Dlg::kOk));
                // The way back adds the offset: 0 typed at the support's face is stored as 0 + 0.2
                // = 0.2.
                ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 3, L"0"));
                EXPECT_NEAR(g.DajSekundarneGrede(0)[0].m_dPolozaj, 0.2, 1e-9);
                // Beyond the cell's limits or the beam's setter: the cell and the record keep theirs.
                ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 1, L"5.5"));
                ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 2, L"0"));
                EXPECT_NEAR(Celija(d, 1, 1), 0.2, 1e-9);
                EXPECT_NEAR(g.DajSekundarneGrede(0)[0].m_dSirina, 0.2, 1e-9);
                EXPECT_NEAR(g.DajSekundarneGrede(0)[0].m_dVisina, 0.3, 1e-9);
                ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 2, L"0.35"));
                EXPECT_NEAR(g.DajSekundarneGrede(0)[0].m_dVisina, 0.35, 1e-9);
                ui::test::Click(d.GetDlgItem(Dlg::kOk)->m_hWnd);
            });
    ASSERT_EQ(g.DajSekundarneGrede(0).GetSize(), 1);
    EXPECT_NEAR(g.DajSekundarneGrede(0)[0].m_dPolozaj, 0.2, 1e-9);

    // The cantilevers: captions and offsets (the left one from its end, the right one from the
    // last support's axis).
    struct Slucaj
    {
        int deo;
        const wchar_t* naslov;
        // For the right cantilever the stored 1.0 is measured from the support's axis, so half of
        // the 0.6 support comes off and 0.7 is shown.
        double prikazano;
    };
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    g.m_LevaKonzola.m_dDuzina = g.m_DesnaKonzola.m_dDuzina = 2;
    g.DajPolje(2).m_dSirinaDesnogOslonca = 0.6;
    for (const Slucaj& s : {Slucaj{-1, L"Sekundarne grede za konzolu sa leve strane", 1.0},
                            Slucaj{-2, L"Sekundarne grede za konzolu sa desne strane", 0.7}})
    {
        Grede(g, s.deo, {Sek(0.2, 0.3, 1.0)});
        Pokreni(s.deo, g,
                [&](Dlg& d)
                {
                    CString naslov;
                    d.GetWindowText(naslov);
                    EXPECT_EQ(std::wstring(naslov.GetString()), s.naslov);
                    EXPECT_NEAR(Celija(d, 1, 3), s.prikazano, 1e-9);
                    // At the cantilever's end the cell takes 0, the beam's setter does not.
                    if (s.deo == -1)
                    {
                        ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 3, L"0"));
                        EXPECT_NEAR(Celija(d, 1, 3), 1.0, 1e-9);
                        EXPECT_NEAR(g.DajSekundarneGrede(-1)[0].m_dPolozaj, 1.0, 1e-9);
                    }
                    ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                });
    }
}

TEST_F(KontGredaSekGrDlgTest, DodajAddsTheDefaultsOrACopyOfTheMarkedRowAndBrisiTheMarkedOne)
{
    CWizardKontGreda& g = Greda();
    Pokreni(
        1, g,
        [&](Dlg& d)
        {
            // With an empty list there is no marked row to delete.
            EXPECT_FALSE(Omogucen(d, Dlg::kBrisi));
            Klik(d, Dlg::kDodaj);
            ASSERT_EQ(g.DajSekundarneGrede(1).GetSize(), 1);
            const CSekundarnaGreda& nova = g.DajSekundarneGrede(1)[0];
            EXPECT_DOUBLE_EQ(nova.m_dSirina, 0.1);
            EXPECT_DOUBLE_EQ(nova.m_dVisina, 0.2);
            EXPECT_DOUBLE_EQ(nova.m_dPolozaj, 1.0);
            EXPECT_TRUE(Omogucen(d, Dlg::kBrisi));
            // The first row is marked after it was added, so the next Dodaj copies it together
            // with this new position.
            ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 1, 3, L"2"));
            Klik(d, Dlg::kDodaj);
            // Makes row 2 differ from row 1, so that the next copy shows which row it came from.
            ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, 2, 1, L"0.3"));
            // Row 2 marked: the new row 3 is its copy, and it becomes the marked one.
            d.m_grid.SetFocusCell(2, 1);
            Klik(d, Dlg::kDodaj);
            ASSERT_EQ(g.DajSekundarneGrede(1).GetSize(), 3);
            EXPECT_DOUBLE_EQ(g.DajSekundarneGrede(1)[2].m_dSirina, 0.3);
            // The copy keeps the position of its source, so the two beams overlap for now. Dodaj
            // allows that; the fit is checked at "OK".
            EXPECT_DOUBLE_EQ(g.DajSekundarneGrede(1)[2].m_dPolozaj, g.DajSekundarneGrede(1)[1].m_dPolozaj);
            // The colour covers the whole marked row, not just the focused cell, and the row
            // marked before must get its plain colour back.
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c)
                    EXPECT_EQ(d.m_grid.GetItemBkColour(r, c), r == 3 ? Dlg::kBojaOznacenog : Dlg::kBojaReda)
                        << r << " " << c;
            EXPECT_EQ(d.m_grid.GetFocusCell().row, 3);
            ui::test::Paint(d.m_pregled.m_hWnd);
            EXPECT_TRUE(ui::test::SavePng(
                d.m_hWnd,
                (std::filesystem::path(STV_BIN_DIR) / "elementwizards_greda_sekundarne.png").string()));
            // Brisi removes the marked row; the last one gone, it is disabled.
            d.m_grid.SetFocusCell(1, 1);
            // The focus went to column 1 and the check looks at column 2, so a focus change has to
            // recolour complete rows.
            EXPECT_EQ(d.m_grid.GetItemBkColour(1, 2), Dlg::kBojaOznacenog);
            EXPECT_EQ(d.m_grid.GetItemBkColour(3, 2), Dlg::kBojaReda);
            Klik(d, Dlg::kBrisi);
            ASSERT_EQ(g.DajSekundarneGrede(1).GetSize(), 2);
            // The 0.1 wide first row is gone and the former row 2 has moved up.
            EXPECT_DOUBLE_EQ(g.DajSekundarneGrede(1)[0].m_dSirina, 0.3);
            // No row is marked by hand between these clicks: after each deletion the dialog has to
            // mark one of the remaining rows itself.
            Klik(d, Dlg::kBrisi);
            Klik(d, Dlg::kBrisi);
            EXPECT_EQ(g.DajSekundarneGrede(1).GetSize(), 0);
            EXPECT_FALSE(Omogucen(d, Dlg::kBrisi));
            // The clicked button has just been disabled. Focus left on a disabled control would
            // cut the dialog off from the keyboard, so it moves to "OK".
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(Dlg::kOk));
            // Only the heading is left.
            EXPECT_EQ(d.m_grid.GetRowCount(), 1);
            Klik(d, Dlg::kOk);
        });
}

TEST_F(KontGredaSekGrDlgTest, OkReportsTheFirstRowThatDoesNotFitAndStays)
{
    struct Slucaj
    {
        const char* opis;
        std::vector<CSekundarnaGreda> grede;
        // Counted from 1, as in the grid's first column and in the message.
        int red;
    };
    // Span 2: 5 m long, 0.5 m high, its left support 0.25 m wide (offset 0.125).
    const Slucaj slucajevi[] = {
        {"overlap", {Sek(0.3, 0.2, 1.0), Sek(0.3, 0.2, 1.2)}, 2},
        {"higher than the span", {Sek(0.2, 0.6, 1.0)}, 1},
        {"inside the support", {Sek(0.2, 0.2, 0.2)}, 1},
        {"beyond the span", {Sek(0.2, 0.3, 1.0), Sek(0.2, 0.3, 5.1)}, 2},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CWizardKontGreda& g = Greda();
        g.DajPolje(1).m_dVisina = 0.5;
        g.DajPolje(1).m_dSirinaLevogOslonca = 0.25;
        OCArray<CSekundarnaGreda> niz;
        for (const CSekundarnaGreda& b : s.grede)
            niz.Add(b);
        // Set directly on the record, since the check under test happens in the dialog.
        g.PostaviSekundarneGrede(1, niz);
        Pokreni(1, g,
                [&](Dlg& d)
                {
                    {
                        ui::test::Driver poruka;
                        CString tekst;
                        tekst.Format(L"$$Podaci nisu ispravni. (%d)", s.red);
                        OcekujPoruku(poruka, tekst, L"Greska");
                        Klik(d, Dlg::kOk);
                        EXPECT_EQ(poruka.Pending(), 0u);
                    }
                    EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                    // The refused "OK" left the dialog open, so it still has to be closed for
                    // DoModal to return.
                    Klik(d, IDCANCEL);
                });
        // The refusal neither drops nor repairs the offending rows.
        EXPECT_EQ(g.DajSekundarneGrede(1).GetSize(), (int)s.grede.size());
    }
}

TEST_F(KontGredaSekGrDlgTest, CancelLeavesTheRecordAsItWasAndOkKeepsTheEdits)
{
    Grede(Greda(), 0, {Sek(0.2, 0.3, 1.0), Sek(0.2, 0.3, 2.0)});
    // A copy taken before the first round; each button starts from the same two beams.
    const CWizardKontGreda pre = Greda();
    for (const int dugme : {(int)IDCANCEL, (int)Dlg::kOk})
    {
        SCOPED_TRACE(dugme);
        Greda() = pre;
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD,
                            [&](CDialog& d)
                            {
                                Dlg& s = static_cast<Dlg&>(d);
                                // Row 1 is marked when the dialog opens, so the Dodaj below copies
                                // it with this new width.
                                ASSERT_TRUE(ui::test::EditCell(s.m_grid.m_hWnd, 1, 1, L"0.25"));
                                Klik(d, Dlg::kDodaj);
                                // Dodaj marks the row it adds. Without this step Brisi would
                                // remove the fresh copy and leave the original.
                                s.m_grid.SetFocusCell(1, 1);
                                Klik(d, Dlg::kBrisi);
                                Klik(d, dugme);
                            });
        CKontGredaSekGrDlg::Uredi(0, Greda(), nullptr);
        EXPECT_EQ(driver.Pending(), 0u);
        const OCArray<CSekundarnaGreda>& grede = Greda().DajSekundarneGrede(0);
        if (dugme == IDCANCEL)
        {
            // Both outcomes have two beams, so the size alone cannot tell them apart; the values
            // below do.
            ASSERT_EQ(grede.GetSize(), 2);
            EXPECT_DOUBLE_EQ(grede[0].m_dSirina, 0.2);
            EXPECT_DOUBLE_EQ(grede[1].m_dPolozaj, 2.0);
        }
        else
        {
            // Row 1 edited, its copy added as row 3, row 1 deleted.
            ASSERT_EQ(grede.GetSize(), 2);
            EXPECT_DOUBLE_EQ(grede[0].m_dPolozaj, 2.0);
            EXPECT_DOUBLE_EQ(grede[1].m_dSirina, 0.25);
            EXPECT_DOUBLE_EQ(grede[1].m_dPolozaj, 1.0);
        }
    }
}

TEST_F(KontGredaSekGrDlgTest, ThePagesOpenItForTheirPartAndKeepOnlyWhatOkAccepted)
{
    Greda().m_bLevaKonzola = 1;
    Greda().m_LevaKonzola.m_dDuzina = 2;
    Greda().m_LevaKonzola.m_nBrojGornja = 2;
    for (const int dugme : {(int)Dlg::kOk, (int)IDCANCEL})
    {
        SCOPED_TRACE(dugme);
        // Both lists are emptied in each round, so the counts at the end come from this round's
        // button alone.
        Grede(Greda(), -1, {});
        Grede(Greda(), 1, {});
        // The dialog adds one beam and ends with the button.
        auto dodaj = [dugme](ui::test::Driver& driver, const wchar_t* naslov)
        {
            driver.ExpectDialog(Dlg::IDD,
                                [dugme, naslov](CDialog& d)
                                {
                                    CString n;
                                    d.GetWindowText(n);
                                    EXPECT_EQ(std::wstring(n.GetString()), naslov);
                                    Klik(d, Dlg::kDodaj);
                                    Klik(d, dugme);
                                });
        };
        CKontGredaKonz2Dlg konzola(m_skupovi.get(), 1);
        Pokreni<CKontGredaKonz2Dlg>(konzola,
                                    [&](CKontGredaKonz2Dlg& d)
                                    {
                                        // The secondary dialog opens while the page's own driver
                                        // is still busy with its steps, so it gets a driver of its
                                        // own, registered before the click.
                                        ui::test::Driver driver;
                                        dodaj(driver, L"Sekundarne grede za konzolu sa leve strane");
                                        Klik(d, CKontGredaKonz2Dlg::kSekundarne);
                                        EXPECT_EQ(driver.Pending(), 0u);
                                        // Cancelling the page afterwards does not undo what the
                                        // inner "OK" accepted; the counts below rely on that.
                                        Klik(d, IDCANCEL);
                                    });
        CKontGreda3Dlg polja(m_skupovi.get());
        Pokreni<CKontGreda3Dlg>(polja,
                                [&](CKontGreda3Dlg& d)
                                {
                                    // Moves the page from the first span to the second, which is
                                    // "polje 2" in the caption and part 1 in the record.
                                    Klik(d, CKontGreda3Dlg::kSledece);
                                    ui::test::Driver driver;
                                    dodaj(driver, L"Sekundarne grede za polje 2");
                                    Klik(d, CKontGreda3Dlg::kSekundarne);
                                    EXPECT_EQ(driver.Pending(), 0u);
                                    Klik(d, IDCANCEL);
                                });
        const int ocekivano = dugme == Dlg::kOk ? 1 : 0;
        EXPECT_EQ(Greda().DajSekundarneGrede(-1).GetSize(), ocekivano);
        EXPECT_EQ(Greda().DajSekundarneGrede(1).GetSize(), ocekivano);
        // The span shown first must stay empty, which would reveal a page that passes the wrong
        // part after kSledece.
        EXPECT_EQ(Greda().DajSekundarneGrede(0).GetSize(), 0);
    }
}

} // namespace
} // namespace KontGredaSekGrDlgTests
