/*
 * Checks how windows collect invalid areas, when erase and paint messages are delivered, and which
 * pixels change as a result. Canvas logs both messages and fills its update area with one colour,
 * so the log tells what was sent and the pixels tell where it drew. A typical test creates a
 * window, pumps once to get the first paint out of the way, clears the log, changes something and
 * pumps again. Without that first pump the creation paint would mix with the one under test.
 */
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace PaintTests
{
namespace
{
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A window that logs its erase and paint messages and fills what it paints with its colour.
class Canvas : public CWnd
{
public:
    explicit Canvas(COLORREF colour = kRed) : colour(colour) {}

    // Here the RECT holds two corners, relative to the parent for a child; without a parent the
    // window is a popup. Passing 0 as the style creates it hidden.
    HWND Make(HWND parent, RECT r, DWORD style = WS_VISIBLE)
    {
        DWORD kind = parent ? WS_CHILD : WS_POPUP;
        CreateEx(0, L"Canvas", L"", kind | style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                 nullptr);
        return m_hWnd;
    }

    BOOL OnEraseBkgnd(CDC* dc) override
    {
        log.push_back("erase");
        // FALSE tells the caller that nothing was erased, and the following paint then finds
        // fErase still set.
        return keepBackground ? FALSE : CWnd::OnEraseBkgnd(dc);
    }
    void OnPaint() override
    {
        log.push_back("paint");
        {
            CPaintDC dc(this);
            painted = dc.m_ps.rcPaint;
            eraseLeft = dc.m_ps.fErase;
            // Asks the device context itself, so the font test sees what was really selected for
            // painting.
            font = (HFONT)GetCurrentObject(dc, OBJ_FONT);
            dc.FillSolidRect(0, 0, 10000, 10000, colour); // clipped to the update rectangle
            if (destroyWhenPainting)
            {
                // The context object outlives its window here: both the fill below and the
                // context's destructor at the end of the block must cope with that.
                DestroyWindow();
                dc.FillSolidRect(0, 0, 5, 5, colour); // the device context went with the window
            }
        }
    }

    COLORREF colour;
    std::vector<std::string> log;
    RECT painted{};
    HFONT font = nullptr;
    bool destroyWhenPainting = false;
    bool keepBackground = false;
    BOOL eraseLeft = FALSE;
};

// Turns the log into one string for comparison: erase and paint give "erase paint", and an empty
// log gives an empty string.
std::string Joined(const std::vector<std::string>& log)
{
    std::string s;
    for (const std::string& e : log)
        s += (s.empty() ? "" : " ") + e;
    return s;
}
} // namespace

TEST(PaintTest, PumpPaintsNewVisibleWindowsOnceAndHiddenOnesNot)
{
    Canvas shown, hidden;
    shown.Make(nullptr, RECT{0, 0, 40, 30});
    hidden.Make(nullptr, RECT{0, 0, 40, 30}, 0);
    ui::PumpMessages();
    EXPECT_EQ("erase paint", Joined(shown.log));
    EXPECT_EQ(CRect(0, 0, 40, 30), CRect(shown.painted));
    // The last pixel of a 40 x 30 window, since right and bottom are exclusive.
    EXPECT_EQ(kRed, ui::test::GetPixel(shown, 39, 29));
    EXPECT_FALSE(shown.eraseLeft);
    EXPECT_TRUE(hidden.log.empty());
    ui::PumpMessages();
    EXPECT_EQ(2u, shown.log.size()) << "a valid window does not paint again";

    // Set before the window is first shown, so its very first erase is the one that is refused.
    hidden.keepBackground = true;
    hidden.ShowWindow(SW_SHOW);
    ui::PumpMessages();
    EXPECT_EQ("erase paint", Joined(hidden.log));
    EXPECT_TRUE(hidden.eraseLeft) << "the paint is told that the background was not erased";
}

TEST(PaintTest, InvalidationsMergeCountAndClipThePaint)
{
    Canvas canvas(kBlue);
    canvas.Make(nullptr, RECT{0, 0, 100, 80});
    ui::PumpMessages();
    canvas.log.clear();
    // The window is already blue, so after this any red pixel must come from the paint under test.
    canvas.colour = kRed;

    // Creating the window may already have counted, so only the difference is checked.
    int before = ui::test::Invalidations(canvas);
    RECT a{10, 10, 20, 20}, b{30, 15, 40, 25};
    InvalidateRect(canvas, &a, FALSE);
    InvalidateRect(canvas, &b, FALSE);
    EXPECT_EQ(before + 2, ui::test::Invalidations(canvas));
    RECT update;
    ASSERT_TRUE(GetUpdateRect(canvas, &update, FALSE));
    // The update area is the bounding rectangle of both: left and top come from a, right and
    // bottom from b. It also takes in points that neither covers, such as 25,12.
    EXPECT_EQ(CRect(10, 10, 40, 25), CRect(update));

    // Paints at once, without the pump.
    UpdateWindow(canvas);
    EXPECT_EQ("paint", Joined(canvas.log)) << "no erase was asked for";
    EXPECT_EQ(CRect(10, 10, 40, 25), CRect(canvas.painted));
    EXPECT_FALSE(GetUpdateRect(canvas, nullptr, FALSE));
    EXPECT_EQ(kRed, ui::test::GetPixel(canvas, 10, 10));
    EXPECT_EQ(kRed, ui::test::GetPixel(canvas, 39, 24));
    // One pixel outside the area on the left, and below on the right at the exclusive edge, keeps
    // the old blue.
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 9, 10));
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 40, 24));

    canvas.log.clear();
    RedrawWindow(canvas, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ("erase paint", Joined(canvas.log));
    EXPECT_EQ(CRect(0, 0, 100, 80), CRect(canvas.painted));
}

TEST(PaintTest, EmptyAndOutsideRectanglesPaintNothing)
{
    Canvas canvas;
    canvas.Make(nullptr, RECT{0, 0, 50, 50});
    ui::PumpMessages();
    canvas.log.clear();
    int before = ui::test::Invalidations(canvas);
    // Zero width, inverted, beyond the right and bottom, and left of and above the window. Each
    // call succeeds and is counted, yet none leaves anything to paint.
    const RECT cases[] = {{5, 5, 5, 20}, {20, 20, 10, 10}, {60, 60, 90, 90}, {-30, -30, -1, -1}};
    for (const RECT& r : cases)
        EXPECT_TRUE(InvalidateRect(canvas, &r, TRUE));
    EXPECT_EQ(before + 4, ui::test::Invalidations(canvas));
    EXPECT_FALSE(GetUpdateRect(canvas, nullptr, FALSE));
    ui::PumpMessages();
    EXPECT_TRUE(canvas.log.empty());
    EXPECT_FALSE(InvalidateRect(nullptr, nullptr, TRUE));
}

TEST(PaintTest, BeginPaintSelectsTheWindowFont)
{
    Canvas canvas;
    canvas.Make(nullptr, RECT{0, 0, 20, 20});
    LOGFONTW lf{};
    lf.lfHeight = 10;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    HFONT font = CreateFontIndirectW(&lf);
    canvas.SendMessage(WM_SETFONT, (WPARAM)font, 0);
    ui::test::Paint(canvas);
    EXPECT_EQ(font, canvas.font);
    // The window still refers to the font, so it goes first.
    canvas.DestroyWindow();
    DeleteObject(font);
}

// Holding the parent holds its child too, although SetRedraw is called on the parent alone.
// Turning it on again brings a full erase and paint to both.
TEST(PaintTest, RedrawOffHoldsPaintingUntilOnThenAllRepaints)
{
    Canvas parent, child(kBlue);
    parent.Make(nullptr, RECT{0, 0, 60, 60});
    child.Make(parent, RECT{10, 10, 30, 30});
    ui::PumpMessages();
    parent.log.clear();
    child.log.clear();

    parent.SetRedraw(FALSE);
    parent.Invalidate();
    child.Invalidate();
    ui::PumpMessages();
    EXPECT_TRUE(parent.log.empty());
    EXPECT_TRUE(child.log.empty()) << "the children are held with their parent";
    parent.SetRedraw(TRUE);
    ui::PumpMessages();
    EXPECT_EQ("erase paint", Joined(parent.log));
    EXPECT_EQ("erase paint", Joined(child.log));
}

TEST(PaintTest, ParentsPaintFirstAndChildrenShowOverThem)
{
    std::vector<std::string> order;
    struct Logged : Canvas
    {
        Logged(COLORREF c, std::vector<std::string>& order, std::string name)
            : Canvas(c), order(order), name(std::move(name))
        {
        }
        void OnPaint() override
        {
            // Recorded before the base class paints, so the shared vector shows the order in which
            // the handlers start.
            order.push_back(name);
            Canvas::OnPaint();
        }
        std::vector<std::string>& order;
        std::string name;
    };
    Logged parent(kBlue, order, "parent"), child(kRed, order, "child"),
        hidden(RGB(0, 255, 0), order, "hidden");
    // The popup sits away from the screen's origin so that the samples below prove to be in client
    // coordinates.
    parent.Make(nullptr, RECT{100, 100, 160, 150});
    child.Make(parent, RECT{10, 10, 30, 30});
    hidden.Make(parent, RECT{40, 10, 50, 20}, 0);
    ui::PumpMessages();
    EXPECT_EQ((std::vector<std::string>{"parent", "child"}), order);
    EXPECT_EQ(kRed, ui::test::GetPixel(parent, 10, 10));
    EXPECT_EQ(kRed, ui::test::GetPixel(parent, 29, 29));
    EXPECT_EQ(kBlue, ui::test::GetPixel(parent, 30, 30));
    EXPECT_EQ(kBlue, ui::test::GetPixel(parent, 45, 15)) << "a hidden child does not show";
    // The parent is 60 wide, so its last column is 59 and 60 lies outside the surface.
    EXPECT_EQ(CLR_INVALID, ui::test::GetPixel(parent, 60, 10));

    auto file = std::filesystem::temp_directory_path() / "stv_paint_test.png";
    EXPECT_TRUE(ui::test::SavePng(parent, file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_FALSE(ui::test::SavePng(parent, "/nonexistent-folder/x.png"));
}

TEST(PaintTest, GetDcDrawsOutsidePaintAndResizingRemakesTheSurface)
{
    Canvas canvas(kBlue);
    canvas.Make(nullptr, RECT{0, 0, 20, 20});
    ui::PumpMessages();
    {
        CClientDC dc(&canvas);
        dc.SetPixel(3, 4, kRed);
    }
    EXPECT_EQ(kRed, ui::test::GetPixel(canvas, 3, 4));
    CDC* dc = canvas.GetDC();
    ASSERT_NE(nullptr, dc);
    dc->SetPixel(4, 4, kRed);
    // The first release answers 1 and the repeated one 0, so a caller can tell that the context
    // was no longer held.
    EXPECT_EQ(1, canvas.ReleaseDC(dc));
    EXPECT_EQ(0, canvas.ReleaseDC(dc)) << "given back once";
    EXPECT_EQ(kRed, ui::test::GetPixel(canvas, 4, 4));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(96, GetDeviceCaps(screen, LOGPIXELSY));
    EXPECT_EQ(1, ReleaseDC(nullptr, screen));

    // A new size gives a new surface: the whole client area is painted again and the red point set
    // at 3,4 is lost.
    canvas.MoveWindow(0, 0, 50, 40);
    ui::PumpMessages();
    EXPECT_EQ(CRect(0, 0, 50, 40), CRect(canvas.painted));
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 49, 39));
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 3, 4));
}

// A window without width has no surface and gets no messages. One of 2^30 pixels a side is painted
// only up to kMaxSurfaceSide, which bounds the memory it can take.
TEST(PaintTest, WindowsOfNoOrAbsurdSizeStayBounded)
{
    Canvas empty, huge;
    empty.Make(nullptr, RECT{0, 0, 0, 10});
    huge.Make(nullptr, RECT{0, 0, 1 << 30, 1 << 30});
    ui::PumpMessages();
    EXPECT_TRUE(empty.log.empty());
    EXPECT_EQ(CLR_INVALID, ui::test::GetPixel(empty, 0, 0));
    ASSERT_EQ("erase paint", Joined(huge.log));
    EXPECT_EQ(CRect(0, 0, ui::kMaxSurfaceSide, ui::kMaxSurfaceSide), CRect(huge.painted));
    EXPECT_EQ(kRed, ui::test::GetPixel(huge, ui::kMaxSurfaceSide - 1, 0));
    huge.DestroyWindow();
}

// The parent paints first and takes the child with it when it is destroyed, so the pump must drop
// the child's pending paint and not touch a dead window.
TEST(PaintTest, APaintHandlerMayDestroyItsWindow)
{
    Canvas parent, child(kBlue);
    parent.Make(nullptr, RECT{0, 0, 40, 40});
    child.Make(parent, RECT{0, 0, 10, 10});
    child.destroyWhenPainting = true;
    parent.destroyWhenPainting = true;
    ui::PumpMessages();
    EXPECT_FALSE(IsWindow(parent.m_hWnd));
    EXPECT_FALSE(IsWindow(child.m_hWnd));
    EXPECT_EQ(CLR_INVALID, ui::test::GetPixel(parent.m_hWnd, 0, 0));
}

TEST(PaintTest, AWindowThatInvalidatesItselfWhilePaintingDoesNotHoldThePump)
{
    struct Restless : Canvas
    {
        void OnPaint() override
        {
            Canvas::OnPaint();
            // Invalid again as soon as it is painted, so the window never runs out of paint work.
            Invalidate();
        }
    };
    Restless canvas;
    canvas.Make(nullptr, RECT{0, 0, 10, 10});
    ui::PumpMessages();
    EXPECT_GT(canvas.log.size(), 2u);
    // Each round adds an erase and a paint. More than two entries show that the pump does repaint
    // it; fewer than 1000 show that it gives up and returns.
    EXPECT_LT(canvas.log.size(), 1000u);
}

TEST(PaintTest, AnXorLineThroughAClientDcBetweenPaintsIsErasedByDrawingItAgain)
{
    Canvas canvas(kBlue);
    canvas.Make(nullptr, RECT{0, 0, 40, 30});
    ui::PumpMessages();
    auto xorLine = [&]
    {
        CClientDC dc(&canvas);
        // XOR with white flips every colour bit: blue 0,0,255 becomes 255,255,0, and a second pass
        // turns it back into blue.
        dc.SetROP2(R2_XORPEN);
        CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(0, 10);
        // LineTo leaves out its end point, so the line covers columns 0 to 39, the full width.
        dc.LineTo(40, 10);
        // The pen is destroyed before the context, so it must not be selected any more by then.
        dc.SelectObject(old);
    };
    xorLine();
    EXPECT_EQ(RGB(255, 255, 0), ui::test::GetPixel(canvas, 20, 10));
    const std::string file = testing::TempDir() + "xor-line.png";
    ASSERT_TRUE(ui::test::SavePng(canvas, file));
    std::filesystem::remove(file);

    // A paint of another part keeps the line: the surface lives while the size stays.
    RECT top{0, 0, 40, 5};
    // Only rows 0 to 4 are repainted in red; the line at row 10 lies outside the update area and
    // has to survive.
    canvas.colour = kRed;
    canvas.InvalidateRect(&top, FALSE);
    ui::PumpMessages();
    EXPECT_EQ(kRed, ui::test::GetPixel(canvas, 20, 2));
    EXPECT_EQ(RGB(255, 255, 0), ui::test::GetPixel(canvas, 20, 10));
    xorLine();
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 20, 10));
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 39, 10));
}

TEST(PaintTest, BeginPaintOutsideThePumpClipsToTheUpdateRectangleAndValidatesIt)
{
    Canvas canvas(kBlue);
    canvas.Make(nullptr, RECT{0, 0, 40, 30});
    ui::PumpMessages();
    // If the paint without an update area drew anything, it would show as red at 5,5.
    canvas.colour = kRed;
    // No update rectangle: the paint draws nothing.
    canvas.SendMessage(WM_PAINT);
    EXPECT_TRUE(CRect(canvas.painted).IsRectEmpty());
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 5, 5));

    RECT part{0, 0, 10, 10};
    canvas.InvalidateRect(&part, FALSE);
    // Sent directly, so clipping and validation must come from the paint context itself and not
    // from the pump.
    canvas.SendMessage(WM_PAINT);
    EXPECT_EQ(CRect(part), CRect(canvas.painted));
    EXPECT_EQ(kRed, ui::test::GetPixel(canvas, 5, 5));
    EXPECT_EQ(kBlue, ui::test::GetPixel(canvas, 15, 15));
    EXPECT_FALSE(GetUpdateRect(canvas, nullptr, FALSE));
}

} // namespace PaintTests
