// The bar calculator: the count for a required area, the form for a count, the adopted area and
// the form kept across a change of steel grade.
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "testkit/ArmaturaFixture.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

namespace KalkulacijaSipkiDlgTests
{
namespace
{
// Each test hands its checks to Prikazi as a lambda that runs while the modal dialog is open. The
// static helpers reach the controls by id, so they work only inside that lambda.
class KalkulacijaSipkiDlgTest : public ArmaturaFixture
{
protected:
    // Runs the dialog; the steps act on it, then OK closes it.
    void Prikazi(const std::function<void(CKalkulacijaSipkiDlg&)>& koraci)
    {
        // The expected dialog is registered before DoModal, because DoModal doesn't return until
        // the dialog is closed.
        ui::test::Driver vozac;
        CKalkulacijaSipkiDlg dlg(nullptr);
        vozac.ExpectDialog(CKalkulacijaSipkiDlg::IDD,
                           [&](CDialog& d)
                           {
                               // The steps get dlg rather than d, since they need the members of
                               // the derived class, such as m_comboPrecnik.
                               koraci(dlg);
                               // An ASSERT that fails inside the steps returns only from their
                               // lambda, so this click still happens and DoModal can end.
                               ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                           });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
    }
    static std::wstring Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t.GetString();
    }
    static HWND H(CDialog& d, int id) { return d.GetDlgItem(id)->m_hWnd; }
    // The form of that name picked from the list.
    static void Oblik(CKalkulacijaSipkiDlg& d, const wchar_t* naziv)
    {
        // The exact search from -1 covers the whole list and doesn't accept a longer name that
        // merely begins with naziv. A missing name gives a negative index, caught below before
        // anything is selected.
        const int i = d.m_comboPrecnik.FindStringExact(-1, naziv);
        ASSERT_GE(i, 0) << naziv;
        ui::test::SelectItem(H(d, CKalkulacijaSipkiDlg::kIdPrecnik), i);
    }
    // The text typed into the edit, then the focus moves on to the other edit.
    static void Unesi(CKalkulacijaSipkiDlg& d, int id, const wchar_t* tekst)
    {
        // Replacing the text alone computes nothing; the proposal follows when the edit loses the
        // focus. That is why the focus must move at the end.
        ui::test::ReplaceText(H(d, id), tekst);
        // An id other than kIdPotrebno sends the focus to the required area, so the two edits
        // serve as each other's way out.
        const int drugo = id == CKalkulacijaSipkiDlg::kIdPotrebno ? CKalkulacijaSipkiDlg::kIdBrojKomada
                                                                  : CKalkulacijaSipkiDlg::kIdPotrebno;
        ui::test::Focus(H(d, drugo));
    }
};

TEST_F(KalkulacijaSipkiDlgTest, OpensWithTheRegulationAndTheDiameterSign)
{
    Prikazi(
        [&](CKalkulacijaSipkiDlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(L"Proracun sipki (Ugradjeni propis)", std::wstring(naslov.GetString()));
            // The text lives in the control object: asked of it, not of the window.
            for (CMixedFontStatic* fi : {&d.m_staticFi1, &d.m_staticFi2})
            {
                wchar_t znak[8] = {};
                fi->SendMessage(WM_GETTEXT, 8, (LPARAM)znak);
                EXPECT_EQ(L"\u00D8", std::wstring(znak));
            }
            EXPECT_EQ(L"Potrebno [cm2]", Tekst(d, CKalkulacijaSipkiDlg::kIdGrupaPotrebno));
            EXPECT_EQ(3, d.m_comboCelik.GetCount());
            EXPECT_EQ(12, d.m_comboPrecnik.GetCount());
            EXPECT_EQ(L"0.00", Tekst(d, CKalkulacijaSipkiDlg::kIdPotrebno));
            EXPECT_EQ(L"0", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogBroj));
            EXPECT_EQ(L"6", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogOblik));
            EXPECT_EQ(L"0.00", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogPovrsina));
            // The OK button is the kit's, with its icon.
            struct Ikona : CButtonST
            {
                // m_hIconIn can be named here only through a derived class. The member pointer
                // taken that way still has the type of the base, so it can be applied to a plain
                // CButtonST.
                static HICON Od(const CButtonST& b) { return b.*&Ikona::m_hIconIn; }
            };
            // The cast gives null unless a CButtonST object is attached to the button's window.
            auto* ok = dynamic_cast<CButtonST*>(d.GetDlgItem(IDOK));
            ASSERT_TRUE(ok);
            EXPECT_EQ(CButtonST::hIconOk, Ikona::Od(*ok));
            // Without this check, two null icons would pass the comparison above.
            EXPECT_TRUE(CButtonST::hIconOk);
        });
}

TEST_F(KalkulacijaSipkiDlgTest, CountForARequiredArea)
{
    // One 16 bar has 2.0106 cm2. For 7.5 the quotient is 3.73, so 4 bars with 8.04 cm2. The typed
    // 8.04 is still under the exact 8.0425 of four bars and doesn't ask for a fifth, while 2.02 is
    // just over one bar and gives 2.
    const struct
    {
        const wchar_t* potrebno;
        const wchar_t* broj;
        const wchar_t* povrsina;
    } slucajevi[] = {{L"7.5", L"4", L"8.04"},
                     {L"8.04", L"4", L"8.04"},
                     {L"0", L"0", L"0.00"},
                     {L"2", L"1", L"2.01"},
                     {L"2.02", L"2", L"4.02"}};
    // Every row opens a new dialog, so the proposed count starts from 0 and the check made before
    // the focus moves means something.
    for (const auto& s : slucajevi)
        Prikazi(
            [&](CKalkulacijaSipkiDlg& d)
            {
                Oblik(d, L"16");
                // Unesi would move the focus at once; here the text and the focus change are
                // separate, to look at the proposal between them.
                ui::test::ReplaceText(H(d, CKalkulacijaSipkiDlg::kIdPotrebno), s.potrebno);
                // Nothing is computed while typing.
                EXPECT_EQ(L"0", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogBroj)) << s.potrebno;
                ui::test::Focus(H(d, CKalkulacijaSipkiDlg::kIdBrojKomada));
                EXPECT_EQ(s.broj, Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogBroj)) << s.potrebno;
                EXPECT_EQ(L"16", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogOblik)) << s.potrebno;
                EXPECT_EQ(s.povrsina, Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogPovrsina)) << s.potrebno;
            });
}

TEST_F(KalkulacijaSipkiDlgTest, AnExactMultipleGetsOneBarMore)
{
    // The diameter is in metres and the area in square metres: 0.016 gives 2.0106e-4, which is the
    // 2.01 cm2 of the dialog.
    const double d = 0.016, a = CKalkulacijaSipkiDlg::Povrsina(d);
    EXPECT_NEAR(2.0106e-4, a, 1e-8);
    // Twice the area of a bar gives 3, not 2. Zero is the exception and gives no bars, while even
    // a tiny positive area gives one.
    EXPECT_EQ(3, CKalkulacijaSipkiDlg::BrojSipki(2 * a, d));
    EXPECT_EQ(0, CKalkulacijaSipkiDlg::BrojSipki(0, d));
    EXPECT_EQ(1, CKalkulacijaSipkiDlg::BrojSipki(1e-12, d));
}

TEST_F(KalkulacijaSipkiDlgTest, FormForACount)
{
    // The proposed form is the smallest whose area times the count covers the requirement: 4 x
    // 2.01 = 8.04 covers 7.5. One bar of 32 has 8.042 cm2, enough for 8.04 but not for 8.05, which
    // gives "?". The adopted area ignores the proposal and uses the picked form 16: 1000 bars make
    // 2010.62 even though 6 is proposed.
    const struct
    {
        const wchar_t* potrebno;
        const wchar_t* broj;
        const wchar_t* predlogBroj;
        const wchar_t* oblik;
        const wchar_t* povrsina;
        const wchar_t* usvojeno;
    } slucajevi[] = {
        {L"7.5", L"4", L"4", L"16", L"8.04", L"8.04"},
        {L"0", L"1", L"1", L"6", L"0.28", L"2.01"},
        {L"7.5", L"0", L"", L"?", L"0.00", L"0.00"},
        {L"8.05", L"1", L"1", L"?", L"0.00", L"2.01"},
        {L"8.04", L"1", L"1", L"32", L"8.04", L"2.01"},
        {L"7.5", L"1000", L"1000", L"6", L"282.74", L"2010.62"},
    };
    for (const auto& s : slucajevi)
        Prikazi(
            [&](CKalkulacijaSipkiDlg& d)
            {
                Oblik(d, L"16");
                Unesi(d, CKalkulacijaSipkiDlg::kIdPotrebno, s.potrebno);
                // The count goes in last, because the edit left last decides what is proposed:
                // leaving the required area proposes a count, leaving the count proposes a form.
                Unesi(d, CKalkulacijaSipkiDlg::kIdBrojKomada, s.broj);
                const std::wstring slucaj = std::wstring(s.potrebno) + L" / " + s.broj;
                EXPECT_EQ(s.predlogBroj, Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogBroj)) << slucaj;
                EXPECT_EQ(s.oblik, Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogOblik)) << slucaj;
                EXPECT_EQ(s.povrsina, Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogPovrsina)) << slucaj;
                EXPECT_EQ(s.usvojeno, Tekst(d, CKalkulacijaSipkiDlg::kIdUsvojeno)) << slucaj;
            });
}

TEST_F(KalkulacijaSipkiDlgTest, SteelChangeKeepsTheFormOfTheSameName)
{
    // A grade whose forms are named otherwise, and one whose first form has no diameter.
    {
        CBaseManager mgr(&m_db);
        CDokument* dok = CDokument::getW(mgr);
        ASSERT_TRUE(dok);
        // This is a local copy; the added grade reaches the document only through SetPropis below.
        CPropis propis = dok->GetPropis();
        CCelikItem drugi(L"S", 400000, 0, L"U");
        // The form with zero diameter comes first so that it is the one at index 0, where the
        // selection falls when the old name isn't found.
        drugi.m_oaiArr.Add(COblikovanjeArmatureItem(L"R0", 0, 0));
        drugi.m_oaiArr.Add(COblikovanjeArmatureItem(L"R20", 0.020, 2.47));
        propis.m_celikItemArr.Add(drugi);
        dok->SetPropis(propis);
        // The document is closed before the dialog opens and shows its grades.
        mgr.closeobj(dok);
    }
    Prikazi(
        [&](CKalkulacijaSipkiDlg& d)
        {
            Oblik(d, L"16");
            Unesi(d, CKalkulacijaSipkiDlg::kIdPotrebno, L"7.5");
            ui::test::SelectItem(H(d, CKalkulacijaSipkiDlg::kIdCelik), 1); // RA400/500
            EXPECT_EQ(L"16", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogOblik));
            EXPECT_EQ(L"4", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogBroj));
            // The added grade follows the three built-in ones, hence index 3. It has no form named
            // 16, so the selection goes to the first, R0.
            ui::test::SelectItem(H(d, CKalkulacijaSipkiDlg::kIdCelik), 3); // S
            EXPECT_EQ(0, d.m_comboPrecnik.GetCurSel());
            // The form without a diameter divides nothing: the texts stay.
            EXPECT_EQ(L"16", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogOblik));
            // Three bars of R0 have no area and can't cover 7.5; three of R20 have 3 x 3.14 =
            // 9.42, so the search passes over the first form.
            Unesi(d, CKalkulacijaSipkiDlg::kIdBrojKomada, L"3");
            EXPECT_EQ(L"R20", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogOblik));
            EXPECT_EQ(L"9.42", Tekst(d, CKalkulacijaSipkiDlg::kIdPredlogPovrsina));
        });
}
// The whole calculator worked control by control: every control after each grade, form, area
// and count, as one record.
TEST_F(KalkulacijaSipkiDlgTest, EveryControlWorkedInTurn)
{
    // Declared outside the lambda because the steps return nothing; it is filled while the dialog
    // is open and read after Prikazi returns.
    std::string zapis;
    Prikazi(
        [&](CKalkulacijaSipkiDlg& d)
        {
            stanje::SOpcije o;
            o.stavki = 12;
            o.unosi = {L"0", L"12.5", L"-3", L"3.39", L"100000", L"7"};
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            stanje::Koraci korak(d.m_hWnd, o);
            // The number of grades is read from the list, so a grade added to the regulation is
            // worked too.
            for (int celik = 0; celik < d.m_comboCelik.GetCount(); ++celik)
            {
                ui::test::SelectItem(H(d, CKalkulacijaSipkiDlg::kIdCelik), celik);
                korak("pick grade " + std::to_string(celik));
                Unesi(d, CKalkulacijaSipkiDlg::kIdPotrebno, L"10");
                korak("type required \"10\"");
                Unesi(d, CKalkulacijaSipkiDlg::kIdBrojKomada, L"5");
                korak("type count \"5\"");
            }
        });
    uzorak::Proveri("command/formworks/tests/uzorci/KalkulacijaSipkiDlg.txt", zapis);
}

} // namespace
} // namespace KalkulacijaSipkiDlgTests
