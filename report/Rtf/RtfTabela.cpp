/*
 * Lays out one report table as RTF rows and reports progress on the way. WriteTable begins with
 * WriteHead and then walks the shown chapters, each giving its rows, its sketch strips and its
 * totals; the SNiP recapitulation leaves this path and is written in bands of chapters set side by
 * side. The column edges are fixed in the constructor, and no rows are written when ColumnCount is
 * zero. Within a row the cell definitions and the cell texts come from separate passes, which must
 * yield the same number of cells. False from a writer passes straight up.
 */
#include "report/Rtf/RtfTabela.h"
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RtfPaper.h"
#include "report/Rtf/RtfPodupiraci.h"
#include "report/model/Izvestaj.h"
#include "report/model/PrelomTabele.h"
#include "report/model/Redovi.h"
#include "report/tables/CrtezTabele.h"
#include "coresvc/Translator.h"

#include <algorithm>
#include <optional>

// While this is null, or when it returns false, sketch cells stay empty and the table still
// succeeds. It receives the wanted width and hands back the picture's bytes and height.
bool (*g_pfnRtfSketchPicture)(ClKarikiranaSipka*, CKarikiranaMreza*, double, int, OCArray<unsigned char>&,
                              double&) = nullptr;

namespace
{
constexpr int kMaxSketchEnlargement = 100;

// Row borders top, left, bottom, right, inside horizontal, inside vertical.
bool RowBorders(CRtfWriter& w)
{
    for (int side : {2, 0, 3, 1, 4, 5})
        if (!w.RowBorder(side)) return false;
    return true;
}

// After "celld": the alignment and, at the left or right, an indent of 34 twips.
bool CellParagraph(CRtfWriter& w, int alignment)
{
    switch (alignment)
    {
    case 1:
        return w.ControlWord(L"qc");
    case 2:
        return w.ControlWord(L"qr") && w.ControlWordN(L"ri", 34);
    case 0:
        return w.ControlWord(L"ql") && w.ControlWordN(L"li", 34);
    default:
        return w.ControlWord(L"ql");
    }
}

bool RowEnd(CRtfWriter& w)
{
    return w.ControlWord(L"row", true) && w.ControlWord(L"pard");
}

int Content(const CFormatKolone& column)
{
    // The -1 keeps a column without a content object apart from content 0, which WriteRow treats
    // specially.
    return column.m_pSadrzaj ? column.m_pSadrzaj->Sadrzaj() : -1;
}

bool Summed(const CFormatKolone& column)
{
    // Type 1 is the content for which WriteTotalsRow makes a value cell; a column without a
    // content object counts as not summed.
    return column.m_pSadrzaj && column.m_pSadrzaj->TipSadrzaja() == 1;
}

// Picks one text out of a SNiP row, with -1 for the parts that do not apply. Reinforcement part 0
// is used for the class heading, 1 for a diameter heading, 2 for the value of a diameter and 3 for
// the total of the class; concrete parts 0 and 1 fill the two concrete cells. All three at -1 give
// the mark.
SSnipCell SnipCell(int reinforcementPart, int diameter, int concretePart)
{
    SSnipCell c;
    c.nReinforcementPart = reinforcementPart;
    c.nDiameterIndex = diameter;
    c.nConcretePart = concretePart;
    return c;
}

CString SnipText(const CRedRekapitulacijeSipkeSNIP* row, const CFormatKolone& column, const SSnipCell& cell)
{
    // A missing row gives empty text, so its cells are still written and the row matches its
    // definitions.
    return row ? row->GetText(column, &cell) : CString();
}

const CRedRekapitulacijeSipkeSNIP* SnipRow(const CPoglavlje& chapter, int i)
{
    // Null both for an index past the chapter's rows and for a row of another type; SnipText
    // accepts either.
    return i >= 0 && i < chapter.m_rows.GetSize()
               ? dynamic_cast<const CRedRekapitulacijeSipkeSNIP*>(chapter.m_rows[i])
               : nullptr;
}

// One cell of a SNiP row: its right edge and borders.
struct SSnipCellDef
{
    double right = 0;
    // The side lines are on by default; SSnipLayout changes the top and bottom only.
    bool top = false, left = true, rightSide = true, bottom = false;
};

bool SnipCellDefinitions(CRtfWriter& w, const std::vector<SSnipCellDef>& cells)
{
    for (const SSnipCellDef& c : cells)
        if (!(w.ControlWord(L"clvertalc") && (!c.top || w.CellBorder(2)) && (!c.left || w.CellBorder(0)) &&
              (!c.rightSide || w.CellBorder(1)) && (!c.bottom || w.CellBorder(3)) &&
              w.ControlWordN(L"cellx", RtfTwips(c.right), true)))
            return false;
    return true;
}

bool TextCell(CRtfWriter& w, const wchar_t* text)
{
    // Several of these may follow one alignment word, because paragraph formatting carries on into
    // the next cell until it is changed.
    return w.UnicodeText(text) && w.ControlWord(L"cell", true);
}
} // namespace

// Keeps the table, the format and the document as plain pointers, so they have to outlive this
// object. The settings are copied, so one table is written with the same settings from start to
// end.
CRtfTabela::CRtfTabela(CTabela* table, const CFormatTabele* format, double width, CRtfDocument* document)
    : m_pTable(table), m_pFormat(format), m_dWidth(width), m_pDocument(document),
      m_settings(RtfReportSettings())
{
    m_dLine = ReportRowHeight(m_settings, false);
    m_dMargin = ReportRowPadding(m_settings, false);
    m_nPerFormwork = PlanoviPoOplatamaOkvira();
    if (!m_pFormat) return;
    OCArray<double> widths;
    for (int i = 0; i < m_pFormat->m_Kolone.GetSize(); ++i)
        widths.Add(m_pFormat->m_Kolone[i].m_dSirina);
    if (!DistributeColumnWidths(width, widths, m_leftEdges, m_rightEdges))
    {
        // Clearing both arrays brings ColumnCount to zero, so WriteTable skips the head and the
        // chapters instead of using half-made edges.
        m_leftEdges.RemoveAll();
        m_rightEdges.RemoveAll();
    }
}

CRtfTabela::~CRtfTabela() = default;

int CRtfTabela::TableType() const
{
    return m_pTable ? m_pTable->GetTableType() : -1;
}

int CRtfTabela::ColumnCount() const
{
    // Edges that do not match the format count as no columns. The row writers rely on this check
    // before they index the edges and the format with the same number.
    if (!m_pFormat || m_rightEdges.GetSize() != m_pFormat->m_Kolone.GetSize()) return 0;
    return m_pFormat->m_Kolone.GetSize();
}

double CRtfTabela::TableWidth() const
{
    // This is the right edge of the last column measured from the left margin, so an offset of the
    // first column is included; "cellx" needs it in this form.
    return m_rightEdges.GetSize() > 0 ? m_rightEdges[m_rightEdges.GetSize() - 1] : 0;
}

bool CRtfTabela::Step(ARtfExportController* controller, int* position, int total)
{
    // Without a controller, a position or a total there is nothing to report and the writing goes
    // on.
    if (!controller || !position || total == 0) return true;
    // The position stops at the total: at 10 of 10 it stays 10, yet the controller is still called
    // and can still stop the run by returning false.
    if (*position < total) ++*position;
    return controller->Progress(*position, total);
}

int CRtfTabela::CountProgressSteps() const
{
    if (!m_pTable) return 0;
    int steps = 0;
    // Counted the way WriteChapter and WriteStrip step: once per row, null rows included, and once
    // per sketch. A shown chapter with 12 rows and strips of 3 and 2 sketches adds 17. Title and
    // totals rows add nothing, so a new Step call needs a matching term here.
    for (int c = 0; c < m_pTable->m_chapters.GetSize(); ++c)
    {
        const CPoglavlje& chapter = m_pTable->m_chapters[c];
        if (!chapter.m_bShown) continue;
        steps += chapter.m_rows.GetSize();
        for (int s = 0; s < chapter.m_strips.GetSize(); ++s)
            steps += chapter.m_strips[s].m_sketches.GetSize();
    }
    return steps;
}

// Columns are numbered from 1 here, so callers pass i + 1. The last column of a group is not
// inside it but sets endMark: for a group from 3 to 5, columns 3 and 4 give true, 5 gives false
// with the mark, and 2 and 6 give false without it. The mark is never cleared, so the caller has
// to start it at false.
bool CRtfTabela::IsInsideGroup(int column, bool& endMark) const
{
    if (!m_pFormat) return false;
    const CFormatTabele& f = *m_pFormat;
    // The shorter list sets the limit, so a start without an end is ignored.
    const int n = std::min(f.m_GrupeOd.GetSize(), f.m_GrupeDo.GetSize());
    for (int g = 0; g < n; ++g)
    {
        if (f.m_GrupeOd[g] <= column && column < f.m_GrupeDo[g]) return true;
        if (column == f.m_GrupeDo[g]) endMark = true;
    }
    return false;
}

// Takes a column numbered from 1, as IsInsideGroup does, and returns the index of the first group
// ending there, or -1.
int CRtfTabela::FindGroupByLastColumn(int column) const
{
    if (!m_pFormat) return -1;
    for (int g = 0; g < m_pFormat->m_GrupeDo.GetSize(); ++g)
        if (m_pFormat->m_GrupeDo[g] == column) return g;
    return -1;
}

// The blank row between chapters needs the type's first setting on and its m_bNovaStrana setting
// off. Both bar specifications share one such setting, and so do both mesh specifications; types
// not listed get no blank row.
bool CRtfTabela::SeparatorBetweenChapters() const
{
    const CReportSettings& s = m_settings;
    switch (TableType())
    {
    case eSpecifikacijaSipke:
        return s.DajSpecSipkeRazdvojeno() && !s.m_bNovaStranaSpecSipke;
    case eSpecifikacijaSipke2:
        return s.DajSpecSipke2Razdvojeno() && !s.m_bNovaStranaSpecSipke;
    case eSpecifikacijaMreze:
        return s.DajSpecMrezeRazdvojeno() && !s.m_bNovaStranaSpecMreze;
    case eSpecifikacijaMreze2:
        return s.DajSpec2MrezeRazdvojeno() && !s.m_bNovaStranaSpecMreze;
    case eRekapitulacijaMrezePoOpl:
        return s.DajRekapMrezePoOplRazdvojeno() && !s.m_bNovaStranaRekapMrezePoOpl;
    case ePlanSecenjaMreze:
        return s.DajPlanSecenjaMrezeRazdvojeno() && !s.m_bNovaStranaPlanSecenjaMreze;
    default:
        return false;
    }
}

bool CRtfTabela::WriteSingleCellRow(CRtfWriter& w, const wchar_t* text, double width, int alignment,
                                    bool repeat, bool borders)
{
    // A null text is written as empty, and the border choice receives the original pointer because
    // it handles null itself. A line of 0.005 with a padding of 0.001 makes the row 0.007 high.
    return WriteRtfSingleCellRow(w, text ? text : L"", width, alignment, repeat, m_dLine + 2 * m_dMargin,
                                 SingleCellRowBorders(borders, TableType(), text));
}

bool CRtfTabela::WriteTable(CRtfWriter& w, ARtfExportController* controller, int* position, int total)
{
    const int type = TableType();
    if (ColumnCount() > 0 && m_pTable)
    {
        if (!WriteHead(w)) return false;
        // SNiP chapters stand beside one another as column blocks, so they cannot go through
        // WriteChapter, which sets chapters one below the other.
        if (type == eRekapitulacijaSipkeSNIP) return WriteSnipBands(w, controller, position, total);
        const bool separator = SeparatorBetweenChapters();
        // WriteChapter clears this once a chapter with content is reached, so empty chapters at
        // the start do not bring a blank row before the first visible one.
        bool first = true;
        for (int c = 0; c < m_pTable->m_chapters.GetSize(); ++c)
        {
            CPoglavlje& chapter = m_pTable->m_chapters[c];
            if (chapter.m_bShown && !WriteChapter(w, separator, first, chapter, controller, position, total))
                return false;
        }
    }
    if (type == eSpecPlanaSecenja)
    {
        // Written even when the table has no columns, since this step stands outside the check
        // above.
        CRtfNewLine paragraph;
        return m_pDocument ? m_pDocument->WriteElement(paragraph) : paragraph.Write(w);
    }
    return true;
}

// Writes the title row, the group titles and the column titles. The scopes for titles and headers
// are nested, and an early return destroys them in reverse order of declaration, the inner one
// first.
bool CRtfTabela::WriteHead(CRtfWriter& w)
{
    if (ColumnCount() == 0) return true;
    const int type = TableType();
    // A SNiP table is as wide as its current band, so its title spans the first band and not the
    // whole set of columns.
    const double width = type == eRekapitulacijaSipkeSNIP ? FirstSnipBandWidth() : TableWidth();
    const int alignment = m_pFormat->m_nRavnanjeNaslova;
    // A scope whose opening failed fails the head before anything else is written.
    std::optional<CRtfAttributeScope> titles, headers;
    if (m_pDocument)
    {
        titles.emplace(*m_pDocument, 2);
        if (!titles->IsOk()) return false;
    }
    if (type == eRekapitulacijaSipkePoOpl || (type == eSpecPlanaSecenja && m_nPerFormwork))
    {
        if (m_nBlankLineBeforeTitle && !WriteSingleCellRow(w, L"", TableWidth(), alignment, true, false))
            return false;
        // The first chapter's name goes into the title: title "T" and name "A" give "T (A)".
        // Without chapters the brackets stay empty.
        CString title = m_pFormat->m_strNaslov;
        title += L" (";
        if (m_pTable->m_chapters.GetSize() > 0) title += m_pTable->m_chapters[0].m_strName;
        title += L")";
        if (!WriteSingleCellRow(w, title, TableWidth(), alignment, true, true)) return false;
    }
    else if (!WriteSingleCellRow(w, m_pFormat->m_strNaslov, width, alignment, true, true))
        return false;
    if (m_pDocument)
    {
        headers.emplace(*m_pDocument, 3);
        if (!headers->IsOk()) return false;
    }
    if (!WriteGroupHeaderRow(w)) return false;
    // A null row asks WriteRow for the column titles. SNiP tables get theirs from WriteSnipHeader,
    // once per band.
    if (type != ePlanSecenjaMreze && type != eRekapitulacijaSipkeSNIP && !WriteRow(w, nullptr)) return false;
    if (m_pDocument)
    {
        // Scopes end from the inside out: this one, then the headers, then the titles. Each end is
        // checked, because a failure there has to fail the head as well.
        CRtfAttributeScope text(*m_pDocument, 0);
        if (!text.IsOk() || !text.End() || !headers->End() || !titles->End()) return false;
    }
    return true;
}

// Writes the row above the column titles that carries the group titles. A group is joined into one
// cell by leaving out the definitions of its inner columns: "cellx" gives only a right edge, so
// the cell of the last column reaches back over them. With five columns and a group from 2 to 4,
// the row has three cells, ending at columns 1, 4 and 5.
bool CRtfTabela::WriteGroupHeaderRow(CRtfWriter& w)
{
    const int n = ColumnCount();
    if (n == 0 || m_pFormat->m_GrupeOd.GetSize() == 0) return true;
    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
          w.ControlWord(L"trhdr") && w.ControlWordN(L"trrh", RtfTwips(m_dLine + 2 * m_dMargin)) &&
          RowBorders(w)))
        return false;
    for (int i = 0; i < n; ++i)
    {
        bool end = false;
        const bool inside = IsInsideGroup(i + 1, end);
        // The text pass below skips by the same test; if the two differed, texts would land in the
        // wrong cells. The first column is never skipped, even inside a group.
        if (i >= 1 && inside) continue;
        if (!w.ControlWord(L"clvertalc")) return false;
        if (inside)
        {
            // Only a group that begins in the first column comes here. Its first cell gets just
            // the left line, and the cell of the last column leaves its own left line out, so the
            // two look like one. A cell outside the groups has no bottom line.
            if (!w.CellBorder(0)) return false;
        }
        else if (!(w.CellBorder(2) && (end || w.CellBorder(0)) && w.CellBorder(1) &&
                   (!end || w.CellBorder(3))))
            return false;
        if (!w.ControlWordN(L"cellx", RtfTwips(m_rightEdges[i]), true)) return false;
    }
    if (!(w.ControlWord(L"nowidctlpar") && w.ControlWord(L"intbl"))) return false;
    for (int i = 0; i < n; ++i)
    {
        bool end = false;
        const bool inside = IsInsideGroup(i + 1, end);
        if (i >= 1 && inside) continue;
        if (!(w.ControlWord(L"celld") && w.ControlWord(L"qc"))) return false;
        if (i >= 1 && end)
        {
            // The title belongs to the cell that ends the group. A group without an entry in the
            // title list keeps an empty cell.
            const int g = FindGroupByLastColumn(i + 1);
            if (g >= 0 && g < m_pFormat->m_NasloviGrupa.GetSize() &&
                !w.UnicodeText(m_pFormat->m_NasloviGrupa[g]))
                return false;
        }
        if (!w.ControlWord(L"cell", true)) return false;
    }
    return RowEnd(w);
}

// Puts a bar or mesh sketch into the cell that is already open; callers pass one of the two and
// null for the other. The caller writes the closing "cell", so an absent picture only leaves the
// cell empty.
bool CRtfTabela::SketchCell(CRtfWriter& w, ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width)
{
    OCArray<unsigned char> bytes;
    double height = 0;
    if (!g_pfnRtfSketchPicture ||
        !g_pfnRtfSketchPicture(bar, mesh, width, kMaxSketchEnlargement, bytes, height))
        return true;
    // The group keeps "ulnone" to the picture, so the text after it has its former underlining.
    return w.BeginGroup() && w.ControlWord(L"ulnone") && w.EmfPicture(bytes, width, height) && w.EndGroup();
}

// Writes one row of the table, or the row of column titles when row is null. Definitions come
// first for all columns, then the contents.
bool CRtfTabela::WriteRow(CRtfWriter& w, ARed* row)
{
    const int n = ColumnCount();
    if (n == 0) return true;
    const bool header = row == nullptr;
    const bool joined = TableType() == eSpecPlanaSecenja && !m_settings.m_bSpecPlanaSecenjaRazdvojeno;
    // The title row holds two lines in each cell: with a line of 0.005 and a padding of 0.001 it
    // is 0.012 high, and a data row 0.007.
    const double height = header ? 2 * m_dLine + 2 * m_dMargin : m_dLine + 2 * m_dMargin;
    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
          (!header || w.ControlWord(L"trhdr")) && w.ControlWordN(L"trrh", RtfTwips(height)) && RowBorders(w)))
        return false;
    for (int i = 0; i < n; ++i)
    {
        const CFormatKolone& column = m_pFormat->m_Kolone[i];
        // The header test comes first because row is null for a header and must not be asked.
        const bool borders = header || row->DrawsCellBorder(Content(column)) != 0;
        bool end = false;
        if (!w.ControlWord(L"clvertalc")) return false;
        // The first part skips the top line unless the column is inside a group or the table is
        // joined. For a group from 3 to 5, columns 3 and 4 get a top line and 5 does not. Left,
        // right and bottom are written whenever the cell has borders.
        if (borders && !(((!IsInsideGroup(i + 1, end) && !joined) || w.CellBorder(2)) && w.CellBorder(0) &&
                         w.CellBorder(1) && w.CellBorder(3)))
            return false;
        if (!w.ControlWordN(L"cellx", RtfTwips(m_rightEdges[i]), true)) return false;
    }
    if (!(w.ControlWord(L"nowidctlpar") && w.ControlWord(L"intbl"))) return false;
    // The cast gives null for the header and for rows of other types, so the description lines
    // below apply only to a row that starts a pattern.
    auto* pattern = dynamic_cast<CRedPlanaSecenja*>(row);
    if (pattern && !pattern->m_bPatternStart) pattern = nullptr;
    int entry = 0;
    for (int i = 0; i < n; ++i)
    {
        const CFormatKolone& column = m_pFormat->m_Kolone[i];
        if (!(w.ControlWord(L"celld") && CellParagraph(w, header ? 1 : column.m_nRavnanje))) return false;
        if (header)
        {
            if (!(w.UnicodeText(column.m_strNaslov) && w.ControlWord(L"par") &&
                  w.UnicodeText(column.m_strNaslov2)))
                return false;
        }
        else if (ClKarikiranaSipka* bar = row->GetBarSketch(column))
        {
            if (!SketchCell(w, bar, nullptr, m_rightEdges[i] - m_leftEdges[i])) return false;
        }
        else if (CKarikiranaMreza* mesh = row->GetMeshSketch(column))
        {
            if (!SketchCell(w, nullptr, mesh, m_rightEdges[i] - m_leftEdges[i])) return false;
        }
        else
        {
            CString text;
            bool own = true;
            // The pattern lines of a stock bar's first line, one per description column.
            if (pattern && Content(column) == 0 && entry < pattern->m_descriptions.GetSize())
            {
                // Each column with content 0 takes the next description, so entry moves by such
                // columns and not by i. The pieces are joined without a separator.
                const OCArray<COznaceniTekst>& pieces = pattern->m_descriptions[entry++].m_pieces;
                for (int k = 0; k < pieces.GetSize(); ++k)
                    text += pieces[k].m_sTekst;
                // A description without pieces falls back to the row's own text, as do columns
                // left over after the last description.
                own = pieces.GetSize() == 0;
            }
            if (own) text = row->GetText(column, nullptr);
            if (!w.UnicodeText(text)) return false;
        }
        if (!w.ControlWord(L"cell", true)) return false;
    }
    return RowEnd(w);
}

// Joins neighbouring columns that are not summed into one cell and gives each summed column a cell
// of its own. Of five columns with the third and fifth summed, the row gets four cells: columns 1
// to 2, column 3, column 4 and column 5. The label goes into one of them.
bool CRtfTabela::WriteTotalsRow(CRtfWriter& w, ARed& row, int index, const wchar_t* chapterTitle)
{
    const int n = ColumnCount();
    if (n == 0) return true;
    struct SCell
    {
        double left, right;
        int column;
    };
    std::vector<SCell> cells;
    int gap = -1;
    int firstSummed = -1;
    for (int i = 0; i < n; ++i)
    {
        if (!Summed(m_pFormat->m_Kolone[i]))
        {
            if (gap < 0) gap = i;
            continue;
        }
        // A run of unsummed columns ends here, so its joined cell has to be stored before the
        // value cell to keep the cells in order from left to right.
        if (gap >= 0) cells.push_back({m_leftEdges[gap], m_rightEdges[i - 1], -1});
        gap = -1;
        if (firstSummed < 0) firstSummed = i;
        cells.push_back({m_leftEdges[i], m_rightEdges[i], i});
    }
    // Without a summed column there is no total to show, and leaving the row out is a success.
    if (firstSummed < 0) return true;
    // A run that reaches the last column has no summed column after it to store it.
    if (gap >= 0) cells.push_back({m_leftEdges[gap], m_rightEdges[n - 1], -1});

    // Mode 2 is a table of one column, where the label stands before the value. Mode 1 puts the
    // label into the first cell, and mode 3, for a first summed column with a negative left edge,
    // into the last one.
    const int mode = n < 2 ? 2 : m_leftEdges[firstSummed] >= 0 ? 1 : 3;
    const int labelCell = mode == 1 ? 0 : mode == 3 ? (int)cells.size() - 1 : -1;
    const CString label = m_pFormat->m_Rekapitulacija.m_strTekstZbira;
    CString labelText = label;
    const int type = TableType();
    // Only the first totals row of these two types names the chapter: label "Total" and title "A"
    // give "Total (A)". A label written before a value stays without this addition.
    if ((type == eRekapitulacijaSipke || type == eRekapitulacijaSipke2) && index == 0)
    {
        labelText += L" (";
        labelText += chapterTitle ? chapterTitle : L"";
        labelText += L")";
    }

    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
          w.ControlWordN(L"trrh", RtfTwips(2 * m_dLine + 2 * m_dMargin)) && RowBorders(w)))
        return false;
    // Every cell has a top and a bottom line, but the left line belongs to the first cell and the
    // right line to the last, so the cell definitions ask for no line between cells.
    for (size_t k = 0; k < cells.size(); ++k)
        if (!(w.ControlWord(L"clvertalc") && w.CellBorder(2) && (k > 0 || w.CellBorder(0)) &&
              (k + 1 < cells.size() || w.CellBorder(1)) && w.CellBorder(3) &&
              w.ControlWordN(L"cellx", RtfTwips(cells[k].right), true)))
            return false;
    if (!(w.ControlWord(L"nowidctlpar") && w.ControlWord(L"intbl"))) return false;
    for (size_t k = 0; k < cells.size(); ++k)
    {
        const SCell& cell = cells[k];
        if (cell.column >= 0)
        {
            const CFormatKolone& column = m_pFormat->m_Kolone[cell.column];
            // A label cell that is itself summed takes the label in front of its value, as a
            // one-column table does, so the row keeps its caption.
            CString text = mode == 2 || (int)k == labelCell ? label : CString();
            text += row.GetText(column, nullptr);
            if (!(w.ControlWord(L"celld") && CellParagraph(w, column.m_nRavnanje) && w.UnicodeText(text)))
                return false;
        }
        else if ((int)k == labelCell)
        {
            if (!(w.ControlWord(L"celld") && CellParagraph(w, mode == 1 ? 0 : 2) && w.UnicodeText(labelText)))
                return false;
        }
        // Cells with neither value nor label still need this mark, or the later texts would move
        // one cell to the left.
        if (!w.ControlWord(L"cell", true)) return false;
    }
    return RowEnd(w);
}

// Writes a chapter in a fixed order: blank row, title, rows, strips, totals. A chapter without
// content returns before first is touched, so it neither gets a blank row nor uses up the first
// place.
bool CRtfTabela::WriteChapter(CRtfWriter& w, bool separator, bool& first, CPoglavlje& chapter,
                              ARtfExportController* controller, int* position, int total)
{
    if (!chapter.HasContent()) return true;
    const double width = TableWidth();
    if (separator && !first && !WriteSingleCellRow(w, L"", width, 1, false, false)) return false;
    first = false;
    // The title row is dropped when the table's single chapter has no title. With two or more
    // chapters, hidden ones included, an untitled chapter keeps its empty title row.
    const bool onlyUntitled = m_pTable->m_chapters.GetSize() == 1 && chapter.m_strTitle.IsEmpty();
    const bool joined = TableType() == eSpecPlanaSecenja && !m_settings.m_bSpecPlanaSecenjaRazdvojeno;
    if (!onlyUntitled && !joined && !WriteSingleCellRow(w, chapter.m_strTitle, width, 1, false, true))
        return false;
    for (int r = 0; r < chapter.m_rows.GetSize(); ++r)
    {
        ARed* row = chapter.m_rows[r];
        // A null row is not written but still steps, in agreement with CountProgressSteps.
        if ((row && !WriteRow(w, row)) || !Step(controller, position, total)) return false;
    }
    for (int s = 0; s < chapter.m_strips.GetSize(); ++s)
        if (!WriteStrip(w, chapter.m_strips[s], controller, position, total)) return false;
    // The index passed on is the place in the list, so a null first entry means that no later
    // totals row counts as the first.
    for (int t = 0; t < chapter.m_totalRows.GetSize(); ++t)
        if (ARed* row = chapter.m_totalRows[t])
            if (!WriteTotalsRow(w, *row, t, chapter.m_strTitle)) return false;
    return true;
}

// Writes a title row and then one wide cell in which the mesh sketches of the strip follow one
// another like words in a line. No row height is set, so the cell grows with the pictures.
bool CRtfTabela::WriteStrip(CRtfWriter& w, CStrip& strip, ARtfExportController* controller, int* position,
                            int total)
{
    if (strip.m_sketches.GetSize() == 0 || !m_pFormat) return true;
    const double width = TableWidth();
    if (!WriteSingleCellRow(w, strip.GetTitle(*m_pFormat), width, 1, false, true)) return false;
    const int columns = m_pFormat->m_Kolone.GetSize() > 0 ? m_pFormat->m_Kolone.GetSize() : 1;
    // The sketches are slightly narrower than a column's share so that a line can hold one per
    // column: with a width of 0.18 and six columns each gets 0.0297, and six take 0.1782.
    const double piece = 0.99 * width / columns;
    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && RowBorders(w) &&
          w.ControlWord(L"clvertalc") && w.ControlWordN(L"cellx", RtfTwips(width), true) &&
          w.ControlWord(L"nowidctlpar") && w.ControlWord(L"intbl") && w.ControlWord(L"celld") &&
          w.ControlWord(L"ql")))
        return false;
    for (int i = 0; i < strip.m_sketches.GetSize(); ++i)
        if (!SketchCell(w, nullptr, &strip.m_sketches[i], piece) || !Step(controller, position, total))
            return false;
    // One "cell" closes all the sketches; writing it inside the loop would give the row more cells
    // than it defines.
    return w.ControlWord(L"cell", true) && RowEnd(w);
}

// ---- The SNiP recapitulation

namespace
{
// The block widths of the table's chapters: steel classes, then the concrete.
std::vector<double> SnipBlocks(const CTabela& table, const SSirineSnip& s)
{
    // The last chapter is taken as the concrete and those before it as steel classes, so the order
    // of the chapters matters. Without a concrete column its block has zero width.
    const int count = table.m_chapters.GetSize();
    std::vector<double> blocks((size_t)count, 0.0);
    for (int k = 0; k < count; ++k)
        blocks[(size_t)k] =
            k < count - 1 ? SirinaKlaseSnip(table.m_chapters[k], s) : (s.beton >= 0 ? s.W2 + s.X2 : 0.0);
    return blocks;
}

// The end (one past) of the band starting at chapter first.
int SnipBandEnd(const std::vector<double>& blocks, int first, double head, double available, double& width)
{
    // The first block is taken without asking whether it fits, so a band has at least one chapter
    // and the loop in WriteSnipBands moves on even past a block wider than the page. With head
    // 0.02, blocks 0.06, 0.07 and 0.05, and room for 0.17, the widths run 0.08 and 0.15; the third
    // would reach 0.20, so the band ends after two.
    width = head + blocks[(size_t)first];
    int end = first + 1;
    while (end < (int)blocks.size() && PojasSnipStaje(width + blocks[(size_t)end], available))
        width += blocks[(size_t)end++];
    return end;
}
} // namespace

// Uses the same blocks, head and room as WriteSnipBands, so the title ends where the first band
// ends. The result is a right edge, with the left offset of the first column added.
double CRtfTabela::FirstSnipBandWidth() const
{
    const double left = m_leftEdges.GetSize() > 0 ? m_leftEdges[0] : 0;
    if (!m_pTable || !m_pFormat || m_pTable->m_chapters.GetSize() == 0) return TableWidth();
    const SSirineSnip s = SirineSnip(*m_pFormat);
    const std::vector<double> blocks = SnipBlocks(*m_pTable, s);
    double width = 0;
    SnipBandEnd(blocks, 0, s.element >= 0 ? s.V : 0, m_dWidth - left, width);
    return left + width;
}

// Splits the chapters into bands that fit the page and writes the bands below one another, each
// with its own header and mark column.
bool CRtfTabela::WriteSnipBands(CRtfWriter& w, ARtfExportController*, int*, int)
{
    if (ColumnCount() == 0 || !m_pTable) return true;
    const int count = m_pTable->m_chapters.GetSize();
    if (count == 0) return true;
    const SSirineSnip s = SirineSnip(*m_pFormat);
    const std::vector<double> blocks = SnipBlocks(*m_pTable, s);
    const double available = m_dWidth - m_leftEdges[0];
    for (int first = 0; first < count;)
    {
        double width = 0;
        const int end = SnipBandEnd(blocks, first, s.element >= 0 ? s.V : 0, available, width);
        // The concrete is the last chapter, so only the band that reaches the end can contain it.
        const bool concrete = end == count;
        // The first chapter of the band sets the number of rows. Where another chapter has fewer,
        // SnipRow gives null and its cells stay empty.
        const int elements = m_pTable->m_chapters[first].m_rows.GetSize();
        for (int l = 0; l < elements; ++l)
        {
            std::vector<SRtfSnipEntry> entries;
            for (int k = first; k < end; ++k)
                entries.push_back({&m_pTable->m_chapters[k], SnipRow(m_pTable->m_chapters[k], l)});
            // The header is written together with the first row, so a band without rows leaves no
            // header behind.
            if (l == 0 && !WriteSnipHeader(w, entries, concrete)) return false;
            if (!WriteSnipRow(w, entries, concrete)) return false;
        }
        first = end;
    }
    return true;
}

namespace
{
// The cells of a SNiP row of the band: mark, per steel class, concrete. headerRow 1 to 5, or 0
// for a data row.
struct SSnipLayout
{
    // The table's widths and the entries are held by reference, so a layout is for use inside the
    // function that owns them.
    const SSirineSnip& s;
    const std::vector<SRtfSnipEntry>& entries;
    bool concrete;
    double left;

    // The last entry is concrete only when the band reaches the last chapter; in other bands it is
    // an ordinary steel class.
    bool IsConcrete(size_t i) const { return concrete && i + 1 == entries.size(); }
    bool HasConcreteCells() const { return concrete && s.beton >= 0; }

    // Adds up right edges from the left offset. With a mark 0.02 wide and one class of three
    // diameters at 0.015 and a total of 0.02, header rows 1 to 3 end at 0.02 and 0.085, row 4 at
    // 0.02, 0.065 and 0.085, and row 5 and the data rows at 0.02, 0.035, 0.05, 0.065 and 0.085.
    std::vector<SSnipCellDef> Cells(int headerRow) const
    {
        std::vector<SSnipCellDef> cells;
        double x = left;
        auto add = [&](double width, int kind)
        {
            // kind: 0 mark, 1 steel-class value cell(s), 2 steel-class total, 3 concrete.
            x += width;
            SSnipCellDef c;
            c.right = x;
            // Cells that run over several header rows are made by leaving out the lines between
            // them. The class total has its top line in row 4 and its bottom line in row 5, so the
            // two look like one cell; the concrete cells do the same from row 3 to row 5. The mark
            // has one top line, in row 1, and is closed below by the first data row.
            switch (headerRow)
            {
            case 1:
                c.top = true;
                break;
            case 2:
                c.bottom = kind != 0;
                break;
            case 3:
                c.top = kind != 0;
                c.bottom = kind == 1 || kind == 2;
                break;
            case 4:
                c.top = kind == 1 || kind == 2;
                c.bottom = kind == 1;
                break;
            case 5:
                c.top = kind == 1;
                c.bottom = kind != 0;
                break;
            default:
                c.top = c.bottom = true;
                break;
            }
            cells.push_back(c);
        };
        add(s.element >= 0 ? s.V : 0, 0);
        for (size_t i = 0; i < entries.size(); ++i)
        {
            // Skipped here because the concrete is added after the loop with widths of its own.
            if (IsConcrete(i)) continue;
            const int n = BrojPrecnikaSnip(*entries[i].chapter);
            if (headerRow >= 1 && headerRow <= 3)
                add(n * s.W + s.X, 1);
            else if (headerRow == 4)
            {
                add(n * s.W, 1);
                add(s.X, 2);
            }
            else
            {
                for (int d = 0; d < n; ++d)
                    add(s.W, 1);
                add(s.X, 2);
            }
        }
        if (HasConcreteCells())
        {
            if (headerRow == 1 || headerRow == 2)
                add(s.W2 + s.X2, 3);
            else
            {
                add(s.W2, 3);
                add(s.X2, 3);
            }
        }
        return cells;
    }
};
} // namespace

// Writes the five header rows of a band. The texts of each row have to follow the cell counts that
// SSnipLayout gives for the same row number.
bool CRtfTabela::WriteSnipHeader(CRtfWriter& w, const std::vector<SRtfSnipEntry>& entries,
                                 bool includesConcrete)
{
    if (ColumnCount() == 0 || entries.empty()) return true;
    const SSirineSnip s = SirineSnip(*m_pFormat);
    const SSnipLayout layout{s, entries, includesConcrete, m_leftEdges[0]};
    // These stay null for a column the format lacks. They are read only where j equals the
    // column's index, which a negative index never does.
    const CFormatKolone* mark = s.element >= 0 ? &m_pFormat->m_Kolone[s.element] : nullptr;
    const CFormatKolone* steel = s.armatura >= 0 ? &m_pFormat->m_Kolone[s.armatura] : nullptr;
    const CFormatKolone* concrete = s.beton >= 0 ? &m_pFormat->m_Kolone[s.beton] : nullptr;
    const double one = m_dLine + 2 * m_dMargin;
    const CString marka = gPySubLang.Do(L"Marka");
    for (int r = 1; r <= 5; ++r)
    {
        // Rows 4 and 5 are half as high as the others: with one at 0.007 they get 0.0035 each, and
        // the whole header takes 0.028.
        if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
              w.ControlWord(L"trhdr") && w.ControlWordN(L"trrh", RtfTwips(r <= 3 ? one : one / 2))))
            return false;
        // Top, left, bottom, right, inside horizontal, inside vertical, as the row has them.
        const bool sides[6] = {r <= 2 || r == 5, true, r == 5, true, r == 5, true};
        // Pairs each entry of sides with the number RowBorder takes. Rows 3 and 4 therefore write
        // only left, right and inside vertical.
        const int order[6] = {2, 0, 3, 1, 4, 5};
        for (int k = 0; k < 6; ++k)
            if (sides[k] && !w.RowBorder(order[k])) return false;
        if (!(SnipCellDefinitions(w, layout.Cells(r)) && w.ControlWord(L"nowidctlpar") &&
              w.ControlWord(L"intbl")))
            return false;
        // Texts come out in the order of the format's columns, while the layout puts the mark
        // before the steel. The mark column therefore has to stand before the steel column in the
        // format. The mark is written for the first entry only.
        for (size_t i = 0; i < entries.size(); ++i)
            for (int j = 0; j < m_pFormat->m_Kolone.GetSize(); ++j)
            {
                if (!(w.ControlWord(L"celld") && w.ControlWord(L"qc"))) return false;
                if (j == s.element && i == 0)
                {
                    const wchar_t* text = r == 2   ? (const wchar_t*)mark->m_strNaslov
                                          : r == 3 ? (const wchar_t*)mark->m_strNaslov2
                                                   : L"";
                    if (!TextCell(w, text)) return false;
                }
                else if (j == s.armatura && !layout.IsConcrete(i))
                {
                    // The class and diameter headings come from the chapter's first row; without
                    // one they are empty, but their cells are still written.
                    const CRedRekapitulacijeSipkeSNIP* first = SnipRow(*entries[i].chapter, 0);
                    if (r == 1 && !TextCell(w, steel->m_strNaslov)) return false;
                    if (r == 2 && !TextCell(w, steel->m_strNaslov2)) return false;
                    if (r == 3 && !TextCell(w, steel->m_strNaslovPodkolona)) return false;
                    if (r == 4 && !(TextCell(w, SnipText(first, *steel, SnipCell(0, -1, -1))) &&
                                    TextCell(w, steel->m_strNaslovZbira)))
                        return false;
                    if (r == 5)
                    {
                        // One cell per diameter and an empty one under the total, which makes n +
                        // 1 as in the layout.
                        const int n = BrojPrecnikaSnip(*entries[i].chapter);
                        for (int d = 0; d < n; ++d)
                            if (!TextCell(w, SnipText(first, *steel, SnipCell(1, d, -1)))) return false;
                        if (!TextCell(w, L"")) return false;
                    }
                }
                else if (j == s.beton && layout.IsConcrete(i))
                {
                    // The concrete has one cell in rows 1 and 2 and two cells from row 3 on.
                    if (r == 1 && !TextCell(w, concrete->m_strNaslov)) return false;
                    if (r == 2 && !TextCell(w, L"")) return false;
                    if (r == 3 && !(TextCell(w, marka) && TextCell(w, concrete->m_strNaslovZbira)))
                        return false;
                    if (r == 4 && !(TextCell(w, L"") && TextCell(w, concrete->m_strNaslov2))) return false;
                    if (r == 5 && !(TextCell(w, L"") && TextCell(w, L""))) return false;
                }
            }
        if (!RowEnd(w)) return false;
    }
    return true;
}

// Writes one data row across the chapters of the band, with the layout for row 0, where every cell
// has all four lines.
bool CRtfTabela::WriteSnipRow(CRtfWriter& w, const std::vector<SRtfSnipEntry>& entries, bool includesConcrete)
{
    if (ColumnCount() == 0 || entries.empty()) return true;
    const SSirineSnip s = SirineSnip(*m_pFormat);
    const SSnipLayout layout{s, entries, includesConcrete, m_leftEdges[0]};
    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
          w.ControlWordN(L"trrh", RtfTwips(m_dLine + 2 * m_dMargin)) && RowBorders(w) &&
          SnipCellDefinitions(w, layout.Cells(0)) && w.ControlWord(L"nowidctlpar") &&
          w.ControlWord(L"intbl")))
        return false;
    for (size_t i = 0; i < entries.size(); ++i)
        for (int j = 0; j < m_pFormat->m_Kolone.GetSize(); ++j)
        {
            const CFormatKolone& column = m_pFormat->m_Kolone[j];
            const CRedRekapitulacijeSipkeSNIP* row = entries[i].row;
            if (!(w.ControlWord(L"celld") && CellParagraph(w, column.m_nRavnanje))) return false;
            if (j == s.element && i == 0)
            {
                if (!TextCell(w, SnipText(row, column, SnipCell(-1, -1, -1)))) return false;
            }
            else if (j == s.armatura && !layout.IsConcrete(i))
            {
                // The count comes from the chapter and not from the row, so a null row still fills
                // the n diameter cells and the total with empty text.
                const int n = BrojPrecnikaSnip(*entries[i].chapter);
                for (int d = 0; d < n; ++d)
                    if (!TextCell(w, SnipText(row, column, SnipCell(2, d, -1)))) return false;
                if (!TextCell(w, SnipText(row, column, SnipCell(3, -1, -1)))) return false;
            }
            else if (j == s.beton && layout.IsConcrete(i))
            {
                // Both concrete cells are written even when the row is null, because the layout
                // defines two.
                if (!(TextCell(w, SnipText(row, column, SnipCell(-1, -1, 0))) &&
                      TextCell(w, SnipText(row, column, SnipCell(-1, -1, 1)))))
                    return false;
            }
        }
    return RowEnd(w);
}
