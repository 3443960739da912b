/*
 * Writes the supports table as RTF rows and provides the one-cell row used for titles. The
 * constructor fits the columns to the page width, HasContent decides whether there is something to
 * write, and Write puts out the title, the header and the body in that order. Each row takes the
 * same path: row properties, one definition per cell ending in "cellx", then the texts, each
 * closed by "cell", and at last "row". The texts must match the definitions in number. A failed
 * word stops the writing at once and can leave a row open.
 */
#include "report/Rtf/RtfPodupiraci.h"
#include "report/Rtf/RtfPaper.h"
#include "report/model/Izvestaj.h"

namespace
{
// Row borders top, left, bottom, right, inside horizontal, inside vertical.
bool RowBorders(CRtfWriter& w)
{
    for (int side : {2, 0, 3, 1, 4, 5})
        if (!w.RowBorder(side)) return false;
    return true;
}

bool CellBorders(CRtfWriter& w, ERtfCellBorders borders)
{
    switch (borders)
    {
    case ERtfCellBorders::None:
        return true;
    case ERtfCellBorders::All:
        return w.CellBorder(2) && w.CellBorder(0) && w.CellBorder(1) && w.CellBorder(3);
    case ERtfCellBorders::OpenBottom:
        return w.CellBorder(2) && w.CellBorder(0) && w.CellBorder(1);
    case ERtfCellBorders::BottomOnly:
        return w.CellBorder(3);
    }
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

// Row r of the column, empty where the column holds fewer cells.
const wchar_t* Cell(const CKolonaPodupiraca& kolona, int r)
{
    // Columns may differ in length; a missing cell becomes empty text, so the row keeps its number
    // of cells.
    return r >= 0 && r < kolona.m_aCelije.GetSize() ? (const wchar_t*)kolona.m_aCelije[r].m_strTekst : L"";
}
} // namespace

bool WriteRtfSingleCellRow(CRtfWriter& w, const wchar_t* text, double width, int alignment, bool headerRow,
                           double rowHeight, ERtfCellBorders borders)
{
    // Cell properties apply to the next "cellx", so the vertical alignment and the borders come
    // before it. A positive "trrh" is a minimum height, and longer text can still make the row
    // taller. The final "pard" drops "intbl", so that the next paragraph is not drawn into the
    // table.
    return w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
           (!headerRow || w.ControlWord(L"trhdr")) && w.ControlWord(L"keepn") &&
           w.ControlWordN(L"trrh", RtfTwips(rowHeight)) && RowBorders(w) && w.ControlWord(L"clvertalc") &&
           CellBorders(w, borders) && w.ControlWordN(L"cellx", RtfTwips(width), true) &&
           w.ControlWord(L"nowidctlpar") && w.ControlWord(L"intbl") && w.ControlWord(L"celld") &&
           CellParagraph(w, alignment) && w.UnicodeText(text) && w.ControlWord(L"cell", true) &&
           w.ControlWord(L"row", true) && w.ControlWord(L"pard");
}

ERtfCellBorders SingleCellRowBorders(bool borders, int tableType, const wchar_t* text)
{
    if (!borders) return ERtfCellBorders::None;
    // Null counts as empty: in type 5 both give BottomOnly, while the text "A" gives OpenBottom.
    return tableType == 5 && (!text || !*text) ? ERtfCellBorders::BottomOnly : ERtfCellBorders::OpenBottom;
}

// The table is kept by reference and has to outlive this object.
CRtfPodupiraci::CRtfPodupiraci(const CTabelaPodupiraca& table, double width) : m_Tabela(table)
{
    const CReportSettings settings = RtfReportSettings();
    m_dRed = ReportRowHeight(settings, false);
    m_dRazmak = ReportRowPadding(settings, false);
    // A table that is not shown keeps its edge arrays empty, and HasContent refuses it.
    if (!table.m_bUlaziUIzvestaj) return;
    OCArray<double> sirine;
    for (int c = 0; c < table.BrojKolona(); ++c)
        sirine.Add(table.m_aKolone[c].m_dSirina);
    DistributeColumnWidths(width, sirine, m_aLevo, m_aDesno);
}

bool CRtfPodupiraci::HasContent() const
{
    // The size comparison guarantees that each column index is valid in m_aDesno, whatever the
    // distribution of the widths gave.
    return m_Tabela.m_bUlaziUIzvestaj && m_Tabela.BrojKolona() > 0 &&
           m_aDesno.GetSize() == m_Tabela.BrojKolona() &&
           m_Tabela.BrojRedovaZaglavlja() + m_Tabela.BrojRedovaTelaTabele() > 0;
}

bool CRtfPodupiraci::Write(CRtfWriter& w)
{
    // Nothing to show counts as success, not as a failed write.
    if (!HasContent()) return true;
    if (!WriteTitleRow(w, m_Tabela.m_strNaziv, m_aDesno[m_aDesno.GetSize() - 1], m_Tabela.m_nRavnanjeNaziva,
                       true))
        return false;
    if (!WriteHeaderRow(w)) return false;
    for (int i = 0; i < m_Tabela.BrojRedovaTelaTabele(); ++i)
        if (!WriteBodyRow(w, i)) return false;
    return true;
}

bool CRtfPodupiraci::WriteTitleRow(CRtfWriter& w, const wchar_t* text, double width, int alignment,
                                   bool headerRow)
{
    return WriteRtfSingleCellRow(w, text, width, alignment, headerRow, m_dRed + 2 * m_dRazmak,
                                 ERtfCellBorders::All);
}

bool CRtfPodupiraci::WriteCellDefinitions(CRtfWriter& w)
{
    // "cellx" takes a right edge, not a width: columns 0.05 and 0.03 wide, starting at 0, give the
    // edges 0.05 and 0.08.
    for (int c = 0; c < m_Tabela.BrojKolona(); ++c)
        if (!(w.ControlWord(L"clvertalc") && CellBorders(w, ERtfCellBorders::All) &&
              w.ControlWordN(L"cellx", RtfTwips(m_aDesno[c]), true)))
            return false;
    return w.ControlWord(L"nowidctlpar") && w.ControlWord(L"intbl");
}

bool CRtfPodupiraci::WriteHeaderRow(CRtfWriter& w)
{
    const int h = m_Tabela.BrojRedovaZaglavlja();
    if (h <= 0 || m_Tabela.BrojKolona() == 0 || m_aDesno.GetSize() != m_Tabela.BrojKolona()) return true;
    // The padding is added once for the row, not for each line: three lines of 0.005 with a
    // padding of 0.001 give 0.017.
    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
          w.ControlWord(L"keepn") && w.ControlWord(L"trhdr") &&
          w.ControlWordN(L"trrh", RtfTwips(2 * m_dRazmak + m_dRed * h)) && RowBorders(w) &&
          WriteCellDefinitions(w)))
        return false;
    for (int c = 0; c < m_Tabela.BrojKolona(); ++c)
    {
        if (!(w.ControlWord(L"celld") && w.ControlWord(L"qc"))) return false;
        // "par" comes before each line except the first, so no blank line trails in the cell.
        for (int r = 0; r < h; ++r)
            if ((r > 0 && !w.ControlWord(L"par")) || !w.UnicodeText(Cell(m_Tabela.m_aKolone[c], r)))
                return false;
        if (!w.ControlWord(L"cell", true)) return false;
    }
    return w.ControlWord(L"row", true) && w.ControlWord(L"pard");
}

bool CRtfPodupiraci::WriteBodyRow(CRtfWriter& w, int i)
{
    const int h = m_Tabela.BrojRedovaZaglavlja();
    // An index outside the body writes nothing and still succeeds.
    if (m_Tabela.BrojKolona() == 0 || m_aDesno.GetSize() != m_Tabela.BrojKolona() || i < 0 ||
        i >= m_Tabela.BrojRedovaTelaTabele())
        return true;
    if (!(w.ControlWord(L"trowd") && w.ControlWordN(L"trgaph", 10) && w.ControlWord(L"trkeep") &&
          w.ControlWordN(L"trrh", RtfTwips(m_dRed + 2 * m_dRazmak)) && RowBorders(w) &&
          WriteCellDefinitions(w)))
        return false;
    for (int c = 0; c < m_Tabela.BrojKolona(); ++c)
    {
        // Header and body cells share one list per column, so with two header lines body row 0
        // reads index 2.
        const CKolonaPodupiraca& kolona = m_Tabela.m_aKolone[c];
        if (!(w.ControlWord(L"celld") && CellParagraph(w, kolona.m_nRavnanje) &&
              w.UnicodeText(Cell(kolona, h + i)) && w.ControlWord(L"cell", true)))
            return false;
    }
    return w.ControlWord(L"row", true) && w.ControlWord(L"pard");
}
