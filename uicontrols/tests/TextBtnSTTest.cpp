/*
 * Exercises CTextBtnST, a button that offers its texts in a menu and hands on the index of the
 * pick. Each test places native buttons in an Owner and subclasses them, then clicks, sends
 * commands or paints. A pick comes back to the button as WM_COMMAND with an id that counts up from
 * 36914. The button turns it into an index, stores that in the bound int if there is one, and
 * calls the handler.
 */
#include "uicontrols/TextBtnST.h"

#include "EditTestSupport.h"
#include "gfx/Gdi.h"

#include <climits>
#include <string>
#include <vector>

namespace TextBtnSTTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
// Calls are kept in order as pairs of control id and index, so one comparison also catches a
// missing or repeated call.
struct Chosen : ATextBtnSTNotificationHandler
{
    void OnTextChosen(int id, int index) override { calls.push_back({id, index}); }
    std::vector<std::pair<int, int>> calls;
};

OCArray<CString> Texts(std::initializer_list<const wchar_t*> texts)
{
    OCArray<CString> array;
    for (const wchar_t* t : texts)
        array.Add(CString(t));
    return array;
}

// The native control is created first and then subclassed, so its messages pass through the C++
// object from there on.
HWND Place(Owner& owner, CButtonST& button, const wchar_t* caption, RECT r, int id = 300)
{
    HWND window = uitest::Control(owner.m_hWnd, L"Button", caption, id, BS_PUSHBUTTON, r);
    button.SubclassWindow(window);
    return window;
}

// The bounding box of the pixels of the colour in the window left of x = right (0: the whole
// width); empty when there is none.
CRect BoxOf(HWND window, COLORREF colour, int right = 0)
{
    CRect client;
    GetClientRect(window, &client);
    // The box starts inside out, so the first hit sets all four sides. Right and bottom are
    // exclusive: a single pixel at 3, 5 gives (3, 5, 4, 6). An untouched left side means that
    // nothing was found.
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < (right ? right : client.right); ++x)
            if (uit::GetPixel(window, x, y) == colour)
                box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box.left == INT_MAX ? CRect() : box;
}
} // namespace

TEST(TextBtnST, MenuOfTextsWithTheirDescriptionsBesideTheButton)
{
    Owner owner;
    Chosen chosen;
    CTextBtnST button(&chosen);
    int index = 0;
    HWND window = Place(owner, button, L"", RECT{10, 10, 70, 34});
    // The address is bound, not the value: the pick below changes index from 0 to 1.
    button.SetEnumSource(&index);
    // The second text has no description and appears in the menu without the separator.
    button.SetTexts(Texts({L"A", L"B"}), Texts({L"opis"}));
    EXPECT_EQ(button.TextCount(), 2);
    EXPECT_EQ(button.GetText(1), CString(L"B"));
    // Index 2 is one past the end and gives an empty string.
    EXPECT_EQ(button.GetText(2), CString());
    uit::Paint(owner);

    uit::Driver driver;
    driver.ExpectMenu(1);
    // The owner was painted before this count is taken, so the difference measures the click
    // alone.
    const int before = uit::Invalidations(owner);
    uit::Click(window);
    EXPECT_EQ(driver.Pending(), 0u);
    const ui::ShownMenu& menu = ui::LastPopupMenu();
    ASSERT_EQ(menu.items.size(), 2u);
    EXPECT_EQ(menu.items[0].text, L"A - opis");
    EXPECT_EQ(menu.items[1].text, L"B");
    // The ids follow the order of the texts, so the index is the id less 36914.
    EXPECT_EQ(menu.items[0].id, 36914u);
    EXPECT_EQ(menu.items[1].id, 36915u);
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(menu.position.x, r.right + 1);
    EXPECT_EQ(menu.position.y, r.top);

    EXPECT_EQ(index, 1);
    // 300 is the control id that Place gives by default.
    EXPECT_EQ(chosen.calls, (std::vector<std::pair<int, int>>{{300, 1}}));
    EXPECT_EQ(uit::Invalidations(owner) - before, 1);
    // The click is spent on the menu, and the owner gets no command from the button.
    EXPECT_TRUE(owner.commands.empty());

    // New texts alone drop the descriptions; an empty description adds nothing.
    button.SetTexts(Texts({L"x", L"y"}), Texts({L"", L"why"}));
    driver.ExpectMenu(-1);
    uit::Click(window);
    EXPECT_EQ(ui::LastPopupMenu().items[0].text, L"x");
    EXPECT_EQ(ui::LastPopupMenu().items[1].text, L"y - why");
    button.SetTexts(Texts({L"x", L"y"}));
    driver.ExpectMenu(-1);
    uit::Click(window);
    EXPECT_EQ(ui::LastPopupMenu().items[1].text, L"y");
}

TEST(TextBtnST, ChoiceWithoutABoundIndexOrOutsideTheTexts)
{
    Owner owner;
    Chosen chosen;
    CTextBtnST button(&chosen);
    Place(owner, button, L"", RECT{10, 10, 70, 34}, 301);
    button.SetTexts(Texts({L"a", L"b", L"c"}));
    // Nothing bound: the handler still hears of the pick, and 0 for a command outside the texts.
    button.SendMessage(WM_COMMAND, 36916);
    // 36917 is 36914 + 3, one past the last of three texts. The pick is refused and the handler
    // hears 0, as no index is bound.
    button.SendMessage(WM_COMMAND, 36917);
    int index = 1;
    button.SetEnumSource(&index);
    // One below the first id: the bound index keeps its 1, and the handler is told that value.
    button.SendMessage(WM_COMMAND, 36913);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(chosen.calls, (std::vector<std::pair<int, int>>{{301, 2}, {301, 0}, {301, 1}}));

    // Without texts there is no menu to show.
    CTextBtnST empty;
    HWND window = Place(owner, empty, L"", RECT{100, 10, 160, 34}, 302);
    uit::Driver driver;
    driver.ExpectMenu(0);
    uit::Click(window);
    // The expectation is still open, which shows that no menu appeared.
    EXPECT_EQ(driver.Pending(), 1u);
    EXPECT_TRUE(owner.commands.empty());
}

TEST(TextBtnST, CaptionSitsFourPixelsLeftAndThePressedArrowMovesOnlyRight)
{
    LOGFONTW lf{};
    lf.lfHeight = 14;
    lf.lfWidth = 7;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    CFont font;
    font.CreateFontIndirect(&lf);
    Owner owner;
    CButtonST plain;
    CTextBtnST button;
    // Both buttons are 60 x 25 with the same caption and font, and BoxOf works in client
    // coordinates, so their boxes can be compared directly.
    HWND a = Place(owner, plain, L"AB", RECT{10, 50, 70, 75}, 303);
    HWND b = Place(owner, button, L"AB", RECT{10, 10, 70, 35});
    plain.SetFont(&font);
    button.SetFont(&font);
    uit::Paint(owner);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    CRect shifted = BoxOf(a, text);
    shifted.OffsetRect(-4, 0);
    // Two empty boxes would also be equal, so the comparison below needs a caption that was really
    // found.
    EXPECT_FALSE(shifted.IsRectEmpty());
    // The caption is read left of the arrow, which may be of the same colour.
    EXPECT_EQ(BoxOf(b, text, 45), shifted);

    // A 60 x 25 button: the arrow's rows are 12 to 14 ((25 + 1) / 2 = 13); pressed, one pixel
    // right, none down.
    for (int pressed : {0, 1})
    {
        // With the caption gone, the black pixels found below belong to the arrow alone.
        button.SetWindowText(L"");
        button.SetState(pressed);
        uit::Paint(owner);
        CRect arrow = BoxOf(b, RGB(0, 0, 0));
        // The arrow is 5 wide and 3 high: columns 50 to 54 at rest and 51 to 55 pressed, with the
        // rows unchanged.
        EXPECT_EQ(arrow, CRect(50 + pressed, 12, 55 + pressed, 15)) << pressed;
    }
}

} // namespace TextBtnSTTests
