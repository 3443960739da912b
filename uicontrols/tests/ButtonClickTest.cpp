/*
 * Sends one click to a subclassed button, with and without a notification handler, and compares
 * what the handler recorded with what the dialog received.
 */
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtButton.h"

#include "EditTestSupport.h"

namespace ButtonClickTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
struct Clicks : AButtonSTNotificationHandler
{
    void OnButtonClicked(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

template <class Button> void Check(bool withHandler)
{
    Owner owner;
    Clicks clicks;
    Button button(withHandler ? &clicks : nullptr);
    HWND window = uitest::Control(owner.m_hWnd, L"Button", L"Go", 300, BS_PUSHBUTTON);
    button.SubclassWindow(window);
    uit::Click(window);
    // With a null handler the list stays empty, so that round shows the click passing through a
    // button that has nobody to notify.
    EXPECT_EQ(clicks.ids, withHandler ? std::vector<int>{300} : std::vector<int>{});
    // The dialog's own click handling still runs.
    EXPECT_EQ(std::count(owner.commands.begin(), owner.commands.end(), "300:0"), 1);
}
} // namespace

TEST(ButtonClick, HandlerHearsOnceAndTheParentStillGetsTheClick)
{
    Check<CButtonST>(true);
    Check<CButtonST>(false);
    Check<CExtButton>(true);
    Check<CExtButton>(false);
}

} // namespace ButtonClickTests
