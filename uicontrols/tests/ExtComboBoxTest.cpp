/*
 * Checks a combo box that hands selection changes to a handler, turns Tab, Enter and Escape into
 * messages for the dialog and widens its list to the longest entry. Each test first attaches the
 * object to a combo box window and then fills it, because the strings are kept by the window.
 */
#include "uicontrols/ExtComboBox.h"

#include "EditTestSupport.h"

namespace ExtComboBoxTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
// Entries read id:index, so "300:1" means item 1. The parent's commands look alike but end in a
// notification code.
struct Selections : AExtComboBoxNotificationHandler
{
    void OnExtComboBoxSelChanged(int id, int index) override
    {
        calls.push_back(std::to_string(id) + ":" + std::to_string(index));
    }
    std::vector<std::string> calls;
};

HWND AttachCombo(Owner& owner, CComboBox& combo, int id)
{
    HWND window = uitest::Control(owner.m_hWnd, L"ComboBox", L"", id, CBS_DROPDOWNLIST | WS_TABSTOP,
                                  RECT{10, 10, 110, 30});
    combo.SubclassWindow(window);
    return window;
}
} // namespace

TEST(ExtComboBox, SelectionGoesToTheHandlerOnly)
{
    Owner owner;
    Selections handler;
    CExtComboBox combo(&handler);
    HWND window = AttachCombo(owner, combo, 300);
    for (const wchar_t* s : {L"a", L"b", L"c"})
        combo.AddString(s);
    uit::SelectItem(window, 1);
    EXPECT_EQ(handler.calls, std::vector<std::string>{"300:1"});
    // Only the selection code is counted, as other notifications of the combo box may still reach
    // the parent.
    EXPECT_EQ(
        std::count(owner.commands.begin(), owner.commands.end(), "300:" + std::to_string(CBN_SELCHANGE)), 0);
}

TEST(ExtComboBox, TabEnterAndEscapeMoveTheFocusOrCancel)
{
    Owner owner;
    CExtComboBox combo;
    HWND window = AttachCombo(owner, combo, 300);
    combo.AddString(L"a");
    combo.SetCurSel(0);
    uit::Focus(window);
    uit::Key(VK_TAB);
    uit::Key(VK_TAB, true);
    uit::Key(VK_RETURN);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"nextdlgctl 0,0", "nextdlgctl 1,0", "nextdlgctl 0,0"}));
    // Escape arrives as command 2, IDCANCEL, and leaves the selection as it was.
    uit::Key(VK_ESCAPE);
    EXPECT_EQ(std::count(owner.commands.begin(), owner.commands.end(), "2:0"), 1);
    EXPECT_EQ(0, combo.GetCurSel());
}

TEST(ExtComboBox, DropDownWidensToTheLongestEntry)
{
    Owner owner;
    CFont font;
    edittest::CreateEightPixelFont(font);
    // The longest entry needs 200 + 17 + 8 = 225 pixels. With 0 no width is set and the list grows
    // to that; 300 is already wider and must not shrink. The number also gives the two combo boxes
    // different ids, 300 and 600.
    for (int before : {0, 300})
    {
        CExtComboBox combo;
        HWND window = AttachCombo(owner, combo, 300 + before);
        combo.SetFont(&font);
        combo.AddString(L"short");
        combo.AddString(std::wstring(25, L'x').c_str());
        if (before) combo.SetDroppedWidth(before);
        uit::DropDown(window);
        // 25 characters of 8 pixels, the scroll bar and the "0".
        EXPECT_EQ(before ? before : 200 + GetSystemMetrics(SM_CXVSCROLL) + 8, combo.GetDroppedWidth());
        EXPECT_EQ(17, GetSystemMetrics(SM_CXVSCROLL));
    }
}

} // namespace ExtComboBoxTests
