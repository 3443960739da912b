// The supports table of the report settings as RTF table rows: a title row across the table, one
// row holding every header line, one row per body row; and the single-cell row that the report
// tables share with it.
#pragma once

#include "report/Rtf/RtfWriter.h"
#include "coresvc/OCArray.h"
#include "settings/Podupiraci.h"

// Cell borders of a single-cell row.
enum class ERtfCellBorders
{
    None,
    All,        // top, left, right, bottom
    OpenBottom, // top, left, right
    BottomOnly,
};

// One table row of one cell as wide as width (metres from the left margin) holding the text with
// the alignment (0 left, 1 centre, 2 right), rowHeight high; repeated at the top of every page
// with headerRow.
bool WriteRtfSingleCellRow(CRtfWriter& writer, const wchar_t* text, double width, int alignment,
                           bool headerRow, double rowHeight, ERtfCellBorders borders);
// The borders of a report table's single-cell row: none without the flag, else top, left and
// right, except that an empty text in a table of type 5 has the bottom only.
ERtfCellBorders SingleCellRowBorders(bool borders, int tableType, const wchar_t* text);

class CRtfPodupiraci : public CRtfObject
{
public:
    // width: the text width of the document, which the columns are fitted to.
    CRtfPodupiraci(const CTabelaPodupiraca& table, double width);

    // Shown, with columns and rows.
    bool HasContent() const;
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 0; }

    bool WriteTitleRow(CRtfWriter& writer, const wchar_t* text, double width, int alignment, bool headerRow);
    bool WriteHeaderRow(CRtfWriter& writer);
    bool WriteBodyRow(CRtfWriter& writer, int i);

private:
    bool WriteRowStart(CRtfWriter& writer, double height);
    bool WriteCellDefinitions(CRtfWriter& writer);

    OCArray<double> m_aLevo;
    OCArray<double> m_aDesno;
    const CTabelaPodupiraca& m_Tabela;
    // Line height and the padding above and below a line of the report's printed tables.
    double m_dRed = 0;
    double m_dRazmak = 0;
};
