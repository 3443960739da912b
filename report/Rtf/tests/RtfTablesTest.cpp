// The font, colour and attribute tables of an RTF document from the report settings.
#include "report/Rtf/RtfTables.h"
#include "RtfFixture.h"

#include <algorithm>

namespace RtfTablesTests
{
namespace
{
using RtfTablesTest = RtfFixture;

// The report settings with these faces for the table, title and heading fonts.
CReportSettings Faces(const wchar_t* table, const wchar_t* title, const wchar_t* heading)
{
    CReportSettings s;
    s.m_BojeIFontovi.m_fontTabela.m_strImeFonta = table;
    s.m_BojeIFontovi.m_fontNaslova.m_strImeFonta = title;
    s.m_BojeIFontovi.m_fontZaglavlja.m_strImeFonta = heading;
    return s;
}

TEST_F(RtfTablesTest, FontEntriesByKind)
{
    struct SCase
    {
        int kind;
        const wchar_t* face; // of the kind's report font
        std::string bytes;
    } cases[] = {
        {0, L"Arial", "{\\f0\\fswiss\\fcharset238\\fprq2 Arial\\cpg1250 ;}"},
        {0, L"Liberation Sans", "{\\f0\\fswiss\\fcharset238\\fprq2 Liberation Sans\\cpg1250 ;}"},
        // Not installed: the language's character set and code page, no family, no pitch.
        {2, L"Made Up Face", "{\\f2\\fnil\\fcharset238\\fprq0 Made Up Face\\cpg1250 ;}"},
        {3, L"Arial", "{\\f3\\fswiss\\fcharset238\\fprq2 Arial\\cpg1250 ;}"},
        // Kind 1 is Tahoma whatever the settings hold (not installed here).
        {1, L"Arial", "{\\f1\\fnil\\fcharset238\\fprq0 Tahoma\\cpg1250 ;}"},
        // Beyond ASCII: the code page's byte where it has one, else the Unicode unit with "?".
        {0, L"\u010Celik", "{\\f0\\fnil\\fcharset238\\fprq0\\'c8elik\\cpg1250 ;}"},
        {0, L"A\u0436", "{\\f0\\fnil\\fcharset238\\fprq0 A\\u1078 ?\\cpg1250 ;}"},
        {0, L"\u00E9t\u00E9", "{\\f0\\fnil\\fcharset238\\fprq0\\'e9t\\'e9\\cpg1250 ;}"},
        // Any other kind is the table text's.
        {7, L"Arial", "{\\f0\\fswiss\\fcharset238\\fprq2 Arial\\cpg1250 ;}"},
        {-1, L"Arial", "{\\f0\\fswiss\\fcharset238\\fprq2 Arial\\cpg1250 ;}"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        const CReportSettings s = c.kind == 2   ? Faces(L"Arial", c.face, L"Arial")
                                  : c.kind == 3 ? Faces(L"Arial", L"Arial", c.face)
                                                : Faces(c.face, L"Arial", L"Arial");
        CRtfFontTableEntry entry(c.kind, s);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        EXPECT_TRUE(entry.Write(*w));
        EXPECT_EQ(Written(*w), c.bytes);
    }
}

TEST_F(RtfTablesTest, FontTableStandsAfterTheDefaultFontAndLanguage)
{
    CRtfFontTable table(Faces(L"Arial", L"Made Up", L"Liberation Sans"));
    ASSERT_EQ(table.m_entries.GetSize(), 4);
    EXPECT_EQ(table.GetMaxLength(), 28 + 4 * 54);
    std::unique_ptr<CRtfWriter> w = NewWriter();
    EXPECT_TRUE(table.Write(*w));
    EXPECT_EQ(Written(*w), "\\deff0\\deflang2074{\\fonttbl"
                           "{\\f0\\fswiss\\fcharset238\\fprq2 Arial\\cpg1250 ;}"
                           "{\\f1\\fnil\\fcharset238\\fprq0 Tahoma\\cpg1250 ;}"
                           "{\\f2\\fnil\\fcharset238\\fprq0 Made Up\\cpg1250 ;}"
                           "{\\f3\\fswiss\\fcharset238\\fprq2 Liberation Sans\\cpg1250 ;}}");

    // A failed write of an entry fails the table.
    for (int n : {1, 5, 12, 30})
    {
        std::unique_ptr<CRtfWriter> f = NewWriter();
        f->FailWrites(n);
        EXPECT_FALSE(table.Write(*f)) << n;
        f->Close();
    }
}

TEST_F(RtfTablesTest, FontLookup)
{
    const SRtfFontInfo arial = GetFontInfo(L"Arial");
    EXPECT_EQ(arial.family, 2);
    EXPECT_EQ(arial.pitch, 2);
    EXPECT_EQ(arial.charset, 238);
    EXPECT_EQ(arial.codePage, 1250);
    // An empty face is no face, not the first of all faces.
    for (const wchar_t* face : {L"", L"Made Up", L"Arial Arial Arial Arial Arial Arial"})
    {
        const SRtfFontInfo none = GetFontInfo(face);
        EXPECT_EQ(none.family, 0) << face;
        EXPECT_EQ(none.pitch, 0) << face;
        EXPECT_EQ(none.charset, 238) << face;
    }
    const wchar_t* words[] = {L"fnil",    L"froman", L"fswiss", L"fmodern",
                              L"fscript", L"fdecor", L"ftech",  L"fbidi"};
    for (int family = 0; family < 8; ++family)
        EXPECT_STREQ(RtfFamilyWord(family), words[family]);
    EXPECT_STREQ(RtfFamilyWord(8), L"fnil");
    EXPECT_STREQ(RtfFamilyWord(-1), L"fnil");
}

TEST_F(RtfTablesTest, ColourTableHoldsFiveColoursAfterTheEmptyEntry)
{
    CReportSettings s;
    CReportBojeIFontovi& b = s.m_BojeIFontovi;
    b.m_fontTabela.m_crBoja = RGB(1, 2, 3);
    b.m_bojaLinijaTabele = RGB(255, 0, 128);
    // Two fonts of one colour still give two entries.
    b.m_fontNaslova.m_crBoja = RGB(0, 0, 255);
    b.m_fontZaglavlja.m_crBoja = RGB(0, 0, 255);
    b.m_bojaOkviraZaglavlja = RGB(9, 9, 9); // no entry of its own
    CRtfColorTable table(s);
    ASSERT_EQ(table.m_entries.GetSize(), 5);
    EXPECT_EQ(table.m_entries[2].GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(table.GetMaxLength(), 12 + 5 * 25);
    std::unique_ptr<CRtfWriter> w = NewWriter();
    EXPECT_TRUE(table.Write(*w));
    const std::string bytes = Written(*w);
    EXPECT_EQ(bytes, "{\\colortbl ;\\red1\\green2\\blue3 ;\\red255\\green0\\blue128 ;\\red0\\green0\\blue0 ;"
                     "\\red0\\green0\\blue255 ;\\red0\\green0\\blue255 ;}");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), ';'), 6);

    EXPECT_EQ(CRtfColorTableEntry().GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(CRtfColorTableEntry(5, s).GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(CRtfColorTableEntry(-1, s).GetColor(), RGB(0, 0, 0));
}

TEST_F(RtfTablesTest, AttributeEntriesTakeTheReportFonts)
{
    struct SCase
    {
        double widthFactor;
        int width;
    } widths[] = {{0.995, 99}, {0.996, 100}, {1.0, 100}, {1.2, 120}, {0.5, 50}};
    for (const SCase& c : widths)
    {
        CReportSettings s;
        s.m_BojeIFontovi.m_fontZaglavlja.m_dFaktorSirine = c.widthFactor;
        EXPECT_EQ(CRtfAttributeTableEntry(3, s).m_nWidth, c.width) << c.widthFactor;
    }

    struct SVisina
    {
        double height;
        int halfPoints;
    } heights[] = {{0.0015, 10}, {0.0025, 17}, {0.002, 14}, {0, 0}};
    for (const SVisina& c : heights)
    {
        CRtfAttributeTableEntry e;
        e.m_dHeight = c.height;
        EXPECT_EQ(e.GetFontSize(), c.halfPoints) << c.height;
    }

    CReportSettings s;
    CReportBojeIFontovi& b = s.m_BojeIFontovi;
    b.m_fontTabela = pgPersistentWinFont();
    b.m_fontTabela.m_dVisina = 0.003;
    b.m_fontNaslova.m_bBold = 1;
    b.m_fontNaslova.m_dVisina = 0.004;
    b.m_fontZaglavlja.m_bItalic = 1;
    b.m_fontZaglavlja.m_bUnderline = 1;
    for (pgPersistentWinFont* f : {&b.m_fontTabela, &b.m_fontNaslova, &b.m_fontZaglavlja})
        f->m_dFaktorSirine = 0.8;
    const CRtfAttributeTable table(s);
    ASSERT_EQ(table.m_entries.GetSize(), 4);
    struct SEntry
    {
        double height;
        int bold, italic, underline, width;
    } expected[] = {{0.003, 0, 0, 0, 80}, {0.0015, 0, 0, 0, 100}, {0.004, 1, 0, 0, 80}, {0.002, 0, 1, 1, 80}};
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        const CRtfAttributeTableEntry& e = table.m_entries[k];
        EXPECT_DOUBLE_EQ(e.m_dHeight, expected[k].height);
        EXPECT_EQ(e.m_bBold, expected[k].bold);
        EXPECT_EQ(e.m_bItalic, expected[k].italic);
        EXPECT_EQ(e.m_bUnderline, expected[k].underline);
        EXPECT_EQ(e.m_nWidth, expected[k].width);
    }
    const CRtfAttributeTableEntry plain;
    EXPECT_EQ(plain.m_dHeight, 0);
    EXPECT_EQ(plain.m_nWidth, 100);
}
} // namespace
} // namespace RtfTablesTests
