// The report document: one array of tables per table type, tables of chapters, chapters of rows,
// total rows and, in mesh cutting plans, strips of sheet sketches. Also the measures every table
// user shares: row line heights, column edges and the fitting of sketches to the picture column.
#pragma once

#include "report/KarikiranaMreza.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "settings/OznaceniTekst.h"
#include "settings/ReportSettings.h"

#include <memory>
#include <vector>

class AFiler;
class CGfxContext;
struct SSnipCell;

// A row of a report table; the kinds are the readers' rows.
class ARed
{
public:
    virtual ~ARed() = default;
    // The ETipTabele of the row's table.
    virtual int GetTableType() const = 0;
    // A new heap copy, owned by the caller.
    virtual ARed* Clone() const = 0;
    virtual bool IsEqual(const ARed& other) const = 0;
    // Without a context in drawing units.
    virtual double GetHeight(const CReportSettings& settings, CGfxContext* gc) const = 0;
    virtual CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const = 0;
    // Owned by the row, or null.
    virtual ClKarikiranaSipka* GetBarSketch(const CFormatKolone& kolona) = 0;
    virtual CKarikiranaMreza* GetMeshSketch(const CFormatKolone&) { return nullptr; }
    virtual int DrawsCellBorder(int) const { return 1; }
};

// Rows owned by a chapter: removing, clearing or replacing one deletes it. A copy clones every
// row (a null entry stays null). An index outside the count throws the invalid-argument error.
class CNizRedova
{
public:
    CNizRedova() = default;
    CNizRedova(const CNizRedova& other);
    CNizRedova& operator=(const CNizRedova& other);

    int GetSize() const { return (int)m_redovi.size(); }
    int GetCount() const { return GetSize(); }
    ARed* GetAt(int i) const;
    ARed* operator[](int i) const { return GetAt(i); }
    // Takes the row.
    int Add(ARed* red);
    void InsertAt(int i, ARed* red);
    void RemoveAt(int i);
    void RemoveAll() { m_redovi.clear(); }

private:
    void Proveri(int i, int kraj) const;
    std::vector<std::unique_ptr<ARed>> m_redovi;
};

// Work that reports progress in steps.
class AProgressTask
{
public:
    virtual ~AProgressTask() = default;
    virtual int GetStepCount(const CReportSettings& settings) const = 0;
};

class AProgressController
{
public:
    virtual ~AProgressController() = default;
    virtual bool Step(int n) = 0;
};

// One strip of a mesh cutting plan: the sheets of one mesh type, one sketch per cell.
class CStrip
{
public:
    // Table lines of the strip: its sketches over the format's columns (1 when it has none).
    int GetRowCount(const CFormatTabele& format) const;
    // The tallest of a body line and the sketches of line L; without a context in paper metres
    // of the drawing.
    double GetRowHeight(int linija, const CFormatTabele& format, const CReportSettings& settings,
                        CGfxContext* gc) const;
    // "name (B x L)", or L first under the first column's dimension-order flag.
    CString GetTitle(const CFormatTabele& format) const;

    CString m_strName;
    double m_dWidth = 0;
    double m_dLength = 0;
    OCArray<CKarikiranaMreza> m_sketches;
};

// One description line of a cutting-plan row, and the same line with the stock-bar switch off.
class CNizOznacenihPisanij
{
public:
    OCArray<COznaceniTekst> m_pieces;
    OCArray<COznaceniTekst> m_piecesAlt;
};

class CPoglavlje : public APartialCrcCalc
{
public:
    CPoglavlje() = default;
    CPoglavlje(const CPoglavlje& other) = default;
    CPoglavlje& operator=(const CPoglavlje& other) = default;

    // Group 3: the shown flag as one byte; nothing for the other groups.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;
    // Rows or strips.
    bool HasContent() const { return m_rows.GetSize() > 0 || m_strips.GetSize() > 0; }
    // The most shape parameters of the leading bar schedule rows, up to the first row of
    // another kind; 0 for none.
    int GetMaxBarRowValue() const;

    CString m_strTitle;
    CString m_strName;
    bool m_bShown = true;
    CNizRedova m_rows;
    CNizRedova m_totalRows;
    OCArray<CStrip> m_strips;
    int m_bQuantityReport = 0;
    CId m_idSource;
    OCArray<CString> m_bvbsRecords;
};

class CTabela : public AProgressTask, public APartialCrcCalc
{
public:
    CTabela() = default;
    CTabela(const CTabela& other) : AProgressTask(), APartialCrcCalc(), m_chapters(other.m_chapters) {}
    // The chapters only.
    CTabela& operator=(const CTabela& other)
    {
        m_chapters = other.m_chapters;
        return *this;
    }

    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;
    // The rows plus the strips' sketches of a bar schedule or mesh cutting plan with a picture
    // column; 0 otherwise.
    int GetStepCount(const CReportSettings& settings) const override;
    // The first row's of the first chapter with rows; 4 for strips only; -1 when empty.
    int GetTableType() const;
    // The flag shared by the chapters with content; false, shown untouched, when they differ or
    // there are none.
    bool GetCommonShowState(bool& shown) const;
    void SetShown(bool shown);

    OCArray<CPoglavlje> m_chapters;
};

class CNizTabela
{
public:
    void SetShown(bool shown);

    OCArray<CTabela> m_tables;
};

class CIzvestaj : public APartialCrcCalc
{
public:
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // Index: ETipTabele.
    OCArray<CNizTabela> m_tablesByType;
};

// The table's type is known and its format has columns.
bool TableHasColumns(const CTabela& tabela, const CReportSettings& settings);

// Lays out the sketches of bar schedules (0, 8), mesh schedules (2, 14) and mesh cutting plans
// (4) for the narrowest picture column. Without a context (into the drawing) the column width
// is in drawing units. One progress step per row and per strip sketch.
void FitTableSketchesToColumn(CTabela& tabela, const CReportSettings& settings, CGfxContext* gc,
                              AProgressController* progress);

// 1.5 times the body, header and title text heights: of the paper fonts, or without a context
// of the drawing fonts. The padding is half a body line.
double ReportRowHeight(const CReportSettings& settings, bool bezKonteksta);
double ReportHeaderRowHeight(const CReportSettings& settings, bool bezKonteksta);
double ReportTitleRowHeight(const CReportSettings& settings, bool bezKonteksta);
double ReportRowPadding(const CReportSettings& settings, bool bezKonteksta);

// Drawing units per paper metre: the drawing's scale over its metres per drawing unit, read in
// one short transaction; 1 without a document.
double JedinicaCrtezaPoMetruPapira();
// A sketch height of its last layout as a height of the table: through the context's device
// units, else in drawing units divided by the drawing units per paper metre.
double VisinaSkiceUSvetu(double visina, CGfxContext* gc, double jedinicaPoMetru);

// Edges of adjacent columns proportional to the widths that fill the total; false, the outputs
// untouched, without widths.
bool DistributeColumnWidths(double ukupno, const OCArray<double>& sirine, OCArray<double>& levo,
                            OCArray<double>& desno);

// The value of a text of decimal digits, 0 when empty, -1 with any other character.
int ParseDiameterNumber(const CString& tekst);
