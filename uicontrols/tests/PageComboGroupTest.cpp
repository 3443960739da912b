/*
 * Checks two groups that let the user choose a page with a combo box and a switch: the combo box
 * picks a top-level page, and the switch picks between that page and its child. One frame template
 * builds the same window for both, with a push button or a check box as the switch. A test sets a
 * page, selects an item or clicks, the group works out the page from item and switch, and the
 * client logs it as "new from old". The groups differ when a top-level page with a child is set:
 * the button stays visible in its other state, while the check box is hidden.
 */
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageComboButtonSTCtrlGroup.h"
#include "uicontrols/DlgPage/PageComboCheckCtrlGroup.h"

#include "coresvc/Translator.h"
#include "gfx/Gdi.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"

#include <string>
#include <vector>

namespace PageComboGroupTests
{
namespace uit = ui::test;

namespace
{
constexpr int kCombo = 100, kSwitch = 101;

std::vector<std::string> gLog;

class Page : public CPage
{
public:
    Page(const wchar_t* name, int id) : CPage(name, nullptr), m_id(id) {}
    EPageID GetPageID() const override { return EPageID(m_id); }

private:
    int m_id;
};

std::string Name(const CPage* page)
{
    // No page is written as "-", so the first selection reads "A2 from -".
    if (!page) return "-";
    const CString name = page->GetTreeItemName();
    return std::string(name.GetString(), name.GetString() + name.GetLength());
}

struct Client : ASelectPageNotificationClient
{
    void PageSelected(CPage* newPage, CPage* oldPage) override
    {
        gLog.push_back(Name(newPage) + " from " + Name(oldPage));
    }
};

// Pages A (children A1 and A2, the last one counting), B and C, as a frame adds them.
struct Pages
{
    Page a{L"A", 1}, b{L"B", 2}, c{L"C", 3}, a1{L"A1", 4}, a2{L"A2", 5};
    void AddTo(AAddPageNotificationClient& selector)
    {
        // C arrives between the two children of A, and the list is still A, B, C, since children
        // get no item of their own.
        selector.PageAdded(&a, nullptr);
        selector.PageAdded(&b, nullptr);
        selector.PageAdded(&a1, &a);
        selector.PageAdded(&c, nullptr);
        selector.PageAdded(&a2, &a);
    }
};

// A dialog with the combo box and the switch control (a push button or a check box), attached to
// the group, the group's pages added and one client registered.
template <class Group> class Frame : public CDialog
{
public:
    // The offset moves the window and also its control ids: 10 gives 110 and 111, and 80 gives 180
    // and 181, so two frames in one test share neither place nor ids.
    explicit Frame(DWORD switchStyle, int top = 10)
        : comboId(kCombo + top), switchId(kSwitch + top), group(comboId, switchId)
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, top, 300, 60, nullptr, nullptr);
        uitest::Control(m_hWnd, L"ComboBox", L"", comboId, CBS_DROPDOWNLIST | WS_TABSTOP,
                        RECT{10, 10, 150, 30});
        uitest::Control(m_hWnd, L"Button", L"", switchId, switchStyle | WS_TABSTOP, RECT{160, 10, 260, 40});
        // FALSE is the direction towards the controls. The exchange attaches the group to the two
        // windows, which therefore have to be created by now.
        CDataExchange dx(this, FALSE);
        group.DoDataExchange(&dx);
        pages.AddTo(group);
        group.RegisterSelectPageNotification(&client, true);
        // Cleared last, so that a test starts with an empty log whatever the setup or an earlier
        // test has written.
        gLog.clear();
    }
    ~Frame() override
    {
        // The client is taken off first, so nothing that happens while the window is destroyed can
        // reach the log.
        group.RegisterSelectPageNotification(&client, false);
        DestroyWindow();
    }

    HWND Combo() const { return ::GetDlgItem(m_hWnd, comboId); }
    HWND Switch() const { return ::GetDlgItem(m_hWnd, switchId); }
    // CB_GETCURSEL gives -1 when no item is selected.
    int Selection() const { return (int)::SendMessageW(Combo(), CB_GETCURSEL, 0, 0); }
    // "shown", "hidden", or "shown disabled" / "hidden enabled" when the two disagree.
    std::string SwitchShows() const
    {
        // The style bit tells whether the control itself is shown; IsWindowVisible would also
        // depend on its parents.
        const bool shown = (::GetWindowLongPtrW(Switch(), GWL_STYLE) & WS_VISIBLE) != 0;
        const bool enabled = ::IsWindowEnabled(Switch());
        return std::string(shown ? "shown" : "hidden") + (shown == enabled ? ""
                                                          : enabled        ? " enabled"
                                                                           : " disabled");
    }
    std::wstring SwitchText() const
    {
        wchar_t text[64] = {};
        ::GetWindowTextW(Switch(), text, 64);
        return text;
    }
    int Check() const { return (int)::SendMessageW(Switch(), BM_GETCHECK, 0, 0); }

    // The order of these members matters. The group is built from the two ids, and being last it
    // is destroyed first, while the pages and the client it was given still exist.
    int comboId, switchId;
    Pages pages;
    Client client;
    Group group;
};

using ButtonFrame = Frame<CPageComboButtonSTCtrlGroup>;
using CheckFrame = Frame<CPageComboCheckCtrlGroup>;

std::vector<std::wstring> Items(HWND combo)
{
    std::vector<std::wstring> items;
    const int count = (int)::SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i)
    {
        wchar_t text[64] = {};
        ::SendMessageW(combo, CB_GETLBTEXT, i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

HICON SolidIcon(COLORREF colour)
{
    // Four bytes for each of 16 x 16 pixels, 1024 in all, in the order red, green, blue, alpha.
    // Alpha 255 makes the icon opaque, so its exact colour can be looked for in the window. The
    // caller destroys the icon.
    std::vector<BYTE> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
    {
        rgba[i] = GetRValue(colour);
        rgba[i + 1] = GetGValue(colour);
        rgba[i + 2] = GetBValue(colour);
        rgba[i + 3] = 255;
    }
    return gfx::CreateIconRgba(16, 16, rgba.data());
}

std::vector<COLORREF> Picture(HWND window)
{
    // Painting through the parent first brings the pixels up to date; without it the picture could
    // be that of the state before. The pixels are collected row by row, so two pictures of one
    // button can be compared as vectors.
    uit::Paint(::GetParent(window));
    RECT client;
    ::GetClientRect(window, &client);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(uit::GetPixel(window, x, y));
    return pixels;
}

bool Shows(HWND window, COLORREF colour)
{
    uit::Paint(::GetParent(window));
    RECT client;
    ::GetClientRect(window, &client);
    // A single pixel of exactly this colour is enough, so the icon's position in the button does
    // not matter.
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (uit::GetPixel(window, x, y) == colour) return true;
    return false;
}
} // namespace

TEST(PageComboGroups, ListTheTopLevelPagesOnly)
{
    ButtonFrame buttons(BS_PUSHBUTTON);
    CheckFrame checks(BS_AUTOCHECKBOX, 80);
    for (HWND combo : {buttons.Combo(), checks.Combo()})
        EXPECT_EQ(Items(combo), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    // Adding pages selects none of them: the current page stays null until one is set or chosen.
    EXPECT_EQ(buttons.group.GetCurrentPage(), nullptr);
    EXPECT_EQ(checks.group.GetCurrentPage(), nullptr);
}

TEST(PageComboButtonSTCtrlGroup, ButtonReachesTheChildPageAndKeepsItsStateAcrossItems)
{
    ButtonFrame frame(BS_PUSHBUTTON);
    const std::wstring back = gPyLang.Do(L"Nazad"), forward = gPyLang.Do(L"Napred");
    const COLORREF red = RGB(230, 0, 0), blue = RGB(0, 0, 230);
    HICON up = SolidIcon(red), down = SolidIcon(blue);
    // The first icon belongs to state 1, in which the child page is current, and the second to
    // state 0. So A2 comes with red, and A with blue.
    frame.group.SetStateIcons(up, down);

    // A child page selects its parent's item and shows the button in state 1.
    frame.group.SetCurrentPage(&frame.pages.a2);
    EXPECT_EQ(gLog, std::vector<std::string>{"A2 from -"});
    EXPECT_EQ(frame.Selection(), 0);
    EXPECT_EQ(frame.SwitchShows(), "shown");
    EXPECT_EQ(frame.SwitchText(), back);
    EXPECT_TRUE(Shows(frame.Switch(), red));
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.a2);

    // An item without a child hides the button; coming back shows the child page again.
    gLog.clear();
    uit::SelectItem(frame.Combo(), 1);
    EXPECT_EQ(frame.SwitchShows(), "hidden");
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.b);
    uit::SelectItem(frame.Combo(), 0);
    // The button's state outlives the visit to B: item 0 leads back to A2 and not to A, as the
    // second log line shows.
    EXPECT_EQ(frame.SwitchShows(), "shown");
    EXPECT_EQ(gLog, (std::vector<std::string>{"B from A2", "A2 from B"}));

    // A click toggles the state with its icon and text.
    gLog.clear();
    // From state 1 the click goes to state 0, which stands for A itself; the next click leads back
    // to A2.
    uit::Click(frame.Switch());
    EXPECT_EQ(frame.SwitchText(), forward);
    EXPECT_TRUE(Shows(frame.Switch(), blue));
    EXPECT_FALSE(Shows(frame.Switch(), red));
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.a);
    uit::Click(frame.Switch());
    EXPECT_EQ(frame.SwitchText(), back);
    EXPECT_EQ(gLog, (std::vector<std::string>{"A from A2", "A2 from A"}));

    // A top-level page with a child shows the button in state 0.
    gLog.clear();
    frame.group.SetCurrentPage(&frame.pages.a);
    EXPECT_EQ(gLog, std::vector<std::string>{"A from A2"});
    EXPECT_EQ(frame.SwitchShows(), "shown");
    EXPECT_EQ(frame.SwitchText(), forward);
    frame.group.SetCurrentPage(&frame.pages.c);
    EXPECT_EQ(frame.SwitchShows(), "hidden");
    EXPECT_EQ(frame.Selection(), 2);

    // The window goes before the icons, because the button may still draw with them as long as it
    // exists.
    frame.DestroyWindow();
    DestroyIcon(up);
    DestroyIcon(down);
}

TEST(PageComboButtonSTCtrlGroup, StatesShowTheSharedUpAndDownIconsUnlessGivenOthers)
{
    ASSERT_NE(CButtonST::hIconGore, nullptr);
    ASSERT_NE(CButtonST::hIconDole, nullptr);
    ButtonFrame frame(BS_PUSHBUTTON);
    std::vector<COLORREF> pictures[2];
    // The page decides the state, A2 for 1 and A for 0, and the picture is stored under the number
    // of its state.
    for (int state : {1, 0})
    {
        frame.group.SetCurrentPage(state ? (CPage*)&frame.pages.a2 : &frame.pages.a);
        pictures[state] = Picture(frame.Switch());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    frame.group.SetStateIcons(CButtonST::hIconDole, CButtonST::hIconGore);
    // These are the texts the states already have, state 1 first. With the texts unchanged, a
    // different picture of state 0 can come from nothing but the exchanged icons.
    frame.group.SetStateTexts(gPyLang.Do(L"Nazad"), gPyLang.Do(L"Napred"));
    frame.group.SetCurrentPage(&frame.pages.a);
    EXPECT_NE(Picture(frame.Switch()), pictures[0]);
    // Putting the shared icons back in the order up, down must bring both first pictures back,
    // which shows that this is the order used by default.
    frame.group.SetStateIcons(CButtonST::hIconGore, CButtonST::hIconDole);
    frame.group.SetCurrentPage(&frame.pages.a);
    EXPECT_EQ(Picture(frame.Switch()), pictures[0]);
    frame.group.SetCurrentPage(&frame.pages.a2);
    EXPECT_EQ(Picture(frame.Switch()), pictures[1]);
}

TEST(PageComboGroups, UnknownOrNullPageClearsTheSelectionWithoutNotifying)
{
    Page stranger(L"X", 9);
    ButtonFrame buttons(BS_PUSHBUTTON);
    CheckFrame checks(BS_AUTOCHECKBOX, 80);
    buttons.group.SetCurrentPage(&buttons.pages.a1);
    checks.group.SetCurrentPage(&checks.pages.a1);
    gLog.clear();
    // Null and a page that was not added are treated alike: no item is selected, the switch is
    // hidden and there is no current page. The log stays empty, unlike after setting a known page.
    for (CPage* page : {(CPage*)nullptr, (CPage*)&stranger})
    {
        buttons.group.SetCurrentPage(page);
        checks.group.SetCurrentPage(page);
        EXPECT_TRUE(gLog.empty());
        EXPECT_EQ(buttons.Selection(), -1);
        EXPECT_EQ(checks.Selection(), -1);
        EXPECT_EQ(buttons.SwitchShows(), "hidden");
        EXPECT_EQ(checks.SwitchShows(), "hidden");
        EXPECT_EQ(buttons.group.GetCurrentPage(), nullptr);
        EXPECT_EQ(checks.group.GetCurrentPage(), nullptr);
    }
}

TEST(PageComboButtonSTCtrlGroup, GroupWithAnOpenListAnswersWithItsOwnLastSelection)
{
    ButtonFrame first(BS_PUSHBUTTON), second(BS_PUSHBUTTON, 80);
    first.group.SetCurrentPage(&first.pages.c);
    second.group.SetCurrentPage(&second.pages.b);
    EXPECT_EQ(first.group.GetCurrentPage(), &first.pages.c);

    // The list opens on C. Moving its selection to item 0 does not count while it is open, so the
    // first group still answers C and the second its own B. Once the list is closed, item 0 counts
    // and the answer becomes A.
    uit::DropDown(first.Combo());
    // The open list moves its selection as the user goes over it.
    ::SendMessageW(first.Combo(), CB_SETCURSEL, 0, 0);
    EXPECT_EQ(second.group.GetCurrentPage(), &second.pages.b);
    EXPECT_EQ(first.group.GetCurrentPage(), &first.pages.c);
    uit::DropDown(first.Combo(), false);
    EXPECT_EQ(first.group.GetCurrentPage(), &first.pages.a);
}

TEST(PageComboCheckCtrlGroup, CheckBoxShownForChildPagesStandsForTheLevel)
{
    CheckFrame frame(BS_AUTOCHECKBOX);
    frame.group.SetCurrentPage(&frame.pages.a2);
    EXPECT_EQ(gLog, std::vector<std::string>{"A2 from -"});
    EXPECT_EQ(frame.Selection(), 0);
    EXPECT_EQ(frame.SwitchShows(), "shown");
    EXPECT_EQ(frame.Check(), BST_CHECKED);
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.a2);

    // The box toggles itself; the group only reads it.
    gLog.clear();
    // BS_AUTOCHECKBOX changes its own check on a click. Checked stands for the child page, so
    // clearing it leads from A2 to A and setting it leads back.
    uit::Click(frame.Switch());
    EXPECT_EQ(frame.Check(), BST_UNCHECKED);
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.a);
    uit::Click(frame.Switch());
    EXPECT_EQ(gLog, (std::vector<std::string>{"A from A2", "A2 from A"}));

    // A top-level page hides the box even when its item has a child, and leaves the check.
    gLog.clear();
    frame.group.SetCurrentPage(&frame.pages.a);
    EXPECT_EQ(gLog, std::vector<std::string>{"A from A2"});
    EXPECT_EQ(frame.SwitchShows(), "hidden");
    // The last click left the box checked, and setting A does not clear it. The current page is A
    // all the same, so the check of a hidden box does not count.
    EXPECT_EQ(frame.Check(), BST_CHECKED);
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.a);

    // A combo change shows the box for an item with a child, at the level of its check.
    gLog.clear();
    uit::SelectItem(frame.Combo(), 1);
    // Coming back from B shows the box again, and its check, still set, counts once more: the page
    // is A2, although A was current before the change to B.
    uit::SelectItem(frame.Combo(), 0);
    EXPECT_EQ(frame.SwitchShows(), "shown");
    EXPECT_EQ(gLog, (std::vector<std::string>{"B from A", "A2 from B"}));
    EXPECT_EQ(frame.group.GetCurrentPage(), &frame.pages.a2);
}

} // namespace PageComboGroupTests
