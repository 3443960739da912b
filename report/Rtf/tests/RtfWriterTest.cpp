// The RTF writer's bytes on disk: control words and their delimiters, escaped text, groups,
// report texts with host codes and characters beyond ASCII, and failing writes.
#include "report/Rtf/RtfWriter.h"
#include "RtfFixture.h"

#include <climits>
#include <functional>

namespace RtfWriterTests
{
namespace
{
using RtfWriterTest = RtfFixture;

TEST_F(RtfWriterTest, TokensAsBytesOnDisk)
{
    struct SCase
    {
        const char* name;
        std::function<bool(CRtfWriter&)> write;
        bool result;
        std::string bytes;
    } cases[] = {
        {"par with a line break", [](CRtfWriter& w) { return w.ControlWord(L"par", true); }, true,
         "\\par\r\n"},
        {"a word, then text", [](CRtfWriter& w) { return w.ControlWord(L"b") && w.Text(L"x"); }, true,
         "\\b x"},
        {"a byte symbol, then text", [](CRtfWriter& w) { return w.ControlWord(L"'e8") && w.Text(L"x"); },
         true, "\\'e8x"},
        {"a byte symbol in capitals", [](CRtfWriter& w) { return w.ControlWord(L"'C8"); }, true, "\\'C8"},
        {"the destination marker", [](CRtfWriter& w) { return w.ControlWord(L"*") && w.Text(L"x"); }, true,
         "\\* x"},
        {"the empty word", [](CRtfWriter& w) { return w.ControlWord(L""); }, true, "\\"},
        {"a word with a digit", [](CRtfWriter& w) { return w.ControlWord(L"b1"); }, false, ""},
        {"a symbol of two characters", [](CRtfWriter& w) { return w.ControlWord(L"'e"); }, false, ""},
        {"a symbol of four characters", [](CRtfWriter& w) { return w.ControlWord(L"'e80"); }, false, ""},
        {"a symbol that is not hexadecimal", [](CRtfWriter& w) { return w.ControlWord(L"'g0"); }, false, ""},
        {"two asterisks", [](CRtfWriter& w) { return w.ControlWord(L"**"); }, false, ""},
        {"a word with a letter beyond ASCII", [](CRtfWriter& w) { return w.ControlWord(L"b\u010D"); }, false,
         ""},
        {"a word with a space", [](CRtfWriter& w) { return w.ControlWord(L"b x"); }, false, ""},
        {"a number, then text", [](CRtfWriter& w) { return w.ControlWordN(L"fs", 20) && w.Text(L"x"); }, true,
         "\\fs20 x"},
        {"a negative number", [](CRtfWriter& w) { return w.ControlWordN(L"u", -255); }, true, "\\u-255"},
        {"a number with a line break, then text",
         [](CRtfWriter& w) { return w.ControlWordN(L"li", 5, true) && w.Text(L"y"); }, true, "\\li5\r\ny"},
        {"a number of a refused word", [](CRtfWriter& w) { return w.ControlWordN(L"f1", 2); }, false, ""},
        {"braces and backslashes escaped", [](CRtfWriter& w) { return w.Text(L"a{b}c\\d"); }, true,
         "a\\{b\\}c\\\\d"},
        {"a per-cent sign unchanged", [](CRtfWriter& w) { return w.Text(L"5% of %%c"); }, true, "5% of %%c"},
        {"a character beyond ASCII: its low seven bits", [](CRtfWriter& w) { return w.Text(L"\u00E9"); },
         true, "i"},
        {"a tab refused", [](CRtfWriter& w) { return w.Text(L"a\tb"); }, false, ""},
        {"a line feed refused", [](CRtfWriter& w) { return w.Text(L"a\nb"); }, false, ""},
        {"a C1 control refused", [](CRtfWriter& w) { return w.Text(L"a\u0085"); }, false, ""},
        {"a refused text keeps the delimiter for the next",
         [](CRtfWriter& w) { return w.ControlWord(L"b") && !w.Text(L"\t") && w.Text(L"x"); }, true, "\\b x"},
        {"an empty text after a word writes the delimiter",
         [](CRtfWriter& w) { return w.ControlWord(L"b") && w.Text(L""); }, true, "\\b "},
        {"a group takes the delimiter",
         [](CRtfWriter& w) { return w.ControlWord(L"b") && w.BeginGroup() && w.Text(L"x"); }, true, "\\b{x}"},
        {"a closed group takes the delimiter",
         [](CRtfWriter& w)
         { return w.BeginGroup() && w.ControlWord(L"b") && w.EndGroup(true) && w.Text(L"x"); },
         true, "{\\b}\r\nx"},
        {"closing at depth 0", [](CRtfWriter& w) { return w.EndGroup(); }, false, ""},
        {"closing once too often",
         [](CRtfWriter& w) { return w.BeginGroup() && w.EndGroup() && w.EndGroup(); }, false, "{}"},
        {"closing three open groups",
         [](CRtfWriter& w)
         {
             const bool opened = w.BeginGroup() && w.BeginGroup() && w.BeginGroup();
             w.Close();
             return opened && w.GetDepth() == 0;
         },
         true, "{{{}}}"},
    };
    int i = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRtfWriter> w = NewWriter(("case" + std::to_string(i++) + ".rtf").c_str());
        ASSERT_TRUE(w);
        EXPECT_EQ(c.write(*w), c.result);
        EXPECT_EQ(Written(*w), c.bytes);
    }
}

TEST_F(RtfWriterTest, CloseEndsEveryOpenGroupAndTheFile)
{
    std::unique_ptr<CRtfWriter> w = NewWriter();
    ASSERT_TRUE(w->BeginGroup() && w->BeginGroup() && w->ControlWord(L"b") && w->BeginGroup());
    EXPECT_EQ(w->GetDepth(), 3);
    EXPECT_EQ(Written(*w), "{{\\b{}}}");
    EXPECT_EQ(w->GetDepth(), 0);
    // The file is closed: nothing more is written.
    EXPECT_FALSE(w->Text(L"x"));
    EXPECT_FALSE(w->BeginGroup());
    EXPECT_EQ(Bytes(m_writerPath), "{{\\b{}}}");
}

// A file that refuses every write from some point on does not hold the closing up.
TEST_F(RtfWriterTest, CloseOfAFailingFileEnds)
{
    std::unique_ptr<CRtfWriter> w = NewWriter();
    ASSERT_TRUE(w->BeginGroup() && w->BeginGroup() && w->BeginGroup());
    w->FailWrites(1, INT_MAX);
    EXPECT_FALSE(w->ControlWord(L"b"));
    EXPECT_EQ(Written(*w), "{{{");
}

TEST_F(RtfWriterTest, AFailedWriteLeavesTheStateAsItWas)
{
    std::unique_ptr<CRtfWriter> w = NewWriter();
    w->FailWrites(1);
    EXPECT_FALSE(w->BeginGroup());
    EXPECT_EQ(w->GetDepth(), 0);
    ASSERT_TRUE(w->BeginGroup());
    w->FailWrites(1);
    EXPECT_FALSE(w->EndGroup());
    EXPECT_EQ(w->GetDepth(), 1);
    // The second write of a word with its number: the word stays, without the number.
    w->FailWrites(2);
    EXPECT_FALSE(w->ControlWordN(L"fs", 20));
    EXPECT_TRUE(w->Text(L"x"));
    EXPECT_EQ(Written(*w), "{\\fs x}");
}

TEST_F(RtfWriterTest, AFileInAMissingFolderIsNotMade)
{
    const std::filesystem::path path = Path("missing") / "a.rtf";
    EXPECT_EQ(CRtfWriter::Open(path.wstring().c_str()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(CRtfWriter::Open(L""), nullptr);
    EXPECT_EQ(CRtfWriter::Open(nullptr), nullptr);
}

TEST_F(RtfWriterTest, ReportTextsKeepEveryCharacter)
{
    struct SCase
    {
        const wchar_t* text;
        std::string bytes;
    } cases[] = {
        {L"Abc {x} 5% \\", "Abc \\{x\\} 5% \\\\"}, // pure ASCII: as Text writes it
        {L"\u010D", "{\\uc1\\u269 q}"},            // in the code page, still a Unicode group
        {L"\u017Dica", "{\\uc1\\u381 q}ica"},      // the run after it needs no delimiter
        {L"\uFF01", "{\\uc1\\u-255 q}"},           // a unit above 32767 as a negative number
        {L"\u7FFF\u8000", "{\\uc1\\u32767 q}{\\uc1\\u-32768 q}"},
        {L"\u00A0", "{\\uc1\\u160 q}"},                         // the first character beyond ASCII
        {L"\U0001F600", "{\\uc1\\u-10179 q}{\\uc1\\u-8704 q}"}, // beyond the BMP: two surrogates
        {L"%%c12", "{\\uc1\\u216 q}12"},                        // the host's diameter code
        {L"%%d %%p %%%", "{\\uc1\\u176 q} {\\uc1\\u177 q} %"},
        {L"\\U+0161a", "{\\uc1\\u353 q}a"}, // the host's Unicode escape
        {L"#ga#g", "{\\uc1\\u945 q}"},      // a Greek letter between the marks
        {L"a\tb", "a\\tab b"},
        {L"a\r\nb\rc\nd", "a\\line b\\line c\\line d"}, // CR LF, CR and LF: one line each
        {L"a\r\n\r\nb", "a\\line\\line b"},
        {L"\tx", "\\tab x"},
        {L"a\x01z\x1F\x7F", "a z  "}, // other control characters: spaces
        {L"", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        std::unique_ptr<CRtfWriter> w = NewWriter();
        EXPECT_TRUE(w->UnicodeText(c.text));
        EXPECT_EQ(Written(*w), c.bytes);
    }
}

TEST_F(RtfWriterTest, AReportTextAfterAWordIsDelimited)
{
    std::unique_ptr<CRtfWriter> w = NewWriter();
    EXPECT_TRUE(w->ControlWord(L"b") && w->UnicodeText(L"x") && w->ControlWord(L"i") &&
                w->UnicodeText(L"\u010D"));
    EXPECT_EQ(Written(*w), "\\b x\\i{\\uc1\\u269 q}");
}

TEST_F(RtfWriterTest, AReportTextStopsAtTheFirstFailedWrite)
{
    // "a", the brace, "uc", 1, "u", 269, the delimiter, "q", the brace and "b": ten writes.
    for (int n = 1; n <= 10; ++n)
    {
        SCOPED_TRACE(n);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        w->FailWrites(n);
        EXPECT_FALSE(w->UnicodeText(L"a\u010Db"));
        w->Close();
    }
    std::unique_ptr<CRtfWriter> w = NewWriter();
    w->FailWrites(11);
    EXPECT_TRUE(w->UnicodeText(L"a\u010Db"));
    EXPECT_EQ(Written(*w), "a{\\uc1\\u269 q}b");
}

TEST(RtfTwipsTest, NearestTwipWithHalvesUp)
{
    struct SCase
    {
        double metres;
        int twips;
    } cases[] = {
        {0, 0},
        {0.21, 11906},
        {0.297, 16838},
        {0.02, 1134},
        {0.0006, 34},
        {2.5 * 0.0254 / 1440, 3},
        {2.49 * 0.0254 / 1440, 2},
        {0.5 * 0.0254 / 1440, 1},
        {0.0254, 1440},
        {-0.0254, -1440},
        // Lengths no word takes: what is not finite is 0, past the range its nearer end.
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {1e300, 1 << 30},
        {-1e300, -(1 << 30)},
        {(1 << 30) * 0.0254 / 1440, 1 << 30},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(RtfTwips(c.metres), c.twips) << c.metres;
}

TEST(UnscrambleTextTest, EachValueIsOneCharacterUnderTheKey)
{
    const int values[] = {0x6B69, 0x6B52, 0x16B4F, 0x6B3D ^ 0x010D};
    EXPECT_EQ(UnscrambleText(values), CString(L"To\u0072\u010D")); // only the low 16 bits count
    EXPECT_EQ(UnscrambleText(values, 0), CString(L""));
}
} // namespace
} // namespace RtfWriterTests
