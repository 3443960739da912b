// The preview with a context menu: clicks as world points, the menu one cursor tick after the
// right click, its items and the commands that reach the control.
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "classlib/CStringArray.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/Timers.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace EditWithCmndGCAndContextMenuTests
{
// Records what the control reports and answers in its place. The using declarations make protected
// accessors public for the tests.
class MenuProbe : public CEditWithCmndGCAndContextMenu
{
public:
    using CEditWithCmndGC::GetCmndBar;
    using CEditWithCmndGC::GetGC;

    void LeftMouseButton(CTacka2d const& point) override { lefts.push_back(point); }
    // The return value decides whether a menu follows the click.
    bool RightMouseButton(CTacka2d const& point) override
    {
        rights.push_back(point);
        return wantMenu;
    }
    // The three texts cover the three kinds of entry: a plain item, a separator and, with the
    // leading star, a greyed item shown without the star.
    void CreateContextMenu(CTacka2d const&, CStringArray& texts) override
    {
        texts.Add(L"A");
        texts.Add(L"---");
        texts.Add(L"*B");
        // The arrow of the menu cursor shows at the next cursor update.
        GetGC()->DynamicCommand(0, 0);
        // Read right after the cursor update above, while the menu is being built; the test
        // repeats the update once the menu has closed and expects the flag to be gone.
        cursorWhileMenu = GetGC()->IsOrbitCursor();
        ++menus;
    }
    void ContextMenuCommand(CTacka2d const&, int index) override { commands.push_back(index); }

    std::vector<CTacka2d> lefts, rights;
    std::vector<int> commands;
    bool wantMenu = true;
    // Starts at -1 so that a menu that was never built differs from both answers, 0 and 1.
    int cursorWhileMenu = -1;
    int menus = 0;
};

class EditWithCmndGCAndContextMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &dialog, 100));
        ui::test::Paint(edit.m_hWnd);
    }
    void TearDown() override
    {
        EXPECT_TRUE(driver.Failures().empty());
        dialog.DestroyWindow();
    }
    // Pumps the posted request and the cursor ticks.
    void Ticks(int count) { ui::test::AdvanceClock(100 * count); }

    ui::test::Driver driver;
    CWnd dialog;
    MenuProbe edit;
};

TEST_F(EditWithCmndGCAndContextMenuTest, MenuOpensOneTickAfterTheRightClick)
{
    // The answer must be in place before the click, since the menu opens and is answered while
    // Ticks runs. It picks item 0, which is the command expected at the end.
    driver.ExpectMenu(0);
    ui::test::MouseMove(edit.m_hWnd, POINT{60, 40});
    ui::test::MouseClick(edit.m_hWnd, POINT{60, 40}, ui::test::Button::Right);
    Ticks(1);
    ASSERT_EQ(edit.rights.size(), 1u);
    Ticks(2);
    ASSERT_EQ(edit.menus, 1);
    ui::ShownMenu const& menu = ui::LastPopupMenu();
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].id, 1425u);
    EXPECT_EQ(menu.items[0].text, L"A");
    EXPECT_EQ(menu.items[1].type, (UINT)MFT_SEPARATOR);
    // The separator uses up a number too: ids are 1425 plus the position, so the item after it has
    // 1427 and not 1426.
    EXPECT_EQ(menu.items[2].id, 1427u);
    EXPECT_EQ(menu.items[2].text, L"B");
    EXPECT_TRUE(menu.items[2].state & MFS_GRAYED);
    POINT at{60, 40};
    ::ClientToScreen(edit.m_hWnd, &at);
    // The menu opens at the clicked point, converted to screen coordinates.
    EXPECT_EQ(menu.position.x, at.x);
    EXPECT_EQ(menu.position.y, at.y);
    EXPECT_EQ(edit.cursorWhileMenu, 1);
    edit.GetGC()->DynamicCommand(0, 0);
    EXPECT_FALSE(edit.GetGC()->IsOrbitCursor());
    Ticks(1);
    EXPECT_EQ(edit.commands, std::vector<int>{0});
}

// The range holds 30 ids, 1425 to 1454, handed on as 0 to 29; the neighbours 1424 and 1455 and the
// id 0 are dropped.
TEST_F(EditWithCmndGCAndContextMenuTest, OnlyTheItemIdsReachTheControl)
{
    for (UINT id : {1424u, 1425u, 1454u, 1455u, 0u})
        edit.SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(edit.commands, (std::vector<int>{0, 29}));
}

TEST_F(EditWithCmndGCAndContextMenuTest, RefusedRightClickShowsNoMenu)
{
    edit.wantMenu = false;
    ui::test::MouseMove(edit.m_hWnd, POINT{60, 40});
    ui::test::MouseClick(edit.m_hWnd, POINT{60, 40}, ui::test::Button::Right);
    // As many ticks as the accepted click needs to show its menu, so a late menu would be noticed.
    Ticks(3);
    EXPECT_EQ(edit.rights.size(), 1u);
    EXPECT_EQ(edit.menus, 0);
    EXPECT_FALSE(edit.GetGC()->IsOrbitCursor());
}

TEST_F(EditWithCmndGCAndContextMenuTest, TypedKeywordActsAsARightClick)
{
    // Refusing the menu keeps one from opening, as the driver has no answer prepared for it.
    edit.wantMenu = false;
    for (wchar_t ch : {L'x', L'y', L'z'})
        edit.GetCmndBar()->ActionChar(ch);
    edit.GetCmndBar()->ActionKey(VK_RETURN, edit.GetGC(), nullptr);
    Ticks(1);
    EXPECT_EQ(edit.rights.size(), 1u);
}

TEST_F(EditWithCmndGCAndContextMenuTest, LeftClickGivesTheWorldPoint)
{
    ui::test::MouseClick(edit.m_hWnd, POINT{60, 40});
    // No tick is needed here: the left click reaches the control at once, while the right click is
    // posted.
    ASSERT_EQ(edit.lefts.size(), 1u);
    const CTacka2d expected = edit.GetGC()->ToWorld(CPoint(60, 40));
    EXPECT_NEAR(edit.lefts[0].GetX(), expected.GetX(), 1e-9);
    EXPECT_NEAR(edit.lefts[0].GetY(), expected.GetY(), 1e-9);
}
} // namespace EditWithCmndGCAndContextMenuTests
