/*
 * Drives the modal CDlgNedoumica through a scripted callback and checks its texts, its initial
 * radio choice and the result of closing it in different ways. Each test registers the callback
 * with the driver before calling DoModal, because that call blocks until the dialog ends. The
 * callback copies what it sees into locals captured by reference, and the assertions on them run
 * after DoModal returns, when the controls no longer exist.
 */
#include "command/positions/DlgNedoumica.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/MaliRecnik.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace DlgNedoumicaTests
{
namespace uit = ui::test;

namespace
{
// Order matters: the position in this array is the decision number the tests expect, so 1091
// stands for 0 and 1094 for 3.
constexpr int kRadio[4] = {1091, 1092, 1093, 1094};

CString Tekst(CDialog& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t;
}

// Returns the id of the checked button only when exactly one is checked. Otherwise it returns the
// negated count: 0 for none, -2 for two. Neither can equal a control id, so a broken radio group
// fails the comparison.
int Cekirano(CDialog& d)
{
    int izabrano = -1, broj = 0;
    for (int i = 0; i < 4; ++i)
        if (::SendMessageW(::GetDlgItem(d.m_hWnd, kRadio[i]), BM_GETCHECK, 0, 0) == BST_CHECKED)
        {
            izabrano = kRadio[i];
            ++broj;
        }
    return broj == 1 ? izabrano : -broj;
}
} // namespace

class DlgNedoumicaTest : public CommandLineFixture
{
};

TEST_F(DlgNedoumicaTest, CaptionTranslatedMarkedTextsShownAsTheyAre)
{
    // The second entry matches the first radio button's text exactly, so the later check on prvi
    // shows that the text stays as it is even when a translation is available.
    CMaliRecnik recnik(
        {{L"Promena pozicije", L"Position change"},
         {L"Selektovane sipke ce preuzeti geometriju pozicije u koju se ubacuju.", L"Translated"}});
    ASSERT_TRUE(recnik.Spreman());
    CString naslov, prvi, uvod;
    uit::Driver driver;
    driver.ExpectDialog(CDlgNedoumica::IDD,
                        [&](CDialog& d)
                        {
                            d.GetWindowText(naslov);
                            prvi = Tekst(d, kRadio[0]);
                            // The introductory text is reached as the dialog's first child window,
                            // not by id, so putting another control ahead of it would break this
                            // check.
                            wchar_t t[256] = {};
                            ::GetWindowTextW(::GetWindow(d.m_hWnd, GW_CHILD), t, 256);
                            uvod = t;
                            d.EndDialog(IDCANCEL);
                        });
    CDlgNedoumica dlg(0, nullptr);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(0u, driver.Pending());
    EXPECT_EQ(CString(L"Position change"), naslov);
    EXPECT_EQ(CString(L"Selektovane sipke ce preuzeti geometriju pozicije u koju se ubacuju."), prvi);
    EXPECT_EQ(
        CString(L"Izaberite ponasanje programa pri ubacivanju selektovanih sipki u vec postojecu poziciju:"),
        uvod);
}

TEST_F(DlgNedoumicaTest, OpensOnTheChoiceAndOkReturnsTheCheckedOne)
{
    enum class Kraj
    {
        Ok,
        Cancel,
        Zatvori,
        Escape
    };
    struct Slucaj
    {
        const char* opis;
        // Values outside 0 to 3 are tried too: 7 and -1 must both open on 1091 and return decision
        // 0 on OK.
        int pocetna;
        int cekiranoNaPocetku;
        int klik; // a radio button clicked before the end, 0 for none
        Kraj kraj;
        INT_PTR rezultat;
        int odluka;
    } const slucajevi[] = {
        {"3 kept", 3, 1094, 0, Kraj::Ok, IDOK, 3},
        {"7 checks the first", 7, 1091, 0, Kraj::Ok, IDOK, 0},
        {"-1 checks the first", -1, 1091, 0, Kraj::Ok, IDOK, 0},
        {"1 kept", 1, 1092, 0, Kraj::Ok, IDOK, 1},
        {"changed to 2", 0, 1091, 1093, Kraj::Ok, IDOK, 2},
        {"changed, then Cancel", 1, 1092, 1094, Kraj::Cancel, IDCANCEL, 1},
        {"close box", 2, 1093, 1091, Kraj::Zatvori, IDCANCEL, 2},
        {"Escape", 0, 1091, 1092, Kraj::Escape, IDCANCEL, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        int cekirano = 0, posleKlika = 0;
        // A new driver for each row keeps the Pending count from carrying over between cases.
        uit::Driver driver;
        driver.ExpectDialog(CDlgNedoumica::IDD,
                            [&](CDialog& d)
                            {
                                cekirano = Cekirano(d);
                                if (c.klik)
                                {
                                    uit::Click(::GetDlgItem(d.m_hWnd, c.klik));
                                    // Reading the whole group again also proves that the earlier
                                    // button was cleared. In the "changed to 2" row, 1091 and 1093
                                    // both checked would give -2 instead of 1093.
                                    posleKlika = Cekirano(d);
                                }
                                switch (c.kraj)
                                {
                                case Kraj::Ok:
                                    uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
                                    break;
                                case Kraj::Cancel:
                                    uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
                                    break;
                                case Kraj::Zatvori:
                                    d.SendMessage(WM_CLOSE);
                                    uit::Pump();
                                    break;
                                case Kraj::Escape:
                                    uit::Key(VK_ESCAPE);
                                    break;
                                }
                            });
        CDlgNedoumica dlg(c.pocetna, nullptr);
        EXPECT_EQ(c.rezultat, dlg.DoModal());
        EXPECT_EQ(0u, driver.Pending());
        EXPECT_EQ(c.cekiranoNaPocetku, cekirano);
        if (c.klik)
        {
            EXPECT_EQ(c.klik, posleKlika);
        }
        if (c.rezultat == IDOK)
        {
            // The member is still readable here because the dialog object outlives its window.
            // Clicking 1093, at index 2, must leave 2 in it.
            EXPECT_EQ(c.odluka, dlg.m_nOdluka);
        }
    }
}
} // namespace DlgNedoumicaTests
