// The XOR-drawn local polylines of a context.
#include "gfxcontext/LocalPolies2d.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "gfx/CDC.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <vector>

namespace LocalPolies2dTests
{
namespace
{
// Reads the picture row by row, so pixel (x, y) sits at index y * cx + x; the test below relies on
// that order.
std::vector<COLORREF> Pixels(CDC& dc, int cx, int cy)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

TEST(LocalPolies2d, DrawingTwiceRestoresThePicture)
{
    CDC dc;
    ASSERT_TRUE(dc.Attach(gfx::CreateSurfaceDC(120, 120)));
    // A background that differs from pixel to pixel shows that the old picture really comes back,
    // which a single flat colour could not. The largest channel value is 238, so none overflows a
    // byte.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            dc.SetPixelV(x, y, RGB(x * 2, y * 2, (x + y) % 200));
    CMappingWorldDevice mapping;
    ASSERT_EQ(
        mapping.Initialize(CGabarit2d(CTacka2d(0, 0), CTacka2d(10, 10)), CRect(0, 0, 120, 120), 0, CPoint()),
        1);

    CToler tol;
    // Each added segment starts where the previous one ended, at (9, 1) and then (1, 9), so the
    // three form one connected polyline.
    CPoliLinija2d zigzag(CDuz2d(CTacka2d(1, 1), CTacka2d(9, 1)), tol);
    zigzag.DodajSegment(CDuz2d(CTacka2d(9, 1), CTacka2d(1, 9)), tol, false);
    zigzag.DodajSegment(CDuz2d(CTacka2d(1, 9), CTacka2d(9, 9)), tol, false);
    CPoliLinija2d circle(CKrug2d(CTacka2d(5, 5), 3), tol);
    CLocalPolies2d polies;
    polies.AddLocalPoly2d(zigzag);
    polies.AddLocalPoly2d(circle);
    ASSERT_EQ(polies.GetSize(), 2);

    const std::vector<COLORREF> before = Pixels(dc, 120, 120);
    const int rop = dc.GetROP2();
    polies.DrawLocalPolies2d(&dc, RGB(255, 255, 255), mapping);
    const std::vector<COLORREF> once = Pixels(dc, 120, 120);
    EXPECT_NE(once, before);
    // The circle is drawn, not only its ends: a pixel on its rightmost point changed.
    CPoint east = mapping.ToDevice(CTacka2d(8, 5));
    EXPECT_NE(dc.GetPixel(east), before[east.y * 120 + east.x]);
    polies.DrawLocalPolies2d(&dc, RGB(255, 255, 255), mapping);
    EXPECT_EQ(Pixels(dc, 120, 120), before);
    // The XOR mode must not leak into whatever the caller draws next.
    EXPECT_EQ(dc.GetROP2(), rop);

    polies.RemoveAllLocalPolies2d();
    // With the list emptied, a drawing call must leave every pixel as it was.
    polies.DrawLocalPolies2d(&dc, RGB(255, 255, 255), mapping);
    EXPECT_EQ(Pixels(dc, 120, 120), before);
}
} // namespace

} // namespace LocalPolies2dTests
