#include "testkit/RunProgram.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/PdfPrinter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace PdfPrinterTests
{
namespace
{
class PdfPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stv_pdf_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path m_folder;
};

// A labelled hatch as the graphic style draws it on a raster device: the digit 8 as an 8 x 8
// monochrome pattern, first under the mask pen, then under the merge pen.
void LabelledHatch(HDC dc, const RECT& area, COLORREF hatch)
{
    const WORD rows[8] = {0x00, 0x1c, 0x14, 0x1c, 0x14, 0x14, 0x1c, 0x00};
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    DeleteObject(bits);
    HGDIOBJ oldBrush = SelectObject(dc, pattern);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    SetROP2(dc, R2_MASKPEN);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, 0);
    Rectangle(dc, area.left, area.top, area.right, area.bottom);
    SetROP2(dc, R2_MERGEPEN);
    SetTextColor(dc, 0);
    SetBkColor(dc, hatch);
    Rectangle(dc, area.left, area.top, area.right, area.bottom);
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pattern);
}

TEST_F(PdfPrinterTest, PageWithTextAndLabelledHatchPrintsToAPdfThatReadsBack)
{
    const std::filesystem::path pdf = m_folder / "page.pdf";
    HDC dc = gfx::CreatePdfPrinterDC(pdf.wstring(), 40, 30);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 945); // 40 mm at 600 pixels per inch
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 709);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    // An inch of the page in hundredths of a millimetre.
    SetMapMode(dc, MM_HIMETRIC);
    POINT inch{600, 600};
    DPtoLP(dc, &inch, 1);
    EXPECT_EQ(inch.x, 2540);
    EXPECT_EQ(inch.y, -2540);
    SetMapMode(dc, MM_TEXT);
    DOCINFOW info{sizeof(DOCINFOW), L"Stavrix", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);

    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc, green);
    SelectObject(dc, GetStockObject(NULL_PEN));
    const RECT area{100, 300, 500, 600};
    Rectangle(dc, area.left, area.top, area.right, area.bottom);
    LabelledHatch(dc, area, RGB(255, 0, 0));
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 72);
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 100, 100, L"Stavrix 123", 11);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(font);
    DeleteObject(green);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "page.pdf.tmp"));
    int exitCode = 0;
    const std::string text = RunProgram("pdftotext '" + pdf.string() + "' -", exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(text.find("Stavrix 123"), std::string::npos) << text;
    EXPECT_NE(Read(pdf).find("FontFile"), std::string::npos); // the font is embedded

    // At 600 pixels per inch the page shows the hatch's digits in red on the untouched green.
    RunProgram("pdftoppm -r 600 -aa no -aaVector no -singlefile '" + pdf.string() + "' '" +
                   (m_folder / "page").string() + "'",
               exitCode);
    ASSERT_EQ(exitCode, 0);
    std::istringstream ppm(Read(m_folder / "page.ppm"));
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    ppm >> magic >> width >> height >> maximum;
    ppm.get();
    ASSERT_EQ(magic, "P6");
    ASSERT_GE(width, area.right);
    std::vector<unsigned char> rgb((size_t)width * height * 3);
    ppm.read((char*)rgb.data(), (std::streamsize)rgb.size());
    int red = 0, green2 = 0, other = 0;
    for (int y = area.top + 4; y < area.bottom - 4; ++y)
        for (int x = area.left + 4; x < area.right - 4; ++x)
        {
            const unsigned char* p = &rgb[((size_t)y * width + x) * 3];
            const uint32_t pixel = (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
            red += pixel == 0xFF0000, green2 += pixel == 0x00FF00;
            other += pixel != 0xFF0000 && pixel != 0x00FF00;
        }
    const int all = red + green2 + other;
    EXPECT_EQ(other, 0);
    EXPECT_NEAR((double)red / all, 14 / 64.0, 0.03); // 14 of the glyph's 64 bits are set
}

// The page mapping reaches the page: under MM_ANISOTROPIC a filled square drawn at logical 0,0
// lands at the viewport's origin, twice its logical size.
TEST_F(PdfPrinterTest, ThePageMappingPlacesWhatIsDrawn)
{
    const std::filesystem::path pdf = m_folder / "mapping.pdf";
    HDC dc = gfx::CreatePdfPrinterDC(pdf.wstring(), 210, 297);
    ASSERT_TRUE(dc);
    DOCINFOW info{};
    info.cbSize = sizeof info;
    ASSERT_GT(StartDocW(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportOrgEx(dc, 600, 1200, nullptr);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 200, 200, nullptr);
    HBRUSH crna = CreateSolidBrush(0);
    HGDIOBJ staraCetka = SelectObject(dc, crna);
    HGDIOBJ staroPero = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 0, 0, 300, 300);
    SelectObject(dc, staraCetka);
    SelectObject(dc, staroPero);
    DeleteObject(crna);
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    int exitCode = 0;
    RunProgram("pdftoppm -r 600 -aa no -aaVector no -singlefile '" + pdf.string() + "' '" +
                   (m_folder / "mapping").string() + "'",
               exitCode);
    ASSERT_EQ(exitCode, 0);
    std::istringstream ppm(Read(m_folder / "mapping.ppm"));
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    ppm >> magic >> width >> height >> maximum;
    ppm.get();
    std::vector<unsigned char> rgb((size_t)width * height * 3);
    ppm.read((char*)rgb.data(), (std::streamsize)rgb.size());
    RECT crno{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgb[((size_t)y * width + x) * 3] < 128)
                crno = RECT{std::min<LONG>(crno.left, x), std::min<LONG>(crno.top, y),
                            std::max<LONG>(crno.right, x + 1), std::max<LONG>(crno.bottom, y + 1)};
    EXPECT_NEAR(600, crno.left, 2);
    EXPECT_NEAR(1200, crno.top, 2);
    EXPECT_NEAR(600 + 600, crno.right, 2);
    EXPECT_NEAR(1200 + 600, crno.bottom, 2);
}

// The pixels of each page of a document at 600 pixels per inch, without antialiasing.
std::vector<std::vector<unsigned char>> PagePixels(const std::filesystem::path& pdf, int pages, int& width,
                                                   int& height)
{
    int exitCode = 0;
    const std::filesystem::path stem = pdf.parent_path() / "page";
    RunProgram("pdftoppm -r 600 -aa no -aaVector no '" + pdf.string() + "' '" + stem.string() + "'",
               exitCode);
    std::vector<std::vector<unsigned char>> result;
    if (exitCode != 0) return result;
    for (int page = 1; page <= pages; ++page)
    {
        std::ifstream in(stem.string() + "-" + std::to_string(page) + ".ppm", std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        std::vector<unsigned char> rgb((size_t)width * height * 3);
        in.read((char*)rgb.data(), (std::streamsize)rgb.size());
        result.push_back(in ? rgb : std::vector<unsigned char>());
    }
    return result;
}

// Lines and polylines of a pen gathered into one stroke print as each drawn on its own: a page
// that changes the pen before every line (grouped = false) beside one that draws all lines of a
// pen in turn, under a clip that changes between two lines of one pen, before a fill that covers
// some of them.
TEST_F(PdfPrinterTest, LinesOfOnePenPrintAsEachDrawnAlone)
{
    const std::filesystem::path pdf = m_folder / "lines.pdf";
    HDC dc = gfx::CreatePdfPrinterDC(pdf.wstring(), 50, 50);
    ASSERT_TRUE(dc);
    DOCINFOW info{sizeof(DOCINFOW), L"Stavrix", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(dc, &info), 0);
    const DWORD dashes[2] = {30, 20};
    LOGBRUSH red{BS_SOLID, RGB(255, 0, 0), 0};
    const HPEN pens[4] = {CreatePen(PS_SOLID, 0, RGB(0, 0, 0)), CreatePen(PS_SOLID, 12, RGB(0, 0, 255)),
                          CreatePen(PS_DASH, 1, RGB(0, 128, 0)),
                          ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 6, &red, 2, dashes)};
    for (bool grouped : {false, true})
    {
        ASSERT_GT(StartPage(dc), 0);
        for (int pass = 0; pass < (grouped ? 4 : 1); ++pass)
            for (int i = 0; i < 16; ++i)
            {
                if (grouped && i % 4 != pass) continue;
                SelectObject(dc, pens[i % 4]);
                const int y = 60 + 40 * i;
                MoveToEx(dc, 50, y, nullptr);
                LineTo(dc, 1100, y + (i % 3) * 7);
                const POINT zigzag[4] = {
                    {50 + 60 * i, 800}, {80 + 60 * i, 900}, {50 + 60 * i, 1000}, {80 + 60 * i, 1100}};
                Polyline(dc, zigzag, 4);
            }
        // Two lines of one pen, the clip changed between them: the first whole, the second cut.
        SelectObject(dc, pens[0]);
        MoveToEx(dc, 50, 730, nullptr);
        LineTo(dc, 1100, 730);
        HRGN left = CreateRectRgn(0, 0, 600, 1181);
        SelectClipRgn(dc, left);
        MoveToEx(dc, 50, 760, nullptr);
        LineTo(dc, 1100, 760);
        SelectClipRgn(dc, nullptr);
        DeleteObject(left);
        LineTo(dc, 1100, 790);
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        SelectObject(dc, grey);
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 700, 40, 900, 700);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(grey);
        ASSERT_GT(EndPage(dc), 0);
    }
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    for (HPEN pen : pens)
        DeleteObject(pen);

    int width = 0, height = 0;
    const std::vector<std::vector<unsigned char>> pages = PagePixels(pdf, 2, width, height);
    if (pages.size() != 2) GTEST_SKIP() << "pdftoppm is missing";
    ASSERT_FALSE(pages[0].empty());
    EXPECT_TRUE(pages[0] == pages[1]);
    auto at = [&](int x, int y) { return pages[1][((size_t)y * width + x) * 3]; };
    // A one-pixel line lands on its row or the one above.
    auto line = [&](int x, int y) { return std::min(at(x, y - 1), at(x, y)) < 128; };
    EXPECT_TRUE(line(1000, 730)); // drawn before the clip
    EXPECT_TRUE(line(500, 760));
    EXPECT_FALSE(line(1000, 760));        // cut by the clip
    EXPECT_TRUE(line(1100, 770));         // after the clip is gone
    EXPECT_EQ(at(800, 60 + 40 * 4), 128); // the fill over the lines
}

// A text drawn in the page's own state prints as one drawn in a state of its own: the same texts
// of every alignment, background, underline and colour, between lines and under a clip that
// changes, each on the first page clipped to a rectangle over the whole page (a state of its
// own), on the second not clipped.
TEST_F(PdfPrinterTest, TextsInThePagesStatePrintAsEachInAStateOfItsOwn)
{
    const std::filesystem::path pdf = m_folder / "texts.pdf";
    HDC dc = gfx::CreatePdfPrinterDC(pdf.wstring(), 50, 50);
    ASSERT_TRUE(dc);
    DOCINFOW info{sizeof(DOCINFOW), L"Stavrix", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(dc, &info), 0);
    LOGFONTW lf{};
    lf.lfHeight = -40;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT plain = CreateFontIndirectW(&lf);
    lf.lfUnderline = 1;
    HFONT underlined = CreateFontIndirectW(&lf);
    const HPEN pen = CreatePen(PS_SOLID, 4, RGB(0, 0, 255));
    struct SText
    {
        UINT align;
        int mode;
        bool underline, opaqueBox;
        COLORREF colour;
    };
    const SText texts[] = {
        {TA_LEFT | TA_TOP, TRANSPARENT, false, false, RGB(0, 0, 0)},
        {TA_CENTER | TA_BASELINE, OPAQUE, false, false, RGB(255, 0, 0)},
        {TA_RIGHT | TA_BOTTOM, TRANSPARENT, true, false, RGB(0, 128, 0)},
        {TA_LEFT | TA_BASELINE, OPAQUE, true, true, RGB(0, 0, 0)},
        {TA_CENTER | TA_TOP, TRANSPARENT, false, true, RGB(0, 0, 255)},
    };
    const RECT whole{0, 0, 1181, 1181};
    for (const bool ownState : {true, false})
    {
        ASSERT_GT(StartPage(dc), 0);
        SelectObject(dc, pen);
        SetBkColor(dc, RGB(255, 255, 0));
        for (size_t i = 0; i < std::size(texts); ++i)
        {
            const SText& t = texts[i];
            const int y = 100 + 200 * (int)i;
            // The clip changes after the second text: the rest are cut at the page's middle.
            if (i == 2)
            {
                HRGN left = CreateRectRgn(0, 0, 600, 1181);
                SelectClipRgn(dc, left);
                DeleteObject(left);
            }
            SelectObject(dc, t.underline ? underlined : plain);
            SetTextAlign(dc, t.align);
            SetBkMode(dc, t.mode);
            SetTextColor(dc, t.colour);
            const std::wstring text = L"Pos " + std::to_wstring(i) + L" \u00D812 L=2450";
            const RECT box{150, y - 70, 1050, y + 70};
            const UINT options = (t.opaqueBox ? ETO_OPAQUE : 0) | (ownState ? ETO_CLIPPED : 0);
            const RECT* rect = t.opaqueBox ? &box : ownState ? &whole : nullptr;
            ExtTextOutW(dc, 600, y, options, rect, text.c_str(), (UINT)text.size(), nullptr);
            MoveToEx(dc, 100, y + 60, nullptr);
            LineTo(dc, 1100, y + 60);
        }
        SelectClipRgn(dc, nullptr);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        ASSERT_GT(EndPage(dc), 0);
    }
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    DeleteObject(plain);
    DeleteObject(underlined);
    DeleteObject(pen);

    int width = 0, height = 0;
    const std::vector<std::vector<unsigned char>> pages = PagePixels(pdf, 2, width, height);
    if (pages.size() != 2) GTEST_SKIP() << "pdftoppm is missing";
    ASSERT_FALSE(pages[0].empty());
    EXPECT_TRUE(pages[0] == pages[1]);
    // The texts are drawn, those under the clip only left of it.
    const auto dark = [&](int x0, int x1, int y0, int y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pages[1][((size_t)y * width + x) * 3] < 100) return true;
        return false;
    };
    EXPECT_TRUE(dark(600, 900, 100, 150));   // the first text, right of its origin
    EXPECT_TRUE(dark(400, 600, 454, 500));   // the third, left of it
    EXPECT_FALSE(dark(620, 1100, 650, 710)); // the fourth, cut by the clip
}

TEST_F(PdfPrinterTest, AMetafileRecordedForThePrinterDescribesThePrinter)
{
    HDC printer = gfx::CreatePdfPrinterDC((m_folder / "a4.pdf").wstring(), 210, 297);
    const RECT frame{0, 0, 21000, 29700};
    HDC dc = CreateEnhMetaFileW(printer, nullptr, &frame, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    Rectangle(dc, 0, 0, 4961, 7016);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    ENHMETAHEADER header{};
    ASSERT_EQ(GetEnhMetaFileHeader(metafile, sizeof header, &header), sizeof header);
    EXPECT_EQ(header.szlDevice.cx, 4961);
    EXPECT_EQ(header.szlDevice.cy, 7016);
    EXPECT_EQ(header.szlMillimeters.cx, 210);
    EXPECT_EQ(header.szlMillimeters.cy, 297);
    // Played onto a screen at 96 pixels per inch: the page's box shrinks by 96 / 600.
    HDC screen = gfx::CreateSurfaceDC(800, 1200);
    gfx::LogOutputCalls(screen, TRUE);
    const RECT rect{0, 0, 794, 1123};
    ASSERT_TRUE(PlayEnhMetaFile(screen, metafile, &rect));
    const std::vector<gfx::SOutputCall> calls = gfx::OutputCalls(screen);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "Rectangle");
    EXPECT_NEAR(calls[0].points[2].x, 794, 1);
    EXPECT_NEAR(calls[0].points[2].y, 1123, 1);
    DeleteEnhMetaFile(metafile);
    DeleteDC(screen);
    DeleteDC(printer);
}

// A text holding non-characters prints, each of them as U+FFFD; the text around them is kept.
TEST_F(PdfPrinterTest, NonCharactersInATextPrintAsReplacementCharacters)
{
    const std::wstring texts[] = {L"A\uFFFEB", L"A\uFFFFB", L"A\U0010FFFFB", L"A\uFDD0B", L"A\U0001FFFEB"};
    for (const std::wstring& text : texts)
    {
        const std::filesystem::path pdf = m_folder / "text.pdf";
        HDC dc = gfx::CreatePdfPrinterDC(pdf.wstring(), 40, 30);
        ASSERT_NE(dc, nullptr);
        DOCINFOW info{sizeof(DOCINFOW), L"Stavrix", nullptr, nullptr, 0};
        ASSERT_GT(StartDocW(dc, &info), 0);
        ASSERT_GT(StartPage(dc), 0);
        LOGFONTW lf{};
        lf.lfHeight = -100;
        wcscpy(lf.lfFaceName, L"Arial");
        HFONT font = CreateFontIndirectW(&lf);
        SelectObject(dc, font);
        TextOutW(dc, 100, 100, text.c_str(), (int)text.size());
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        EXPECT_GT(EndPage(dc), 0);
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        int exitCode = 0;
        const std::string shown = RunProgram("pdftotext '" + pdf.string() + "' - 2>/dev/null", exitCode);
        if (exitCode == 127) continue; // no reader of PDF here
        EXPECT_NE(shown.find("A\xEF\xBF\xBD"
                             "B"),
                  std::string::npos)
            << shown;
    }
}

TEST_F(PdfPrinterTest, AnAbortedOrUnwritableDocumentLeavesWhatWasThere)
{
    const std::filesystem::path pdf = m_folder / "old.pdf";
    std::ofstream(pdf) << "old";
    HDC dc = gfx::CreatePdfPrinterDC(pdf.wstring(), 210, 297);
    DOCINFOW info{sizeof(DOCINFOW), L"Stavrix", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    Rectangle(dc, 10, 10, 100, 100);
    ASSERT_GT(EndPage(dc), 0);
    EXPECT_GT(AbortDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_EQ(Read(pdf), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);

    HDC nowhere = gfx::CreatePdfPrinterDC((m_folder / "missing" / "x.pdf").wstring(), 210, 297);
    EXPECT_EQ(StartDocW(nowhere, &info), SP_ERROR);
    DeleteDC(nowhere);
    EXPECT_EQ(gfx::CreatePdfPrinterDC(pdf.wstring(), 0, 297), nullptr);

    // A pipe (a device elsewhere) is never replaced by the document.
    const std::filesystem::path pipe = m_folder / "pipe";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    HDC toPipe = gfx::CreatePdfPrinterDC(pipe.wstring(), 210, 297);
    EXPECT_EQ(StartDocW(toPipe, &info), SP_ERROR);
    DeleteDC(toPipe);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}
} // namespace

} // namespace PdfPrinterTests
