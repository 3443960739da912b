// The list of splicing modes: which modes the flags offer, in which order, which line is
// selected and how the selected line maps back to a mode.
#include "command/splicing/NastavljanjeArmature.h"
#include "testkit/CommandLineFixture.h"
#include "ui/CComboBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace NastavljanjeArmatureTests
{
typedef APozicijaSipke A;

// Gives each test a real drop-down list in a hidden popup window, since the code under test fills
// and reads an actual combo box. Row i of combo and element i of spisak describe the same mode, so
// the two must stay in step.
class NastavljanjeArmatureTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the dialog, because a child combo box can't be
        // created without its parent window.
        CommandLineFixture::SetUp();
        ASSERT_TRUE(dialog.CreateEx(0, L"Dialog", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dialog, 100));
    }
    void TearDown() override
    {
        // Taken down in reverse order: the child, its parent, then the base fixture.
        combo.DestroyWindow();
        dialog.DestroyWindow();
        CommandLineFixture::TearDown();
    }
    // Copies the modes into a vector so that one comparison checks values, order and count
    // together.
    std::vector<int> Modovi() const
    {
        std::vector<int> m;
        for (int i = 0; i < spisak.GetSize(); ++i)
            m.push_back(spisak[i]);
        return m;
    }
    CString Red(int i)
    {
        CString t;
        combo.GetLBText(i, t);
        return t;
    }

    CWnd dialog;
    CComboBox combo;
    OCArray<A::eNacinNastavljanja> spisak;
};

TEST_F(NastavljanjeArmatureTest, FlagsOfferModesInModeOrderAndSelectTheCurrentOne)
{
    struct Slucaj
    {
        const char* opis;
        // Passed to the call in this order, with spisak and combo in between.
        int nacin, izbor9, kruzna, naizmenicno, sveIste, bezOgranicenja, bezVarijabilnih, osnovni;
        std::vector<int> modovi;
        // A row index, not a mode: mode 3 in {0, 1, 3, 4} is row 2. -1 means no row is selected.
        int izabran;
    };
    const Slucaj slucajevi[] = {
        {"series tiling, mode 0", 0, 0, 0, 1, 0, 1, 1, 0, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9}, 1},
        {"series tiling, no limit", -1, 0, 0, 1, 0, 1, 1, 0, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9}, 0},
        {"series tiling, no limit without variable positions",
         -1,
         1,
         0,
         1,
         0,
         1,
         1,
         0,
         {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9},
         9},
        {"series tiling, mode 8 not offered", 8, 0, 0, 1, 0, 1, 1, 0, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9}, -1},
        {"straight bar, no staggering", 3, 0, 0, 0, 0, 0, 0, 1, {0, 1, 3, 4}, 2},
        {"straight bar, equal parts", 8, 0, 0, 0, 1, 0, 0, 1, {0, 1, 3, 4, 8}, 4},
        {"circular bar, basic modes", 1, 0, 1, 1, 1, 0, 1, 1, {0, 1, 8}, 1},
        {"circular bar, no basic modes", 0, 0, 1, 1, 0, 0, 1, 0, {}, -1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        // A leftover row and mode go in before each case, so the expected counts hold only if the
        // call empties both lists before filling them.
        combo.AddString(L"stale");
        spisak.Add(A::ennSveIstePozicije);
        CNastavljanjeArmature::PopuniSpisakNacinPrekidanja((A::eNacinNastavljanja)s.nacin, spisak, s.izbor9,
                                                           s.kruzna, combo, s.naizmenicno, s.sveIste,
                                                           s.bezOgranicenja, s.bezVarijabilnih, s.osnovni);
        EXPECT_EQ(s.modovi, Modovi());
        EXPECT_EQ((int)s.modovi.size(), combo.GetCount());
        EXPECT_EQ(s.izabran, combo.GetCurSel());
    }
}

TEST_F(NastavljanjeArmatureTest, LinesCarryTheirTextsAndMapBackToModes)
{
    // Same flags as the first table case, so rows 0 to 9 hold modes -1, 0 to 7 and 9.
    CNastavljanjeArmature::PopuniSpisakNacinPrekidanja(A::ennSecenePocetakCeleKraj, spisak, 0, 0, combo, 1, 0,
                                                       1, 1, 0);
    EXPECT_EQ(CString(L"Bez ogranicenja duzine"), Red(0));
    EXPECT_EQ(CString(L"Secene na pocetku, cele na kraju"), Red(1));
    EXPECT_EQ(CString(L"Naizmenicno pola na kraju"), Red(8));
    EXPECT_EQ(CString(L"Bez varijabilnih pozicija"), Red(9));

    // Neither 0 nor 1, so the check below proves that the call writes the flag.
    int bezVar = 7;
    // Row 9 holds mode 9, yet the call returns the no-limit mode with bezVar 1; row 0 returns the
    // same mode with 0. Only the flag tells them apart, so callers need both results.
    combo.SetCurSel(9);
    EXPECT_EQ(A::ennBezOgranicenja,
              CNastavljanjeArmature::DajNacinNastavljanjaOdIndeksaSpiska(bezVar, combo, spisak));
    EXPECT_EQ(1, bezVar);
    combo.SetCurSel(0);
    EXPECT_EQ(A::ennBezOgranicenja,
              CNastavljanjeArmature::DajNacinNastavljanjaOdIndeksaSpiska(bezVar, combo, spisak));
    EXPECT_EQ(0, bezVar);
    // Row 4 holds mode 3, because the no-limit row shifts the modes down by one.
    combo.SetCurSel(4);
    EXPECT_EQ(A::ennSeceneSredinaCeleKrajevi,
              CNastavljanjeArmature::DajNacinNastavljanjaOdIndeksaSpiska(bezVar, combo, spisak));
    // No line selected: the mode of a new record.
    combo.SetCurSel(-1);
    // Set to 1 again to show that the fallback also resets the flag.
    bezVar = 1;
    EXPECT_EQ(A::ennSecenePocetakCeleKraj,
              CNastavljanjeArmature::DajNacinNastavljanjaOdIndeksaSpiska(bezVar, combo, spisak));
    EXPECT_EQ(0, bezVar);
}
} // namespace NastavljanjeArmatureTests
