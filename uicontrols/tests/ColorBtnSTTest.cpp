/*
 * Drives the colour button through its palette dialog and checks the bound colour, the
 * notifications, the shared colour table with its ranks, and the copy kept in the profile. A click
 * opens the palette, and a driver prepared beforehand plays the user inside it by picking a cell,
 * pressing outside or asking for another colour. Table and ranks are shared by the buttons and
 * outlive a test, so the fixture resets them along with the profile. They are read by storing them
 * and decoding the profile bytes. A colour source has to be bound before a button is clicked or
 * painted.
 */
#include "uicontrols/ColorBtnST.h"

#include "EditTestSupport.h"
#include "coresvc/Assert.h"
#include "gfx/Gdi.h"
#include "host/CWinApp.h"
#include "os/Registry.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ColorBtnSTTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
class Recording : public CColorBtnST
{
public:
    using CColorBtnST::CColorBtnST;
    int hooks = 0;

protected:
    // Counts the changes reported to a derived class, which must match those reported to the
    // handler.
    void OnClickedHook() override { ++hooks; }
};

struct Chosen : AColorBtnSTNotificationHandler
{
    void OnColorChosen(int id, COLORREF colour) override { calls.push_back({id, colour}); }
    std::vector<std::pair<int, COLORREF>> calls;
};

// Notes the colour each colour dialog starts from.
class Driver : public uit::Driver
{
public:
    bool OnColorDialog(COLORREF& colour) override
    {
        // Noted before the base class answers, because the colour is a reference that the answer
        // can overwrite.
        starts.push_back(colour);
        return uit::Driver::OnColorDialog(colour);
    }
    std::vector<COLORREF> starts;
};

// Reads one profile entry. The profile call allocates the buffer and leaves it to the caller, so
// the bytes are copied and the buffer freed. A missing entry gives an empty vector.
std::vector<BYTE> Stored(const wchar_t* entry)
{
    LPBYTE data = nullptr;
    UINT bytes = 0;
    if (!AfxGetApp()->GetProfileBinary(L"ColorData", entry, &data, &bytes)) return {};
    std::vector<BYTE> copy(data, data + bytes);
    delete[] data;
    return copy;
}

void Write(const wchar_t* entry, std::vector<BYTE> bytes)
{
    // ASSERT_TRUE leaves the function it stands in, which therefore returns void. A failed write
    // ends Write but not the test that called it.
    ASSERT_TRUE(AfxGetApp()->WriteProfileBinary(L"ColorData", entry, bytes.data(), (UINT)bytes.size()));
}

// The shared table and ranks, as Store writes them.
std::vector<COLORREF> Table()
{
    // Reading goes through the profile, so a call to Table or Ranks also overwrites what was
    // stored there.
    EXPECT_EQ(CColorBtnST::Store(), 1);
    std::vector<BYTE> bytes = Stored(L"ColorTable");
    std::vector<COLORREF> table;
    // An entry is four bytes with red first: 166, 202, 240, 0 gives 0x00F0CAA6. The bound skips an
    // incomplete entry at the end.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        table.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | (COLORREF)bytes[i + 3] << 24);
    return table;
}

std::vector<BYTE> Ranks()
{
    EXPECT_EQ(CColorBtnST::Store(), 1);
    return Stored(L"MRU");
}

// Indexed by cell, with 1 for the most recently used. Cell 4 has rank 9, and cell 10 has rank 20,
// so it is the first to be replaced.
const std::vector<BYTE> kDefaultRanks = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                         20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

class ColorBtnST : public testing::Test
{
protected:
    // Clears both places that carry state from one test to the next, the profile key and the
    // shared table in memory.
    void SetUp() override
    {
        RegDeleteKeyW(HKEY_CURRENT_USER, (host::ApplicationProfileKey() + L"\\ColorData").c_str());
        CColorBtnST::Reset();
    }

    HWND Place(CColorBtnST& button, RECT r = RECT{10, 10, 50, 30})
    {
        HWND window = uitest::Control(owner.m_hWnd, L"Button", L"", 300, BS_PUSHBUTTON, r);
        button.SubclassWindow(window);
        return window;
    }

    // As a member of the fixture, the dialog outlives the buttons that the tests declare as
    // locals.
    Owner owner;
};
} // namespace

TEST_F(ColorBtnST, PaletteOpensBelowTheButtonOrAboveAndLeftAtTheScreenEdges)
{
    struct Case
    {
        const char* name;
        int screenWidth, screenHeight;
    } cases[] = {{"below", 1024, 768}, {"above", 1024, 100}, {"moved left", 60, 768}};
    for (const Case& c : cases)
    {
        // The screen size is faked before the click, because the palette's position depends on it.
        // The Reset at the end of the round puts the metrics back.
        ui::System::SetMetric(SM_CXSCREEN, c.screenWidth);
        ui::System::SetMetric(SM_CYSCREEN, c.screenHeight);
        CColorBtnST button;
        COLORREF colour = RGB(0, 0, 128);
        HWND window = Place(button);
        button.SetColorSource(&colour);
        RECT b;
        GetWindowRect(window, &b);
        Driver driver;
        RECT palette{};
        bool captured = false;
        std::vector<COLORREF> cells;
        driver.ExpectDialog(15002,
                            [&](CDialog& d)
                            {
                                GetWindowRect(d, &palette);
                                // The capture has to be looked at while the palette is open, since
                                // it is released when the palette closes.
                                captured = GetCapture() == d.m_hWnd;
                                for (int i = 0; i < 20; ++i)
                                {
                                    HWND cell = GetDlgItem(d, 15001 + i);
                                    RECT r;
                                    GetClientRect(cell, &r);
                                    // The first and last pixel of a cell are compared, which shows
                                    // the colour reaching its corners.
                                    cells.push_back(uit::GetPixel(cell, r.right - 1, r.bottom - 1));
                                    EXPECT_EQ(uit::GetPixel(cell, 0, 0), cells.back()) << i;
                                }
                            });
        uit::Click(window);
        const int width = palette.right - palette.left, height = palette.bottom - palette.top;
        // The rectangle stays zero if the callback did not run, so this catches a palette that
        // failed to open.
        EXPECT_GT(width, 0);
        // The palette's size is measured, not assumed. In the "moved left" case the sum reduces to
        // 60 - width, which puts the right edge exactly on the screen's edge.
        const POINT expected = strcmp(c.name, "below") == 0 ? POINT{b.left, b.bottom}
                               : strcmp(c.name, "above") == 0
                                   ? POINT{b.left, b.top - height}
                                   : POINT{b.left - (b.left + width - c.screenWidth), b.bottom};
        EXPECT_EQ(palette.left, expected.x) << c.name;
        EXPECT_EQ(palette.top, expected.y) << c.name;
        EXPECT_TRUE(captured) << c.name;
        // Each cell shows its table entry; cancelled by the driver, the colour stays.
        EXPECT_EQ(cells, Table()) << c.name;
        EXPECT_EQ(colour, RGB(0, 0, 128)) << c.name;
        ui::System::Reset();
    }
}

TEST_F(ColorBtnST, ACellPickedBindsItsColourAndBecomesMostRecent)
{
    Chosen chosen;
    Recording button(&chosen);
    COLORREF colour = RGB(0, 0, 0);
    HWND window = Place(button);
    button.SetColorSource(&colour);
    uit::Paint(owner);
    // The first paint and the setup may invalidate too, so the count is taken here and the
    // difference is tested below.
    const int before = uit::Invalidations(owner);
    Driver driver;
    driver.ExpectDialog(15002, [&](CDialog& d) { uit::Click(GetDlgItem(d, 15005)); });
    uit::Click(window);
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_EQ(colour, RGB(0, 0, 128));
    EXPECT_EQ(chosen.calls, (std::vector<std::pair<int, COLORREF>>{{300, RGB(0, 0, 128)}}));
    EXPECT_EQ(button.hooks, 1);
    EXPECT_EQ(uit::Invalidations(owner) - before, 1);
    // The click that opens the palette is not passed on as a command; the dialog learns of a
    // choice through the handler.
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(GetCapture(), nullptr);
    // Cell 4 had rank 9: it is first now, the eight before it one later.
    std::vector<BYTE> ranks = kDefaultRanks;
    for (BYTE& r : ranks)
        if (r < 9) ++r;
    // Set after the loop, because a rank of 1 set before it would be raised to 2.
    ranks[4] = 1;
    EXPECT_EQ(Ranks(), ranks);

    // The same colour again: the ranks follow, nobody is told.
    driver.ExpectDialog(15002, [&](CDialog& d) { uit::Click(GetDlgItem(d, 15005)); });
    uit::Click(window);
    EXPECT_EQ(chosen.calls.size(), 1u);
    EXPECT_EQ(button.hooks, 1);
}

TEST_F(ColorBtnST, APressOutsideThePaletteCancels)
{
    Chosen chosen;
    CColorBtnST button(&chosen);
    COLORREF colour = RGB(1, 2, 3);
    HWND window = Place(button);
    button.SetColorSource(&colour);
    Driver driver;
    bool ended = false;
    driver.ExpectDialog(15002,
                        [&](CDialog& d)
                        {
                            RECT r;
                            GetWindowRect(d, &r);
                            // The press lands 20 pixels beyond the palette's lower right corner.
                            // The flag is read inside the callback, to show that the press itself
                            // ended the dialog.
                            uit::ClickAt(POINT{r.right + 20, r.bottom + 20});
                            ended = d.IsEnded();
                        });
    uit::Click(window);
    EXPECT_TRUE(ended);
    EXPECT_EQ(colour, RGB(1, 2, 3));
    EXPECT_TRUE(chosen.calls.empty());
    EXPECT_EQ(Ranks(), kDefaultRanks);
}

TEST_F(ColorBtnST, OtherColourReplacesTheLeastRecentlyUsedCell)
{
    Chosen chosen;
    CColorBtnST button(&chosen);
    COLORREF colour = RGB(0, 128, 0);
    HWND window = Place(button);
    button.SetColorSource(&colour);
    Driver driver;
    bool openAfterCancel = false, capturedAgain = false;
    driver.ExpectDialog(15002,
                        [&](CDialog& d)
                        {
                            // The first press opens a colour dialog that is cancelled. The palette
                            // must stay open and take the mouse capture back, or the second press
                            // and presses outside it would not be handled as before.
                            uit::Click(GetDlgItem(d, 15000));
                            openAfterCancel = !d.IsEnded();
                            capturedAgain = GetCapture() == d.m_hWnd;
                            uit::Click(GetDlgItem(d, 15000));
                        });
    // The answers are used in the order given, and an empty one cancels the colour dialog.
    driver.ExpectColor(std::nullopt);
    driver.ExpectColor(RGB(10, 20, 30));
    uit::Click(window);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(capturedAgain);
    // Both dialogs start from the bound colour, so the cancelled one has left it alone.
    EXPECT_EQ(driver.starts, (std::vector<COLORREF>{RGB(0, 128, 0), RGB(0, 128, 0)}));
    EXPECT_EQ(colour, RGB(10, 20, 30));
    EXPECT_EQ(Table()[10], RGB(10, 20, 30));
    std::vector<BYTE> ranks = Ranks();
    // Cell 10 held rank 20, so it takes the new colour and becomes first. The other 19 cells each
    // move back by one, as cell 11 does from 18 to 19.
    EXPECT_EQ(ranks[10], 1);
    EXPECT_EQ(ranks[11], 19);
    for (int i = 0; i < 20; ++i)
    {
        if (i == 10) continue;
        EXPECT_EQ(ranks[i], kDefaultRanks[i] + 1) << i;
    }

    // A colour the table holds selects its cell and changes no entry.
    const std::vector<COLORREF> table = Table();
    driver.ExpectDialog(15002, [&](CDialog& d) { uit::Click(GetDlgItem(d, 15000)); });
    driver.ExpectColor(RGB(255, 0, 0));
    uit::Click(window);
    EXPECT_EQ(colour, RGB(255, 0, 0));
    EXPECT_EQ(Table(), table);
    // Red already sits in cell 13, which becomes the most recent without pushing another colour
    // out.
    EXPECT_EQ(Ranks()[13], 1);
    // Two colours were accepted, and the cancelled dialog in between told nobody.
    EXPECT_EQ(chosen.calls.size(), 2u);
}

TEST_F(ColorBtnST, StoreAndLoadKeepTheTableInTheProfile)
{
    // Nothing stored: the defaults and 0.
    EXPECT_EQ(CColorBtnST::Load(), 0);
    EXPECT_EQ(Ranks(), kDefaultRanks);
    std::vector<BYTE> bytes = Stored(L"ColorTable");
    // Twenty cells of four bytes make 80, and cell 9 starts at byte 36.
    ASSERT_EQ(bytes.size(), 80u);
    // Little-endian 0x00BBGGRR: cell 9 is 166, 202, 240.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 36, bytes.begin() + 40),
              (std::vector<BYTE>{166, 202, 240, 0}));

    // A stored table and ranks come back.
    std::vector<BYTE> table(80);
    // Gives each cell its own bytes with the fourth kept at 0, for example 4, 5, 6, 0 in cell 1,
    // so that a swapped cell or byte would show.
    for (int i = 0; i < 80; ++i)
        table[i] = (BYTE)(i % 4 == 3 ? 0 : i);
    std::vector<BYTE> ranks(20);
    // Runs from 20 down to 1, which is a valid permutation but not the default order.
    for (int i = 0; i < 20; ++i)
        ranks[i] = (BYTE)(20 - i);
    Write(L"ColorTable", table);
    Write(L"MRU", ranks);
    EXPECT_EQ(CColorBtnST::Load(), 1);
    EXPECT_EQ(Stored(L"ColorTable"), table);
    EXPECT_EQ(Ranks(), ranks);
    CColorBtnST::Reset();
    EXPECT_EQ(Ranks(), kDefaultRanks);
}

TEST_F(ColorBtnST, LoadTakesOnlyAWholeTableWithAPermutationOfRanks)
{
    // A table full of 7 has no black cell, so a black cell 0 after Load shows that nothing was
    // taken from it.
    std::vector<BYTE> table(80, 7), ranks(20);
    for (int i = 0; i < 20; ++i)
        ranks[i] = (BYTE)(i + 1);
    std::vector<BYTE> repeated = ranks, zero = ranks, large = ranks;
    // Rank 6 becomes a second 4. The values are still within 1 to 20, so a range check alone would
    // miss it.
    repeated[5] = 4;
    zero[0] = 0;
    large[19] = 21;
    struct Case
    {
        const char* name;
        // An absent value means that the entry is not written at all.
        std::optional<std::vector<BYTE>> table, ranks;
    } cases[] = {
        {"no ranks", table, std::nullopt},
        {"no table", std::nullopt, ranks},
        {"short table", std::vector<BYTE>(79, 7), ranks},
        {"long table", std::vector<BYTE>(84, 7), ranks},
        {"short ranks", table, std::vector<BYTE>(ranks.begin(), ranks.end() - 1)},
        {"a rank twice", table, repeated},
        {"rank 0", table, zero},
        {"rank 21", table, large},
    };
    for (const Case& c : cases)
    {
        // The checks at the end of a case store a whole default table with its ranks. Without a
        // fresh start, the "no table" case would find the table left by the case before it and
        // load successfully.
        SetUp();
        if (c.table) Write(L"ColorTable", *c.table);
        if (c.ranks) Write(L"MRU", *c.ranks);
        EXPECT_EQ(CColorBtnST::Load(), 0) << c.name;
        EXPECT_EQ(Ranks(), kDefaultRanks) << c.name;
        EXPECT_EQ(Table()[0], RGB(0, 0, 0)) << c.name;
    }
}

TEST_F(ColorBtnST, SwatchShowsTheColourOnlyWhenEnabled)
{
    CColorBtnST button;
    COLORREF colour = RGB(200, 40, 90);
    HWND window = Place(button);
    button.SetColorSource(&colour);
    uit::Paint(owner);
    // 40 x 20: the swatch from (5, 5) to (26, 15), outlined in black.
    EXPECT_EQ(uit::GetPixel(window, 15, 10), colour);
    EXPECT_EQ(uit::GetPixel(window, 5, 5), RGB(0, 0, 0));
    // Right and bottom are exclusive, so (25, 14) is the last pixel of the outline and (26, 15) is
    // already button face.
    EXPECT_EQ(uit::GetPixel(window, 25, 14), RGB(0, 0, 0));
    EXPECT_EQ(uit::GetPixel(window, 26, 15), GetSysColor(COLOR_BTNFACE));
    button.EnableWindow(FALSE);
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(window, 15, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(uit::GetPixel(window, 5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(uit::GetPixel(window, 34, 9), RGB(255, 255, 255)) << "the engraved arrow";
}

TEST_F(ColorBtnST, ClickOrPaintWithoutASourceIsAnInternalError)
{
    // The pattern accepts any line number, so moving the check within its source does not break
    // the test.
    const char* expected = "m_pCurrentColor\\)?\n\\[ColorBtnST : [0-9]+\\]";
    // The statement runs in a child process, because the failed check ends the process with an
    // exit code.
    EXPECT_EXIT(
        {
            // The click reaches the button before any paint.
            CColorBtnST button;
            HWND window = Place(button);
            owner.SendMessage(WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), (LPARAM)window);
        },
        testing::ExitedWithCode(kAssertExitCode), expected);
    EXPECT_EXIT(
        {
            CColorBtnST button;
            Place(button);
            uit::Paint(owner);
        },
        testing::ExitedWithCode(kAssertExitCode), expected);
}

} // namespace ColorBtnSTTests
