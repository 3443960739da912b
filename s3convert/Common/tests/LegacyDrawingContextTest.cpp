// The legacy drawing contexts: colour values, the screen context's circles, points, rectangles,
// text with the host's codes and escapement, and what the host context leaves undrawn.
#include "s3convert/Common/WorldDC.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "testkit/FontFolder.h"
#include "testkit/TempFolderTest.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/ColorIndex.h"
#include "host/ColorSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace LegacyDrawingContextTests
{
namespace
{
const COLORREF kBela = RGB(255, 255, 255);

// Screen contexts on white surfaces of 300 x 100 pixels showing the world box (0, 0)-(300, 100),
// one pixel to a drawing unit; the fonts of a fixture folder.
class LegacyDrawingContextTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        for (const char* file : {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"})
            ASSERT_TRUE(test_fonts::Link(Path("shell/FONTS"), file)) << file;
        m_stil.setFont(L"Arial", false, false, 0, 0);
        m_stil.setTextSize(24);
    }
    void TearDown() override
    {
        for (CDC* dc : m_dcs)
        {
            HDC h = dc->GetSafeHdc();
            dc->Detach();
            DeleteDC(h);
            delete dc;
        }
        CTempFolderTest::TearDown();
    }
    CDC* Povrsina()
    {
        auto* dc = new CDC;
        dc->Attach(gfx::CreateSurfaceDC(300, 100));
        m_dcs.push_back(dc);
        return dc;
    }
    static s3poly::ClScreenMapping Mapa()
    {
        return s3poly::ClScreenMapping(CRect(0, 0, 300, 100),
                                       AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 100, 0)));
    }
    // Whether any pixel of the box [x0, x1) x [y0, y1) is not white.
    static bool Mastilo(CDC* dc, int x0, int x1, int y0 = 0, int y1 = 100)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (dc->GetPixel(x, y) != kBela) return true;
        return false;
    }
    // The inked pixels of a row.
    static int Sirina(CDC* dc, int y)
    {
        int n = 0;
        for (int x = 0; x < 300; ++x)
            n += dc->GetPixel(x, y) != kBela;
        return n;
    }
    static bool IsteSlike(CDC* a, CDC* b)
    {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                if (a->GetPixel(x, y) != b->GetPixel(x, y)) return false;
        return true;
    }
    // The text drawn standing on the screen point (10, 60).
    CDC* Tekst(const wchar_t* tekst)
    {
        CDC* dc = Povrsina();
        ClWorldScreenDC s(dc, Mapa());
        s.DrawText(Mapa().ScreenToWorld(10, 60), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), tekst, m_stil,
                   -4);
        return dc;
    }
    int Piksela(const wchar_t* tekst)
    {
        ClWorldScreenDC s(Povrsina(), Mapa());
        return Mapa().GetScreenLength(s.GetTextExtent(tekst, m_stil).x);
    }
    AcGiTextStyle m_stil;
    std::vector<CDC*> m_dcs;
};
} // namespace

// Black, white, the host's background and its inverse, and host colour indexes.
TEST(LegacyColorTest, ValuesToRGB)
{
    AcColorSettings stare{};
    ASSERT_TRUE(acedGetCurrentColors(&stare));
    AcColorSettings nove = stare;
    nove.dwGfxModelBkColor = 0x00102030;
    ASSERT_TRUE(acedSetCurrentColors(&nove));
    const struct
    {
        int vrednost;
        COLORREF rgb;
    } redovi[] = {
        {-4, 0}, {-3, 0xFFFFFF}, {-1, 0x102030}, {-2, 0xEFDFCF}, {1, RGB(255, 0, 0)}, {7, acedGetRGB(7)},
        {0, 0},  {256, 0}};
    for (const auto& r : redovi)
        EXPECT_EQ(r.rgb, LegacyColorToRGB(r.vrednost)) << r.vrednost;
    EXPECT_EQ(0x102030u, GetHostBackgroundColor());
    acedSetCurrentColors(&stare);
}

// A circle is never smaller than 2 pixels in radius; above that it keeps its own. Unfilled, its
// inside stays white.
TEST_F(LegacyDrawingContextTest, CirclesOfAtLeastTwoPixels)
{
    auto sirina = [&](double r, int puni)
    {
        CDC* dc = Povrsina();
        ClWorldScreenDC s(dc, Mapa());
        s.DrawCircle(Mapa().ScreenToWorld(150, 50), AcGeVector3d(0, 0, 1), r, -4, puni);
        return std::pair{Sirina(dc, 50), dc->GetPixel(150, 50)};
    };
    const int dva = sirina(2, 1).first;
    ASSERT_GT(dva, 0);
    const struct
    {
        double r;
        int pikselaViseOdDva;
    } redovi[] = {{0.3, 0}, {1, 0}, {2, 0}, {3, 2}, {10, 16}};
    for (const auto& r : redovi)
        EXPECT_EQ(dva + r.pikselaViseOdDva, sirina(r.r, 1).first) << r.r;
    EXPECT_EQ(0u, sirina(10, 1).second);
    EXPECT_EQ(kBela, sirina(10, 0).second);
}

// A point is a disc of 5 pixels' radius; drawn twice exclusive-or it leaves the screen as it was.
// A rectangle covers its corners' pixels. The offset is two marker radii.
TEST_F(LegacyDrawingContextTest, PointsRectanglesAndOffset)
{
    CDC* dc = Povrsina();
    ClWorldScreenDC s(dc, Mapa());
    const AcGePoint3d p = Mapa().ScreenToWorld(50, 50);
    s.DrawPoint(p, 0, -4);
    EXPECT_EQ(10, Sirina(dc, 50));
    CDC* xo = Povrsina();
    ClWorldScreenDC x(xo, Mapa());
    x.DrawPoint(p, 1, 1);
    EXPECT_TRUE(Mastilo(xo, 40, 60));
    x.DrawPoint(p, 1, 1);
    EXPECT_FALSE(Mastilo(xo, 0, 300));

    CDC* pr = Povrsina();
    ClWorldScreenDC r(pr, Mapa());
    r.DrawRectangle(Mapa().ScreenToWorld(100, 80), Mapa().ScreenToWorld(200, 20), 0, -4, 1);
    EXPECT_EQ(0u, pr->GetPixel(100, 20));
    EXPECT_EQ(0u, pr->GetPixel(200, 79));
    EXPECT_FALSE(Mastilo(pr, 0, 100));
    EXPECT_FALSE(Mastilo(pr, 201, 300));
    EXPECT_TRUE(s.GetOffset().isEqualTo(AcGeVector2d(10, 0)));

    // A line to a point far beyond the screen reaches its edge: the mapping keeps the pixels in
    // range.
    CDC* daleko = Povrsina();
    ClWorldScreenDC d(daleko, Mapa());
    d.DrawLine(Mapa().ScreenToWorld(10, 50), Mapa().ScreenToWorld(10, 50) + AcGeVector3d(1e12, 0, 0), -4, 0);
    EXPECT_EQ(290, Sirina(daleko, 50));
}

// "A%%c12%%p3%%u" draws A, the diameter sign, 12, the plus-minus sign and 3 side by side, each
// piece in its box; the underline code draws nothing. Codes are not drawn as their letters.
TEST_F(LegacyDrawingContextTest, TextWithTheHostsCodes)
{
    CDC* dc = Tekst(L"A%%c12%%p3%%u");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stv_gfx_png";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(gfx::WritePng(dc->GetSafeHdc(), (folder / "legacy_screen_text.png").string()));
    int x = 10;
    for (const wchar_t* deo : {L"A", L"%%c", L"12", L"%%p", L"3"})
    {
        const int w = Piksela(deo);
        ASSERT_GT(w, 0) << deo;
        EXPECT_TRUE(Mastilo(dc, x, x + w, 30, 61)) << deo;
        x += w;
    }
    EXPECT_EQ(x - 10, Piksela(L"A%%c12%%p3%%u"));
    EXPECT_FALSE(Mastilo(dc, 0, 9));
    EXPECT_FALSE(Mastilo(dc, x + 2, 300));
    EXPECT_FALSE(Mastilo(dc, 0, 300, 62, 100));
    EXPECT_TRUE(IsteSlike(dc, Tekst(L"A%%c12%%p3")));
    const std::pair<const wchar_t*, const wchar_t*> kodovi[] = {
        {L"%%c", L"c"}, {L"%%p", L"p"}, {L"%%d", L"d"}};
    for (const auto& k : kodovi)
        EXPECT_FALSE(IsteSlike(Tekst(k.first), Tekst(k.second))) << k.second;
}

// A "%%" at the end has no letter to read: it is text, measured and drawn as such.
TEST_F(LegacyDrawingContextTest, TrailingPercentSignsAreText)
{
    const int ab = Piksela(L"AB"), procenti = Piksela(L"%%");
    ASSERT_GT(procenti, 0);
    EXPECT_EQ(ab + procenti, Piksela(L"AB%%"));
    CDC* dc = Tekst(L"AB%%");
    EXPECT_TRUE(Mastilo(dc, 10 + ab, 10 + ab + procenti));
    EXPECT_FALSE(IsteSlike(dc, Tekst(L"AB")));
}

// The escapement in tenths of a degree of the direction's angle about z, from 0 up to 360.
TEST(LegacyEscapementTest, TenthsOfADegree)
{
    const struct
    {
        AcGeVector3d smer;
        int e;
    } redovi[] = {{{1, 0, 0}, 0},     {{1, 1, 0}, 450},      {{0, 1, 0}, 900}, {{-1, 0, 0}, 1800},
                  {{0, -2, 0}, 2700}, {{1, -1e-6, 0}, 3599}, {{0, 0, 1}, 0}};
    for (const auto& r : redovi)
        EXPECT_EQ(r.e, ClWorldScreenDC::Escapement(r.smer)) << r.smer.x << " " << r.smer.y;
}

// The host context draws lines (with no selection marker of their own), circles and texts;
// points, segment marks, single segments and rectangles it leaves out.
TEST(LegacyHostContextTest, WhatItDraws)
{
    AcGiWorldDraw wd;
    ClWorldACADDc dc(&wd);
    s3poly::ClGePolyline3d poly;
    poly.AppendPoint(AcGePoint3d(0, 0, 0));
    poly.AppendPoint(AcGePoint3d(10, 0, 0));
    dc.DrawPoint(AcGePoint3d(1, 1, 0), 1, 3);
    dc.DrawSegmentMark(poly, 0, 3);
    dc.DrawSegment(poly, 0, 3, 0);
    dc.DrawRectangle(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0), 0, 3, 1);
    EXPECT_TRUE(wd.geometry().primitives().empty());
    EXPECT_FALSE(dc.IsScreenDC());
    EXPECT_TRUE(dc.IsAcadDC());
    EXPECT_TRUE(dc.GetOffset().isEqualTo(AcGeVector2d()));

    dc.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0), 3, 0);
    dc.DrawCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 2, 4, 0);
    AcGiTextStyle stil;
    stil.setTextSize(2.5);
    dc.DrawText(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), L"T%%c", stil, 5);
    const auto& p = wd.geometry().primitives();
    ASSERT_EQ(3u, p.size());
    EXPECT_EQ(AcGiWorldGeometry::Primitive::kPolyline, p[0].kind);
    EXPECT_EQ(3, p[0].color);
    EXPECT_EQ(0, p[0].selectionMarker);
    EXPECT_EQ(AcGiWorldGeometry::Primitive::kCircle, p[1].kind);
    EXPECT_EQ(kAcGiFillNever, p[1].fillType);
    EXPECT_EQ(AcGiWorldGeometry::Primitive::kText, p[2].kind);
    EXPECT_EQ(5, p[2].color);
    const AcGePoint2d e = stil.extents(L"T%%c", true, -1, false);
    EXPECT_TRUE(dc.GetTextExtent(L"T%%c", stil).isEqualTo(AcGeVector2d(e.x, e.y)));
}
} // namespace LegacyDrawingContextTests
