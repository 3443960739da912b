// The drawn cursor: XOR shapes that erase themselves, the cross-hair switch, readable colours
// and the outline arrow outside the domain.
#include "gfxcontext/UniversalCursor.h"
#include "gfx/CDC.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Timers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace UniversalCursorTests
{
namespace universal_cursor_test
{
// Drives a CUniversalCursor through mouse moves, erases, draws and timer ticks on a 120 by 90
// memory surface and judges it purely by the pixels it leaves. The fixture fills the surface with
// one flat colour, so a drawn shape is whatever differs from it, and a full erase must give the
// same picture back. A shape drawn a second time in the same place removes itself, which is why
// the tests erase between steps and avoid the points where lines cross. The cross-hair switch
// belongs to the class, not to one cursor, so it outlives a test unless it is reset.
const int W = 120, H = 90;
const COLORREF kGrey = RGB(128, 128, 128);

class UniversalCursorTest : public ::testing::Test
{
protected:
    // Fixes the system pointer as well as the picture: the zoom rectangle takes its anchor from
    // (60, 45), and the timer test expects its lines there.
    void SetUp() override
    {
        ASSERT_TRUE(
            m_window.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, W, H, nullptr, nullptr));
        m_dc.Attach(gfx::CreateSurfaceDC(W, H));
        Fill(kGrey);
        ::SetCursorPos(60, 45);
    }
    void TearDown() override
    {
        // The switch is static, so a test that left it at 1 would turn the sight of the next test
        // into full-window lines.
        CUniversalCursor::SetKoncanica(0);
        m_window.DestroyWindow();
    }

    void Fill(COLORREF c) { m_dc.FillSolidRect(0, 0, W, H, c); }

    // A snapshot row by row; two equal snapshots mean that no pixel of the surface changed.
    std::vector<COLORREF> Pixels() const
    {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                pixels.push_back(m_dc.GetPixel(x, y));
        return pixels;
    }

    // The pixels that differ from the background.
    std::set<std::pair<int, int>> Ink(COLORREF background) const
    {
        // Holds positions only, so the colour given must be the one last used to fill the surface,
        // or every pixel counts as ink.
        std::set<std::pair<int, int>> ink;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (m_dc.GetPixel(x, y) != background) ink.insert({x, y});
        return ink;
    }

    // A cursor on the window with own colours, of the kind, not yet shown.
    void Prepare(CUniversalCursor& cursor, pgCursor::Type kind, COLORREF colour = RGB(255, 0, 0),
                 COLORREF background = kGrey)
    {
        cursor.AttachTimer(&m_window);
        // XOR gives the wanted colour only over the background the cursor was told of. Red on grey
        // 128 needs the mask (127, 128, 128): 128 ^ 127 = 255 and 128 ^ 128 = 0.
        cursor.SetBackgroundColor(background);
        cursor.SetCursorColor(colour);
        cursor.ChangeType(kind, &m_dc);
    }

    CWnd m_window;
    CDC m_dc;
};

TEST_F(UniversalCursorTest, ShowingAndHidingRestoresThePicture)
{
    std::vector<COLORREF> const clean = Pixels();
    CUniversalCursor cursor;
    Prepare(cursor, pgCursor::MaliNisanKutija);

    // The second move to the same point must not draw again, because a repeated XOR would wipe the
    // shape out.
    cursor.OnMouseMove(CPoint(40, 30), &m_dc);
    std::vector<COLORREF> const shown = Pixels();
    EXPECT_NE(shown, clean);
    cursor.OnMouseMove(CPoint(40, 30), &m_dc);
    EXPECT_EQ(Pixels(), shown);
    cursor.ChangeType(pgCursor::MaliNisanKutija, &m_dc); // unchanged kind: no redraw
    EXPECT_EQ(Pixels(), shown);
    cursor.OnDraw(&m_dc); // already shown: drawn once only
    EXPECT_EQ(Pixels(), shown);

    cursor.OnEraseBkgnd(&m_dc);
    EXPECT_EQ(Pixels(), clean);
    cursor.OnEraseBkgnd(&m_dc); // hidden: nothing to erase, and not shown after the draw
    EXPECT_EQ(Pixels(), clean);
    cursor.OnDraw(&m_dc);
    EXPECT_EQ(Pixels(), clean);

    // Here the kind and the position both change between an erase and the next one. Each old shape
    // has to be taken out exactly where and as it was drawn; otherwise the last comparison finds
    // leftover ink.
    cursor.OnMouseMove(CPoint(70, 50), &m_dc);
    cursor.OnEraseBkgnd(&m_dc);
    cursor.OnDraw(&m_dc);
    cursor.ChangeType(pgCursor::Kutija, &m_dc);
    cursor.OnMouseMove(CPoint(10, 80), &m_dc);
    cursor.OnEraseBkgnd(&m_dc);
    EXPECT_EQ(Pixels(), clean);
}

TEST_F(UniversalCursorTest, CrossHairSwitchExchangesSightAndFullWindowLines)
{
    CPoint const p(50, 40);
    {
        // This cursor lives in its own block and erases itself, so the surface is plain grey again
        // before the second cursor draws.
        CUniversalCursor sight;
        Prepare(sight, pgCursor::MaliNisan);
        sight.OnMouseMove(p, &m_dc);
        auto const ink = Ink(kGrey);
        EXPECT_FALSE(ink.empty());
        // With the centre at (50, 40), a reach of 17 allows ink in columns 33 to 67 and rows 23 to
        // 57. The larger of the two distances is tested, so the limit is a square, not a circle.
        int const reach = 15 + 2; // the display settings' sight radius
        for (auto [x, y] : ink)
            EXPECT_LE(std::max(std::abs(x - p.x), std::abs(y - p.y)), reach) << x << "," << y;
        sight.OnEraseBkgnd(&m_dc);
    }
    // Set before the cursor exists, so it starts with full-window lines; a cursor that is already
    // shown is covered by the next test.
    CUniversalCursor::SetKoncanica(1);
    CUniversalCursor crossHair;
    Prepare(crossHair, pgCursor::MaliNisan);
    crossHair.OnMouseMove(p, &m_dc);
    // Ink along the whole row and column, but where the two lines cross XOR takes it out again.
    auto const ink = Ink(kGrey);
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(ink.count({x, p.y}), x != p.x ? 1u : 0u) << x;
    for (int y = 0; y < H; ++y)
        EXPECT_EQ(ink.count({p.x, y}), y != p.y ? 1u : 0u) << y;
}

TEST_F(UniversalCursorTest, CrossHairSwitchIsTakenOverAtTheNextTimerTick)
{
    CPoint const p(60, 45); // where the mouse is
    CUniversalCursor cursor;
    Prepare(cursor, pgCursor::MaliNisan);
    cursor.OnMouseMove(p, &m_dc);
    ASSERT_EQ(gfnIsOverlayCursor(), 1); // the blank system cursor over a drawn kind
    CUniversalCursor::SetKoncanica(1);
    // The point lies 58 pixels left of the centre, far beyond the sight's reach of 17, so only a
    // full-window line can ink it. Setting the switch alone must not touch the picture.
    EXPECT_FALSE(Ink(kGrey).count({2, p.y}));
    cursor.OnTimer(&m_dc);
    auto const ink = Ink(kGrey);
    EXPECT_TRUE(ink.count({2, p.y}));
    EXPECT_TRUE(ink.count({p.x, H - 2}));
}

// Counts the cursor's timer messages.
class CursorTimerWindow : public CWnd
{
public:
    void OnTimer(UINT_PTR id) override
    {
        // Other timers of the window are left out of the count.
        if (id == CUniversalCursor::TimerId) ++ticks;
    }
    int ticks = 0;
};

TEST(UniversalCursorTimer, AttachStartsATenthOfASecondTimer)
{
    CursorTimerWindow window;
    ASSERT_TRUE(window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    // The clock stands from here on, however long the steps take.
    ui::test::AdvanceClock(0);
    CUniversalCursor cursor;
    cursor.AttachTimer(&window);
    // Nothing at 99 ms, the first tick at 100, and three more by 400 show that the timer repeats.
    ui::test::AdvanceClock(99);
    EXPECT_EQ(window.ticks, 0);
    ui::test::AdvanceClock(1);
    EXPECT_EQ(window.ticks, 1);
    ui::test::AdvanceClock(300);
    EXPECT_EQ(window.ticks, 4);
    window.DestroyWindow();
}

TEST_F(UniversalCursorTest, OfTwoCoincidingLinesOneIsLeftOut)
{
    CUniversalCursor::SetKoncanica(1);
    CUniversalCursor cursor;
    Prepare(cursor, pgCursor::VelikiNisan);
    cursor.ChangeType(pgCursor::VelikiNisan, 1, &m_dc);
    // Two of the three angles are 90, which puts two lines on the same column through x = 50.
    cursor.ChangeAngles(0, 90, 90, &m_dc);
    CPoint const p(50, 40);
    cursor.OnMouseMove(p, &m_dc);
    auto const ink = Ink(kGrey);
    // Drawn twice the vertical line would vanish under XOR.
    EXPECT_TRUE(ink.count({p.x, 5}));
    EXPECT_TRUE(ink.count({p.x, 85}));
    EXPECT_TRUE(ink.count({5, p.y}));

    // Angles are normalised: 270 and -90 give the same line.
    cursor.OnEraseBkgnd(&m_dc);
    // The angles differ by a full turn, 270 - 360 = -90, and the other arguments are the same in
    // both calls, so the two pictures may differ only if normalising fails.
    cursor.ChangeAngles(270, 0, 45, &m_dc, 1, 0, 0);
    cursor.OnMouseMove(p, &m_dc);
    auto const first = Pixels();
    cursor.OnEraseBkgnd(&m_dc);
    cursor.ChangeAngles(-90, 0, 45, &m_dc, 1, 0, 0);
    cursor.OnMouseMove(p, &m_dc);
    EXPECT_EQ(Pixels(), first);
}

TEST_F(UniversalCursorTest, ColourStaysReadableOnTheBackground)
{
    // A colour equal to the background gives way to white on black and to black on white. Grey 150
    // on grey 128 is only 22 apart in each channel and becomes white, while red differs by 127 or
    // more in each channel and is kept.
    struct Case
    {
        COLORREF background, cursor, shown;
    } const cases[] = {
        {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)},
        {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)},
        {RGB(128, 128, 128), RGB(150, 150, 150), RGB(255, 255, 255)},
        {RGB(128, 128, 128), RGB(255, 0, 0), RGB(255, 0, 0)},
    };
    for (Case const& c : cases)
    {
        Fill(c.background);
        CUniversalCursor cursor;
        Prepare(cursor, pgCursor::VelikiNisan, c.cursor, c.background);
        cursor.OnMouseMove(CPoint(50, 40), &m_dc);
        // Five pixels to the right of the centre, on the horizontal line but clear of the
        // crossing, where XOR would show the background.
        EXPECT_EQ(m_dc.GetPixel(55, 40), c.shown) << c.background << " " << c.cursor;
        cursor.OnEraseBkgnd(&m_dc);
    }
}

TEST_F(UniversalCursorTest, ACopyKeepsItsOwnColours)
{
    auto original = std::make_unique<CUniversalCursor>();
    Prepare(*original, pgCursor::MaliNisan, RGB(0, 0, 255));
    CUniversalCursor copy(*original);
    CUniversalCursor assigned;
    assigned = *original;
    // Recolouring and then destroying the original would show up in a copy that shared its colour
    // or drawing objects with it.
    original->SetCursorColor(RGB(0, 255, 0));
    original.reset();
    for (CUniversalCursor* cursor : {&copy, &assigned})
    {
        cursor->OnMouseMove(CPoint(50, 40), &m_dc);
        EXPECT_EQ(m_dc.GetPixel(55, 40), RGB(0, 0, 255));
        // Both cursors draw at the same point, so without this erase the second would XOR the
        // first away and the pixel would read grey.
        cursor->OnEraseBkgnd(&m_dc);
    }
}

TEST_F(UniversalCursorTest, ZoomRectangleIsDrawnWithThePointOutside)
{
    CUniversalCursor cursor;
    Prepare(cursor, pgCursor::ZumPravougaonik); // anchored at the mouse, (60, 45)
    cursor.OnMouseMove(CPoint(200, 20), &m_dc);
    auto const ink = Ink(kGrey);
    // The rectangle spans (60, 45) to (200, 20). Its left, top and bottom edges are checked; the
    // right edge at x = 200 is off the 120-pixel surface. Column 59 must stay empty, so the left
    // edge is exactly at the anchor.
    EXPECT_TRUE(ink.count({60, 30}));
    EXPECT_TRUE(ink.count({100, 20}));
    EXPECT_TRUE(ink.count({100, 45}));
    EXPECT_FALSE(ink.count({59, 30}));
}

TEST_F(UniversalCursorTest, OutsideTheDomainTheArrowOutlineIsDrawn)
{
    CUniversalCursor cursor;
    Prepare(cursor, pgCursor::VelikiNisan);
    cursor.SetNotInDomainCursor(1, &m_dc);
    CPoint const tip(30, 20);
    cursor.OnMouseMove(tip, &m_dc);
    // Offsets from the tip, so the shape can be compared wherever the cursor stands. Equality of
    // the sets also rules out stray pixels, including any lines of the cross.
    std::set<std::pair<int, int>> const golden = {
        {0, 0},  {0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {0, 6},  {0, 7},  {0, 8},  {0, 9},
        {0, 10}, {0, 11}, {0, 12}, {0, 13}, {1, 12}, {2, 11}, {3, 10}, {4, 11}, {4, 12}, {5, 13},
        {5, 14}, {6, 15}, {6, 16}, {7, 17}, {8, 17}, {9, 16}, {9, 15}, {8, 14}, {8, 13}, {7, 12},
        {7, 11}, {6, 10}, {6, 9},  {7, 9},  {8, 9},  {9, 9},  {10, 9}, {9, 8},  {8, 7},  {7, 6},
        {6, 5},  {5, 4},  {4, 3},  {3, 2},  {2, 1},  {1, 0}};
    std::set<std::pair<int, int>> ink;
    for (auto [x, y] : Ink(kGrey))
        ink.insert({x - tip.x, y - tip.y});
    EXPECT_EQ(ink, golden);
    EXPECT_EQ(m_dc.GetPixel(tip.x, tip.y), RGB(255, 0, 0));

    // Offset (10, 9) is the rightmost pixel of the arrow and lies off the cross lines, so it must
    // be grey once the arrow is gone.
    cursor.SetNotInDomainCursor(0, &m_dc);
    EXPECT_FALSE(Ink(kGrey).count({tip.x + 10, tip.y + 9}));
}
} // namespace universal_cursor_test

} // namespace UniversalCursorTests
