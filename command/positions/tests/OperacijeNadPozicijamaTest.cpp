/*
 * Drives the positions dialog and the sort and change dialogs it opens through simulated clicks,
 * and checks the numbers, lists, panels and messages that result. A test fills the fixture's
 * drawing, then passes a lambda to UDijalogu, which runs it inside the modal dialog, presses
 * Cancel and checks that the drawing is unchanged. The dialog's edits therefore exist only while
 * it is open, so results are read through its own manager inside the lambda. Nested dialogs are
 * handled by steps registered in the driver before the button that opens them is clicked. The sort
 * dialog's remembered choices live in a global, which the tests that open it reset first.
 */
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/DlgPromenaPozicije.h"
#include "command/positions/DlgSortPozicija.h"
#include "command/positions/OperacijeNadPozicijama.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "ui/CComboBox.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/TestDriver.h"
#include "uicontrols/grid/GridCtrl.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <algorithm>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <sstream>

namespace OperacijeNadPozicijamaTests
{
// Runs the test's step in the positions dialog and answers the product's message boxes.
class Vozac : public ui::Driver
{
public:
    // Construction makes this object the current driver and destruction puts the earlier one back.
    // Two drivers alive at once must therefore end in reverse order of creation, which scoping in
    // the tests gives.
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        // Steps are keyed by dialog template id. A dialog with no entry, or whose entry has
        // already been used, gets no action from here.
        auto korak = m_koraci.find((int)dialog.GetTemplateId());
        // The slot is emptied before the step is called, so the step can register another one for
        // the same template while it runs, and a second opening does not repeat the first step.
        if (korak != m_koraci.end() && korak->second) std::exchange(korak->second, nullptr)(dialog);
    }
    // Takes over no dialog, since the result is false in each case. It is used as the place to
    // read the text of a numbered message box, because OnNumberedMessageBox receives just the
    // caption.
    bool TakesDialog(const CDialog& dialog) const override
    {
        const int kPoruka = 15002;
        // The positions dialog is left out by its template. Another dialog counts as a message
        // when it has this control, whose window text is kept for the callback that follows.
        if (dialog.GetTemplateId() != CDlgBazaPozicija::IDD && dialog.GetDlgItem(kPoruka))
            dialog.GetDlgItem(kPoruka)->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        // No box type is passed to this callback, so 0 is stored. A test that compares the type
        // has to leave out records holding 0.
        m_poruke.push_back({m_tekst.GetString(), caption, 0});
        // The answer is a button number here, not an ID constant: IDNO becomes 2 and any other
        // value of m_odgovor becomes 1.
        return m_odgovor == IDNO ? 2 : 1;
    }
    int OnMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) override
    {
        // A box without a caption is answered with 0 and not recorded, so the message counts in
        // the tests cover captioned boxes.
        if (!caption) return 0;
        m_poruke.push_back({text, caption, type});
        return m_odgovor;
    }
    // The reverse-order menu of the sort dialog: its one item.
    int OnPopupMenu(const ui::ShownMenu&) override { return 0; }
    // One message box as shown. The field tip holds the MB_ flags, or 0 when the box came through
    // the numbered callback.
    struct SPoruka
    {
        std::wstring tekst, naslov;
        UINT tip;
    };
    // Mutable because TakesDialog is const. It keeps the text last read until another dialog with
    // the message control replaces it.
    mutable CString m_tekst;
    // The step of each dialog by its template, run once.
    std::map<int, std::function<void(CDialog&)>> m_koraci;
    // Messages in the order shown, collected over the driver's whole life. A test with several
    // steps in one dialog sees the earlier ones too.
    std::vector<SPoruka> m_poruke;
    // Read at the moment a box appears, so a test can change the answer between two operations
    // inside the same open dialog.
    int m_odgovor = IDYES;

private:
    // The driver that was current before this one. It is not owned, just set again on destruction.
    ui::Driver* m_pre;
};

// Adds short helpers to the base fixture for filling the drawing, working in the open dialog and
// reading numbers back. Tests with a table of cases call TearDown and SetUp themselves to start
// each case from a fresh drawing.
class OperacijeNadPozicijamaTest : public BazaPozicijaFixture
{
protected:
    // This name hides the base class's function, so the call inside must be qualified to reach the
    // longer parameter list. Positions made with the default formwork are read back by the tests
    // from m_oplata.
    CId Pozicija(int broj, double duzina = 100, CId oplata = CId(), APozicijaSipke* p = nullptr)
    {
        return BazaPozicijaFixture::Pozicija(broj, duzina, L"", p, false, oplata);
    }
    // Each length is 100 plus the number, so different numbers give different bars and a repeated
    // number gives equal ones. For {1, 2} the lengths passed are 101 and 102. The ids come back in
    // the order of the arguments.
    std::vector<CId> Pozicije(std::initializer_list<int> brojevi, CId oplata = CId())
    {
        std::vector<CId> ids;
        for (int b : brojevi)
            ids.push_back(Pozicija(b, 100 + b, oplata));
        return ids;
    }

    // Renames the group of a formwork that exists already. The tests use it for the fixture's own
    // m_oplata, while further formworks get their group when they are created.
    void Grupa(const CId& oplata, const wchar_t* grupa)
    {
        Izmeni<COplata>(oplata, [&](COplata& o) { o.SetImeGrupe(grupa); });
    }

    // f inside the open positions dialog; its Cancel then leaves the drawing as it was.
    void UDijalogu(const std::function<void(CDlgBazaPozicija&)>& f, Vozac* vozac = nullptr)
    {
        // The whole drawing is taken as text before the dialog opens, so a change of any exported
        // part that outlives Cancel shows up in the comparison at the end.
        const std::string pre = Dxf();
        // A driver is made here only when the caller has none. A second one would replace the
        // caller's as the current driver, and the caller's steps and recorded messages would be
        // bypassed.
        std::optional<Vozac> lokalni;
        Vozac& v = vozac ? *vozac : lokalni.emplace();
        // The checks in f run in a callback. If the dialog never reached its step they would be
        // skipped and the test would still pass, which this flag prevents.
        bool pokrenut = false;
        // The step holds references to locals of this function. That works because DoModal runs it
        // before the function returns.
        v.m_koraci[CDlgBazaPozicija::IDD] = [&](CDialog& d)
        {
            pokrenut = true;
            // A failing ASSERT inside f returns from f alone, so the Cancel click below still
            // happens and the modal dialog is ended.
            f(static_cast<CDlgBazaPozicija&>(d));
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        };
        // Created after its step is registered, since DoModal looks for the step as soon as the
        // dialog is up.
        CDlgBazaPozicija dlg;
        dlg.DoModal();
        EXPECT_TRUE(pokrenut);
        EXPECT_EQ(pre, Dxf());
    }

    // The copy of the first row made by Add, number 2 in the dialog, given to f.
    void KopijaPrvog(const std::function<void(APozicijaSipke&)>& f)
    {
        // Needs a drawing with a single position numbered 1. The copy is then at index 1 of the
        // dialog's list and has 2, the first free number above 1. Cancel discards the copy, so f
        // has to make its checks while the dialog is open.
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                Izaberi(dlg, {1});
                COperacijeNadPozicijama::Dodaj(dlg);
                ASSERT_EQ(2, dlg.m_PozicijeIdArr.GetSize());
                // The copy is opened through the dialog's manager, because it belongs to changes
                // that Cancel has yet to discard, and is closed after f has looked at it.
                auto* k = static_cast<APozicijaSipke*>(dlg.m_manager.getobjR(dlg.m_PozicijeIdArr[1]));
                ASSERT_TRUE(k);
                EXPECT_EQ(2, k->GetRedniBroj());
                f(*k);
                dlg.m_manager.closeobj(k);
            });
    }
    // Number of one position as the open dialog sees it, or 0 when the position cannot be opened,
    // for example after it was deleted. The tests expect no position to have 0, so a missing one
    // shows up as a mismatch.
    static int Broj(CDlgBazaPozicija& dlg, const CId& id)
    {
        auto* p = static_cast<APozicijaSipke*>(dlg.m_manager.getobjR(id));
        if (!p) return 0;
        // The number is copied out first, since the object is not to be used after closeobj.
        const int b = p->GetRedniBroj();
        dlg.m_manager.closeobj(p);
        return b;
    }
    // Follows the order of the given ids, not the order in the formwork. The result thus shows
    // which position received which number, even after a sort or a move.
    static std::vector<int> Brojevi(CDlgBazaPozicija& dlg, const std::vector<CId>& ids)
    {
        std::vector<int> b;
        for (const CId& id : ids)
            b.push_back(Broj(dlg, id));
        return b;
    }
    // The numbers of the formwork's positions in its list order.
    static std::vector<int> BrojeviOplate(CDlgBazaPozicija& dlg, const CId& oplata)
    {
        auto* o = static_cast<COplata*>(dlg.m_manager.getobjR(oplata));
        // The ids are copied out and the list and the formwork are released before the positions
        // are opened for their numbers.
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        std::vector<CId> ids;
        for (int k = 0; k < lista->BrojElemenata(); ++k)
            ids.push_back(lista->DajId(k));
        lista.reset();
        dlg.m_manager.closeobj(o);
        return Brojevi(dlg, ids);
    }
    // Selects the rows (from 1) as clicks with Ctrl would.
    static void Izaberi(CDlgBazaPozicija& dlg, const std::vector<int>& redovi)
    {
        // Only the first row goes through IzaberiRed. The others have the selected bit added to
        // their cells in columns 1 to 4, keeping the other state bits and the rows chosen before.
        bool prvi = true;
        for (int r : redovi)
        {
            if (prvi)
                dlg.IzaberiRed(r);
            else
                for (int c = 1; c <= 4; ++c)
                    dlg.m_grid.SetItemState(r, c, dlg.m_grid.GetItemState(r, c) | GVIS_SELECTED);
            prvi = false;
        }
        // Setting item states directly is not a click, so the panel is brought up to date by hand.
        // The tests of the panel and of several selected rows depend on it.
        dlg.AzurirajPanel(0);
    }
};

// Copies take the first free number above their source, below it when none is free above, in
// the order of the selected rows; the buttons act through the dialog's message map.
TEST_F(OperacijeNadPozicijamaTest, DodajDajeSlobodanBroj)
{
    struct Slucaj
    {
        // The numbers in the drawing, the rows to select counted from 1, and the numbers the
        // copies must get.
        std::vector<int> brojevi, redovi, novi;
    };
    // In the third case 9999 has nothing above it and 9998 is taken, so the copy gets 9997. In the
    // last, the copy of 3 gets 6, the first free number above it, and the copy of 4 then finds 6
    // taken and gets 7.
    for (const Slucaj& s : {Slucaj{{1, 2, 3, 4, 5, 6, 7, 8, 9}, {7}, {10}}, Slucaj{{9997, 9999}, {2}, {9998}},
                            Slucaj{{9998, 9999}, {2}, {9997}}, Slucaj{{1, 2, 3, 4, 5}, {3, 4}, {6, 7}}})
    {
        // Every case needs an empty drawing, so the fixture is taken down and set up again by
        // hand. Ids and m_oplata from the previous case must not be used after this.
        OperacijeNadPozicijamaTest::TearDown();
        OperacijeNadPozicijamaTest::SetUp();
        for (int b : s.brojevi)
            Pozicija(b);
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                Izaberi(dlg, s.redovi);
                ui::test::Click(dlg.GetDlgItem(10003)->m_hWnd);
                auto brojevi = BrojeviOplate(dlg, m_oplata);
                // Copies are appended to the formwork's list, so everything past the original
                // count is new, in the order it was made.
                EXPECT_EQ(s.novi, std::vector<int>(brojevi.begin() + s.brojevi.size(), brojevi.end()));
                EXPECT_EQ(brojevi.size(), (size_t)dlg.m_PozicijeIdArr.GetSize());
            });
    }
}

// The copy keeps shape, shaping and marks but not the note or the added quantity.
TEST_F(OperacijeNadPozicijamaTest, KopijaBezNapomeneIKolicine)
{
    const CId p = Pozicija(1, 250);
    // A shaping of its own instead of a named one. Its diameter of 0.012 is what the copy is
    // checked for, which tells it from a default item.
    COblikovanjeArmatureItem posebno(L"12", 0.012, 0.9);
    Izmeni(p,
           [&](APozicijaSipke& z)
           {
               z.SetStrKomentar(L"napomena");
               z.SetDeltaKomada(4);
               z.SetUzengija(1);
               z.PostaviStrDodatnuOznaku(L"A");
               z.PostaviObelezavanjeSkretnihUglova(1);
               z.PostaviIndexTransfZaCrtezSpecif(3);
               CMnoziociPopravkeDuzineSipke m;
               m.PostaviKoristeSeMnozioci(1);
               z.PostaviMnoziocePopravkeDuzineSipke(m);
               z.SetOblikovanje(posebno, 1);
           });
    // A bar that uses the source with 7 pieces. Together with the added quantity of 4 it gives the
    // source pieces to count, whereas the copy must report 0, as no bar refers to it.
    Sipka(p, 7);
    KopijaPrvog(
        [&](APozicijaSipke& k)
        {
            EXPECT_EQ(L"", k.GetStrKomentar());
            EXPECT_EQ(0, k.GetDeltaKomada());
            EXPECT_EQ(0, k.BrojKomadaZaSpecifikaciju());
            EXPECT_EQ(1, k.GetUzengija());
            EXPECT_EQ(L"A", k.DajStrDodatnuOznaku());
            EXPECT_EQ(1, k.DajObelezavanjeSkretnihUglova());
            EXPECT_EQ(3, k.DajIndexTransfZaCrtezSpecif());
            EXPECT_EQ(1, k.DajMnoziocePopravkeDuzineSipke().DajKoristeSeMnozioci());
            // The fixture's bar for length 250 is expected to measure 300 in all, and the copy
            // must have the same geometry.
            EXPECT_DOUBLE_EQ(250.0 + 50.0, k.GetGeometrijuSipke().Duzina());
            COblikovanjeArmatureItem o;
            EXPECT_TRUE(k.GetPosebnoOblikovanje(o));
            EXPECT_DOUBLE_EQ(0.012, o.GetPrecnik());
        });
}

// A copy of either kind keeps the kind and the members that make the position: end kinds,
// steel, shape class, stirrup flag, creating transform and marks; a variable one also its angle
// and the hand-made series.
TEST_F(OperacijeNadPozicijamaTest, KopijaZadrzavaVrstuIClanovePozicije)
{
    // The same checks run for the constant and the variable kind, and SCOPED_TRACE tells which of
    // them failed.
    for (const bool promenljiva : {false, true})
    {
        SCOPED_TRACE(promenljiva);
        OperacijeNadPozicijamaTest::TearDown();
        OperacijeNadPozicijamaTest::SetUp();
        const CId p = promenljiva ? Pozicija(1, 250, CId(), new CVarPozicijaSipke) : Pozicija(1, 250);
        // A pure translation is enough to recognise the transform: applied to the origin it must
        // give the point (10, 20, 30).
        CTransform tvorac;
        tvorac.Transliraj(CVektor(10, 20, 30));
        Izmeni(p,
               [&](APozicijaSipke& z)
               {
                   // The two ends get different kinds, 2 and 1, so a copy that swaps them or takes
                   // one for both would fail.
                   z.SetTipKuke(1, 2);
                   z.SetTipKuke(2, 1);
                   z.SetStrCelik(L"GA240/360");
                   z.SetStrOblArm(L"14");
                   z.SetUzengija(1);
                   z.SetStvoriteljskuTr(tvorac);
                   z.PostaviObelezavanjeRadijusaPovijanja(1);
                   z.PostaviObelezavanjeSkretnihUglova(1);
                   // The angle and the series exist in the variable class alone. The cast lets one
                   // lambda serve both kinds.
                   if (auto* v = dynamic_cast<CVarPozicijaSipke*>(&z))
                   {
                       v->SetUgao(0.25);
                       v->SetRucnoPravljena(1);
                       v->SetBrojSerijaZaRucnoPravljene(3);
                   }
               });
        KopijaPrvog(
            [&](APozicijaSipke& k)
            {
                // Konstantna must be 0 for a variable copy. The dynamic_cast further down checks
                // the class itself, so a copy made as the wrong class with a matching flag would
                // still be caught.
                EXPECT_EQ(promenljiva, k.Konstantna() == 0);
                EXPECT_EQ(2, k.GetTipKuke(1));
                EXPECT_EQ(1, k.GetTipKuke(2));
                EXPECT_EQ(L"GA240/360", k.GetStrCelik());
                EXPECT_EQ(L"14", k.GetStrOblArm());
                EXPECT_EQ(1, k.GetUzengija());
                CTacka t(0, 0, 0);
                t.Transformisi(k.GetStvoriteljskuTr());
                // The distance between the transformed origin and the expected point is compared
                // with a tolerance, since the coordinates come out of floating-point work.
                EXPECT_NEAR(0, CVektor(t, CTacka(10, 20, 30)).Duzina(), 1e-9);
                EXPECT_EQ(1, k.DajObelezavanjeRadijusaPovijanja());
                EXPECT_EQ(1, k.DajObelezavanjeSkretnihUglova());
                EXPECT_DOUBLE_EQ(250.0 + 50.0, k.GetGeometrijuSipke().Duzina());
                auto* v = dynamic_cast<CVarPozicijaSipke*>(&k);
                EXPECT_EQ(promenljiva, v != nullptr);
                if (v)
                {
                    EXPECT_EQ(0.25, v->GetUgao());
                    EXPECT_EQ(1, v->GetRucnoPravljena());
                    EXPECT_EQ(3, v->GetBrojSerijaZaRucnoPravljene());
                }
            });
    }
}

// Deletion asks first. No keeps all five positions; Yes removes the selected ones and selects the
// row that moves up into their place. Removing all the remaining rows must leave an empty list.
TEST_F(OperacijeNadPozicijamaTest, BrisanjePitaIBiraSusednuPoziciju)
{
    const auto ids = Pozicije({1, 2, 3, 4, 5});
    Vozac v;
    // The answer is No for the first attempt. It changes to Yes below while the dialog stays open.
    v.m_odgovor = IDNO;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1, 2});
            ui::test::Click(dlg.GetDlgItem(10004)->m_hWnd);
            EXPECT_EQ(5, dlg.m_PozicijeIdArr.GetSize());
            // An ASSERT because the following lines read the first record, which would not exist
            // if no question had been asked.
            ASSERT_EQ(1u, v.m_poruke.size());
            EXPECT_EQ(L"Da li ste sigurni da zelite da obrisete kompletnu poziciju ?", v.m_poruke[0].tekst);
            EXPECT_EQ(L"Upozorenje", v.m_poruke[0].naslov);
            // The flags can be compared when the box came with them. A numbered box is recorded
            // with type 0 and is checked by text and caption alone.
            if (v.m_poruke[0].tip)
            {
                EXPECT_EQ(UINT(MB_YESNO | MB_ICONEXCLAMATION), v.m_poruke[0].tip);
            }

            v.m_odgovor = IDYES;
            // The refused attempt left rows 1 and 2 selected, so calling the operation again
            // deletes positions 1 and 2 without a new selection.
            COperacijeNadPozicijama::Obrisi(dlg);
            EXPECT_EQ((std::vector<int>{3, 4, 5}), BrojeviOplate(dlg, m_oplata));
            // A deleted position can no longer be opened through the dialog's manager, which is
            // checked beside its absence from the list.
            EXPECT_EQ(nullptr, dlg.m_manager.getobjR(ids[0]));
            CArray<int, int> redovi;
            ASSERT_EQ(1, dlg.IzabraniRedovi(redovi));
            // IzabraniRedovi gives indexes into m_PozicijeIdArr, not grid rows. The selected one
            // must be position 3, which followed the deleted pair.
            EXPECT_EQ(ids[2], dlg.m_PozicijeIdArr[redovi[0]]);

            // Selects all three remaining rows over columns 1 to 4, so that the next deletion
            // empties the list and no neighbour is left to select.
            dlg.m_grid.SetSelectedRange(1, 1, 3, 4);
            COperacijeNadPozicijama::Obrisi(dlg);
            EXPECT_EQ(0, dlg.m_PozicijeIdArr.GetSize());
        },
        &v);
}

// A move exchanges the numbers of the selected position and its neighbour, and the selection goes
// along with the position. The ids stay in place in the checks, so the changes of number are
// visible directly.
TEST_F(OperacijeNadPozicijamaTest, PomeranjeMenjaBrojeveSuseda)
{
    const auto ids = Pozicije({1, 2, 3});
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {2});
            ui::test::Click(dlg.GetDlgItem(10005)->m_hWnd);
            // Position 2 moved up takes 1, and the position that had 1 takes 2. The third is not
            // touched.
            EXPECT_EQ((std::vector<int>{2, 1, 3}), Brojevi(dlg, ids));
            EXPECT_EQ(ids[1], dlg.TekucaPozicija());
            // The preview keeps the chosen reference of the same position.
            dlg.m_pregled.m_bReferentniSredina = 1;
            // False moves down, which undoes the first step and brings the numbers back to 1, 2,
            // 3.
            COperacijeNadPozicijama::Pomeri(dlg, false);
            EXPECT_EQ((std::vector<int>{1, 2, 3}), Brojevi(dlg, ids));
            EXPECT_EQ(ids[1], dlg.TekucaPozicija());
            EXPECT_EQ(1, dlg.m_pregled.m_bReferentniSredina);
            // The down button moves it further down.
            ui::test::Click(dlg.GetDlgItem(10006)->m_hWnd);
            // Started from 1, 2, 3 with the middle position selected, so it exchanges its number
            // with the third.
            EXPECT_EQ((std::vector<int>{1, 3, 2}), Brojevi(dlg, ids));
            EXPECT_EQ(ids[1], dlg.TekucaPozicija());
        });
}

// New numbers in the destination: kept where free (first pass), else the next free one; or
// rising from a first number; one old number gets one new number.
TEST_F(OperacijeNadPozicijamaTest, PremestanjeUOplatu)
{
    const CId druga = Oplata(), treca = Oplata();
    Pozicije({1, 2, 3, 4}, druga);
    Pozicije({1, 2, 3, 4}, treca);
    const auto ids = Pozicije({3, 5, 6, 7});
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1, 2});
            // The value -1 asks for the old numbers where possible. Of 3 and 5, the number 5 is
            // free in the destination and is kept in the first pass; 3 is taken there, as are 4
            // and by now 5, so that position gets 6.
            dlg.PremestiPozicije(druga, -1);
            EXPECT_EQ((std::vector<int>{6, 5}), Brojevi(dlg, {ids[0], ids[1]}));
            // The moved positions are appended in the order of the selected rows, not by number,
            // hence 6 before 5.
            EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 6, 5}), BrojeviOplate(dlg, druga));
            EXPECT_EQ((std::vector<int>{6, 7}), BrojeviOplate(dlg, m_oplata));
            Izaberi(dlg, {1, 2});
            dlg.PremestiPozicije(treca, -1);
            // This destination holds 1 to 4, so 6 and 7 are both free and pass over unchanged. The
            // source formwork is then empty.
            EXPECT_EQ((std::vector<int>{6, 7}), Brojevi(dlg, {ids[2], ids[3]}));
            EXPECT_EQ(0, dlg.m_PozicijeIdArr.GetSize());
        });
}

TEST_F(OperacijeNadPozicijamaTest, PrenumerisanjeUTekucojOplati)
{
    const auto ids = Pozicije({1, 2, 3, 4, 11});
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {2, 3, 4});
            dlg.PremestiPozicije(m_oplata, -1);
            // Within the same formwork the numbers of the selected positions do not block
            // themselves, so asking for the old numbers changes nothing.
            EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 11}), Brojevi(dlg, ids));
            dlg.PremestiPozicije(m_oplata, 10);
            // Numbering from 10 gives 10 to the first position, steps over 11, which belongs to a
            // position that is not selected, and goes on with 12 and 13.
            EXPECT_EQ((std::vector<int>{1, 10, 12, 13, 11}), Brojevi(dlg, ids));
        });
    // Cancel brought back 1, 2, 3, 4, 11, so the two added positions with number 20 stand in rows
    // 6 and 7.
    const auto isti = Pozicije({20, 20});
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {6, 7});
            dlg.PremestiPozicije(m_oplata, 1);
            // Numbering starts at 1, where 1 to 4 are taken, so 20 maps to 5. Both positions
            // shared one old number and must share the new one.
            EXPECT_EQ((std::vector<int>{5, 5}), Brojevi(dlg, isti));
        });
}

// The sort: criteria from the last to the first, ties by the old numbers.
TEST_F(OperacijeNadPozicijamaTest, SortPoKriterijumima)
{
    // One bar to sort: its number, stirrup flag, steel, diameter as text and length. The values
    // are mixed so that the criteria give different orders.
    struct SPoz
    {
        int broj, uzengija;
        const wchar_t *celik, *oblArm;
        double duzina;
    };
    const std::vector<SPoz> pozicije = {{1, 1, L"B500B", L"12", 100},    {2, 0, L"GA240/360", L"8", 300},
                                        {3, 0, L"B500B", L"16", 200},    {4, 1, L"RA400/500", L"10", 400},
                                        {5, 0, L"RA400/500", L"8", 150}, {6, 0, L"B500B", L"8", 250}};
    std::vector<CId> ids;
    for (const SPoz& p : pozicije)
    {
        ids.push_back(Pozicija(p.broj, p.duzina));
        Izmeni(ids.back(),
               [&](APozicijaSipke& z)
               {
                   z.SetUzengija(p.uzengija);
                   z.SetStrCelik(p.celik);
                   z.SetStrOblArm(p.oblArm);
               });
    }
    struct Slucaj
    {
        std::vector<int> kriterijumi, obrnuto, brojevi;
    };
    // By criterion 0, the stirrups 1 and 4 go last as 5 and 6. By 1 and 2, steels come out as
    // B500B, RA400/500, GA240/360, each ordered by diameter, so position 6 with B500B and 8 is
    // first. Criterion 3 reversed puts length 400 first. Without criteria the old order stands.
    for (const Slucaj& s : {Slucaj{{0}, {0}, {5, 1, 2, 6, 3, 4}}, Slucaj{{1, 2}, {0, 0}, {2, 6, 3, 5, 4, 1}},
                            Slucaj{{3}, {1}, {6, 2, 4, 1, 5, 3}}, Slucaj{{}, {}, {1, 2, 3, 4, 5, 6}}})
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                // Each case opens its own dialog. The Cancel at its end restores the numbers 1 to
                // 6, so cases do not build on one another.
                COperacijeNadPozicijama::Sortiraj(dlg, s.kriterijumi, s.obrnuto, L"", 0);
                EXPECT_EQ(s.brojevi, Brojevi(dlg, ids)) << s.kriterijumi.size();
            });
}

// Reversed length: a variable position counts with its longest bar.
TEST_F(OperacijeNadPozicijamaTest, SortPromenljivaPoNajduzojSipki)
{
    // The variable position is the last one made and is given the greatest length, 400. In the
    // reversed order by length it must come before the constant 300 and 100, which turns 1, 2, 3
    // into 3, 2, 1.
    const std::vector<CId> ids = {Pozicija(1, 100), Pozicija(2, 300),
                                  Pozicija(3, 400, CId(), new CVarPozicijaSipke)};
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            COperacijeNadPozicijama::Sortiraj(dlg, {3}, {1}, L"", 0);
            EXPECT_EQ((std::vector<int>{3, 2, 1}), Brojevi(dlg, ids));
        });
}

// The last argument of Sortiraj decides whether the numbers run on through the formworks of the
// group or start again in each of them.
TEST_F(OperacijeNadPozicijamaTest, SortGrupeZbirnoIliPojedinacno)
{
    Grupa(m_oplata, L"G");
    const CId druga = Oplata(L"G");
    const CId sama = Oplata(L"H");
    const auto a = Pozicije({7, 3});
    const auto b = Pozicije({9, 8}, druga);
    const auto c = Pozicije({5}, sama);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            COperacijeNadPozicijama::Sortiraj(dlg, {0}, {0}, L"G", 1);
            // With 1 the numbering continues: 7 and 3 become 2 and 1 in the first formwork, then 9
            // and 8 become 4 and 3 in the second.
            EXPECT_EQ((std::vector<int>{2, 1, 4, 3}), Brojevi(dlg, {a[0], a[1], b[0], b[1]}));
            COperacijeNadPozicijama::Sortiraj(dlg, {0}, {0}, L"G", 0);
            // With 0 each formwork starts again from 1. This sort works on the numbers left by the
            // previous one, which kept the order within each formwork.
            EXPECT_EQ((std::vector<int>{2, 1, 2, 1}), Brojevi(dlg, {a[0], a[1], b[0], b[1]}));
            COperacijeNadPozicijama::Sortiraj(dlg, {0}, {0}, COperacijeNadPozicijama::SveOplate(), 0);
            // The single position of group H keeps 5 through all three sorts, including the one
            // called with the name for all formworks.
            EXPECT_EQ(5, Broj(dlg, c[0]));
        });
}

// Kind 5 closes the gaps of a range, kind 4 shifts it, kind 6 numbers the formworks of a group
// one after another.
TEST_F(OperacijeNadPozicijamaTest, NumerisanjeOpsega)
{
    const auto ids = Pozicije({2, 4, 7, 9, 12, 15});
    struct Slucaj
    {
        // The kind of operation, its three number arguments, and the numbers expected afterwards
        // in the order of the ids.
        int vrsta, a, b, c;
        std::vector<int> brojevi;
    };
    // Closing 3 to 8 keeps 4, the first number found in the range, and makes 7 into 5. A range
    // without positions, 10 to 11, changes nothing. For kind 4 the third argument is the amount
    // added, so 7, 9 and 12 gain 100 while 15, outside the range, stays.
    for (const Slucaj& s :
         {Slucaj{5, 3, 8, -1, {2, 4, 5, 9, 12, 15}}, Slucaj{5, 10, 11, -1, {2, 4, 7, 9, 12, 15}},
          Slucaj{5, 1, 20, -1, {2, 3, 4, 5, 6, 7}}, Slucaj{4, 7, 12, 100, {2, 4, 107, 109, 112, 15}}})
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                dlg.IzvrsiOperacijuNadPozicijama(s.vrsta, L"", s.a, s.b, s.c);
                EXPECT_EQ(s.brojevi, Brojevi(dlg, ids)) << s.vrsta << " " << s.a;
            });
}

// A shift and the consecutive numbering redraw the bars of each position they renumber, and
// those alone; the unique numbering renumbers them all without a redraw.
TEST_F(OperacijeNadPozicijamaTest, RenumberingRedrawsTheBarsOfTheKindsThatSaySo)
{
    const auto ids = Pozicije({2, 4, 7, 9});
    std::vector<CId> sipke;
    // One bar for each position, so a bar's id in the redraw log tells exactly which position was
    // redrawn.
    for (const CId& id : ids)
        sipke.push_back(Sipka(id, 1));
    struct Slucaj
    {
        const char* opis;
        int vrsta, a, b, c;
        std::vector<int> brojevi;
        std::vector<bool> precrtane;
    };
    // In the consecutive case 4 lies in the range but keeps its number, so its bar must not be
    // redrawn; just 7, which becomes 5, causes a redraw. The unique numbering changes all four
    // numbers and yet must log none.
    const Slucaj slucajevi[] = {
        {"shift of 4 .. 7", 4, 4, 7, 100, {2, 104, 107, 9}, {false, true, true, false}},
        {"consecutive over 3 .. 8", 5, 3, 8, -1, {2, 4, 5, 9}, {false, false, true, false}},
        {"unique from 1", 6, 1, -1, -1, {1, 2, 3, 4}, {false, false, false, false}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                // The log is shared by all managers and already holds what came before, so it is
                // emptied right before the operation under test.
                CBaseManager::ClearRedrawLog();
                dlg.IzvrsiOperacijuNadPozicijama(s.vrsta, L"", s.a, s.b, s.c);
                EXPECT_EQ(s.brojevi, Brojevi(dlg, ids));
                const std::vector<CId>& log = CBaseManager::RedrawLog();
                // One flag for each bar, true when the log contains its id. The order of redraws
                // and repeated entries do not matter here.
                std::vector<bool> precrtane;
                for (const CId& id : sipke)
                    precrtane.push_back(std::find(log.begin(), log.end(), id) != log.end());
                EXPECT_EQ(s.precrtane, precrtane);
            });
    }
}

// The unique numbering goes through the formworks of the group one by one, and inside each it
// follows the old numbers.
TEST_F(OperacijeNadPozicijamaTest, JedinstvenoNumerisanjeGrupe)
{
    Grupa(m_oplata, L"G");
    const CId druga = Oplata(L"G");
    const auto a = Pozicije({9, 5});
    const auto b = Pozicije({3, 1, 2}, druga);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Starting from 1, the first formwork's 5 and 9 become 1 and 2. The second goes on
            // with 3, so its 1, 2, 3 become 3, 4, 5.
            dlg.IzvrsiOperacijuNadPozicijama(6, L"G", 1, -1, -1);
            EXPECT_EQ((std::vector<int>{2, 1}), Brojevi(dlg, a));
            EXPECT_EQ((std::vector<int>{5, 3, 4}), Brojevi(dlg, b));
        });
}

// Kind 2 removes the positions no bar uses; kind 1 those with no pieces that no bar uses.
TEST_F(OperacijeNadPozicijamaTest, IzbacivanjePraznihINekoriscenih)
{
    const auto ids = Pozicije({1, 2, 3, 4});
    // Four situations: a bar with 3 pieces, a bar with 0 pieces, an added quantity without a bar,
    // and neither of them.
    Sipka(ids[0], 3);
    Sipka(ids[1], 0);
    Izmeni(ids[2], [](APozicijaSipke& z) { z.SetDeltaKomada(2); });
    // Kind 1 removes the fourth position alone: the second has a bar, though it counts no pieces,
    // and the third has 2 added pieces. Kind 2 looks at bars only, so the third goes too.
    for (const auto& slucaj : {std::pair{1, std::vector<int>{1, 2, 3}}, std::pair{2, std::vector<int>{1, 2}}})
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                dlg.IzvrsiOperacijuNadPozicijama(slucaj.first, L"", -1, -1, -1);
                EXPECT_EQ(slucaj.second, BrojeviOplate(dlg, m_oplata)) << slucaj.first;
                EXPECT_EQ(slucaj.second.size(), (size_t)dlg.m_PozicijeIdArr.GetSize());
            });
}

// Kind 3 merges equal positions: 3 has the bar of 1, 2 differs.
TEST_F(OperacijeNadPozicijamaTest, SpajanjeJednakihPozicija)
{
    const auto ids = Pozicije({1, 2});
    // Made with length 101, the same that Pozicije passes for number 1. The note in the panel, the
    // mark and the rest are left equal as well, so the two count as one position.
    Pozicija(3, 101);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            dlg.IzvrsiOperacijuNadPozicijama(3, L"", -1, -1, -1);
            ASSERT_EQ(2, dlg.m_PozicijeIdArr.GetSize());
            // Of the equal pair, the position with the lower number survives and keeps it.
            EXPECT_EQ((std::vector<int>{1, 2}), Brojevi(dlg, ids));
        });
}

// Equal positions of a later formwork take the number of the earlier one.
TEST_F(OperacijeNadPozicijamaTest, IstiBrojZaJednakePozicije)
{
    Grupa(m_oplata, L"G");
    const CId druga = Oplata(L"G");
    // The lengths 200 and 300 occur in both formworks, 200 even twice in the second. The last
    // position there has its own note, so it equals the first formwork's 300 only when notes are
    // ignored.
    std::vector<CId> a = {Pozicija(2, 100), Pozicija(4, 200), Pozicija(9, 300)};
    std::vector<CId> b = {Pozicija(1, 500, druga), Pozicija(3, 200, druga), Pozicija(5, 200, druga),
                          Pozicija(6, 300, druga)};
    Izmeni(b[3], [](APozicijaSipke& z) { z.SetStrKomentar(L"druga"); });
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            EXPECT_EQ(
                1, dlg.IzjednaciBrojeveJednakihPozicija(L"G", COperacijeNadPozicijama::SveOplate(), 1, 0, 0));
            EXPECT_EQ((std::vector<int>{1, 2, 3}), Brojevi(dlg, a));
            // Length 500 is new and gets 4. The first 200 takes 2 from the earlier formwork; the
            // second 200 cannot share it inside one formwork and gets 5. The 300 with a note
            // counts as different and gets 6.
            EXPECT_EQ((std::vector<int>{4, 2, 5, 6}), Brojevi(dlg, b));
            // Runs on the numbers the previous call left in the same dialog. The arguments after
            // the group are the first number, the flag to ignore notes and the flag to ignore
            // marks. With notes ignored the last position now takes 3.
            dlg.IzvrsiOperacijuNadPozicijama(7, L"G", 1, 1, 0);
            EXPECT_EQ((std::vector<int>{4, 2, 5, 3}), Brojevi(dlg, b));
        });
    // Equal positions of one formwork keep distinct numbers.
    const CId treca = Oplata(L"H");
    // Both have length 100 in the same formwork. Even with notes and marks ignored they must end
    // as 1 and 2, never as one shared number.
    const auto c = std::vector<CId>{Pozicija(7, 100, treca), Pozicija(8, 100, treca)};
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            dlg.IzvrsiOperacijuNadPozicijama(7, L"H", 1, 1, 1);
            EXPECT_EQ((std::vector<int>{1, 2}), Brojevi(dlg, c));
        });
}

// A running number that would pass 9999 stops the pass with a message.
TEST_F(OperacijeNadPozicijamaTest, IzjednacavanjeStajeKod9999)
{
    const auto ids = Pozicije({1, 2, 3});
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Returns 0 when the pass is stopped, where the run that completes in
            // IstiBrojZaJednakePozicije returns 1.
            EXPECT_EQ(0,
                      dlg.IzjednaciBrojeveJednakihPozicija(COperacijeNadPozicijama::SveOplate(),
                                                           COperacijeNadPozicijama::SveOplate(), 9998, 0, 0));
            // Numbers given before the stop remain: 9998 and 9999 are assigned, and the third
            // position, for which 10000 would be next, keeps its old 3.
            EXPECT_EQ((std::vector<int>{9998, 9999, 3}), Brojevi(dlg, ids));
            ASSERT_FALSE(v.m_poruke.empty());
            EXPECT_EQ(L"Redni brojevi bi presli 9999. Operacija je prekinuta.", v.m_poruke.back().tekst);
            EXPECT_EQ(L"Upozorenje", v.m_poruke.back().naslov);
        },
        &v);
}

// The free numbers of the chosen formwork, the first above the highest used one preselected.
TEST_F(OperacijeNadPozicijamaTest, PromenaNudiSlobodneBrojeve)
{
    Pozicije({1, 2, 5});
    const CId druga = Oplata();
    // With 9999 in use there is no number above the highest one, so this formwork exercises the
    // choice of the first free number from the bottom.
    Pozicije({1, 9999}, druga);
    const CId prazna = Oplata();
    Vozac v;
    std::vector<std::pair<std::wstring, int>> videno;
    // Records the text and the index of the chosen number. The index may be -1 when nothing is
    // chosen; the text is then read from entry 0 so that GetLBText gets a valid index, while the
    // stored -1 still shows the difference.
    auto zapamti = [&](CDlgPromenaPozicije& p)
    {
        CString t;
        p.m_cmbBroj.GetLBText(std::max(p.m_cmbBroj.GetCurSel(), 0), t);
        videno.push_back({t.GetString(), p.m_cmbBroj.GetCurSel()});
    };
    v.m_koraci[CDlgPromenaPozicije::IDD] = [&](CDialog& d)
    {
        auto& p = static_cast<CDlgPromenaPozicije&>(d);
        ASSERT_EQ(3, p.m_arrOplata.GetSize());
        EXPECT_EQ(m_oplata, p.m_idOdredisneOplate);
        CString t;
        p.m_cmbBroj.GetLBText(0, t);
        // Of 1, 2 and 5, the first free number is 3. Entries have leading spaces, which a search
        // for an exact text must include.
        EXPECT_EQ(L"    3", t);
        zapamti(p);
        for (const CId& o : {druga, prazna})
            for (int i = 0; i < p.m_arrOplata.GetSize(); ++i)
                if (p.m_arrOplata[i] == o)
                {
                    p.m_cmbOplata.SetCurSel(i);
                    // Setting the selection from code sends no change notification, so the handler
                    // is called directly. Without it the list would still show the numbers of the
                    // previous formwork.
                    p.OnExtComboBoxSelChanged(1122, i);
                    zapamti(p);
                }
        EXPECT_EQ(prazna, p.m_idOdredisneOplate);
        ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
    };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1});
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
        },
        &v);
    // For 1, 2, 5 the free numbers begin 3, 4, 6, so 6 is at index 2. For 1 and 9999 the choice
    // falls on 2 at index 0, and for the empty formwork on 1 at index 0.
    EXPECT_EQ((std::vector<std::pair<std::wstring, int>>{{L"    6", 2}, {L"    2", 0}, {L"    1", 0}}),
              videno);
}

// One position: the chosen number, moved to the chosen formwork; the current formwork only
// renumbers. Several: no number preselected, so they keep theirs where free.
TEST_F(OperacijeNadPozicijamaTest, PromenaPozicijeIOplate)
{
    const auto ids = Pozicije({1, 2, 3});
    const CId druga = Oplata();
    Pozicije({1}, druga);
    Vozac v;
    // Builds a step that picks the formwork and the number and presses OK. The arguments are
    // captured by value, since the step runs after this lambda has returned. A negative number
    // means that no number may be preselected.
    auto izaberi = [&](const CId& oplata, int broj)
    {
        return [oplata, broj](CDialog& d)
        {
            auto& p = static_cast<CDlgPromenaPozicije&>(d);
            for (int i = 0; i < p.m_arrOplata.GetSize(); ++i)
                if (p.m_arrOplata[i] == oplata) p.m_cmbOplata.SetCurSel(i), p.PopuniBrojeve();
            if (broj < 0)
                EXPECT_EQ(-1, p.m_cmbBroj.GetCurSel());
            else
            {
                CString t;
                t.Format(L"    %d", broj);
                p.m_cmbBroj.SetCurSel(p.m_cmbBroj.FindStringExact(-1, t));
            }
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        };
    };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1});
            v.m_koraci[CDlgPromenaPozicije::IDD] = izaberi(m_oplata, 7);
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
            // The position changes its number but not its place in the formwork's list, so 7 still
            // comes first there.
            EXPECT_EQ((std::vector<int>{7, 2, 3}), BrojeviOplate(dlg, m_oplata));
            EXPECT_EQ((std::vector<int>{1}), BrojeviOplate(dlg, druga));

            // Rows follow the numbers, so after the change to 7 the first row is the position with
            // number 2. This is the one that moves and becomes 4.
            Izaberi(dlg, {1});
            v.m_koraci[CDlgPromenaPozicije::IDD] = izaberi(druga, 4);
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
            EXPECT_EQ((std::vector<int>{1, 4}), BrojeviOplate(dlg, druga));

            Izaberi(dlg, {1, 2});
            EXPECT_EQ(1, dlg.m_bVisePozicija);
            v.m_koraci[CDlgPromenaPozicije::IDD] = izaberi(druga, -1);
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
            // The positions left had 3 and 7. Both numbers are free in the destination and are
            // kept, and the current formwork ends up empty.
            EXPECT_EQ((std::vector<int>{1, 4, 3, 7}), BrojeviOplate(dlg, druga));
            EXPECT_EQ(0, dlg.m_PozicijeIdArr.GetSize());
        },
        &v);
}

// With the current formwork alone it is offered alone, chosen as opened with OK enabled, and OK
// renumbers the position.
TEST_F(OperacijeNadPozicijamaTest, PromenaUJedinojOplati)
{
    Pozicije({1, 2, 3});
    Vozac v;
    // Starts as false and is checked after the dialog has closed, so the test also fails if the
    // change dialog never opened.
    bool omogucen = false;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1});
            v.m_koraci[CDlgPromenaPozicije::IDD] = [&](CDialog& d)
            {
                auto& p = static_cast<CDlgPromenaPozicije&>(d);
                EXPECT_EQ(1, p.m_arrOplata.GetSize());
                EXPECT_EQ(m_oplata, p.m_idOdredisneOplate);
                // Read before anything is touched: OK must be usable with the choices the dialog
                // opens with, without first selecting a formwork.
                omogucen = ::IsWindowEnabled(d.GetDlgItem(IDOK)->m_hWnd);
                p.m_cmbBroj.SetCurSel(p.m_cmbBroj.FindStringExact(-1, L"    7"));
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
            EXPECT_EQ((std::vector<int>{7, 2, 3}), BrojeviOplate(dlg, m_oplata));
        },
        &v);
    EXPECT_TRUE(omogucen);
}

// A position moved to another formwork leaves the list: the row that takes its place fills the
// panel.
TEST_F(OperacijeNadPozicijamaTest, PromenaOplatePanelSledecePozicije)
{
    const CId prva = Pozicija(1, 100), druga = Pozicija(2, 300);
    // Different notes make it visible in the panel's note field which position the panel is
    // showing.
    Izmeni(prva, [](APozicijaSipke& z) { z.SetStrKomentar(L"prva"); });
    Izmeni(druga, [](APozicijaSipke& z) { z.SetStrKomentar(L"druga"); });
    const CId oplata = Oplata();
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1});
            CString napomena;
            dlg.m_editNapomena.GetWindowText(napomena);
            // Confirms that the panel really shows the first position beforehand, since the later
            // check would otherwise prove nothing about a change.
            ASSERT_EQ(CString(L"prva"), napomena);
            v.m_koraci[CDlgPromenaPozicije::IDD] = [&](CDialog& d)
            {
                auto& p = static_cast<CDlgPromenaPozicije&>(d);
                for (int i = 0; i < p.m_arrOplata.GetSize(); ++i)
                    if (p.m_arrOplata[i] == oplata)
                        p.m_cmbOplata.SetCurSel(i), p.OnExtComboBoxSelChanged(1122, i);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
            ASSERT_EQ(1, dlg.m_PozicijeIdArr.GetSize());
            // The moved position was the current one. The other position has taken over its row
            // and must be current, with its own note in the panel.
            EXPECT_EQ(druga, dlg.TekucaPozicija());
            dlg.m_editNapomena.GetWindowText(napomena);
            EXPECT_EQ(CString(L"druga"), napomena);
        },
        &v);
}

// A formwork whose positions and the selected ones would pass 9999 is not offered.
TEST_F(OperacijeNadPozicijamaTest, PromenaBezPunihOplata)
{
    Pozicije({1, 2});
    const CId puna = Oplata();
    {
        // A separate manager in its own block, so the positions are written and the manager is
        // gone before the dialog takes its snapshot and opens.
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(puna));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        // Leaves room for exactly one more position: 9998 and 1 make 9999, which is allowed, while
        // 9998 and 2 make 10000.
        for (int b = 1; b <= 9998; ++b)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(b);
            lista->DodajNovi(p, mgr);
        }
        // The list is released before the formwork that it was taken from is closed.
        lista.reset();
        mgr.closeobj(o);
    }
    Vozac v;
    std::vector<int> ponudjeno;
    // Counts the formworks offered and does nothing else. It is registered before each click,
    // because a step is used up when it runs.
    auto broji = [&](CDialog& d)
    { ponudjeno.push_back((int)static_cast<CDlgPromenaPozicije&>(d).m_arrOplata.GetSize()); };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            Izaberi(dlg, {1});
            v.m_koraci[CDlgPromenaPozicije::IDD] = broji;
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
            Izaberi(dlg, {1, 2});
            v.m_koraci[CDlgPromenaPozicije::IDD] = broji;
            ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
        },
        &v);
    // With one position selected both formworks are offered; with two, the full one drops out and
    // the current one remains.
    EXPECT_EQ((std::vector<int>{2, 1}), ponudjeno);
}

// Asks the window itself rather than a member of the dialog, so the tests see what a user could
// actually operate.
bool Omogucen(CDialog& d, int id)
{
    return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd);
}

bool Oznacen(CDialog& d, int id)
{
    return d.IsDlgButtonChecked(id) == BST_CHECKED;
}

// One operation box at a time; the joint choice clears the single-formwork boxes and offers
// the group numberings, whose flags it does not leave behind.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogJednaOperacija)
{
    // The global keeps the choices of the last OK across dialogs and tests. Emptying it makes the
    // dialog open in its starting state whatever ran before.
    gSortPodesavanja = {};
    Pozicije({1, 2});
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                // No operation is ticked when the dialog opens, so there is nothing for OK to run.
                EXPECT_FALSE(Omogucen(d, IDOK));
                ui::test::Click(d.GetDlgItem(1247)->m_hWnd);
                EXPECT_TRUE(Omogucen(d, IDOK));
                ui::test::Click(d.GetDlgItem(1249)->m_hWnd);
                // The boxes exclude one another like radio buttons: ticking 1249 must take the
                // tick from 1247.
                EXPECT_FALSE(Oznacen(d, 1247));
                EXPECT_TRUE(Oznacen(d, 1249));
                EXPECT_FALSE(Omogucen(d, 1265));
                ui::test::Click(d.GetDlgItem(1273)->m_hWnd);
                for (int id : {1247, 1248, 1249, 1250, 1251})
                {
                    EXPECT_FALSE(Omogucen(d, id)) << id;
                    EXPECT_FALSE(Oznacen(d, id)) << id;
                }
                // The joint choice has just cleared the ticked box, so OK goes off again until a
                // group numbering is chosen.
                EXPECT_FALSE(Omogucen(d, IDOK));
                EXPECT_FALSE(Omogucen(d, 1153));
                ui::test::Click(d.GetDlgItem(1266)->m_hWnd);
                EXPECT_TRUE(Omogucen(d, 1153));
                EXPECT_TRUE(Omogucen(d, 1267));
                EXPECT_TRUE(Omogucen(d, IDOK));
                // Going back to the current formwork drops the group numbering that was ticked. OK
                // is disabled with it, which shows that no hidden choice remains to be run.
                ui::test::Click(d.GetDlgItem(1271)->m_hWnd);
                EXPECT_FALSE(Omogucen(d, IDOK));
                EXPECT_FALSE(Omogucen(d, 1153));
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
}

// The criteria are chosen with the buttons, not typed: a double click on a criterion opens no
// editor and leaves its text.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogKriterijumiSeNeKucaju)
{
    gSortPodesavanja = {};
    Pozicije({1, 2});
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                // The dynamic_cast checks that the control is really the grid class, and the
                // ASSERT after it stops the step before a null pointer is used.
                auto* g = dynamic_cast<CGridCtrl*>(d.GetDlgItem(10001));
                ASSERT_NE(nullptr, g);
                ASSERT_GT(g->GetRowCount(), 1);
                const CString tekst = g->GetItemText(1, 1);
                CRect r;
                ASSERT_TRUE(g->GetCellRect(1, 1, &r));
                // Mouse messages carry client coordinates. The middle of the cell is well inside
                // it, so the clicks cannot land on a border, which a grid may treat as resizing.
                const CPoint c = r.CenterPoint();
                ::SendMessageW(g->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
                ::SendMessageW(g->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
                ::SendMessageW(g->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(c.x, c.y));
                // Lets messages that were posted and not sent be handled, so an editor opened with
                // a delay would be there for the checks.
                ui::test::Pump();
                // An open cell editor would be a child window of the grid with this id, so its
                // absence is checked beside the cell's own editing state.
                EXPECT_EQ(nullptr, ::GetDlgItem(g->m_hWnd, IDC_INPLACE_CONTROL));
                EXPECT_FALSE(g->GetCell(1, 1)->IsEditing());
                EXPECT_EQ(tekst, g->GetItemText(1, 1));
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
}

// Each operation frees only its own number fields; the group list is for a group or all
// formworks; the joint choice frees the first number and, with equal numbers, its two boxes.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogPoljaPrateOperaciju)
{
    gSortPodesavanja = {};
    Pozicije({1, 2});
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                // All the controls watched. Each one missing from a step's list of enabled
                // controls must be disabled, so every row below is a full description of the
                // state.
                const std::vector<int> svi = {1148, 1149, 1150, 1151, 1152, 1153, 1255, 1247,
                                              1248, 1249, 1250, 1251, 1265, 1266, 1267, 1268};
                // The steps build on each other in one open dialog. For example 1272 is clicked
                // while 1251 is still ticked and must keep it, whereas 1273 clears it. A click of
                // 0 checks the state as opened.
                const struct
                {
                    int klik;
                    std::vector<int> omoguceni, oznaceni;
                } koraci[] = {
                    {0, {1247, 1248, 1249, 1250, 1251}, {}},
                    {1250, {1148, 1149, 1150, 1247, 1248, 1249, 1250, 1251}, {1250}},
                    {1251, {1151, 1152, 1247, 1248, 1249, 1250, 1251}, {1251}},
                    {1272, {1151, 1152, 1255, 1247, 1248, 1249, 1250, 1251}, {1251}},
                    {1273, {1255, 1265, 1266}, {}},
                    {1265, {1153, 1255, 1265, 1266}, {1265}},
                    {1266, {1153, 1255, 1265, 1266, 1267, 1268}, {1266}},
                    {1267, {1153, 1255, 1265, 1266, 1267, 1268}, {1266, 1267}},
                    {1271, {1247, 1248, 1249, 1250, 1251}, {}},
                };
                for (const auto& k : koraci)
                {
                    SCOPED_TRACE(k.klik);
                    if (k.klik) ui::test::Click(d.GetDlgItem(k.klik)->m_hWnd);
                    for (int id : svi)
                    {
                        const bool omogucen = std::count(k.omoguceni.begin(), k.omoguceni.end(), id) > 0;
                        EXPECT_EQ(omogucen, Omogucen(d, id)) << id;
                        // The number fields have ids below 1247 and no check state, so only their
                        // enabling is compared.
                        if (id < 1247) continue;
                        const bool oznacen = std::count(k.oznaceni.begin(), k.oznaceni.end(), id) > 0;
                        EXPECT_EQ(oznacen, Oznacen(d, id)) << id;
                    }
                }
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
}

// OK runs the checked operation: the unused positions leave the formwork; over a group the
// consecutive numbering, or the equal numbers (notes ignored when ticked), from the first number;
// the sort by the criteria numbers the formwork anew. The list shows the numbers after it.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogOkIzvrsavaOznacenuOperaciju)
{
    // The boxes to click in order, then the numbers expected in the current formwork and in the
    // second one of the group.
    const struct
    {
        const char* opis;
        std::vector<int> klikovi;
        std::vector<int> a, b;
    } slucajevi[] = {
        {"unused", {1248}, {2, 4}, {1, 3, 5, 6}},
        {"group numbering", {1273, 1265}, {1, 2, 3}, {4, 5, 6, 7}},
        {"equal numbers", {1273, 1266}, {1, 2, 3}, {4, 2, 5, 6}},
        {"equal numbers without notes", {1273, 1266, 1267}, {1, 2, 3}, {4, 2, 5, 3}},
        {"equal numbers without marks", {1273, 1266, 1268}, {1, 2, 3}, {4, 2, 5, 6}},
        {"sorted by the criteria", {1264}, {1, 2, 3}, {1, 3, 5, 6}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        OperacijeNadPozicijamaTest::TearDown();
        OperacijeNadPozicijamaTest::SetUp();
        gSortPodesavanja = {};
        Grupa(m_oplata, L"G");
        const CId druga = Oplata(L"G");
        const std::vector<CId> a = {Pozicija(2, 100), Pozicija(4, 200), Pozicija(9, 300)};
        // Bars for the first two positions leave the third unused, so the case that removes unused
        // positions takes away number 9. The second formwork has no bars, yet it must stay whole,
        // as that case works on the current formwork.
        Sipka(a[0], 1);
        Sipka(a[1], 1);
        const std::vector<CId> b = {Pozicija(1, 500, druga), Pozicija(3, 200, druga), Pozicija(5, 200, druga),
                                    Pozicija(6, 300, druga)};
        Izmeni(b[3], [](APozicijaSipke& z) { z.SetStrKomentar(L"druga"); });
        Vozac v;
        int otvoren = 0;
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
                {
                    ++otvoren;
                    for (int id : c.klikovi)
                    {
                        ui::test::Click(d.GetDlgItem(id)->m_hWnd);
                        // Entry 0 of the list stands for all formworks, so entry 1 is group G. It
                        // is chosen right after the scope, before the operation is ticked.
                        if (id == 1273) ui::test::SelectItem(d.GetDlgItem(1255)->m_hWnd, 1);
                    }
                    // The field for the first number is open for the group numberings alone. The
                    // other cases go straight to OK.
                    if (::IsWindowEnabled(d.GetDlgItem(1153)->m_hWnd))
                    {
                        ui::test::ReplaceText(d.GetDlgItem(1153)->m_hWnd, L"1");
                        // Moves the focus away so that the edit is left, as it would be by a user,
                        // before OK is pressed.
                        ui::test::Focus(d.GetDlgItem(IDOK)->m_hWnd);
                    }
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                };
                ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
                EXPECT_EQ(c.a, BrojeviOplate(dlg, m_oplata));
                EXPECT_EQ(c.b, Brojevi(dlg, b));
                // The list shows the numbers the operation left.
                std::vector<int> uListi;
                // Row 0 is the header. Column 0 has the number as text, and stoi skips spaces in
                // front of it.
                for (int r = 1; r < dlg.m_grid.GetRowCount(); ++r)
                    uListi.push_back(std::stoi(std::wstring(dlg.m_grid.GetItemText(r, 0).GetString())));
                std::vector<int> ocekivani = c.a;
                // Both sides are sorted, because the grid has its own row order while the expected
                // numbers follow the formwork's list.
                std::sort(ocekivani.begin(), ocekivani.end());
                std::sort(uListi.begin(), uListi.end());
                EXPECT_EQ(ocekivani, uListi);
            },
            &v);
        // The step must have run exactly once for the one click on the sort button.
        EXPECT_EQ(1, otvoren);
    }
}

// Equal numbers over a group: a position that differs from another only by its additional
// mark or only by its note takes that one's number when the sort dialog's box says to ignore
// that difference, and a number of its own otherwise.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogEqualNumbersIgnoreTheMarkOrTheNoteByTheirBoxes)
{
    // The boxes for ignored differences and the numbers expected in the second formwork. The first
    // formwork gets 1 and 2 in each case.
    const struct
    {
        const char* opis;
        std::vector<int> kutije;
        std::vector<int> b;
    } slucajevi[] = {
        {"neither ignored", {}, {3, 4}},
        {"marks ignored", {1268}, {1, 3}},
        {"notes ignored", {1267}, {3, 2}},
        {"both ignored", {1267, 1268}, {1, 2}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        OperacijeNadPozicijamaTest::TearDown();
        OperacijeNadPozicijamaTest::SetUp();
        gSortPodesavanja = {};
        Grupa(m_oplata, L"G");
        const CId druga = Oplata(L"G");
        const std::vector<CId> a = {Pozicija(1, 100), Pozicija(2, 200)};
        Izmeni(a[0], [](APozicijaSipke& p) { p.PostaviStrDodatnuOznaku(L"x"); });
        const std::vector<CId> b = {Pozicija(3, 100, druga), Pozicija(4, 200, druga)};
        Izmeni(b[1], [](APozicijaSipke& p) { p.SetStrKomentar(L"n"); });
        Vozac v;
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
                {
                    ui::test::Click(d.GetDlgItem(1273)->m_hWnd);
                    ui::test::SelectItem(d.GetDlgItem(1255)->m_hWnd, 1);
                    // Clicked before the two boxes for ignoring, since they are enabled only while
                    // the equal numbering is ticked.
                    ui::test::Click(d.GetDlgItem(1266)->m_hWnd);
                    for (int id : c.kutije)
                        ui::test::Click(d.GetDlgItem(id)->m_hWnd);
                    ui::test::ReplaceText(d.GetDlgItem(1153)->m_hWnd, L"1");
                    ui::test::Focus(d.GetDlgItem(IDOK)->m_hWnd);
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                };
                ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
                EXPECT_EQ((std::vector<int>{1, 2}), Brojevi(dlg, a));
                EXPECT_EQ(c.b, Brojevi(dlg, b));
            },
            &v);
    }
}

// When the operation takes away the current position, the row that takes its place fills the
// panel and the preview.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogPanelSledecePozicije)
{
    gSortPodesavanja = {};
    const CId sa = Pozicija(2, 100), bez = Pozicija(4, 300);
    Sipka(sa, 1);
    Izmeni(sa, [](APozicijaSipke& z) { z.SetStrKomentar(L"sa sipkom"); });
    Izmeni(bez, [](APozicijaSipke& z) { z.SetStrKomentar(L"bez sipke"); });
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Makes the position without a bar current, which is the one the operation removes.
            Izaberi(dlg, {2});
            CString napomena;
            dlg.m_editNapomena.GetWindowText(napomena);
            ASSERT_EQ(CString(L"bez sipke"), napomena);
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                ui::test::Click(d.GetDlgItem(1248)->m_hWnd);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            ASSERT_EQ(1, dlg.m_PozicijeIdArr.GetSize());
            EXPECT_EQ(sa, dlg.TekucaPozicija());
            // The id remembered for selection must follow as well, or it would still name the
            // position just removed.
            EXPECT_EQ(sa, dlg.m_idPozicijeZaIzbor);
            dlg.m_editNapomena.GetWindowText(napomena);
            EXPECT_EQ(CString(L"sa sipkom"), napomena);
            auto* p = static_cast<APozicijaSipke*>(dlg.m_manager.getobjR(sa));
            const double duzina = p->GetGeometrijuSipke().Duzina();
            dlg.m_manager.closeobj(p);
            // The preview is compared by the length of its bar. The two positions were made with
            // 100 and 300, so a preview left from the removed one would differ.
            EXPECT_NEAR(duzina, dlg.m_pregled.DajGeometriju().Duzina(), 1e-9);
        },
        &v);
}

// A shift onto a number outside its range is refused with a message; a free one is made.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogPomeraj)
{
    gSortPodesavanja = {};
    const auto ids = Pozicije({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20});
    Vozac v;
    // Builds a step that shifts 1 to 10 onto the given first number. The fields must open with the
    // lowest and highest numbers in use, 1 and 20, before they are set.
    auto pomeri = [&](int na)
    {
        return [na](CDialog& d)
        {
            auto& s = static_cast<CDlgSortPozicija&>(d);
            ui::test::Click(d.GetDlgItem(1250)->m_hWnd);
            EXPECT_DOUBLE_EQ(1, s.m_edit[0].GetValue());
            EXPECT_DOUBLE_EQ(20, s.m_edit[1].GetValue());
            s.m_edit[1].SetValue(10);
            s.m_edit[2].SetValue(na);
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        };
    };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // The range 1 to 10 would become 11 to 20, and 20 belongs to a position outside the
            // range. The whole shift is refused and 1 stays 1.
            v.m_koraci[CDlgSortPozicija::IDD] = pomeri(11);
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            ASSERT_EQ(1u, v.m_poruke.size());
            EXPECT_EQ(L"Zadati pomeraj ne moze da se izvrsi jer dovodi do preklapanja rednih brojeva.",
                      v.m_poruke[0].tekst);
            EXPECT_EQ(L"Upozorenje", v.m_poruke[0].naslov);
            EXPECT_EQ(1, Broj(dlg, ids[0]));
            // From 21 the range ends at 30, which passes over 20 without touching it. The message
            // count must stay at one.
            v.m_koraci[CDlgSortPozicija::IDD] = pomeri(21);
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            EXPECT_EQ((std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 20}), Brojevi(dlg, ids));
            EXPECT_EQ(1u, v.m_poruke.size());
        },
        &v);
}

// Leaving the first or the last number of the shifted range bounds the target by the range's
// width: first + 9999 - last; another edit left bounds nothing anew.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogGornjaGranicaPomeraja)
{
    gSortPodesavanja = {};
    Pozicije({1, 2, 20});
    // The field to edit, its new text and the upper bound of the target expected after leaving it.
    // An id of -1 checks the state without typing.
    const struct
    {
        const char* opis;
        int edit;
        const wchar_t* tekst;
        double najvise;
    } slucajevi[] = {
        {"as opened", -1, L"", 1 - 20 + 9999},    {"first 5", 1148, L"5", 5 - 20 + 9999},
        {"last 8", 1149, L"8", 5 - 8 + 9999},     {"first 1", 1148, L"1", 1 - 8 + 9999},
        {"the target", 1150, L"3", 1 - 8 + 9999},
    };
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                auto& s = static_cast<CDlgSortPozicija&>(d);
                ui::test::Click(d.GetDlgItem(1250)->m_hWnd);
                for (const auto& c : slucajevi)
                {
                    SCOPED_TRACE(c.opis);
                    if (c.edit > 0)
                    {
                        ui::test::Focus(d.GetDlgItem(c.edit)->m_hWnd);
                        ui::test::ReplaceText(d.GetDlgItem(c.edit)->m_hWnd, c.tekst);
                        // The bound is worked out when a field loses the focus, so the text alone
                        // would not change it.
                        ui::test::Focus(d.GetDlgItem(IDOK)->m_hWnd);
                    }
                    EXPECT_DOUBLE_EQ(1, s.m_edit[2].GetMinRange());
                    EXPECT_DOUBLE_EQ(c.najvise, s.m_edit[2].GetMaxRange());
                }
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
}

// A group whose formworks hold no positions offers no range: once the scope is chosen again the
// shift and the consecutive numbering and their edits are disabled (the group's combo alone sets
// only the ranges); back on a group with positions they are enabled again.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogGrupaBezPozicija)
{
    gSortPodesavanja = {};
    Grupa(m_oplata, L"G");
    Oplata(L"H");
    Pozicije({1, 2, 3});
    std::vector<std::string> stanja;
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                // Writes the state of the two operation boxes and the three shift fields as five
                // characters, 1 for enabled, so each stage can be compared as one string.
                auto omoguceni = [&]
                {
                    std::string s;
                    for (int id : {1250, 1251, 1148, 1149, 1150})
                        s += ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd) ? '1' : '0';
                    return s;
                };
                ui::test::Click(d.GetDlgItem(1250)->m_hWnd);
                stanja.push_back(omoguceni());
                ui::test::Click(d.GetDlgItem(1272)->m_hWnd);
                auto* grupe = static_cast<CComboBox*>(d.GetDlgItem(1255));
                const int g = grupe->FindStringExact(-1, L"G"), h = grupe->FindStringExact(-1, L"H");
                // FindStringExact gives -1 for a missing entry. The step stops here instead of
                // selecting a wrong group.
                ASSERT_TRUE(g >= 0 && h >= 0);
                ui::test::SelectItem(grupe->m_hWnd, h);
                // Choosing the empty group in the list does not yet disable anything. The
                // following click on the scope does.
                stanja.push_back(omoguceni());
                ui::test::Click(d.GetDlgItem(1272)->m_hWnd);
                stanja.push_back(omoguceni());
                ui::test::SelectItem(grupe->m_hWnd, g);
                ui::test::Click(d.GetDlgItem(1272)->m_hWnd);
                stanja.push_back(omoguceni());
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
    // Four stages: shift ticked, empty group chosen, scope clicked again, group with positions and
    // scope clicked. In the last, the fields are open again without ticking the shift anew.
    EXPECT_EQ((std::vector<std::string>{"11111", "11111", "00000", "11111"}), stanja);
}

// The numbers a shift vacates are free for it. Over a group it is checked in every formwork of
// it: numbers free in the current one but taken in another refuse it; a free target shifts the
// range in all of them.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogPomerajGrupe)
{
    // The shift takes the range 1 to 3 in each case. The case says whether it covers the group,
    // the first number to shift to, both formworks' numbers afterwards and how many messages
    // appear.
    struct Slucaj
    {
        const char* opis;
        bool grupa;
        int na;
        std::vector<int> a, b;
        size_t poruka;
    };
    // Shifting onto 2 works, as 2 and 3 are vacated by the range itself. For the group to 4, the
    // other formwork's 2 would become 5, which is taken there, so neither formwork changes. To 11,
    // that 2 becomes 12 and its 5, outside the range, stays.
    const Slucaj slucajevi[] = {
        {"the current formwork alone", false, 4, {4, 5, 6}, {2, 5}, 0},
        {"onto the range itself", false, 2, {2, 3, 4}, {2, 5}, 0},
        {"the group, taken in the other formwork", true, 4, {1, 2, 3}, {2, 5}, 1},
        {"the group, free", true, 11, {11, 12, 13}, {12, 5}, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        OperacijeNadPozicijamaTest::TearDown();
        OperacijeNadPozicijamaTest::SetUp();
        gSortPodesavanja = {};
        Grupa(m_oplata, L"G");
        const CId druga = Oplata(L"G");
        const std::vector<CId> a = Pozicije({1, 2, 3});
        const std::vector<CId> b = {Pozicija(2, 500, druga), Pozicija(5, 200, druga)};
        Vozac v;
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
                {
                    auto& s = static_cast<CDlgSortPozicija&>(d);
                    // The scope is chosen before the operation and the numbers, because the ranges
                    // of the fields follow the scope.
                    if (c.grupa)
                    {
                        ui::test::Click(d.GetDlgItem(1272)->m_hWnd);
                        ui::test::SelectItem(d.GetDlgItem(1255)->m_hWnd, 1);
                    }
                    ui::test::Click(d.GetDlgItem(1250)->m_hWnd);
                    s.m_edit[0].SetValue(1);
                    s.m_edit[1].SetValue(3);
                    s.m_edit[2].SetValue(c.na);
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                };
                ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
                EXPECT_EQ(c.poruka, v.m_poruke.size());
                EXPECT_EQ(c.a, Brojevi(dlg, a));
                EXPECT_EQ(c.b, Brojevi(dlg, b));
            },
            &v);
    }
}

// The buttons that move a criterion show their arrows.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogIkoneStrelica)
{
    // Reaches a protected member of the button without changing its class. Naming the member
    // through a derived type satisfies the access rule, and the resulting pointer belongs to the
    // base, so it can be applied to a plain button.
    struct Ikona : CButtonST
    {
        static HICON Od(const CButtonST& b) { return b.*&Ikona::m_hIconIn; }
    };
    gSortPodesavanja = {};
    Pozicije({1});
    Vozac v;
    int otvoren = 0;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                ++otvoren;
                auto& s = static_cast<CDlgSortPozicija&>(d);
                // Both icons must exist first; otherwise two null handles would compare equal and
                // the checks below would pass with no arrow shown.
                ASSERT_TRUE(CButtonST::hIconGore && CButtonST::hIconDole);
                EXPECT_EQ(CButtonST::hIconGore, Ikona::Od(s.m_btnGore));
                EXPECT_EQ(CButtonST::hIconDole, Ikona::Od(s.m_btnDole));
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
    EXPECT_EQ(1, otvoren);
}

// Reversing marks the criterion; the order and the marks come back after OK, not after Cancel.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogKriterijumi)
{
    gSortPodesavanja = {};
    Pozicije({1});
    Vozac v;
    // The right click opens the menu for reversing, and the driver answers it with its item 0,
    // which turns the criterion round.
    auto desniKlik = [](CDlgSortPozicija& s, int red)
    {
        CRect r;
        ASSERT_TRUE(s.m_grid.GetCellRect(red, 1, &r));
        ui::test::MouseClick(s.m_grid.m_hWnd, r.CenterPoint(), ui::test::Button::Right);
        ui::test::Pump();
    };
    std::vector<std::vector<std::wstring>> redovi;
    // Adds one snapshot of the four criterion texts. It is called four times in all over the three
    // openings.
    auto procitaj = [&](CDlgSortPozicija& s)
    {
        redovi.emplace_back();
        for (int r = 1; r <= 4; ++r)
            redovi.back().push_back(s.m_grid.GetItemText(r, 1).GetString());
    };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                auto& s = static_cast<CDlgSortPozicija&>(d);
                procitaj(s);
                desniKlik(s, 4);
                desniKlik(s, 1);
                // The last right click was on row 1, so row 4 is made the focus cell before the up
                // button moves it.
                s.m_grid.SetFocusCell(4, 1);
                ui::test::Click(d.GetDlgItem(1253)->m_hWnd);
                procitaj(s);
                // Sorting is ticked so that OK has an operation to run and the dialog is accepted
                // with its new order.
                ui::test::Click(d.GetDlgItem(1264)->m_hWnd);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                auto& s = static_cast<CDlgSortPozicija&>(d);
                procitaj(s);
                // Moves a criterion and cancels. The third opening must not show this move.
                ui::test::Click(d.GetDlgItem(1252)->m_hWnd);
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            { procitaj(static_cast<CDlgSortPozicija&>(d)); };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
    const std::vector<std::wstring> pocetni = {
        L"Uzengije stavi na kraj liste  ", L"Sortirati prema tipu armature  ",
        L"Sortirati prema precniku armature  \u02C4", L"Sortirati prema duzini sipke  \u02C4"};
    // Length was reversed in row 4 and then moved up to row 3, ahead of diameter. The stirrup
    // criterion shows its reversal as a star instead of an arrow.
    const std::vector<std::wstring> posle = {
        L"Uzengije stavi na kraj liste  *", L"Sortirati prema tipu armature  ",
        L"Sortirati prema duzini sipke  \u02C5", L"Sortirati prema precniku armature  \u02C4"};
    EXPECT_EQ((std::vector<std::vector<std::wstring>>{pocetni, posle, posle, posle}), redovi);
}

// Up is off on the first criterion and down on the last, both on between; a move keeps the
// moved criterion chosen, and up on the first row moves nothing.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogGoreIDoleNaKrajevimaListe)
{
    gSortPodesavanja = {};
    Pozicije({1});
    Vozac v;
    // One snapshot: whether up and down are enabled, the chosen row and the text of the first row.
    // The defaulted comparison is what lets EXPECT_EQ compare whole lists.
    struct SStanje
    {
        bool gore, dole;
        int red;
        std::wstring prvi;
        bool operator==(const SStanje&) const = default;
    };
    std::vector<SStanje> stanja;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                auto& s = static_cast<CDlgSortPozicija&>(d);
                // Button 1253 moves up and 1252 down, so the first two values are in the order of
                // the struct's fields.
                auto zapamti = [&]
                {
                    stanja.push_back({Omogucen(d, 1253), Omogucen(d, 1252), s.m_nIzabraniKriterijum,
                                      s.m_grid.GetItemText(1, 1).GetString()});
                };
                auto izaberi = [&](int red)
                {
                    CRect r;
                    ASSERT_TRUE(s.m_grid.GetCellRect(red, 1, &r));
                    ui::test::MouseClick(s.m_grid.m_hWnd, r.CenterPoint(), ui::test::Button::Left);
                    ui::test::Pump();
                    zapamti();
                };
                zapamti();
                izaberi(2);
                izaberi(4);
                izaberi(3);
                izaberi(1);
                // Row 1 is chosen here, so up has nowhere to go and the next snapshot must equal
                // the one before it.
                ui::test::Click(d.GetDlgItem(1253)->m_hWnd);
                zapamti();
                // Down takes the stirrup criterion from row 1 to row 2. The steel criterion
                // becomes first, which the last four snapshots show... the chosen row follows to
                // 2.
                ui::test::Click(d.GetDlgItem(1252)->m_hWnd);
                zapamti();
                izaberi(4);
                ui::test::Click(d.GetDlgItem(1253)->m_hWnd);
                zapamti();
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
    const std::wstring uzengije = L"Uzengije stavi na kraj liste  ", tip = L"Sortirati prema tipu armature  ";
    // Nine snapshots: one at opening, four selections, the up without effect, the down, one more
    // selection and the final up from row 4 to row 3.
    EXPECT_EQ((std::vector<SStanje>{{false, true, 1, uzengije},
                                    {true, true, 2, uzengije},
                                    {true, false, 4, uzengije},
                                    {true, true, 3, uzengije},
                                    {false, true, 1, uzengije},
                                    {false, true, 1, uzengije},
                                    {true, true, 2, tip},
                                    {true, false, 4, tip},
                                    {true, true, 3, tip}}),
              stanja);
}

// Each group once, formworks without one behind the all-formworks entry.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogGrupe)
{
    gSortPodesavanja = {};
    Pozicije({1});
    Grupa(m_oplata, L"G");
    // A second formwork in G must not add another entry, and the one with no group must not add an
    // empty one.
    Oplata(L"G");
    Oplata(L"");
    Oplata(L"H");
    Vozac v;
    std::vector<std::wstring> grupe;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                auto& s = static_cast<CDlgSortPozicija&>(d);
                for (int i = 0; i < s.m_cmbGrupa.GetCount(); ++i)
                {
                    CString t;
                    s.m_cmbGrupa.GetLBText(i, t);
                    grupe.push_back(t.GetString());
                }
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
        },
        &v);
    EXPECT_EQ((std::vector<std::wstring>{L"<sve oplate>", L"G", L"H"}), grupe);
}
// The formworks choice kept from the last OK opens the sort dialog: its radio ticked, the
// group list open to it only past the current formwork.
TEST_F(OperacijeNadPozicijamaTest, SortDijalogOtvaraZadrzaniIzborOplata)
{
    Pozicije({1});
    Grupa(m_oplata, L"G");
    for (int izbor : {0, 1, 2})
    {
        gSortPodesavanja = {};
        gSortPodesavanja.m_nIzborOplata = izbor;
        Vozac v;
        // Values of -1 match no choice, so the checks below fail if the dialog's step never ran.
        int radio = -1, clan = -1;
        bool grupa = false;
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
                {
                    auto& s = static_cast<CDlgSortPozicija&>(d);
                    // The three radio ids follow one another, so the distance from 1271 gives the
                    // choice 0, 1 or 2.
                    for (int id = 1271; id <= 1273; ++id)
                        if (d.IsDlgButtonChecked(id)) radio = id - 1271;
                    clan = s.m_nIzborOplata;
                    grupa = ::IsWindowEnabled(s.m_cmbGrupa.m_hWnd);
                };
                ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            },
            &v);
        EXPECT_EQ(izbor, radio) << izbor;
        EXPECT_EQ(izbor, clan) << izbor;
        EXPECT_EQ(izbor > 0, grupa) << izbor;
    }
    // Leaves the global empty again, as the loop ended with a kept choice of 2.
    gSortPodesavanja = {};
}
// The sort dialog worked control by control over three formworks (two of a group), with its
// criteria grid and members beside the controls; its OK over the choices left, and the positions
// of the positions dialog's transaction after it.
TEST_F(OperacijeNadPozicijamaTest, EveryControlOfTheSortDialog)
{
    gSortPodesavanja = {};
    const CId druga = Oplata(L"G"), treca = Oplata(L"G");
    Pozicija(3, 250), Pozicija(1, 120), Pozicija(2, 180);
    Pozicija(2, 90, druga), Pozicija(5, 300, druga);
    Pozicija(1, 70, treca), Pozicija(4, 60, treca);
    // Six significant digits keep small floating-point differences out of the text that is
    // compared with the stored sample.
    const auto broj = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", x);
        return std::string(b);
    };
    // Lists each formwork with its positions as number and length, in list order. It reads through
    // the manager it is given, so with the dialog's manager it shows changes that Cancel has not
    // yet discarded.
    const auto popis = [&](CBaseManager& mgr)
    {
        std::string r;
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
        mgr.closeobj(d);
        for (int i = 0; i < oplate->BrojElemenata(); ++i)
        {
            const auto* o = static_cast<const COplata*>(mgr.getobjR(oplate->DajId(i)));
            // The list of positions is taken while the formwork is open, and is used on its own
            // after the formwork is closed.
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
            r += "formwork " + std::to_string(i);
            mgr.closeobj(o);
            for (int j = 0; j < pozicije->BrojElemenata(); ++j)
            {
                const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(pozicije->DajId(j)));
                r += " " + std::to_string(p->GetRedniBroj()) + ":" + broj(p->GetGeometrijuSipke().Duzina());
                mgr.closeobj(p);
            }
            r += "\n";
        }
        return r;
    };
    std::string zapis;
    Vozac v;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
            {
                auto& s = static_cast<CDlgSortPozicija&>(d);
                stanje::SOpcije o;
                o.dugmad = {1253, 1252};
                o.unosi = {L"0", L"7", L"-3"};
                // Adds what the controls do not show: the grid with selected cells starred, the
                // ticked operations, the criteria with r for reversed, and the dialog's other
                // members.
                o.dodatno = [&]
                {
                    std::string r;
                    for (int red = 0; red < s.m_grid.GetRowCount(); ++red)
                    {
                        r += "row " + std::to_string(red);
                        for (int k = 0; k < s.m_grid.GetColumnCount(); ++k)
                            r += std::string(" |") + (s.m_grid.IsCellSelected(red, k) ? "*" : "") +
                                 uzorak::Utf8(s.m_grid.GetItemText(red, k).GetString());
                        r += "\n";
                    }
                    r += "operations";
                    for (int x : s.m_operacije)
                        r += " " + std::to_string(x);
                    r += " criteria";
                    for (size_t i = 0; i < s.m_KriterijumiArr.size(); ++i)
                        r += " " + std::to_string(s.m_KriterijumiArr[i]) + (s.m_ObrnutoArr[i] ? "r" : "");
                    r += " chosen=" + std::to_string(s.m_nIzabraniKriterijum) +
                         " formworks=" + std::to_string(s.m_nIzborOplata) +
                         " ignore=" + std::to_string(s.m_bZanemaritiNapomene) + "/" +
                         std::to_string(s.m_bZanemaritiOznake) +
                         " total=" + std::to_string(s.m_nUkupnoPozicija) + "\n";
                    return r;
                };
                // Starts the record anew with the result of working the controls. Everything later
                // is appended, so the order of these lines is part of the compared text.
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                for (const auto& p : v.m_poruke)
                    zapis += "message \"" + uzorak::Utf8(p.tekst) + "\" " + uzorak::Utf8(p.naslov) + "\n";
                // The steps leave no operation ticked: sorting is ticked again for OK.
                if (!d.IsDlgButtonChecked(1264))
                {
                    // State taken before the click, so that just the differences it causes are
                    // written.
                    const auto pre = stanje::Stanje(d.m_hWnd, o);
                    ui::test::Click(d.GetDlgItem(1264)->m_hWnd);
                    zapis += "== click 1264\n" + stanje::Promene(pre, stanje::Stanje(d.m_hWnd, o));
                }
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                zapis += d.IsEnded() ? "== ok\n" : "== ok refused, cancel\n";
                // If OK was refused the dialog is still open, and Cancel is pressed so that the
                // modal call can end.
                if (!d.IsEnded()) ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            };
            ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
            // Read while the positions dialog is open, since its Cancel discards the sorted
            // numbers.
            zapis += popis(dlg.m_manager);
        },
        &v);
    // The kept choices are read after both dialogs have closed, as they outlive them.
    zapis += "kept formworks=" + std::to_string(gSortPodesavanja.m_nIzborOplata) + " criteria";
    for (size_t i = 0; i < gSortPodesavanja.m_kriterijumi.size(); ++i)
        zapis += " " + std::to_string(gSortPodesavanja.m_kriterijumi[i]) +
                 (i < gSortPodesavanja.m_obrnuto.size() && gSortPodesavanja.m_obrnuto[i] ? "r" : "");
    uzorak::Proveri("command/positions/tests/uzorci/SortPozicija.txt", zapis + "\n");
}
// The number edits of the increment and of the consecutive numbering, each worked with its box
// ticked (the other boxes left alone), then OK and the numbers of the current formwork.
TEST_F(OperacijeNadPozicijamaTest, TheNumberEditsOfTheSortDialogWithTheirOperation)
{
    // The operation box to tick, the name of the sample file, and the texts typed into its fields
    // before OK.
    struct Slucaj
    {
        int operacija;
        const char* ime;
        std::vector<std::pair<int, const wchar_t*>> konacno;
    };
    const Slucaj slucajevi[] = {{1250, "SortUvecanje", {{1148, L"2"}, {1149, L"4"}, {1150, L"10"}}},
                                {1251, "SortUzastopni", {{1151, L"2"}, {1152, L"7"}}}};
    // The positions dialog's Cancel leaves them as they were for the next case.
    const std::vector<CId> ids = Pozicije({2, 4, 7});
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gSortPodesavanja = {};
        std::string zapis;
        Vozac v;
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                v.m_koraci[CDlgSortPozicija::IDD] = [&](CDialog& d)
                {
                    ui::test::Click(d.GetDlgItem(c.operacija)->m_hWnd);
                    stanje::SOpcije o;
                    // The controls to leave alone include the scope radios and the operation
                    // boxes, so that working the rest does not take the tick from the operation
                    // under test.
                    o.preskoci = {1271, 1272, 1273, 1247, 1248, 1249, 1250,
                                  1251, 1264, 1265, 1266, 1255, 10001};
                    o.unosi = {L"0", L"3", L"-3", L"9999", L"5"};
                    zapis = stanje::Isprobaj(d.m_hWnd, o);
                    // Then the numbers the operation is run with.
                    for (const auto& [id, tekst] : c.konacno)
                    {
                        const auto pre = stanje::Stanje(d.m_hWnd, o);
                        ui::test::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
                        // The focus goes to another control, not to OK, so that the effect of
                        // leaving the field is recorded apart from pressing OK.
                        ui::test::Focus(d.GetDlgItem(1264)->m_hWnd);
                        ui::test::Pump();
                        zapis += "== type " + std::to_string(id) + " \"" + uzorak::Utf8(tekst) + "\"\n" +
                                 stanje::Promene(pre, stanje::Stanje(d.m_hWnd, o));
                    }
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                    zapis += d.IsEnded() ? "== ok\n" : "== ok refused, cancel\n";
                    if (!d.IsEnded()) ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                };
                ui::test::Click(dlg.GetDlgItem(1103)->m_hWnd);
                zapis += "numbers";
                for (const CId& id : ids)
                {
                    auto* p = static_cast<APozicijaSipke*>(dlg.m_manager.getobjR(id));
                    // A position that cannot be opened is written as -1, which keeps it apart from
                    // any number in use.
                    zapis += " " + std::to_string(p ? p->GetRedniBroj() : -1);
                    dlg.m_manager.closeobj(p);
                }
            },
            &v);
        for (const auto& p : v.m_poruke)
            zapis += "\nmessage \"" + uzorak::Utf8(p.tekst) + "\" " + uzorak::Utf8(p.naslov);
        uzorak::Proveri(std::string("command/positions/tests/uzorci/") + c.ime + ".txt", zapis + "\n");
    }
}
// The position change dialog worked control by control from one selected position and from
// two, with the formwork and number it would hand on; then OK and the numbers of each formwork.
TEST_F(OperacijeNadPozicijamaTest, EveryControlOfThePositionChangeDialog)
{
    const struct
    {
        const char* ime;
        std::vector<int> redovi;
    } slucajevi[] = {{"PromenaJedne", {1}}, {"PromenaDve", {1, 2}}};
    Pozicije({1, 2, 5});
    const CId druga = Oplata();
    Pozicije({1, 9999}, druga);
    const CId prazna = Oplata();
    const std::vector<CId> oplate = {m_oplata, druga, prazna};
    // Names a formwork by its place in the test's own list instead of its id, so the record does
    // not depend on id values. A null id gives none, and an unknown one gives other.
    const auto indeks = [&](const CId& id)
    {
        for (size_t i = 0; i < oplate.size(); ++i)
            if (oplate[i] == id) return std::to_string(i);
        return std::string(id.IsNull() ? "none" : "other");
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        std::string zapis;
        Vozac v;
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                v.m_koraci[CDlgPromenaPozicije::IDD] = [&](CDialog& d)
                {
                    auto& p = static_cast<CDlgPromenaPozicije&>(d);
                    stanje::SOpcije o;
                    o.stavki = 4;
                    // Adds the formworks offered, the current target and how many numbers are
                    // listed, so that each control's effect on them is part of the record.
                    o.dodatno = [&]
                    {
                        std::string r = "offered";
                        for (int i = 0; i < p.m_arrOplata.GetSize(); ++i)
                            r += " " + indeks(p.m_arrOplata[i]);
                        return r + " target " + indeks(p.m_idOdredisneOplate) + " numbers " +
                               std::to_string(p.m_cmbBroj.GetCount()) + "\n";
                    };
                    zapis = stanje::Isprobaj(d.m_hWnd, o);
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                    // The dialog object still exists inside its step, so the target and number it
                    // would hand on can be read after OK.
                    zapis += "== ok target " + indeks(p.m_idOdredisneOplate) + " number " +
                             std::to_string(p.m_nNoviRedniBroj) + "\n";
                };
                Izaberi(dlg, c.redovi);
                ui::test::Click(dlg.GetDlgItem(1102)->m_hWnd);
                for (size_t i = 0; i < oplate.size(); ++i)
                {
                    zapis += "formwork " + std::to_string(i);
                    // The numbers are read before the positions dialog is cancelled, so both cases
                    // start from the same drawing while each records its own result.
                    for (int b : BrojeviOplate(dlg, oplate[i]))
                        zapis += " " + std::to_string(b);
                    zapis += "\n";
                }
            },
            &v);
        for (const auto& p : v.m_poruke)
            zapis += "message \"" + uzorak::Utf8(p.tekst) + "\" " + uzorak::Utf8(p.naslov) + "\n";
        uzorak::Proveri(std::string("command/positions/tests/uzorci/") + c.ime + ".txt", zapis);
    }
}
} // namespace OperacijeNadPozicijamaTests
