/*
 * Checks control bars, the status bar control and command updates to a control through window
 * messages, layout arithmetic and painted pixels. GreenBar paints itself over a status bar window,
 * while PlainBar serves only the layout calculations. The painting test creates its windows first
 * and then pumps messages, because the pixel it reads is drawn while those messages are handled.
 */
#include "gfx/CBrush.h"
#include "ui/CControlBar.h"
#include "ui/CPaintDC.h"
#include "ui/Controls.h"
#include "ui/StatusBar.h"
#include "ui/System.h"

#include <gtest/gtest.h>

namespace ControlBarTests
{
namespace
{
const COLORREF kGreen = RGB(0, 160, 0);

// A bar over a status bar control that paints its whole client area itself.
class GreenBar : public CControlBar
{
public:
    BOOL Make(CWnd* parent)
    {
        m_dwStyle = CBRS_BOTTOM;
        // CCS_NOPARENTALIGN and CCS_NORESIZE hold the control at the given rectangle, y 70 to 90;
        // a status bar otherwise places itself along its parent's bottom edge.
        return CreateEx(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE, 0,
                        70, 100, 20, parent->m_hWnd, (HMENU)59393);
    }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void OnPaint() override
    {
        // The constructor calls BeginPaint, which validates the update region; the test later
        // relies on that when it finds no update rectangle left.
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, kGreen);
    }
};

class PlainBar : public CControlBar
{
public:
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};
} // namespace

TEST(ControlBarTest, TheStatusBarToldItsBordersAndItsOwnerPaintsIt)
{
    CWnd parent;
    parent.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 90, nullptr, nullptr);
    GreenBar bar;
    ASSERT_TRUE(bar.Make(&parent));
    HWND plain = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent,
                                 nullptr, nullptr, nullptr);
    // None of the expected borders is -1, so an element left unwritten fails its check.
    int borders[3] = {-1, -1, -1};
    EXPECT_TRUE(SendMessageW(plain, SB_GETBORDERS, 0, (LPARAM)borders));
    EXPECT_EQ(0, borders[0]);
    EXPECT_EQ(2, borders[1]);
    EXPECT_EQ(2, borders[2]);
    EXPECT_FALSE(SendMessageW(plain, SB_GETBORDERS, 0, 0));
    EXPECT_EQ(1, GetSystemMetrics(SM_CYBORDER));

    ui::PumpMessages();
    // The point lies in the middle of the bar, which covers x 0 to 100 and y 70 to 90 of the
    // frameless parent.
    EXPECT_EQ(kGreen, ui::test::GetPixel(parent, 50, 80));
    EXPECT_FALSE(bar.GetUpdateRect(nullptr));
    EXPECT_FALSE(GetUpdateRect(plain, nullptr, FALSE)) << "the plain control paints nothing but validates";
    parent.DestroyWindow();
}

TEST(ControlBarTest, TheInsideRectangleLosesBorderLinesAndBorderMembers)
{
    // Without border lines a horizontal bar loses 6 at each end and 2 at top and bottom; each
    // border line takes 2 more. So CBRS_BORDER_ANY gives left 6 + 2 = 8 and bottom 20 - 2 - 2 =
    // 16. A vertical bar swaps the margins: left 2, top 6.
    struct Case
    {
        DWORD style;
        BOOL horz;
        CRect inside;
    } cases[] = {
        {0, TRUE, CRect(6, 2, 94, 18)},
        {CBRS_BORDER_TOP, TRUE, CRect(6, 4, 94, 18)},
        {CBRS_BORDER_ANY, TRUE, CRect(8, 4, 92, 16)},
        {0, FALSE, CRect(2, 6, 98, 14)},
    };
    for (const Case& c : cases)
    {
        PlainBar bar;
        bar.SetBarStyle(c.style);
        CRect r(0, 0, 100, 20);
        bar.CalcInsideRect(r, c.horz);
        EXPECT_EQ(c.inside, r) << c.style << " " << c.horz;
    }
    // The bar of the previews: left 1, right 0, top 2, bottom 0; an empty rectangle grows negative.
    PlainBar bar;
    bar.m_cxLeftBorder = 1, bar.m_cxRightBorder = 0, bar.m_cyTopBorder = 2, bar.m_cyBottomBorder = 0;
    CRect empty(0, 0, 0, 0);
    bar.CalcInsideRect(empty, TRUE);
    EXPECT_EQ(-2, empty.Height());
    // The first argument asks for stretching, the second for a horizontal bar: only the stretched
    // direction gets 32767.
    EXPECT_EQ(CSize(32767, 0), bar.CalcFixedLayout(TRUE, TRUE));
    EXPECT_EQ(CSize(0, 32767), bar.CalcFixedLayout(TRUE, FALSE));
    EXPECT_EQ(CSize(0, 0), bar.CalcFixedLayout(FALSE, TRUE));
}

TEST(ControlBarTest, CommandUpdatesReachTheControl)
{
    HWND parent =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 90, nullptr, nullptr, nullptr, nullptr);
    HWND box = CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 50, 20,
                               parent, (HMENU)7, nullptr, nullptr);
    CWnd control;
    control.Attach(box);
    CCmdUI ui;
    ui.m_nID = 7;
    ui.m_pOther = &control;
    ui.Enable(FALSE);
    EXPECT_FALSE(IsWindowEnabled(box));
    EXPECT_TRUE(ui.m_bEnableChanged);
    ui.Enable();
    EXPECT_TRUE(IsWindowEnabled(box));
    ui.SetCheck();
    EXPECT_EQ(BST_CHECKED, SendMessageW(box, BM_GETCHECK, 0, 0));
    ui.SetCheck(0);
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(box, BM_GETCHECK, 0, 0));
    CCmdUI none;
    none.Enable(FALSE); // no control: nothing to do
    // Detached first, so the CWnd on the stack holds no handle when its destructor runs; the raw
    // parent takes the box down with it.
    control.Detach();
    DestroyWindow(parent);
}

} // namespace ControlBarTests
