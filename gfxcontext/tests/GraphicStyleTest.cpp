// Pens, brushes and fonts of the graphic style on screen and metafile device contexts.
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/Line.h"
#include "gfx/CMetaFileDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace GraphicStyleTests
{
namespace
{
// What the tests compare of a pen, whichever of the two GDI structures described it. The entries
// are the dash and gap lengths and stay empty for a pen described by a LOGPEN.
struct Olovka
{
    DWORD style = 0;
    int width = 0;
    COLORREF colour = 0;
    std::vector<DWORD> entries;
};

Olovka PenOf(HGDIOBJ pen)
{
    Olovka o;
    // Asked without a buffer, GetObjectW gives the size it needs. A result the size of a LOGPEN is
    // read as that structure, any other as an EXTLOGPEN.
    int size = GetObjectW(pen, 0, nullptr);
    if (size == (int)sizeof(LOGPEN))
    {
        LOGPEN lp{};
        GetObjectW(pen, sizeof lp, &lp);
        o.style = lp.lopnStyle;
        // lopnWidth is a POINT, of which GDI uses only x.
        o.width = lp.lopnWidth.x;
        o.colour = lp.lopnColor;
        return o;
    }
    // The size varies, because the style entries follow the fixed part of EXTLOGPEN, so the buffer
    // takes the size reported above.
    std::vector<char> buffer(size);
    GetObjectW(pen, size, buffer.data());
    const EXTLOGPEN* ep = (const EXTLOGPEN*)buffer.data();
    o.style = ep->elpPenStyle;
    o.width = (int)ep->elpWidth;
    o.colour = ep->elpColor;
    o.entries.assign(ep->elpStyleEntry, ep->elpStyleEntry + ep->elpNumEntries);
    return o;
}

// Builds a line for SelectPen. Type 0 is solid and 1 dashed; the width counts pixels when inPixels
// is 1 and world units when it is 0.
pgLinija Linija(int type, double width, int inPixels, COLORREF colour)
{
    pgLinija line;
    line.m_nTip = type;
    line.m_dDebljina = width;
    line.m_bDebljinaUPikselima = inPixels;
    line.m_crBoja = colour;
    return line;
}

// Gives each test a 64 by 64 surface and a style not yet initialized. TearDown releases the style
// while the context still exists; it may follow a test's own Release, since a second one does
// nothing.
class GraphicStyleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dc.Attach(gfx::CreateSurfaceDC(64, 64))); }
    void TearDown() override { m_style.Release(&m_dc); }

    // Reads back what is really selected in the context, so the tests do not depend on what the
    // style reports of itself.
    HGDIOBJ Current(UINT type) { return GetCurrentObject(m_dc, type); }
    Olovka Pen() { return PenOf(Current(OBJ_PEN)); }

    CDC m_dc;
    CGraphicStyle m_style;
};

TEST_F(GraphicStyleTest, InitializeSetsTheFactors)
{
    struct Case
    {
        double a, b;
        double w02d, w02w, deviceToWorld;
    } cases[] = {
        {4, 2, 8, 2, 0.25},  {-4, 2, 8, 2, 0.25}, // a negative a is its absolute value
        {0, 1, 0, 1, 1},                          // no scale: device-to-world 1
        {4, 0, 4, 1, 0.25},                       // b <= 0 is 1
        {4, -3, 4, 1, 0.25},
    };
    // The first factor is |a| * b, the second b, and device-to-world 1 / |a|: 4 and 2 give 8, 2
    // and 0.25. With b = -3 taken as 1, an a of 4 gives 4, 1 and 0.25.
    for (const Case& c : cases)
    {
        CGraphicStyle style;
        style.Initialize(&m_dc, c.a, c.b, 0);
        EXPECT_EQ(style.GetKoefW02D(), c.w02d) << c.a << " " << c.b;
        EXPECT_EQ(style.GetKoefW02W(), c.w02w) << c.a << " " << c.b;
        // A width of 2 makes the offset equal to the bare factor: 0.25 for pixels at a = 4, and b
        // for world units.
        pgLinijaBezBoje pixels;
        pixels.m_dDebljina = 2.0;
        pixels.m_bDebljinaUPikselima = 1;
        EXPECT_EQ(style.CalcTextParameterOffset(pixels), c.deviceToWorld) << c.a << " " << c.b;
        pgLinijaBezBoje world = pixels;
        world.m_bDebljinaUPikselima = 0;
        EXPECT_EQ(style.CalcTextParameterOffset(world), c.w02w) << c.a << " " << c.b;
        // Puts the context's own objects back, so that the next case does not start with those of
        // this one.
        style.Release(&m_dc);
    }
}

TEST_F(GraphicStyleTest, PassSelectsItsObjectsAndReleaseGivesTheOldOnesBack)
{
    HGDIOBJ pen = Current(OBJ_PEN), brush = Current(OBJ_BRUSH), font = Current(OBJ_FONT);
    // Set to values the pass does not use, so that the checks below show Initialize changing them.
    m_dc.SetBkMode(OPAQUE);
    m_dc.SetROP2(R2_XORPEN);
    m_style.Initialize(&m_dc, 1, 1, 0);
    EXPECT_EQ(Pen().style, (DWORD)PS_INSIDEFRAME);
    EXPECT_EQ(Pen().width, 1);
    EXPECT_EQ(Pen().colour, 0u);
    LOGBRUSH lb{};
    GetObjectW(Current(OBJ_BRUSH), sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, (UINT)BS_SOLID);
    EXPECT_EQ(lb.lbColor, 0u);
    LOGFONTW lf{};
    GetObjectW(Current(OBJ_FONT), sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    // A negative height asks GDI for the height of the characters themselves, without the internal
    // leading.
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfCharSet, CGraphicStyle::GetCharset());
    EXPECT_EQ(m_dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(m_dc.GetBkColor(), 0xFFFFFFu);
    EXPECT_EQ(m_dc.GetTextColor(), 0u);
    EXPECT_EQ(m_dc.GetTextAlign(), 0u);
    EXPECT_EQ(m_dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(m_style.GetPen().m_nTip, 0);
    EXPECT_EQ(m_style.GetPen().m_dDebljina, 1.0);
    EXPECT_NE(m_style.GetDL(&m_dc), nullptr);

    m_style.Release(&m_dc);
    // Handles are compared, so these must be the very objects found at the start, not equal ones.
    EXPECT_EQ(Current(OBJ_PEN), pen);
    EXPECT_EQ(Current(OBJ_BRUSH), brush);
    EXPECT_EQ(Current(OBJ_FONT), font);
    // Modes and colours stay as the pass left them.
    EXPECT_EQ(m_dc.GetROP2(), R2_COPYPEN);
    // A second release, and one without a pass, do nothing.
    m_style.Release(&m_dc);
    CGraphicStyle idle;
    idle.Release(&m_dc);
    EXPECT_EQ(Current(OBJ_PEN), pen);
}

TEST_F(GraphicStyleTest, SameLineTwiceMakesOnePenOnAScreen)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    pgLinija red = Linija(0, 2.0, 1, RGB(255, 0, 0));
    m_style.SelectPen(&m_dc, red);
    // An unchanged handle shows that the second SelectPen kept the pen instead of making an equal
    // one.
    HGDIOBJ first = Current(OBJ_PEN);
    m_style.SelectPen(&m_dc, red);
    EXPECT_EQ(Current(OBJ_PEN), first);
    EXPECT_EQ(Pen().width, 2);
    EXPECT_EQ(Pen().colour, RGB(255, 0, 0));
    // Any field that differs makes a new pen.
    for (pgLinija changed : {Linija(0, 2.0, 1, RGB(0, 0, 255)), Linija(0, 2.5, 1, RGB(255, 0, 0)),
                             Linija(1, 2.0, 1, RGB(255, 0, 0)), Linija(1, 2.0, 0, RGB(255, 0, 0))})
    {
        // Each line is held against the one before it, not against red: the first changes only the
        // colour, the last only the unit of the width.
        HGDIOBJ before = Current(OBJ_PEN);
        m_style.SelectPen(&m_dc, changed);
        EXPECT_NE(Current(OBJ_PEN), before);
    }
}

TEST_F(GraphicStyleTest, ThinDashesAreLeftToThePenThickOnesToTheDrawer)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    // GDI draws its dash styles only with pens one pixel wide, so a width of 0.5, which becomes 1,
    // can be left to PS_DASH.
    m_style.SelectPen(&m_dc, Linija(1, 0.5, 1, RGB(0, 128, 0)));
    EXPECT_EQ(Pen().style, (DWORD)PS_DASH);
    EXPECT_EQ(Pen().width, 1);
    EXPECT_EQ(m_style.IsGDIDraw(), 1);

    // At 3 pixels the pen is solid and IsGDIDraw turns 0: the caller has to draw through the CLine
    // from GetDL, which cuts the line into dashes itself.
    m_style.SelectPen(&m_dc, Linija(1, 3.0, 1, RGB(0, 128, 0)));
    EXPECT_EQ(Pen().style, (DWORD)(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER));
    EXPECT_EQ(Pen().width, 3);
    EXPECT_EQ(m_style.IsGDIDraw(), 0);
    // The wide-gap dash of a unit of 3 pixels: dashes of 9, gaps of 6.
    gfx::LogOutputCalls(m_dc, TRUE);
    CLine* dl = m_style.GetDL(&m_dc);
    ASSERT_NE(dl, nullptr);
    // From 0 to 20: a dash to 9, a gap to 15, then a dash cut short at 20 by the end of the line.
    dl->MoveTo(0, 10);
    dl->LineTo(20, 10);
    m_style.ReleaseDL();
    // Only the LineTo calls count, each kept as the x of its start and of its end.
    std::vector<std::vector<int>> lines;
    for (const gfx::SOutputCall& call : gfx::OutputCalls(m_dc))
        if (call.name == "LineTo") lines.push_back({call.points[0].x, call.points[1].x});
    EXPECT_EQ(lines, (std::vector<std::vector<int>>{{0, 9}, {15, 20}}));
}

TEST_F(GraphicStyleTest, WorldWidthsFollowTheScale)
{
    // 100 pixels per unit: 0.02 units is 2 pixels; the pen scale of the pass is not applied.
    m_style.Initialize(&m_dc, 100, 5, 0);
    m_style.SelectPen(&m_dc, Linija(0, 0.02, 0, 0));
    EXPECT_EQ(Pen().width, 2);
    // SetScalePenMode returns the mode it replaces, here 0. With the mode on, the width is 0.04 *
    // 100 * 5 = 20 pixels.
    EXPECT_EQ(m_style.SetScalePenMode(1), 0);
    m_style.SelectPen(&m_dc, Linija(0, 0.04, 0, 0));
    EXPECT_EQ(Pen().width, 20);
    // The offset follows the unit of the selected line: 3 * 5 = 15 for a world width, 3 unchanged
    // for one in pixels.
    EXPECT_EQ(m_style.GetScaledOffset(3.0), 15.0);
    m_style.SelectPen(&m_dc, Linija(0, 4.0, 1, 0));
    EXPECT_EQ(m_style.GetScaledOffset(3.0), 3.0);
}

TEST_F(GraphicStyleTest, LineTypesAboveFourAreSolid)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    // A negative type is treated like one above four.
    for (int type : {5, 9, -1})
    {
        m_style.SelectPen(&m_dc, Linija(type, 3.0, 1, RGB(9, 9, 9)));
        EXPECT_EQ(Pen().style, (DWORD)PS_INSIDEFRAME) << type;
        EXPECT_EQ(Pen().width, 3) << type;
        EXPECT_EQ(m_style.IsGDIDraw(), 1) << type;
        // Selects a different line in between, so that the next round has to make its pen anew.
        m_style.SelectPen(&m_dc, Linija(0, 1.0, 1, 0));
    }
}

TEST_F(GraphicStyleTest, FastModeDrawsEveryLineSolidAndOneWide)
{
    // The last argument turns on the fast mode. A world width of 0.005 at 1000 pixels per unit
    // would be 5 pixels, but the pen stays at 1.
    m_style.Initialize(&m_dc, 1000, 1, 1);
    m_style.SelectPen(&m_dc, Linija(1, 0.005, 0, RGB(255, 0, 0)));
    EXPECT_EQ(Pen().style, (DWORD)PS_INSIDEFRAME);
    EXPECT_EQ(Pen().width, 1);
    EXPECT_EQ(Pen().colour, RGB(255, 0, 0));
    HGDIOBJ red = Current(OBJ_PEN);
    // Only the colour counts in this mode: another type and width keep the red pen, another colour
    // replaces it.
    m_style.SelectPen(&m_dc, Linija(3, 7.0, 1, RGB(255, 0, 0)));
    EXPECT_EQ(Current(OBJ_PEN), red);
    m_style.SelectPen(&m_dc, Linija(3, 7.0, 1, RGB(0, 0, 255)));
    EXPECT_NE(Current(OBJ_PEN), red);
    EXPECT_EQ(Pen().width, 1);
    EXPECT_EQ(m_style.IsGDIDraw(), 1);
}

// The 8 x 8 pattern a brush paints, a byte a row with 0x80 the leftmost pixel: set where the
// background colour shows.
std::vector<int> Painted(CDC& dc)
{
    // GDI paints the 0 bits of a monochrome pattern in the text colour and the 1 bits in the
    // background colour, so black and white let the pattern be read back from the surface.
    dc.SetTextColor(0);
    dc.SetBkColor(0xFFFFFF);
    dc.PatBlt(0, 0, 8, 8, PATCOPY);
    std::vector<int> rows;
    for (int y = 0; y < 8; ++y)
    {
        // Column 0 sets 0x80 and column 7 sets 0x01.
        int row = 0;
        for (int x = 0; x < 8; ++x)
            if (dc.GetPixel(x, y) == 0xFFFFFF) row |= 0x80 >> x;
        rows.push_back(row);
    }
    return rows;
}

TEST_F(GraphicStyleTest, LabelledHatchPaintsTheDigits)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    struct Case
    {
        int label;
        std::vector<int> rows;
    } cases[] = {
        {7, {0x00, 0x1c, 0x04, 0x08, 0x18, 0x10, 0x10, 0x00}},
        {0, {0x00, 0x1c, 0x14, 0x14, 0x14, 0x14, 0x1c, 0x00}},
        {42, {0x00, 0x1e, 0x32, 0x52, 0x74, 0x18, 0x1e, 0x00}},
        {99, {0x00, 0x7e, 0x5a, 0x7e, 0x12, 0x12, 0x7e, 0x00}},
        // No glyph outside 0 to 99: a blank pattern.
        {-1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {100, {0, 0, 0, 0, 0, 0, 0, 0}},
        {65546, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The label 65546 is 65536 + 10, so a label cut to 16 bits would show up as 10 instead of
    // blank. The style keeps the label as given even when it has no glyph for it.
    for (const Case& c : cases)
    {
        pgSrafura hatch;
        // Type 7 is the labelled hatch, and m_nUzorak the number it shows.
        hatch.m_nTip = 7;
        hatch.m_nUzorak = c.label;
        m_style.SelectBrush(&m_dc, hatch);
        EXPECT_EQ(Painted(m_dc), c.rows) << c.label;
        EXPECT_EQ(m_style.GetBrush().m_nUzorak, c.label);
    }
}

TEST_F(GraphicStyleTest, BrushesOfTheHatchKinds)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    struct Case
    {
        int type, hollow;
        UINT style;
        COLORREF colour;
        ULONG_PTR hatch;
    } cases[] = {
        {0, 1, BS_NULL, 0, 0},
        {0, 0, BS_SOLID, RGB(1, 2, 3), 0},
        {1, 1, BS_HATCHED, RGB(4, 5, 6), HS_HORIZONTAL},
        {2, 0, BS_HATCHED, RGB(4, 5, 6), HS_VERTICAL},
        {3, 0, BS_HATCHED, RGB(4, 5, 6), HS_BDIAGONAL},
        {4, 0, BS_HATCHED, RGB(4, 5, 6), HS_FDIAGONAL},
        {5, 0, BS_HATCHED, RGB(4, 5, 6), HS_CROSS},
        {6, 0, BS_HATCHED, RGB(4, 5, 6), HS_DIAGCROSS},
        {7, 0, BS_PATTERN, 0, 0},
    };
    // Different fill and hatch colours tell which one a brush took: type 0 fills with m_crIspuna,
    // types 1 to 6 draw in m_crSrafura. Being hollow empties the brush of type 0, while type 1
    // stays hatched.
    for (const Case& c : cases)
    {
        pgSrafura hatch;
        hatch.m_nTip = c.type;
        hatch.m_bProvidna = c.hollow;
        hatch.m_crIspuna = RGB(1, 2, 3);
        hatch.m_crSrafura = RGB(4, 5, 6);
        m_style.SelectBrush(&m_dc, hatch);
        LOGBRUSH lb{};
        ASSERT_NE(GetObjectW(Current(OBJ_BRUSH), sizeof lb, &lb), 0);
        EXPECT_EQ(lb.lbStyle, c.style) << c.type;
        // A null brush has no colour, and a pattern brush gets its colours from the bitmap or the
        // context, so neither is compared.
        if (c.style == BS_SOLID || c.style == BS_HATCHED)
        {
            EXPECT_EQ(lb.lbColor, c.colour) << c.type;
        }
        // Only a hatched brush keeps an HS_ constant in lbHatch; for a pattern brush the field has
        // another meaning.
        if (c.style == BS_HATCHED)
        {
            EXPECT_EQ(lb.lbHatch, c.hatch) << c.type;
        }
    }
    // Replaces whatever was selected last, here the labelled hatch.
    m_style.SelectNullBrush(&m_dc);
    LOGBRUSH lb{};
    GetObjectW(Current(OBJ_BRUSH), sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, (UINT)BS_NULL);
}

TEST_F(GraphicStyleTest, HollowLabelOnAScreenFillsInTwoPasses)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    pgSrafura hatch;
    hatch.m_nTip = 7;
    hatch.m_bProvidna = 1;
    hatch.m_crIspuna = RGB(1, 2, 3);
    hatch.m_crSrafura = RGB(4, 5, 6);
    m_style.SelectBrush(&m_dc, hatch);
    const COLORREF cr = RGB(200, 100, 50);
    // Pass 0 is an AND with white or black: white keeps a pixel, black clears it. Pass 1 is an OR,
    // so on cleared pixels the hatch colour comes out exactly, as 0 | 4 is 4. The order matters:
    // an OR onto pixels not yet cleared would mix the colours.
    EXPECT_EQ(m_style.Polyarea_GetNumberofPasses(), 2);
    EXPECT_EQ(m_style.Polyarea_GetRop2(0), R2_MASKPEN);
    EXPECT_EQ(m_style.Polyarea_GetRop2(1), R2_MERGEPEN);
    EXPECT_EQ(m_style.Polyarea_GetFgColor(cr, 0), 0xFFFFFFu);
    EXPECT_EQ(m_style.Polyarea_GetFgColor(cr, 1), cr);
    EXPECT_EQ(m_style.Polyarea_GetBkColor(cr, 0), 0u);
    EXPECT_EQ(m_style.Polyarea_GetBkColor(cr, 1), RGB(4, 5, 6));
    EXPECT_EQ(m_style.Polyarea_GetBkMode(0), TRANSPARENT);
    // The pattern itself shows the digits here, so no label is left for the caller to write.
    EXPECT_EQ(m_style.Polyarea_GetLabel(), 0);
    EXPECT_EQ(m_style.PolyArea_GetMapMode(0), MM_TEXT);

    // Filled labels and plain fills: one pass in copy mode.
    hatch.m_bProvidna = 0;
    m_style.SelectBrush(&m_dc, hatch);
    EXPECT_EQ(m_style.Polyarea_GetNumberofPasses(), 1);
    EXPECT_EQ(m_style.Polyarea_GetRop2(0), R2_COPYPEN);
    // For a filled label the fill colour is the foreground. The plain type 0 below has it the
    // other way round: the hatch colour in front and the fill colour behind.
    EXPECT_EQ(m_style.Polyarea_GetFgColor(cr, 0), RGB(1, 2, 3));
    EXPECT_EQ(m_style.Polyarea_GetBkMode(0), OPAQUE);
    hatch.m_nTip = 0;
    m_style.SelectBrush(&m_dc, hatch);
    EXPECT_EQ(m_style.Polyarea_GetFgColor(cr, 0), RGB(4, 5, 6));
    EXPECT_EQ(m_style.Polyarea_GetBkColor(cr, 0), RGB(1, 2, 3));
    hatch.m_bProvidna = 1;
    m_style.SelectBrush(&m_dc, hatch);
    // A hollow plain fill has no background of its own and hands back the colour passed in.
    EXPECT_EQ(m_style.Polyarea_GetBkColor(cr, 0), cr);
}

TEST(GraphicStyleMetafile, PensAreAlwaysNewAndDashesUserStyles)
{
    CMetaFileDC dc;
    // With no file name the metafile is kept in memory, and with no reference context it takes the
    // display's resolution.
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
    CGraphicStyle style;
    style.Initialize(&dc, 1, 1, 0);
    // A metafile gets no CLine: its dashes go into the pen, so GDI draws them and IsGDIDraw is 1
    // even for a thick dashed line.
    EXPECT_EQ(style.GetDL(&dc), nullptr);
    pgLinija line = Linija(1, 2.0, 1, RGB(10, 20, 30));
    style.SelectPen(&dc, line);
    // The attribute context answers the queries about a metafile context, so the selected pen is
    // read from there.
    HGDIOBJ first = GetCurrentObject(dc.m_hAttribDC, OBJ_PEN);
    Olovka pen = PenOf(first);
    // A unit of 2 pixels with the wide gaps: dashes of 6, gaps of 4.
    EXPECT_EQ(pen.style, (DWORD)(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_MITER));
    EXPECT_EQ(pen.width, 2);
    EXPECT_EQ(pen.entries, (std::vector<DWORD>{6, 4}));
    EXPECT_EQ(style.IsGDIDraw(), 1);
    style.SelectPen(&dc, line);
    // The same line again makes a new pen, where a screen would keep the old one.
    EXPECT_NE(GetCurrentObject(dc.m_hAttribDC, OBJ_PEN), first);

    // A world width is a length on paper: 0.0005 is 5000 hundredths of a millimetre here.
    style.SelectPen(&dc, Linija(0, 0.0005, 0, 0));
    CSize paper(0, 5000);
    // MM_HIMETRIC counts hundredths of a millimetre, so LPtoDP turns the 5000, which is 5 cm, into
    // device units whatever the resolution. The old mapping mode is put back before the next pen
    // is selected.
    int mapMode = dc.SetMapMode(MM_HIMETRIC);
    dc.LPtoDP(&paper);
    dc.SetMapMode(mapMode);
    // Keeps the width check below from passing on a length that came out as zero or nearly so.
    ASSERT_GT(paper.cy, 100);
    pen = PenOf(GetCurrentObject(dc.m_hAttribDC, OBJ_PEN));
    EXPECT_EQ(pen.style, (DWORD)PS_INSIDEFRAME);
    EXPECT_EQ(pen.width, paper.cy);
    // Solid with flat ends: a geometric pen.
    style.SetSquarePenMode(LineEndFlat);
    // End caps can be chosen only for geometric pens, so asking for flat ends changes the kind of
    // pen even for a solid line.
    style.SelectPen(&dc, Linija(0, 3.0, 1, 0));
    pen = PenOf(GetCurrentObject(dc.m_hAttribDC, OBJ_PEN));
    EXPECT_EQ(pen.style, (DWORD)(PS_GEOMETRIC | PS_INSIDEFRAME | PS_ENDCAP_FLAT | PS_JOIN_MITER));
    EXPECT_EQ(pen.width, 3);

    // A labelled hatch is recorded as a plain fill, its label written by the caller.
    pgSrafura hatch;
    hatch.m_nTip = 7;
    hatch.m_nUzorak = 12;
    hatch.m_bProvidna = 1;
    style.SelectBrush(&dc, hatch);
    LOGBRUSH lb{};
    GetObjectW(GetCurrentObject(dc.m_hAttribDC, OBJ_BRUSH), sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, (UINT)BS_NULL);
    // One pass and no pattern: the 12 is handed back for the caller to write, where a screen gave
    // 0.
    EXPECT_EQ(style.Polyarea_GetNumberofPasses(), 1);
    EXPECT_EQ(style.Polyarea_GetLabel(), 12);
    hatch.m_nTip = 3;
    style.SelectBrush(&dc, hatch);
    EXPECT_EQ(style.Polyarea_GetBkMode(0), TRANSPARENT);
    EXPECT_EQ(style.Polyarea_GetBkColor(RGB(7, 7, 7), 0), RGB(7, 7, 7));
    // The style lets go of its objects first, because CloseEnhanced ends the recording. The handle
    // that returns belongs to the caller, hence the delete.
    style.Release(&dc);
    DeleteEnhMetaFile(dc.CloseEnhanced());
}

TEST(TekstToLOGFONT, HeightAngleAndFace)
{
    struct Case
    {
        double height;
        int absolute;
        double angle, koef;
        int lfHeight, escapement;
    } cases[] = {
        {2.0, 0, 90, 3.0, -8, 900},    {2.0, 0, -90, 3.0, -8, 2700},
        {2.0, 0, -400, 3.0, -8, -400},                             // the C remainder keeps the sign
        {2.0, 0, 0, 3.0, -8, 0},       {0.0001, 0, 0, 1.0, -1, 0}, // a height that gives 0 is -1
        {12.7, 1, 45, 99.0, -12, 450},
    };
    // 2.0 * 3.0 is 6 points, and 6 * 96 / 72 gives 8 pixels. An absolute height uses neither the
    // factor nor the points, and 12.7 is cut to 12. Angles come out in tenths of a degree with a
    // single turn added to negative ones: -90 becomes 270, but -400 only -40.
    for (const Case& c : cases)
    {
        pgTekst text;
        text.m_dVisina = c.height;
        text.m_bVisinaUPikselima = c.absolute;
        LOGFONTW lf;
        gfn_pgTekstToLOGFONT(96, text, L"Arial", c.angle, 0, c.koef, lf);
        // A height of 0 would make GDI choose a default size, which is why the tiny height has to
        // give -1.
        EXPECT_EQ(lf.lfHeight, c.lfHeight) << c.height << " " << c.angle;
        EXPECT_EQ(lf.lfEscapement, c.escapement) << c.angle;
        EXPECT_EQ(lf.lfOrientation, c.escapement) << c.angle;
    }
    pgTekst text;
    text.m_bBold = 1;
    text.m_bItalic = 1;
    text.m_bUnderline = 1;
    LOGFONTW lf;
    // The face name field holds 32 characters with the closing zero, so 31 of the 40 remain. The
    // width 7.9 is cut to 7, not rounded.
    gfn_pgTekstToLOGFONT(96, text, CString(L'x', 40), 0, 7.9, 1.0, lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfWidth, 7);
    EXPECT_EQ(CString(lf.lfFaceName), CString(L'x', 31));
    EXPECT_EQ(lf.lfCharSet, CGraphicStyle::GetCharset());
}

TEST_F(GraphicStyleTest, WidthFactorNarrowsTheFontOnlyOutsideTheDeadBand)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    pgTekst text;
    text.m_dVisina = 20;
    text.m_bVisinaUPikselima = 1;
    text.m_crBoja = RGB(1, 2, 3);
    // Selected with factor 1 to measure the font's natural width, from which the expected widths
    // below are worked out.
    m_style.SelectFont(&m_dc, text, L"Arial", 0, 1.0);
    TEXTMETRICW natural{};
    m_dc.GetTextMetrics(&natural);
    ASSERT_GT(natural.tmAveCharWidth, 0);
    // A width of 0 leaves the choice to GDI. Factors of 1.01 and 0.995 are too near 1 to matter, 0
    // and below count as none, and 0.99 already takes effect. The product is rounded: an average
    // width of 9 at 1.5 is 13.5 and gives 14.
    struct Case
    {
        double factor;
        LONG width;
    } cases[] = {
        {1.0, 0},
        {1.01, 0},
        {0.995, 0},
        {0.0, 0},
        {-2.0, 0},
        {0.99, (LONG)std::floor(natural.tmAveCharWidth * 0.99 + 0.5)},
        {1.5, (LONG)std::floor(natural.tmAveCharWidth * 1.5 + 0.5)},
    };
    for (const Case& c : cases)
    {
        m_style.SelectFont(&m_dc, text, L"Arial", 0, c.factor);
        LOGFONTW lf{};
        GetObjectW(GetCurrentObject(m_dc, OBJ_FONT), sizeof lf, &lf);
        EXPECT_EQ(lf.lfWidth, c.width) << c.factor;
        EXPECT_EQ(lf.lfHeight, -20);
    }
    // SelectFont also sets the text colour and centres the text, where Initialize had left the
    // alignment at 0.
    EXPECT_EQ(m_dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(m_dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(m_dc.GetTextAlign(), (UINT)TA_CENTER);
    EXPECT_EQ(m_style.GetFontName(), CString(L"Arial"));
}

TEST_F(GraphicStyleTest, SleepGivesTheDeviceContextBackUntilWakeUp)
{
    HGDIOBJ pen = Current(OBJ_PEN);
    // The owner's settings differ from those of the pass, so each check can tell whose are in
    // force.
    m_dc.SetBkMode(OPAQUE);
    m_dc.SetROP2(R2_XORPEN);
    m_dc.SetTextColor(RGB(0, 9, 0));
    m_style.Initialize(&m_dc, 1, 1, 0);
    m_style.SelectPen(&m_dc, Linija(0, 2.0, 1, RGB(255, 0, 0)));
    HGDIOBJ own = Current(OBJ_PEN);
    m_style.Sleep(&m_dc);
    // Sleep puts back the modes and colours as well as the objects; Release gives back only the
    // objects.
    EXPECT_EQ(Current(OBJ_PEN), pen);
    EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(m_dc.GetROP2(), R2_XORPEN);
    EXPECT_EQ(m_dc.GetTextColor(), RGB(0, 9, 0));
    // The device context's owner changes it while the style sleeps.
    m_dc.SetROP2(R2_NOT);
    m_style.WakeUp(&m_dc);
    // The very pen from before the sleep returns, and the modes are those of the pass, not the
    // R2_NOT set meanwhile.
    EXPECT_EQ(Current(OBJ_PEN), own);
    EXPECT_EQ(m_dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(m_dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(m_dc.GetTextColor(), 0u);
    // The objects remembered at Initialize survive the sleep, so the context still ends with its
    // first pen.
    m_style.Release(&m_dc);
    EXPECT_EQ(Current(OBJ_PEN), pen);
}

TEST_F(GraphicStyleTest, LineEndModesChooseCapsAndJoins)
{
    m_style.Initialize(&m_dc, 1, 1, 0);
    struct Case
    {
        LineEndType mode;
        int type;
        DWORD caps;
    } cases[] = {
        {LineEndFlat, 0, PS_ENDCAP_FLAT | PS_JOIN_MITER},
        {LineEndSquare, 0, PS_ENDCAP_SQUARE | PS_JOIN_MITER},
        {LineEndFlatUser, 0, PS_ENDCAP_SQUARE | PS_JOIN_MITER},
        {(LineEndType)9, 2, PS_ENDCAP_SQUARE | PS_JOIN_MITER},
    };
    // LineEndFlatUser leaves a solid line with square ends, and the value 9 gives square ones too.
    for (const Case& c : cases)
    {
        m_style.SetSquarePenMode(c.mode);
        // The mode is added to the width so that each line differs from the one before it; for an
        // equal line the style keeps its pen, and the new caps would not show.
        m_style.SelectPen(&m_dc, Linija(c.type, 4.0 + (int)c.mode, 1, 0));
        EXPECT_EQ(Pen().style, PS_GEOMETRIC | PS_SOLID | c.caps) << c.mode;
    }
    // The setter returns the mode it replaces, here the 9 of the last case.
    EXPECT_EQ(m_style.SetSquarePenMode(LineEndDefault), (LineEndType)9);
}

TEST_F(GraphicStyleTest, MisuseEndsTheProgram)
{
    // EXPECT_DEATH runs its statement in a child process and looks for the text in what that
    // prints, so the calls expected to fail leave the objects of this process unchanged.
    CGraphicStyle idle;
    EXPECT_DEATH(idle.SelectPen(&m_dc, pgLinija()), "m_bFromInitializeToRelease");
    EXPECT_DEATH(idle.SelectFont(&m_dc, pgTekst(), L"Arial", 0, 1), "m_bFromInitializeToRelease");
    // Set demands that no style exists, and both idle and the fixture's m_style do.
    EXPECT_DEATH(CGraphicStyle::Set(1, 1), "s_nObjectCount == 0");
    m_style.Initialize(&m_dc, 1, 1, 0);
    EXPECT_DEATH(m_style.Initialize(&m_dc, 1, 1, 0), "!m_bFromInitializeToRelease");
    // 8 is the first type past the labelled hatch.
    pgSrafura eight;
    eight.m_nTip = 8;
    EXPECT_DEATH(m_style.SelectBrush(&m_dc, eight), "FALSE");
    EXPECT_DEATH(m_style.WakeUp(&m_dc), "m_bSleep");
    m_style.Sleep(&m_dc);
    EXPECT_DEATH(m_style.Sleep(&m_dc), "!m_bSleep");
    // The plain Sleep above took effect in this process, so it is undone before TearDown releases
    // the style.
    m_style.WakeUp(&m_dc);
}
} // namespace

} // namespace GraphicStyleTests
