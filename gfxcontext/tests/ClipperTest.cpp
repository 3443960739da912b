// Clipping of device segments and polygons, and the reused point arrays.
#include "gfxcontext/Clipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ClipperTests
{
namespace
{
struct LineCase
{
    CPoint p1, p2;
    int visible;
    CPoint q1, q2;
    int f1, f2;
};

TEST(ClipperTest, ClipsSegmentsToTheSharedRectangle)
{
    const LineCase cases[] = {
        {{100, 100}, {6000, 100}, 1, {100, 100}, {4800, 100}, 0, 1},
        {{4800, -50}, {4800, 4000}, 1, {4800, 0}, {4800, 3600}, 1, 1},
        {{4801, 10}, {4801, 20}, 0, {4801, 10}, {4801, 20}, 0, 0},
        {{-100, -100}, {5000, 3700}, 1, {34, 0}, {4800, 3550}, 1, 1},
        {{-10, 5}, {-5, 4000}, 0, {-10, 5}, {-5, 4000}, 0, 0},
        {{10, 10}, {20, 30}, 1, {10, 10}, {20, 30}, 0, 0},
        {{2400, 1800}, {2400 + 2000, 1800 - 4000}, 1, {2400, 1800}, {3300, 0}, 0, 1},
        {{-200, 1900}, {200, 1700}, 1, {0, 1800}, {200, 1700}, 1, 0},
        // Both ends beyond one edge: nothing, not a dot on the edge.
        {{5000, 10}, {6000, 10}, 0, {5000, 10}, {6000, 10}, 0, 0},
        {{5000, 10}, {6000, 20}, 0, {5000, 10}, {6000, 20}, 0, 0},
        {{10, 3700}, {40, 3900}, 0, {10, 3700}, {40, 3900}, 0, 0},
    };
    CClipper clipper;
    for (LineCase const& c : cases)
    {
        CPoint a = c.p1, b = c.p2;
        int f1 = -1, f2 = -1;
        int visible = clipper.ClipLine(a, b, f1, f2);
        SCOPED_TRACE(testing::Message() << c.p1.x << "," << c.p1.y << " - " << c.p2.x << "," << c.p2.y);
        EXPECT_EQ(visible, c.visible);
        if (visible)
        {
            EXPECT_EQ(a, c.q1);
            EXPECT_EQ(b, c.q2);
            EXPECT_EQ(f1, c.f1);
            EXPECT_EQ(f2, c.f2);
        }
    }
}

double Area(CPoint const* p, int n)
{
    double twice = 0;
    for (int i = 0; i < n; ++i)
    {
        CPoint const& a = p[i];
        CPoint const& b = p[(i + 1) % n];
        twice += (double)a.x * b.y - (double)b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

void Fill(CObjectPool<CPoint>& pool, std::vector<CPoint> const& points)
{
    pool.NewSize(2 * (int)points.size());
    for (size_t i = 0; i < points.size(); ++i)
        pool[(int)i] = points[i];
}

TEST(ClipperTest, ClipsPolygons)
{
    CClipper clipper;
    CObjectPool<CPoint> pool;
    CRect rect(0, 0, 1000, 800);

    Fill(pool, {{100, 100}, {200, -100}, {300, 100}});
    int n = 3;
    clipper.ClipPolygon(pool, n, rect);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(pool[0], CPoint(100, 100));
    EXPECT_EQ(pool[1], CPoint(150, 0));
    EXPECT_EQ(pool[2], CPoint(250, 0));
    EXPECT_EQ(pool[3], CPoint(300, 100));

    Fill(pool, {{2000, 10}, {2100, 10}, {2100, 90}});
    n = 3;
    clipper.ClipPolygon(pool, n, rect);
    EXPECT_EQ(n, 0);

    // A rectangle covering the clip rectangle becomes the clip rectangle.
    Fill(pool, {{-50, -50}, {5000, -50}, {5000, 5000}, {-50, 5000}});
    n = 4;
    clipper.ClipPolygon(pool, n, rect);
    EXPECT_EQ(Area(pool.Buffer(), n), 1000.0 * 800);
}

// Every tooth of a comb crosses an edge of the rectangle, so each pass lengthens the polygon;
// the clipped comb keeps exactly the area inside the rectangle.
TEST(ClipperTest, ClipsCombsWithoutOverrunningTheirArrays)
{
    const int teeth = 200;
    std::vector<CPoint> comb;
    // Spine from x = -50 to the last tooth, y 200..300; teeth 10 wide, 20 apart, up to y = -100,
    // alternately also crossing the left and right edges of a narrow rectangle.
    comb.push_back({-50, 300});
    for (int t = 0; t < teeth; ++t)
    {
        int x = 20 * t;
        comb.push_back({x, 200});
        comb.push_back({x, -100});
        comb.push_back({x + 10, -100});
        comb.push_back({x + 10, 200});
    }
    int xEnd = 20 * teeth;
    comb.push_back({xEnd, 200});
    comb.push_back({xEnd, 300});

    CClipper clipper;
    CObjectPool<CPoint> pool;
    Fill(pool, comb);
    int n = (int)comb.size();
    CRect rect(0, 0, 4800, 3600);
    clipper.ClipPolygon(pool, n, rect);
    double expected = (double)xEnd * 100 + teeth * 10.0 * 200;
    EXPECT_EQ(Area(pool.Buffer(), n), expected);
    for (int i = 0; i < n; ++i)
    {
        EXPECT_GE(pool[i].x, rect.left);
        EXPECT_LE(pool[i].x, rect.right);
        EXPECT_GE(pool[i].y, rect.top);
        EXPECT_LE(pool[i].y, rect.bottom);
    }

    // A star whose spikes leave the rectangle on every side: each spike becomes two points.
    std::vector<CPoint> star;
    const int spikes = 400;
    for (int i = 0; i < spikes; ++i)
    {
        double angle = 2 * M_PI * i / spikes;
        double r = (i % 2) ? 5000 : 100;
        star.push_back(
            {2400 + (int)std::lround(r * std::cos(angle)), 1800 + (int)std::lround(r * std::sin(angle))});
    }
    Fill(pool, star);
    n = spikes;
    clipper.ClipPolygon(pool, n, rect);
    EXPECT_EQ(n, spikes + spikes / 2);
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(pool[i].x >= rect.left && pool[i].x <= rect.right && pool[i].y >= rect.top &&
                    pool[i].y <= rect.bottom);
}

TEST(ClipperTest, PoolsGrowAndNeverShrink)
{
    CObjectPool<int> pool;
    EXPECT_EQ(pool.Buffer(), nullptr);
    pool.NewSize(20);
    for (int i = 0; i < 20; ++i)
        pool[i] = i * 3;
    int* before = pool.Buffer();
    pool.NewSize(10);
    EXPECT_EQ(pool.GetCapacity(), 20);
    EXPECT_EQ(pool.Buffer(), before);
    EXPECT_EQ(pool[19], 57);
    pool.NewSize(30);
    EXPECT_EQ(pool.GetCapacity(), 30);
}

TEST(ClipperDeathTest, SetOnlyWithoutClippers)
{
    CClipper clipper;
    EXPECT_DEATH(CClipper::Set(1, CRect(0, 0, 100, 100)), "s_nObjectCount == 0");
}
} // namespace

} // namespace ClipperTests
