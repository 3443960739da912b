// Device drawing of the toolbox: clipped polyline runs, areas with holes, selection lines and
// the drawing of circles and rectangles near the clip rectangle's edges.
#include "gfxcontext/Clipper.h"
#include "gfxcontext/DeviceGraphicToolbox.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MemoryDC.h"
#include "gfxcontext/SelectionPen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace DeviceGraphicToolboxTests
{
namespace
{
// Draws through the toolbox on a 200 x 150 memory device and judges the result by the logged GDI
// calls and, where the shape matters, by the pixels. The fixture prepares the buffer and a black
// one-pixel pen before it turns the log on. Each step can then look at the calls of one name,
// counted from the last point where the test chose to forget the earlier ones. Toolboxes built
// with 0 cut lines at the clip rectangle, and the one built with 1 passes them on whole.
pgLinija Linija(int type, double width, COLORREF colour)
{
    pgLinija line;
    line.m_nTip = type;
    line.m_dDebljina = width;
    line.m_bDebljinaUPikselima = 1;
    line.m_crBoja = colour;
    return line;
}

std::vector<CPoint> Points(gfx::SOutputCall const& call)
{
    return std::vector<CPoint>(call.points.begin(), call.points.end());
}

const COLORREF kWhite = RGB(255, 255, 255);

class DeviceGraphicToolboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.Attach(gfx::CreateSurfaceDC(200, 150));
        m_device.InitializeDC(&m_window, 200, 150, 0, CRect(), 0);
        m_pDC = m_device.LockDC();
        // The white ground and the first pen come before logging starts, so they don't appear
        // among a test's calls. The style needs the locked DC, hence the lock first.
        m_pDC->FillSolidRect(0, 0, 200, 150, kWhite);
        m_style.Initialize(m_pDC, 1, 1, 0);
        m_style.SelectPen(m_pDC, Linija(0, 1, RGB(0, 0, 0)));
        gfx::LogOutputCalls(*m_pDC, TRUE);
    }
    void TearDown() override
    {
        // The style is released while its DC is still locked; unlocking and tearing down the
        // device come after.
        m_style.Release(m_pDC);
        m_device.UnlockDC();
        m_device.DeinitializeDC();
    }

    std::vector<gfx::SOutputCall> Calls(const char* name)
    {
        // The log is read whole each time and is never cleared here; entries before the remembered
        // index are skipped. The result is a copy, so later drawing doesn't change it.
        std::vector<gfx::SOutputCall> all = gfx::OutputCalls(*m_pDC), calls;
        for (size_t i = m_nForgotten; i < all.size(); ++i)
            if (all[i].name == name) calls.push_back(all[i]);
        return calls;
    }
    // Later calls see only what is drawn from now on.
    void Forget() { m_nForgotten = gfx::OutputCalls(*m_pDC).size(); }

    CDC m_window;
    CMemoryDC m_device{CBufferedDC::None};
    CDC* m_pDC = nullptr;
    CGraphicStyle m_style;
    // Index into the log of the first call that still counts, 0 until Forget is used.
    size_t m_nForgotten = 0;
};

TEST_F(DeviceGraphicToolboxTest, ClippedPolylinesGoInRunsThatShareTheirEnds)
{
    CDeviceGraphicToolbox toolbox(0);
    std::vector<CPoint> points;
    // The modulo folds the line into three rows, with x from 10 to 1009, so that no point is
    // clipped and the splits come from the number of points alone.
    for (int i = 0; i < 3000; ++i)
        points.push_back(CPoint(10 + i % 1000, 10 + i / 1000 * 10));
    toolbox.Polyline(points.data(), 3000, m_device, m_style, 0);
    auto runs = Calls("Polyline");
    ASSERT_EQ(runs.size(), 3u);
    // A run holds at most 1024 points, and the next one repeats its last point so that no gap
    // opens: 0 to 1023, 1023 to 2046, then the remaining 954 points from 2046 to 2999.
    const int first[] = {0, 1023, 2046}, last[] = {1023, 2046, 2999};
    for (int r = 0; r < 3; ++r)
    {
        ASSERT_EQ((int)runs[r].points.size(), last[r] - first[r] + 1);
        EXPECT_EQ(CPoint(runs[r].points.front()), points[first[r]]);
        EXPECT_EQ(CPoint(runs[r].points.back()), points[last[r]]);
    }

    // In, out and in again: two runs, cut at the edge.
    Forget();
    // The clip rectangle ends at x = 4800. The first segment is cut there, the vertical one at
    // 6000 vanishes, and the third starts a new run at (4800, 200).
    const CPoint wave[] = {{100, 100}, {6000, 100}, {6000, 200}, {100, 200}, {100, 300}};
    toolbox.Polyline(wave, 5, m_device, m_style, 0);
    runs = Calls("Polyline");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Points(runs[0]), (std::vector<CPoint>{{100, 100}, {4800, 100}}));
    EXPECT_EQ(Points(runs[1]), (std::vector<CPoint>{{4800, 200}, {100, 200}, {100, 300}}));

    // Wholly outside: nothing; a rectangle partly in view: its visible part.
    Forget();
    const CPoint away[] = {{-100, -100}, {-50, 5000}, {-10, 20}};
    toolbox.Polyline(away, 3, m_device, m_style, 0);
    EXPECT_TRUE(Calls("Polyline").empty());
    // The right side at x = 4900 is out of view, which splits the outline: the top edge up to 4800
    // is one run, the bottom and left edges are the other.
    toolbox.Rectangle(CPoint(4700, 10), CPoint(4900, 50), m_device, m_style, 0);
    runs = Calls("Polyline");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Points(runs[0]), (std::vector<CPoint>{{4700, 10}, {4800, 10}}));
    EXPECT_EQ(Points(runs[1]), (std::vector<CPoint>{{4800, 50}, {4700, 50}, {4700, 10}}));
}

TEST_F(DeviceGraphicToolboxTest, UnclippedToolboxDrawsInOneCall)
{
    // The same kind of wave goes out with its points at 6000 untouched, in one call of four
    // points.
    CDeviceGraphicToolbox toolbox(1);
    const CPoint wave[] = {{100, 100}, {6000, 100}, {6000, 200}, {100, 200}};
    toolbox.Polyline(wave, 4, m_device, m_style, 0);
    auto runs = Calls("Polyline");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].points.size(), 4u);
}

TEST_F(DeviceGraphicToolboxTest, AreasWithHolesAreOneAlternatePolygon)
{
    CDeviceGraphicToolbox toolbox(0);
    pgSrafura fill;
    fill.m_nTip = 0;
    fill.m_bProvidna = 0;
    fill.m_crIspuna = RGB(255, 0, 0);
    m_style.SelectBrush(m_pDC, fill);
    const CPoint outer[] = {{10, 10}, {190, 10}, {190, 140}, {10, 140}, {10, 10}};
    // Both holes lie in one array, and the sizes 5 and 4 tell where to split it: a square, then a
    // triangle. Each contour repeats its first point at the end.
    const CPoint holes[] = {{30, 30},  {60, 30},  {60, 60},   {30, 60}, {30, 30},
                            {100, 30}, {150, 30}, {150, 100}, {100, 30}};
    const int sizes[] = {5, 4};
    toolbox.Polyarea(outer, 5, holes, 2, sizes, kWhite, m_device, m_style, nullptr);
    auto polygons = Calls("Polygon");
    ASSERT_FALSE(polygons.empty());
    // The 14 contour points and two extra ones go out as a single polygon. With alternate filling,
    // a spot inside a hole is enclosed twice and so stays white, as at (45, 45) in the square and
    // (140, 45) in the triangle, while (80, 120) lies in neither and turns red.
    EXPECT_EQ(polygons[0].points.size(), 5u + 9u + 2u);
    EXPECT_EQ(m_pDC->GetPixel(45, 45), kWhite);
    EXPECT_EQ(m_pDC->GetPixel(140, 45), kWhite);
    EXPECT_EQ(m_pDC->GetPixel(80, 120), RGB(255, 0, 0));
    // Outlines of the outer contour and both holes.
    EXPECT_EQ(Calls("Polyline").size(), 3u);

    Forget();
    pgSrafura hollow;
    hollow.m_nTip = 0;
    // With this flag set nothing is filled, but the three outlines must still be drawn.
    hollow.m_bProvidna = 1;
    m_style.SelectBrush(m_pDC, hollow);
    toolbox.Polyarea(outer, 5, holes, 2, sizes, kWhite, m_device, m_style, nullptr);
    EXPECT_TRUE(Calls("Polygon").empty());
    EXPECT_EQ(Calls("Polyline").size(), 3u);
}

TEST_F(DeviceGraphicToolboxTest, SelectedObjectsDrawWithTheSelectionLine)
{
    CDeviceGraphicToolbox toolbox(0);
    pgLinija own = Linija(0, 1, RGB(0, 0, 255));
    m_style.SelectPen(m_pDC, own);
    CPoint a(10, 10), b(100, 10);
    toolbox.Line(a, b, m_device, m_style, 1);
    auto lines = Calls("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.lopnColor, RGB(255, 255, 0));
    EXPECT_EQ(lines[0].pen.lopnStyle, (UINT)PS_DOT);
    // The selection pen is used for the one line and must not replace the style's own pen, which
    // the next unselected line uses again.
    EXPECT_EQ(m_style.GetPen().m_crBoja, own.m_crBoja);

    Forget();
    CPoint c(10, 20), d(100, 20);
    toolbox.Line(c, d, m_device, m_style, 0);
    lines = Calls("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.lopnColor, RGB(0, 0, 255));
}

TEST_F(DeviceGraphicToolboxTest, CirclesAreCulledByTheirBoundsAndDashedOnesStayRound)
{
    CDeviceGraphicToolbox toolbox(0);
    // The centre is outside, but the circle reaches left to 4750, inside the edge at 4800, so it
    // is drawn. The next one reaches only to 4900 and is skipped; the count stays at 1 because
    // nothing was forgotten in between.
    toolbox.Circle(CPoint(4850, 10), 100, m_device, m_style, 0);
    EXPECT_EQ(Calls("Ellipse").size(), 1u);
    toolbox.Circle(CPoint(5000, 10), 100, m_device, m_style, 0);
    EXPECT_EQ(Calls("Ellipse").size(), 1u);

    // A thick dashed line goes through the dashed-line drawer.
    m_style.SelectPen(m_pDC, Linija(1, 3.0, RGB(0, 0, 0)));
    ASSERT_EQ(m_style.IsGDIDraw(), 0);
    const int cx = 100, cy = 75, r = 50;
    toolbox.Circle(CPoint(cx, cy), r, m_device, m_style, 0);
    int drawn = 0;
    bool east = false, south = false;
    // The earlier circles lie far off this surface, so any ink found belongs to the dashed one. It
    // must lie within 4 pixels of the radius, which leaves room for the pen's width of 3 and for
    // rounding.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            if (m_pDC->GetPixel(x, y) != kWhite)
            {
                ++drawn;
                double d = std::hypot(x - cx, y - cy);
                EXPECT_NEAR(d, r, 4.0) << x << "," << y;
                // Ink at both the rightmost and the lowest part shows that the dashes go round the
                // circle and don't stop after one arc.
                east |= x > cx + r - 4 && std::abs(y - cy) < 10;
                south |= y > cy + r - 4 && std::abs(x - cx) < 10;
            }
    EXPECT_GT(drawn, 100);
    EXPECT_TRUE(east && south);
}

TEST(DeviceGraphicToolboxDeathTest, InvalidUseEndsTheProgram)
{
    CDeviceGraphicToolbox toolbox(0);
    // The toolbox above is still alive, so the object count is not zero and changing the shared
    // setting must stop the program.
    EXPECT_DEATH(CDeviceGraphicToolbox::Set(2048), "s_nObjectCount == 0");
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(10, 10));
    CGraphicStyle style;
    CSelectionPen pen;
    // The second argument picks the branch: 1 gives the TRUE message, 0 the FALSE one, and neither
    // accepts the first argument given. The brackets are escaped because the pattern is a regular
    // expression.
    EXPECT_DEATH(pen.Select(2, 1, style, &dc), "Select\\[TRUE\\]");
    EXPECT_DEATH(pen.Select(3, 0, style, &dc), "Select\\[FALSE\\]");
}
} // namespace

} // namespace DeviceGraphicToolboxTests
