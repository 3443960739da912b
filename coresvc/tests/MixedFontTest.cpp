/*
 * Checks the drawing and measuring of text that switches to the Symbol font at each #g mark. The
 * drawing calls recorded by the device context are compared run by run with extents measured
 * separately in each font, so positions are derived and not fixed numbers. Other tests cover
 * turned text, text that ends at its point, and the actual pixels. Drawing must also leave the
 * context's font and alignment as it found them.
 */
#include "coresvc/MixedFont.h"
#include "gfx/CDC.h"
#include "gfx/Image.h"
#include "os/CodePage.h"
#include "testkit/FontFolder.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <vector>

namespace MixedFontTests
{
namespace
{
// Arial (Liberation Sans) at 200 pixels: ascent 181, descent 42; its Symbol font (DejaVu Sans):
// ascent 186, descent 47.
class MixedFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test_fonts::Link(m_scratch.Path() / "fonts", "LiberationSans-Regular.ttf"));
        ASSERT_TRUE(test_fonts::Link(m_scratch.Path() / "fonts", "DejaVuSans.ttf"));
        // Set before any font is created, so that the fonts and all extents come from the two
        // files linked above and not from whatever the machine has installed.
        setenv("STV_FOLDER_FONTS", (m_scratch.Path() / "fonts").c_str(), 1);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        m_arial = MakeFont(L"Arial", 0);
        m_dc.SelectObject(m_arial.get());
    }
    void TearDown() override { unsetenv("STV_FOLDER_FONTS"); }

    std::unique_ptr<CFont> MakeFont(const wchar_t* face, LONG escapement)
    {
        LOGFONTW lf{};
        // A negative height asks for the character height without the internal leading, so ascent
        // plus descent, 181 + 42 = 223, exceeds 200.
        lf.lfHeight = -200;
        lf.lfWeight = FW_BOLD;
        lf.lfEscapement = escapement;
        wcscpy(lf.lfFaceName, face);
        auto font = std::make_unique<CFont>();
        font->CreateFontIndirect(&lf);
        return font;
    }

    // The extent of the text in the face, measured in a context of its own.
    CSize Plain(const wchar_t* face, const wchar_t* text)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        auto font = MakeFont(face, 0);
        dc.SelectObject(font.get());
        return dc.GetTextExtent(text);
    }

    CScratchFolder m_scratch;
    CDC m_dc;
    std::unique_ptr<CFont> m_arial;
};

struct SRun
{
    const wchar_t* text;
    bool symbol;
};

TEST_F(MixedFontTest, RunsBetweenMarksUseTheSymbolFont)
{
    // Every mark ends a run even if nothing stands before or after it, so two marks give three
    // runs and a text that starts with a mark has an empty Arial run first.
    struct SCase
    {
        const wchar_t* text;
        std::vector<SRun> runs;
    } cases[] = {
        {L"Ab1", {{L"Ab1", false}}},
        {L"d=#gf#g12", {{L"d=", false}, {L"f", true}, {L"12", false}}},
        {L"a#g", {{L"a", false}, {L"", true}}},
        {L"#gabc", {{L"", false}, {L"abc", true}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(os::WideToUtf8(c.text));
        // A fresh context for each case, so that the recorded calls belong to this text alone.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(m_arial.get());
        dc.SetTextAlign(TA_BASELINE);

        CMixedFont::TextOutW(&dc, CPoint(100, 50), c.text);
        std::vector<gfx::STextOut> calls = gfx::TextOutCalls(dc);
        ASSERT_EQ(calls.size(), c.runs.size());
        CSize sum(0, 0);
        for (size_t i = 0; i < calls.size(); ++i)
        {
            const SRun& run = c.runs[i];
            CSize extent = Plain(run.symbol ? L"Symbol" : L"Arial", run.text);
            EXPECT_EQ(calls[i].text, run.text);
            EXPECT_STREQ(calls[i].font.lfFaceName, run.symbol ? L"Symbol" : L"Arial");
            EXPECT_EQ(calls[i].font.lfWeight, FW_BOLD); // the Symbol font keeps the description
            EXPECT_EQ(calls[i].x, 100 + sum.cx);
            EXPECT_EQ(calls[i].y, run.symbol ? 50 - (186 - 181) : 50); // baselines line up
            EXPECT_EQ(calls[i].align, (UINT)TA_BASELINE);
            // Widths add up along the line, while the height is that of the tallest run.
            sum.cx += extent.cx;
            sum.cy = std::max(sum.cy, extent.cy);
        }
        EXPECT_EQ(CMixedFont::GetTextExtent(&dc, c.text), sum);
        EXPECT_EQ(CMixedFont::GetTextExtent2(&dc, c.text), sum);
        // The Symbol font was selected in between, so the caller's font has to be put back.
        EXPECT_EQ(dc.GetCurrentFont()->m_hObject, m_arial->m_hObject);
    }
}

TEST_F(MixedFontTest, RotatedTextFollowsTheEscapement)
{
    const int ab = Plain(L"Arial", L"ab").cx, c = Plain(L"Symbol", L"c").cx, d = Plain(L"Arial", L"d").cx;
    // The escapement is in tenths of a degree: 900 is a quarter turn, text running up the page.
    // Each run therefore moves y down by its width instead of moving x to the right.
    auto upward = MakeFont(L"Arial", 900);
    m_dc.SelectObject(upward.get());
    m_dc.SetTextAlign(TA_BASELINE);
    CPoint end;
    CMixedFont::TextOut2(&m_dc, CPoint(300, 400), L"ab#gc#gd", CMixedFont::eHorzStart, CMixedFont::eVertTop,
                         &end);

    std::vector<gfx::STextOut> calls = gfx::TextOutCalls(m_dc);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(CPoint(calls[0].x, calls[0].y), CPoint(300, 400));
    // The ascents differ by 186 - 181 = 5. Turned by 90 degrees, that shift lies along x, so the
    // Symbol run starts at 295 and y carries only the advance.
    EXPECT_EQ(CPoint(calls[1].x, calls[1].y), CPoint(300 + (181 - 186), 400 - ab)); // top offset
    EXPECT_EQ(CPoint(calls[2].x, calls[2].y), CPoint(300, 400 - ab - c));
    EXPECT_EQ(end, CPoint(300, 400 - ab - c - d));
    for (const gfx::STextOut& call : calls)
    {
        // TextOut2 draws with an alignment of its own, chosen from its arguments, and restores the
        // caller's TA_BASELINE afterwards.
        EXPECT_EQ(call.align, (UINT)(TA_TOP | TA_LEFT));
        EXPECT_EQ(call.font.lfEscapement, 900);
    }
    EXPECT_STREQ(calls[1].font.lfFaceName, L"Symbol");
    EXPECT_EQ(m_dc.GetTextAlign(), (UINT)TA_BASELINE);
    EXPECT_EQ(m_dc.GetCurrentFont()->m_hObject, upward->m_hObject);
}

TEST_F(MixedFontTest, TextEndingAtThePointOnItsBottom)
{
    const int ab = Plain(L"Arial", L"ab").cx, c = Plain(L"Symbol", L"c").cx, d = Plain(L"Arial", L"d").cx;
    const int whole = ab + c + d;
    CPoint end;
    CMixedFont::TextOut2(&m_dc, CPoint(1000, 400), L"ab#gc#gd", CMixedFont::eHorzEnd, CMixedFont::eVertBottom,
                         &end);
    std::vector<gfx::STextOut> calls = gfx::TextOutCalls(m_dc);
    ASSERT_EQ(calls.size(), 3u);
    // The point is where the text ends, so the total width has to be known before the first run
    // can be drawn.
    EXPECT_EQ(CPoint(calls[0].x, calls[0].y), CPoint(1000 - whole, 400));
    // The Symbol font's descent is 47 against 42, so its bottom goes 5 lower, to 405. Both
    // baselines then lie at 358: 405 - 47 and 400 - 42.
    EXPECT_EQ(CPoint(calls[1].x, calls[1].y), CPoint(1000 - whole + ab, 400 + (47 - 42))); // bottom offset
    EXPECT_EQ(CPoint(calls[2].x, calls[2].y), CPoint(1000 - whole + ab + c, 400));
    EXPECT_EQ(calls[0].align, (UINT)TA_BOTTOM);
    EXPECT_EQ(end, CPoint(1000 - whole, 400)); // where the text starts
    EXPECT_EQ(m_dc.GetTextAlign(), (UINT)(TA_TOP | TA_LEFT));
}
} // namespace

namespace
{
TEST_F(MixedFontTest, SymbolRunsShowGreekPixels)
{
    HDC mixed = gfx::CreateSurfaceDC(400, 400), greek = gfx::CreateSurfaceDC(400, 400);
    CDC dc;
    ASSERT_TRUE(dc.Attach(mixed));
    dc.SelectObject(m_arial.get());
    CMixedFont::TextOutW(&dc, CPoint(10, 10), L"#ga");
    // Releases the handle from the wrapper, since it is still read below and deleted at the end of
    // the test.
    dc.Detach();
    const std::vector<gfx::STextOut> calls = gfx::TextOutCalls(mixed);
    // An empty run before the mark, then the Symbol run.
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls[0].text, L"");
    const gfx::STextOut& run = calls[1];
    ASSERT_STREQ(run.font.lfFaceName, L"Symbol");

    // The same call with the Greek letter itself in the face the Symbol font is drawn with.
    LOGFONTW lf = run.font;
    // Only the face changes; size, weight, position and alignment are those of the recorded run,
    // so any difference in pixels comes from the letter or the font chosen.
    wcscpy(lf.lfFaceName, L"DejaVu Sans");
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(greek, font);
    SetTextAlign(greek, run.align);
    const wchar_t alpha[] = {0x03B1, 0};
    ASSERT_TRUE(TextOutW(greek, run.x, run.y, alpha, 1));
    // Without this check two blank images would also compare as equal.
    EXPECT_LT(gfx::Image(mixed).InkBox(0xFFFFFF).left, 400);
    EXPECT_TRUE(gfx::Image(mixed) == gfx::Image(greek));
    DeleteDC(mixed);
    DeleteDC(greek);
    // The font goes last, because GDI does not allow deleting one that is still selected into a
    // context.
    DeleteObject(font);
}
} // namespace

} // namespace MixedFontTests
