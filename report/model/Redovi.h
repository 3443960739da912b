// The rows of the report tables: a bar position, a diameter of a recapitulation, a SNiP element,
// a mesh position, a mesh type and a line of a cutting pattern. Rows keep plain values in global
// units; every cell text is made from the column format when it is asked for.
#pragma once

#include "report/model/Izvestaj.h"
#include "settings/BrojKomada.h"
#include "settings/ZakonPromene.h"

// The cell of a SNiP row: the line of the reinforcement group (0 steel class, 1 designation,
// 2 mass of a diameter, 3 total), the diameter's index and the line of the concrete group
// (0 class, 1 volume). Unused fields are -1.
struct SSnipCell
{
    int nReinforcementPart = -1;
    int nDiameterIndex = -1;
    int nConcretePart = -1;
};

class CRedSpecifikacijeSipke : public ARed
{
public:
    explicit CRedSpecifikacijeSipke(int drugaSpecifikacija = 0) : m_bSecondSchedule(drugaSpecifikacija) {}

    int GetTableType() const override
    {
        return m_bSecondSchedule ? eSpecifikacijaSipke2 : eSpecifikacijaSipke;
    }
    ARed* Clone() const override { return new CRedSpecifikacijeSipke(*this); }
    // Not the note and not the sketch.
    bool IsEqual(const ARed& other) const override;
    double GetHeight(const CReportSettings& settings, CGfxContext* gc) const override;
    CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const override;
    // For the picture column of a numbered position.
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone& kolona) override;

    // 0 for constructive reinforcement and total rows.
    int m_nPosition = 0;
    CString m_strPositionMark;
    ClKarikiranaSipka m_sketch;
    CString m_strDiameter;
    CString m_strSteelGrade;
    // A constant law prints itself, any other its mean; a value below 0: no bar length.
    SZakonPromene m_barLength;
    // Of all elements, without the correction.
    double m_dTotalLength = 0;
    int m_bSecondSchedule = 0;
    // The number is followed by "*".
    int m_bMarked = 0;
    // Added to every bar.
    double m_dLengthCorrection = 0;
    // Of one element; a count of -1: none.
    SBrojKomada m_pieces;
    int m_nElementCount = 1;
    CString m_strTypicalName;
    double m_dUnitWeight = 0;
    // The only text that wraps.
    CString m_strNote;
    // -1: none.
    int m_nShapeCode = -1;
    // A to F.
    OCArray<double> m_shapeParams;
    // Compared and copied with the row; no cell shows them.
    OCArray<double> m_extraParams;
};

// One diameter of a recapitulation; the kind is 0 (recapitulation), 1 (threads and couplers)
// or 2 (per formwork). A stock length of 0 means no cutting data.
class CRedRekapitulacijeSipke : public ARed
{
public:
    explicit CRedRekapitulacijeSipke(int vrsta = 0) : m_nKind(vrsta) {}

    int GetTableType() const override;
    ARed* Clone() const override { return new CRedRekapitulacijeSipke(*this); }
    bool IsEqual(const ARed& other) const override;
    double GetHeight(const CReportSettings& settings, CGfxContext* gc) const override;
    CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const override;
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    CString m_strDiameter;
    double m_dInstalledLength = 0;
    double m_dUnitWeight = 0;
    double m_dInstalledWeight = 0;
    double m_dStockLength = 0;
    int m_nWholeBars = 0;
    double m_dWholeWeight = 0;
    double m_dWholeLength = 0;
    double m_dWasteWeight = 0;
    double m_dWasteLength = 0;
    // A ratio, not a percentage.
    double m_dWasteFraction = 0;
    int m_nThreads = 0;
    int m_nCouplers = 0;
    int m_nCouplersSmaller = 0;
    int m_nCouplersLarger = 0;
    int m_nKind = 0;
};

// The reinforcement of a SNiP element: per diameter its designation ("%%c12", ascending by
// number), mass and unit weight, and the total.
class CArmaturaSnip
{
public:
    virtual ~CArmaturaSnip() = default;
    // Not the unit weights.
    virtual bool operator==(const CArmaturaSnip& other) const;

    // Gives this part every designation of the other, in order, with mass and unit weight 0;
    // an empty part takes a zeroed copy of the other. Designations that are no number follow
    // the numbered ones and are matched by their text.
    void AlignDiameters(const CArmaturaSnip& other);

    OCArray<double> m_masses;
    OCArray<double> m_unitWeights;
    OCArray<CString> m_diameters;
    double m_dTotal = 0;
    CString m_strSteelClass;
};

class CBetonSnip
{
public:
    virtual ~CBetonSnip() = default;
    virtual bool operator==(const CBetonSnip& other) const;

    CString m_strConcrete;
    double m_dVolume = 0;
};

class CRedRekapitulacijeSipkeSNIP : public ARed
{
public:
    int GetTableType() const override { return eRekapitulacijaSipkeSNIP; }
    ARed* Clone() const override { return new CRedRekapitulacijeSipkeSNIP(*this); }
    bool IsEqual(const ARed& other) const override;
    double GetHeight(const CReportSettings& settings, CGfxContext* gc) const override;
    // Contents 1 and 2 need the cell; without it, or outside the diameters, empty.
    CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const override;
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    CArmaturaSnip m_reinforcement;
    CBetonSnip m_concrete;
    CString m_strElement;
};

class CRedSpecifikacijeMreze : public ARed
{
public:
    explicit CRedSpecifikacijeMreze(int drugaSpecifikacija = 0) : m_bSecondSchedule(drugaSpecifikacija) {}

    int GetTableType() const override
    {
        return m_bSecondSchedule ? eSpecifikacijaMreze2 : eSpecifikacijaMreze;
    }
    ARed* Clone() const override { return new CRedSpecifikacijeMreze(*this); }
    // Not the layer, the note or the sketch.
    bool IsEqual(const ARed& other) const override;
    double GetHeight(const CReportSettings& settings, CGfxContext* gc) const override;
    CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const override;
    // For the cross-section column.
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone& kolona) override;

    int m_nPosition = 0;
    int m_nSubNumber = -1;
    CString m_strPositionMark;
    CString m_strMeshMark;
    double m_dWidth = 0;
    double m_dLength = 0;
    // Of one element.
    int m_nCount = 0;
    int m_nElementCount = 1;
    // Per unit area.
    double m_dUnitWeight = 0;
    double m_dRectWeight = 0;
    double m_dNetWeight = 0;
    // The mesh kind within its position; only 0 prints the position.
    int m_nLayer = 0;
    CString m_strNote;
    int m_bSecondSchedule = 0;
    // The mesh in cross section.
    ClKarikiranaSipka m_sketch;
};

// One mesh type of a recapitulation; the per-formwork kind is CRedRekapitulacijeMrezePoOpl.
class CRedRekapitulacijeMreze : public ARed
{
public:
    int GetTableType() const override { return eRekapitulacijaMreze; }
    ARed* Clone() const override { return new CRedRekapitulacijeMreze(*this); }
    // Not the sort key.
    bool IsEqual(const ARed& other) const override;
    double GetHeight(const CReportSettings& settings, CGfxContext* gc) const override;
    CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const override;
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    CString m_strMeshMark;
    double m_dWidth = 0;
    double m_dLength = 0;
    // Whole sheets.
    int m_nCount = 0;
    double m_dUnitWeight = 0;
    double m_dWholeWeight = 0;
    double m_dNetWeight = 0;
    // The mesh type's number, which the readers sort by.
    double m_dSortKey = 10000.0;
    double m_dRectWeight = 0;
};

class CRedRekapitulacijeMrezePoOpl : public CRedRekapitulacijeMreze
{
public:
    int GetTableType() const override { return eRekapitulacijaMrezePoOpl; }
    ARed* Clone() const override { return new CRedRekapitulacijeMrezePoOpl(*this); }
};

// One line of a cutting pattern; the first line of a pattern carries its descriptions, whose
// cells the further lines share.
class CRedPlanaSecenja : public ARed
{
public:
    int GetTableType() const override { return eSpecPlanaSecenja; }
    ARed* Clone() const override { return new CRedPlanaSecenja(*this); }
    // Not the descriptions or the sketch.
    bool IsEqual(const ARed& other) const override;
    double GetHeight(const CReportSettings& settings, CGfxContext* gc) const override;
    CString GetText(const CFormatKolone& kolona, const SSnipCell* celija) const override;
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }
    // The description cells of a pattern's further lines join the first line's.
    int DrawsCellBorder(int sadrzaj) const override;

    int m_bPatternStart = 1;
    // Line k goes into the k-th description column.
    OCArray<CNizOznacenihPisanij> m_descriptions;
    ClKarikiranaSipka m_sketch;
    int m_nFormworkNumber = 0;
    CString m_strFormwork;
    CString m_strFormworkMark;
    // Above 0 prints m_strPosition.
    int m_nPosition = 0;
    CString m_strPosition;
    CString m_strNote;
    // 0 or more prints after the position.
    int m_nPieceIndex = 0;
    int m_nPieces = 0;
    double m_dLength = 0;
};
