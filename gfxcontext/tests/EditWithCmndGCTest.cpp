// The interactive preview control: ownership, zoom all, painting with the bar along the bottom,
// the mouse conventions and the notice.
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace EditWithCmndGCTests
{
// The control's client size in pixels. The tests work out expected widths and centres from it, so
// changing it also means checking the fixed mouse points further down.
const int kWidth = 200, kHeight = 120;
// A COLORREF holds blue, green and red from its high byte down, so this is red 0xD4, green 0xD0,
// blue 0xC8.
const COLORREF kDialogGrey = 0xC8D0D4;

// Draws the polyline (0, 0)-(100, 0)-(100, 20), or nothing, and counts what it is asked.
class PreviewProbe : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetCmndBar;
    using CEditWithCmndGC::GetGC;
    using CEditWithCmndGC::NewCommand;
    using CEditWithCmndGC::Obavestenje;
    using CEditWithCmndGC::SetPanSamoPoVertikali;

    // With this margin the 100 x 20 drawing is shown as 115 x 23 world units; the zoom and
    // recording tests below count on these numbers.
    void PreDraw() override { GetGC()->SetZoomAllMargin(1.15); }
    void Draw() override
    {
        // Counted ahead of the early return for an empty drawing, so a pass that draws nothing
        // still counts as a call.
        ++draws;
        CRect client;
        GetGC()->GetDevice()->GetClientRect(&client);
        devices.push_back(client.Size());
        // The null outside a recording lets a test tell a recording pass from an ordinary one by
        // this list alone.
        contexts.push_back(IsRecording() ? GetGC() : nullptr);
        if (empty) return;
        CPoliLinija2d poly;
        CToler const& tol = CToler::gDefltTol;
        poly.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), tol, false);
        poly.DodajSegment(CDuz2d(CTacka2d(100, 0), CTacka2d(100, 20)), tol, false);
        GetGC()->Polyline(poly, CGfxContext::Selection{});
    }
    void OnMButtonDownHook() override
    {
        ++hooks;
        CEditWithCmndGC::OnMButtonDownHook();
    }

    // The base is not called: the recording test needs only to know whether this was reached.
    void DrawEx() override { ++drawExs; }

    int draws = 0;
    int drawExs = 0;
    int hooks = 0;
    // Of each Draw: the device's client size, the context while recording.
    std::vector<CSize> devices;
    std::vector<CCmndGfxContext*> contexts;
    bool empty = false;
};

// Tells, when the manager deletes it, whether the bar's window and the context still exist.
class WitnessCmnd : public CCmnd
{
public:
    // The two results are references to locals of the test, because the command is gone by the
    // time they are read.
    WitnessCmnd(PreviewProbe& control, int& barAlive, int& contextAlive)
        : CCmnd(nullptr), m_Control(control), m_BarAlive(barAlive), m_ContextAlive(contextAlive)
    {
        m_Option.AddNewRequest(CCmndResult::rtPoint);
    }
    int Process(CCmndResult const&, CCmndGfxContext*) override { return 0; }

protected:
    // The destructor is protected, so a test cannot put the command on the stack or delete it
    // through this type. It has to come from new and be handed over.
    ~WitnessCmnd() override
    {
        // GetDlgItem gives null when the child no longer exists, and IsWindow of null is false, so
        // a bar destroyed earlier is reported as 0.
        m_BarAlive = ::IsWindow(::GetDlgItem(m_Control.m_hWnd, 59393)) ? 1 : 0;
        m_ContextAlive = m_Control.GetGC() ? 1 : 0;
    }

private:
    PreviewProbe& m_Control;
    int& m_BarAlive;
    int& m_ContextAlive;
};

class EditWithCmndGCTest : public ::testing::Test
{
protected:
    // The cursor position outlives a test, so it is first moved well away from the dialog.
    void SetUp() override
    {
        ::SetCursorPos(-500, -500);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on the
        // parent window.
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    // Destroying the parent also destroys the edit's window if the test has not done so, and this
    // happens before the members are destructed.
    void TearDown() override { dialog.DestroyWindow(); }
    void Create(bool empty = false)
    {
        // Set before the window exists, so that a Draw during creation already sees the right
        // state.
        edit.empty = empty;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 100));
    }
    void Paint() { ui::test::Paint(edit.m_hWnd); }
    COLORREF Pixel(int x, int y) const { return ui::test::GetPixel(edit.m_hWnd, x, y); }
    int BarTop() const
    {
        CRect r;
        ::GetWindowRect(::GetDlgItem(edit.m_hWnd, 59393), &r);
        // The bar's rectangle comes in screen coordinates and is converted to the edit's client
        // area, the system in which the pixel loops and Pixel work.
        CPoint top(r.left, r.top);
        ::ScreenToClient(edit.m_hWnd, &top);
        return top.y;
    }

    CWnd dialog;
    PreviewProbe edit;
};

TEST_F(EditWithCmndGCTest, ZoomAllCentresTheDrawingWithItsMargin)
{
    Create();
    edit.SetZoomAllGabarit(1);
    Paint();
    // The bar is the child along the bottom edge, one text line high.
    const int barHeight = edit.GetCmndBar()->CalcFixedLayout(TRUE, TRUE).cy;
    EXPECT_EQ(BarTop(), kHeight - barHeight);

    // The extents start inside out, so each coloured pixel can only widen them. If none is found,
    // right stays -1 and the assertion after the loop stops the test.
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    // Rows from the bar downwards are left out, as the bar's own pixels would widen the extents.
    for (int y = 0; y < BarTop(); ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const COLORREF c = Pixel(x, y);
            if (c == kDialogGrey) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0);
    // The width decides the scale: 115 units across 200 pixels is about 1.74 pixels a unit, so 100
    // units take about 174 pixels, which is 200 / 1.15.
    EXPECT_NEAR(right - left, kWidth / 1.15, 2);
    EXPECT_NEAR((left + right) / 2.0, kWidth / 2.0, 2);
    // The centre is that of the whole client height, 60, and not of the part above the bar. The
    // drawing is about 35 pixels high there.
    EXPECT_NEAR((top + bottom) / 2.0, kHeight / 2.0, 2);
}

TEST_F(EditWithCmndGCTest, ZoomAllRunsDrawOnlyWhenAskedToRecompute)
{
    Create();
    Paint();
    int draws = edit.draws;
    // With 0 the extents already known are used and Draw does not run; with 1 exactly one Draw
    // measures them afresh.
    edit.SetZoomAllGabarit(0);
    EXPECT_EQ(edit.draws, draws);
    edit.SetZoomAllGabarit(1);
    EXPECT_EQ(edit.draws, draws + 1);
    Paint();
    // The count is taken again because the paint after a zoom may draw. A further paint with
    // nothing changed must then get by without Draw.
    draws = edit.draws;
    Paint();
    EXPECT_EQ(edit.draws, draws);
    edit.RequestRedraw();
    // The request by itself draws nothing; the next paint does the work, once.
    EXPECT_EQ(edit.draws, draws);
    Paint();
    EXPECT_EQ(edit.draws, draws + 1);
}

TEST_F(EditWithCmndGCTest, EmptyDrawingShowsOnlyTheBackground)
{
    Create(true);
    // A copy, to be compared after the zoom. An empty drawing gives no extents to zoom to, so the
    // window must stay at these.
    const CGabarit2d before = edit.GetGC()->GetZoomAllGabarit();
    edit.SetZoomAllGabarit(1);
    Paint();
    CGabarit2d const& world = edit.GetGC()->GetWorldWindow();
    EXPECT_EQ(world.GetMinTeme().GetX(), before.GetMinTeme().GetX());
    EXPECT_EQ(world.GetMaxTeme().GetY(), before.GetMaxTeme().GetY());
    // Every seventh pixel is enough here: 29 columns from 0 to 196 in each sampled row. The
    // assertion stops at the first wrong one and prints where it is.
    for (int y = 0; y < BarTop(); y += 7)
        for (int x = 0; x < kWidth; x += 7)
            ASSERT_EQ(Pixel(x, y), kDialogGrey) << x << "," << y;
}

TEST_F(EditWithCmndGCTest, CtrlMiddleButtonRunsTheHookAndNoPan)
{
    Create();
    ui::test::MouseDown(edit.m_hWnd, POINT{50, 50}, ui::test::Button::Middle, MK_CONTROL);
    EXPECT_EQ(edit.hooks, 1);
    EXPECT_FALSE(edit.GetGC()->IsDynamicPanActive());
    // The release completes the click, so no button is left down when the window is destroyed.
    ui::test::MouseUp(edit.m_hWnd, POINT{50, 50}, ui::test::Button::Middle, MK_CONTROL);
}

TEST_F(EditWithCmndGCTest, VerticalOnlyPanKeepsTheSidewaysPosition)
{
    Create();
    edit.SetZoomAllGabarit(1);
    Paint();
    edit.SetPanSamoPoVertikali(1);
    // Held by value, so that the pan cannot change what it is compared with.
    const CGabarit2d before = edit.GetGC()->GetWorldWindow();
    ui::test::MouseMove(edit.m_hWnd, POINT{50, 50});
    ui::test::MouseDown(edit.m_hWnd, POINT{50, 50}, ui::test::Button::Middle);
    // The drag goes 40 pixels right and 20 down. At about 1.74 pixels a unit that would be 23
    // units sideways and 11.5 vertically; the first must be dropped and the second kept.
    ui::test::MouseMove(edit.m_hWnd, POINT{90, 70}, MK_MBUTTON);
    ui::test::MouseUp(edit.m_hWnd, POINT{90, 70}, ui::test::Button::Middle);
    Paint();
    CGabarit2d const& after = edit.GetGC()->GetWorldWindow();
    EXPECT_NEAR(after.GetMinTeme().GetX(), before.GetMinTeme().GetX(), 1e-6);
    EXPECT_GT(std::abs(after.GetMinTeme().GetY() - before.GetMinTeme().GetY()), 1);
}

TEST_F(EditWithCmndGCTest, CtrlClicksZoomAWindowAndBack)
{
    Create();
    edit.SetZoomAllGabarit(1);
    Paint();
    const CGabarit2d first = edit.GetGC()->GetWorldWindow();
    ui::test::MouseClick(edit.m_hWnd, POINT{40, 20}, ui::test::Button::Left, MK_CONTROL);
    // The plain click gives the opposite corner. The window is 80 x 40 pixels out of 200 x 120, so
    // its wider share is 80 / 200 = 0.4, below the half checked next.
    ui::test::MouseClick(edit.m_hWnd, POINT{120, 60});
    Paint();
    CGabarit2d const& zoomed = edit.GetGC()->GetWorldWindow();
    EXPECT_LT(zoomed.GetDeltaX(), first.GetDeltaX() / 2);
    // Ctrl with the right button goes back to the window before the zoom.
    ui::test::MouseClick(edit.m_hWnd, POINT{10, 10}, ui::test::Button::Right, MK_CONTROL);
    Paint();
    EXPECT_NEAR(edit.GetGC()->GetWorldWindow().GetDeltaX(), first.GetDeltaX(), 1e-6);
}

TEST_F(EditWithCmndGCTest, CtrlClickDuringATransparentCommandGoesToTheBar)
{
    Create();
    edit.SetZoomAllGabarit(1);
    Paint();
    const CGabarit2d first = edit.GetGC()->GetWorldWindow();
    // The second Ctrl + click is the opposite corner of the running zoom window, not a new one.
    ui::test::MouseClick(edit.m_hWnd, POINT{40, 20}, ui::test::Button::Left, MK_CONTROL);
    ui::test::MouseClick(edit.m_hWnd, POINT{120, 60}, ui::test::Button::Left, MK_CONTROL);
    // Had the second click started a new zoom window, a command would still be waiting here for
    // its other corner.
    EXPECT_FALSE(edit.GetCmndBar()->IsCommandActive());
    Paint();
    EXPECT_LT(edit.GetGC()->GetWorldWindow().GetDeltaX(), first.GetDeltaX() / 2);
}

TEST_F(EditWithCmndGCTest, NoticeUnderlineEndsAtTheRightEdge)
{
    Create();
    Paint();
    edit.Obavestenje(L"A notice far too long to fit into this small preview window at all", 1);
    // Read with no paint in between, so the notice has to be on the window as soon as the call
    // returns. The colour is a red of 0xE0, and its line must be cut at the last column, 199.
    EXPECT_EQ(Pixel(kWidth - 1, 18), 0x0000E0u);
    EXPECT_EQ(Pixel(0, 18), 0x0000E0u);
    Paint();
    // The redraw wipes the long underline; otherwise the check of the short notice would meet the
    // old red pixel.
    edit.RequestRedraw();
    Paint();
    edit.Obavestenje(L"ab", 1);
    EXPECT_NE(Pixel(kWidth - 1, 18), 0x0000E0u);
}

TEST_F(EditWithCmndGCTest, DestroyFreesWhatTheControlOwns)
{
    Create();
    EXPECT_NE(edit.GetGC(), nullptr);
    // The -1 stands for a destructor that never ran, which differs from 0, the answer that the
    // object was already gone.
    int barAlive = -1, contextAlive = -1;
    edit.NewCommand(new WitnessCmnd(edit, barAlive, contextAlive));
    // The handle is fetched beforehand, since the destroyed parent can no longer be asked for its
    // child.
    const HWND bar = ::GetDlgItem(edit.m_hWnd, 59393);
    EXPECT_TRUE(::IsWindow(bar));
    edit.DestroyWindow();
    // The manager goes first, with its commands.
    EXPECT_EQ(barAlive, 1);
    EXPECT_EQ(contextAlive, 1);
    EXPECT_EQ(edit.GetGC(), nullptr);
    EXPECT_FALSE(::IsWindow(bar));
}

TEST_F(EditWithCmndGCTest, RecordingWithNewExtentsDrawsTwiceThroughAHiddenWindow)
{
    // The view starts on the square window of an empty drawing; the recording finds 115 x 23.
    Create(true);
    // Switched on only after creation, so the view still has the extents of an empty drawing while
    // the recording already finds the polyline.
    edit.empty = false;
    CCmndGfxContext* own = edit.GetGC();
    const int draws = edit.draws, drawExs = edit.drawExs;
    CGeneralizedMetaFile out;
    CTextFnCallVarArgArray texts;
    edit.GetGeneralizedMetaFile(out, texts, 1, 1);
    // The first pass measures the extents and the second records with them. A fatal check, as the
    // indices n - 2 and n - 1 below need both passes.
    ASSERT_EQ(edit.draws, draws + 2);
    EXPECT_EQ(edit.drawExs, drawExs);
    const size_t n = edit.devices.size();
    EXPECT_EQ(edit.devices[n - 2], CSize(2048, 2048));
    // The longer side stays 2048 and the other follows the new extents: 2048 * 23 / 115 = 409.6,
    // cut to 409.
    EXPECT_EQ(edit.devices[n - 1], CSize(2048, 409));
    for (size_t i = n - 2; i < n; ++i)
    {
        // Not null means the control reported a recording during the pass, and different from own
        // means the pass drew into a context made for it.
        EXPECT_NE(edit.contexts[i], nullptr);
        EXPECT_NE(edit.contexts[i], own);
    }
    // The control's own context must be back in place, or later painting would go to the
    // recording's one.
    EXPECT_EQ(edit.GetGC(), own);
    EXPECT_EQ(out.GetViewInfo().GetBackgroundColor(), 0xFFFFFFu);
    EXPECT_GT(out.GetEnhMetaFileW().GetSizeInBytes(), 0u);

    // Without new extents: one pass on the view's own extents.
    edit.GetGeneralizedMetaFile(out, texts, 0, 0);
    EXPECT_EQ(edit.draws, draws + 3);
    // Square again, so the recording with new extents has not changed the view's own.
    EXPECT_EQ(edit.devices.back(), CSize(2048, 2048));
}
} // namespace EditWithCmndGCTests
