// The simple preview control: the right-button menu of the pan and zoom modes, left-button
// drags, the middle-button pan, the menu hooks, zoom all and the test figure.
#include "gfxcontext/DynamicGfxContext.h"
#include "gfxcontext/EditWithDynamicGC.h"
#include "gfxcontext/GfxStatics.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/Timers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace EditWithDynamicGCTests
{
namespace edit_with_dynamic_gc_test
{
// Lies outside 0x9000 to 0x9003, the ids of the control's own items, so a choice of it cannot be
// mistaken for one of them.
const unsigned short kExtraItem = 0x9100;
const COLORREF kCyan = RGB(0, 255, 255);

// Exposes the modes and adds one item of its own to the menu.
class EditPreviewProbe : public CEditWithDynamicGC
{
public:
    int Pan() const { return m_bPomeranje; }
    int Zoom() const { return m_bZumiranje; }
    CDynamicGfxContext& Gc() { return *m_pGC; }

    int hookStartContextMenu() override
    {
        // The hook runs when the control's three items are already in the menu, so this one comes
        // last, at index 3.
        m_pMenu->AppendMenu(MF_STRING, kExtraItem, L"Extra");
        return 1;
    }
    void hookEndContextMenu(unsigned short id) override
    {
        chosen.push_back(id);
        // Notes whether a mode was still on at the moment of the call; looking after the menu has
        // closed could not show the order.
        modeWhenChosen = m_bPomeranje || m_bZumiranje;
    }

    std::vector<unsigned short> chosen;
    // Stays -1 until the hook is called, so 0 proves both the call and that no mode was on.
    int modeWhenChosen = -1;
};

class EditWithDynamicGCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        // The control is 200 x 100 and sits at (20, 10) in the dialog. Mouse points in the tests
        // are relative to the control.
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE, CRect(20, 10, 220, 110), &m_dialog, 100));
        m_edit.SetBackgroundColor(RGB(255, 255, 255));
        ui::test::Paint(m_dialog.m_hWnd);
    }
    void TearDown() override
    {
        // Checked here for each test, so a mismatch the driver has noted fails the test even if
        // its own checks pass.
        EXPECT_TRUE(m_driver.Failures().empty());
        m_dialog.DestroyWindow();
    }

    HWND Edit() const { return m_edit.m_hWnd; }
    // Right-clicks and picks the item; the items shown as (id, text).
    std::vector<std::pair<UINT, std::wstring>> Menu(int pick)
    {
        // The pick is queued before the click, because the menu opens and is answered while the
        // click is being handled. It is a zero-based index into the items shown, not an id.
        m_driver.ExpectMenu(pick);
        ui::test::MouseClick(Edit(), POINT{100, 50}, ui::test::Button::Right);
        // Copied, so that lists of two menus can be compared after the next one has opened.
        std::vector<std::pair<UINT, std::wstring>> items;
        for (auto const& item : ui::LastPopupMenu().items)
            items.emplace_back(item.id, item.text);
        return items;
    }
    CGabarit2d World() { return m_edit.Gc().GetWorldWindow(); }

    ui::test::Driver m_driver;
    CWnd m_dialog;
    EditPreviewProbe m_edit;
};

using Items = std::vector<std::pair<UINT, std::wstring>>;

// Each list shows the mode left by the pick before it, since the menu is filled before its own
// pick takes effect. Index 0 therefore starts panning in the first menu and ends zooming in the
// third.
TEST_F(EditWithDynamicGCTest, MenuOffersTheItemsOfTheModeAndAnyChoiceEndsTheMode)
{
    EXPECT_EQ(
        Menu(0),
        (Items{
            {0x9001, L"Pomeranje"}, {0x9002, L"Zumiranje"}, {0x9003, L"Zum sve"}, {kExtraItem, L"Extra"}}));
    EXPECT_EQ(m_edit.Pan(), 1);

    // The running mode has its own item replaced by the ending one, and picking the other mode
    // switches over directly without a separate ending step.
    EXPECT_EQ(Menu(1), (Items{{0x9000, L"Kraj pomeranja"},
                              {0x9002, L"Zumiranje"},
                              {0x9003, L"Zum sve"},
                              {kExtraItem, L"Extra"}}));
    EXPECT_EQ(m_edit.Pan(), 0);
    EXPECT_EQ(m_edit.Zoom(), 1);

    EXPECT_EQ(Menu(0), (Items{{0x9000, L"Kraj zumiranja"},
                              {0x9001, L"Pomeranje"},
                              {0x9003, L"Zum sve"},
                              {kExtraItem, L"Extra"}}));
    EXPECT_EQ(m_edit.Zoom(), 0);
    // The control deals with its own items itself; they do not reach the end hook.
    EXPECT_TRUE(m_edit.chosen.empty());
}

TEST_F(EditWithDynamicGCTest, AnItemOfTheHookComesBackAfterTheModeEnded)
{
    Menu(0); // pan mode
    Menu(3);
    EXPECT_EQ(m_edit.chosen, std::vector<unsigned short>{kExtraItem});
    // The value is 0 and not 1, so the pan mode was switched off before the hook was told of the
    // choice.
    EXPECT_EQ(m_edit.modeWhenChosen, 0);
}

TEST_F(EditWithDynamicGCTest, LeftDragInPanModePansAndNotWithTheRightButtonDown)
{
    Menu(0);
    CGabarit2d const before = World();
    ui::test::Drag(Edit(), POINT{100, 50}, POINT{120, 50});
    ui::test::Paint(m_dialog.m_hWnd);
    // The drawing follows the cursor to the right, so the world window moves to the left and its
    // smallest x drops.
    EXPECT_LT(World().GetMinTeme().GetX(), before.GetMinTeme().GetX());

    // Queued without a pick for the menu of the right click below. The pan mode stays on, so the
    // idle pan is due to the right button being held and not to a mode that has ended.
    m_driver.ExpectMenu(-1);
    ui::test::MouseDown(Edit(), POINT{100, 50}, ui::test::Button::Right);
    ui::test::MouseDown(Edit(), POINT{100, 50});
    EXPECT_FALSE(m_edit.Gc().IsDynamicPanActive());
    ui::test::MouseUp(Edit(), POINT{100, 50});
    ui::test::MouseUp(Edit(), POINT{100, 50}, ui::test::Button::Right);
}

TEST_F(EditWithDynamicGCTest, MiddleButtonPansAndGivesTheZoomModeBack)
{
    m_edit.Gc().MenjajIzgledKursora();
    Menu(1); // zoom mode
    CGabarit2d const before = World();
    ui::test::MouseDown(Edit(), POINT{100, 50}, ui::test::Button::Middle);
    EXPECT_TRUE(m_edit.Gc().IsDynamicPanActive());
    // A move down by 30 pixels. Display y grows downwards and world y upwards, so the window rises
    // and its smallest y becomes larger.
    ui::test::MouseMove(Edit(), POINT{100, 80});
    ui::test::MouseUp(Edit(), POINT{100, 80}, ui::test::Button::Middle);
    ui::test::Paint(m_dialog.m_hWnd);
    EXPECT_GT(World().GetMinTeme().GetY(), before.GetMinTeme().GetY());
    // The middle button borrows panning for the drag and must put back the mode it found, here
    // zooming.
    EXPECT_EQ(m_edit.Zoom(), 1);
    EXPECT_EQ(m_edit.Pan(), 0);
    EXPECT_EQ(::GetCursor(), g_hKurzoriPregleda[-96 + 100]); // the magnifier of the zoom mode
}

TEST_F(EditWithDynamicGCTest, MiddleButtonPanDraggedOutEndsAtTheNextTick)
{
    CGabarit2d const before = World();
    ui::test::MouseDown(Edit(), POINT{100, 50}, ui::test::Button::Middle);
    ui::test::MouseMove(Edit(), POINT{130, 50});
    POINT outside{400, 300};
    ::SetCursorPos(outside.x, outside.y);
    // No button release is sent. The pan can end only because the clock moves on and the control
    // finds the cursor outside.
    ui::test::AdvanceClock(100);
    EXPECT_FALSE(m_edit.Gc().IsDynamicPanActive());
    EXPECT_EQ(m_edit.Pan(), 0);
    ui::test::Paint(m_dialog.m_hWnd);
    // Ending this way keeps the 30 pixels already panned and does not put the view back.
    EXPECT_LT(World().GetMinTeme().GetX(), before.GetMinTeme().GetX());
}

TEST_F(EditWithDynamicGCTest, ZoomAllShowsWhatWasDrawn)
{
    ui::test::Drag(Edit(), POINT{100, 50}, POINT{100, 50}); // no mode: nothing
    Menu(0);
    // Moves the view 50 pixels across and 20 down first, so that zoom all has a shift to undo.
    ui::test::Drag(Edit(), POINT{100, 50}, POINT{150, 70});
    ui::test::Paint(m_dialog.m_hWnd);
    Menu(2);
    CGabarit2d const all = m_edit.Gc().GetZoomAllGabarit();
    ui::test::Paint(m_dialog.m_hWnd);
    // The left edge and the top edge are compared, which together catch a shift in either
    // direction.
    EXPECT_NEAR(World().GetMinTeme().GetX(), all.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(World().GetMaxTeme().GetY(), all.GetMaxTeme().GetY(), 1e-9);
}

TEST_F(EditWithDynamicGCTest, BaseDrawShowsTheCyanTestFigure)
{
    std::filesystem::path const folder = std::filesystem::temp_directory_path() / "stv_gfx_png";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(ui::test::SavePng(Edit(), (folder / "edit_with_dynamic_gc.png").string()));
    int cyan = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            cyan += ui::test::GetPixel(Edit(), x, y) == kCyan;
    EXPECT_GT(cyan, 300);
    EXPECT_EQ(ui::test::GetPixel(Edit(), 190, 90), RGB(255, 255, 255)); // inside the ellipse, not filled
    // The world origin is mapped through the current view, so the check holds wherever the figure
    // lands in the window.
    CPoint const origin = m_edit.Gc().ToDisplayDevice(CTacka2d(0, 0));  // a corner of a triangle
    EXPECT_EQ(ui::test::GetPixel(Edit(), origin.x, origin.y), kCyan);
    // TRUE means the control has set a cursor itself and stops further handling of the message.
    EXPECT_EQ(::SendMessageW(Edit(), WM_SETCURSOR, (WPARAM)Edit(), HTCLIENT), TRUE);
}
} // namespace edit_with_dynamic_gc_test

} // namespace EditWithDynamicGCTests
