// The metafile devices: what a pass records, how the recording is played out, and the texts
// that a recording context hands to them.
#include "gfxcontext/BufferedEnhMetaFileDC.h"
#include "gfxcontext/BufferedGeneralizedMetaFileDC.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/TextMetaFile.h"
#include "gfxcontext/tests/EmfRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace BufferedGeneralizedMetaFileDCTests
{
namespace
{
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

struct SSurface
{
    SSurface(int w, int h)
    {
        dc.Attach(gfx::CreateSurfaceDC(w, h));
        // Played pictures leave untouched pixels as they were, so white later means that nothing
        // was drawn there.
        dc.PatBlt(0, 0, w, h, WHITENESS);
    }
    CDC dc;
};

// One pass over 20 x 20: erased red, then a black 3 x 3 square at (x, x).
void Pass(CBufferedDC& device, CDC& reference, int x)
{
    // InitializeDC starts a recording on the model of the reference device and DeinitializeDC
    // closes it. The tests play the picture only after that.
    device.InitializeDC(&reference, 20, 20, 0, CRect(), 0);
    device.EraseBackground(kRed, 0);
    CDC* dc = device.LockDC();
    dc->SelectStockObject(BLACK_BRUSH);
    dc->SelectStockObject(BLACK_PEN);
    // Rectangle leaves out the right and bottom edges: x = 8 covers pixels 8 to 10. With the pen
    // and brush both black, the square has no lighter inside.
    dc->Rectangle(x, x, x + 3, x + 3);
    device.UnlockDC();
    device.DeinitializeDC();
}

std::unique_ptr<CBufferedDC> Generalized()
{
    return std::unique_ptr<CBufferedDC>(
        CBufferedDC::Create(CBufferedDC::GeneralizedMetaFileDC, CBufferedDC::None));
}

TEST(BufferedGeneralizedMetaFileDCTest, BackgroundIsRecordedOnlyByTheEnhancedDevice)
{
    SSurface reference(20, 20);
    CBufferedEnhMetaFileDC enhanced(CBufferedDC::None);
    auto generalized = Generalized();
    // Create returns null for a target it cannot make, so the pointer is checked before the pass
    // dereferences it.
    ASSERT_TRUE(generalized);
    Pass(enhanced, reference.dc, 8);
    Pass(*generalized, reference.dc, 8);

    SSurface a(20, 20), b(20, 20);
    enhanced.Flush(&a.dc);
    generalized->Flush(&b.dc);
    // Pixel (1, 1) lies outside the square and shows only what EraseBackground left. The
    // generalized device records nothing for it, so its surface stays white there.
    EXPECT_EQ(kRed, a.dc.GetPixel(1, 1));
    EXPECT_EQ(kWhite, b.dc.GetPixel(1, 1));
    EXPECT_EQ(RGB(0, 0, 0), a.dc.GetPixel(9, 9));
    EXPECT_EQ(RGB(0, 0, 0), b.dc.GetPixel(9, 9));
}

TEST(BufferedGeneralizedMetaFileDCTest, EachPassReplacesThePicture)
{
    SSurface reference(20, 20);
    auto device = Generalized();
    Pass(*device, reference.dc, 2);
    // The first square covers pixels 2 to 4 and the second 12 to 14. If recordings were added up,
    // (3, 3) would be black after the Flush.
    Pass(*device, reference.dc, 12);
    SSurface out(20, 20);
    device->Flush(&out.dc);
    EXPECT_EQ(kWhite, out.dc.GetPixel(3, 3));
    EXPECT_EQ(RGB(0, 0, 0), out.dc.GetPixel(13, 13));
    // The size of the last pass is still known after the pass has been closed.
    EXPECT_EQ(CSize(20, 20), device->GetBufferSize());
}

TEST(BufferedGeneralizedMetaFileDCTest, FlushesPlayThePictureWhereAsked)
{
    SSurface reference(20, 20);
    auto device = Generalized();
    Pass(*device, reference.dc, 2);
    const struct
    {
        const char* name;
        std::function<void(CDC*)> flush;
        // A pixel that must be black and one that must stay white. The recorded square covers 2 to
        // 4, so panning by 5 moves it to 7 to 9: (8, 8) turns black and (3, 3) stays white.
        CPoint black, white;
    } cases[] = {
        {"panned by (5, 5)", [&](CDC* dc) { device->FlushPanned(dc, CPoint(5, 5)); }, CPoint(8, 8),
         CPoint(3, 3)},
        {"zoomed: offset ignored", [&](CDC* dc) { device->FlushZoomed(dc, CPoint(5, 5), 0); }, CPoint(3, 3),
         CPoint(8, 8)},
        {"region to (10, 10) from (0, 0)",
         [&](CDC* dc) { device->FlushRegionTo(dc, CPoint(10, 10), CSize(20, 20), CPoint(0, 0)); },
         CPoint(13, 13), CPoint(3, 3)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new white surface for each case, so that no earlier picture shows through. It is
        // larger than the recording, which leaves room for the shift by 10.
        SSurface out(30, 30);
        c.flush(&out.dc);
        EXPECT_EQ(RGB(0, 0, 0), out.dc.GetPixel(c.black));
        EXPECT_EQ(kWhite, out.dc.GetPixel(c.white));
    }
}

TEST(BufferedGeneralizedMetaFileDCTest, FlushRegionFromCopiesIntoTheRecording)
{
    SSurface reference(20, 20), source(20, 20);
    source.dc.FillSolidRect(0, 0, 4, 4, kRed);
    auto device = Generalized();
    device->InitializeDC(&reference.dc, 20, 20, 0, CRect(), 0);
    // Called between InitializeDC and DeinitializeDC, so the copied pixels become part of the
    // recording. The red square lands on pixels 10 to 13.
    device->FlushRegionFrom(&source.dc, CPoint(0, 0), CSize(4, 4), CPoint(10, 10));
    // An empty region must be accepted and leave no mark. The source is red at that corner, so a
    // stray copy would colour the pixels near (1, 1).
    device->FlushRegionFrom(&source.dc, CPoint(0, 0), CSize(0, 4), CPoint(0, 0));
    device->DeinitializeDC();
    SSurface out(20, 20);
    device->Flush(&out.dc);
    EXPECT_EQ(kRed, out.dc.GetPixel(11, 11));
    EXPECT_EQ(kWhite, out.dc.GetPixel(1, 1));
}

// A type-2 context over 100 x 100 world units on 100 x 100 pixels.
struct SRecording
{
    explicit SRecording(CGfxContext::Type type)
        : gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 100)), type, CGraphicDevice(CRect(0, 0, 100, 100)), 0)
    {
        gc.SetBackgroundColor(kWhite);
    }
    void Pass(const wchar_t* text)
    {
        // The order matters: the pass is opened, a pen or font is selected before it is used, and
        // DeinitializeDC closes the recording before the tests ask for it.
        gc.InitializePaintDC(&reference.dc, 1.0);
        pgLinija line;
        line.m_crBoja = 0;
        gc.SelectPen(line);
        gc.Line(CTacka2d(10, 50), CTacka2d(90, 50));
        pgTekst font;
        font.m_dVisina = 12;
        font.m_bVisinaUPikselima = 1;
        gc.SelectFont(font, L"Arial", 0, 1);
        // World y grows upwards over 100 units on 100 pixels, so the text's bottom at y = 10 is 10
        // pixels above the lower edge, at about pixel row 90.
        gc.Text(text, CTacka2d(10, 10), TA_LEFT | TA_BOTTOM);
        gc.DeinitializeDC();
    }
    // Declared before the context and therefore destroyed after it, so the device given to the
    // context in Pass outlives it.
    SSurface reference{100, 100};
    CGfxContext gc;
};

TEST(BufferedGeneralizedMetaFileDCTest, TypeTwoRecordsItsTextsAndTypeOneDrawsThem)
{
    SRecording two(CGfxContext::MetaFileWithTexts), one(CGfxContext::MetaFile);
    two.Pass(L"WWW");
    one.Pass(L"WWW");
    CGeneralizedMetaFile a, b;
    CTextFnCallVarArgArray callsA, callsB;
    // Fills two results at once: the picture with its text commands, and the arguments that belong
    // to those commands.
    ASSERT_EQ(1, two.gc.GetGeneralizedMetaFile(a, callsA));
    ASSERT_EQ(1, one.gc.GetGeneralizedMetaFile(b, callsB));

    const auto recordsA = emf_records::RecordsOf(a.GetEnhMetaFileW());
    const auto recordsB = emf_records::RecordsOf(b.GetEnhMetaFileW());
    // Find gives an empty string when there is no such record. With type two the text must not be
    // in the enhanced metafile, or it would be drawn twice when the texts are played.
    EXPECT_EQ("", emf_records::Find(recordsA, EMR_EXTTEXTOUTW));
    EXPECT_NE("", emf_records::Find(recordsB, EMR_EXTTEXTOUTW));
    EXPECT_EQ(1, a.HasGDI());
    EXPECT_EQ(1, a.HasText());
    EXPECT_EQ(0, b.HasText());

    CTextMetaFile const& texts = a.GetTextMetaFile();
    // The commands and their call arguments are parallel arrays. Index 1 is the text in both: the
    // string and flags come from the command, the position from the arguments.
    ASSERT_EQ(2, texts.GetCommandCount());
    ASSERT_EQ(2, callsA.Size());
    EXPECT_EQ(CTextMetaFile::TextCmd, texts.GetCommand(1));
    EXPECT_EQ(L"WWW", texts.GetArg(1).m_Text);
    EXPECT_EQ((unsigned)(TA_LEFT | TA_BOTTOM), texts.GetArg(1).m_nFlags);
    EXPECT_TRUE(callsA[1].m_Position == CTacka2d(10, 10));
    EXPECT_EQ(0, callsB.Size());
    EXPECT_NEAR(100, a.GetViewInfo().GetWorldWindow().GetMaxTeme().GetX(), 1e-9);
}

TEST(BufferedGeneralizedMetaFileDCTest, ASecondPassKeepsOnlyItsOwnTexts)
{
    SRecording rec(CGfxContext::MetaFileWithTexts);
    rec.Pass(L"first");
    // The same context records again. Two commands below, not four, show that the texts of the
    // first pass were dropped.
    rec.Pass(L"second");
    CGeneralizedMetaFile gmf;
    CGmfVarArg calls;
    rec.gc.GetGeneralizedMetaFile(gmf, calls.GetTextVarArg());
    CTextMetaFile const& texts = gmf.GetTextMetaFile();
    ASSERT_EQ(2, texts.GetCommandCount());
    ASSERT_EQ(texts.GetCommandCount(), calls.GetTextVarArg().Size());
    EXPECT_EQ(L"second", texts.GetArg(1).m_Text);

    // And it plays: the text goes to a context that draws it.
    SSurface out(100, 100);
    // The three rectangles are equal, so the picture is played at its own size and the pixel
    // positions of the recording hold.
    gmf.Play(&out.dc, CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), calls, nullptr,
             CGeneralizedMetaFile::DrawContent, 0.0, 0);
    int dark = 0;
    // The searched band lies around the text near the lower edge. The horizontal line at pixel row
    // 50 is outside it, so the dark pixels found can only be text.
    for (int x = 5; x < 60; ++x)
        for (int y = 80; y < 100; ++y)
            dark += out.dc.GetPixel(x, y) != kWhite;
    // Only some ink is required, because the exact shapes depend on the installed fonts.
    EXPECT_GT(dark, 0);
}
// A common form for the two kinds of pen record, so the tests need not care which call made the
// pen.
struct SPen
{
    DWORD style;
    DWORD width;
    COLORREF colour;
};

// The pens that a type-1 pass records after the style's first one.
std::vector<SPen> RecordedPens(std::function<void(CGfxContext&)> const& draw)
{
    SRecording rec(CGfxContext::MetaFile);
    rec.gc.InitializePaintDC(&rec.reference.dc, 1.0);
    draw(rec.gc);
    rec.gc.DeinitializeDC();
    CGeneralizedMetaFile gmf;
    CTextFnCallVarArgArray calls;
    rec.gc.GetGeneralizedMetaFile(gmf, calls);
    std::vector<SPen> pens;
    for (auto const& r : emf_records::RecordsOf(gmf.GetEnhMetaFileW()))
    {
        emf_records::CRecord record(r);
        if (emf_records::TypeOf(r) == EMR_EXTCREATEPEN)
        {
            // An extended pen stores its width as one number, while the plain pen below stores a
            // point of which only x counts.
            EXTLOGPEN32 const& p = record.as<EMREXTCREATEPEN>()->elp;
            pens.push_back({p.elpPenStyle, p.elpWidth, p.elpColor});
        }
        if (emf_records::TypeOf(r) == EMR_CREATEPEN)
        {
            LOGPEN const& p = record.as<EMRCREATEPEN>()->lopn;
            pens.push_back({p.lopnStyle, (DWORD)p.lopnWidth.x, p.lopnColor});
        }
    }
    // The first pen belongs to the style and not to the drawing under test. Erasing from an empty
    // vector is undefined, hence the check.
    if (!pens.empty()) pens.erase(pens.begin());
    return pens;
}

TEST(BufferedGeneralizedMetaFileDCTest, PensOfAMetafileAreNewAndPhysical)
{
    // A world-unit width is a length on paper, x 100: 0.0005 m is 50 mm, 189 pixels at 96 dpi.
    pgLinija line;
    // Worked out: 0.0005 * 100 = 0.05 m = 50 mm, and 50 / 25.4 * 96 = 188.98, which rounds to 189.
    line.m_dDebljina = 0.0005;
    line.m_bDebljinaUPikselima = 0;
    line.m_crBoja = RGB(1, 2, 3);
    const auto pens = RecordedPens(
        [&](CGfxContext& gc)
        {
            gc.SelectPen(line);
            gc.Line(CTacka2d(10, 10), CTacka2d(90, 10));
            // The same line is selected again on purpose. Two recorded pens show that the second
            // selection makes its own pen instead of reusing the first.
            gc.SelectPen(line);
            gc.Line(CTacka2d(10, 20), CTacka2d(90, 20));
        });
    ASSERT_EQ(2u, pens.size());
    for (auto const& pen : pens)
    {
        EXPECT_NEAR(189, (int)pen.width, 1);
        EXPECT_EQ(RGB(1, 2, 3), pen.colour);
    }

    // The selection line: black, dotted, 0.0002 m (76 pixels); the style's line comes back.
    const auto selected = RecordedPens(
        [&](CGfxContext& gc)
        {
            gc.SelectPen(line);
            gc.LineSelected(CTacka2d(10, 10), CTacka2d(90, 10), CGfxContext::Selected);
            gc.Line(CTacka2d(10, 20), CTacka2d(90, 20));
        });
    // The order is the style's pen, the selection pen, then the style's pen again, made anew for
    // the last Line. The width in the middle is 20 / 25.4 * 96 = 75.6, about 76 pixels.
    ASSERT_EQ(3u, selected.size());
    EXPECT_EQ(0u, selected[1].colour);
    EXPECT_NEAR(76, (int)selected[1].width, 1);
    // A dotted pen can be recorded with its own dash pattern or with the system's dots, so both
    // are accepted. The mask removes the bits for pen type, caps and joins before the comparison.
    EXPECT_TRUE((selected[1].style & PS_STYLE_MASK) == PS_USERSTYLE ||
                (selected[1].style & PS_STYLE_MASK) == PS_DOT);
    EXPECT_EQ(RGB(1, 2, 3), selected.back().colour);
}
} // namespace
} // namespace BufferedGeneralizedMetaFileDCTests
