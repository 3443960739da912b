// The drag engine turns mouse travel into a limited offset and, at the end of the drag, into
// the device rectangle of the new world window.
#include "gfxcontext/DynamicPanZoomEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <thread>

namespace DynamicPanZoomEngineTests
{
namespace dynamic_pan_zoom_engine_test
{
// The expected fields hang together: a pan shifts the window against the offset, so (50, -20)
// takes left from 0 to -50 and top from 0 to 20, while a zoom subtracts the offset from left and
// top and adds it to right and bottom.
struct DragCase
{
    const char* name;
    CRect device;
    int zoom;
    CPoint mouse; // travel from the start point (200, 150)
    CPoint offset;
    CRect result;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DragCase; without it a failure prints the struct's raw bytes.
void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.name;
}

class DynamicPanZoomDrag : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(DynamicPanZoomDrag, OffsetAndResultingRectangle)
{
    DragCase const& c = GetParam();
    CDynamicPanZoomEngine engine;
    CPoint const start(200, 150);
    engine.SetStart(start, c.device, 100, c.zoom);
    EXPECT_EQ(engine.IsDynamicPanActive(), c.zoom == 0 ? 1 : 0);
    EXPECT_EQ(engine.IsDynamicZoomActive(), c.zoom == 0 ? 0 : 1);

    // SetOffset takes the mouse position, not the travel, hence the start point is added back.
    engine.SetOffset(CPoint(start.x + c.mouse.x, start.y + c.mouse.y));
    EXPECT_EQ(engine.GetOffset(), c.offset);
    // This call also ends the drag and clears the offset, so the offset has to be read before it.
    CRect const r = engine.GetOffsetedDeviceWindow();
    EXPECT_EQ(r, c.result) << r.left << "," << r.top << "," << r.right << "," << r.bottom;

    EXPECT_EQ(engine.IsDynamicPanActive(), 0);
    EXPECT_EQ(engine.IsDynamicZoomActive(), 0);
    EXPECT_EQ(engine.GetOffset(), CPoint(0, 0));
}

const CRect kWindow(0, 0, 400, 300);

// In a zoom the vertical travel counts and the width follows the height: 30 down gives 60 and 60 *
// 400 / 300 = 80, while 30 up gives -20 and -26.67, cut to -26. At margin 100 the limit is the
// full window for a pan or a zoom out and a third of it for a zoom in. Odd sizes lose a pixel
// first, so right 411 comes back as 410.
INSTANTIATE_TEST_SUITE_P(
    Drags, DynamicPanZoomDrag,
    ::testing::Values(
        DragCase{"PanFollowsMouse", kWindow, 0, {50, -20}, {50, -20}, {-50, 20, 350, 320}},
        DragCase{"PanLimitedByMargin", kWindow, 0, {500, 0}, {400, 0}, {-400, 0, 0, 300}},
        DragCase{"PanLimitedBothWays", kWindow, 0, {-900, 400}, {-400, 300}, {400, -300, 800, 0}},
        DragCase{
            "PanBackToStartDropsOddPixel", CRect(10, 20, 411, 321), 0, {0, 0}, {0, 0}, {10, 20, 410, 320}},
        DragCase{"ZoomOutDown", kWindow, 1, {7, 30}, {80, 60}, {-80, -60, 480, 360}},
        DragCase{"ZoomOutOnePixel", kWindow, 1, {0, 1}, {2, 2}, {-2, -2, 402, 302}},
        DragCase{"ZoomOutLimited", kWindow, 1, {0, 299}, {400, 300}, {-400, -300, 800, 600}},
        DragCase{"ZoomInUp", kWindow, 1, {-3, -30}, {-26, -20}, {26, 20, 374, 280}},
        DragCase{"ZoomInLimited", kWindow, 1, {0, -300}, {-133, -100}, {133, 100, 267, 200}},
        DragCase{"ZoomOddWidthMadeEven", CRect(0, 0, 401, 300), 1, {0, 5}, {13, 10}, {-13, -10, 413, 310}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST(DynamicPanZoomEngine, EndWithoutDragGivesStartRectangleUnrounded)
{
    CDynamicPanZoomEngine engine;
    EXPECT_EQ(engine.GetOffsetedDeviceWindow(), CRect(0, 0, 0, 0));

    engine.SetStart(CPoint(5, 5), CRect(0, 0, 401, 301), 100, 0);
    engine.SetOffset(CPoint(25, 5));
    engine.GetOffsetedDeviceWindow();
    // The drag has ended: a second end neither moves nor rounds the rectangle.
    EXPECT_EQ(engine.GetOffsetedDeviceWindow(), CRect(0, 0, 401, 301));
}

TEST(DynamicPanZoomEngine, MarginScalesTheLimits)
{
    CDynamicPanZoomEngine engine;
    // 25 percent of the height 300 is 75; the width 401 gives 100 in whole pixels.
    engine.SetStart(CPoint(0, 0), CRect(0, 0, 401, 300), 25, 0);
    engine.SetOffset(CPoint(1000, -1000));
    EXPECT_EQ(engine.GetOffset(), CPoint(100, -75));

    // No margin: no movement at all.
    engine.SetStart(CPoint(0, 0), CRect(0, 0, 400, 300), 0, 1);
    engine.SetOffset(CPoint(0, 50));
    EXPECT_EQ(engine.GetOffset(), CPoint(0, 0));
    EXPECT_EQ(engine.GetOffsetedDeviceWindow(), CRect(0, 0, 400, 300));
}

// A zoom's sideways offset is its vertical offset times width over height, a ratio that does not
// exist for height 0.
TEST(DynamicPanZoomEngine, ZoomOnWindowOfNoHeightKeepsWidth)
{
    CDynamicPanZoomEngine engine;
    engine.SetStart(CPoint(0, 0), CRect(0, 0, 400, 0), 100, 1);
    engine.SetOffset(CPoint(0, 20));
    EXPECT_EQ(engine.GetOffset(), CPoint(0, 0));
}

TEST(DynamicPanZoomEngine, OffsetReadOnAnotherThreadIsAlwaysOneWrittenPair)
{
    CDynamicPanZoomEngine engine;
    engine.SetStart(CPoint(0, 0), CRect(0, 0, 1000, 1000), 100, 0);
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader(
        [&]
        {
            while (!stop)
            {
                CPoint const o = engine.GetOffset();
                if (o.x != -o.y) ++torn;
            }
        });
    // The values stay below the limit of 1000, so none is clipped and x == -y holds for each
    // written pair; a mix of two writes breaks it.
    for (int i = 0; i < 20000; ++i)
        engine.SetOffset(CPoint(i % 900, -(i % 900)));
    // Must come before the join, which would otherwise wait on a reader that keeps looping.
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}
} // namespace dynamic_pan_zoom_engine_test

} // namespace DynamicPanZoomEngineTests
