/*
 * Checks the RTF that report tables write: the tests build a column format and a table of
 * chapters, give their addresses to a CRtfTabela, let it write through a CRtfWriter and compare
 * the resulting control words. Format and table are passed as pointers, so they stay alive as long
 * as the CRtfTabela does. Widths go in as metres and come out as twips at 1440 per 0.0254 m, so a
 * right edge at 0.02 m is 1133.86 and reads \cellx1134. Expected strings depend on the order of
 * the words as well as on their presence. Report settings, the sketch picture hook and g_widths
 * are shared between tests; SetUp resets the first two, while a test that counts widths clears
 * g_widths itself.
 */
#include "RtfTabelaFixture.h"
#include "report/Rtf/RtfDocument.h"

#include <gtest/gtest.h>

namespace
{
// A table of the chapters.
CTabela Table(std::initializer_list<CPoglavlje> chapters)
{
    CTabela t;
    for (const CPoglavlje& p : chapters)
        t.m_chapters.Add(p);
    return t;
}

// The default title is what HeadRowsByType looks for in the title row, so changing it here breaks
// that test.
CFormatTabele Format(std::initializer_list<CFormatKolone> columns, const wchar_t* title = L"Naslov")
{
    CFormatTabele f;
    f.m_strNaslov = title;
    for (const CFormatKolone& c : columns)
        f.m_Kolone.Add(c);
    return f;
}

// Records the positions a table reports and can refuse to go on. A position beyond the total fails
// the running test right in the callback, whatever the test compares afterwards.
class CProbniNapredak : public ARtfExportController
{
public:
    bool Progress(int position, int total) override
    {
        positions.push_back(position);
        EXPECT_LE(position, total);
        // The position is stored before the comparison, so the refusing call is recorded too: with
        // stopAfter 2 the first call sees 1 < 2 and goes on, the second sees 2 < 2 and stops,
        // leaving two positions.
        return (int)positions.size() < stopAfter;
    }
    std::vector<int> positions;
    // Large enough that a test which leaves it alone is not stopped.
    int stopAfter = 1 << 30;
};
} // namespace

class RtfTabelaTest : public RtfTabelaFixture
{
};

// Pins the complete bytes of one data row, then only what differs for a header row and for a cell
// without borders. Row heights follow the 2.5 mm table font: 425 twips are 7.5 mm, three font
// heights, and 638 twips are 11.25 mm, four and a half.
TEST_F(RtfTabelaTest, DataRowHeaderRowAndUnborderedCellAreWrittenWordForWord)
{
    // The contents are looked up by kind instead of being written as numbers, so the test keeps
    // two different value columns even if the type's contents are reordered.
    const int a = ContentOfKind(eSpecifikacijaSipke, 0), b = ContentOfKind(eSpecifikacijaSipke, 0, 1);
    CFormatTabele f =
        Format({Column(eSpecifikacijaSipke, a, 0.02, 0), Column(eSpecifikacijaSipke, b, 0.03, 2)});
    CTabela t = Table({Chapter(L"", {new CProbniRed(0, {{a, L"12"}, {b, L"3.50"}})})});
    // Points into the table's own copy of the row, which is why changing m_unbordered further down
    // affects what WriteRow sees.
    CProbniRed* row = RowOf(t);
    CRtfTabela table(&t, &f, 0.05, nullptr);

    // A data cell has no top border of its own: left, right and bottom are expected, in this
    // order.
    const std::string cellBorders = Border("clbrdrl") + Border("clbrdrr") + Border("clbrdrb");
    // The right edges accumulate: 0.02 m gives 1134 and 0.02 + 0.03 = 0.05 m gives 2835. Alignment
    // 0 becomes \ql with a left indent of 34, alignment 2 becomes \qr with a right indent of 34.
    EXPECT_EQ(Of([&](CRtfWriter& w) { return table.WriteRow(w, row); }),
              "\\trowd\\trgaph10\\trkeep\\trrh425" + SixRowBorders() + "\\clvertalc" + cellBorders +
                  "\\cellx1134\r\n\\clvertalc" + cellBorders +
                  "\\cellx2835\r\n\\nowidctlpar\\intbl\\celld\\ql\\li34 12\\cell\r\n\\celld\\qr\\ri34 "
                  "3.50\\cell\r\n\\row\r\n\\pard");

    // A null row asks for the column header row. The search with position 0 matches only at the
    // start of the text, so it checks the opening words and their order.
    const std::string header = Of([&](CRtfWriter& w) { return table.WriteRow(w, nullptr); });
    EXPECT_EQ(header.rfind("\\trowd\\trgaph10\\trkeep\\trhdr\\trrh638", 0), 0u) << header;

    // Only the second cell loses its borders. Its right edge has to stay at 2835, since the cell
    // still takes up its width.
    row->m_unbordered = {b};
    const std::vector<std::string> cells =
        CellDefinitions(Of([&](CRtfWriter& w) { return table.WriteRow(w, row); }));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], "\\clvertalc" + cellBorders + "\\cellx1134\r\n");
    EXPECT_EQ(cells[1], "\\clvertalc\\cellx2835\r\n");
}

// A group row and the column header row below it share their borders: a cell over an ungrouped
// column is left open at the bottom, and a group cell closes itself there.
TEST_F(RtfTabelaTest, ColumnGroupsMergeHeaderCellsAndOpenTheColumnHeadersBelowThem)
{
    const ETipTabele type = eSpecifikacijaSipke;
    CFormatTabele f = Format({Column(type, 0, 0.01), Column(type, 1, 0.01), Column(type, 2, 0.01),
                              Column(type, 3, 0.01), Column(type, 4, 0.01)});
    // Group bounds are 1-based and inclusive. Columns 2 to 4 become one cell, so five columns give
    // three cells with edges at 0.01, 0.04 and 0.05 m, which are 567, 2268 and 2835 twips.
    f.GrupisiKolone(2, 4, L"Grupa");
    CTabela t = Table({Chapter(L"", {new CProbniRed(0)})});
    CRtfTabela table(&t, &f, 0.05, nullptr);

    const std::string groups = Of([&](CRtfWriter& w) { return table.WriteGroupHeaderRow(w); });
    const std::vector<std::string> cells = CellDefinitions(groups);
    ASSERT_EQ(cells.size(), 3u) << groups;
    const std::string t3 = Border("clbrdrt"), l = Border("clbrdrl"), r = Border("clbrdrr"),
                      b = Border("clbrdrb");
    EXPECT_EQ(cells[0], "\\clvertalc" + t3 + l + r + "\\cellx567\r\n");
    EXPECT_EQ(cells[1], "\\clvertalc" + t3 + r + b + "\\cellx2268\r\n");
    EXPECT_EQ(cells[2], "\\clvertalc" + t3 + l + r + "\\cellx2835\r\n");
    // The cells beside the group are written with empty texts, because each cell definition needs
    // a matching \cell.
    EXPECT_NE(groups.find("\\celld\\qc\\cell\r\n\\celld\\qc Grupa\\cell\r\n\\celld\\qc\\cell\r\n"),
              std::string::npos);

    const std::vector<std::string> heads =
        CellDefinitions(Of([&](CRtfWriter& w) { return table.WriteRow(w, nullptr); }));
    ASSERT_EQ(heads.size(), 5u);
    // With the 0-based c, the top line is expected on columns 2 and 3 but not on column 4. That
    // agrees with IsInsideGroup, which answers false for the last column of a group and reports it
    // through its end argument.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(heads[c].find(t3) != std::string::npos, c == 1 || c == 2) << "column " << c + 1;

    // A group from column 1: the first column keeps a cell of its own, with only its left side.
    CFormatTabele g = f;
    // Four cells are expected although the group spans three columns: column 1 alone up to 567,
    // the title cell over columns 2 and 3 up to 1701, and one each for columns 4 and 5.
    g.GrupisiKolone(1, 3, L"Od prve");
    CRtfTabela fromFirst(&t, &g, 0.05, nullptr);
    const std::vector<std::string> first =
        CellDefinitions(Of([&](CRtfWriter& w) { return fromFirst.WriteGroupHeaderRow(w); }));
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "\\clvertalc" + l + "\\cellx567\r\n");
    EXPECT_EQ(first[1], "\\clvertalc" + t3 + r + b + "\\cellx1701\r\n");
}

// Shows the two numberings side by side: columns are counted from 1, while FindGroupByLastColumn
// returns a 0-based group index, or -1 when no group ends at the column.
TEST_F(RtfTabelaTest, GroupLookupsAnswerByFirstAndLastColumns)
{
    CFormatTabele f;
    for (int c = 0; c < 7; ++c)
        f.m_Kolone.Add(Column(eSpecifikacijaSipke, 0, 0.01));
    f.GrupisiKolone(1, 3, L"A");
    f.GrupisiKolone(5, 6, L"B");
    CTabela t;
    CRtfTabela table(&t, &f, 0.07, nullptr);
    struct Case
    {
        int column;
        bool inside, end;
        int byLast;
    };
    // Columns 0 and 7 lie just outside the two groups and column 4 lies between them. Columns 3
    // and 6 close their groups, so they count as the end and not as inside.
    for (const Case& c : std::vector<Case>{{0, false, false, -1},
                                           {1, true, false, -1},
                                           {2, true, false, -1},
                                           {3, false, true, 0},
                                           {4, false, false, -1},
                                           {5, true, false, -1},
                                           {6, false, true, 1},
                                           {7, false, false, -1}})
    {
        // Set anew for each column, so that a true from the previous column cannot be taken for
        // this one's answer.
        bool end = false;
        EXPECT_EQ(table.IsInsideGroup(c.column, end), c.inside) << c.column;
        EXPECT_EQ(end, c.end) << c.column;
        EXPECT_EQ(table.FindGroupByLastColumn(c.column), c.byLast) << c.column;
    }
    // A format without columns or groups writes no group row at all, and the call still has to
    // return true, which Of expects by default.
    CFormatTabele none;
    CRtfTabela empty(&t, &none, 0.07, nullptr);
    EXPECT_EQ(Of([&](CRtfWriter& w) { return empty.WriteGroupHeaderRow(w); }), "");
}

// A totals row gives every summed column its own cell and joins neighbouring columns without sums
// into one. The label goes into the stretch before the first summed column, or in front of the
// first value if there is no such stretch.
TEST_F(RtfTabelaTest, TotalsRowMergesTheGapsAndCaptionsTheRow)
{
    const ETipTabele type = eRekapitulacijaSipke;
    // Three value contents and two summed ones, arranged below as value, sum, value, value, sum,
    // so that there is one gap of a single column and one of two.
    const int v0 = ContentOfKind(type, 0), v1 = ContentOfKind(type, 0, 1), v2 = ContentOfKind(type, 0, 2);
    const int s0 = ContentOfKind(type, 1), s1 = ContentOfKind(type, 1, 1);
    CFormatTabele f = Format({Column(type, v0, 0.01), Column(type, s0, 0.01, 2), Column(type, v1, 0.01),
                              Column(type, v2, 0.01), Column(type, s1, 0.01, 2)});
    f.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
    CProbniRed totals(1, {{s0, L"10"}, {s1, L"20"}});
    CTabela t = Table({Chapter(L"Zid", {new CProbniRed(1)})});
    CRtfTabela table(&t, &f, 0.05, nullptr);

    // Index 1 stands for a later totals row, so the title Zid is passed but must not show up in
    // the text.
    const std::string row = Of([&](CRtfWriter& w) { return table.WriteTotalsRow(w, totals, 1, L"Zid"); });
    const std::vector<std::string> cells = CellDefinitions(row);
    const std::string t3 = Border("clbrdrt"), l = Border("clbrdrl"), r = Border("clbrdrr"),
                      b = Border("clbrdrb");
    // The cells are the label up to 567, the first sum up to 1134, the two joined value columns up
    // to 2268 and the second sum up to 2835. Only the first has a left border and only the last a
    // right one, so the row reads as one strip.
    ASSERT_EQ(cells.size(), 4u) << row;
    EXPECT_EQ(cells[0], "\\clvertalc" + t3 + l + b + "\\cellx567\r\n");
    EXPECT_EQ(cells[1], "\\clvertalc" + t3 + b + "\\cellx1134\r\n");
    EXPECT_EQ(cells[2], "\\clvertalc" + t3 + b + "\\cellx2268\r\n");
    EXPECT_EQ(cells[3], "\\clvertalc" + t3 + r + b + "\\cellx2835\r\n");
    EXPECT_NE(row.find("\\trkeep\\trrh638"), std::string::npos);
    // The label is aligned left although its column has alignment 1, which is centred. The sums
    // keep the alignment of their columns.
    EXPECT_NE(row.find("\\intbl\\celld\\ql\\li34 Ukupno\\cell\r\n\\celld\\qr\\ri34 10\\cell\r\n\\cell\r\n"
                       "\\celld\\qr\\ri34 20\\cell\r\n\\row"),
              std::string::npos)
        << row;

    // The chapter's title follows the label in the first totals row of the recapitulations only.
    struct Case
    {
        ETipTabele type;
        int index;
        bool suffix;
    };
    for (const Case& c : std::vector<Case>{{eRekapitulacijaSipke, 0, true},
                                           {eRekapitulacijaSipke, 1, false},
                                           {eRekapitulacijaSipke2, 0, true},
                                           {eRekapitulacijaMreze, 0, false},
                                           {eSpecifikacijaSipke, 0, false}})
    {
        // Format and totals row are the same for every case and only the type of the row in the
        // chapter changes, so the suffix is decided by the type of the table's rows and by the
        // index.
        CTabela typed = Table({Chapter(L"Zid", {new CProbniRed(c.type)})});
        CRtfTabela of(&typed, &f, 0.05, nullptr);
        const std::string text =
            Of([&](CRtfWriter& w) { return of.WriteTotalsRow(w, totals, c.index, L"Zid"); });
        EXPECT_EQ(text.find("Ukupno (Zid)\\cell") != std::string::npos, c.suffix) << c.type << " " << c.index;
        EXPECT_NE(text.find("Ukupno"), std::string::npos);
    }

    // A summed first column takes the label in front of its value, as a one-column table does.
    CFormatTabele firstSummed =
        Format({Column(type, s0, 0.02, 2), Column(type, v0, 0.02), Column(type, s1, 0.01, 2)});
    firstSummed.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
    CRtfTabela summedFirst(&t, &firstSummed, 0.05, nullptr);
    // Label and value are joined without a space and keep the column's right alignment. The value
    // column between the sums still gets an empty cell.
    EXPECT_NE(Of([&](CRtfWriter& w) { return summedFirst.WriteTotalsRow(w, totals, 1, L""); })
                  .find("\\intbl\\celld\\qr\\ri34 Ukupno10\\cell\r\n\\cell\r\n\\celld\\qr\\ri34 20\\cell"),
              std::string::npos);
    CFormatTabele one = Format({Column(type, s1, 0.02, 1)});
    one.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
    CRtfTabela single(&t, &one, 0.05, nullptr);
    // This is a first totals row with the title Zid, yet the expected text has no (Zid): the
    // suffix goes with a label in a cell of its own, not with one written in front of a value.
    EXPECT_NE(Of([&](CRtfWriter& w) { return single.WriteTotalsRow(w, totals, 0, L"Zid"); })
                  .find("\\intbl\\celld\\qc Ukupno20\\cell\r\n\\row"),
              std::string::npos);
    // No summed column: no totals row.
    CFormatTabele values = Format({Column(type, v0, 0.02), Column(type, v1, 0.02)});
    CRtfTabela none(&t, &values, 0.05, nullptr);
    EXPECT_EQ(Of([&](CRtfWriter& w) { return none.WriteTotalsRow(w, totals, 0, L""); }), "");
}

namespace
{
// The empty single-cell row without borders across the width in twips, centred or at the left.
std::string BlankRow(int twips, bool left = false)
{
    // Begins at the cell definition and not at \trowd, so the same text can be found in rows whose
    // opening words differ. No border words stand between \clvertalc and \cellx, so a bordered row
    // does not match.
    return "\\clvertalc\\cellx" + std::to_string(twips) + "\r\n\\nowidctlpar\\intbl\\celld" +
           (left ? "\\ql\\li34" : "\\qc") + "\\cell\r\n";
}
} // namespace

// A blank row separates two written chapters only if the setting for the table's type asks for
// separation and chapters do not start on a new page. Hidden and empty chapters must not add blank
// rows of their own.
TEST_F(RtfTabelaTest, BlankRowsStandOnlyBetweenWrittenChapters)
{
    struct Case
    {
        ETipTabele type;
        bool separated, newPage;
        size_t blanks;
    };
    // Three chapters with rows, the second one hidden, and one without rows: two written.
    for (const Case& c : std::vector<Case>{{eSpecifikacijaSipke, true, false, 1},
                                           {eSpecifikacijaSipke, true, true, 0},
                                           {eSpecifikacijaSipke, false, false, 0},
                                           {eSpecifikacijaSipke2, true, false, 1},
                                           {eSpecifikacijaMreze, true, false, 1},
                                           {eSpecifikacijaMreze2, true, true, 0},
                                           {eRekapitulacijaMrezePoOpl, true, false, 1},
                                           {ePlanSecenjaMreze, true, false, 1},
                                           {ePlanSecenjaMreze, true, true, 0},
                                           {eRekapitulacijaSipke, true, false, 0}})
    {
        CReportSettings& s = Settings();
        // The settings object is shared by all cases, so each starts from the defaults. That also
        // discards the font height from SetUp, which has to be set again because row heights
        // depend on it.
        s = CReportSettings();
        s.m_BojeIFontovi.m_fontTabela.m_dVisina = 0.0025;
        // All six setters get the same value, so each case depends on which of them its table type
        // consults. The eRekapitulacijaSipke case expects no blank row even though all of them are
        // on.
        for (auto set :
             {&CReportSettings::PostaviSpecSipkeRazdvojeno, &CReportSettings::PostaviSpecSipke2Razdvojeno,
              &CReportSettings::PostaviSpecMrezeRazdvojeno, &CReportSettings::PostaviSpec2MrezeRazdvojeno,
              &CReportSettings::PostaviRekapMrezePoOplRazdvojeno,
              &CReportSettings::PostaviPlanSecenjaMrezeRazdvojeno})
            (s.*set)(c.separated);
        s.m_bNovaStranaSpecSipke = s.m_bNovaStranaSpecMreze = s.m_bNovaStranaRekapMrezePoOpl =
            s.m_bNovaStranaPlanSecenjaMreze = c.newPage;
        CFormatTabele f = Format({Column(c.type, 0, 0.05)});
        CTabela t = Table({Chapter(L"Prvo", {new CProbniRed(c.type)}),
                           Chapter(L"Skriveno", {new CProbniRed(c.type)}, false), Chapter(L"Prazno", {}),
                           Chapter(L"Trece", {new CProbniRed(c.type)})});
        CRtfTabela table(&t, &f, 0.05, nullptr);
        const std::string text = Of([&](CRtfWriter& w) { return table.WriteTable(w, nullptr, nullptr, 0); });
        // Two written chapters have one gap between them, hence at most one blank row. The single
        // column is 0.05 m wide, so a blank row across the table ends at 2835.
        EXPECT_EQ(Count(text, BlankRow(2835)), c.blanks) << c.type << " " << c.separated << c.newPage;
        EXPECT_EQ(text.find("Skriveno"), std::string::npos);
        EXPECT_EQ(text.find("Prazno"), std::string::npos);
        // Never before the first chapter.
        EXPECT_LT(text.find(BlankRow(2835)) == std::string::npos ? 0 : text.find("Prvo"),
                  text.find(BlankRow(2835)));
        // One step for each row of a shown chapter: the hidden chapter's row is not counted, and
        // the empty chapter has none.
        EXPECT_EQ(table.CountProgressSteps(), 2);
    }
}

// Every type gets a title row that repeats on each page, but two of the types listed get no
// general column header row from WriteHead.
TEST_F(RtfTabelaTest, HeadRowsByType)
{
    struct Case
    {
        ETipTabele type;
        bool columnHeader;
    };
    for (const Case& c : std::vector<Case>{{eSpecifikacijaSipke, true},
                                           {ePlanSecenjaMreze, false},
                                           {eRekapitulacijaSipkeSNIP, false},
                                           {eRekapitulacijaMreze, true},
                                           {eTablicaBamTeca, true}})
    {
        // Two title lines in one column have to end up in a single header cell, divided by \par.
        CFormatTabele f = Format({Column(c.type, 0, 0.02, 1, L"Gore", L"Dole")});
        CTabela t = Table({Chapter(L"", {new CProbniRed(c.type)})});
        CRtfTabela table(&t, &f, 0.05, nullptr);
        const std::string head = Of([&](CRtfWriter& w) { return table.WriteHead(w); });
        // A height of 638 together with \trhdr marks the column header row, while the title row is
        // recognised by \keepn and 425.
        EXPECT_EQ(head.find("\\trhdr\\trrh638") != std::string::npos, c.columnHeader) << c.type;
        EXPECT_EQ(head.find("Gore\\par Dole") != std::string::npos, c.columnHeader) << c.type;
        EXPECT_NE(head.find("\\trhdr\\keepn\\trrh425"), std::string::npos) << c.type;
        EXPECT_NE(head.find(" Naslov\\cell"), std::string::npos) << c.type;
    }
}

// For this type the title carries the name of the first chapter in parentheses. A blank line
// before it must be a header row as well, or it would appear on the first page only.
TEST_F(RtfTabelaTest, FormworkTitleFollowsABlankRowThatRepeatsWithIt)
{
    CFormatTabele f = Format({Column(eRekapitulacijaSipkePoOpl, 0, 0.05)}, L"Rekapitulacija");
    CPoglavlje first = Chapter(L"Oplata 1", {new CProbniRed(eRekapitulacijaSipkePoOpl)});
    first.m_strName = L"Zid A";
    CTabela t = Table({first});
    for (int blank : {0, 1})
    {
        CRtfTabela table(&t, &f, 0.05, nullptr);
        table.SetBlankLineBeforeTitle(blank);
        const std::vector<std::string> rows = Rows(Of([&](CRtfWriter& w) { return table.WriteHead(w); }));
        // At least the title and one more head row are expected, plus the blank row if it was
        // asked for. The assertion also guards the indexing below, where blank doubles as the
        // index of the title row.
        ASSERT_GE(rows.size(), 2u + blank);
        if (blank)
        {
            EXPECT_NE(rows[0].find("\\trhdr"), std::string::npos);
            EXPECT_NE(rows[0].find(BlankRow(2835, true)), std::string::npos) << rows[0];
        }
        EXPECT_NE(rows[blank].find("\\trhdr"), std::string::npos);
        EXPECT_NE(rows[blank].find(" Rekapitulacija (Zid A)\\cell"), std::string::npos) << rows[blank];
    }
}

namespace
{
// Builds one row of a cutting plan: each inner list is a description line and each string a
// separate piece of it. An empty inner list adds a line without pieces, which is not the same as
// leaving the line out.
CRedPlanaSecenja* PatternLine(bool first, std::initializer_list<std::initializer_list<const wchar_t*>> lines)
{
    auto* r = new CRedPlanaSecenja();
    r->m_bPatternStart = first;
    for (const auto& line : lines)
    {
        CNizOznacenihPisanij d;
        for (const wchar_t* piece : line)
        {
            COznaceniTekst t;
            t.m_sTekst = piece;
            d.m_pieces.Add(t);
        }
        r->m_descriptions.Add(d);
    }
    return r;
}
} // namespace

// Runs the same two stock bars joined and separated. Separation decides whether the chapter titles
// are written and where the top borders go; the texts of the pattern lines are the same in both
// runs.
TEST_F(RtfTabelaTest, CuttingPlanScheduleClosesItsCellsAndWritesPatternLines)
{
    const ETipTabele type = eSpecPlanaSecenja;
    CFormatTabele f =
        Format({Column(type, 0, 0.02), Column(type, 0, 0.02), Column(type, 1, 0.02), Column(type, 3, 0.02)});
    CTabela t = Table(
        {Chapter(L"Sipka 1", {PatternLine(true, {{L"2x", L"A"}, {}}), PatternLine(false, {{L"skriveno"}})}),
         Chapter(L"Sipka 2", {PatternLine(true, {{L"B"}})})});
    for (int separated : {0, 1})
    {
        // Set before the table is constructed, so the value holds both for the constructor and for
        // the writing.
        Settings().m_bSpecPlanaSecenjaRazdvojeno = separated;
        CRtfTabela table(&t, &f, 0.08, nullptr);
        const std::string text = Of([&](CRtfWriter& w) { return table.WriteTable(w, nullptr, nullptr, 0); });
        EXPECT_EQ(text.find("Sipka 1") != std::string::npos, separated != 0);
        // The last \pard closes the last row, so whatever follows it is the text after the table.
        const size_t end = text.rfind("\\pard");
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(text.substr(end), "\\pard\\par\r\n") << "a paragraph break after the table";

        // Keeps the data rows only: one line high, not repeated as a header and with all four
        // cells. Title and blank rows have fewer cells and drop out, which leaves one row for each
        // of the three pattern lines.
        std::vector<std::string> body;
        for (const std::string& r : Rows(text))
            if (r.find("\\trrh425") != std::string::npos && r.find("\\trhdr") == std::string::npos &&
                CellDefinitions(r).size() == 4)
                body.push_back(r);
        ASSERT_EQ(body.size(), 3u);
        // The first line of a stock bar: every cell closed on four sides when not separated.
        for (const std::string& cell : CellDefinitions(body[0]))
            EXPECT_EQ(cell.find(Border("clbrdrt")) != std::string::npos, separated == 0) << cell;
        // The two pieces 2x and A come out joined, with nothing between them.
        EXPECT_NE(body[0].find(" 2xA\\cell"), std::string::npos) << body[0];
        // Its empty second line leaves the cell to the row's own text, empty as the third one.
        EXPECT_EQ(Count(body[0], "\\celld\\qc\\cell\r\n"), 2u) << body[0];
        // The later line: the first three cells without borders; its lines are not shown.
        const std::vector<std::string> later = CellDefinitions(body[1]);
        // Without border words in the first three cells, a later line looks like a continuation of
        // the line above. The fourth cell keeps its borders.
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(later[c].find("\\brdrs") == std::string::npos, c < 3) << later[c];
        EXPECT_EQ(body[1].find("skriveno"), std::string::npos);
        EXPECT_NE(body[2].find(" B\\cell"), std::string::npos);
    }
    Settings().m_bSpecPlanaSecenjaRazdvojeno = 1;

    // Without columns the table writes only its paragraph break.
    CFormatTabele none;
    CRtfTabela empty(&t, &none, 0.08, nullptr);
    EXPECT_EQ(Of([&](CRtfWriter& w) { return empty.WriteTable(w, nullptr, nullptr, 0); }), "\\par\r\n");
}

namespace
{
// The picture of a sketch as its bytes and a height of 0.4 of the width it was asked for.
std::vector<double> g_widths;
// Takes the place of the picture drawing, so that size and bytes are known in advance. The byte
// 0x0c shows that the hex output keeps its leading zero, and clearing the array first leaves
// exactly two bytes however often it is reused.
bool FakePicture(ClKarikiranaSipka*, CKarikiranaMreza*, double width, int maximum,
                 OCArray<unsigned char>& bytes, double& height)
{
    EXPECT_EQ(maximum, 100);
    g_widths.push_back(width);
    bytes.RemoveAll();
    bytes.Add(0xab);
    bytes.Add(0x0c);
    height = 0.4 * width;
    return true;
}
} // namespace

// In this table type the pieces of a strip are pictures placed one after another in a single cell
// across the table, and progress counts pieces instead of rows.
TEST_F(RtfTabelaTest, StripPiecesShareOneCellAtTheColumnsWidth)
{
    g_pfnRtfSketchPicture = &FakePicture;
    // The list outlives a test, so widths recorded by an earlier one would spoil the count below.
    g_widths.clear();
    const ETipTabele type = ePlanSecenjaMreze;
    CFormatTabele f = Format({Column(type, 0, 0.06), Column(type, 1, 0.06), Column(type, 2, 0.06)});
    CPoglavlje p = Chapter(L"Mreze", {});
    CStrip strip;
    strip.m_strName = L"Q188";
    strip.m_sketches.SetSize(4);
    p.m_strips.Add(strip);
    // A strip without sketches adds no step and no picture: the counts below stay at the four
    // sketches of the first strip.
    p.m_strips.Add(CStrip());
    CTabela t = Table({p});
    CRtfTabela table(&t, &f, 0.18, nullptr);
    EXPECT_EQ(table.CountProgressSteps(), 4);
    CProbniNapredak progress;
    int position = 0;
    const std::string text = Of([&](CRtfWriter& w) { return table.WriteTable(w, &progress, &position, 10); });
    ASSERT_EQ(g_widths.size(), 4u);
    // The picture is asked for at 99% of the column's width: 0.06 * 0.99 = 0.0594 m.
    EXPECT_NEAR(g_widths[0], 0.0594, 1e-12);
    // 0.0594 m is 3368 twips, and the height of 0.4 * 0.0594 = 0.02376 m is 1347.
    const std::string picture = "{\\ulnone{\\pict\\emfblip\\picwgoal3368\\pichgoal1347 ab0c}}";
    EXPECT_EQ(Count(text, picture), 4u);
    // The borders follow \trgaph directly, without \trkeep or \trrh, so the row has no set height
    // and can grow with its pictures. The one cell ends at 3 * 0.06 = 0.18 m, which is 10205
    // twips, and two pictures stand in it with no \cell between them.
    EXPECT_NE(text.find("\\trowd\\trgaph10" + SixRowBorders() +
                        "\\clvertalc\\cellx10205\r\n\\nowidctlpar\\intbl\\celld\\ql" + picture + picture),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Q188"), std::string::npos);
    // The total passed in is 10, but the positions simply run up to the number of pieces written.
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3, 4}));
}

// An ordinary row's sketch is asked for at the full column width of 0.035 m, unlike the strip
// pieces with their 99%.
TEST_F(RtfTabelaTest, SketchCellHoldsThePictureOfTheColumnWidth)
{
    g_pfnRtfSketchPicture = &FakePicture;
    g_widths.clear();
    // The row and its copy in the table hold only a pointer to this sketch, so it is declared
    // before the table and outlives it.
    ClKarikiranaSipka sketch;
    auto* row = new CProbniRed(0, {{0, L"1"}});
    // The sketch fields are set before the row goes into Chapter, which copies it; a later change
    // to this object would not reach the table.
    row->m_nSketchContent = 1;
    row->m_pBar = &sketch;
    CFormatTabele f = Format({Column(eSpecifikacijaSipke, 0, 0.015), Column(eSpecifikacijaSipke, 1, 0.035)});
    CTabela t = Table({Chapter(L"", {row})});
    CRtfTabela table(&t, &f, 0.05, nullptr);
    const std::string text = Of([&](CRtfWriter& w) { return table.WriteRow(w, RowOf(t)); });
    ASSERT_EQ(g_widths.size(), 1u);
    EXPECT_NEAR(g_widths[0], 0.035, 1e-12);
    // 0.035 m is 1984 twips, and 0.4 of it, 0.014 m, is 794.
    EXPECT_NE(text.find("\\celld\\qc{\\ulnone{\\pict\\emfblip\\picwgoal1984\\pichgoal794 ab0c}}\\cell"),
              std::string::npos)
        << text;
}

// Progress goes up by one for each row of a shown chapter, counting on from the position the
// caller hands in, so several tables can share one total.
TEST_F(RtfTabelaTest, ProgressCountsShownRowsAndStopsWhenTheControllerSaysNo)
{
    CFormatTabele f = Format({Column(eSpecifikacijaSipke, 0, 0.05)});
    CTabela t = Table({Chapter(L"A", {new CProbniRed(0), new CProbniRed(0)}),
                       Chapter(L"B", {new CProbniRed(0)}, false), Chapter(L"C", {new CProbniRed(0)})});
    CRtfTabela table(&t, &f, 0.05, nullptr);
    ASSERT_EQ(table.CountProgressSteps(), 3);

    struct Case
    {
        int start, total, stopAfter;
        bool ok;
        std::vector<int> positions;
    };
    // The second case continues from 5. The third has a total smaller than its three rows, so the
    // position is held at 2 and reported again. The fourth is refused at its second call, and with
    // a total of 0 nothing is reported.
    for (const Case& c : std::vector<Case>{{0, 3, 100, true, {1, 2, 3}},
                                           {5, 8, 100, true, {6, 7, 8}},
                                           {0, 2, 100, true, {1, 2, 2}},
                                           {0, 3, 2, false, {1, 2}},
                                           {0, 0, 100, true, {}}})
    {
        CProbniNapredak progress;
        progress.stopAfter = c.stopAfter;
        int position = c.start;
        const std::string text =
            Of([&](CRtfWriter& w) { return table.WriteTable(w, &progress, &position, c.total); }, c.ok);
        EXPECT_EQ(progress.positions, c.positions) << c.total << " " << c.stopAfter;
        // A stop writes no row after the one it stopped at.
        EXPECT_EQ(text.find(" C\\cell") != std::string::npos, c.ok);
    }
    // Without a position nothing is reported.
    CProbniNapredak progress;
    Of([&](CRtfWriter& w) { return table.WriteTable(w, &progress, nullptr, 3); });
    EXPECT_TRUE(progress.positions.empty());
}

// Lets every single write of a table fail in turn. The table combines a column group, a sketch, a
// totals row and two chapters, so that failures fall into the different parts of the writing.
TEST_F(RtfTabelaTest, AFailedWriteEndsTheTableWithNothingWrittenAfterIt)
{
    g_pfnRtfSketchPicture = &FakePicture;
    const ETipTabele type = eRekapitulacijaSipke;
    const int s0 = ContentOfKind(type, 1);
    CFormatTabele f = Format({Column(type, 0, 0.02), Column(type, s0, 0.02), Column(type, 2, 0.01)});
    // Columns 2 and 3 are grouped so that the group header row is among the rows that can fail.
    Group(f, 2, 3, L"G");
    f.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
    ClKarikiranaSipka sketch;
    auto* drawn = new CProbniRed(1, {{0, L"x"}});
    drawn->m_nSketchContent = 2;
    drawn->m_pBar = &sketch;
    CPoglavlje p = Chapter(L"A", {drawn, new CProbniRed(1, {{0, L"y"}})});
    p.m_totalRows.Add(new CProbniRed(1, {{s0, L"9"}}));
    CTabela t = Table({p, Chapter(L"B", {new CProbniRed(1)})});

    // The file of the document with the table; failAt: the write of the table that fails.
    auto whole = [&](int failAt, bool& written)
    {
        // Each failing position gets a file of its own, so a run does not read what another one
        // left.
        const std::filesystem::path path = Path(("f" + std::to_string(failAt) + ".rtf").c_str());
        CRtfWriter* writer = CRtfWriter::Open(path.wstring().c_str());
        bool ok = false;
        {
            auto document = std::make_unique<CRtfDocument>(writer, ok);
            EXPECT_TRUE(ok);
            // Switched on only after the document has been opened, so the count starts at the
            // table's first write and not at the document's head.
            if (failAt > 0) writer->FailWrites(failAt);
            CRtfTabela table(&t, &f, 0.05, document.get());
            written = table.WriteTable(*writer, nullptr, nullptr, 0);
            // Ends the failing before the document is closed, so that its closing text still
            // reaches the file. The document goes away with this block, before the file is read.
            writer->FailWrites(1, 0);
        }
        return Bytes(path);
    };
    bool written = false;
    const std::string full = whole(0, written);
    ASSERT_TRUE(written);
    // Makes sure the complete file really holds the totals row and a picture; without them the
    // loop below would prove less than it seems to.
    ASSERT_NE(full.find("Ukupno (A)"), std::string::npos);
    ASSERT_NE(full.find("\\pict"), std::string::npos);
    // Every failing write: false, and the file is the whole one cut before that write, then
    // closed.
    int k = 1;
    // Ends at the first k for which the table reports success, which means that it made fewer than
    // k writes.
    for (;; ++k)
    {
        const std::string cut = whole(k, written);
        if (written) break;
        std::string body = cut;
        // Closing adds braces and line ends that the complete file does not have at this place.
        // Removing them may also take some that the table wrote, which does no harm, since a
        // shorter beginning of the file is still a beginning of it.
        while (!body.empty() && (body.back() == '}' || body.back() == '\r' || body.back() == '\n'))
            body.pop_back();
        ASSERT_LT(body.size(), full.size()) << k;
        ASSERT_EQ(full.compare(0, body.size(), body), 0)
            << "write " << k << ":\n"
            << cut.substr(body.size() > 200 ? body.size() - 200 : 0);
        // Stops the test if WriteTable never reports success.
        ASSERT_LT(k, 5000) << "the table never ends";
    }
    // At least 100 different writes have failed in turn, so the loop cannot pass by ending early.
    EXPECT_GT(k, 100);
}

namespace
{
// Makes a row for both kinds of chapter: with diameters it is a steel row, with a concrete class
// and no diameters a concrete one.
CRedRekapitulacijeSipkeSNIP* Snip(const wchar_t* element, const wchar_t* steel, int diameters,
                                  const wchar_t* concrete = L"")
{
    auto* r = new CRedRekapitulacijeSipkeSNIP();
    r->m_strElement = element;
    r->m_reinforcement.m_strSteelClass = steel;
    for (int d = 0; d < diameters; ++d)
    {
        CString label;
        // Labels run 6, 8, 10 and so on, and masses 1.25, 2.25, 3.25.
        label.Format(L"%d", 6 + 2 * d);
        r->m_reinforcement.m_diameters.Add(label);
        r->m_reinforcement.m_masses.Add(1.25 + d);
    }
    // A fixed total that is not the sum of the masses: two diameters give 1.25 + 2.25 = 3.5, while
    // the row says 7.
    r->m_reinforcement.m_dTotal = 7;
    r->m_concrete.m_strConcrete = concrete;
    r->m_concrete.m_dVolume = 2.5;
    return r;
}

// Steel classes of the diameter counts with two elements each, then the concrete.
CTabela SnipTable(std::initializer_list<int> groups, int shortGroup = -1)
{
    CTabela t;
    int g = 0;
    for (int n : groups)
    {
        CPoglavlje p;
        CString steel;
        // Each group has a class of its own, A400, A401, A402, so a test can tell which chapters
        // were written.
        steel.Format(L"A%d", 400 + g);
        p.m_rows.Add(Snip(L"Stub1", steel, n));
        // The group numbered shortGroup lacks its second element, which makes its chapter one row
        // shorter than the others. The default of -1 matches no group.
        if (g != shortGroup) p.m_rows.Add(Snip(L"Stub2", steel, n));
        t.m_chapters.Add(p);
        ++g;
    }
    // The concrete chapter is added last in every table, even when the format has no column for
    // it.
    CPoglavlje concrete;
    concrete.m_rows.Add(Snip(L"Stub1", L"", 0, L"B25"));
    concrete.m_rows.Add(Snip(L"Stub2", L"", 0, L"B30"));
    t.m_chapters.Add(concrete);
    return t;
}

// Mark 0.02, diameter 0.01 and total 0.015, class 0.01 and volume 0.015; without concrete the
// format has no column of content 2.
CFormatTabele SnipFormat(bool concrete = true)
{
    CFormatTabele f;
    f.m_strNaslov = L"SNiP";
    // The titles end in the column's index, so a test can see from a text which column it came
    // from.
    for (int c = 0; c < (concrete ? 3 : 2); ++c)
    {
        CFormatKolone k(eRekapitulacijaSipkeSNIP);
        k.m_pSadrzaj->PostaviSadrzaj(c);
        k.m_dSirina = c == 0 ? 0.02 : 0.015;
        k.m_dSirinaPodkolone = 0.01;
        k.m_strNaslov.Format(L"Prvi%d", c);
        k.m_strNaslov2.Format(L"Drugi%d", c);
        k.m_strNaslovPodkolona.Format(L"Treci%d", c);
        k.m_strNaslovZbira.Format(L"Cetvrti%d", c);
        f.m_Kolone.Add(k);
    }
    return f;
}
} // namespace

// Chapters are placed side by side until the next one would exceed the width, then a new band
// starts with its own mark column and header. A chapter takes 0.01 m per diameter plus 0.015 m for
// its total, the concrete 0.025 m and the mark 0.02 m.
TEST_F(RtfTabelaTest, SnipBandsTakeTheChaptersThatFitSideBySide)
{
    struct Case
    {
        const char* name;
        CTabela table;
        bool concreteColumn;
        double width;
        // Per band: the cells of header rows 1 to 5 and of a data row; the data rows.
        std::vector<std::vector<size_t>> bands;
        std::vector<const char*> present, absent;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"all fit", SnipTable({4, 3, 5}), true, 0.25, {{5, 5, 6, 9, 18, 18}}, {"B30", "A402", "Marka"}, {}});
    // At 0.13 m the first band takes 0.02 + 0.055 + 0.045 = 0.12 m. Another 0.065 m does not fit,
    // so the class with five diameters and the concrete go to the second band: 0.02 + 0.065 +
    // 0.025 = 0.11 m.
    cases.push_back({"two bands",
                     SnipTable({4, 3, 5}),
                     true,
                     0.13,
                     {{3, 3, 3, 5, 10, 10}, {3, 3, 4, 5, 9, 9}},
                     {"B30", "A402"},
                     {}});
    cases.push_back(
        {"concrete only", SnipTable({}), true, 0.25, {{2, 2, 3, 3, 3, 3}}, {"B25", "Marka"}, {"A40"}});
    cases.push_back({"no concrete column",
                     SnipTable({4, 3}),
                     false,
                     0.25,
                     {{3, 3, 3, 5, 10, 10}},
                     {"A401"},
                     {"B25", "Marka"}});
    cases.push_back(
        {"a shorter chapter", SnipTable({2, 3}, 1), true, 0.25, {{4, 4, 5, 7, 10, 10}}, {"A401"}, {}});
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFormatTabele f = SnipFormat(c.concreteColumn);
        CRtfTabela table(&c.table, &f, c.width, nullptr);
        const std::string text =
            Of([&](CRtfWriter& w) { return table.WriteSnipBands(w, nullptr, nullptr, 0); });
        const std::vector<std::string> rows = Rows(text);
        // Five header rows and two data rows per band. The case with a shorter chapter expects
        // seven as well, with the full number of cells in both data rows, so its missing element
        // leaves empty cells.
        ASSERT_EQ(rows.size(), c.bands.size() * 7) << text;
        for (size_t b = 0; b < c.bands.size(); ++b)
            for (size_t r = 0; r < 7; ++r)
            {
                const std::string& row = rows[b * 7 + r];
                const std::vector<std::string> cells = CellDefinitions(row);
                // Both data rows share the last entry. For the first band at 0.13 m it is 10: the
                // mark, four diameters and a total, three diameters and a total.
                EXPECT_EQ(cells.size(), c.bands[b][std::min<size_t>(r, 5)]) << "band " << b << " row " << r;
                // As many cell ends as cell definitions, since a difference would shift the texts
                // into the wrong columns.
                EXPECT_EQ(Count(row, "\\cell\r\n"), cells.size()) << "band " << b << " row " << r << "\n"
                                                                  << row;
                EXPECT_EQ(row.find("\\trhdr") != std::string::npos, r < 5);
                // The mark cell first, from the table's left edge.
                EXPECT_NE(cells[0].find("\\cellx1134\r\n"), std::string::npos);
            }
        for (const char* p : c.present)
            EXPECT_NE(text.find(p), std::string::npos) << p;
        for (const char* a : c.absent)
            EXPECT_EQ(text.find(a), std::string::npos) << a;
        // Each band's data rows name the elements.
        EXPECT_EQ(Count(text, " Stub1\\cell"), c.bands.size());
    }
}

// One steel class with two diameters beside the concrete, small enough to check every edge: mark
// up to 0.02 m, diameters up to 0.04, total up to 0.055, concrete class up to 0.065 and volume up
// to 0.08.
TEST_F(RtfTabelaTest, SnipRowsPlaceTheirTextsAndBordersAsTheHeaderDoes)
{
    CTabela t = SnipTable({2});
    CFormatTabele f = SnipFormat();
    CRtfTabela table(&t, &f, 0.25, nullptr);
    const std::vector<std::string> rows =
        Rows(Of([&](CRtfWriter& w) { return table.WriteSnipBands(w, nullptr, nullptr, 0); }));
    ASSERT_EQ(rows.size(), 7u);
    // Heights: three one-line rows, two half ones, the data rows.
    for (size_t r = 0; r < 7; ++r)
        EXPECT_NE(rows[r].find(r == 3 || r == 4 ? "\\trrh213" : "\\trrh425"), std::string::npos) << r;
    const std::string t3 = Border("clbrdrt"), l = Border("clbrdrl"), rr = Border("clbrdrr"),
                      b = Border("clbrdrb");
    // Row 4: the steel class over its diameters, its total open below.
    const std::vector<std::string> row4 = CellDefinitions(rows[3]);
    ASSERT_EQ(row4.size(), 5u);
    // The class cell spans both diameters and ends at 0.04 m, 2268 twips. The total beside it ends
    // at 0.055 m, 3118 twips, and has no bottom border because it continues in row 5.
    EXPECT_EQ(row4[1], "\\clvertalc" + t3 + l + rr + b + "\\cellx2268\r\n");
    EXPECT_EQ(row4[2], "\\clvertalc" + t3 + l + rr + "\\cellx3118\r\n");
    EXPECT_NE(rows[3].find(" A400\\cell\r\nCetvrti1\\cell"), std::string::npos) << rows[3];
    EXPECT_NE(rows[2].find("Marka\\cell\r\nCetvrti2\\cell"), std::string::npos) << rows[2];
    // The diameters are followed by an empty cell, the lower part of the total whose title stands
    // in row 4.
    EXPECT_NE(rows[4].find(" 6\\cell\r\n8\\cell\r\n\\cell"), std::string::npos) << rows[4];
    // Row borders: row 3 has no top, row 5 all six.
    EXPECT_EQ(rows[2].find("\\trbrdrt"), std::string::npos);
    EXPECT_NE(rows[4].find("\\trrh213" + SixRowBorders()), std::string::npos);
    // The data row: every cell closed, the mark, the values and total, class and volume.
    for (const std::string& cell : CellDefinitions(rows[5]))
        EXPECT_EQ(cell.substr(0, cell.find("\\cellx")), "\\clvertalc" + t3 + l + rr + b);
    EXPECT_NE(rows[5].find(" Stub1\\cell"), std::string::npos);
    EXPECT_NE(rows[5].find(" B25\\cell"), std::string::npos);
}
