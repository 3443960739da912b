// The constant series in section dialog: its two types, the opening without an eligible
// position and the typical bar, the position list and the formworks, the view angles, the dot
// radius of the series in cross section, the offset edits that follow the sides and the editing
// of several series.
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "testkit/PozicijeOplataFixture.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <numbers>
#include <vector>

namespace KonstSerijaPoDlgTests
{
using Dlg = CKonstSerijaPoDlg;

// Every test builds a Dlg, hands its steps to Pokreni or to a driver of its own, and checks the
// dialog's members from inside the steps while DoModal is still running. The steps therefore end
// by closing the dialog, through EndDialog, a button or a command. What must outlast the dialog is
// read afterwards from the Dlg object, its statics or the document in m_db.
class KonstSerijaPoDlgTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)0x10007);
        CIzborCrtaZaPrikazDlg::RegistrujResurse((HINSTANCE)0x10007);
        // The module-wide values as the module loads them.
        Dlg::s_bProcentualno = Dlg::s_bObostrano = Dlg::s_bRucnoPodesavanje = 0;
        // These statics outlive a dialog, so without the reset a box ticked in one test would open
        // ticked in the next. s_bSpecifikacija is not in the list because the constructor sets it
        // from the type: 1 for type 1 and 0 for type 2.
        Dlg::s_nPrikazPozicije = 0;
        Dlg::s_nPrikazSerije = 1;
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // One drawing unit is 0.01 m, which is 10 mm. The expected numbers in the tests below rest
        // on it: 5 mm become 0.5 units, and a bar of 16 mm has a radius of 0.8 units.
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    static CLinijaSerije Linija(CTacka const& a, CTacka const& b)
    {
        CLinijaSerije l;
        // EXPECT and not ASSERT, because a gtest ASSERT can stand only in a function that returns
        // void. A failed SetDuz is reported, and the line is still returned. The normal is the z
        // axis, so the line lies in the xy plane.
        EXPECT_TRUE(l.SetDuz(CDuz(a, b), CVektor::zVektor, CToler::gDefltTol));
        return l;
    }
    // Shows the dialog of a new series along x with the steps; its result.
    INT_PTR Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci, bool nova = true)
    {
        // A driver for one showing, so that Failures below speaks of this run alone, even when a
        // test shows the same dialog several times.
        ui::test::Driver driver;
        // The steps are registered before DoModal, which does not return until the dialog is
        // closed. The cast holds because the dialog shown under Dlg::IDD is the Dlg passed in.
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        // Pass false for nova when the dialog already has its content: a line of the test's own,
        // series loaded for editing, or the state of an earlier showing. Otherwise the line from 0
        // to 1000 would be loaded over it.
        if (nova) dlg.UcitajLinijuSerije(Linija(CTacka(0, 0, 0), CTacka(1000, 0, 0)), 1);
        const INT_PTR r = dlg.DoModal();
        EXPECT_TRUE(driver.Failures().empty());
        return r;
    }
    // The control must exist in the dialog, since the result of GetDlgItem is used unchecked. This
    // holds for the other helpers that take an id as well.
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    // Asks the window itself, so it also works for controls that the tests know by a bare number
    // and not by a member.
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }
    // Types the text into the edit and leaves it, so that it commits.
    static void Kucaj(CDialog& d, int id, const wchar_t* tekst)
    {
        ui::test::Focus(d.GetDlgItem(id)->m_hWnd);
        ui::test::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        // The comment box is just a place for the focus to go. Typing into kKomentar with this
        // helper would not move the focus, so the commit that comes with leaving the field would
        // not follow.
        ui::test::Focus(d.GetDlgItem(Dlg::kKomentar)->m_hWnd);
    }
    static void Klik(CDialog& d, int id) { ui::test::Click(d.GetDlgItem(id)->m_hWnd); }
    // A line along x of the length with the height.
    static CLinijaSerije LinijaSaVisinom(double duzina, double visina, int tip)
    {
        CLinijaSerije l = Linija(CTacka(0, 0, 0), CTacka(duzina, 0, 0));
        // The type has the same numbers as the constructor of the dialog: tests with Dlg(1) pass 1
        // here and tests with Dlg(2) pass 2.
        EXPECT_TRUE(l.SetDuzinaVisine(visina, (EtipSerije)tip, CToler::gDefltTol));
        return l;
    }
    // Copies the nodes of the line's polyline in order. The copy stays as it was when the line is
    // later moved or reshaped, so two snapshots can be compared to tell whether an edit changed
    // the geometry.
    static std::vector<CTacka> Tacke(CLinijaSerije const& l)
    {
        std::vector<CTacka> t;
        for (int i = 0; i < l.GetPoli3d().BrojCvorova(); ++i)
            t.push_back(l.GetPoli3d().GetCvor(i));
        return t;
    }
    // The order is left, right, up, down and then the common value. When the four sides differ the
    // common value is 1e20, so {10, 0, 0, 0, 1e20} means that just the left side was moved by 10.
    static std::vector<double> Ofseti()
    {
        return {Dlg::s_dOfsetLevo, Dlg::s_dOfsetDesno, Dlg::s_dOfsetGore, Dlg::s_dOfsetDole,
                Dlg::s_dOfsetSvi};
    }
    // The series of the position's list i.
    std::vector<CId> Serije(CId const& pozicija) { return Lista(pozicija, 1); }
    // IsWindowVisible also asks for visible parents, so the answer has a meaning only inside the
    // steps, while the dialog is on the screen.
    static bool Vidljiv(CDialog& d, int id) { return ::IsWindowVisible(d.GetDlgItem(id)->m_hWnd); }
    // The numbers of the list's rows.
    static std::vector<int> Brojevi(Dlg& d)
    {
        // Read from the array behind the list and not from the grid. The grid has a heading in row
        // 0, so the entry at index i stands in grid row i + 1, and PromenaReda takes the grid row.
        std::vector<int> b;
        for (int i = 0; i < d.m_nizPozicija.GetSize(); ++i)
            b.push_back(d.m_nizPozicija[i].m_nRedniBroj);
        return b;
    }
    CId TekucaOplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    void PostaviTekucuOplatu(CId const& id)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(id);
        mgr.closeobj(d);
    }
    bool Postoji(CId const& id)
    {
        // A manager of its own for the query. An erased id gives a null object, and then there is
        // nothing to close; an object that was opened for reading must be closed again, or a later
        // opening for writing could be refused.
        CBaseManager mgr(&m_db);
        S4Object* o = mgr.getobjR(id);
        if (o) mgr.closeobj(o);
        return o != nullptr;
    }
};

TEST_F(KonstSerijaPoDlgTest, TheTwoTypesCaptionTheirBoxAndStartTheirScheduleFlag)
{
    // What one type of the dialog should show: its caption, the label of the kObostrano box,
    // whether kUgao is visible, and the schedule flag it starts with.
    struct Slucaj
    {
        int tip;
        const wchar_t* naslov;
        const wchar_t* obostrano;
        bool ugao;
        int specifikacija;
    };
    const Slucaj slucajevi[] = {
        {1, L"Konstantna serija u poduznom preseku", L"Obostrano", true, 1},
        {2, L"Konstantna serija u poprecnom preseku", L"Otvorena uzengija", false, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.tip);
        Dlg dlg(s.tip);
        // Checked before the dialog is shown, which proves that the constructor sets the flag. The
        // check box is compared with the same number later, inside the steps.
        EXPECT_EQ(s.specifikacija, Dlg::s_bSpecifikacija);
        Pokreni(dlg,
                [&](Dlg& d)
                {
                    CString naslov;
                    d.GetWindowText(naslov);
                    // Both sides of the comparison go through the translator, so the test holds in
                    // whichever language is loaded.
                    EXPECT_EQ(CString(gPyLang.Do(s.naslov)), naslov);
                    EXPECT_EQ(CString(gPyLang.Do(s.obostrano)), Tekst(d, Dlg::kObostrano));
                    EXPECT_EQ(s.ugao, Vidljiv(d, Dlg::kUgao));
                    EXPECT_EQ(s.specifikacija, d.m_chkSpecifikacija.GetCheck());
                    CString ok, cancel;
                    d.m_tooltip.GetText(ok, &d.m_btnOK);
                    d.m_tooltip.GetText(cancel, &d.m_btnCancel);
                    EXPECT_EQ(CString(gPyLang.Do(L"Prihvati")), ok);
                    EXPECT_EQ(CString(gPyLang.Do(L"Odustani")), cancel);
                    d.EndDialog(IDCANCEL);
                });
    }
}

TEST_F(KonstSerijaPoDlgTest, WithoutEligiblePositionsOnlyTheTypicalBarHelpsAndASecondOneErasesTheFirst)
{
    // These four are the positions the dialog can offer. The variable m_prom and the spiral
    // m_spirala stay in formwork A, so the document still has positions, but none that a constant
    // series can take.
    OCArray<CId> prihvatljive;
    for (const CId& id : {m_konst, m_krug, m_prazna, m_pozicijaB})
        prihvatljive.Add(id);
    Dlg::ObrisiPozicije(prihvatljive);
    for (const CId& id : {m_konst, m_krug, m_prazna, m_pozicijaB})
        EXPECT_FALSE(Postoji(id));
    ASSERT_FALSE(Dlg::PostojiPozicijaZaSerijuUPreseku());

    // The typical bar places a constant position of a given number in formwork A.
    int broj = 20;
    // Keeps the ids in the order of creation, so index 0 is number 20 and index 1 is number 21.
    // The numbers start above the fixture's 1 to 5 and cannot be mistaken for its positions.
    std::vector<CId> napravljene;
    // Does the work of the typical bar command: it creates the position and hands back the
    // formwork, the position and an identity placement. Returning true tells the dialog that a bar
    // was placed. The captured locals must live as long as the dialog can call this.
    auto tipska = [&](CId& oplata, CId& pozicija, CTransform& polozaj, int opcija)
    {
        EXPECT_EQ(0, opcija);
        oplata = m_oplataA;
        pozicija = Pozicija(m_oplataA, new CPozicijaSipke, broj++, SavijenaSipka());
        polozaj.SetJed();
        napravljene.push_back(pozicija);
        return true;
    };
    Dlg dlg(1);
    dlg.PostaviTipskuSipku(tipska);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // The casts give the initializer list one element type, since the named ids are
                // enumerators and the rest are plain integers.
                for (int id : {(int)Dlg::kOplata, (int)Dlg::kUgao, (int)Dlg::kKomentar, IDOK, 1109,
                               (int)Dlg::kOfsetLevo})
                    EXPECT_FALSE(Omogucen(d, id)) << id;
                EXPECT_TRUE(Omogucen(d, Dlg::kTipskaSipka));
                EXPECT_TRUE(Omogucen(d, IDCANCEL));
                EXPECT_FALSE(Vidljiv(d, Dlg::kKruzici));

                d.TipskaSipka();
                EXPECT_TRUE(Omogucen(d, Dlg::kOplata));
                EXPECT_TRUE(Omogucen(d, IDOK));
                EXPECT_TRUE(Vidljiv(d, Dlg::kKruzici));
                EXPECT_EQ(std::vector<int>{20}, Brojevi(d));
                EXPECT_EQ(d.m_idPozicija, napravljene[0]);
                // One formwork in the combo and not two: B lost its single position above, so A,
                // with the new bar, is the only one that has something to offer.
                EXPECT_EQ(1, d.m_cbOplata.GetCount());

                // A second bar replaces the first. The dialog erases number 20 from the document
                // and keeps just number 21 in m_nizNovihPozicija, the list of positions it has
                // created itself. Without this, repeated attempts would leave unused positions
                // behind.
                d.TipskaSipka();
                EXPECT_FALSE(Postoji(napravljene[0]));
                EXPECT_EQ(std::vector<int>{21}, Brojevi(d));
                ASSERT_EQ(1, d.m_nizNovihPozicija.GetSize());
                EXPECT_EQ(napravljene[1], d.m_nizNovihPozicija[0]);
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, ARefusedTypicalBarChangesNothing)
{
    Dlg dlg(2);
    // The callback returns false and leaves its output ids untouched, so the dialog must not read
    // them. The list is compared with its state before the call, and nothing may be recorded as
    // newly created.
    dlg.PostaviTipskuSipku([](CId&, CId&, CTransform&, int) { return false; });
    Pokreni(dlg,
            [&](Dlg& d)
            {
                const std::vector<int> pre = Brojevi(d);
                d.TipskaSipka();
                EXPECT_EQ(pre, Brojevi(d));
                EXPECT_EQ(0, d.m_nizNovihPozicija.GetSize());
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, TheListHoldsTheEligiblePositionsByNumberWithTheirImages)
{
    // Number 2 is also the number of the variable position, which the list leaves out, so the 2
    // found below can only be this one. It is created last, and its second place shows that the
    // rows are sorted by number and not by creation.
    const CId druga = Pozicija(m_oplataA, new CPozicijaSipke, 2, SavijenaSipka());
    MenjajObjekat<APozicijaSipke>(druga, [](APozicijaSipke& p) { p.SetUzengija(1); });
    Dlg dlg(1);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // Not the variable 2 nor the spiral 4; the stirrup added last stands second.
                EXPECT_EQ((std::vector<int>{1, 2, 3, 5}), Brojevi(d));
                // Four positions and the heading row.
                EXPECT_EQ(5, d.m_listaPozicija.GetRowCount());
                // 5 is used nowhere: the empty image.
                EXPECT_EQ(5, Dlg::SlikaReda(d.m_nizPozicija[3]));
                EXPECT_EQ(CString(L"5"), d.m_listaPozicija.GetItemText(4, 0));
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, RowImagesByInstancesScheduleAndStirrup)
{
    // One row of the image table. With neither placed nor scheduled bars the image is 5, stirrup
    // or not. With scheduled bars it is 6, or 7 for a stirrup, even if none is placed, as in {0,
    // 3, 0, 6}. Bars that are placed but not scheduled give 9, or 10 for a stirrup.
    struct Slucaj
    {
        int postavljenih, zaSpecifikaciju, uzengija, slika;
    };
    const Slucaj slucajevi[] = {
        {0, 0, 0, 5}, {0, 0, 1, 5}, {2, 4, 0, 6}, {2, 4, 1, 7}, {2, 0, 0, 9}, {2, 0, 1, 10}, {0, 3, 0, 6},
    };
    for (const Slucaj& s : slucajevi)
    {
        SPozInfo r;
        r.m_nBrojPostavljenih = s.postavljenih;
        r.m_nBrojZaSpecifikaciju = s.zaSpecifikaciju;
        r.m_bUzengija = s.uzengija;
        // On a failure the three inputs are printed without separators, so 240 stands for 2
        // placed, 4 scheduled and no stirrup.
        EXPECT_EQ(s.slika, Dlg::SlikaReda(r)) << s.postavljenih << s.zaSpecifikaciju << s.uzengija;
    }
}

TEST_F(KonstSerijaPoDlgTest, TheSelectedRowIsTintedAndTheListHoldsWholeRows)
{
    // Checked by the compiler, so a changed tint stops the build of this test and not its run.
    static_assert(Dlg::kBojaIzabranog == RGB(224, 224, 255));
    Dlg dlg(1);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                ASSERT_EQ(1, d.m_nIzabraniRed);
                for (int k = 1; k <= 3; ++k)
                {
                    EXPECT_EQ(Dlg::kBojaIzabranog, d.m_listaPozicija.GetItemBkColour(1, k));
                    EXPECT_EQ(Dlg::kBojaOstalih, d.m_listaPozicija.GetItemBkColour(2, k));
                }
                EXPECT_TRUE(d.PromenaReda(2));
                EXPECT_EQ(Dlg::kBojaOstalih, d.m_listaPozicija.GetItemBkColour(1, 2));
                EXPECT_EQ(Dlg::kBojaIzabranog, d.m_listaPozicija.GetItemBkColour(2, 2));
                EXPECT_EQ(d.m_idPozicija, d.m_nizPozicija[1].m_idPozicije);
                // The working series has to follow the selected row. Its parent decides which
                // position it belongs to, so a change of colour alone would not be enough.
                EXPECT_EQ(d.m_idPozicija, d.DajSeriju()->GetParent());
                // Row 0 is the heading. It is refused, and the earlier selection stays in force.
                EXPECT_FALSE(d.PromenaReda(0));
                EXPECT_EQ(2, d.m_nIzabraniRed);

                // The list stands in the placeholder under its id, cut to whole rows.
                EXPECT_EQ(Dlg::kMestoListe, d.m_listaPozicija.GetDlgCtrlID());
                const int visina = d.m_listaPozicija.GetDefCellHeight();
                EXPECT_GE(visina, 26);
                CRect r;
                d.m_listaPozicija.GetWindowRect(&r);
                // Apart from a fixed 5 pixels, the height is a whole multiple of the row height.
                // With rows of 26 pixels, for example, 5 rows need 135 and a height of 140 would
                // show part of a sixth.
                EXPECT_EQ(0, (r.Height() - 5) % visina);
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, AFormworkWithoutEligiblePositionsGivesWayToTheFirstOne)
{
    // An immediately called lambda, so that the id can be const and the document is closed again
    // before the dialog opens it.
    const CId prazna = [&]
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        return id;
    }();
    PostaviTekucuOplatu(prazna);
    Dlg dlg(1);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(m_oplataA, d.m_idOplata);
                // A and B, without the empty formwork. The document's current formwork is moved to
                // A as well, already while the dialog is open and without waiting for OK.
                EXPECT_EQ(2, d.m_aIdOplata.GetSize());
                EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
                EXPECT_EQ(m_oplataA, TekucaOplata());

                // The other formwork from the combo: its positions, and it becomes current.
                d.PromenaOplate(1);
                EXPECT_EQ(m_oplataB, d.m_idOplata);
                // Numbers are counted within a formwork: this 1 is the position in B, not the 1 of
                // formwork A, which is why the id is checked as well.
                EXPECT_EQ(std::vector<int>{1}, Brojevi(d));
                EXPECT_EQ(m_pozicijaB, d.m_idPozicija);
                EXPECT_EQ(m_oplataB, TekucaOplata());
                EXPECT_EQ(m_oplataB, d.m_prikazSerije.m_idOplata);
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, UgaoCyclesThroughTheViewAnglesAndAChangeOfRowStartsAgain)
{
    Dlg dlg(1);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // A planar bar: the quarter turns, each also turned over.
                const int n = d.m_nizUglova.GetSize();
                // Four quarter turns, each in two orientations, make 8 views.
                ASSERT_EQ(8, n);
                EXPECT_EQ(0, d.m_nUgao);
                // Goes one press past the last index: the presses 1 to 7 give the angles 1 to 7,
                // and the eighth gives 8 % 8 = 0, back to the start. After every press the working
                // series must carry the angle and the orientation of the chosen entry.
                for (int k = 1; k <= n; ++k)
                {
                    d.SledeciUgao();
                    EXPECT_EQ(k % n, d.m_nUgao);
                    EXPECT_DOUBLE_EQ(d.m_nizUglova[d.m_nUgao].m_dUgao, d.DajSeriju()->GetUgao());
                    EXPECT_EQ(d.m_nizUglova[d.m_nUgao].m_bOkrenut, d.DajSeriju()->GetOkoYose());
                    EXPECT_DOUBLE_EQ(d.DajSeriju()->GetUgao(), d.DajUgaoPreseka());
                }
                // Two presses bring the index to 2, so the return to 0 after the change of row can
                // be seen. At index 0 the check would prove nothing.
                d.SledeciUgao();
                d.SledeciUgao();
                ASSERT_EQ(2, d.m_nUgao);
                d.PromenaReda(2);
                EXPECT_EQ(0, d.m_nUgao);
                EXPECT_DOUBLE_EQ(d.m_nizUglova[0].m_dUgao, d.DajSeriju()->GetUgao());

                // With no angles there is no next one to take, and a remainder by the count would
                // divide by zero. The call has to leave both the index and the series as they are.
                d.m_nizUglova.RemoveAll();
                const double ugao = d.DajSeriju()->GetUgao();
                d.SledeciUgao();
                EXPECT_EQ(0, d.m_nUgao);
                EXPECT_EQ(ugao, d.DajSeriju()->GetUgao());
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, TheDotsOfACrossSectionAreHalfTheDiameterAndStayForAnUnknownGrade)
{
    // The data are set before the dialog is built. m_konst, m_krug and m_prazna then stand in rows
    // 1, 2 and 3 of the list, with the diameters 16, 20 and 16.
    MenjajObjekat<APozicijaSipke>(m_konst,
                                  [](APozicijaSipke& p)
                                  {
                                      p.SetStrCelik(L"B500B");
                                      p.SetStrOblArm(L"16");
                                  });
    MenjajObjekat<APozicijaSipke>(m_krug,
                                  [](APozicijaSipke& p)
                                  {
                                      p.SetStrCelik(L"B500B");
                                      p.SetStrOblArm(L"20");
                                  });
    // A converted drawing's position whose grade the standard lacks.
    MenjajObjekat<APozicijaSipke>(m_prazna,
                                  [](APozicijaSipke& p)
                                  {
                                      p.SetStrCelik(L"ST-NEPOZNAT");
                                      p.SetStrOblArm(L"16");
                                  });
    Dlg dlg(2);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                ASSERT_EQ(m_konst, d.m_idPozicija);
                // 16 mm are 1.6 units, and half of that is 0.8. The next row has 20 mm, so 2.0
                // units and a radius of 1.0.
                EXPECT_NEAR(0.8, d.m_prikazLinije.DajVelicinuTacke(), 1e-12);
                // The new row's diameter.
                ASSERT_TRUE(d.PromenaReda(2));
                ASSERT_EQ(m_krug, d.m_idPozicija);
                EXPECT_NEAR(1.0, d.m_prikazLinije.DajVelicinuTacke(), 1e-12);
                // An unknown grade keeps the dots as they were.
                ASSERT_TRUE(d.PromenaReda(3));
                ASSERT_EQ(m_prazna, d.m_idPozicija);
                // The value left by the row before. Had the item 16 been read in spite of the
                // unknown grade, the radius would be 0.8, so 1.0 shows that nothing was changed.
                EXPECT_NEAR(1.0, d.m_prikazLinije.DajVelicinuTacke(), 1e-12);
                // An unknown item too.
                MenjajObjekat<APozicijaSipke>(m_konst, [](APozicijaSipke& p) { p.SetStrOblArm(L"99"); });
                ASSERT_TRUE(d.PromenaReda(1));
                // Here the grade is known and the item is not. The radius stays 1.0 and does not
                // return to the 0.8 this row had at first, so the diameter is looked up anew at
                // each change of row.
                EXPECT_NEAR(1.0, d.m_prikazLinije.DajVelicinuTacke(), 1e-12);
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, TheOffsetEditsMoveToWhereTheirSidesAreShown)
{
    for (bool okrenuta : {false, true})
    {
        SCOPED_TRACE(okrenuta);
        Dlg dlg(1);
        ui::test::Driver driver;
        driver.ExpectDialog(
            Dlg::IDD,
            [&](CDialog& c)
            {
                auto& d = static_cast<Dlg&>(c);
                int redosled[4];
                d.m_prikazSerije.DajRedosledOznakaStrana(redosled);
                // Indexed by side in the order left, right, up, down, while redosled is indexed by
                // place and holds a side. So ofseti[redosled[mesto]] is the edit that belongs at
                // that place.
                const int ofseti[4] = {Dlg::kOfsetLevo, Dlg::kOfsetDesno, Dlg::kOfsetGore, Dlg::kOfsetDole};
                for (int mesto = 0; mesto < 4; ++mesto)
                {
                    CRect r;
                    d.GetDlgItem(ofseti[redosled[mesto]])->GetWindowRect(&r);
                    // GetWindowRect gives screen coordinates, while m_rectOfset is compared in
                    // those of the dialog's client area.
                    d.ScreenToClient(&r);
                    EXPECT_EQ(d.m_rectOfset[mesto].TopLeft(), r.TopLeft()) << mesto;
                }
                // For a line along x the left side stands at place 0. For a line along y another
                // side takes that place, which shows that the order comes from the line and is not
                // fixed.
                if (okrenuta)
                    EXPECT_NE(0, redosled[0]);
                else
                    EXPECT_EQ(0, redosled[0]);
                d.EndDialog(IDCANCEL);
            });
        dlg.UcitajLinijuSerije(Linija(CTacka(0, 0, 0), okrenuta ? CTacka(0, 1000, 0) : CTacka(1000, 0, 0)),
                               1);
        dlg.DoModal();
        EXPECT_TRUE(driver.Failures().empty());
    }
}

TEST_F(KonstSerijaPoDlgTest, SeveralSeriesShowWhatTheyShare)
{
    // The series in longitudinal section of the fixture and a second one under position 1.
    const CId prva = m_serije[1];
    const CId druga = U(m_konst, 1, new CKonstSerijaUpoduznomPreseku);
    // The values of the two series and what the dialog should make of them. Different comments
    // give an empty field, different schedule flags give the third state of the check box, and
    // equal values are shown as they are.
    struct Slucaj
    {
        const wchar_t *komentar1, *komentar2;
        int spec1, spec2;
        const wchar_t* komentar;
        int stanje;
    };
    const Slucaj slucajevi[] = {
        {L"gore", L"dole", 1, 0, L"", BST_INDETERMINATE},
        {L"isto", L"isto", 0, 0, L"isto", BST_UNCHECKED},
        {L"a", L"a", 1, 1, L"a", BST_CHECKED},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.stanje);
        MenjajEntitet<ASerija>(prva,
                               [&](ASerija& e)
                               {
                                   e.SetKomentar(s.komentar1);
                                   e.SetSpecifikacija(s.spec1);
                               });
        MenjajEntitet<ASerija>(druga,
                               [&](ASerija& e)
                               {
                                   e.SetKomentar(s.komentar2);
                                   e.SetSpecifikacija(s.spec2);
                               });
        Dlg dlg(1);
        CArray<CId> ids;
        ids.Add(prva);
        ids.Add(druga);
        dlg.UcitajSerijeZaIzmenu(ids);
        // The last argument is false, so that the series just loaded are not replaced by a new
        // line. In this mode the typical bar and the formwork cannot be chosen, and the preview
        // has no series to show.
        Pokreni(
            dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(1, d.ViseSerija());
                EXPECT_EQ(CString(s.komentar), d.m_strKomentar);
                EXPECT_EQ(s.stanje, d.m_chkSpecifikacija.GetCheck());
                EXPECT_FALSE(Omogucen(d, Dlg::kTipskaSipka));
                EXPECT_FALSE(Omogucen(d, Dlg::kOplata));
                EXPECT_FALSE(Vidljiv(d, 23079));
                EXPECT_FALSE(d.m_prikazSerije.ImaSeriju());
                d.EndDialog(IDCANCEL);
            },
            false);
    }
}

TEST_F(KonstSerijaPoDlgTest, OneEditedSeriesIsReadIntoTheWorkingSeries)
{
    MenjajEntitet<CKonstSerijaUpoduznomPreseku>(m_serije[1],
                                                [&](CKonstSerijaUpoduznomPreseku& e)
                                                {
                                                    e.SetKomentar(L"greda");
                                                    e.SetSpecifikacija(0);
                                                    e.SetLinijaSerije(
                                                        Linija(CTacka(0, 0, 0), CTacka(0, 500, 0)));
                                                });
    Dlg dlg(1);
    CArray<CId> ids;
    ids.Add(m_serije[1]);
    dlg.UcitajSerijeZaIzmenu(ids);
    // The constructor with type 1 has set this flag to 1, so the 0 can only come from the series
    // that was read, and it is there before the dialog is shown.
    EXPECT_EQ(0, Dlg::s_bSpecifikacija);
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_EQ(0, d.ViseSerija());
            EXPECT_EQ(m_konst, d.m_idPozicija);
            EXPECT_EQ(m_oplataA, d.m_idOplata);
            EXPECT_EQ(CString(L"greda"), d.m_strKomentar);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
            EXPECT_TRUE(d.m_prikazSerije.ImaSeriju());
            d.EndDialog(IDCANCEL);
        },
        false);
}

TEST_F(KonstSerijaPoDlgTest, OneEditedSeriesKeepsItsDimensionSizeFactorAndDisplayFlags)
{
    for (int tip : {1, 2})
    {
        SCOPED_TRACE(tip);
        // The index in m_serije equals the dialog type, so each type edits a series of its own
        // kind.
        const CId id = m_serije[tip];
        // The steps touch none of these four values and press just OK, so the series must come
        // back with the numbers written here. If the working series were not filled from the
        // edited one, OK would overwrite them with its own.
        MenjajEntitet<AKonstSerijaPresek>(id,
                                          [&](AKonstSerijaPresek& e)
                                          {
                                              e.SetKoefVelKote(2.5);
                                              e.SetPrikazSaDebljinom(1);
                                              e.SetPrikazZaobljen(1);
                                              e.SetSopstvenaBoja(3);
                                          });
        Dlg dlg(tip);
        CArray<CId> ids;
        ids.Add(id);
        dlg.UcitajSerijeZaIzmenu(ids);
        ASSERT_EQ(IDOK, Pokreni(
                            dlg, [&](Dlg& d) { Klik(d, IDOK); }, false));
        // The second template argument is the type of the callback's result, so the callback has
        // to return something; the 0 is not used.
        CitajEntitet<AKonstSerijaPresek, int>(id,
                                              [&](AKonstSerijaPresek const& e)
                                              {
                                                  EXPECT_EQ(2.5, e.GetKoefVelKote());
                                                  EXPECT_EQ(1, e.GetPrikazSaDebljinom());
                                                  EXPECT_EQ(1, e.GetPrikazZaobljen());
                                                  EXPECT_EQ(3, e.GetSopstvenaBoja());
                                                  return 0;
                                              });
    }
}

TEST_F(KonstSerijaPoDlgTest, ACircularLineShowsItsRadiusAndHasNoLength)
{
    for (bool krug : {false, true})
    {
        SCOPED_TRACE(krug);
        CLinijaSerije linija = Linija(CTacka(0, 0, 0), CTacka(1000, 0, 0));
        if (krug)
        {
            // Centre at the origin and a point at 250 on the x axis, which gives the radius 250
            // read below. The call replaces the straight line in the same object, and the run
            // without it checks the ordinary labels and fields.
            ASSERT_TRUE(
                linija.SetKrug(CTacka(0, 0, 0), CTacka(250, 0, 0), CVektor::zVektor, CToler::gDefltTol));
        }
        Dlg dlg(2);
        dlg.UcitajLinijuSerije(linija, 1);
        Pokreni(
            dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(krug, Tekst(d, 1119) == CString(gPyLang.Do(L"R krug =")));
                EXPECT_EQ(!krug, Omogucen(d, 1078));
                EXPECT_EQ(!krug, Omogucen(d, 7));
                // The sides of a circle cannot move.
                for (int i : {0, 1})
                {
                    // Each expectation is turned round by krug, so the straight line proves that
                    // the fields are disabled because of the circle and not in general. The
                    // elements 0 and 1 of m_edOfset are left and right.
                    EXPECT_EQ(!krug, Omogucen(d, i == 0 ? Dlg::kOfsetLevo : Dlg::kOfsetDesno));
                    EXPECT_EQ(krug, d.m_edOfset[i].IsEmpty());
                }
                if (krug)
                {
                    // The field holds formatted text, so it is parsed and compared as a number,
                    // independent of how many decimals are shown.
                    EXPECT_NEAR(250.0, std::wcstod(Tekst(d, 1076).GetString(), nullptr), 1e-9);
                }
                d.EndDialog(IDCANCEL);
            },
            false);
    }
}

TEST_F(KonstSerijaPoDlgTest, TheLineFieldsTakeTheDocumentsDecimalsAndTheirRanges)
{
    Dlg dlg(1);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // The same unit as in SetUp. The length fields take their decimals from it, while
                // the angle has a fixed 2, because degrees do not depend on the drawing unit.
                const int decimala = gfnAcuEditBrojDecimala(0.01);
                for (CEditDoubleWithRange* e : {&d.m_edFn, &d.m_edVisina, &d.m_edL, &d.m_edE, &d.m_edSumaL,
                                                &d.m_edOfset[0], &d.m_edOfset[4]})
                    EXPECT_EQ(decimala, e->GetDecimals());
                EXPECT_EQ(2, d.m_edUgaoA.GetDecimals());
                EXPECT_EQ(0, d.m_edUgaoA.GetMinRange());
                EXPECT_EQ(360, d.m_edUgaoA.GetMaxRange());
                // 5 mm at 0.01 m a unit.
                EXPECT_NEAR(0.5, d.m_edE.GetMinRange(), 1e-12);
                EXPECT_EQ(0, d.m_edVisina.GetMinRange());
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, ShownAgainAfterAPickItKeepsItsPositionAndTheRememberedBoxes)
{
    // The opposite of what SetUp leaves, so a box that opens ticked can only have taken its state
    // from these values.
    Dlg::s_bProcentualno = 1;
    Dlg::s_bObostrano = 1;
    Dlg::s_bRucnoPodesavanje = 1;
    Dlg dlg(1);
    // "Obostrano" needs a line with a height.
    CLinijaSerije l = Linija(CTacka(0, 0, 0), CTacka(1000, 0, 0));
    ASSERT_TRUE(l.SetDuzinaVisine(50, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
    dlg.UcitajLinijuSerije(l, 1);
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_EQ(BST_CHECKED, (int)d.IsDlgButtonChecked(1009));
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkRucnoPodesavanje.GetCheck());
            ASSERT_TRUE(d.PromenaReda(3));
            // Set by hand to the code that a length pick leaves, without pressing the button. Only
            // the second showing matters here.
            d.m_nZahtevZaUnos = 3;
            d.EndDialog(IDCANCEL);
        },
        false);
    // The command picked a length and shows the same dialog again.
    ASSERT_EQ(m_prazna, dlg.m_idPozicija);
    // The same object is shown again: its windows are created anew, while the members such as
    // m_idPozicija survive. The row has to be found from that id; m_prazna is number 5 and stands
    // third after 1 and 3, so the selected row is 3 and the grid has 4 rows with the heading.
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_EQ(m_prazna, d.m_idPozicija);
            EXPECT_EQ(3, d.m_nIzabraniRed);
            EXPECT_EQ(m_oplataA, d.m_idOplata);
            EXPECT_EQ(4, d.m_listaPozicija.GetRowCount());
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            d.EndDialog(IDCANCEL);
        },
        false);
}

TEST_F(KonstSerijaPoDlgTest, ErasingPositionsTakesThemOutOfTheirFormworks)
{
    // One position from each formwork in a single call. The others keep their order in A, and B is
    // left empty but still exists.
    OCArray<CId> ids;
    ids.Add(m_prazna);
    ids.Add(m_pozicijaB);
    Dlg::ObrisiPozicije(ids);
    EXPECT_FALSE(Postoji(m_prazna));
    EXPECT_FALSE(Postoji(m_pozicijaB));
    EXPECT_EQ((std::vector<CId>{m_konst, m_prom, m_krug, m_spirala}), Pozicije(m_oplataA));
    EXPECT_TRUE(Pozicije(m_oplataB).empty());
    // An unknown id is passed over.
    OCArray<CId> opet;
    // The position was erased just above, so its id no longer leads to an object. The call must
    // skip it and leave the four remaining positions alone.
    opet.Add(m_prazna);
    Dlg::ObrisiPozicije(opet);
    EXPECT_EQ(4u, Pozicije(m_oplataA).size());
}
TEST_F(KonstSerijaPoDlgTest, OffsetsMoveTheLineSideBySideOrAllAtOnceAndRestartAfterAReshaping)
{
    // Length and height beyond the fields' two decimals.
    Dlg dlg(1);
    // The extra 0.001 is lost in the shown text. It is there for the step further down that types
    // the shown values back in.
    dlg.UcitajLinijuSerije(LinijaSaVisinom(1000.001, 50.001, 1), 1);
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_TRUE(Omogucen(d, Dlg::kOfsetGore));
            const std::vector<CTacka> pocetne = Tacke(*d.DajLinijuSerije());

            // One side: the line moves, the common field is empty while the sides differ.
            Kucaj(d, Dlg::kOfsetLevo, L"10");
            // The common value turns to 1e20 as soon as the sides differ, and the field is shown
            // empty instead of that number.
            EXPECT_EQ((std::vector<double>{10, 0, 0, 0, 1e20}), Ofseti());
            EXPECT_TRUE(d.m_edOfset[4].IsEmpty());
            EXPECT_NE(pocetne, Tacke(*d.DajLinijuSerije()));

            // The other sides at the same value: the common field shows it.
            for (int id : {(int)Dlg::kOfsetDesno, (int)Dlg::kOfsetGore, (int)Dlg::kOfsetDole})
                Kucaj(d, id, L"10");
            EXPECT_EQ((std::vector<double>{10, 10, 10, 10, 10}), Ofseti());
            EXPECT_FALSE(d.m_edOfset[4].IsEmpty());
            EXPECT_EQ(10, d.m_edOfset[4].GetValue());

            // The same value for all changes nothing; so does the shown rise typed again.
            const std::vector<CTacka> pomerene = Tacke(*d.DajLinijuSerije());
            Kucaj(d, Dlg::kOfsetSvi, L"10");
            // The shown text is rounded, so reading it back gives a number slightly off the line's
            // own. The fields must take it as unchanged; otherwise merely passing through them
            // would reshape the line and set the offsets back to 0.
            Kucaj(d, 1076, Tekst(d, 1076).GetString());
            Kucaj(d, 1111, Tekst(d, 1111).GetString());
            Kucaj(d, 1078, Tekst(d, 1078).GetString());
            EXPECT_EQ(pomerene, Tacke(*d.DajLinijuSerije()));
            EXPECT_EQ((std::vector<double>{10, 10, 10, 10, 10}), Ofseti());

            // From mixed sides a common value moves every side.
            Kucaj(d, Dlg::kOfsetLevo, L"0");
            // The sides are now 0, 10, 10 and 10. The common 20 that follows is an offset to reach
            // and not an amount to add, so left moves by 20 and the others by 10.
            EXPECT_EQ(1e20, Dlg::s_dOfsetSvi);
            Kucaj(d, Dlg::kOfsetSvi, L"20");
            EXPECT_EQ((std::vector<double>{20, 20, 20, 20, 20}), Ofseti());

            // A new height reshapes the line: the offsets start again.
            Kucaj(d, 1111, L"80");
            EXPECT_NEAR(80, d.DajLinijuSerije()->GetDuzinaVisine(), 1e-9);
            // Offsets are counted from the line as it was shaped last. After a new height that
            // starting shape is different, so the old values would no longer describe the line.
            EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 0}), Ofseti());
            // Spacing keeps them.
            Kucaj(d, Dlg::kOfsetDole, L"5");
            Kucaj(d, 1110, L"25");
            EXPECT_EQ(5, Dlg::s_dOfsetDole);
            d.EndDialog(IDCANCEL);
        },
        false);
}

TEST_F(KonstSerijaPoDlgTest, HeightZeroClearsBothSidesAndARadialLineTakesOnlyRightAngles)
{
    // Only a series in cross section may lose its height.
    Dlg::s_bObostrano = 1;
    Dlg dlg(2);
    dlg.UcitajLinijuSerije(LinijaSaVisinom(1000, 50, 2), 1);
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_EQ(BST_CHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_TRUE(Omogucen(d, Dlg::kObostrano));
            Kucaj(d, 1111, L"0");
            // The static, the check box and the fields that need a height must change together.
            // Were the static left at 1, the next dialog would open with both sides on for a line
            // that has no height.
            EXPECT_EQ(0, Dlg::s_bObostrano);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_FALSE(Omogucen(d, Dlg::kObostrano));
            EXPECT_FALSE(Omogucen(d, 1112));
            EXPECT_FALSE(Omogucen(d, Dlg::kOfsetGore));
            d.EndDialog(IDCANCEL);
        },
        false);

    int greska = 0;
    // A quarter of a circle with radius 300 about the origin, from the x axis to the y axis,
    // through the point at 0.5 radians.
    CLuk luk(CTacka(300, 0, 0), CTacka(300 * std::cos(0.5), 300 * std::sin(0.5), 0), CTacka(0, 300, 0),
             greska);
    ASSERT_EQ(0, greska);
    CLinijaSerije radijalna;
    ASSERT_EQ(1, radijalna.SetLuk(luk, CToler::gDefltTol));
    ASSERT_TRUE(radijalna.SetDuzinaVisine(40, eKonstSerijaUPoprecnomPreseku, CToler::gDefltTol));
    radijalna.SetRadijalno(1, 0, CToler::gDefltTol, 0);
    // SetRadijalno is called without looking at a result, so the state is checked here. On a line
    // that is not radial, the angle cases below would test something else.
    ASSERT_EQ(1, radijalna.GetRadijalno());
    Dlg dlg2(2);
    dlg2.UcitajLinijuSerije(radijalna, 1);
    Pokreni(
        dlg2,
        [&](Dlg& d)
        {
            EXPECT_FALSE(Omogucen(d, 6));
            // An offset other than 0, so that a reset caused by the angle edits below would show.
            Kucaj(d, Dlg::kOfsetDole, L"5");
            ASSERT_EQ(5, Dlg::s_dOfsetDole);
            const struct
            {
                const wchar_t* uneto;
                double ugao;
            } slucajevi[] = {{L"45", 90}, {L"200", 270}, {L"100", 90}};
            for (const auto& c : slucajevi)
            {
                Kucaj(d, 1112, c.uneto);
                EXPECT_NEAR(c.ugao, d.m_edUgaoA.GetValue(), 1e-9) << c.uneto;
                // The field works in degrees and the line in radians, so 90 in the field has to be
                // about 1.5708 in the line.
                EXPECT_NEAR(c.ugao * std::numbers::pi / 180, d.DajLinijuSerije()->GetUgao(), 1e-9) << c.uneto;
                // No reset of the offsets.
                EXPECT_EQ(5, Dlg::s_dOfsetDole) << c.uneto;
            }
            d.EndDialog(IDCANCEL);
        },
        false);
}

TEST_F(KonstSerijaPoDlgTest, PicksAreAppliedWhenTheDialogIsShownAgain)
{
    const CToler& tol = CToler::gDefltTol;
    // dugme is the id of the pressed button and kod the request it leaves in m_nZahtevZaUnos. The
    // two need not be equal: button 4 gives request 2 and button 7 gives request 4. izmereno reads
    // back from the line the quantity that the pick should set.
    struct Slucaj
    {
        int dugme, kod;
        double vrednost;
        std::function<double(CLinijaSerije const&)> izmereno;
        double ocekivano;
    };
    const Slucaj slucajevi[] = {
        {4, 2, 30, [](CLinijaSerije const& l) { return l.GetFn(); }, 30},
        {3, 3, 400, [&](CLinijaSerije const& l) { return l.GetSumaL(tol, 0); }, 400},
        {7, 4, 600, [&](CLinijaSerije const& l) { return l.GetSumaL(tol, 0); }, 600},
        {5, 5, 70, [](CLinijaSerije const& l) { return l.GetDuzinaVisine(); }, 70},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.kod);
        // Switched on before every case, so that the two length requests, 3 and 4, can be seen to
        // switch it off and the others to leave it.
        Dlg::s_bProcentualno = 1;
        Dlg dlg(1);
        dlg.UcitajLinijuSerije(LinijaSaVisinom(1000, 50, 1), 1);
        Pokreni(
            dlg,
            [&](Dlg& d)
            {
                Kucaj(d, Dlg::kOfsetLevo, L"10");
                Klik(d, c.dugme);
            },
            false);
        // The button closes the dialog and leaves its request in the object. The caller then asks
        // for the value in the drawing and shows the same object again.
        EXPECT_EQ(c.kod, dlg.m_nZahtevZaUnos);
        // The lengths are picked as lengths, not as percents.
        EXPECT_EQ(c.kod == 3 || c.kod == 4 ? 0 : 1, Dlg::s_bProcentualno);

        // A cancelled pick keeps the offsets.
        dlg.m_nZahtevZaUnos = 1;
        Pokreni(
            dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(10, Dlg::s_dOfsetLevo);
                EXPECT_EQ(10, d.m_edOfset[0].GetValue());
                Klik(d, c.dugme);
            },
            false);
        // The button was pressed again in the second showing, so the request is c.kod once more.
        // The value is set after that and before the third showing, which applies the two
        // together.
        dlg.m_dUnetaVrednost = c.vrednost;
        Pokreni(
            dlg,
            [&](Dlg& d)
            {
                EXPECT_NEAR(c.ocekivano, c.izmereno(*d.DajLinijuSerije()), 1e-6);
                // The picked value reshapes the line, so the offsets start from 0, as they do
                // after a height is typed.
                EXPECT_EQ(0, Dlg::s_dOfsetLevo);
                d.EndDialog(IDCANCEL);
            },
            false);
    }
}

TEST_F(KonstSerijaPoDlgTest, APickedAngleIsMeasuredFromTheLineInTheUsersPlane)
{
    // The user's x axis turned by 30 degrees; 30 degrees there is 60 degrees from the line.
    host::SetUcsMatrix(AcGeMatrix3d::rotation(std::numbers::pi / 6, AcGeVector3d(0, 0, 1)));
    Dlg dlg(1);
    dlg.UcitajLinijuSerije(LinijaSaVisinom(1000, 50, 1), 1);
    Pokreni(
        dlg, [&](Dlg& d) { Klik(d, 6); }, false);
    ASSERT_EQ(6, dlg.m_nZahtevZaUnos);
    // The angle is handed over in radians, measured from the user's x axis. The line runs along
    // the world x axis, so the dialog has to add the turn of that axis: 30 + 30 = 60 degrees.
    dlg.m_dUnetaVrednost = std::numbers::pi / 6;
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_NEAR(std::numbers::pi / 3, d.DajLinijuSerije()->GetUgao(), 1e-9);
            EXPECT_NEAR(60, d.m_edUgaoA.GetValue(), 1e-9);
            d.EndDialog(IDCANCEL);
        },
        false);
    // The matrix belongs to the host and not to this dialog, so it would stay turned for the tests
    // that follow.
    host::SetUcsMatrix(AcGeMatrix3d());
}

TEST_F(KonstSerijaPoDlgTest, OkAddsTheSeriesToTheChosenRowsPositionAndCancelErasesTheTypicalBar)
{
    int broj = 20;
    std::vector<CId> napravljene;
    auto tipska = [&](CId& oplata, CId& pozicija, CTransform& polozaj, int)
    {
        oplata = m_oplataA;
        pozicija = Pozicija(m_oplataA, new CPozicijaSipke, broj++, SavijenaSipka());
        polozaj.SetJed();
        napravljene.push_back(pozicija);
        return true;
    };
    // Cancel after two typical bars: neither position is left.
    {
        Dlg dlg(1);
        dlg.PostaviTipskuSipku(tipska);
        Pokreni(dlg,
                [&](Dlg& d)
                {
                    // The first bar is erased by the second call and the second one by Cancel, so
                    // both ways of clearing up are covered.
                    d.TipskaSipka();
                    d.TipskaSipka();
                    Klik(d, IDCANCEL);
                });
        // Cancel leaves 1 and OK leaves 0, which is how the caller can tell them apart from a
        // pick, whose codes start at 2.
        EXPECT_EQ(1, dlg.m_nZahtevZaUnos);
        ASSERT_EQ(2u, napravljene.size());
        EXPECT_FALSE(Postoji(napravljene[0]));
        EXPECT_FALSE(Postoji(napravljene[1]));
        EXPECT_TRUE(dlg.m_idNoveSerije.IsNull());
    }
    // OK after one keeps it as the new series' parent, with the chosen style as the default.
    Dlg dlg(1);
    dlg.PostaviTipskuSipku(tipska);
    CString stil;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                d.TipskaSipka();
                ASSERT_GT(d.m_cbStil.GetCount(), 0);
                // The last style is selected and its name kept in stil, so the check after OK does
                // not depend on which styles the drawing contains.
                ui::test::SelectItem(d.m_cbStil.m_hWnd, d.m_cbStil.GetCount() - 1);
                d.m_cbStil.GetLBText(d.m_cbStil.GetCurSel(), stil);
                d.OnEnumChosen(Dlg::kKruzici, 2);
                Klik(d, IDOK);
            });
    EXPECT_EQ(0, dlg.m_nZahtevZaUnos);
    const CId tipska2 = napravljene.back();
    ASSERT_TRUE(Postoji(tipska2));
    // Compared with the whole list, so the new series must be there exactly once and alone.
    EXPECT_EQ(std::vector<CId>{dlg.m_idNoveSerije}, Serije(tipska2));
    {
        CBaseManager mgr(&m_db);
        // The cast gives null for another class, so it also proves that type 1 creates a series in
        // longitudinal section.
        auto* s = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(mgr.getentR(dlg.m_idNoveSerije));
        ASSERT_TRUE(s);
        EXPECT_EQ(stil, s->GetStilKotiranja());
        EXPECT_EQ(2, s->DajKruzicheOkoOse());
        EXPECT_NEAR(1000, s->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0), 1e-6);
        mgr.closeent(s);
        CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(tipska2, d->GetTekucaPozicija());
        // The chosen style is remembered as the default under the kind of series, where later
        // dialogs can find it.
        EXPECT_EQ(stil, CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoduznomPreseku, 0));
        mgr.closeobj(d);
    }

    // A series in cross section takes no small circles.
    Dlg dlg2(2);
    Pokreni(dlg2,
            [&](Dlg& d)
            {
                d.OnEnumChosen(Dlg::kKruzici, 2);
                EXPECT_EQ(0, d.DajSeriju()->DajKruzicheOkoOse());
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(KonstSerijaPoDlgTest, AnEditedSeriesMovesToTheChosenRowWithoutErasingAnything)
{
    const CId serija = m_serije[1];
    ASSERT_EQ(m_konst,
              [&]
              {
                  CBaseManager mgr(&m_db);
                  S4Entity* s = mgr.getentR(serija);
                  const CId p = s->GetParent();
                  mgr.closeent(s);
                  return p;
              }());
    Dlg dlg(1);
    CArray<CId> ids;
    ids.Add(serija);
    dlg.UcitajSerijeZaIzmenu(ids);
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            // Rows start at 1, so the index is raised by one. If m_prazna is not listed, red stays
            // -1 and the check on PromenaReda stops the steps.
            int red = -1;
            for (int i = 0; i < d.m_nizPozicija.GetSize(); ++i)
                if (d.m_nizPozicija[i].m_idPozicije == m_prazna) red = i + 1;
            ASSERT_TRUE(d.PromenaReda(red));
            // The selection is cleared first, so that no earlier item of the combo stays selected
            // beside the typed text.
            d.m_cbKomentar.SetCurSel(-1);
            d.m_cbKomentar.SetWindowText(L"premestena");
            Klik(d, IDOK);
        },
        false);
    // The edited series was moved and no new one was made. It has to appear under m_prazna and
    // vanish from m_konst, since being listed under both would give it two parents.
    EXPECT_TRUE(dlg.m_idNoveSerije.IsNull());
    const std::vector<CId> uPraznoj = Serije(m_prazna);
    EXPECT_NE(uPraznoj.end(), std::find(uPraznoj.begin(), uPraznoj.end(), serija));
    const std::vector<CId> uKonst = Serije(m_konst);
    EXPECT_EQ(uKonst.end(), std::find(uKonst.begin(), uKonst.end(), serija));
    // The position the series left is not one that the dialog created, so OK must not erase it.
    EXPECT_TRUE(Postoji(m_konst));
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(serija));
    ASSERT_TRUE(s);
    EXPECT_EQ(CString(L"premestena"), s->GetKomentar());
    mgr.closeent(s);
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(m_prazna, d->GetTekucaPozicija());
    mgr.closeobj(d);
}

TEST_F(KonstSerijaPoDlgTest, SeveralSeriesKeepWhatTheirMixedBoxesAndEmptyStyleLeaveOpen)
{
    // The first series has a height and the second does not; their schedule flags and styles
    // differ too. The dialog therefore opens with nothing definite to show for these.
    const CId a = m_serije[1];
    const CId b = U(m_konst, 1, new CKonstSerijaUpoduznomPreseku);
    MenjajEntitet<CKonstSerijaUpoduznomPreseku>(a,
                                                [&](CKonstSerijaUpoduznomPreseku& e)
                                                {
                                                    e.SetLinijaSerije(LinijaSaVisinom(500, 40, 1));
                                                    e.SetSpecifikacija(1);
                                                    e.SetStilKotiranja(L"A");
                                                    e.SetObostrano(0);
                                                });
    MenjajEntitet<CKonstSerijaUpoduznomPreseku>(b,
                                                [&](CKonstSerijaUpoduznomPreseku& e)
                                                {
                                                    e.SetLinijaSerije(
                                                        Linija(CTacka(0, 0, 0), CTacka(500, 0, 0)));
                                                    e.SetSpecifikacija(0);
                                                    e.SetStilKotiranja(L"B");
                                                    e.SetObostrano(0);
                                                });
    // Read before the dialog, because earlier tests may have changed this shared default. After OK
    // it must be the same, as an empty style box names no new default.
    const CString podrazumevani = CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoduznomPreseku, 0);
    Dlg dlg(1);
    CArray<CId> ids;
    ids.Add(a);
    ids.Add(b);
    dlg.UcitajSerijeZaIzmenu(ids);
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkSpecifikacija.GetCheck());
            EXPECT_EQ(-1, d.m_cbStil.GetCurSel());
            // One of them has no height: both sides fall back to off.
            Klik(d, Dlg::kObostrano);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkObostrano.GetCheck());
            EXPECT_EQ(0, Dlg::s_bObostrano);
            Klik(d, IDOK);
        },
        false);
    CBaseManager mgr(&m_db);
    const struct
    {
        CId id;
        int specifikacija;
        const wchar_t* stil;
    } ocekivano[] = {{a, 1, L"A"}, {b, 0, L"B"}};
    for (const auto& o : ocekivano)
    {
        auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(o.id));
        ASSERT_TRUE(s);
        // A box left in its third state and a style box without a selection mean "leave as it is",
        // so OK has to keep the flag and the style of each series and not spread one value over
        // both.
        EXPECT_EQ(o.specifikacija, s->GetSpecifikacija());
        EXPECT_EQ(CString(o.stil), s->GetStilKotiranja());
        EXPECT_EQ(0, s->GetObostrano());
        mgr.closeent(s);
    }
    EXPECT_EQ(podrazumevani, CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoduznomPreseku, 0));
}

TEST_F(KonstSerijaPoDlgTest, APositionThatCannotTakeTheSeriesLeavesNoSeriesBehind)
{
    Dlg dlg(2);
    // Declared outside the steps, because the position and its earlier number of series are needed
    // after the dialog has closed.
    CId pozicija;
    size_t pre = 0;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                pozicija = d.m_idPozicija;
                ASSERT_FALSE(pozicija.IsNull());
                pre = Serije(pozicija).size();
                // Someone else holds the position for writing while OK runs.
                CBaseManager mgr(&m_db);
                S4Object* p = mgr.getobjW(pozicija);
                ASSERT_TRUE(p);
                // SendMessage returns only when the command has been handled, so OK runs entirely
                // while the position is open for writing here. A posted message could be handled
                // after closeobj, and the conflict would never occur.
                d.SendMessage(WM_COMMAND, IDOK);
                mgr.closeobj(p);
            });
    // The series cannot be added to the position, so its id must not be handed to the caller, and
    // the position's list has to be as long as before.
    EXPECT_TRUE(dlg.m_idNoveSerije.IsNull());
    EXPECT_EQ(pre, Serije(pozicija).size());
}

} // namespace KonstSerijaPoDlgTests
