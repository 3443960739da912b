/*
 * Checks text output by the pixels it leaves: extents, alignment, rotation, spacing, clipping,
 * font caching and extreme sizes. The fixture links two font files into a temporary folder, and
 * the tests ask for Arial, Tahoma and Symbol, which have to be served from those files. Surface
 * hands out blank white surfaces and Select puts a font into one; both record their handles, which
 * TearDown releases. Ink joins these steps, draws a text alone and returns the box of its pixels,
 * so most tests compare such boxes with values from the text metrics. Heights are mostly negative,
 * which in GDI asks for the character height instead of the cell height.
 */
#include "testkit/FontFolder.h"
#include "testkit/TempFolderTest.h"
#include "gfx/CFont.h"
#include "gfx/Fonts.h"
#include "gfx/Gdi.h"
#include "gfx/Image.h"

#include <cmath>
#include <cwchar>
#include <vector>

namespace GdiTextPixelsTests
{
namespace
{
// Text drawn in pixels on white colour surfaces, with the fonts of a fixture folder.
class GdiTextPixelsTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        for (const char* file : {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"})
            ASSERT_TRUE(test_fonts::Link(Path("shell/FONTS"), file)) << file;
    }
    void TearDown() override
    {
        // The DCs go first: a font or bitmap cannot be deleted while a DC has it selected, and
        // deleting the DC releases it.
        for (HDC dc : m_dcs)
            DeleteDC(dc);
        for (HGDIOBJ object : m_objects)
            DeleteObject(object);
        CTempFolderTest::TearDown();
    }

    // The surface belongs to m_dcs until TearDown, so callers must not delete it. Transparent mode
    // keeps the cell background out of ink boxes; tests that want the cell switch to OPAQUE
    // themselves.
    HDC Surface(int width, int height)
    {
        HDC dc = gfx::CreateSurfaceDC(width, height);
        m_dcs.push_back(dc);
        SetBkMode(dc, TRANSPARENT);
        return dc;
    }
    // Escapement is in tenths of a degree, counter-clockwise, so 900 makes the text run upwards.
    // Orientation is kept equal to it, so the glyphs turn with the line. A width of 0 asks for the
    // font's natural proportions. The face name must fit the 32 characters of lfFaceName with its
    // terminator.
    static LOGFONTW Font(const wchar_t* face, LONG height, LONG escapement = 0, LONG width = 0)
    {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfWidth = width;
        lf.lfEscapement = lf.lfOrientation = escapement;
        lf.lfWeight = FW_NORMAL;
        wcscpy(lf.lfFaceName, face);
        return lf;
    }
    void Select(HDC dc, const LOGFONTW& lf)
    {
        HFONT font = CreateFontIndirectW(&lf);
        // The font must live as long as the DC uses it, so it is only recorded here and deleted at
        // the end of the test.
        m_objects.push_back(font);
        SelectObject(dc, font);
    }
    // The ink box of the text drawn alone at (x, y) on a fresh surface.
    RECT Ink(const LOGFONTW& lf, const wchar_t* text, int x, int y, UINT align = TA_LEFT | TA_TOP)
    {
        HDC dc = Surface(1000, 300);
        Select(dc, lf);
        SetTextAlign(dc, align);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a RECT.
        EXPECT_TRUE(TextOutW(dc, x, y, text, (int)wcslen(text)));
        return gfx::Image(dc).InkBox(0xFFFFFF);
    }

    std::vector<HDC> m_dcs;
    std::vector<HGDIOBJ> m_objects;
};

TEST_F(GdiTextPixelsTest, ExtentMatchesTheInkAndTheOpaqueCell)
{
    for (const wchar_t* text : {L"HHHH", L"Wg"})
    {
        const LOGFONTW lf = Font(L"Arial", -16);
        HDC dc = Surface(300, 300);
        Select(dc, lf);
        SIZE size;
        ASSERT_TRUE(GetTextExtentPoint32W(dc, text, (int)wcslen(text), &size));
        TEXTMETRICW tm;
        ASSERT_TRUE(GetTextMetricsW(dc, &tm));
        // Ink draws on a surface of its own, so dc is still blank when the opaque cell is drawn
        // below.
        const RECT ink = Ink(lf, text, 20, 20);
        EXPECT_NEAR(ink.right - ink.left, size.cx, 3) << text; // less the side bearings
        EXPECT_GE(ink.left, 20);
        EXPECT_LE(ink.right, 20 + size.cx + 2);
        EXPECT_GE(ink.top, 20);
        EXPECT_LE(ink.bottom, 20 + tm.tmHeight);

        // In OPAQUE mode the cell is exactly the extent, in the background colour.
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(0, 0, 255));
        // Text and background share one colour, so glyphs and cell form a single block and InkBox
        // measures the cell.
        SetTextColor(dc, RGB(0, 0, 255));
        ASSERT_TRUE(TextOutW(dc, 20, 20, text, (int)wcslen(text)));
        const RECT cell = gfx::Image(dc).InkBox(0xFFFFFF);
        EXPECT_EQ(cell.left, 20);
        EXPECT_EQ(cell.top, 20);
        EXPECT_EQ(cell.right, 20 + size.cx);
        EXPECT_EQ(cell.bottom, 20 + size.cy);
        EXPECT_EQ(gfx::Image(dc).At(20 + size.cx - 1, 20 + size.cy - 1), RGB(0, 0, 255));
    }
}

TEST_F(GdiTextPixelsTest, MetricCompatibleAdvancesAndWidthScaling)
{
    HDC dc = Surface(10, 10);
    // At 2048 pixels per em the widths equal the design units of a font with 2048 units per em, so
    // rounding cannot hide a wrong advance: the digit 0 is 1139 of 2048 units wide.
    Select(dc, Font(L"Arial", -2048));
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"0", 1, &size));
    EXPECT_EQ(size.cx, 1139);
    int widths[2];
    ASSERT_TRUE(GetCharWidth32W(dc, '0', '1', widths));
    EXPECT_EQ(widths[0], 1139);
    EXPECT_EQ(widths[1], 1139);

    Select(dc, Font(L"Tahoma", -100));
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    SIZE natural, wide;
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"Stavrix", 7, &natural));
    // lfWidth sets the average character width, so twice the natural average stretches the text to
    // double width while the height stays. The 2 % tolerance leaves room for rounding the single
    // advances.
    Select(dc, Font(L"Tahoma", -100, 0, 2 * tm.tmAveCharWidth));
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"Stavrix", 7, &wide));
    EXPECT_NEAR(wide.cx, 2.0 * natural.cx, 0.02 * 2 * natural.cx);
    EXPECT_EQ(wide.cy, natural.cy);
    // The extents above come from measuring alone; the ink boxes show that the drawn glyphs are
    // stretched as well.
    const RECT thin = Ink(Font(L"Tahoma", -100), L"Stavrix", 10, 10);
    const RECT broad = Ink(Font(L"Tahoma", -100, 0, 2 * tm.tmAveCharWidth), L"Stavrix", 10, 10);
    EXPECT_NEAR(broad.right - broad.left, 2.0 * (thin.right - thin.left),
                0.02 * 2 * (thin.right - thin.left));
    EXPECT_EQ(broad.bottom - broad.top, thin.bottom - thin.top);
}

TEST_F(GdiTextPixelsTest, VerticalTextIsCentredOnThePoint)
{
    const LOGFONTW lf = Font(L"Arial", -30, 900);
    // The text runs upwards, so TA_CENTER centres it along y and TA_BASELINE puts the baseline on
    // x 150.
    const RECT ink = Ink(lf, L"Stavrix", 150, 150, TA_BASELINE | TA_CENTER);
    ASSERT_LT(ink.left, ink.right);
    EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 150, 2);
    // Rotated counter-clockwise, the glyphs stand left of the baseline; only descents cross it.
    TEXTMETRICW tm;
    HDC dc = Surface(10, 10);
    Select(dc, lf);
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    EXPECT_LE(ink.right, 150 + tm.tmDescent + 1);
    EXPECT_LT(ink.left, 150 - 10);
}

TEST_F(GdiTextPixelsTest, AlignmentPlacesTheCellAroundThePoint)
{
    const LOGFONTW lf = Font(L"Arial", -30);
    HDC dc = Surface(10, 10);
    Select(dc, lf);
    TEXTMETRICW tm;
    SIZE size;
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"HH", 2, &size));
    // "H" sits on the baseline and rises to the cap height.
    const RECT top = Ink(lf, L"HH", 150, 150, TA_LEFT | TA_TOP);
    struct SCase
    {
        UINT align;
        int dx, dy;
    } cases[] = {
        {TA_RIGHT | TA_TOP, -size.cx, 0},
        {TA_CENTER | TA_TOP, -size.cx / 2, 0},
        {TA_LEFT | TA_BASELINE, 0, -tm.tmAscent},
        {TA_LEFT | TA_BOTTOM, 0, -tm.tmHeight},
    };
    for (const SCase& c : cases)
    {
        const RECT ink = Ink(lf, L"HH", 150, 150, c.align);
        // Halving an odd width and placing glyphs can each cost a part of a pixel, so x has a
        // tolerance of 1; the vertical shifts are whole metrics and must match exactly.
        EXPECT_NEAR(ink.left, top.left + c.dx, 1) << c.align;
        EXPECT_EQ(ink.top, top.top + c.dy) << c.align;
        EXPECT_EQ(ink.bottom - ink.top, top.bottom - top.top) << c.align;
    }
}

// Turned text keeps its reference point at the turned cell's corner: top-left or bottom-left
// of the text as it reads, so the ink lies inside the turned cell on the side of the point the
// angle gives.
TEST_F(GdiTextPixelsTest, TurnedTextIsAnchoredAtItsCellCorner)
{
    HDC dc = Surface(10, 10);
    Select(dc, Font(L"Arial", -30));
    TEXTMETRICW tm;
    SIZE size;
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"HH", 2, &size));
    const int w = size.cx, h = tm.tmHeight;
    struct SCase
    {
        LONG escapement;
        UINT align;
        // At 900 the text runs up and its underside faces right. With TA_TOP the cell therefore
        // spans x 0 to h and y -w to 0; with TA_BOTTOM it lies on the other side of the point, x
        // -h to 0.
        RECT cell; // about the point (0, 0)
    } const cases[] = {
        {0, TA_LEFT | TA_TOP, {0, 0, w, h}},      {0, TA_LEFT | TA_BOTTOM, {0, -h, w, 0}},
        {900, TA_LEFT | TA_TOP, {0, -w, h, 0}},   {900, TA_LEFT | TA_BOTTOM, {-h, -w, 0, 0}},
        {1800, TA_LEFT | TA_TOP, {-w, -h, 0, 0}}, {1800, TA_LEFT | TA_BOTTOM, {-w, 0, 0, h}},
        {2700, TA_LEFT | TA_TOP, {-h, 0, 0, w}},  {2700, TA_LEFT | TA_BOTTOM, {0, 0, h, w}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.escapement << " " << c.align);
        const RECT ink = Ink(Font(L"Arial", -30, c.escapement), L"HH", 150, 150, c.align);
        ASSERT_LT(ink.left, ink.right);
        EXPECT_GE(ink.left, 150 + c.cell.left - 2);
        EXPECT_GE(ink.top, 150 + c.cell.top - 2);
        EXPECT_LE(ink.right, 150 + c.cell.right + 2);
        EXPECT_LE(ink.bottom, 150 + c.cell.bottom + 2);
        // Along the text the ink covers most of the cell.
        const bool across = c.escapement % 1800 != 0;
        // The bounds above would also accept a small piece of the text, so the ink must reach
        // three quarters of its length.
        EXPECT_GT(across ? ink.bottom - ink.top : ink.right - ink.left, w * 3 / 4);
    }
}

TEST_F(GdiTextPixelsTest, SymbolFaceDrawsGreek)
{
    HDC symbol = Surface(100, 100), greek = Surface(100, 100);
    Select(symbol, Font(L"Symbol", -40));
    Select(greek, Font(L"DejaVu Sans", -40));
    // In the Symbol face the letter a stands for the Greek alpha, so it must give the same pixels
    // as U+03B1 drawn directly in DejaVu Sans.
    ASSERT_TRUE(TextOutW(symbol, 10, 10, L"a", 1));
    const wchar_t alpha[] = {0x03B1, 0};
    ASSERT_TRUE(TextOutW(greek, 10, 10, alpha, 1));
    EXPECT_TRUE(gfx::Image(symbol) == gfx::Image(greek));
    EXPECT_LT(gfx::Image(symbol).InkBox(0xFFFFFF).left, 100);
}

TEST_F(GdiTextPixelsTest, TextIgnoresTheRasterOperationAndSetsMonochromeBits)
{
    HDC copy = Surface(200, 60), xored = Surface(200, 60);
    for (HDC dc : {copy, xored})
    {
        Select(dc, Font(L"Arial", -30));
        SetTextColor(dc, RGB(200, 30, 40));
    }
    // If text followed the operation, XOR on white would give the complement of the text colour,
    // and the two pictures would differ.
    SetROP2(xored, R2_XORPEN);
    ASSERT_TRUE(TextOutW(copy, 5, 5, L"Wg", 2));
    ASSERT_TRUE(TextOutW(xored, 5, 5, L"Wg", 2));
    EXPECT_TRUE(gfx::Image(copy) == gfx::Image(xored));

    HDC mono = CreateCompatibleDC(nullptr);
    m_dcs.push_back(mono);
    // A new memory DC holds a monochrome bitmap, so a bitmap compatible with it has one bit per
    // pixel. It has to be created before another bitmap is selected.
    HBITMAP bitmap = CreateCompatibleBitmap(mono, 100, 40);
    m_objects.push_back(bitmap);
    SelectObject(mono, bitmap);
    Select(mono, Font(L"Arial", -30));
    SetBkMode(mono, TRANSPARENT);
    SetTextColor(mono, RGB(255, 255, 255));
    ASSERT_TRUE(TextOutW(mono, 5, 5, L"Wg", 2));
    // The bitmap is dark and the text white, so black is the background for the ink search.
    const RECT ink = gfx::Image(bitmap).InkBox(0);
    EXPECT_GT(ink.right - ink.left, 20);
}

// Inside a rectangular clip cairo draws the text onto the surface; inside any other clip it goes
// through a coverage mask. Both lay the same pixels.
TEST_F(GdiTextPixelsTest, TextDrawnDirectlyHasThePixelsOfTheCoverageMask)
{
    struct SCase
    {
        const wchar_t* face;
        LONG height, escapement;
        bool lines, opaque, clipped, world;
    } cases[] = {
        {L"Arial", -11, 0, false, false, false, false},   {L"Arial", -37, 0, true, false, false, false},
        {L"Tahoma", 20, 300, false, false, false, false}, {L"Symbol", -24, 900, false, true, false, false},
        {L"Arial", -18, 1800, true, false, false, false}, {L"Tahoma", -15, 2700, false, false, true, false},
        {L"Arial", -22, 3150, false, true, true, false},  {L"Arial", -16, 0, false, false, false, true},
    };
    for (const SCase& c : cases)
    {
        LOGFONTW lf = Font(c.face, c.height, c.escapement);
        // The case switches underline and strikeout together, so both kinds of line go through the
        // comparison.
        lf.lfUnderline = lf.lfStrikeOut = c.lines;
        HDC direct = Surface(240, 240), masked = Surface(240, 240);
        // An ellipse around the whole surface: not a rectangle, so the text goes through the mask.
        HRGN around = CreateEllipticRgn(-400, -400, 640, 640);
        // SelectClipRgn copies the region, so the original can be deleted at once. The ellipse is
        // a circle of radius 520 about (120, 120), and the corners of the surface are only some
        // 170 away, so it cuts nothing off.
        SelectClipRgn(masked, around);
        DeleteObject(around);
        const RECT clip{110, 95, 150, 160};
        for (HDC dc : {direct, masked})
        {
            Select(dc, lf);
            SetTextColor(dc, RGB(20, 120, 220));
            SetBkColor(dc, RGB(250, 200, 0));
            SetBkMode(dc, c.opaque ? OPAQUE : TRANSPARENT);
            if (c.world)
            {
                // SetWorldTransform works only in the advanced graphics mode, so the mode is set
                // first.
                SetGraphicsMode(dc, GM_ADVANCED);
                // 0.8 and 0.6 form a pure rotation, as 0.64 + 0.36 = 1, and the offsets are
                // fractions of pixels. The text point (117, 119) lands at x 93.6 - 71.4 + 30.5 =
                // 52.7 and y 70.2 + 95.2 - 12.25 = 153.15.
                const XFORM turn{0.8f, 0.6f, -0.6f, 0.8f, 30.5f, -12.25f};
                SetWorldTransform(dc, &turn);
            }
            ASSERT_TRUE(
                ExtTextOutW(dc, 117, 119, c.clipped ? ETO_CLIPPED : 0, &clip, L"Wg\u00D8 =15", 7, nullptr));
        }
        const gfx::Image image(direct);
        // Two blank surfaces would be equal too, so the direct one must hold some ink.
        EXPECT_FALSE(image.InkBox(0xFFFFFF).right == image.InkBox(0xFFFFFF).left) << c.face << c.height;
        EXPECT_TRUE(image == gfx::Image(masked)) << c.face << " " << c.height << " " << c.escapement;
    }
}

TEST_F(GdiTextPixelsTest, AdvancesPlaceEachCharacter)
{
    HDC natural = Surface(300, 60), spaced = Surface(300, 60);
    for (HDC dc : {natural, spaced})
        Select(dc, Font(L"Arial", -30));
    // The first advance puts the second letter at 5 + 100 = 105, which is where the natural
    // surface draws it by itself. The last advance moves no glyph.
    const int advances[] = {100, 100};
    ASSERT_TRUE(ExtTextOutW(spaced, 5, 5, 0, nullptr, L"II", 2, advances));
    ASSERT_TRUE(TextOutW(natural, 5, 5, L"I", 1));
    ASSERT_TRUE(TextOutW(natural, 105, 5, L"I", 1));
    EXPECT_TRUE(gfx::Image(natural) == gfx::Image(spaced));

    // ETO_OPAQUE fills the rectangle, ETO_CLIPPED keeps the text inside it.
    HDC dc = Surface(300, 60);
    Select(dc, Font(L"Arial", -30));
    SetBkColor(dc, RGB(0, 255, 0));
    const RECT rect{10, 10, 30, 40};
    // The text starts at x 5, left of the rectangle, so the clip has to cut it. The fill comes
    // from ETO_OPAQUE although the background mode is transparent.
    ASSERT_TRUE(ExtTextOutW(dc, 5, 5, ETO_OPAQUE | ETO_CLIPPED, &rect, L"WWWW", 4, nullptr));
    const gfx::Image image(dc);
    EXPECT_EQ(CRect(image.InkBox(0xFFFFFF)), CRect(rect));
    EXPECT_EQ(image.At(29, 39), RGB(0, 255, 0));
}

// A vector page keeps the font's own spacing of a run wherever that stays within a pixel of the
// places the rounded advances give; letter spacing stays as given.
TEST_F(GdiTextPixelsTest, GlyphsKeepTheFontsOwnAdvancesWithinAPixel)
{
    const LOGFONTW font = Font(L"Arial", -100);
    const wchar_t* text = L"HHHHHHHHHHHHHHHHHHHH";
    const int count = (int)wcslen(text);
    std::vector<int> rounded(count);
    std::vector<double> own(count);
    gfx::CharWidths(font, text, count, rounded.data());
    gfx::CharAdvances(font, text, count, own.data());
    // With whole advances the font's own places and the rounded ones would coincide and the test
    // would show nothing.
    ASSERT_GT(std::fabs(own[0] - rounded[0]), 0.05) << "the test needs an advance that is no whole pixel";
    // Thirty more pixels per character stand for letter spacing, which no font advance can match.
    std::vector<int> spaced(rounded);
    for (int& a : spaced)
        a += 30;
    for (const std::vector<int>* advances : {&rounded, &spaced})
    {
        gfx::STextRun run;
        gfx::LayoutText(font, text, count, advances->data(), run);
        // KeepFontAdvances changes the run in place, so the places from LayoutText are copied
        // first.
        const gfx::STextRun given = run;
        gfx::KeepFontAdvances(font, text, run);
        ASSERT_EQ(run.glyphs.size(), given.glyphs.size());
        int ownSpacing = 0;
        for (size_t i = 0; i < run.glyphs.size(); ++i)
        {
            EXPECT_LT(std::fabs(run.glyphs[i].x - given.glyphs[i].x), 1) << "glyph " << i;
            // The comparison is exact: a glyph counts only if its place is the previous one plus
            // the unrounded advance.
            if (i > 0 && run.glyphs[i].x == run.glyphs[i - 1].x + own[i - 1]) ++ownSpacing;
        }
        if (advances == &spaced)
            EXPECT_EQ(ownSpacing, 0);
        else
            EXPECT_GE(ownSpacing, count / 2);
        // The total width stays as laid out, so anything aligned by it does not move.
        EXPECT_EQ(run.width, given.width);
    }
}

TEST_F(GdiTextPixelsTest, FontFacesAndExtentsAreCached)
{
    HDC dc = Surface(100, 100);
    LOGFONTW lf = Font(L"Arial", -12);
    Select(dc, lf);
    // The first text loads the face, so the counter is read only after it.
    ASSERT_TRUE(TextOutW(dc, 0, 0, L"x", 1));
    const int before = gfx::FontFacesCreated();
    for (int i = 0; i < 1000; ++i)
    {
        // The angles go round through 0, 900, 1800 and 2700. Neither a new font handle nor a new
        // angle may create another face.
        lf.lfEscapement = lf.lfOrientation = (i % 4) * 900;
        HFONT font = CreateFontIndirectW(&lf);
        HGDIOBJ old = SelectObject(dc, font);
        ASSERT_TRUE(TextOutW(dc, 50, 50, L"label", 5));
        // The earlier font goes back into the DC because a selected font cannot be deleted. These
        // fonts are not in m_objects, so the loop deletes them itself.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    EXPECT_EQ(gfx::FontFacesCreated(), before);
}

TEST_F(GdiTextPixelsTest, PointFontAndStockGuiFont)
{
    LOGFONTW lf;
    // GetObjectW returns the number of bytes it stored, so the whole structure must have been
    // filled.
    ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, -11);
    // Stock objects belong to the system, and this implementation reports the attempt to delete
    // one as a failure.
    EXPECT_FALSE(DeleteObject(GetStockObject(DEFAULT_GUI_FONT)));
    CFont font;
    // The size is in tenths of a point: 8.4 points at 96 dots per inch are 8.4 * 96 / 72 = 11.2
    // pixels, rounded to 11 and stored as a negative character height.
    ASSERT_TRUE(font.CreatePointFont(84, L"Tahoma"));
    ASSERT_TRUE(font.GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
}
} // namespace

namespace
{
TEST_F(GdiTextPixelsTest, WithoutFontFilesTextKeepsItsCellAndDrawsNoGlyphs)
{
    // The font folder is redirected before the font is selected, so neither measuring nor drawing
    // finds the files linked by SetUp.
    SetEnv("STV_FOLDER_FONTS", Path("shell/EMPTY"));
    HDC dc = Surface(200, 60);
    Select(dc, Font(L"Arial", -20));
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"abc", 3, &size));
    EXPECT_GT(size.cx, 0);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 255));
    ASSERT_TRUE(TextOutW(dc, 10, 10, L"abc", 3));
    const gfx::Image image(dc);
    EXPECT_EQ(CRect(image.InkBox(0xFFFFFF)), CRect(10, 10, 10 + size.cx, 10 + size.cy));
    int glyphPixels = 0;
    // The cell is filled with blue while the text colour is left alone, so a pixel of any other
    // colour inside it would be part of a glyph.
    for (int y = 10; y < 10 + size.cy; ++y)
        for (int x = 10; x < 10 + size.cx; ++x)
            glyphPixels += image.At(x, y) != RGB(0, 0, 255);
    EXPECT_EQ(glyphPixels, 0);
}
} // namespace

namespace
{
TEST_F(GdiTextPixelsTest, AbsurdFontSizesStayInsideTheSurface)
{
    // The huge heights test the limits in both signs, 0 asks for a default height and -1 for a
    // character one pixel high. At 45 degrees the opaque cell is no upright rectangle and must be
    // cut to the surface as well.
    for (LONG height : {-100000000L, 100000000L, 0L, -1L})
    {
        HDC dc = Surface(50, 50);
        Select(dc, Font(L"Arial", height, 450));
        SetBkMode(dc, OPAQUE);
        EXPECT_TRUE(TextOutW(dc, 25, 25, L"Wg", 2)) << height;
        EXPECT_EQ(gfx::Image(dc).Width(), 50);
    }
}
} // namespace

} // namespace GdiTextPixelsTests

namespace GdiTextPixelsTests
{
// A text too large for the font engine (above 65535 pixels, in height or in width) is not drawn,
// and the face goes on drawing every later text; one at the largest size leaves it as well.
TEST_F(GdiTextPixelsTest, ATextTooLargeToDrawLeavesItsFaceDrawingLaterTexts)
{
    const struct
    {
        // -65535 is the largest height still allowed and -65536 the first beyond it. The pair -16
        // and 2000000 passes the limit through the width alone, and the last row is an ordinary
        // size.
        LONG height, width;
    } slucajevi[] = {{-65535, 0}, {-65536, 0}, {-1000000, 0}, {-16, 2000000}, {-16, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.height << " " << s.width);
        HDC dc = Surface(300, 100);
        Select(dc, Font(L"Arial", s.height, 0, s.width));
        // The call reports success even for a text that is too large to be drawn.
        EXPECT_TRUE(TextOutW(dc, 10, 10, L"12.5", 4));
        // The later text uses the same face at a normal size, so a face left in a bad state by the
        // call above would give a missing or too small ink box.
        const RECT ink = Ink(Font(L"Arial", -16), L"HHHH", 20, 20);
        EXPECT_GT(ink.right - ink.left, 30);
        EXPECT_GT(ink.bottom - ink.top, 8);
    }
}
} // namespace GdiTextPixelsTests
