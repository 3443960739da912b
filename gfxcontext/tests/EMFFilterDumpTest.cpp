// The record dump: its file, the lines of records and their arguments, brush pictures, records
// whose fields do not fit, and an unopenable file.
#include "gfxcontext/EMFFilterDump.h"
#include "gfxcontext/ReferenceDC.h"
#include "EmfRecords.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

namespace EMFFilterDumpTests
{
namespace
{
using namespace emf_records;

const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

// Blank lines are kept, which the line counts of the tests rely on; the newline that ends the text
// adds no extra line, and an empty text gives no lines.
std::vector<std::string> Lines(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class EMFFilterDumpTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_screen.Attach(gfx::CreateSurfaceDC(100, 100));
        // White to begin with, so that a black pixel later proves that a record was played.
        m_screen.FillSolidRect(0, 0, 100, 100, kWhite);
    }

    // The frame recorded here is the rectangle the tests play into, so a point drawn at (30, 10)
    // comes out at (30, 10). The DC is released before returning, which leaves the metafile
    // finished and ready to play.
    void Record(CEnhMetaFile& emf, std::function<void(CDC&)> const& draw)
    {
        CMetaFileDC* dc = emf.GetMetaFileDC(&m_ref, CRect(0, 0, 100, 100));
        draw(*dc);
        emf.ReleaseMetaFileDC(dc);
    }

    // The lines one dump of the metafile writes, after its two header lines.
    std::vector<std::string> Dump(CEnhMetaFile const& emf)
    {
        // A dump may append to what earlier ones wrote, so the lines already present are counted
        // first and skipped below.
        const size_t before = Lines(Dumped()).size();
        {
            // The inner block destroys the dump before the file is read again; where a dump is
            // still alive at that point, as in the test of records that do not fit, the streams
            // are flushed by hand.
            CEMFFilterDump dump(nullptr);
            emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), dump);
        }
        std::vector<std::string> lines = Lines(Dumped());
        // Three lines precede the records: a blank one, the one with the dump's number and the one
        // with the rectangle.
        EXPECT_GE(lines.size(), before + 3);
        // The expectation above does not stop the function, so the minimum keeps the iterator
        // within the vector; a dump that is too short then yields no lines.
        return std::vector<std::string>(lines.begin() + (ptrdiff_t)std::min(lines.size(), before + 3),
                                        lines.end());
    }

    std::string Dumped() const
    {
        const std::string text = ReadFile(Path("GdiDump.txt"));
        // A file that does not exist yet counts as an empty one, so the first Dump of a test
        // starts from 0 lines.
        return text == "<absent>" ? "" : text;
    }

    CReferenceDC m_ref;
    CDC m_screen;
};

TEST_F(EMFFilterDumpTest, ListsEveryRecordAndStillPlays)
{
    // This line tells the two cases apart later: it is gone if the dump started the file anew and
    // still there if the dump appended.
    WriteFile(Path("GdiDump.txt"), "old\n");
    CEnhMetaFile emf;
    Record(emf, [](CDC& dc) { dc.Rectangle(10, 10, 50, 40); });
    {
        CEMFFilterDump dump(nullptr);
        emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), dump);
    }
    // The point lies on the top edge of the rectangle, drawn with the default black pen.
    EXPECT_EQ(kBlack, m_screen.GetPixel(30, 10));

    const std::vector<std::string> lines = Lines(Dumped());
    // The process's first dump starts the file anew, a later one appends.
    std::smatch m;
    const size_t first = lines[0] == "old" ? 1 : 0;
    ASSERT_GE(lines.size(), first + 5);
    EXPECT_EQ("", lines[first]);
    ASSERT_TRUE(std::regex_match(lines[first + 1], m, std::regex("---> Metafile dump (\\d+)")));
    const int count = std::stoi(m[1]);
    // Number 0 belongs to the process's first dump, the one that replaces the file. The test may
    // run alone or after others, so it accepts both outcomes but demands that number and file
    // agree.
    EXPECT_EQ(count > 0, first == 1);
    EXPECT_EQ("     (L, T, R, B) = (0, 0, 100, 100)", lines[first + 2]);
    // Record 0 of a metafile is its header, for which the dump has no name.
    EXPECT_EQ("0: Unknown command", lines[first + 3]);
    const auto records = RecordsOf(emf);
    // Three heading lines and then one line per record; nothing in this metafile makes the dump
    // write further lines for a record.
    ASSERT_EQ(first + 3 + records.size(), lines.size());
    EXPECT_EQ(std::to_string(records.size() - 1) + ": EOF", lines.back());
    int rectangles = 0;
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(0u, lines[first + 3 + i].find(std::to_string(i) + ": ")) << lines[first + 3 + i];
        rectangles += lines[first + 3 + i] == std::to_string(i) + ": Rectangle";
    }
    EXPECT_EQ(1, rectangles);

    // A second dump appends with the next number.
    const std::string before = Dumped();
    Dump(emf);
    const std::string after = Dumped();
    // The earlier text must still be there, unchanged, at the start of the file.
    ASSERT_EQ(0u, after.find(before));
    // The search starts where the old text ended and must succeed at that very place, so nothing
    // stands between the two dumps.
    EXPECT_EQ(before.size(),
              after.find("\n---> Metafile dump " + std::to_string(count + 1) + "\n", before.size()));
}

TEST_F(EMFFilterDumpTest, ArgumentsOfStateRecords)
{
    CEnhMetaFile emf;
    Record(emf,
           [](CDC& dc)
           {
               dc.SetROP2(R2_XORPEN);
               dc.SetBkMode(TRANSPARENT);
               dc.SetTextColor(kRed);
               dc.SetBkColor(RGB(0, 255, 0));
               ::SetMapMode(dc.m_hDC, MM_HIMETRIC);
               CPen pen(PS_SOLID, 3, kRed);
               CPen* old = dc.SelectObject(&pen);
               dc.LineTo(4, 4);
               // A stock object is recorded with the high bit set on its number: BLACK_PEN is 7,
               // so the index is 0x80000007, which the dump prints as the signed number
               // -2147483641.
               dc.SelectStockObject(BLACK_PEN);
               // Both extended pens use this brush. Its hatch of 0 is also the value of
               // HS_HORIZONTAL, which is why that name appears in the expected lines even though
               // the brush is solid.
               LOGBRUSH lb{BS_SOLID, kBlack, 0};
               CPen dashed;
               // PS_COSMETIC has the value 0 and leaves no word in the dump: the style ends with a
               // blank before the comma, where the geometric pen below shows PS_GEOMETRIC.
               dashed.Attach(::ExtCreatePen(PS_COSMETIC | PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_ROUND, 1, &lb, 0,
                                            nullptr));
               dc.SelectObject(&dashed);
               dc.LineTo(8, 8);
               const DWORD dashes[] = {300, 549};
               CPen styled;
               styled.Attach(::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                                            20, &lb, 2, dashes));
               dc.SelectObject(&styled);
               dc.LineTo(9, 9);
               CBrush hatch(HS_CROSS, RGB(1, 2, 3));
               CBrush* oldBrush = dc.SelectObject(&hatch);
               dc.Rectangle(0, 0, 5, 5);
               // The DC has to let go of the local brush and pens before they go out of scope at
               // the end of the lambda, since GDI does not delete a pen or brush that is still
               // selected.
               dc.SelectObject(oldBrush);
               dc.SelectObject(old);
           });
    const std::vector<std::string> lines = Dump(emf);
    // The pattern has to cover the whole line after the record number, so an extra or missing
    // argument fails; the number itself is left open.
    auto has = [&](std::string const& pattern)
    {
        for (auto const& l : lines)
            if (std::regex_match(l, std::regex("\\d+: " + pattern))) return true;
        return false;
    };
    for (const char* pattern : {
             "SetROP2 R2_XORPEN",
             "SetBkMode TRANSPARENT",
             "SetTextColor \\(255,0,0\\)",
             "SetBkColor \\(0,255,0\\)",
             "SetMapMode MM_HIMETRIC",
             "CreatePen Idx=\\d+, Style=PS_SOLID PS_ENDCAP_ROUND PS_JOIN_ROUND , Width=3, "
             "Color=\\(255,0,0\\)",
             "SelectObject Idx=-2147483641",
             "SelectObject Idx=\\d+",
             "ExtCreatePen Idx=\\d+, Style=PS_DASH PS_FLAT PS_JOIN_ROUND , Width=1, Color=\\(0,0,0\\), "
             "BrushStyle=BS_SOLID, HatchStyle=HS_HORIZONTAL, nPenEntries=0",
             "ExtCreatePen Idx=\\d+, Style=PS_USERSTYLE PS_ENDCAP_SQUARE PS_JOIN_MITER PS_GEOMETRIC, "
             "Width=20, "
             "Color=\\(0,0,0\\), BrushStyle=BS_SOLID, HatchStyle=HS_HORIZONTAL, nPenEntries=2\\{ 300 549 \\}",
             "CreateBrushIndirect Idx=\\d+, Style=BS_HATCHED, Hatch=HS_CROSS, Color=\\(1,2,3\\)",
         })
        EXPECT_TRUE(has(pattern)) << pattern;
}

TEST_F(EMFFilterDumpTest, BrushPicturesTopRowFirst)
{
    CEnhMetaFile emf;
    Record(emf,
           [](CDC& dc)
           {
               PatternBrush(dc);
               // Two colour pixels: red, then blue.
               const BYTE colour[] = {0, 0, 255, 0, 255, 0, 0, 0};
               CBitmap bitmap;
               // A 32-bit pixel is stored as blue, green, red and an unused byte, so 0, 0, 255, 0
               // is red.
               bitmap.CreateBitmap(2, 1, 1, 32, colour);
               CBrush colourBrush(&bitmap);
               CBrush* old = dc.SelectObject(&colourBrush);
               dc.Rectangle(0, 0, 20, 20);
               dc.SelectObject(old);
           });
    const std::vector<std::string> lines = Dump(emf);
    size_t at = 0;
    while (at < lines.size() && lines[at].find(": CreateMonoBrush Idx=") == std::string::npos)
        ++at;
    // Covers the record's line, the line of bitmap data, eight rows and the line after them. If
    // the search found nothing, at equals the size and the test stops here.
    ASSERT_LT(at + 10, lines.size());
    EXPECT_TRUE(
        std::regex_match(lines[at], std::regex("\\d+: CreateMonoBrush Idx=\\d+, Usage=DIB_RGB_COLORS")))
        << lines[at];
    EXPECT_TRUE(std::regex_match(lines[at + 1],
                                 std::regex("\\(W=8, H=8, Bit=1 Compress=BI_RGB sz=\\d+ pix/m=\\(\\d+, "
                                            "\\d+\\) clrU=\\d+ clrI=\\d+\\)")))
        << lines[at + 1];
    // One digit for each pixel of the 8 by 8 pattern, in the order seen on screen. A bottom-up
    // bitmap dumped in storage order would begin with 01111110 instead.
    const char* expected[] = {"11110000", "00001111", "10101010", "01010101",
                              "11001100", "00110011", "10000001", "01111110"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], lines[at + 2 + i]) << i;
    // The line after the eighth row already carries a record number, so the picture has no ninth
    // row.
    EXPECT_TRUE(std::regex_match(lines[at + 10], std::regex("\\d+: .*"))) << lines[at + 10];

    at = 0;
    while (at < lines.size() && lines[at].find(": CreateDIBPatternBrushPt Idx=") == std::string::npos)
        ++at;
    ASSERT_LT(at + 2, lines.size());
    // Pixels are printed in storage order, blue first, so red reads (0,0,255) here, unlike the
    // text colour of a SetTextColor line, where red is (255,0,0).
    EXPECT_EQ("(  0,  0,255)(255,  0,  0)", lines[at + 2]);
}

TEST_F(EMFFilterDumpTest, RecordsThatDoNotFitAreLeftOutWithANote)
{
    CEnhMetaFile emf;
    // Supplies one sound record of each type that the cases below alter: an extended pen, a
    // monochrome brush and a text colour.
    Record(emf,
           [](CDC& dc)
           {
               LOGBRUSH lb{BS_SOLID, kBlack, 0};
               const DWORD dashes[] = {3, 5};
               CPen styled;
               styled.Attach(::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &lb, 2, dashes));
               CPen* old = dc.SelectObject(&styled);
               PatternBrush(dc);
               dc.SetTextColor(kRed);
               dc.SelectObject(old);
           });
    const auto records = RecordsOf(emf);
    auto changed = [&](DWORD type, std::function<void(CRecord&)> const& alter)
    { return Changed(records, type, alter); };
    // Several values are chosen to overflow 32-bit sums: 2^30 entries of 4 bytes make 2^32, which
    // wraps to 0, as do 2^30 rows of 4 bytes, and the offset 0xFFFFFFF0 wraps once 16 is added.
    // The others are plainly too large or too small: a bitmap header takes 40 bytes, not 8; 8 by 8
    // pixels of 32 bits need 256 bytes instead of 32; a size of 8 leaves just the type and size
    // fields.
    const struct
    {
        const char* name;
        // Kept until the end of the test, because the final loop compares the captured bytes with
        // this record.
        std::shared_ptr<CRecord> record;
        const char* line;
    } cases[] = {
        {"pen of 2^30 entries",
         changed(EMR_EXTCREATEPEN, [](CRecord& r) { r.as<EMREXTCREATEPEN>()->elp.elpNumEntries = 1u << 30; }),
         "ExtCreatePen"},
        {"pen cut before its entries", changed(EMR_EXTCREATEPEN, [](CRecord& r) { r.as<EMR>()->nSize = 48; }),
         "ExtCreatePen"},
        {"brush info beyond the record",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->offBmi = 0xFFFFFFF0u; }),
         "CreateMonoBrush"},
        {"brush info too short",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->cbBmi = 8; }),
         "CreateMonoBrush"},
        {"brush bits beyond the record",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMRCREATEMONOBRUSH>()->cbBits = 1u << 31; }),
         "CreateMonoBrush"},
        {"brush of 2^30 rows",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { BrushHeader(r)->biHeight = -(1 << 30); }),
         "CreateMonoBrush"},
        {"brush a billion pixels wide",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { BrushHeader(r)->biWidth = 1 << 30; }),
         "CreateMonoBrush"},
        {"brush of 32 bits a pixel",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { BrushHeader(r)->biBitCount = 32; }),
         "CreateMonoBrush"},
        {"brush record shorter than its fields",
         changed(EMR_CREATEMONOBRUSH, [](CRecord& r) { r.as<EMR>()->nSize = 24; }), "CreateMonoBrush"},
        {"colour record shorter than its fields",
         changed(EMR_SETTEXTCOLOR, [](CRecord& r) { r.as<EMR>()->nSize = 8; }), "SetTextColor"},
    };

    // Stands behind the dump as the next filter and shows what the dump passes on.
    CCapture capture;
    CEMFFilterDump dump(&capture);
    // Opens the file; there is no metafile to enumerate.
    dump.Do(m_screen.m_hDC, nullptr, nullptr);
    // The altered records go straight to the filter function, one after another, so their numbers
    // run from 0 in table order.
    for (auto const& c : cases)
        dump.FilterFn(m_screen.m_hDC, nullptr, c.record->get(), 8);
    // A record whose arguments are left out of the text is still passed on.
    ASSERT_EQ(std::size(cases), capture.records.size());
    // The dump is alive and its file open, so lines may still sit in the stream's buffer; a null
    // argument flushes every open output stream.
    std::fflush(nullptr);
    const std::vector<std::string> lines = Lines(Dumped());
    // After the three heading lines there is exactly one line per case, so no half-written
    // arguments or picture rows slipped in. With fewer than three lines the unsigned difference
    // wraps to a huge number and the check still fails.
    ASSERT_EQ(std::size(cases), lines.size() - 3);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const ENHMETARECORD* r = cases[i].record->get();
        // The length is given explicitly because records contain zero bytes, and it is the altered
        // nSize, so shortened records are compared at their shortened length.
        EXPECT_EQ(std::string((char const*)r, r->nSize), capture.records[i]) << cases[i].name;
        EXPECT_EQ(std::to_string(i) + ": " + cases[i].line + " (left out: its fields do not fit the record)",
                  lines[3 + i])
            << cases[i].name;
    }
}

TEST_F(EMFFilterDumpTest, AnUnopenableFileWritesNothingAndStillPlays)
{
    // A folder with the dump's name makes opening the file for writing fail.
    std::filesystem::create_directories(Path("GdiDump.txt"));
    CEnhMetaFile emf;
    Record(emf, [](CDC& dc) { dc.Rectangle(10, 10, 50, 40); });
    CEMFFilterDump dump(nullptr);
    emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), dump);
    EXPECT_EQ(kBlack, m_screen.GetPixel(30, 10));
    EXPECT_TRUE(std::filesystem::is_directory(Path("GdiDump.txt")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("GdiDump.txt")));
}
TEST_F(EMFFilterDumpTest, WithoutATemporaryFolderItWritesInTheCurrentOne)
{
    // Comes after SetUp, which has already made the test's folder; from here on the dump gets no
    // folder from TMP.
    SetEnv("TMP", "");
    std::filesystem::create_directories(Path("work"));
    // The current folder differs from the test's own folder, so the two checks at the end can tell
    // which one received the file.
    std::filesystem::current_path(Path("work"));
    CEnhMetaFile emf;
    Record(emf, [](CDC& dc) { dc.LineTo(5, 5); });
    {
        CEMFFilterDump dump(nullptr);
        emf.PlayWithFilter(&m_screen, CRect(0, 0, 100, 100), dump);
    }
    EXPECT_NE(std::string::npos, ReadFile(Path("work/GdiDump.txt")).find(": LineTo\n"));
    EXPECT_FALSE(std::filesystem::exists(Path("GdiDump.txt")));
}
} // namespace
} // namespace EMFFilterDumpTests
