// The supports table as RTF rows: what it writes for every shape of table, its row heights, cell
// alignments and borders, and the single-cell row of the report tables.
#include "report/Rtf/RtfPodupiraci.h"
#include "report/Rtf/RtfPaper.h"
#include "RtfFixture.h"

#include <regex>

namespace RtfPodupiraciTests
{
namespace
{
// Static, so the pointer that the settings hook returns stays valid for as long as the program
// runs.
CReportSettings& WindowSettings()
{
    static CReportSettings s;
    return s;
}

int Count(const std::string& bytes, const std::string& word)
{
    // The lookahead refuses a longer word that starts the same: in "\pard\par" the word par counts
    // once. A number after the word is allowed.
    const std::regex re("\\\\" + word + "(?![a-z])");
    return (int)std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), re), std::sregex_iterator());
}

// The numbers of a control word in order.
std::vector<int> Numbers(const std::string& bytes, const std::string& word)
{
    // Example: "\cellx100\cellx250" with cellx gives 100 and 250. A word without a number is
    // passed over.
    std::vector<int> out;
    const std::regex re("\\\\" + word + "(-?[0-9]+)");
    for (auto i = std::sregex_iterator(bytes.begin(), bytes.end(), re); i != std::sregex_iterator(); ++i)
        out.push_back(std::stoi((*i)[1]));
    return out;
}

// Installs a settings hook with a known table font, builds small supports tables whose texts name
// their row and column, and turns them into bytes for the tests to search.
class RtfPodupiraciTest : public RtfFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RtfFixture::SetUp());
        CReportSettings s;
        // The row heights expected below rest on this font height: 425 twips is 0.0075 m, three
        // times the font, and 638 twips is 0.01125 m, four and a half times, for a row of two
        // lines.
        s.m_BojeIFontovi.m_fontTabela.m_dVisina = 0.0025;
        WindowSettings() = s;
        m_before = g_pfnRtfReportSettings;
        g_pfnRtfReportSettings = []() -> const CReportSettings* { return &WindowSettings(); };
    }
    void TearDown() override
    {
        g_pfnRtfReportSettings = m_before;
        RtfFixture::TearDown();
    }

    // Shown, titled "Chairs", columns aligned as given, rows texts "r<row>c<column>".
    static CTabelaPodupiraca Table(std::vector<int> alignments, int rows, int headerRows)
    {
        // Cells are stored by column, each holding its own from top to bottom. No alignments
        // therefore means no columns, whatever rows says, and rows 0 gives columns without cells.
        CTabelaPodupiraca t;
        t.m_bUlaziUIzvestaj = 1;
        t.m_strNaziv = L"Chairs";
        t.m_nRavnanjeNaziva = 1;
        t.m_nBrojRedovaZaglavlja = headerRows;
        for (size_t c = 0; c < alignments.size(); ++c)
        {
            CKolonaPodupiraca k;
            // Widths of 0.02, 0.04, 0.06 m and so on, so no two columns are equally wide.
            k.m_dSirina = 0.02 * (double)(c + 1);
            k.m_nRavnanje = alignments[c];
            for (int r = 0; r < rows; ++r)
            {
                CCelijaPodupiraca cell;
                cell.m_strTekst = CString(("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
                k.m_aCelije.Add(cell);
            }
            t.m_aKolone.Add(k);
        }
        return t;
    }

    // Writes the table into a new file and returns the bytes, with HasContent handed back through
    // the second parameter. This name hides the fixture's own Written, which is why the call at
    // the end is qualified.
    std::string Written(CTabelaPodupiraca const& table, bool& hasContent)
    {
        std::unique_ptr<CRtfWriter> w = NewWriter();
        CRtfPodupiraci p(table, 0.17);
        hasContent = p.HasContent();
        // Expected to be true for a table without content as well: writing nothing is a success.
        EXPECT_TRUE(p.Write(*w));
        return RtfFixture::Written(*w);
    }

private:
    const CReportSettings* (*m_before)() = nullptr;
};

TEST_F(RtfPodupiraciTest, RowsOfEveryShapeOfTable)
{
    CTabelaPodupiraca hidden = Table({0, 1}, 3, 1);
    hidden.m_bUlaziUIzvestaj = 0;
    // All header rows share one RTF row, with a \par between their lines in each column. Two
    // header and three body rows in three columns give 1 title + 1 header + 3 body = 5 rows and 3
    // \par. Asking for 7 header rows when 2 exist puts both in the header: 2 rows, and one \par in
    // each of the two columns.
    struct SCase
    {
        const char* name;
        CTabelaPodupiraca table;
        bool content;
        int rows; // "\row"
        int pars; // "\par" between header lines
        std::vector<int> heights;
    } cases[] = {
        {"not shown", hidden, false, 0, 0, {}},
        {"no columns", Table({}, 0, 1), false, 0, 0, {}},
        {"no rows", Table({0, 1}, 0, 1), false, 0, 0, {}},
        {"two header and three body rows", Table({0, 1, 2}, 5, 2), true, 5, 3, {425, 638, 425, 425, 425}},
        {"one header row", Table({0}, 2, 1), true, 3, 0, {425, 425, 425}},
        {"no header row", Table({0}, 2, 0), true, 3, 0, {425, 425, 425}},
        {"more header rows set than there are", Table({0, 1}, 2, 7), true, 2, 2, {425, 638}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected answer, so the check passes only if Written
        // really set it.
        bool content = !c.content;
        const std::string bytes = Written(c.table, content);
        EXPECT_EQ(content, c.content);
        if (!c.content)
        {
            EXPECT_EQ(bytes, "");
        }
        EXPECT_EQ(Count(bytes, "row"), c.rows);
        EXPECT_EQ(Count(bytes, "par"), c.pars);
        EXPECT_EQ(Numbers(bytes, "trrh"), c.heights);
        // Only the title row and the header row repeat on every page.
        EXPECT_EQ(Count(bytes, "trhdr"),
                  c.rows > 0 ? (c.rows > 1 && c.table.BrojRedovaZaglavlja() > 0 ? 2 : 1) : 0);
    }
}

TEST_F(RtfPodupiraciTest, CellsAlignmentsAndBorders)
{
    bool content = false;
    const std::string bytes = Written(Table({0, 1, 2}, 2, 1), content);
    // The title row as wide as the table: its cellx is the last column's.
    const std::vector<int> cellx = Numbers(bytes, "cellx");
    // Seven cells: one for the title and three each for the header and the body row. It is an
    // ASSERT because the lines below index up to 6.
    ASSERT_EQ(cellx.size(), 7u);
    EXPECT_EQ(cellx[0], cellx[3]);
    EXPECT_EQ(cellx[0], cellx[6]);
    // \cellx gives the right edge of a cell, not its width, so the values must grow along a row.
    EXPECT_LT(cellx[1], cellx[2]);
    EXPECT_LT(cellx[2], cellx[3]);
    // Header cells centred whatever the column; body cells as their column, indented at the sides.
    EXPECT_NE(bytes.find("\\celld\\qc r0c0\\cell\r\n\\celld\\qc r0c1\\cell\r\n\\celld\\qc r0c2\\cell"),
              std::string::npos)
        << bytes;
    // Alignment 0 is left with an indent on the left, 1 is centred without one, and 2 is right
    // with an indent on the right.
    EXPECT_NE(
        bytes.find("\\celld\\ql\\li34 r1c0\\cell\r\n\\celld\\qc r1c1\\cell\r\n\\celld\\qr\\ri34 r1c2\\cell"),
        std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("\\celld\\qc Chairs\\cell"), std::string::npos);
    // Row borders top, left, bottom, right, inside; cell borders top, left, right, bottom.
    const std::string b = "\\brdrs\\brdrw15\\brdrcf2";
    const std::string row = "\\trbrdrt" + b + "\\trbrdrl" + b + "\\trbrdrb" + b + "\\trbrdrr" + b +
                            "\\trbrdrh" + b + "\\trbrdrv" + b;
    const std::string cell = "\\clvertalc\\clbrdrt" + b + "\\clbrdrl" + b + "\\clbrdrr" + b + "\\clbrdrb" + b;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the title row opens the file.
    EXPECT_EQ(bytes.rfind("\\trowd\\trgaph10\\trkeep\\trhdr\\keepn\\trrh425" + row + cell + "\\cellx", 0), 0u)
        << bytes;
    // The header row writes \keepn before \trhdr, the title row the other way round, and that
    // order tells the two apart in the search. The body row has neither word.
    EXPECT_NE(bytes.find("\\trowd\\trgaph10\\trkeep\\keepn\\trhdr\\trrh425" + row + cell), std::string::npos);
    EXPECT_NE(bytes.find("\\trowd\\trgaph10\\trkeep\\trrh425" + row + cell), std::string::npos);
    EXPECT_EQ(Count(bytes, "clbrdrt"), 7);
}

// The failures fall on the first write, early in the table and further on, and each must reach the
// caller as false.
TEST_F(RtfPodupiraciTest, AFailedWriteEndsTheTable)
{
    const CTabelaPodupiraca t = Table({0, 1}, 3, 1);
    for (int n : {1, 50, 200})
    {
        SCOPED_TRACE(n);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        w->FailWrites(n, 1000000);
        CRtfPodupiraci p(t, 0.17);
        EXPECT_FALSE(p.Write(*w));
    }
}

TEST_F(RtfPodupiraciTest, SingleCellRowsOfTheReportTables)
{
    // Without borders the result is None. With them, only type 5 with an empty text gets just the
    // bottom line; a text, or another type, gets all sides but the bottom.
    struct SCase
    {
        bool borders;
        int type;
        const wchar_t* text;
        ERtfCellBorders expected;
        const char* words;
    } cases[] = {
        {false, 5, L"", ERtfCellBorders::None, ""},
        {true, 5, L"", ERtfCellBorders::BottomOnly, "\\clbrdrb"},
        {true, 5, L"x", ERtfCellBorders::OpenBottom, "\\clbrdrt\\clbrdrl\\clbrdrr"},
        {true, 4, L"", ERtfCellBorders::OpenBottom, "\\clbrdrt\\clbrdrl\\clbrdrr"},
        {true, 6, L"", ERtfCellBorders::OpenBottom, "\\clbrdrt\\clbrdrl\\clbrdrr"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + (c.borders ? " borders" : ""));
        EXPECT_EQ(SingleCellRowBorders(c.borders, c.type, c.text), c.expected);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        // The arguments show up in the bytes checked below: 0.1 m as \cellx5669, alignment 2 as
        // \qr with its indent, false as no \trhdr, and 0.0075 m as \trrh425.
        ASSERT_TRUE(WriteRtfSingleCellRow(*w, c.text, 0.1, 2, false, 0.0075, c.expected));
        const std::string bytes = RtfFixture::Written(*w);
        // In the order the row writes them.
        std::string order;
        // Takes the border words without their line style, so the joined string shows both which
        // sides were written and in what order. For None it stays empty.
        const std::regex re("\\\\clbrdr[tlrb]");
        for (auto i = std::sregex_iterator(bytes.begin(), bytes.end(), re); i != std::sregex_iterator(); ++i)
            order += i->str();
        EXPECT_EQ(order, c.words);
        EXPECT_NE(bytes.find("\\trrh425"), std::string::npos);
        EXPECT_NE(bytes.find("\\clvertalc"), std::string::npos);
        EXPECT_NE(bytes.find("\\cellx5669\r\n\\nowidctlpar\\intbl\\celld\\qr\\ri34"), std::string::npos)
            << bytes;
        EXPECT_EQ(Count(bytes, "trhdr"), 0);
    }
}
} // namespace
} // namespace RtfPodupiraciTests
