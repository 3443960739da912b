// The static preview controls: the default test figure, the zoom-all pass, the dialog colour,
// the context's lifetime and the report of a lock that waited too long.
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/StaticWithCmndGC.h"
#include "gfxcontext/StaticWithGC.h"
#include "gfxcontext/CmndGfxContext.h"
#include "coresvc/Assert.h"
#include "gfx/CPen.h"
#include "settings/DialogDrawSettings.h"
#include "testkit/TempFolderTest.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace StaticWithGCTests
{
const int kWidth = 160, kHeight = 120;
// A COLORREF keeps red in its lowest byte, so this is full blue and green without red.
const COLORREF kCyan = 0xFFFF00;

// Draws the line (0, 0)-(100, 20) in cyan and keeps the simulate flag of every call.
template <class Control> class ZoomProbe : public Control
{
public:
    // The flag is stored before any drawing, so the simulated pass is counted as well as the real
    // one.
    void Draw() override
    {
        simulated.push_back(this->IsSimulateDraw());
        CGfxContext* gc = this->GetGC();
        CDC* dc = gc->GetSafeDC();
        CPen pen(PS_SOLID, 1, kCyan);
        // The old pen goes back before the DC is released and before pen is destroyed at the end
        // of the function, since a selected pen must not be deleted.
        CPen* old = dc->SelectObject(&pen);
        gc->Line(CTacka2d(0, 0), CTacka2d(100, 20));
        dc->SelectObject(old);
        gc->ReleaseSafeDC();
    }
    // The two controls keep the same two switches under different names. With if constexpr only
    // the branch for the actual base is instantiated; a plain if would have to compile member
    // names that the other base lacks.
    void SetFlags(int zoomAll, int dialogColour)
    {
        if constexpr (std::is_same_v<Control, CStaticWithGC>)
        {
            this->m_bZoomAll = zoomAll;
            this->m_bDialogColour = dialogColour;
        }
        else
        {
            this->m_bZoomAllOnPaint = zoomAll;
            this->m_bDlgBackground = dialogColour;
        }
    }

    // One entry for each call of Draw, 1 for a simulated pass and 0 for a real one, so a test can
    // check both the number and the order of passes.
    std::vector<int> simulated;
};

// Both static previews paint alike; the command one keeps a bar along its bottom edge.
template <class Control> class StaticWithGCTest : public ::testing::Test
{
protected:
    // The controls are child windows and need a parent first. A fatal failure here keeps the test
    // body from running.
    void SetUp() override
    {
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override { dialog.DestroyWindow(); }
    // The size must stay kWidth by kHeight, because Box scans exactly that area.
    void Create(Control& control)
    {
        ASSERT_TRUE(control.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 100));
    }
    // The box of the pixels of one colour above the bar, or an empty rectangle.
    static CRect Box(HWND window, COLORREF colour, COLORREF* other = nullptr)
    {
        // Height 0 unless a child with the id below exists, so a control without a bar is scanned
        // down to kHeight. A bar 20 pixels high would stop the scan at row 100.
        CRect bar(0, kHeight, 0, kHeight);
        if (HWND child = ::GetDlgItem(window, 59393)) ::GetClientRect(child, &bar);
        const int bottom = kHeight - bar.Height();
        // Starts inside out, so the first matching pixel sets all four sides. Without a match left
        // stays greater than right.
        CRect box(kWidth, kHeight, -1, -1);
        for (int y = 0; y < bottom; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const COLORREF c = ui::test::GetPixel(window, x, y);
                if (c != colour)
                {
                    // Overwritten at each pixel of another colour, so after the row by row scan it
                    // holds the last one, nearest the bottom right. That is the background as long
                    // as nothing else is drawn there.
                    if (other) *other = c;
                    continue;
                }
                box.left = std::min<int>(box.left, x);
                box.top = std::min<int>(box.top, y);
                // The right and bottom sides are the last matching pixels themselves, so Width()
                // is one less than the number of columns: columns 10 to 20 give 10.
                box.right = std::max<int>(box.right, x);
                box.bottom = std::max<int>(box.bottom, y);
            }
        return box;
    }

    CWnd dialog;
};

using Controls = ::testing::Types<CStaticWithGC, CStaticWithCmndGC>;
// Runs each TYPED_TEST below once for each control. The fixture is a dependent base there, hence
// the this-> in front of its members.
TYPED_TEST_SUITE(StaticWithGCTest, Controls);

TYPED_TEST(StaticWithGCTest, DefaultDrawShowsTheTestFigureOnTheDisplayBackground)
{
    TypeParam control;
    // The context lives as long as the window: none before Create, none again after DestroyWindow.
    EXPECT_EQ(control.GetGC(), nullptr);
    this->Create(control);
    ASSERT_NE(control.GetGC(), nullptr);
    // The figure sets its own world window, used from the next full pass.
    ui::test::Paint(control.m_hWnd);
    control.RequestRedraw();
    ui::test::Paint(control.m_hWnd);

    COLORREF other = CLR_INVALID;
    const CRect box = this->Box(control.m_hWnd, kCyan, &other);
    EXPECT_EQ(other, CDialogDrawSettings::Instance().Get_Pozadina());
    // Ellipse and triangles share one box, (-20, -25)-(25, 20) in the world.
    const CPoint a = control.GetGC()->ToDisplayDevice(CTacka2d(-20, -25));
    // World y and pixel y may run in opposite directions, so the checks below order the two
    // corners with min and max.
    const CPoint b = control.GetGC()->ToDisplayDevice(CTacka2d(25, 20));
    EXPECT_NEAR(box.left, std::min(a.x, b.x), 1);
    EXPECT_NEAR(box.right, std::max(a.x, b.x), 1);
    EXPECT_NEAR(box.top, std::min(a.y, b.y), 1);
    EXPECT_GT(box.Width(), kHeight / 2);

    control.DestroyWindow();
    EXPECT_EQ(control.GetGC(), nullptr);
}

TYPED_TEST(StaticWithGCTest, ZoomAllSimulatesFirstAndShowsEverything)
{
    ZoomProbe<TypeParam> control;
    this->Create(control);
    control.SetFlags(1, 0);
    ui::test::Paint(control.m_hWnd);
    // The simulated pass has to come first: it finds the extents that the real pass is then scaled
    // to.
    EXPECT_EQ(control.simulated, (std::vector<int>{1, 0}));
    CGabarit2d const& world = control.GetGC()->GetWorldWindow();
    // The zoomed world window must hold the line's whole range in x, 0 to 100.
    EXPECT_LE(world.GetMinTeme().GetX(), 0);
    EXPECT_GE(world.GetMaxTeme().GetX(), 100);

    // The line spans the window's width.
    const CRect box = this->Box(control.m_hWnd, kCyan);
    // Three quarters of 160 is 120 pixels.
    EXPECT_GT(box.Width(), kWidth * 3 / 4);

    // A paint without a full refresh runs no pass of Draw; a requested redraw zooms again.
    ui::test::Paint(control.m_hWnd);
    EXPECT_EQ(control.simulated.size(), 2u);
    control.RequestRedraw();
    ui::test::Paint(control.m_hWnd);
    EXPECT_EQ(control.simulated, (std::vector<int>{1, 0, 1, 0}));
}

TYPED_TEST(StaticWithGCTest, WithoutZoomAllDrawRunsOnceOnTheDialogColour)
{
    ZoomProbe<TypeParam> control;
    this->Create(control);
    control.SetFlags(0, 1);
    // With the zoom off, the world window is the one given here, 120 by 120 units, and Draw runs
    // only for real.
    control.SetGabarit(CGabarit2d(CTacka2d(-10, -40), CTacka2d(110, 80)));
    ui::test::Paint(control.m_hWnd);
    EXPECT_EQ(control.simulated, (std::vector<int>{0}));
    COLORREF other = CLR_INVALID;
    const CRect box = this->Box(control.m_hWnd, kCyan, &other);
    // The second flag swaps the display background for the dialog's own colour.
    EXPECT_EQ(other, CDialogDrawSettings::Instance().Get_DlgPozadina());
    const CPoint start = control.GetGC()->ToDisplayDevice(CTacka2d(0, 0));
    EXPECT_NEAR(box.left, start.x, 1);
    // The line takes 100 of the 120 units across. Even stretched over all 160 pixels it would be
    // about 133 wide, below the limit of 150.
    EXPECT_LT(box.Width(), kWidth - 10);
}

TEST(StaticWithCmndGCTest, StartsOnThePlaneWithItsBarAndFreesAllAtDestroy)
{
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CStaticWithCmndGC control;
    ASSERT_TRUE(control.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 100));
    CCmndGfxContext* gc = control.GetGC();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->GetDomain(), cdPlane);
    CGabarit2d const& world = gc->GetWorldWindow();
    EXPECT_EQ(world.GetMinTeme().GetX(), -50);
    EXPECT_EQ(world.GetMaxTeme().GetY(), 50);
    // Fetched while the control still exists, since the handle is needed after DestroyWindow to
    // show that the bar went with it.
    HWND bar = ::GetDlgItem(control.m_hWnd, 59393);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((DWORD)GetWindowLongW(bar, GWL_STYLE) & (WS_CHILD | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE));
    control.DestroyWindow();
    EXPECT_EQ(control.GetGC(), nullptr);
    EXPECT_FALSE(::IsWindow(bar));
    dialog.DestroyWindow();
}

// The record of a failed lock is looked for in the temporary folder, so the test gets a folder of
// its own.
class FailedLockTest : public CTempFolderTest
{
};

TEST_F(FailedLockTest, YesGoesOnAndNoEndsTheProcessWithARecord)
{
    const std::wstring text = L"Critical section timeout !!!\nSync object: cs\nFile: f.cpp\n\nLine: 7\n";
    // The answer is queued before the call, which asks for it while it runs.
    os::PushMessageBoxAnswer(IDYES);
    FailedLock(L"cs", L"f.cpp", 7);
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"INTERNAL WARNING");
    EXPECT_NE(os::MessageBoxLog()[0].text.find(text), std::wstring::npos);
    EXPECT_NE(os::MessageBoxLog()[0].text.find(L"VerboseCriticalSection : 23"), std::wstring::npos);
    // The low four bits of the type hold the kind of buttons.
    EXPECT_EQ(os::MessageBoxLog()[0].type & 0xF, (UINT)MB_YESNO);
    EXPECT_TRUE(os::MessageBoxLog()[0].type & MB_SYSTEMMODAL);
    // Going on after Yes leaves no record on disk.
    EXPECT_EQ(ReadFile(Path("s4error.log")), "<absent>");

    // The block runs in a process of its own, so ending it does not end the tests. Its message
    // boxes are out of reach here; what can be checked is the exit code, the error output and the
    // file it leaves.
    EXPECT_EXIT(
        {
            os::PushMessageBoxAnswer(IDNO);
            FailedLock(L"cs", L"f.cpp", 7);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "INTERNAL WARNING");
    EXPECT_NE(ReadFile(Path("s4error.log")).find("Sync object: cs"), std::string::npos);
}
} // namespace StaticWithGCTests
