// The RTF document: its opening, the inline elements, the section break, the attribute scopes,
// the identification texts, failures while it opens, and the file as outside readers see it.
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RTFHeader.h"
#include "RtfFixture.h"
#include "testkit/RunProgram.h"
#include "os/CodePage.h"

#include <cstdlib>
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <regex>

namespace RtfDocumentTests
{
namespace
{
// The report window's settings while a test runs: A4 portrait, margins 2 cm, a header of 1.5 cm,
// the table text in Arial, titles bold in a face that is not installed, headings in Liberation
// Sans 2.5 mm wide 1.2, underlined, in blue.
CReportSettings& WindowSettings()
{
    // One object shared by the tests. The settings hook returns its address, so a test changes
    // what the next document reads by writing to it.
    static CReportSettings s;
    return s;
}

void SetWindowSettings()
{
    // Starting from a fresh object and assigning it whole wipes whatever an earlier test changed,
    // including fields not set here.
    CReportSettings s;
    s.m_Format.SetSize(CPaperSize(epsA4));
    s.m_Format.SetOrientation(epoPortrait);
    for (EMarginType m : {emtLeft, emtRight, emtTop, emtBottom})
        s.m_Margine.SetMargin(m, 0.02);
    s.m_Margine.SetHeader(0.015);
    CReportBojeIFontovi& b = s.m_BojeIFontovi;
    b.m_fontTabela.m_strImeFonta = L"Arial";
    b.m_fontTabela.m_dVisina = 0.002;
    b.m_fontNaslova.m_strImeFonta = L"Made Up";
    b.m_fontNaslova.m_bBold = 1;
    b.m_fontNaslova.m_dVisina = 0.003;
    b.m_fontZaglavlja.m_strImeFonta = L"Liberation Sans";
    b.m_fontZaglavlja.m_dVisina = 0.0025;
    b.m_fontZaglavlja.m_dFaktorSirine = 1.2;
    b.m_fontZaglavlja.m_bUnderline = 1;
    b.m_fontZaglavlja.m_crBoja = RGB(0, 0, 255);
    WindowSettings() = s;
}

// What a document writes on opening under the settings above, without the last brace, which comes
// when the document goes. Lengths are rounded twips: 21 cm is 11906, and the top margin adds the
// header to the margin, 2 + 1.5 cm giving 1984, while \headery keeps the bare 2 cm. The colour
// table starts with an empty entry, so entry k of the document's own table is \cf k+1: the blue of
// the headings, entry 4, is \cf5. The footer cells end at 20, 80 and 100 % of 9638 twips. Any
// change to the opening must be repeated here.
const std::string kOpening =
    "{\\rtf1\\ansi\\ansicpg1250"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1984\\margb1134\\headery1134\\footery1134"
    "\\deff0\\deflang2074{\\fonttbl"
    "{\\f0\\fswiss\\fcharset238\\fprq2 Arial\\cpg1250 ;}"
    "{\\f1\\fnil\\fcharset238\\fprq0 Tahoma\\cpg1250 ;}"
    "{\\f2\\fnil\\fcharset238\\fprq0 Made Up\\cpg1250 ;}"
    "{\\f3\\fswiss\\fcharset238\\fprq2 Liberation Sans\\cpg1250 ;}}"
    "{\\colortbl ;\\red0\\green0\\blue0 ;\\red0\\green0\\blue0 ;\\red0\\green0\\blue0 ;\\red0\\green0\\blue0 "
    ";"
    "\\red0\\green0\\blue255 ;}"
    "{\\info{\\doccomm Torvanex [Sipke 7124][7124]\\'0d\\'0a\r\nResolution: 1920x1080}}"
    // Without a drawing of the page header its group holds no picture.
    "{\\header}"
    // The footer: three cells of 20, 60 and 20 % of the 17 cm text width, bordered at the top by
    // 14 twips in the reader's colour, in the footer's Tahoma 5 points.
    "{\\footer\\trowd\\trbrdrt\\brdrs\\brdrw14\\trbrdrl\\brdrs\\brdrw14\\trbrdrb\\brdrs\\brdrw14"
    "\\trbrdrr\\brdrs\\brdrw14\\trbrdrh\\brdrs\\brdrw14\\trbrdrv\\brdrs\\brdrw14"
    "\\clvertalt\\clbrdrt\\brdrs\\brdrw14\\cltxlrtb\\cellx1928"
    "\\clvertalt\\clbrdrt\\brdrs\\brdrw14\\cltxlrtb\\cellx7710"
    "\\clvertalt\\clbrdrt\\brdrs\\brdrw14\\cltxlrtb\\cellx9638\\pard\\intbl"
    "{\\b0\\i0\\ulnone\\f1\\fs10\\charscalex100\\cf3 Torvanex [Sipke 7124]\\cell}"
    "{\\b0\\i0\\ulnone\\f1\\fs10\\charscalex100\\cf3\\qc\\cell}"
    "{\\b0\\i0\\ulnone\\f1\\fs10\\charscalex100\\cf3\\qr Reinforcement detail sheet\\cell}\\row}";

// Braces that are not escaped, opened less closed, and the lowest depth on the way.
void Depth(const std::string& bytes, int& depth, int& lowest)
{
    // The lowest depth is needed besides the last one: "}{" ends at 0 yet reaches -1. The
    // character after a backslash is skipped, so an escaped brace does not count.
    depth = lowest = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\\')
            ++i;
        else if (bytes[i] == '{')
            ++depth;
        else if (bytes[i] == '}')
            lowest = std::min(lowest, --depth);
    }
}

// Runs a document against the settings of these tests. The two global hooks, for the settings and
// for the header picture, are replaced for the length of a test and then put back, so other
// fixtures in the same program see their own.
class RtfDocumentTest : public RtfFixture
{
protected:
    void SetUp() override
    {
        // The assertion leaves SetUp when the base fixture failed fatally, before the hooks are
        // touched.
        ASSERT_NO_FATAL_FAILURE(RtfFixture::SetUp());
        SetWindowSettings();
        m_before = g_pfnRtfReportSettings;
        g_pfnRtfReportSettings = []() -> const CReportSettings* { return &WindowSettings(); };
        m_pictureBefore = g_pfnRtfHeaderPicture;
        // With no picture hook the opening holds an empty header group, as kOpening expects. A
        // test that wants a picture sets its own hook afterwards.
        g_pfnRtfHeaderPicture = nullptr;
    }
    void TearDown() override
    {
        g_pfnRtfHeaderPicture = m_pictureBefore;
        g_pfnRtfReportSettings = m_before;
        RtfFixture::TearDown();
    }

    // A document over a new writer, which the caller may still reach.
    std::unique_ptr<CRtfDocument> Document(const char* name, CRtfWriter*& writer, bool& ok)
    {
        // The path is kept in the fixture because tests read the file again by it after the
        // document is gone.
        m_documentPath = Path(name);
        writer = CRtfWriter::Open(m_documentPath.wstring().c_str());
        return std::make_unique<CRtfDocument>(writer, ok);
    }
    // The file of a document written by the function, once the document is gone.
    std::string Of(const char* name, const std::function<void(CRtfDocument&, CRtfWriter&)>& write)
    {
        CRtfWriter* writer = nullptr;
        bool ok = false;
        std::unique_ptr<CRtfDocument> d = Document(name, writer, ok);
        EXPECT_TRUE(ok);
        write(*d, *writer);
        // The closing brace and its line break are written as the document is destroyed, so the
        // file must not be read earlier.
        d.reset();
        return Bytes(m_documentPath);
    }

    std::filesystem::path m_documentPath;

private:
    const CReportSettings* (*m_before)() = nullptr;
    decltype(g_pfnRtfHeaderPicture) m_pictureBefore = nullptr;
};

// The one test that compares a whole file made from a path; the others build on the same kOpening
// and look at what follows it.
TEST_F(RtfDocumentTest, TheOpeningAndTheClosing)
{
    const std::filesystem::path path = Path("d.rtf");
    CRtfDocument* d = CRtfDocument::Create(path.wstring().c_str());
    ASSERT_TRUE(d);
    delete d;
    const std::string bytes = Bytes(path);
    EXPECT_EQ(bytes, kOpening + "}\r\n");
    // Every line break on disk is CR LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
    for (size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
        EXPECT_EQ(bytes[i - 1], '\r') << i;
}

// Checks when the settings are read: changes made before the document opens count, those made
// while it is open do not.
TEST_F(RtfDocumentTest, TheOpeningTakesTheReportWindowsSettingsOfTheMoment)
{
    WindowSettings().m_Format.SetOrientation(epoLandscape);
    // With no header the top margin is the bare 2 cm, hence \margt1134 below instead of 1984, and
    // the header group is left out.
    WindowSettings().m_Margine.SetHeader(0);
    const std::string bytes = Of("d.rtf",
                                 [](CRtfDocument& d, CRtfWriter&)
                                 {
                                     // Later changes do not reach a document being written.
                                     WindowSettings().m_Margine.SetLeft(0.05);
                                     // The left margin has just been set to 5 cm, yet the width is
                                     // still the 29.7 cm of the turned page less twice 2 cm.
                                     EXPECT_NEAR(d.GetTextWidth(), 0.297 - 0.04, 1e-12);
                                     // The width factor 1.2 of the headings is held as a
                                     // percentage.
                                     EXPECT_EQ(d.GetAttributeTable().m_entries[3].m_nWidth, 120);
                                     EXPECT_EQ(d.GetFontTable().m_entries[2].GetFace(), CString(L"Made Up"));
                                     EXPECT_EQ(d.GetColorTable().m_entries[4].GetColor(), RGB(0, 0, 255));
                                 });
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // file begins with the text.
    EXPECT_EQ(
        bytes.rfind("{\\rtf1\\ansi\\ansicpg1250\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt1134"
                    "\\margb1134\\landscape\\headery1134\\footery1134\\deff0",
                    0),
        0u)
        << bytes;
}

// Writes each inline element alone into a writer of its own and compares the bytes. A new element
// needs no more than another row in the table.
TEST_F(RtfDocumentTest, InlineElements)
{
    CRtfWriter* writer = nullptr;
    bool ok = false;
    // The sections take their page distances from a document, so one stays open during the loop;
    // its own file is not looked at.
    std::unique_ptr<CRtfDocument> d = Document("paper.rtf", writer, ok);
    ASSERT_TRUE(ok);
    struct SCase
    {
        // A factory rather than an element, so that the object is made inside the loop, just
        // before it is written. The section rows capture the document by reference.
        std::function<std::unique_ptr<CRtfObject>()> make;
        std::string bytes;
    } cases[] = {
        {[] { return std::make_unique<CRtfBold>(true); }, "\\b"},
        {[] { return std::make_unique<CRtfBold>(false); }, "\\b0"},
        {[] { return std::make_unique<CRtfItalic>(true); }, "\\i"},
        {[] { return std::make_unique<CRtfItalic>(false); }, "\\i0"},
        {[] { return std::make_unique<CRtfUnderline>(true); }, "\\ul"},
        {[] { return std::make_unique<CRtfUnderline>(false); }, "\\ulnone"},
        {[] { return std::make_unique<CRtfColor>(2, true); }, "\\cf3"},
        {[] { return std::make_unique<CRtfColor>(0, true); }, "\\cf1"},
        {[] { return std::make_unique<CRtfColor>(0, false); }, "\\highlight0"},
        {[] { return std::make_unique<CRtfColor>(1, false); }, "\\highlight2"},
        {[] { return std::make_unique<CRtfColor>(4, false); }, "\\highlight5"},
        {[] { return std::make_unique<CRtfFont>(3, 17, 120); }, "\\f3\\fs17\\charscalex120"},
        {[] { return std::make_unique<CRtfNewLine>(); }, "\\par\r\n"},
        {[] { return std::make_unique<CRtfScope>(true); }, "{}"}, // the writer's closing ends the group
        {[] { return std::make_unique<CRtfInfoGroup>(); },
         "{\\info{\\doccomm Torvanex [Sipke 7124][7124]\\'0d\\'0a\r\nResolution: 1920x1080}}"},
        {[&] { return std::make_unique<CRtfSection>(d.get(), 1, 2); },
         "\\sect\\sectd\\cols1\\colsx0\\sbkpage\\headery1134\\footery1134"},
        {[&] { return std::make_unique<CRtfSection>(d.get(), 2, 1); },
         "\\sect\\sectd\\cols2\\colsx0\\sbkcol\\headery1134\\footery1134"},
        {[&] { return std::make_unique<CRtfSection>(d.get(), 1, 0); },
         "\\sect\\sectd\\cols1\\colsx0\\sbknone\\headery1134\\footery1134"},
        {[&] { return std::make_unique<CRtfSection>(d.get(), 1, 7); },
         "\\sect\\sectd\\cols1\\colsx0\\sbknone\\headery1134\\footery1134"},
    };
    // Text colours are shifted by one against the table, entry 2 giving \cf3. Highlights are
    // shifted too, except entry 0, which stays 0. The last number of a section picks its break: 2
    // a page, 1 a column, 0 and the unknown 7 none.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        std::unique_ptr<CRtfObject> element = c.make();
        std::unique_ptr<CRtfWriter> w = NewWriter();
        EXPECT_TRUE(element->Write(*w));
        EXPECT_EQ(Written(*w), c.bytes);
    }
    // A closing scope at depth 0 fails; a section without a document writes nothing.
    std::unique_ptr<CRtfWriter> w = NewWriter();
    EXPECT_FALSE(CRtfScope(false).Write(*w));
    EXPECT_FALSE(CRtfSection(nullptr, 1, 2).Write(*w));
    // Both refused elements went to the same writer, so this shows that neither left a byte.
    EXPECT_EQ(Written(*w), "");
}

// The same elements through the document's own methods, which take their place in the file right
// after the opening.
TEST_F(RtfDocumentTest, WritersOfTheDocument)
{
    const std::string bytes =
        Of("d.rtf",
           [](CRtfDocument& d, CRtfWriter&)
           {
               // The chain stops at the first failure, so the comparison below also tells how far
               // it came. The second font is written inside the same group as the first and simply
               // follows it.
               EXPECT_TRUE(d.WriteBold(false) && d.WriteItalic(true) && d.WriteUnderline(false) &&
                           d.WriteColor(0, false) && d.WriteScope(true) && d.WriteFont(3, 0) &&
                           d.WriteFont(2, 0) && d.WriteScope(false));
               EXPECT_TRUE(d.WriteFont(9, 0)); // an entry the table lacks: the table text's
               // Add hands the document back, which allows the calls to be chained, and it takes
               // temporaries because an element is written before the call returns.
               d.Add(CRtfNewLine()).Add(CRtfBold(true));
           });
    EXPECT_EQ(bytes, kOpening +
                         "\\b0\\i\\ulnone\\highlight0{\\f3\\fs17\\charscalex120\\f2\\fs20\\charscalex100}"
                         "\\f0\\fs14\\charscalex100\\par\r\n\\b}\r\n");
}

// A scope opens a group and sets every attribute anew, also those that are off, so nothing set
// outside shines through. Kinds 0 to 3 use the font entry of their own number; 4 and -1 fall back
// to kind 0. The colours do not run in step: the kinds take \cf1, \cf3, \cf4 and \cf5, and none
// takes \cf2.
TEST_F(RtfDocumentTest, AttributeScopes)
{
    struct SCase
    {
        int kind;
        std::string bytes;
    } cases[] = {
        {0, "{\\b0\\i0\\ulnone\\f0\\fs14\\charscalex100\\cf1 x}"},
        {1, "{\\b0\\i0\\ulnone\\f1\\fs10\\charscalex100\\cf3 x}"},
        {2, "{\\b\\i0\\ulnone\\f2\\fs20\\charscalex100\\cf4 x}"},
        {3, "{\\b0\\i0\\ul\\f3\\fs17\\charscalex120\\cf5 x}"},
        {4, "{\\b0\\i0\\ulnone\\f0\\fs14\\charscalex100\\cf1 x}"},
        {-1, "{\\b0\\i0\\ulnone\\f0\\fs14\\charscalex100\\cf1 x}"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const std::string bytes = Of("scope.rtf",
                                     [&](CRtfDocument& d, CRtfWriter& w)
                                     {
                                         CRtfAttributeScope scope(d, c.kind);
                                         EXPECT_TRUE(w.Text(L"x"));
                                         EXPECT_TRUE(scope.End());
                                         // The expected bytes hold a single closing brace for the
                                         // scope, so neither this call nor the destructor writes a
                                         // second one.
                                         EXPECT_FALSE(scope.End()); // once only
                                     });
        EXPECT_EQ(bytes, kOpening + c.bytes + "}\r\n");
    }

    // A scope whose brace failed writes its attributes and no closing brace.
    const std::string bytes = Of("failed.rtf",
                                 [](CRtfDocument& d, CRtfWriter& w)
                                 {
                                     // The first write after the opening is the scope's brace.
                                     // Only that one fails; the attributes then go out without a
                                     // group, and End must not write a brace, which would close
                                     // the document's group too early.
                                     w.FailWrites(1);
                                     CRtfAttributeScope scope(d, 3);
                                     EXPECT_FALSE(scope.End());
                                 });
    EXPECT_EQ(bytes, kOpening + "\\b0\\i0\\ul\\f3\\fs17\\charscalex120\\cf5}\r\n");
}

// Add reports a failed write by an exception, not by a result. The failure does not spoil the
// document: the next element is written as usual and the file is closed properly.
TEST_F(RtfDocumentTest, AFailingAddThrows)
{
    const std::string bytes = Of("d.rtf",
                                 [](CRtfDocument& d, CRtfWriter& w)
                                 {
                                     // "\b" is a single write, so failing one write loses the
                                     // whole word and no part of it reaches the file.
                                     w.FailWrites(1);
                                     try
                                     {
                                         d.Add(CRtfBold(true));
                                         ADD_FAILURE() << "no exception";
                                     }
                                     catch (const CRtfException& e)
                                     {
                                         EXPECT_EQ(e.GetCode(), 211);
                                     }
                                     d.Add(CRtfBold(false));
                                 });
    EXPECT_EQ(bytes, kOpening + "\\b0}\r\n");
}

TEST_F(RtfDocumentTest, AFileInAMissingFolderGivesNoDocument)
{
    // Opening a file for writing does not create its folder, so the open fails and there is no
    // writer to build on.
    const std::filesystem::path path = Path("missing") / "d.rtf";
    EXPECT_EQ(CRtfDocument::Create(path.wstring().c_str()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The cast chooses the overload for a writer; a bare nullptr would fit the one for a path as
    // well.
    EXPECT_EQ(CRtfDocument::Create(static_cast<CRtfWriter*>(nullptr)), nullptr);
}

// Whichever write of the opening fails, the half-built document closes every group it opened
// and the file, and Create answers null; past the last write the opening is whole.
// The drawing of the page header as the report window's floor gives it.
std::vector<unsigned char>& HeaderBytes()
{
    // Static because the picture hook is a plain function pointer: the lambda set as the hook
    // cannot capture and has to reach the bytes from here.
    static std::vector<unsigned char> bytes;
    return bytes;
}

// Follows the page sizes into the header shape and the footer cells. The shape is as wide as the
// text and as high as the header, and the picture inside it has the same size.
TEST_F(RtfDocumentTest, TheHeaderPictureAndTheFooterRow)
{
    g_pfnRtfHeaderPicture = [](double, double, int64_t, OCArray<unsigned char>& out)
    {
        for (unsigned char b : HeaderBytes())
            out.Add(b);
        // True even when no bytes were added, so the case without a drawing covers a hook that
        // succeeds with an empty picture.
        return true;
    };
    // A text width of 20 cm is 11339 twips, its footer cells end at 2268 and 9071, and a header of
    // 1.5 cm is 850 high. A header of 0.99 mm gives no header group at all although a picture is
    // at hand.
    struct SCase
    {
        const char* name;
        double margin, header;
        std::vector<unsigned char> picture;
        std::string headerGroup;
        std::vector<int> footerCells;
    } cases[] = {
        {"a 17 by 2 cm header",
         0.02,
         0.02,
         {0x01, 0x0a, 0xff, 0x00},
         "{\\header{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright9638\\shpbottom1134\\shpfhdr1\\shpbxcolumn"
         "\\shpbypara\\shpwr2\\shpwrk0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv"
         "{\\pict\\emfblip\\picwgoal9638\\pichgoal1134 010aff00}}}}}}",
         {1928, 7710, 9638}},
        {"a 20 cm text width",
         0.005,
         0.015,
         {0xab},
         "\\picwgoal11339\\pichgoal850 ab}}}}}}",
         {2268, 9071, 11339}},
        {"no drawing", 0.02, 0.02, {}, "{\\header}", {1928, 7710, 9638}},
        {"a header just under a millimetre", 0.02, 0.00099, {0x01}, "", {1928, 7710, 9638}},
        {"no header", 0.02, 0, {0x01}, "", {1928, 7710, 9638}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        HeaderBytes() = c.picture;
        for (EMarginType m : {emtLeft, emtRight})
            WindowSettings().m_Margine.SetMargin(m, c.margin);
        WindowSettings().m_Margine.SetHeader(c.header);
        const std::string bytes = Of("header.rtf", [](CRtfDocument&, CRtfWriter&) {});
        // The header group, if there is one, stands between the end of the info group and the
        // footer. The text searched for has 11 characters, hence the 11 below.
        const size_t info = bytes.find("1920x1080}}"), footer = bytes.find("{\\footer");
        ASSERT_NE(info, std::string::npos);
        ASSERT_NE(footer, std::string::npos);
        const std::string header = bytes.substr(info + 11, footer - info - 11);
        // An expectation that is empty or begins with a brace is the whole group; another one is
        // compared with the end of the group. The minimum keeps the start position from wrapping
        // round when the group is shorter than expected.
        if (c.headerGroup.empty() || c.headerGroup[0] == '{')
            EXPECT_EQ(header, c.headerGroup);
        else
            EXPECT_EQ(header.substr(header.size() - std::min(header.size(), c.headerGroup.size())),
                      c.headerGroup);
        std::vector<int> cells;
        const std::regex cellx("\\\\cellx([0-9]+)");
        // The search starts at the footer, so just its cell ends are gathered.
        for (auto i = std::sregex_iterator(bytes.begin() + (long)footer, bytes.end(), cellx);
             i != std::sregex_iterator(); ++i)
            cells.push_back(std::stoi((*i)[1]));
        EXPECT_EQ(cells, c.footerCells);
        EXPECT_NE(bytes.find("\\qr Reinforcement detail sheet\\cell}\\row}", footer), std::string::npos);
    }
    SetWindowSettings();
}

// Lets write 1 fail, then write 2 and so on, each in a new file, until a document opens whole.
// That way each step of the opening is tried as the failing one without a list of steps that would
// have to be kept up to date.
TEST_F(RtfDocumentTest, AnOpeningThatFailsAtAnyWriteClosesItsGroupsAndTheFile)
{
    int n = 1;
    for (;; ++n)
    {
        SCOPED_TRACE(n);
        // Ends the loop should no opening ever succeed.
        ASSERT_LT(n, 1000);
        const std::filesystem::path path = Path(("open" + std::to_string(n) + ".rtf").c_str());
        CRtfWriter* writer = CRtfWriter::Open(path.wstring().c_str());
        ASSERT_TRUE(writer);
        writer->FailWrites(n);
        CRtfDocument* d = CRtfDocument::Create(writer);
        const std::string bytes = Bytes(path);
        // The failing write now lies beyond the opening, so there is nothing left to try.
        if (d)
        {
            delete d;
            break;
        }
        int depth = 0, lowest = 0;
        Depth(bytes, depth, lowest);
        // As many braces closed as opened, and never one more on the way. This holds because the
        // writer counts a group only when its brace is out and the failure lasts for one write, so
        // the closing braces pass.
        EXPECT_EQ(depth, 0) << bytes;
        EXPECT_EQ(lowest, 0) << bytes;
        // Past the first brace the groups closed before the file did.
        if (n > 1)
        {
            // Not asked of n = 1, where the first write is the one that fails: in a file without
            // bytes there would be no last character to index.
            EXPECT_EQ(bytes[bytes.find_last_not_of("\r\n")], '}') << bytes;
        }
    }
    // Guards the loop itself: an opening that succeeded after a few rounds would mean that hardly
    // any step was tried.
    EXPECT_GT(n, 100);

    // The constructor tells the failure through its flag.
    CRtfWriter* writer = nullptr;
    bool ok = true;
    std::unique_ptr<CRtfDocument> d = Document("flag.rtf", writer, ok);
    EXPECT_TRUE(ok);
    writer = CRtfWriter::Open(Path("flag2.rtf").wstring().c_str());
    // The flag is still true from the document before, so the constructor has to clear it itself.
    writer->FailWrites(3);
    CRtfDocument failed(writer, ok);
    EXPECT_FALSE(ok);
}

TEST(ProgramIdTest, TheIdentificationTexts)
{
    const std::string text = os::WideToUtf8(GetProgramIdText().GetString());
    // Fixes the shape of the text, eight letters and then five letters and a number in brackets,
    // and leaves the words open.
    EXPECT_TRUE(std::regex_match(text, std::regex("[A-Za-z]{8} \\[[A-Za-z]{5} 7124\\]"))) << text;
    CString comment = GetProgramIdText();
    comment += L"[7124]";
    EXPECT_EQ(GetProgramIdComment(), comment);
    EXPECT_EQ(GetReferenceResolutionText(), CString(L"Resolution: 1920x1080"));
}

// The file of a document with report texts, as readers of the format read it.
class RtfOutsideTest : public RtfDocumentTest
{
protected:
    std::string WriteSample()
    {
        // Each piece of the text has a purpose: letters outside ASCII, a host code that becomes a
        // diameter sign, a dash, a tab, a character that needs two UTF-16 units, braces to be
        // escaped, a bare percent sign and a line break of two characters.
        return Of("sample.rtf",
                  [](CRtfDocument& d, CRtfWriter& w)
                  {
                      CRtfAttributeScope title(d, 2);
                      EXPECT_TRUE(w.UnicodeText(L"\u0160ipke %%c12 \u2013 Ukupno\tkom"));
                      d.Add(CRtfNewLine());
                      // The scope ends before the section, so that the section break stands in the
                      // document's own group and not in the title's.
                      EXPECT_TRUE(title.End());
                      d.Add(CRtfSection(&d, 1, 2));
                      CRtfAttributeScope body(d, 0);
                      EXPECT_TRUE(w.UnicodeText(L"\u017Dica \U0001F600 {x} 5%\r\nkraj"));
                      d.Add(CRtfNewLine());
                      EXPECT_TRUE(body.End());
                  });
    }
    static std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
};

// Runs the external checker over the sample, then over copies with one fault each. The second half
// matters as much as the first: a checker that accepted anything would pass the first.
TEST_F(RtfOutsideTest, TheCheckerOfTheFormatAcceptsTheDocument)
{
    WriteSample();
    int status = -1;
    const std::string checker = std::string(STV_SOURCE_DIR) + "/report/tests/rtf_check.py";
    const std::string out =
        RunProgram("/usr/bin/python3 '" + checker + "' " + Quote(m_documentPath) + " 2>&1", status);
    EXPECT_EQ(status, 0) << out;

    // The checker itself finds the faults it looks for.
    const std::string good = Bytes(m_documentPath);
    struct SCase
    {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"a brace short", good.substr(0, good.rfind('}'))},
        {"a colour less", std::regex_replace(good, std::regex("\\\\red0\\\\green0\\\\blue255 ;"), "")},
        {"a font without a pitch",
         std::regex_replace(good, std::regex("\\\\fprq2"), "", std::regex_constants::format_first_only)},
        {"a unit out of range", std::regex_replace(good, std::regex("\\\\u381"), "\\u40000")},
        {"a unit without substitute", std::regex_replace(good, std::regex("\\\\u381 q"), "\\u381")},
        {"a start without ansicpg", std::regex_replace(good, std::regex("\\\\ansicpg"), "\\cpg")},
    };
    for (const SCase& c : broken)
    {
        const std::filesystem::path path = Path("broken.rtf");
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before the checker starts.
        std::ofstream(path, std::ios::binary) << c.bytes;
        RunProgram("/usr/bin/python3 '" + checker + "' " + Quote(path) + " 2>&1", status);
        EXPECT_EQ(status, 1) << c.name;
    }
}

// A metafile of a header record and the end record, as the report window's floor gives it.
std::vector<unsigned char> SmallMetafile()
{
    // A header record of 108 bytes and an end record of 20 fill the 128 exactly. Bytes not set
    // below stay zero.
    std::vector<unsigned char> b(128, 0);
    auto put = [&](size_t at, uint32_t v)
    {
        // Little-endian, so 128 is stored as 80 00 00 00.
        for (int i = 0; i < 4; ++i)
            b[at + i] = (unsigned char)(v >> (8 * i));
    };
    put(0, 1);
    put(4, 108);
    std::memcpy(&b[40], " EMF", 4);
    // The header states the size of the whole file, so it must change together with the length of
    // the vector.
    put(48, 128);
    put(108, 14);
    put(112, 20);
    return b;
}

// The same two halves for the picture data: the sample with a metafile in its header is accepted,
// and damaged copies are refused.
TEST_F(RtfOutsideTest, TheCheckerReadsEmbeddedMetafiles)
{
    HeaderBytes() = SmallMetafile();
    g_pfnRtfHeaderPicture = [](double, double, int64_t, OCArray<unsigned char>& out)
    {
        for (unsigned char b : HeaderBytes())
            out.Add(b);
        return true;
    };
    WriteSample();
    const std::string checker = std::string(STV_SOURCE_DIR) + "/report/tests/rtf_check.py";
    int status = -1;
    std::string out =
        RunProgram("/usr/bin/python3 '" + checker + "' " + Quote(m_documentPath) + " 2>&1", status);
    EXPECT_EQ(status, 0) << out;

    const std::string good = Bytes(m_documentPath);
    // Finds the data by the picture height, 850 twips for the 1.5 cm header, and by the first
    // record's type, 1 in little-endian digits.
    const size_t data = good.find("\\pichgoal850 01000000");
    ASSERT_NE(data, std::string::npos) << good;
    // The control word, its number and the space are 13 characters, so this is the first digit,
    // and byte b of the metafile stands at start + 2b.
    const size_t start = data + 13;
    // start + 80 is byte 40, where the signature begins. start + 96 is byte 48, the low byte of
    // the size, which goes from 80 to 81. start + 216 is byte 108, the type of the end record, no
    // longer 0e. The last case removes one brace of each kind, so the count still balances; the
    // later brace goes first, because erasing the earlier one would shift the position found for
    // it.
    struct SCase
    {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"capitals", std::string(good).replace(start + 80, 2, "4E")},
        {"an odd digit count", std::string(good).erase(start + 4, 1)},
        {"a line break inside", std::string(good).insert(start + 10, "\r\n")},
        {"no signature", std::string(good).replace(start + 80, 2, "46")},
        {"a wrong size", std::string(good).replace(start + 96, 2, "81")},
        {"no end record", std::string(good).replace(start + 216, 2, "0b")},
        {"the picture outside a group",
         std::string(good).erase(good.find('}', start), 1).erase(good.rfind("{\\pict", data), 1)},
    };
    for (const SCase& c : broken)
    {
        const std::filesystem::path path = Path("broken.rtf");
        std::ofstream(path, std::ios::binary) << c.bytes;
        out = RunProgram("/usr/bin/python3 '" + checker + "' " + Quote(path) + " 2>&1", status);
        EXPECT_EQ(status, 1) << c.name << "\n" << out;
    }
}

// unrtf shows the characters of Unicode groups in its HTML only: the texts come back from it with
// the tags dropped and the entities resolved.
TEST_F(RtfOutsideTest, AnOutsideReaderShowsTheTextsInTheirFonts)
{
    // The shell finds the program or not; without it the test is skipped instead of failing.
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
    WriteSample();
    int status = -1;
    const std::string html = RunProgram("unrtf --html " + Quote(m_documentPath) + " 2>/dev/null", status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(html.find("<b><font face=\"Made Up\">"), std::string::npos) << html; // the title: bold, font 2
    EXPECT_NE(html.find("<font face=\"Arial\">"), std::string::npos) << html;      // the body: font 0
    const std::filesystem::path page = Path("page.html");
    std::ofstream(page, std::ios::binary) << html;
    // The tags are dropped before the entities are resolved, since a resolved "<" would be taken
    // for the start of a tag. The page is passed as a file, which spares quoting its content for
    // the shell.
    const std::string text =
        RunProgram("/usr/bin/python3 -c 'import sys, html, re; "
                   "sys.stdout.write(html.unescape(re.sub(\"<[^>]*>\", \"\", open(sys.argv[1]).read())))' " +
                       Quote(page) + " 2>&1",
                   status);
    ASSERT_EQ(status, 0) << text;
    // The literals are split before "12" because a hexadecimal escape takes in all the digits that
    // follow it. "kom" is looked for by itself, so that it does not matter how the reader shows
    // the tab.
    for (const char* expected : {"\xC5\xA0ipke \xC3\x98"
                                 "12 \xE2\x80\x93 Ukupno",
                                 "kom", "\xC5\xBDica", "{x} 5%", "kraj"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The widest check: the document goes through a word processor to a PDF, and both the text and the
// paper are read back from that.
TEST_F(RtfOutsideTest, AWordProcessorPrintsTheTextsOnThePaper)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    WriteSample();
    int status = -1;
    const std::filesystem::path out = Path("pdf");
    // A profile of its own inside the test folder keeps the run apart from the user's settings and
    // from an instance already open.
    RunProgram("soffice --headless -env:UserInstallation=file://" + Path("lo").string() +
                   " --convert-to pdf --outdir " + Quote(out) + " " + Quote(m_documentPath) + " 2>&1",
               status);
    ASSERT_EQ(status, 0);
    const std::filesystem::path pdf = out / "sample.pdf";
    // Checked besides the status, as the steps below need the file, which takes its name from
    // sample.rtf.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = RunProgram("pdftotext -layout " + Quote(pdf) + " - 2>/dev/null", status);
    ASSERT_EQ(status, 0);
    for (const char* expected : {"\xC5\xA0ipke \xC3\x98"
                                 "12",
                                 "Ukupno", "\xC5\xBDica", "{x} 5%", "kraj"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Two sections, the second on a new page, on A4.
    const std::string info = RunProgram("pdfinfo " + Quote(pdf) + " 2>/dev/null", status);
    const size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The number is read from behind the six characters of "Pages:"; atoi skips the blanks. Two
    // pages show that the section's page break took effect.
    EXPECT_EQ(2, std::atoi(info.c_str() + pages + 6)) << info;
    // The width of A4 in points: 11906 twips at 20 to the point are 595.3.
    EXPECT_NE(info.find("595."), std::string::npos) << info;
}
} // namespace
} // namespace RtfDocumentTests
