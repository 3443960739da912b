// A report table as RTF table rows: the title, the column-group and column header rows that
// repeat on every page, then per shown chapter an optional blank row, its title, its rows with
// texts or sketch pictures, the strips of a mesh cutting plan and its totals rows. The SNiP
// recapitulation is written in bands of side-by-side chapters that fit the width. Each row is
// written at once; a failed write ends the table at once.
#pragma once

#include "report/Rtf/RtfWriter.h"
#include "coresvc/OCArray.h"
#include "settings/ReportSettings.h"

#include <vector>

class CFormatTabele;
class CKarikiranaMreza;
class ClKarikiranaSipka;
class CPoglavlje;
class CRedRekapitulacijeSipkeSNIP;
class CRtfDocument;
class CStrip;
class CTabela;
class ARed;

// The export run's progress: false stops the run.
class ARtfExportController
{
public:
    virtual bool Progress(int position, int total) = 0;

protected:
    ~ARtfExportController() = default;
};

// A bar or mesh sketch drawn for the width (metres), enlarged at most maximum times and recorded
// again at its own size: the metafile's bytes and the picture's height in metres; false when
// nothing could be drawn. Set by the report window's floor; without it sketch cells stay empty.
extern bool (*g_pfnRtfSketchPicture)(ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width,
                                     int maximum, OCArray<unsigned char>& bytes, double& height);

// One element's row of one chapter of a SNiP band; row is null where the chapter has fewer
// elements than the band's first chapter.
struct SRtfSnipEntry
{
    const CPoglavlje* chapter = nullptr;
    const CRedRekapitulacijeSipkeSNIP* row = nullptr;
};

class CRtfTabela : public CRtfObject
{
public:
    // width: the text width of the document (metres); the document gets the paragraph break after
    // a cutting-plan schedule and holds the attribute scopes, and may be null.
    CRtfTabela(CTabela* table, const CFormatTabele* format, double width, CRtfDocument* document);
    ~CRtfTabela() override;
    CRtfTabela(const CRtfTabela&) = delete;
    CRtfTabela& operator=(const CRtfTabela&) = delete;

    void SetBlankLineBeforeTitle(int blank) { m_nBlankLineBeforeTitle = blank; }

    // The whole table. After every data row and strip piece, with a controller, a position and a
    // total not 0, the position goes up by one and the controller is asked; false fails the table.
    bool WriteTable(CRtfWriter& writer, ARtfExportController* controller, int* position, int total);
    bool Write(CRtfWriter& writer) override { return WriteTable(writer, nullptr, nullptr, 0); }
    int GetMaxLength() override { return 0; }
    // The steps WriteTable reports: the rows and strip pieces of the shown chapters.
    int CountProgressSteps() const;

    // Row writers; false as soon as a write fails.
    bool WriteHead(CRtfWriter& writer);
    bool WriteGroupHeaderRow(CRtfWriter& writer);
    // A data row, or without a row the column header row.
    bool WriteRow(CRtfWriter& writer, ARed* row);
    // The index-th totals row of the chapter titled chapterTitle.
    bool WriteTotalsRow(CRtfWriter& writer, ARed& row, int index, const wchar_t* chapterTitle);
    // first: set until a chapter has been written.
    bool WriteChapter(CRtfWriter& writer, bool separator, bool& first, CPoglavlje& chapter,
                      ARtfExportController* controller, int* position, int total);
    bool WriteSingleCellRow(CRtfWriter& writer, const wchar_t* text, double width, int alignment, bool repeat,
                            bool borders);

    // Of the mesh cutting plan and the SNiP recapitulation.
    bool WriteStrip(CRtfWriter& writer, CStrip& strip, ARtfExportController* controller, int* position,
                    int total);
    // The controller, position and total are not used: the bands report no progress.
    bool WriteSnipBands(CRtfWriter& writer, ARtfExportController* controller, int* position, int total);
    // entries: one element's rows of the band's chapters in order; includesConcrete: the band
    // ends with the last chapter, whose entry is the concrete one.
    bool WriteSnipHeader(CRtfWriter& writer, const std::vector<SRtfSnipEntry>& entries,
                         bool includesConcrete);
    bool WriteSnipRow(CRtfWriter& writer, const std::vector<SRtfSnipEntry>& entries, bool includesConcrete);

    // Column groups over 1-based column numbers: true for a column inside a group before its last
    // column; endMark is set when the column is a group's last.
    bool IsInsideGroup(int column, bool& endMark) const;
    // The first group whose last column is the column, or -1.
    int FindGroupByLastColumn(int column) const;

    const OCArray<double>& GetLeftEdges() const { return m_leftEdges; }
    const OCArray<double>& GetRightEdges() const { return m_rightEdges; }

private:
    int TableType() const;
    int ColumnCount() const;
    double TableWidth() const;
    // The width of the first SNiP band.
    double FirstSnipBandWidth() const;
    bool Step(ARtfExportController* controller, int* position, int total);
    bool SeparatorBetweenChapters() const;
    bool SketchCell(CRtfWriter& writer, ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width);

    CTabela* m_pTable;
    const CFormatTabele* m_pFormat;
    double m_dWidth;
    CRtfDocument* m_pDocument;
    int m_nBlankLineBeforeTitle = 0;
    OCArray<double> m_leftEdges;
    OCArray<double> m_rightEdges;
    // Line height and the padding above and below a line of the table text; the settings' flags.
    double m_dLine = 0;
    double m_dMargin = 0;
    CReportSettings m_settings;
    int m_nPerFormwork = 0;
};
