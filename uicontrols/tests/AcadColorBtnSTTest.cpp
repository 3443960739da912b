/*
 * Drives a colour button on a bare parent window and checks its number field, its swatch, its
 * clicks and the resource id it borrows. The fixture gives the parent a font of known metrics, so
 * positions can be compared to the pixel. A test places the button, hands it the address of an
 * int, then reads pixels and text or queues the host's answer before clicking. The button works on
 * that int in place: a picked colour is written to it, and a value the test changes shows at the
 * next paint.
 */
#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/ResourceIdPool.h"

#include "EditTestSupport.h"
#include "coresvc/Assert.h"
#include "gfx/Gdi.h"
#include "host/ColorIndex.h"

#include <optional>
#include <string>
#include <vector>

namespace AcadColorBtnSTTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
class Recording : public CAcadColorBtnST
{
public:
    using CAcadColorBtnST::CAcadColorBtnST;
    int hooks = 0;

protected:
    void OnClickedHook() override { ++hooks; }
};

struct Chosen : AAcadColorBtnSTNotificationHandler
{
    void OnAcadColorChosen(int id, int index) override { calls.push_back({id, index}); }
    std::vector<std::pair<int, int>> calls;
};

// A parent with a font of fixed metrics, 7 pixels a glyph.
class AcadColorBtnST : public testing::Test
{
protected:
    AcadColorBtnST()
    {
        LOGFONTW lf{};
        lf.lfHeight = 14;
        lf.lfWidth = 7;
        wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
        font.CreateFontIndirect(&lf);
        // Set before a test places its button: the field is expected to carry this very font and
        // to take its width and its distance from the button from it.
        owner.SetFont(&font);
    }

    HWND Place(CAcadColorBtnST& button, RECT r = RECT{10, 10, 50, 30})
    {
        HWND window = uitest::Control(owner.m_hWnd, L"Button", L"", 300, BS_PUSHBUTTON, r);
        button.SubclassWindow(window);
        return window;
    }

    Owner owner;
    CFont font;
};

// Returns the first child that is not the button, so it finds the field only while the parent
// holds just these two; null when the button stands alone.
HWND FieldOf(HWND parent, HWND button)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (child != button) return child;
    return nullptr;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[32] = {};
    GetWindowTextW(window, text, 32);
    return text;
}
} // namespace

TEST_F(AcadColorBtnST, NumberFieldStandsBesideTheButtonWithAPoolId)
{
    // Declared outside the inner block because the id is compared once more after the button is
    // destroyed.
    unsigned int id = 0;
    {
        Recording button;
        HWND window = Place(button);
        HWND field = FieldOf(owner, window);
        ASSERT_NE(field, nullptr);
        id = (unsigned int)GetDlgCtrlID(field);
        EXPECT_GE(id, 11000u);
        EXPECT_LE(id, 11199u);
        // Right of the button by a space, "888" wide, as high as the button.
        RECT r;
        GetWindowRect(field, &r);
        MapWindowPoints(nullptr, owner, (LPPOINT)&r, 2);
        // The button ends at x = 50; a space of 7 puts the field at 57, and three digits of 7 put
        // its right edge at 78.
        EXPECT_EQ(CRect(r), CRect(57, 10, 78, 30));
        EXPECT_EQ((HFONT)SendMessageW(field, WM_GETFONT, 0, 0), (HFONT)font);
        EXPECT_TRUE(IsWindowVisible(field));
        EXPECT_NE(GetWindowLongPtrW(field, GWL_STYLE) & SS_CENTERIMAGE, 0);
        EXPECT_EQ(TextOf(field), L"");
        button.EnableWindow(FALSE);
        EXPECT_FALSE(IsWindowEnabled(field));
        button.EnableWindow(TRUE);
        EXPECT_TRUE(IsWindowEnabled(field));

        // An index outside 0 to 256 becomes 7.
        int index = 300;
        button.SetColorSource(&index);
        EXPECT_EQ(index, 7);
        EXPECT_EQ(TextOf(field), L"7");
        button.SetColorSource(nullptr);
        EXPECT_EQ(TextOf(field), L"");
    }
    // The id went back to the front of the pool.
    EXPECT_EQ(gResourceIdPool.GetId(), id);
    // The check above took the id out of the pool again, so it is given back for the tests that
    // follow.
    gResourceIdPool.ReleaseId(id);
}

TEST_F(AcadColorBtnST, ClickAsksTheHostAndReportsOnlyAChange)
{
    struct Case
    {
        const char* name;
        // An empty answer stands for a cancelled dialog: the index keeps its starting value 3, and
        // neither hook nor handler is called.
        std::optional<int> answer;
        int result;
        bool changed;
    } cases[] = {
        {"picked", 5, 5, true},
        {"by layer", 256, 256, true},
        {"cancelled", std::nullopt, 3, false},
        {"same index", 3, 3, false},
    };
    for (const Case& c : cases)
    {
        Owner parent;
        Chosen chosen;
        Recording button(&chosen);
        HWND window =
            uitest::Control(parent.m_hWnd, L"Button", L"", 300, BS_PUSHBUTTON, RECT{10, 10, 50, 30});
        button.SubclassWindow(window);
        int index = 3;
        button.SetColorSource(&index);
        uit::Paint(parent);
        // Counted after the first paint, so that the repaints asked for while setting up are not
        // taken for the click's own.
        const int before = uit::Invalidations(parent);
        uit::Driver driver;
        driver.ExpectColorIndex(c.answer);
        uit::Click(window);
        EXPECT_TRUE(driver.Failures().empty()) << c.name;
        EXPECT_EQ(driver.Pending(), 0u) << c.name;
        EXPECT_EQ(index, c.result) << c.name;
        EXPECT_EQ(uit::Invalidations(parent) - before, c.changed ? 1 : 0) << c.name;
        EXPECT_EQ(button.hooks, c.changed ? 1 : 0) << c.name;
        const std::vector<std::pair<int, int>> expected =
            c.changed ? std::vector<std::pair<int, int>>{{300, c.result}}
                      : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(chosen.calls, expected) << c.name;
        EXPECT_EQ(TextOf(FieldOf(parent, window)), std::to_wstring(c.result)) << c.name;
        // The dialog does not hear of the click.
        EXPECT_TRUE(parent.commands.empty()) << c.name;
    }
}

TEST_F(AcadColorBtnST, ClickWithoutASourceIsAnInternalError)
{
    // The click runs in the child process of EXPECT_EXIT, since the failed assertion ends the
    // process and would take the test run with it.
    auto click = [this]
    {
        CAcadColorBtnST button;
        uit::Click(Place(button));
    };
    EXPECT_EXIT(click(), testing::ExitedWithCode(kAssertExitCode),
                "m_pCurrentColor\\)?\n\\[AcadColorBtnST : [0-9]+\\]");
}

TEST_F(AcadColorBtnST, SwatchShowsTheIndexAndIsEngravedWhenDisabled)
{
    // A 40 x 20 button: the swatch from (5, 5) to (26, 15), its inside (6, 6) to (25, 14).
    const COLORREF black = RGB(0, 0, 0), face = GetSysColor(COLOR_BTNFACE);
    // The inside is 19 columns (6 to 24) by 8 rows (6 to 13). A row counts as full when its 19
    // pixels match, so a solid fill gives 8 full rows; the other count is of single matching
    // pixels.
    auto rowsAndColumns = [](HWND window, COLORREF colour, int& fullRows, int& any)
    {
        fullRows = any = 0;
        for (int y = 6; y < 14; ++y)
        {
            int count = 0;
            for (int x = 6; x < 25; ++x)
                count += uit::GetPixel(window, x, y) == colour;
            fullRows += count == 19;
            any += count;
        }
    };
    Recording button;
    HWND window = Place(button);
    int index = 1;
    button.SetColorSource(&index);
    uit::Paint(owner);
    int full = 0, any = 0;
    rowsAndColumns(window, acedGetRGB(1), full, any);
    EXPECT_EQ(full, 8) << "filled with the index's colour";
    EXPECT_EQ(uit::GetPixel(window, 5, 5), black);
    EXPECT_EQ(uit::GetPixel(window, 25, 14), black);
    EXPECT_EQ(uit::GetPixel(window, 26, 15), face);

    // By block: a cross hatch (whole black rows); by layer: a diagonal one (none).
    index = 0;
    button.Invalidate();
    uit::Paint(owner);
    rowsAndColumns(window, black, full, any);
    EXPECT_GE(full, 1);
    index = 256;
    uit::Paint(owner);
    rowsAndColumns(window, black, full, any);
    EXPECT_EQ(full, 0);
    EXPECT_GT(any, 8);

    // Disabled: no fill, a white outline one pixel right and down, the shadow outline on top.
    index = 1;
    button.EnableWindow(FALSE);
    uit::Paint(owner);
    const COLORREF white = RGB(255, 255, 255), shadow = GetSysColor(COLOR_3DSHADOW);
    for (POINT p : {POINT{5, 5}, POINT{25, 10}, POINT{15, 14}})
        EXPECT_EQ(uit::GetPixel(window, p.x, p.y), shadow) << p.x << "," << p.y;
    // The white outline is the swatch's own, moved by one: the right edge goes from x = 25 to 26
    // and the bottom from y = 14 to 15. Where the two cross, the shadow wins.
    for (POINT p : {POINT{6, 10}, POINT{26, 10}, POINT{15, 15}, POINT{15, 6}})
        EXPECT_EQ(uit::GetPixel(window, p.x, p.y), white) << p.x << "," << p.y;
    EXPECT_EQ(uit::GetPixel(window, 15, 10), face);
}

} // namespace AcadColorBtnSTTests
