/*
 * Runs CRadioGroup and the gfnObradi exchange functions against real button windows. Each test
 * builds its own RadioDialog, whose constructor creates the controls and whose click handler logs
 * ids, so no state passes between tests. The checks go both ways: options set through the group
 * are read back from the windows, and simulated clicks are read back through the group and the
 * click log. The exchange functions take a direction flag: false reads the controls into the
 * value, true writes the value to the controls.
 */
#include "uicontrols/RadioGroup.h"

#include "testkit/UiFixture.h"
#include "ui/CDialog.h"

#include <string>
#include <vector>

namespace RadioGroupTests
{
namespace uit = ui::test;

namespace
{
// Radios 201 to 203, a static text 204, radio 205 and the OK button, the next tab stop.
class RadioDialog : public CDialog, public AButtonSTNotificationHandler
{
public:
    // The order of creation is the order in which the controls follow each other in the window,
    // and the tests rely on it: 204 has to come between 203 and 205.
    RadioDialog()
    {
        // The parent must be visible, because IsWindowVisible also looks at the ancestors: under a
        // hidden parent the check after Show(false) would hold whatever Show did.
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr);
        int y = 10;
        for (int id : {201, 202, 203})
        {
            // Only 201 starts a group by style, and the next WS_GROUP is on OK. By styles alone
            // 205 would belong with 201, so it is the static text that ends the group at three
            // buttons.
            const DWORD style = BS_AUTORADIOBUTTON | (id == 201 ? WS_GROUP | WS_TABSTOP : 0);
            uitest::Control(m_hWnd, L"Button", L"r", id, style, RECT{10, y, 80, y + 16});
            y += 20;
        }
        uitest::Control(m_hWnd, L"Static", L"-", 204, 0, RECT{10, y, 80, y + 16});
        uitest::Control(m_hWnd, L"Button", L"r", 205, BS_AUTORADIOBUTTON, RECT{10, y + 20, 80, y + 36});
        uitest::Control(m_hWnd, L"Button", L"OK", IDOK, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP,
                        RECT{100, 10, 150, 30});
    }
    // Destroys the window, and its child controls with it, while the derived part with the click
    // log still exists.
    ~RadioDialog() override { DestroyWindow(); }
    void OnButtonClicked(int id) override { clicks.push_back(id); }
    std::vector<int> clicks;
};

// Two subclassed check boxes on the given parent, outside the radio group. In the test they are
// declared after the dialog, so they are destroyed before it.
struct Boxes
{
    explicit Boxes(CWnd& parent)
    {
        first.SubclassWindow(
            uitest::Control(parent.m_hWnd, L"Button", L"a", 301, BS_AUTOCHECKBOX, RECT{200, 10, 280, 26}));
        second.SubclassWindow(
            uitest::Control(parent.m_hWnd, L"Button", L"b", 302, BS_AUTOCHECKBOX, RECT{200, 40, 280, 56}));
    }
    CButton first;
    CButton second;
};
} // namespace

TEST(RadioGroup, CollectsTheButtonsBeforeTheStaticText)
{
    RadioDialog dialog;
    CRadioGroup group(&dialog, 201);
    EXPECT_EQ(group.Count(), 3);
    // Find returns a zero-based index: 203 is the third button, so 2. A button beyond the static
    // text gives -1.
    EXPECT_EQ(group.Find(203), 2);
    EXPECT_EQ(group.Find(205), -1);
    EXPECT_EQ(group.GetUniqueId(), 201);

    group.SetOption(1);
    EXPECT_EQ(group.GetOption(), 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(202), (UINT)BST_CHECKED);
    // -1 means no option and clears every button of the group.
    group.SetOption(-1);
    EXPECT_EQ(group.GetOption(), -1);
    for (int id : {201, 202, 203})
        EXPECT_EQ(dialog.IsDlgButtonChecked(id), (UINT)BST_UNCHECKED) << id;
    // With three buttons the valid options are 0 to 2, so 3 is one past the end and checks
    // nothing.
    group.SetOption(3);
    EXPECT_EQ(group.GetOption(), -1);

    // Clicks reach the dialog, the group's handler by default.
    uit::Click(::GetDlgItem(dialog.m_hWnd, 203));
    // The log holds the click alone, so the SetOption calls above sent no click notifications.
    EXPECT_EQ(dialog.clicks, std::vector<int>{203});
    EXPECT_EQ(group.GetOption(), 2);

    group.Enable(false);
    group.Show(false);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 202)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, 202)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 205)));
}

TEST(RadioGroup, EmptyGroupsCopiesAndEquality)
{
    RadioDialog dialog;
    CRadioGroup empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.GetOption(), -1);
    // Setting an option on a group without buttons must simply return.
    empty.SetOption(0);
    EXPECT_EQ(CRadioGroup(&dialog, 0).Count(), 0);

    CRadioGroup group(&dialog, 201);
    {
        // A copy's buttons are detached: destroying it leaves the dialog's buttons in place.
        CRadioGroup copy(group);
        EXPECT_TRUE(copy == group);
        EXPECT_EQ(copy.Count(), 3);
        // The copy works on the same windows as the original, so the option set here is read back
        // through group.
        copy.SetOption(0);
        EXPECT_EQ(group.GetOption(), 0);
        CRadioGroup assigned;
        assigned = group;
        EXPECT_FALSE(assigned != group);
    }
    EXPECT_NE(::GetDlgItem(dialog.m_hWnd, 201), nullptr);
    EXPECT_TRUE(group != empty);
    uit::Click(::GetDlgItem(dialog.m_hWnd, 201));
    // One entry only: the destroyed copies neither cut the dialog off from the click nor doubled
    // it, and copy.SetOption(0) logged nothing.
    EXPECT_EQ(dialog.clicks, std::vector<int>{201});

    // Emptying the group leaves its buttons to the dialog.
    group.Set(nullptr, 201);
    EXPECT_EQ(group.Count(), 0);
    EXPECT_NE(::GetDlgItem(dialog.m_hWnd, 202), nullptr);
}

TEST(RadioGroup, CheckBoxExchangeInBothDirections)
{
    RadioDialog dialog;
    Boxes boxes(dialog);
    CRadioGroup group(&dialog, 201);

    // One value codes both boxes: 0 for neither, 1 for the first only, 2 for both. The second box
    // depends on the first, so with the first cleared a ticked second box still reads as 0.
    struct Case
    {
        const char* what;
        int first;  // the first box's check before reading
        int second; // the second box's check before reading
        int value;  // the value before
        int read;   // the value afterwards
        bool secondEnabled;
    } two[] = {
        {"both ticked", 1, 1, 0, 2, true},
        {"first only", 1, 0, 2, 1, true},
        {"first cleared", 0, 1, 2, 0, false},
    };
    for (const Case& c : two)
    {
        boxes.first.SetCheck(c.first);
        boxes.second.SetCheck(c.second);
        int value = c.value;
        gfnObradiDvaCheckBoxa(boxes.first, boxes.second, false, &value);
        EXPECT_EQ(value, c.read) << c.what;
        EXPECT_EQ(boxes.second.IsWindowEnabled() != FALSE, c.secondEnabled) << c.what;
        // A cleared first box also unticks the second, besides disabling it.
        if (!c.first)
        {
            EXPECT_EQ(boxes.second.GetCheck(), BST_UNCHECKED) << c.what;
        }
    }
    // Writing is the reverse: 0 clears both and disables the second, 1 ticks the first, 2 ticks
    // both.
    for (int value : {0, 1, 2})
    {
        gfnObradiDvaCheckBoxa(boxes.first, boxes.second, true, &value);
        EXPECT_EQ(boxes.first.GetCheck(), value != 0 ? 1 : 0) << value;
        EXPECT_EQ(boxes.second.GetCheck(), value == 2 ? 1 : 0) << value;
        EXPECT_EQ(boxes.second.IsWindowEnabled() != FALSE, value != 0) << value;
    }

    // Any value but 0 ticks the box, here 7; reading the unticked box then gives 0.
    int value = 7;
    gfnObradiCheckBox(boxes.first, true, &value);
    EXPECT_EQ(boxes.first.GetCheck(), 1);
    boxes.first.SetCheck(0);
    gfnObradiCheckBox(boxes.first, false, &value);
    EXPECT_EQ(value, 0);

    // The conditional box keeps the value and is disabled while the condition is 0.
    int condition = 0;
    value = 1;
    boxes.first.SetCheck(0);
    gfnObradiUslovniCheckBox(boxes.first, false, &condition, &value);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(boxes.first.IsWindowEnabled());
    // With the condition met the same unticked box is read, so the value drops from 1 to 0.
    condition = 1;
    gfnObradiUslovniCheckBox(boxes.first, false, &condition, &value);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(boxes.first.IsWindowEnabled());
    value = 1;
    gfnObradiUslovniCheckBox(boxes.first, true, &condition, &value);
    EXPECT_EQ(boxes.first.GetCheck(), 1);

    // The box with the radio group: ticked with no option ticks option 0 and stores 1.
    boxes.first.SetCheck(1);
    group.SetOption(-1);
    value = 0;
    gfnObradiChkBoxSaGrupomRadioDugmica(boxes.first, group, false, &value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(group.GetOption(), 0);
    // The stored value is the option plus 1, since 0 is kept for an unticked box: option 2 gives
    // 3.
    group.SetOption(2);
    gfnObradiChkBoxSaGrupomRadioDugmica(boxes.first, group, false, &value);
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 201)));
    // Unticking the box stores 0, clears the option and disables the radios.
    boxes.first.SetCheck(0);
    gfnObradiChkBoxSaGrupomRadioDugmica(boxes.first, group, false, &value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(group.GetOption(), -1);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 201)));
    // Writing 2 ticks the box, selects option 1 and enables the radios that the previous read
    // disabled.
    value = 2;
    gfnObradiChkBoxSaGrupomRadioDugmica(boxes.first, group, true, &value);
    EXPECT_EQ(boxes.first.GetCheck(), 1);
    EXPECT_EQ(group.GetOption(), 1);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 203)));
}

} // namespace RadioGroupTests
