// The record filters: pen widths, monochrome brushes for finer devices, text attributes, their
// chains, and records whose counts and offsets do not fit them.
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/ReferenceDC.h"
#include "EmfRecords.h"
#include "testkit/TempFolderTest.h"
#include "gfx/PdfPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace EnhMetaFileFiltersTests
{
namespace
{
using namespace emf_records;

const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);
// Device units per metre at which a 100-pixel rectangle shows a 100-pixel frame.
const double kOwnScale = 100 / 0.02646;

// Records small drawings in memory and plays them through the filters. A capture as the innermost
// filter shows the altered records, and m_screen as the target shows the pixels.
class EnhMetaFileFiltersTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // A surface of 200 x 200, larger than the 100 x 100 that the plays fill.
        m_screen.Attach(gfx::CreateSurfaceDC(200, 200));
        m_screen.FillSolidRect(0, 0, 200, 200, kWhite);
    }

    // Records whatever draw does in one go. The DC belongs to the metafile and is released before
    // anything is played, so draw must not keep it.
    void Record(CEnhMetaFile& emf, std::function<void(CDC&)> const& draw, CRect frame = CRect(0, 0, 100, 100))
    {
        CMetaFileDC* dc = emf.GetMetaFileDC(&m_ref, frame);
        draw(*dc);
        emf.ReleaseMetaFileDC(dc);
    }

    // The records of each type that reached the capture, in order.
    static std::vector<std::string> OfType(CCapture const& capture, DWORD type)
    {
        // Copies of the records, so the typed pointers the tests take into them stay valid as long
        // as the returned list does.
        std::vector<std::string> out;
        for (auto const& r : capture.records)
            if (TypeOf(r) == type) out.push_back(r);
        return out;
    }

    CReferenceDC m_ref;
    CDC m_screen;
};

// Pens of width 0 and 250, a user-styled pen of width 250 with dashes 300 and 549.
void Pens(CDC& dc)
{
    // Width 0 asks for the thinnest line and has to stay 0 when scaled, while 250 shows the
    // rounding.
    for (int width : {0, 250})
    {
        CPen pen(PS_SOLID, width, kBlack);
        CPen* old = dc.SelectObject(&pen);
        dc.LineTo(5, 5);
        // The old pen goes back before pen is destructed at the end of the loop body, as GDI does
        // not delete an object still selected.
        dc.SelectObject(old);
    }
    LOGBRUSH lb{BS_SOLID, kBlack, 0};
    // PS_USERSTYLE takes its dash and gap lengths from this array, and the 2 in the call below has
    // to match its length.
    const DWORD dashes[] = {300, 549};
    CPen styled;
    styled.Attach(::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 250, &lb, 2, dashes));
    CPen* old = dc.SelectObject(&styled);
    dc.LineTo(9, 9);
    dc.SelectObject(old);
}

// At its own size the scale is 0.01. It is divided by the larger of the two stretches: a 100 x 100
// frame shown at 200 x 100 is stretched by 2 and 1, which gives 0.01 / 2 = 0.005. The wide frame,
// 100 x 50, shown at 100 x 100 comes to the same.
TEST_F(EnhMetaFileFiltersTest, PenScaleFollowsTheTighterSide)
{
    CEnhMetaFile square, wide;
    Record(square, [](CDC& dc) { dc.LineTo(5, 5); });
    Record(
        wide, [](CDC& dc) { dc.LineTo(5, 5); }, CRect(0, 0, 100, 50));
    const struct
    {
        // A reference, so both metafiles must outlive the table.
        CEnhMetaFile const& emf;
        CRect rect;
        double penScale;
    } cases[] = {
        {square, CRect(0, 0, 100, 100), 0.01},  {square, CRect(0, 0, 200, 100), 0.005},
        {square, CRect(0, 0, 100, 200), 0.005}, {wide, CRect(0, 0, 100, 100), 0.005},
        {wide, CRect(0, 0, 100, 50), 0.01},
    };
    for (auto const& c : cases)
        EXPECT_NEAR(c.penScale, CEMFFilterPenWidth(c.emf, nullptr, c.rect, kOwnScale, nullptr).GetPenScale(),
                    1e-12)
            << c.rect.Width() << "x" << c.rect.Height();
}

TEST_F(EnhMetaFileFiltersTest, PenWidthsAndDashesScaled)
{
    CEnhMetaFile emf;
    Record(emf, Pens);
    CCapture capture;
    // The capture is the inner filter: it receives what the pen filter passes on, and nothing is
    // drawn on the screen DC.
    CEMFFilterPenWidth filter(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, &capture);
    emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), filter);

    const auto pens = OfType(capture, EMR_CREATEPEN);
    ASSERT_EQ(2u, pens.size());
    EXPECT_EQ(0, ((EMRCREATEPEN const*)pens[0].data())->lopn.lopnWidth.x);
    // 250 * 0.01 = 2.5, which is rounded up to 3.
    EXPECT_EQ(3, ((EMRCREATEPEN const*)pens[1].data())->lopn.lopnWidth.x);
    const auto ext = OfType(capture, EMR_EXTCREATEPEN);
    ASSERT_EQ(1u, ext.size());
    auto const* styled = (EMREXTCREATEPEN const*)ext[0].data();
    EXPECT_EQ(3u, styled->elp.elpWidth);
    ASSERT_EQ(2u, styled->elp.elpNumEntries);
    EXPECT_EQ(3u, styled->elp.elpStyleEntry[0]);
    // 549 * 0.01 = 5.49 becomes 5, and 300 became 3. The structure declares one entry and the rest
    // follow it in memory, hence the step through the address of the first.
    EXPECT_EQ(5u, (&styled->elp.elpStyleEntry[0])[1]);
    // Every other record passes unchanged.
    const auto original = RecordsOf(emf);
    // Equal counts mean that nothing was dropped or added, and they let the loop pair the records
    // by index.
    ASSERT_EQ(original.size(), capture.records.size());
    for (size_t i = 0; i < original.size(); ++i)
    {
        if (TypeOf(original[i]) != EMR_CREATEPEN && TypeOf(original[i]) != EMR_EXTCREATEPEN)
        {
            EXPECT_EQ(original[i], capture.records[i]) << i;
        }
    }

    // A solid extended pen keeps its entries.
    CRecord solid(Find(original, EMR_EXTCREATEPEN));
    // Only the style is altered. The record still carries its two entries, but a solid pen has no
    // use for them, so the filter must scale the width and leave 300 and 549 alone.
    solid.as<EMREXTCREATEPEN>()->elp.elpPenStyle = PS_GEOMETRIC | PS_SOLID;
    // Called without a play, so there is no handle table. That works here because the capture at
    // the end uses neither the table nor the count.
    filter.FilterFn(m_screen.m_hDC, nullptr, solid.get(), 4);
    auto const* kept = (EMREXTCREATEPEN const*)capture.records.back().data();
    EXPECT_EQ(3u, kept->elp.elpWidth);
    EXPECT_EQ(300u, kept->elp.elpStyleEntry[0]);
    EXPECT_EQ(549u, (&kept->elp.elpStyleEntry[0])[1]);
}

TEST_F(EnhMetaFileFiltersTest, FilteredPlayDrawsPensAtTheirSize)
{
    // A pen recorded a hundred times too wide.
    CEnhMetaFile emf;
    Record(emf,
           [](CDC& dc)
           {
               // Unfiltered, the pen reaches 200 pixels to each side of y = 50 and so covers y =
               // 10. Filtered it is 400 * 0.01 = 4 pixels wide, which covers y = 50 but neither y
               // = 10 nor y = 56.
               CPen pen(PS_SOLID, 400, kBlack);
               CPen* old = dc.SelectObject(&pen);
               dc.MoveTo(10, 50);
               dc.LineTo(90, 50);
               dc.SelectObject(old);
           });
    emf.Play(&m_screen, CRect(0, 0, 100, 100));
    EXPECT_EQ(kBlack, m_screen.GetPixel(50, 10));

    m_screen.FillSolidRect(0, 0, 200, 200, kWhite);
    // With no inner filter, the last filter in the chain plays the record on the DC itself.
    CEMFFilterPenWidth filter(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, nullptr);
    emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), filter);
    EXPECT_EQ(kWhite, m_screen.GetPixel(50, 10));
    EXPECT_EQ(kBlack, m_screen.GetPixel(50, 50));
    EXPECT_EQ(kWhite, m_screen.GetPixel(50, 56));

    // The report's re-recording: text attributes in front of pen widths.
    CEnhMetaFile box;
    Record(box, [](CDC& dc) { dc.Rectangle(10, 10, 50, 40); });
    m_screen.FillSolidRect(0, 0, 200, 200, kWhite);
    pgTekstSaImenomFonta style(pgTekst(), L"Arial");
    // Built before the text filter, which points to it, and it has to live until the play is over.
    CEMFFilterPenWidth pens(box, nullptr, CRect(0, 0, 100, 100), kOwnScale, nullptr);
    CEMFFilterTextAttrib texts(box, nullptr, CRect(0, 0, 100, 100), kOwnScale, style, CFontFlagsEMFFilter(1),
                               &pens);
    box.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), texts);
    // Points on the top and the left side, then one inside. The outline shows that records which
    // neither filter has to alter still get through the whole chain and are drawn.
    EXPECT_EQ(kBlack, m_screen.GetPixel(30, 10));
    EXPECT_EQ(kBlack, m_screen.GetPixel(10, 30));
    EXPECT_EQ(kWhite, m_screen.GetPixel(30, 30));
}

// Fixes the enlargement through the base's protected member, so a ratio of exactly 2 can be tested
// without a device of that resolution.
class CBrushAtRatio : public CEMFFilterBrushPrint
{
public:
    CBrushAtRatio(double ratio, AEnhMetaFileFilter const* inner) : CEMFFilterBrushPrint(inner)
    {
        m_dRatio = ratio;
    }
};

bool Bit(BYTE const* bits, int stride, int x, int y)
{
    // Eight pixels share a byte and the leftmost is the highest bit. For x = 10 that is byte 1 of
    // the row, shifted right by 7 - 2 = 5.
    return (bits[y * stride + x / 8] >> (7 - x % 8)) & 1;
}

TEST_F(EnhMetaFileFiltersTest, MonochromeBrushEnlargedForFinerDevices)
{
    CEnhMetaFile emf;
    Record(emf, PatternBrush);
    const std::string original = Find(RecordsOf(emf), EMR_CREATEMONOBRUSH);
    // A fatal check, because everything below reads the record's fields through a pointer into
    // this string.
    ASSERT_FALSE(original.empty());
    auto const* source = (EMRCREATEMONOBRUSH const*)original.data();

    // On a device of the screen's resolution it passes unchanged.
    {
        CCapture capture;
        CEMFFilterBrushPrint filter(&capture);
        emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), filter);
        // The ratio is 1 on this surface, so the whole list must match byte for byte, the brush
        // included.
        EXPECT_EQ(RecordsOf(emf), capture.records);
    }

    CCapture capture;
    CBrushAtRatio twice(2, &capture);
    // The temporary record lives until the end of the statement, which is long enough as the
    // capture stores its own copy of the bytes.
    twice.FilterFn(m_screen.m_hDC, nullptr, CRecord(original).get(), 4);
    ASSERT_EQ(1u, capture.records.size());
    auto const* made = (EMRCREATEMONOBRUSH const*)capture.records[0].data();
    auto const* info = (BITMAPINFOHEADER const*)(capture.records[0].data() + made->offBmi);
    EXPECT_EQ(16, info->biWidth);
    EXPECT_EQ(16, info->biHeight);
    // Rows of a bitmap are padded to 4 bytes. Sixteen pixels need 2 bytes and take 4, so 16 rows
    // make 64.
    EXPECT_EQ(64u, info->biSizeImage);
    EXPECT_EQ(64u, made->cbBits);
    // The source has 8 rows of 4 bytes, 32 in all. The bits grow to 64, so the record grows by the
    // difference.
    EXPECT_EQ(source->emr.nSize + 32, made->emr.nSize);
    EXPECT_EQ(source->ihBrush, made->ihBrush);
    // Header and colour table keep their size, so the bits still start at the same place.
    EXPECT_EQ(source->offBits, made->offBits);
    // The colour table is the source's.
    EXPECT_EQ(original.substr(source->offBmi + 40, source->cbBmi - 40),
              capture.records[0].substr(made->offBmi + 40, made->cbBmi - 40));
    auto const* from = (BYTE const*)original.data() + source->offBits;
    auto const* to = (BYTE const*)capture.records[0].data() + made->offBits;
    // Each source pixel becomes a block of 2 x 2: the target's (5, 3) must equal the source's (2,
    // 1). The stride is 4 on both sides because of the padding.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(Bit(from, 4, x / 2, y / 2), Bit(to, 4, x, y)) << x << "," << y;

    // Played on a 600-dpi printer the chain enlarges it 6.25 times.
    CDC printer;
    // The page is 210 x 297 and the output goes to the test's own temporary folder.
    ASSERT_TRUE(printer.Attach(gfx::CreatePdfPrinterDC(os::Utf8ToWide(Path("p.pdf")), 210, 297)));
    CCapture printed;
    CEMFFilterBrushPrint filter(&printed);
    emf.PlayWithFilter(&printer, CRect(0, 0, 100, 100), filter);
    const auto brushes = OfType(printed, EMR_CREATEMONOBRUSH);
    ASSERT_EQ(1u, brushes.size());
    auto const* big = (EMRCREATEMONOBRUSH const*)brushes[0].data();
    // 8 * 6.25 = 50 pixels.
    EXPECT_EQ(50, ((BITMAPINFOHEADER const*)(brushes[0].data() + big->offBmi))->biWidth);
}

// Fonts of height -10 with a three-character text, a one-character text, then a stock font
// and the three characters again.
void Texts(CDC& dc)
{
    // Zeroed first, so the weight is recorded as 0. A later test relies on this to see that the
    // weight was left alone.
    LOGFONTW lf{};
    // A negative height asks for the height of the characters and not of the whole cell; the
    // filter has to keep the sign.
    lf.lfHeight = -10;
    wcscpy(lf.lfFaceName, L"Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    // Explicit advances in place of the font's own, so the recorded numbers are the same whichever
    // font is found.
    const int three[] = {10, 20, 30}, one[] = {7};
    dc.ExtTextOut(0, 0, 0, nullptr, L"abc", 3, three);
    dc.ExtTextOut(0, 20, 0, nullptr, L"x", 1, one);
    // Selects a stock object, for which no font record was created in the metafile. The text after
    // it shows what the filter does when it has no new height to go by.
    dc.SelectStockObject(SYSTEM_FONT);
    dc.ExtTextOut(0, 40, 0, nullptr, L"abc", 3, three);
    dc.SelectObject(old);
}

// Reads the advances of a text record. It trusts the count and the offset, so it is meant for
// records that are known to fit.
std::vector<int> Advances(std::string const& record)
{
    auto const* text = (EMREXTTEXTOUTW const*)record.data();
    std::vector<int> dx(text->emrtext.nChars);
    // Copied bytewise, so the offset need not be a multiple of 4.
    std::memcpy(dx.data(), record.data() + text->emrtext.offDx, 4 * dx.size());
    return dx;
}

pgTekstSaImenomFonta Style(double pixels)
{
    pgTekst t;
    t.m_dVisina = pixels;
    // Makes the height above count as pixels, which is how it can be set against the recorded 10.
    t.m_bVisinaUPikselima = 1;
    t.m_crBoja = kRed;
    t.m_bBold = 1;
    return pgTekstSaImenomFonta(t, L"Courier");
}

// The ratio is the style's height over the recorded 10. A ratio of 1.4 leaves the advances alone
// and 1.5 already doubles them, while 0.5 halves them. The font itself takes the exact height in
// each case.
TEST_F(EnhMetaFileFiltersTest, TextAdvancesFollowTheFontRatio)
{
    CEnhMetaFile emf;
    Record(emf, Texts);
    const struct
    {
        double height; // the style's, against a recorded 10
        std::vector<int> three;
    } cases[] = {
        {14, {10, 20, 30}},
        {15, {20, 40, 60}},
        {5, {5, 10, 15}},
        {10, {10, 20, 30}},
    };
    for (auto const& c : cases)
    {
        CFontFlagsEMFFilter flags(0);
        // Height alone is switched on; the style is also bold, red and of another face, and none
        // of that may come through.
        flags.m_bHeight = 1;
        CCapture capture;
        CEMFFilterTextAttrib filter(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, Style(c.height), flags,
                                    &capture);
        emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), filter);
        const auto texts = OfType(capture, EMR_EXTTEXTOUTW);
        ASSERT_EQ(3u, texts.size());
        EXPECT_EQ(c.three, Advances(texts[0])) << c.height;
        // A text of one character keeps its advance at any ratio, even where the others double.
        EXPECT_EQ(std::vector<int>{7}, Advances(texts[1])) << c.height;
        // The stock font leaves the ratio as it was.
        EXPECT_EQ(c.three, Advances(texts[2])) << c.height;
        const std::string fontRecord = Find(capture.records, EMR_EXTCREATEFONTINDIRECTW);
        auto const* font = (EMREXTCREATEFONTINDIRECTW const*)fontRecord.data();
        EXPECT_EQ(-(LONG)c.height, font->elfw.elfLogFont.lfHeight);
        // The recorded 0 and not bold, since the weight flag is off.
        EXPECT_EQ(0, font->elfw.elfLogFont.lfWeight);
    }
}

TEST_F(EnhMetaFileFiltersTest, TextAttributesAndColour)
{
    CEnhMetaFile emf;
    Record(emf, Texts);
    const auto original = RecordsOf(emf);

    // No flags: every record unchanged.
    {
        CCapture capture;
        // The style differs from the recording in every attribute, so a filter that ignored its
        // flags would show up here.
        CEMFFilterTextAttrib filter(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, Style(15),
                                    CFontFlagsEMFFilter(0), &capture);
        emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), filter);
        EXPECT_EQ(original, capture.records);
        for (COLORREF c : capture.textColours)
            EXPECT_EQ(kBlack, c);
    }

    // Every flag: the style's face, weight and height, and its colour during each text only.
    CCapture capture;
    // The 1 turns on all the flags, where the 0 above turned them off.
    CEMFFilterTextAttrib filter(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, Style(15),
                                CFontFlagsEMFFilter(1), &capture);
    emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), filter);
    // Fatal, because the loop uses one index for the recorded list, the captured list and the text
    // colours.
    ASSERT_EQ(original.size(), capture.records.size());
    for (size_t i = 0; i < original.size(); ++i)
    {
        const DWORD type = TypeOf(original[i]);
        // The capture notes the DC's colour while the record passes. Red must be set just before a
        // text and taken back right after it, so every other record sees black.
        EXPECT_EQ(type == EMR_EXTTEXTOUTW ? kRed : kBlack, capture.textColours[i]) << i;
        if (type != EMR_EXTTEXTOUTW && type != EMR_EXTCREATEFONTINDIRECTW)
        {
            EXPECT_EQ(original[i], capture.records[i]) << i;
        }
    }
    const std::string fontRecord = Find(capture.records, EMR_EXTCREATEFONTINDIRECTW);
    auto const* font = (EMREXTCREATEFONTINDIRECTW const*)fontRecord.data();
    EXPECT_EQ(-15, font->elfw.elfLogFont.lfHeight);
    // The style asks for bold, so the recorded weight of 0 must have been replaced.
    EXPECT_EQ(FW_BOLD, font->elfw.elfLogFont.lfWeight);
    EXPECT_EQ(u"Courier", std::u16string((char16_t const*)font->elfw.elfLogFont.lfFaceName));
}

// Each case spoils one size, count or offset of a good record, and the chain has to hand it on
// byte for byte without reading or writing outside it.
TEST_F(EnhMetaFileFiltersTest, RecordsThatDoNotFitPassUnchanged)
{
    CEnhMetaFile emf;
    Record(emf,
           [](CDC& dc)
           {
               Pens(dc);
               PatternBrush(dc);
               Texts(dc);
           });
    const auto records = RecordsOf(emf);
    // Each call makes a fresh copy, so the cases do not affect one another or the recorded list.
    auto changed = [&](DWORD type, std::function<void(CRecord&)> const& alter)
    { return Changed(records, type, alter); };
    // Some values are chosen to wrap in 32 bits: 2^30 entries of 4 bytes come to 2^32, which is 0,
    // and a size of 2^32 - 1 added to an offset ends one below that offset. A check done in 32
    // bits would let these through.
    const struct
    {
        const char* name;
        std::shared_ptr<CRecord> record;
    } cases[] = {
        {"pen shorter than its fields", changed(EMR_CREATEPEN, [](CRecord& r) { r.as<EMR>()->nSize = 12; })},
        {"extended pen of 2^30 entries", changed(EMR_EXTCREATEPEN, [](CRecord& r)
                                                 { r.as<EMREXTCREATEPEN>()->elp.elpNumEntries = 1u << 30; })},
        {"extended pen cut before its entries",
         changed(EMR_EXTCREATEPEN, [](CRecord& r) { r.as<EMR>()->nSize = 48; })},
        {"brush bits beyond the record",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->offBits = 1u << 31; })},
        {"brush with too few bits",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->cbBits = 4; })},
        {"brush info inside the fixed part",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->offBmi = 0; })},
        {"brush info of 2^32 - 1 bytes",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->cbBmi = 0xFFFFFFFFu; })},
        {"brush a billion pixels wide",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { BrushHeader(r)->biWidth = 1 << 30; })},
        {"brush of 24 bits",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { BrushHeader(r)->biBitCount = 24; })},
        {"brush record shorter than its fields",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMR>()->nSize = 16; })},
        {"font shorter than its fields",
         changed(EMR_EXTCREATEFONTINDIRECTW, [](CRecord& r) { r.as<EMR>()->nSize = 16; })},
        {"text of 2^30 characters",
         changed(EMR_EXTTEXTOUTW, [](CRecord& r) { r.as<EMREXTTEXTOUTW>()->emrtext.nChars = 1u << 30; })},
        {"text advances beyond the record",
         changed(EMR_EXTTEXTOUTW, [](CRecord& r) { r.as<EMREXTTEXTOUTW>()->emrtext.offDx = 0xFFFFFFF0u; })},
        {"text advances over the record's header",
         changed(EMR_EXTTEXTOUTW, [](CRecord& r) { r.as<EMREXTTEXTOUTW>()->emrtext.offDx = 0; })},
        {"text advances inside the fixed part",
         changed(EMR_EXTTEXTOUTW,
                 [](CRecord& r) { r.as<EMREXTTEXTOUTW>()->emrtext.offDx = sizeof(EMREXTTEXTOUTW) - 4; })},
        {"text shorter than its fields",
         changed(EMR_EXTTEXTOUTW, [](CRecord& r) { r.as<EMR>()->nSize = 40; })},
        {"selection shorter than its fields",
         changed(EMR_SELECTOBJECT, [](CRecord& r) { r.as<EMR>()->nSize = 8; })},
    };

    // The text filter has a font of ratio 2 selected, so that it would alter what fits.
    CCapture capture;
    // The chain is built from the inside out, as each filter points to the next: text, pens,
    // brushes, then the capture. Every case goes in at the text filter, whatever its type.
    CBrushAtRatio brushes(2, &capture);
    CEMFFilterPenWidth pens(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, &brushes);
    CEMFFilterTextAttrib texts(emf, nullptr, CRect(0, 0, 100, 100), kOwnScale, Style(20),
                               CFontFlagsEMFFilter(1), &pens);
    CRecord font(Find(records, EMR_EXTCREATEFONTINDIRECTW));
    texts.FilterFn(m_screen.m_hDC, nullptr, font.get(), 8);
    // The selection is put together by hand with the font's index in the metafile. The filter must
    // have met the font record first to know its height, so the order of these calls matters.
    EMRSELECTOBJECT select{{EMR_SELECTOBJECT, sizeof(EMRSELECTOBJECT)},
                           font.as<EMREXTCREATEFONTINDIRECTW>()->ihFont};
    texts.FilterFn(m_screen.m_hDC, nullptr, (ENHMETARECORD const*)&select, 8);
    CRecord text(Find(records, EMR_EXTTEXTOUTW));
    texts.FilterFn(m_screen.m_hDC, nullptr, text.get(), 8);
    // The style's 20 against the recorded 10 doubles the advances. This has to hold first, or the
    // unchanged records below would prove nothing.
    ASSERT_EQ(std::vector<int>({20, 40, 60}), Advances(capture.records.back()));

    for (auto const& c : cases)
    {
        const ENHMETARECORD* r = c.record->get();
        texts.FilterFn(m_screen.m_hDC, nullptr, r, 8);
        // The length is the one the case has set, so a shortened record is compared over its
        // shortened size. The last captured record is the one just sent, as each call passes on
        // one.
        EXPECT_EQ(std::string((char const*)r, r->nSize), capture.records.back()) << c.name;
    }

    // Advances at an offset that is no multiple of 4 are read and written where they stand.
    CRecord odd(Find(records, EMR_EXTTEXTOUTW));
    // Shifting the offset back by 2 keeps the advances within the record but takes them off the
    // 4-byte grid. The values read there are no longer 10, 20 and 30, so each is compared with its
    // own double.
    const DWORD offDx = odd.as<EMREXTTEXTOUTW>()->emrtext.offDx -= 2;
    // The advances still double, so none of the spoilt records above, the short selection among
    // them, has disturbed the font that the filter holds as selected.
    texts.FilterFn(m_screen.m_hDC, nullptr, odd.get(), 8);
    for (int i = 0; i < 3; ++i)
    {
        int32_t before, after;
        std::memcpy(&before, (char const*)odd.get() + offDx + 4 * i, 4);
        std::memcpy(&after, capture.records.back().data() + offDx + 4 * i, 4);
        // Doubled in 64 bits, so the expected value cannot overflow whatever bytes the shifted
        // offset picks up.
        EXPECT_EQ(2 * (int64_t)before, after) << i;
    }
}
} // namespace
} // namespace EnhMetaFileFiltersTests
