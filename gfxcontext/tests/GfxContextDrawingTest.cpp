// The world drawing of the graphic context, as device points and text outputs in the call log
// of its buffer: polyline chunks, thick lines, areas with selections, texts along segments and
// directions, texts of several lines, mixed-font texts and opaque texts.
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/MultilineTextPacker.h"
#include "WorldShapes.h"
#include "coresvc/MixedFont.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DialogDrawSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace GfxContextDrawingTests
{
namespace
{
using namespace world_shapes;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
// The surface has as many pixels as the world window (-50, -50)-(150, 50) has units, which is why
// expected points can be written in world units. Changing one without the other breaks the pixel
// distances the tests add by hand.
constexpr int W = 200, H = 100;

// A text of the fixed-metrics face, its height in pixels.
pgTekst Font(double pixels)
{
    pgTekst text;
    text.m_dVisina = pixels;
    // The flag marks the height as already being in pixels, so the scale given to Start does not
    // change it and a test may count on the number it passed.
    text.m_bVisinaUPikselima = 1;
    return text;
}

// SetUp makes the surface and the context but starts no pass, so a test that draws calls Start
// first. Start turns the call log on, the test draws, and Polylines and Texts read the log back
// through m_pDC. That pointer is null until Start and belongs to the running pass, so it must not
// be used after DeinitializeDC.
class GfxContextDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.Attach(gfx::CreateSurfaceDC(W, H));
        m_gc = std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(-50, -50), CTacka2d(150, 50)),
                                             CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, W, H)), 0);
        m_gc->SetBackgroundColor(kWhite);
    }
    void TearDown() override
    {
        // The condition is needed because the text parameter test starts no pass and the area test
        // ends its own. A pass still open is ended without a flush, as the results are read from
        // the buffer.
        if (m_gc->IsRegenerationInProgress()) m_gc->DeinitializeDC();
    }

    // World (-50, -50)-(150, 50): one pixel a unit, world (0, 0) at (50, 50).
    void Start(double scale = 1.0, int simulate = 0)
    {
        // The pass has to be running before the pen is selected and the DC is taken. With simulate
        // 1 the same calls run as a measuring pass.
        m_gc->InitializePaintDC2(&m_window, scale, simulate);
        m_gc->SelectPen(Pen(kBlack));
        m_pDC = m_gc->GetSafeDC();
        m_gc->ReleaseSafeDC();
        // Logging is turned on last, so what the start of the pass itself does stays out of the
        // lists that the tests compare.
        gfx::LogOutputCalls(m_pDC->m_hDC, TRUE);
    }

    std::vector<std::vector<CPoint>> Polylines()
    {
        std::vector<std::vector<CPoint>> runs;
        // Each logged Polyline call becomes one run, and calls of other names are skipped. Nothing
        // clears the log, so a second reading in the same pass returns the earlier runs as well.
        for (gfx::SOutputCall const& call : gfx::OutputCalls(m_pDC->m_hDC))
            if (call.name == "Polyline") runs.emplace_back(call.points.begin(), call.points.end());
        return runs;
    }
    // The list grows through the whole pass. A test that draws twice has to index past its earlier
    // texts, as the test of several lines does with 3 and 6.
    std::vector<gfx::STextOut> Texts() { return gfx::TextOutCalls(m_pDC->m_hDC); }
    // The context's own mapping supplies the expected point, so rounding is the same on both sides
    // of a comparison. World y points up and device y down: Device(5, 3) is (55, 47).
    CPoint Device(double x, double y) { return m_gc->ToDevice(CTacka2d(x, y)); }

    CDC m_window;
    std::unique_ptr<CGfxContext> m_gc;
    CDC* m_pDC = nullptr;
};

TEST_F(GfxContextDrawingTest, LongPolylinesGoInChunksThatJoinWithoutAGap)
{
    Start();
    std::vector<CTacka2d> points;
    // The points run in rows of 180, five units apart, so neighbours in the list differ and all
    // stay inside the window. The last one, i = 2499, is in row 13 at column 159, which is (119,
    // 25).
    for (int i = 0; i < 2500; ++i)
        points.push_back(CTacka2d(-40 + i % 180, -40 + i / 180 * 5));
    m_gc->Polyline(Poly(points), CGfxContext::Plain);

    auto runs = Polylines();
    // Neighbouring chunks share a vertex, so the sizes add up to 2502 for 2500 points: vertices 0
    // to 1023, 1023 to 2046 and 2046 to 2499.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].size(), 1024u);
    EXPECT_EQ(runs[1].size(), 1024u);
    EXPECT_EQ(runs[2].size(), 454u);
    int vertex = 0;
    for (auto const& run : runs)
    {
        for (CPoint const& p : run)
        {
            EXPECT_EQ(p, Device(points[vertex].GetX(), points[vertex].GetY())) << vertex;
            ++vertex;
        }
        --vertex; // the next chunk starts where this one ended
    }
    // The step back also happens after the last chunk, so 2499 here means that the final point was
    // reached.
    EXPECT_EQ(vertex, 2499);
}

TEST_F(GfxContextDrawingTest, ThickLinesAreClosedOutlinesHalfTheScaledThicknessAway)
{
    Start(50.0);
    // Thickness is multiplied by the scale: 0.5 at 50 is 25 units wide, 12.5 to each side of the
    // line. The polyline's 0.2 gives 10, so 5 to each side.
    m_gc->LineThick(CTacka2d(0, 0), CTacka2d(10, 0), 0.5);
    m_gc->PolylineThick(Poly({CTacka2d(0, 0), CTacka2d(0, 20), CTacka2d(30, 20)}), 0.2);
    auto runs = Polylines();
    // One outline comes from the line and one from each of the two polyline segments; the segments
    // are not joined at the corner. An outline starts left of the first point, crosses to its
    // right, follows the segment, crosses back and closes on its first corner, hence five points.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (std::vector<CPoint>{Device(0, 12.5), Device(0, -12.5), Device(10, -12.5),
                                            Device(10, 12.5), Device(0, 12.5)}));
    EXPECT_EQ(runs[1], (std::vector<CPoint>{Device(-5, 0), Device(5, 0), Device(5, 20), Device(-5, 20),
                                            Device(-5, 0)}));
    EXPECT_EQ(runs[2], (std::vector<CPoint>{Device(0, 25), Device(0, 15), Device(30, 15), Device(30, 25),
                                            Device(0, 25)}));
}

TEST_F(GfxContextDrawingTest, AreasTakeOneSelectionForTheOutlineAndOneForEachHole)
{
    Start();
    int status = 0;
    CPovrsina2d area(Square(0, -40, 80), status);
    ASSERT_EQ(status, 0);
    area.DodajRupu(Square(10, -30, 20));
    area.DodajRupu(Square(40, -30, 20));
    m_gc->SelectNullBrush();
    // Entry 0 belongs to the outer contour and the others to the holes in the order they were
    // added, so the array needs one entry more than there are holes. Here just the first hole is
    // selected.
    CGfxContext::Selection selections[3] = {CGfxContext::Plain, CGfxContext::Selected, CGfxContext::Plain};
    m_gc->Polyarea(area, selections);

    std::vector<COLORREF> pens;
    for (gfx::SOutputCall const& call : gfx::OutputCalls(m_pDC->m_hDC))
        if (call.name == "Polyline") pens.push_back(call.pen.lopnColor);
    const COLORREF selected = CDialogDrawSettings::Instance().Get_Selekcija().m_crBoja;
    // If the selection colour were black too, the comparison below could not tell which contour
    // had been selected.
    ASSERT_NE(selected, kBlack);
    EXPECT_EQ(pens, (std::vector<COLORREF>{kBlack, selected, kBlack}));

    // Only the outer contour widens the extents.
    m_gc->DeinitializeDC();
    // A margin of 1.0 leaves the collected extents unenlarged, so the left edge can be compared
    // exactly. The new hole lies outside the contour, at -45, and would move the minimum from 0 to
    // -45 if it counted.
    m_gc->SetZoomAllMargin(1.0);
    m_gc->InitializePaintDC2(&m_window, 1.0, 1);
    area.BrisiSveRupe();
    area.DodajRupu(Square(-45, -45, 1));
    m_gc->Polyarea(area, nullptr);
    m_gc->DeinitializeDC();
    EXPECT_DOUBLE_EQ(m_gc->GetZoomAllGabarit().GetMinTeme().GetX(), 0.0);
}

TEST_F(GfxContextDrawingTest, TextParametersReadLeftToRightOrUpwards)
{
    struct Case
    {
        CTacka2d p1, p2;
        int above;
        unsigned align;
        double angle;
        CVektor2d offset; // for an offset of 2
    } cases[] = {
        {CTacka2d(10, 0), CTacka2d(0, 0), 1, TA_BOTTOM | TA_CENTER, 0.0, CVektor2d(0, 2)},
        {CTacka2d(0, 0), CTacka2d(10, 0), 0, TA_TOP | TA_CENTER, 0.0, CVektor2d(0, -2)},
        {CTacka2d(0, 10), CTacka2d(0, 0), 1, TA_BOTTOM | TA_CENTER, 90.0, CVektor2d(-2, 0)},
        // 5 |dx| >= |dy| still reads left to right, a little steeper reads upwards.
        {CTacka2d(0, 10), CTacka2d(2, 0), 1, TA_BOTTOM | TA_CENTER, -78.69, CVektor2d(1.961, 0.392)},
        {CTacka2d(0, 10.1), CTacka2d(2, 0), 1, TA_BOTTOM | TA_CENTER, 101.20, CVektor2d(-1.962, -0.388)},
        // A segment of no length has no normal: no offset rather than one of NaNs.
        {CTacka2d(3, 3), CTacka2d(3, 3), 1, TA_BOTTOM | TA_CENTER, 0.0, CVektor2d(0, 0)},
    };
    // No pass is started, as the parameters come from the geometry alone. For (0, 10)-(2, 0), 5 *
    // 2 >= 10 holds, so the angle stays atan(-10 / 2) = -78.69 and the offset is 2 * (10, 2) /
    // 10.198 = (1.961, 0.392). With 10.1 the test fails, so the text is turned by 180 degrees and
    // its offset changes sides.
    for (const Case& c : cases)
    {
        unsigned align = 0;
        double angle = 0;
        CVektor2d offset;
        m_gc->TextParameters(c.p1, c.p2, c.above, 2.0, align, angle, offset);
        EXPECT_EQ(align, c.align);
        EXPECT_NEAR(angle, c.angle, 0.01);
        EXPECT_NEAR(offset.GetX(), c.offset.GetX(), 0.001);
        EXPECT_NEAR(offset.GetY(), c.offset.GetY(), 0.001);
    }

    struct Direction
    {
        // A text that would read backwards is turned by half a turn and right-aligned, so it still
        // extends from the point along the direction. The turn also swaps top and bottom: for (-1,
        // 0), VerticalTop gives TA_BOTTOM.
        CVektor2d direction;
        CGfxContext::EVerticalAlignment vertical;
        unsigned align;
        double angle;
    } directions[] = {
        {CVektor2d(1, 0), CGfxContext::VerticalTop, TA_LEFT | TA_TOP, 0.0},
        {CVektor2d(-1, 0), CGfxContext::VerticalTop, TA_RIGHT | TA_BOTTOM, 0.0},
        {CVektor2d(-1, 0), CGfxContext::VerticalBottom, TA_RIGHT | TA_TOP, 0.0},
        {CVektor2d(0, -3), CGfxContext::VerticalCentre, TA_RIGHT | TA_BASELINE, 90.0},
    };
    for (const Direction& d : directions)
    {
        unsigned align = 0;
        double angle = 0;
        // The offset starts as (9, 9), so a zero found afterwards must have been written by the
        // call.
        CVektor2d offset(9, 9);
        m_gc->TextParameters(CTacka2d(0, 0), d.direction, d.vertical, align, angle, offset);
        EXPECT_EQ(align, d.align);
        EXPECT_NEAR(angle, d.angle, 1e-9);
        if (d.vertical != CGfxContext::VerticalCentre)
        {
            EXPECT_EQ(offset, CVektor2d(0, 0));
        }
    }
}

TEST_F(GfxContextDrawingTest, TextsAtSegmentsAndDirectionsAreDrawnWithTheirParameters)
{
    Start();
    m_gc->SelectFont(Font(10), gfx::kFixedMetricsFace, 0, 0);
    m_gc->TextAboveLine(L"a", CTacka2d(10, 0), CTacka2d(0, 0), 3);
    m_gc->TextAboveLine(L"b", CTacka2d(0, 10), CTacka2d(0, 0), 3);
    m_gc->TextBelowLine(L"c", CTacka2d(0, 0), CTacka2d(10, 0), 3);
    // Half the 10-pixel text below the line: centred on it.
    m_gc->TextOverLine(L"d", CTacka2d(0, 0), CTacka2d(10, 0), 0);
    m_gc->TextInDirection(L"e", CTacka2d(20, 20), CVektor2d(-1, 0), CGfxContext::VerticalTop);
    m_gc->TextInDirection(L"f", CTacka2d(20, 20), CVektor2d(1, 0), CGfxContext::VerticalCentre);

    // Rows follow the order of the calls. For "b" the middle of the segment is (0, 5) and the text
    // reads upwards, so above means 3 units to the left, (-3, 5). Escapement is in tenths of a
    // degree, so 90 degrees is 900.
    struct Expected
    {
        CPoint at;
        UINT align;
        int escapement;
    } expected[] = {
        {Device(5, 3), TA_BOTTOM | TA_CENTER, 0},  {Device(-3, 5), TA_BOTTOM | TA_CENTER, 900},
        {Device(5, -3), TA_TOP | TA_CENTER, 0},    {Device(5, -5), TA_BASELINE | TA_CENTER, 0},
        {Device(20, 20), TA_RIGHT | TA_BOTTOM, 0}, {Device(20, 15), TA_LEFT | TA_BASELINE, 0},
    };
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(CPoint(texts[i].x, texts[i].y), expected[i].at) << i;
        EXPECT_EQ(texts[i].align, expected[i].align) << i;
        EXPECT_EQ(texts[i].font.lfEscapement, expected[i].escapement) << i;
    }
}

TEST_F(GfxContextDrawingTest, TextsOfSeveralLinesStepDownTheirOwnUpDirection)
{
    Start();
    m_gc->SelectFont(Font(20), gfx::kFixedMetricsFace, 0, 0);
    OCArray<CString> lines;
    lines.Add(CString(L"one"));
    lines.Add(CString(L"two"));
    lines.Add(CString(L"three"));
    m_gc->TextML(CMultilineTextPacker().Pack(lines), CTacka2d(0, -40), TA_BOTTOM | TA_CENTER, 0.0);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The line height is taken from the font that was really selected. lfHeight may be negative,
    // which in a LOGFONT means character height, hence the absolute value.
    const int h = std::abs(texts[0].font.lfHeight);
    ASSERT_GT(h, 0);
    const CPoint p = Device(0, -40);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(texts[i].text, std::wstring(lines[i].GetString()));
        // The point is the bottom of the whole block, but each line is drawn from its top. With h
        // = 20 and p.y = 90 the tops are at 30, 50 and 70, and the last line ends at 90.
        EXPECT_EQ(CPoint(texts[i].x, texts[i].y), CPoint(p.x, p.y - (3 - i) * h)) << i;
        EXPECT_EQ(texts[i].align, (UINT)(TA_CENTER | TA_TOP));
    }

    // Turned a quarter: the lines step along x.
    m_gc->TextML(CMultilineTextPacker().Pack(lines), CTacka2d(0, 0), TA_TOP, 90.0);
    texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    // Index 4 is the second line of this block, after the three texts drawn before. At 90 degrees
    // the text's own down direction is world +x, so x grows by h and y stays.
    EXPECT_EQ(CPoint(texts[4].x, texts[4].y), CPoint(Device(0, 0).x + h, Device(0, 0).y));
    EXPECT_EQ(texts[4].font.lfEscapement, 900);
    EXPECT_EQ(texts[4].align, (UINT)(TA_LEFT | TA_TOP));

    // Nothing for no lines; a horizontal value other than 0 and 1 leaves them left-aligned.
    m_gc->MultilineText(OCArray<CString>(), CTacka2d(0, 0), CVektor2d(1, 0), CGfxContext::HorizontalCentre,
                        CGfxContext::VerticalTop);
    EXPECT_EQ(Texts().size(), 6u);
    m_gc->MultilineText(lines, CTacka2d(0, 0), CVektor2d(0, 1),
                        (CGfxContext::EMultilineTextHorizontalAlignment)2, CGfxContext::VerticalTop);
    texts = Texts();
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[6].align, (UINT)(TA_LEFT | TA_TOP));
    EXPECT_EQ(texts[6].font.lfEscapement, 900);
}

TEST_F(GfxContextDrawingTest, MixedFontTextsEndWhereTheirAlignmentSays)
{
    Start();
    const CString text(L"mixed");
    const CPoint p = Device(20, 0);
    CDC* pDC = m_gc->GetSafeDC();
    const int extent = CMixedFont::GetTextExtent(pDC, text.GetString()).cx;
    m_gc->ReleaseSafeDC();
    ASSERT_GT(extent, 0);

    m_gc->MixedFontText(text, CTacka2d(20, 0), TA_CENTER | TA_BOTTOM);
    m_gc->MixedFontText(text, CTacka2d(20, 0), TA_RIGHT);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The start is moved by the measured width and the horizontal flag is dropped, while the
    // vertical one is kept. The halving is in integers: an extent of 35 starts the centred text 17
    // pixels left of the point.
    EXPECT_EQ(texts[0].x + extent / 2, p.x);
    EXPECT_EQ(texts[0].align, (UINT)TA_BOTTOM);
    EXPECT_EQ(texts[1].x + extent, p.x);
    EXPECT_EQ(texts[1].align, (UINT)TA_LEFT);
}

TEST_F(GfxContextDrawingTest, OpaqueTextsShowTheirBackgroundInTheTextCell)
{
    Start();
    m_gc->SelectFont(Font(20), gfx::kFixedMetricsFace, 0, 0);
    // Spaces put no ink in the cell, so the pixel five right and five down from its corner shows
    // the background alone.
    m_gc->Text(L"  ", CTacka2d(0, 0), TA_LEFT | TA_TOP);
    EXPECT_EQ(m_pDC->GetPixel(Device(5, -5)), kWhite);
    // The call returns the previous setting, 0 here and 1 at the next call.
    EXPECT_EQ(m_gc->SetTextOpacity(1, RGB(255, 0, 0)), 0);
    m_gc->Text(L"  ", CTacka2d(0, 0), TA_LEFT | TA_TOP);
    EXPECT_EQ(m_pDC->GetPixel(Device(5, -5)), RGB(255, 0, 0));
    EXPECT_EQ(m_pDC->GetBkMode(), TRANSPARENT);
    // The context's own background by default.
    EXPECT_EQ(m_gc->SetTextOpacity(1), 1);
    m_gc->Text(L"  ", CTacka2d(50, 0), TA_LEFT | TA_TOP);
    EXPECT_EQ(m_pDC->GetPixel(Device(55, -5)), kWhite);
}

TEST_F(GfxContextDrawingTest, ASimulatedPassDrawsOnlyPixelsAndMixedFontTexts)
{
    Start(1.0, 1);
    m_gc->Line(CTacka2d(0, 0), CTacka2d(10, 10));
    m_gc->Rectangle(0, 0, 5, 5);
    m_gc->Polyline(Square(0, 0, 3), CGfxContext::Plain);
    m_gc->LineThick(CTacka2d(0, 0), CTacka2d(10, 0), 1);
    m_gc->Text(L"x", CTacka2d(0, 0), TA_LEFT, 30.0);
    m_gc->TextAboveLine(L"x", CTacka2d(0, 0), CTacka2d(10, 0), 1);
    OCArray<CString> lines;
    lines.Add(CString(L"x"));
    m_gc->MultilineText(lines, CTacka2d(0, 0), CVektor2d(1, 0), CGfxContext::HorizontalLeft,
                        CGfxContext::VerticalTop);
    // This check has to come before the mixed-font text, which does reach the log even in a
    // simulated pass.
    EXPECT_TRUE(gfx::OutputCalls(m_pDC->m_hDC).empty());
    m_gc->MixedFontText(L"y", CTacka2d(0, 0), TA_LEFT);
    m_gc->SelectPen(Pen(RGB(0, 0, 200)));
    // The colour 0xFFFFFFFF makes the pixel take the colour of the selected pen, so the pen is
    // changed from black first to make that visible.
    m_gc->Pixel(CTacka2d(1, 1), 0xFFFFFFFF);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, L"y");
    EXPECT_EQ(m_pDC->GetPixel(Device(1, 1)), RGB(0, 0, 200));
}
} // namespace

} // namespace GfxContextDrawingTests
