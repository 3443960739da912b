#include "testkit/GdiFixture.h"
#include "gfx/CDC.h"

namespace MappingModeTests
{
namespace
{
class MappingModeTest : public CGdiFixture
{
protected:
    // Logical (0, 0, 100, 50) onto the device rectangle (10, 20, 210, 120).
    void Anizotropno(CDC& dc)
    {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetViewportOrg(10, 20);
        dc.SetWindowExt(100, 50);
        dc.SetViewportExt(200, 100);
    }
};

TEST_F(MappingModeTest, AnisotropicExtentsAndOriginsScaleDrawingAndConversions)
{
    CDC dc;
    dc.Attach(Colour(240, 140));
    Anizotropno(dc);
    EXPECT_EQ(MM_ANISOTROPIC, dc.GetMapMode());
    EXPECT_EQ(CSize(100, 50), dc.GetWindowExt());
    EXPECT_EQ(CSize(200, 100), dc.GetViewportExt());
    EXPECT_EQ(CPoint(10, 20), dc.GetViewportOrg());
    // A fill, and an opaque text rectangle, land on the device rectangle.
    dc.FillSolidRect(CRect(0, 0, 50, 50), RGB(255, 0, 0));
    CBrush plava(RGB(0, 0, 255));
    dc.FillRect(CRect(50, 0, 100, 50), &plava);
    gfx::Image slika(dc.m_hDC);
    EXPECT_EQ(RGB(255, 0, 0), slika.At(10, 20));
    EXPECT_EQ(RGB(255, 0, 0), slika.At(109, 119));
    EXPECT_EQ(RGB(0, 0, 255), slika.At(110, 20));
    EXPECT_EQ(RGB(0, 0, 255), slika.At(209, 119));
    EXPECT_EQ(RGB(255, 255, 255), slika.At(9, 20));
    EXPECT_EQ(RGB(255, 255, 255), slika.At(210, 119));
    EXPECT_EQ(RGB(255, 255, 255), slika.At(100, 120));
    // Conversions both ways.
    POINT p[2] = {{0, 0}, {100, 50}};
    dc.LPtoDP(p, 2);
    EXPECT_EQ(CPoint(10, 20), CPoint(p[0]));
    EXPECT_EQ(CPoint(210, 120), CPoint(p[1]));
    dc.DPtoLP(p, 2);
    EXPECT_EQ(CPoint(100, 50), CPoint(p[1]));
}

TEST_F(MappingModeTest, FixedModesKeepOneToOneExtentsAndSavedStatesComeBack)
{
    CDC dc;
    dc.Attach(Colour(240, 140));
    // Outside the anisotropic mode the extents stay 1:1; zero extents are refused.
    EXPECT_EQ(CSize(1, 1), dc.SetWindowExt(7, 7));
    EXPECT_EQ(CSize(1, 1), dc.GetWindowExt());
    Anizotropno(dc);
    EXPECT_FALSE(::SetWindowExtEx(dc.m_hDC, 0, 5, nullptr));
    EXPECT_EQ(CSize(100, 50), dc.GetWindowExt());
    const int sacuvano = SaveDC(dc.m_hDC);
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(CSize(1, 1), dc.GetWindowExt());
    EXPECT_EQ(CSize(1, 1), dc.GetViewportExt());
    // The origin still moves drawing in MM_TEXT.
    dc.FillSolidRect(CRect(0, 0, 1, 1), RGB(0, 255, 0));
    EXPECT_EQ(RGB(0, 255, 0), gfx::Image(dc.m_hDC).At(10, 20));
    RestoreDC(dc.m_hDC, sacuvano);
    EXPECT_EQ(MM_ANISOTROPIC, dc.GetMapMode());
    EXPECT_EQ(CSize(200, 100), dc.GetViewportExt());
    EXPECT_EQ(CSize(100, 50), dc.GetWindowExt());
}

TEST_F(MappingModeTest, WidePensScaleWithTheMapping)
{
    CDC dc;
    dc.Attach(Colour(240, 140));
    Anizotropno(dc);
    CPen pero(PS_SOLID, 4, RGB(0, 0, 0));
    CPen* staro = dc.SelectObject(&pero);
    dc.MoveTo(0, 25);
    dc.LineTo(100, 25);
    dc.SelectObject(staro);
    const RECT linija = gfx::Image(dc.m_hDC).InkBox(RGB(255, 255, 255));
    // Four logical units across are eight pixels.
    EXPECT_NEAR(linija.bottom - linija.top, 8, 1);
    // The round caps reach half the width beyond the ends.
    EXPECT_NEAR(linija.left, 10 - 4, 1);
    EXPECT_NEAR(linija.right, 210 + 4, 1);
}
} // namespace
} // namespace MappingModeTests
