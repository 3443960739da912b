/*
 * Runs the bar shaping dialog modally under a scripted driver and checks its control texts, its
 * stored sets and the values it hands back. The fixture fills a standard of two grades and puts
 * the local path in a scratch folder. Pokreni then copies its inputs into a dialog, places the
 * caller's function first in the driver's step queue and keeps the results in members once DoModal
 * returns. Dialogs opened from inside take the steps that follow, so steps must be queued in the
 * order the dialogs open. The last fixture hands the controls to a recorder and compares the text
 * with a stored sample.
 */
#include "command/positions/DlgOblikovanjeSipki.h"
#include "testkit/CommandLineFixture.h"
#include "coresvc/RegUtility.h"
#include "testkit/ScratchFolder.h"
#include "ui/CButton.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"
#include "uicontrols/NazivComboDlg.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <functional>
#include <vector>

namespace DlgOblikovanjeSipkiTests
{
namespace
{
// Dialogs take the steps in turn; the product's message boxes are recorded and answered from
// the queue (1 the first button, 2 the second; none as by Enter).
class Vozac : public ui::Driver
{
public:
    // Installs itself as the global driver and keeps the one before, which the destructor puts
    // back. Drivers therefore have to be destroyed in the reverse order of their creation.
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        // With no step queued the dialog is left untouched.
        if (m_koraci.empty()) return;
        // The step is copied and taken off the queue before it runs. A step may open another
        // dialog, which comes back into OnDialog and must find its own step in front, and a step
        // may also append to m_koraci, which can move the vector's storage.
        auto korak = m_koraci.front();
        m_koraci.erase(m_koraci.begin());
        korak(dialog);
    }
    bool TakesDialog(const CDialog& dialog) const override
    {
        // OnNumberedMessageBox gets only the caption, so the message text is picked up here from
        // control 15002. The method is const, which is why m_tekst is mutable. A dialog without
        // that control leaves the last text in place.
        if (CWnd* poruka = dialog.GetDlgItem(15002)) poruka->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        // Recorded before the answer is looked up, so a box with no queued answer is listed too.
        // The form is "text | caption".
        m_poruke.push_back(std::wstring(m_tekst.GetString()) + L" | " + caption);
        if (m_odgovori.empty()) return 0;
        const int odgovor = m_odgovori.front();
        m_odgovori.erase(m_odgovori.begin());
        return odgovor;
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }

    mutable CString m_tekst;
    // The front is the next step. Pokreni inserts at the front, Naziv appends at the back.
    std::vector<std::function<void(CDialog&)>> m_koraci;
    std::vector<int> m_odgovori;
    std::vector<std::wstring> m_poruke;

private:
    ui::Driver* m_pre;
};

// Lengths are in metres and angles in radians: 2.35619 is 135 degrees and 2.09440 is 120. Apart
// from name and diameter only R1 differs between the items, so the R1 shown tells which item or
// set a column holds.
COblikovanjeArmatureItem Item(const wchar_t* naziv, double precnik, double r1)
{
    COblikovanjeArmatureItem o(naziv, precnik, 1);
    o.SetAlfa(2.356194490192345);
    o.SetAlfa_u(2.0943951023931953);
    o.SetL1(0.1);
    o.SetL2(0.08);
    o.SetR1(r1);
    o.SetR2(0.048);
    o.SetR3(0.02);
    return o;
}

// The user column's edit controls by row. The tests use row 0 as the first angle (1003), row 1 as
// L1, row 2 as R1 (1208) and row 5 as L2 (1211).
const int kKorisnika[7] = {1003, 1207, 1208, 1209, 1210, 1211, 1212};

// Fixture with a standard whose R1 is 3 cm for B500B Ø10, 4 cm for B500B Ø12, 5 cm for S400 Ø8 and
// 6 cm for S400 Ø12. Ø12 is in both grades with different values, so a change of grade shows in
// the fields.
class DlgOblikovanjeSipkiTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        const std::wstring lokalni = m_folder.Path().wstring() + L"/";
        // Has to be written before a test asks for PutanjaFajlaOblikovanja, so that the stored
        // sets land in this test's own folder.
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", lokalni.c_str(), 2, 1));
        CCelikItem b(L"B500B", 500000, 0, L"");
        b.m_oaiArr.Add(Item(L"Ø10", 0.010, 0.03));
        b.m_oaiArr.Add(Item(L"Ø12", 0.012, 0.04));
        CCelikItem s(L"S400", 400000, 0, L"");
        s.m_oaiArr.Add(Item(L"Ø8", 0.008, 0.05));
        s.m_oaiArr.Add(Item(L"Ø12", 0.012, 0.06));
        m_propis.m_celikItemArr.Add(b);
        m_propis.m_celikItemArr.Add(s);
    }
    // The dialog for a B500B Ø12 position with the user values u, worked by f.
    int Pokreni(const COblikovanjeArmatureItem& u, std::function<void(CDlgOblikovanjeSipki&)> f,
                const wchar_t* celik = L"B500B", const wchar_t* oblArm = L"Ø12")
    {
        // Goes to the front because Naziv may already have queued answers for name dialogs, while
        // the shaping dialog opens before them. The cast relies on this order.
        m_vozac.m_koraci.insert(m_vozac.m_koraci.begin(),
                                [f](CDialog& d) { f(static_cast<CDlgOblikovanjeSipki&>(d)); });
        CDlgOblikovanjeSipki dlg;
        dlg.m_propis = m_propis;
        dlg.m_strCelik = celik;
        dlg.m_oblikovanjePropisa = m_propis.GetOblArm(celik, oblArm);
        // The name is set after the lookup, so the dialog gets the requested one even when the
        // standard has no such item, as with Ø16 of grade X.
        dlg.m_oblikovanjePropisa.SetNaziv(oblArm);
        dlg.m_oblikovanje = u;
        const int r = (int)dlg.DoModal();
        // Read whatever button closed the dialog; only the returned code tells whether it was OK.
        m_izlaz = dlg.GetKorisnickoOblikovanje();
        m_izlazPropisa = dlg.GetOblikovanjePropisa();
        m_celik = dlg.m_strCelik;
        return r;
    }
    // The name dialog answered with the name.
    void Naziv(const wchar_t* naziv)
    {
        // Only the pointer is captured, so the text must live until the step runs; the tests pass
        // literals. The check of the template id reports a step that was taken by some other
        // dialog.
        m_vozac.m_koraci.push_back(
            [naziv](CDialog& d)
            {
                EXPECT_EQ(CNazivComboDlg::IDD, d.GetTemplateId());
                d.SetDlgItemText(CNazivComboDlg::kCombo, naziv);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
    }
    // The argument red is an index into kKorisnika, 0 to 6, not a control id.
    static void Upisi(CDialog& d, int red, const wchar_t* tekst)
    {
        ui::test::ReplaceText(d.GetDlgItem(kKorisnika[red])->m_hWnd, tekst);
    }
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }
    // -1 when no line is chosen, 0 for "Default", and stored sets from 1 on.
    static int Izbor(CDlgOblikovanjeSipki& d) { return d.m_cmbSacuvana.GetCurSel(); }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }

    CScratchFolder m_folder;
    CPropis m_propis;
    Vozac m_vozac;
    // What the last Pokreni handed back; the next call overwrites it.
    COblikovanjeArmatureItem m_izlaz, m_izlazPropisa;
    CString m_celik;
};

// Standard values select "Default"; a stored set's values select it; others no line.
TEST_F(DlgOblikovanjeSipkiTest, UskladjivanjeSaSacuvanim)
{
    CPodaciOblikovanjaSipke sacuvan;
    // Equal to the standard's Ø12 in the lengths, radii and angles except for R1, 5 cm instead of
    // 4. Typing 5 in that one row is therefore enough to match the set, and typing 4 matches
    // "Default" again.
    sacuvan.PreuzmiIzOblikovanja(Item(L"", 0, 0.05));
    // The two keys are the grade and the item the set belongs to; the list for B500B Ø10 below
    // leaves it out.
    sacuvan.m_strKljuc1 = L"B500B", sacuvan.m_strKljuc2 = L"Ø12", sacuvan.m_strNaziv = L"pet";
    OCArray<CPodaciOblikovanjaSipke> lista;
    lista.Add(sacuvan);
    ASSERT_TRUE(SnimiSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), L"B500B", L"Ø12", lista));

    Pokreni(m_propis.GetOblArm(L"B500B", L"Ø12"),
            [&](CDlgOblikovanjeSipki& d)
            {
                // "Default" and "pet".
                ASSERT_EQ(2, d.m_cmbSacuvana.GetCount());
                EXPECT_EQ(0, Izbor(d));
                EXPECT_EQ(L"4.00", Tekst(d, 1208)); // R1 in centimetres
                EXPECT_EQ(L"135.00", Tekst(d, 1003));
                // 1202 shows the standard's R1 and cannot be edited. 10004, the button that
                // removes a set, stays disabled while "Default" is chosen.
                EXPECT_FALSE(Omogucen(d, 1202));
                EXPECT_FALSE(Omogucen(d, 10004));
                Upisi(d, 2, L"5");
                EXPECT_EQ(1, Izbor(d));
                EXPECT_TRUE(Omogucen(d, 10004));
                // 5.5 is neither the standard's 4 nor the stored 5, so the choice is cleared.
                Upisi(d, 2, L"5.5");
                EXPECT_EQ(-1, Izbor(d));
                Upisi(d, 2, L"4");
                EXPECT_EQ(0, Izbor(d));
                // Choosing a set shows its values, "Default" the standard's again.
                ui::test::SelectItem(d.GetDlgItem(1221)->m_hWnd, 1);
                EXPECT_EQ(L"5.00", Tekst(d, kKorisnika[2]));
                ui::test::SelectItem(d.GetDlgItem(1221)->m_hWnd, 0);
                EXPECT_EQ(L"4.00", Tekst(d, kKorisnika[2]));
            });
    // A set saved for another item is not listed.
    Pokreni(
        m_propis.GetOblArm(L"B500B", L"Ø10"),
        [&](CDlgOblikovanjeSipki& d) { EXPECT_EQ(1, d.m_cmbSacuvana.GetCount()); }, L"B500B", L"Ø10");
}

// Values not common to the positions (-1) show empty: "Snimi" waits for all seven, and OK
// hands the -1 back for the opener to keep each position's own value.
TEST_F(DlgOblikovanjeSipkiTest, PrazneVrednostiISnimi)
{
    // R1 and L2 are the two values marked as not common; the other five are filled.
    COblikovanjeArmatureItem u = Item(L"Ø12", 0.012, -1);
    u.SetL2(-1);
    const int r = Pokreni(u,
                          [&](CDlgOblikovanjeSipki& d)
                          {
                              EXPECT_EQ(L"", Tekst(d, 1208));
                              EXPECT_EQ(L"", Tekst(d, 1211));
                              EXPECT_EQ(-1, Izbor(d));
                              EXPECT_FALSE(Omogucen(d, 1222));
                              Upisi(d, 2, L"7");
                              EXPECT_FALSE(Omogucen(d, 1222));
                              // L1 already had a value, so this changes it without filling a
                              // blank. L2 is still empty and saving stays disabled.
                              Upisi(d, 1, L"12");
                              EXPECT_FALSE(Omogucen(d, 1222));
                              ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                          });
    EXPECT_EQ(IDOK, r);
    // 7 typed in centimetres comes back as 0.07 metres, compared with a tolerance because of the
    // conversion. The -1 below is a marker and must come back exactly.
    EXPECT_NEAR(0.07, m_izlaz.GetR1(), 1e-12);
    EXPECT_NEAR(0.12, m_izlaz.GetL1(), 1e-12);
    EXPECT_EQ(-1, m_izlaz.GetL2());
    EXPECT_EQ(L"Ø12", m_izlaz.GetNaziv());
    EXPECT_EQ(L"B500B", m_celik);

    // All seven filled: "Snimi" is enabled.
    Pokreni(u,
            [&](CDlgOblikovanjeSipki& d)
            {
                // Rows 2 and 5 are the two blanks, R1 and L2.
                Upisi(d, 2, L"7");
                Upisi(d, 5, L"9");
                EXPECT_TRUE(Omogucen(d, 1222));
            });
}

// "Default" and an empty name are refused with a warning and asked again; an existing name is
// overwritten only after Yes.
TEST_F(DlgOblikovanjeSipkiTest, SnimanjePodImenom)
{
    // One click on the save button uses up all three answers: the first two are refused and the
    // name dialog opens again after each. Pokreni puts its own step before them.
    Naziv(L"Default");
    Naziv(L"");
    Naziv(L"moj");
    Pokreni(m_propis.GetOblArm(L"B500B", L"Ø12"),
            [&](CDlgOblikovanjeSipki& d)
            {
                Upisi(d, 2, L"6");
                ui::test::Click(d.GetDlgItem(1222)->m_hWnd);
                // The new set is chosen at once, on the first line after "Default".
                EXPECT_EQ(1, Izbor(d));
                // The same name again, answered No: nothing saved.
                Naziv(L"moj");
                // The answer must be queued before the click, since the name dialog and the
                // question both run inside it. 2 is the second button, No.
                m_vozac.m_odgovori.push_back(2);
                Upisi(d, 2, L"8");
                ui::test::Click(d.GetDlgItem(1222)->m_hWnd);
            });
    // Compared in order: two refusals, then a single question. The first saving of "moj" asked
    // nothing, as no set had that name yet.
    EXPECT_EQ(
        (std::vector<std::wstring>{L"Neodgovarajuci naziv | Upozorenje", L"Neodgovarajuci naziv | Upozorenje",
                                   L"Da li zelite da prethodna konfiguracija bude prepisana? | Upozorenje"}),
        m_vozac.m_poruke);
    OCArray<CPodaciOblikovanjaSipke> lista;
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), L"B500B", L"Ø12", lista));
    ASSERT_EQ(1, lista.GetSize());
    EXPECT_EQ(L"moj", lista[0].GetNaziv());
    // Still the 6 cm of the first saving; the 8 cm answered with No did not reach the file.
    EXPECT_NEAR(0.06, lista[0].m_dR1, 1e-12);

    // Yes overwrites; "Brisi" removes the chosen set.
    Naziv(L"moj");
    m_vozac.m_odgovori.push_back(1);
    Pokreni(m_propis.GetOblArm(L"B500B", L"Ø12"),
            [&](CDlgOblikovanjeSipki& d)
            {
                Upisi(d, 2, L"8");
                ui::test::Click(d.GetDlgItem(1222)->m_hWnd);
                // Read from the file while the dialog is still open: saving writes at once and
                // does not wait for OK.
                ASSERT_TRUE(UcitajSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), L"B500B", L"Ø12", lista));
                ASSERT_EQ(1, lista.GetSize());
                EXPECT_NEAR(0.08, lista[0].m_dR1, 1e-12);
                EXPECT_EQ(1, Izbor(d));
                EXPECT_TRUE(d.m_btnBrisi.IsWindowEnabled());
                ui::test::Click(d.GetDlgItem(10004)->m_hWnd);
                EXPECT_EQ(1, d.m_cmbSacuvana.GetCount());
                // The values shown match no set left: none chosen, nothing to remove.
                EXPECT_EQ(-1, Izbor(d));
                EXPECT_FALSE(d.m_btnBrisi.IsWindowEnabled());
            });
    // After the last set is removed the loading still succeeds and gives an empty list.
    ASSERT_TRUE(UcitajSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), L"B500B", L"Ø12", lista));
    EXPECT_EQ(0, lista.GetSize());
}

// Another grade gives the user column that grade's standard values, keeping the item's name.
TEST_F(DlgOblikovanjeSipkiTest, DrugiCelikVracaVrednostiPropisa)
{
    // 9 cm is no item's R1, so nothing is chosen at first.
    const int r = Pokreni(Item(L"Ø12", 0.012, 0.09),
                          [&](CDlgOblikovanjeSipki& d)
                          {
                              EXPECT_EQ(-1, Izbor(d));
                              ui::test::SelectItem(d.GetDlgItem(1225)->m_hWnd, 1);
                              EXPECT_EQ(1, d.m_cmbOblikovanje.GetCurSel());
                              EXPECT_EQ(L"6.00", Tekst(d, 1208));
                              EXPECT_EQ(L"6.00", Tekst(d, 1202));
                              // The user column now equals the new standard's values, which counts
                              // as "Default" although the grade has changed.
                              EXPECT_EQ(0, Izbor(d));
                              ui::test::SelectItem(d.GetDlgItem(1226)->m_hWnd, 0);
                              EXPECT_EQ(L"5.00", Tekst(d, 1208));
                              ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                          });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(L"S400", m_celik);
    EXPECT_EQ(L"Ø8", m_izlazPropisa.GetNaziv());
    EXPECT_NEAR(0.05, m_izlaz.GetR1(), 1e-12);
}

// A grade the standard does not hold: its first grade and item, said on the command line.
TEST_F(DlgOblikovanjeSipkiTest, CelikVanPropisa)
{
    Pokreni(
        Item(L"Ø16", 0.016, 0.03),
        [&](CDlgOblikovanjeSipki& d)
        {
            // The fallback is B500B Ø10. Its R1 is read from the standard's column, 1202, because
            // the user value passed in is 3 cm as well.
            EXPECT_EQ(0, d.m_nIzabraniCelik);
            EXPECT_EQ(0, d.m_nIzabranoOblikovanje);
            EXPECT_EQ(L"3.00", Tekst(d, 1202));
        },
        L"X", L"Ø16");
    EXPECT_NE(std::wstring::npos, Output().find(L"nije u propisu"));
}
// The row labels as painted: the two angles' "#g" marks give the Greek letter (a label that
// showed its marks as text would paint about twice the ink), the lengths and radii plain text.
TEST_F(DlgOblikovanjeSipkiTest, TheAngleRowsPaintTheGreekLetter)
{
    std::string zapis;
    Pokreni(m_propis.GetOblArm(L"B500B", L"Ø12"),
            [&](CDlgOblikovanjeSipki& d)
            {
                stanje::SOpcije o;
                // The seven row labels.
                o.slike = {1214, 1215, 1216, 1217, 1218, 1219, 1220};
                o.slikeOstalih = false;
                // Only the lines starting with one of the label ids are kept. rfind from position
                // 0 is a test of the beginning, and the space after the id stops a longer number
                // with the same digits from matching. Changes elsewhere in the dialog thus do not
                // touch the sample.
                for (const std::string& l : stanje::Stanje(d.m_hWnd, o))
                    for (int id : o.slike)
                        if (l.rfind(std::to_string(id) + " ", 0) == 0) zapis += l + "\n";
            });
    uzorak::Proveri("command/positions/tests/uzorci/OblikovanjeOznake.txt", zapis);
}

// One record line for an item. A value not common to the positions prints as -1, and six
// significant digits keep rounding noise out of the sample. A line longer than the buffer is cut,
// not overrun.
std::string Opis(const char* ime, const COblikovanjeArmatureItem& o)
{
    char b[240];
    std::snprintf(b, sizeof b,
                  "%s \"%s\" d=%.6g alpha=%.6g alpha_u=%.6g l1=%.6g l2=%.6g r1=%.6g r2=%.6g r3=%.6g\n", ime,
                  uzorak::Utf8(o.GetNaziv().GetString()).c_str(), o.GetPrecnik(), o.GetAlfaBezZamene(),
                  o.GetAlfa_uBezZamene(), o.GetL1(), o.GetL2(), o.GetR1(), o.GetR2(), o.GetR3());
    return b;
}

// The shaping dialog worked control by control (the stored sets in the test's folder), with the
// values it holds beside the controls, then OK and what it hands back.
class StanjeOblikovanjaTest : public DlgOblikovanjeSipkiTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it writes the local path that the stored set's file depends on.
        DlgOblikovanjeSipkiTest::SetUp();
        CPodaciOblikovanjaSipke sacuvan;
        sacuvan.PreuzmiIzOblikovanja(Item(L"", 0, 0.05));
        sacuvan.m_strKljuc1 = L"B500B", sacuvan.m_strKljuc2 = L"Ø12", sacuvan.m_strNaziv = L"pet";
        OCArray<CPodaciOblikovanjaSipke> lista;
        lista.Add(sacuvan);
        ASSERT_TRUE(SnimiSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), L"B500B", L"Ø12", lista));
    }
    void SvakaKontrola(const char* ime, const COblikovanjeArmatureItem& u)
    {
        std::string zapis;
        const int r = Pokreni(u,
                              [&](CDlgOblikovanjeSipki& d)
                              {
                                  stanje::SOpcije o;
                                  o.dugmad = {1222, 10004};
                                  o.unosi = {L"0", L"5", L"-3"};
                                  // Called back while Isprobaj runs, inside the dialog's step, so
                                  // the references to the dialog are still valid. It adds the
                                  // members to the record, where a field and the value behind it
                                  // can be compared.
                                  o.dodatno = [&]
                                  {
                                      return Opis("user", d.m_oblikovanje) +
                                             Opis("standard", d.m_oblikovanjePropisa) + "grade \"" +
                                             uzorak::Utf8(d.m_strCelik.GetString()) + "\" chosen " +
                                             std::to_string(d.m_nIzabraniCelik) + "/" +
                                             std::to_string(d.m_nIzabranoOblikovanje) + " stored " +
                                             std::to_string(d.m_sacuvana.GetSize()) + " standard's " +
                                             std::to_string(d.m_bIzborPropisa) + "\n";
                                  };
                                  zapis = stanje::Isprobaj(d.m_hWnd, o);
                                  // These tests queue no answers, so a message box returns 0 and a
                                  // name dialog finds the step queue empty. What the boxes said is
                                  // added here.
                                  for (const auto& p : m_vozac.m_poruke)
                                      zapis += "message \"" + uzorak::Utf8(p) + "\"\n";
                                  ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                              });
        // Taken from the members Pokreni filled after DoModal, so this part shows the returned
        // values and not the dialog's working ones.
        zapis += "== ok " + std::to_string(r) + "\n" + Opis("user", m_izlaz) +
                 Opis("standard", m_izlazPropisa) + "grade \"" + uzorak::Utf8(m_celik.GetString()) + "\"\n";
        uzorak::Proveri(std::string("command/positions/tests/uzorci/") + ime + ".txt", zapis);
    }
};

// The standard's values of B500B Ø12.
TEST_F(StanjeOblikovanjaTest, EveryControlFromTheStandard)
{
    SvakaKontrola("OblikovanjePropis", m_propis.GetOblArm(L"B500B", L"Ø12"));
}

// Values not common to the positions (-1).
TEST_F(StanjeOblikovanjaTest, EveryControlFromValuesNotCommon)
{
    // Only R1 is -1 here; the other shaping values equal those of the standard's Ø12.
    SvakaKontrola("OblikovanjeRazlicito", Item(L"Ø12", 0.012, -1));
}
} // namespace
} // namespace DlgOblikovanjeSipkiTests
