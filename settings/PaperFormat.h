// The sheet of a report page: a standard or custom paper size, its orientation and the page
// margins, and the CRC of one group of a settings object's attributes. Lengths in metres.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/OCArray.h"
#include "hostcadsvc/Zapis.h"

// Groups of attributes whose CRCs a report watches apart.
enum EGrupaAtributa : int
{
    // What rebuilding the report depends on.
    egaSadrzaj = 0,
    // Which tables the report holds.
    egaTabele = 1,
    // Everything that changes widths on the page.
    egaHorizontalno = 2,
    // Everything that changes heights, and with them the page breaks.
    egaVertikalno = 3,
};

class SETTINGS_API APartialCrcCalc
{
public:
    virtual ~APartialCrcCalc() = default;
    // Writes the attributes of the group; false, writing nothing, for a group the object takes
    // no part in.
    virtual bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const = 0;

    // The CRC of the group's attributes; 0 when the object takes no part in it.
    ULONG PartialCrc(EGrupaAtributa grupa) const;
    // Whether the group changed since stored was taken; a CRC other than 0 replaces stored.
    // The first query (stored 0) always reports a change.
    bool PartialDirty(EGrupaAtributa grupa, ULONG& stored) const;
    // How many CRCs were computed so far (any object, any thread): what a step costs.
    static unsigned long GetCrcCount();
};

// The rows of the standard size table.
enum EPaperStandard : int
{
    epsCustom = -1,
    epsCom10 = 0,
    epsExecutive,
    epsFanfold,
    epsFolio,
    epsGermanStandardFanfold,
    epsLedger,
    epsLegal,
    epsLegalExtra,
    epsLetter,
    epsLetterExtra,
    epsLetterPlus,
    epsMonarch,
    epsQuarto,
    epsStatement,
    epsTabloid,
    epsTabloidExtra,
    epsA0,
    epsA1,
    epsA2,
    epsA3,
    epsA3Extra,
    epsA4,
    epsA4Extra,
    epsA4Plus,
    epsA4Small,
    epsA5,
    epsA5Extra,
    epsA6,
    epsA7,
    epsA8,
    epsA9,
    epsA10,
    epsA11,
    epsTrecinaA4,
    epsCetvrtinaA4,
    epsB0,
    epsB1,
    epsB2,
    epsB3,
    epsB4,
    epsB5,
    epsB5Extra,
    epsB6,
    epsB7,
    epsB8,
    epsB9,
    epsB10,
    epsC5,
    epsSestinaDIN,
};

enum EPaperOrientation : int
{
    epoPortrait = 0,
    epoLandscape = 1,
};

enum EMarginType : int
{
    emtLeft = 0,
    emtRight,
    emtTop,
    emtBottom,
    emtHeader,
};

// A sheet held upright: a row of the standard table, or a custom width and height.
class SETTINGS_API CPaperSize : public TZapis<CPaperSize>, public APartialCrcCalc
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr int kBrojStandarda = 49;
    // Lengths closer than this are equal.
    static constexpr double s_Tolerancija = 0.0001;
    // The custom sides that page set-up offers.
    static constexpr double s_MinCustomWidth = 0.01;
    static constexpr double s_MaxCustomWidth = 2.0;
    static constexpr double s_MinCustomHeight = 0.015;
    static constexpr double s_MaxCustomHeight = 3.0;

    // A standard outside the table gives A4.
    CPaperSize(EPaperStandard standard = epsA4);
    // Sides that are negative or not finite give A4.
    CPaperSize(double width, double height);
    CPaperSize(const CPaperSize& other) = default;
    CPaperSize& operator=(const CPaperSize& other) = default;

    // Widths and heights within the tolerance; the standard is not compared.
    bool operator==(const CPaperSize& other) const;
    bool operator!=(const CPaperSize& other) const { return !(*this == other); }

    bool IsStandard() const { return m_standard != epsCustom; }
    EPaperStandard GetStandard() const { return m_standard; }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }

    // A standard outside the table changes nothing.
    void SetStandard(EPaperStandard standard);
    // A custom size; sides that are negative or not finite change nothing.
    void SetCustom(double width, double height);
    // A standard size first becomes custom with its table sides.
    void SetCustomWidth(double width);
    void SetCustomHeight(double height);

    // The rows of the table; a standard outside it has an empty name and sides of 0.
    static CString StdName(EPaperStandard standard);
    static double StdWidth(EPaperStandard standard);
    static double StdHeight(EPaperStandard standard);
    // The first row with these sides (upright), or epsCustom.
    static EPaperStandard StdFind(double width, double height);
    // The row nearest to these sides; A4 when none compares.
    static EPaperStandard StdMatch(double width, double height);
    static void StdEnum(OCArray<EPaperStandard>& standardi);

    // Groups 2 and 3: the standard and, for a custom size, the sides.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // The standard and, for a custom size, the sides. A read refuses a standard outside the
    // table and sides that are negative or not finite; a standard takes its table sides.
    static constexpr const wchar_t* kPodklasa = L"CPaperSize";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

private:
    EPaperStandard m_standard = epsA4;
    double m_width = 0;
    double m_height = 0;
};

class CPaperMargins;

// A size with the orientation that decides which of its sides lies across the page.
class SETTINGS_API CPaperFormat : public TZapis<CPaperFormat>, public APartialCrcCalc
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPaperFormat() = default;
    CPaperFormat(const CPaperFormat& other) = default;
    CPaperFormat& operator=(const CPaperFormat& other) = default;

    bool operator==(const CPaperFormat& other) const;
    bool operator!=(const CPaperFormat& other) const { return !(*this == other); }

    void SetSize(const CPaperSize& size) { m_size = size; }
    CPaperSize& GetSize() { return m_size; }
    const CPaperSize& GetSize() const { return m_size; }
    // An orientation other than portrait and landscape changes nothing.
    void SetOrientation(EPaperOrientation orientation);
    EPaperOrientation GetOrientation() const { return m_orientation; }

    // The sides across and along the page.
    double GetRealWidth() const;
    double GetRealHeight() const;
    // Set the side of the size that lies across (along) the page; the size becomes custom.
    void SetRealWidth(double width);
    void SetRealHeight(double height);

    // What the margins leave of the page; 0 when nothing.
    double GetFreeWidth(const CPaperMargins& margine) const;
    double GetFreeHeight(const CPaperMargins& margine) const;
    bool HasFreeSpace(const CPaperMargins& margine) const;

    // Groups 2 and 3: the size's record and the orientation.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // The size's own record, then the orientation (portrait or landscape, any other refused).
    static constexpr const wchar_t* kPodklasa = L"CPaperFormat";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

private:
    bool _Portrait() const { return m_orientation == epoPortrait; }

    CPaperSize m_size;
    EPaperOrientation m_orientation = epoPortrait;
};

// The margins of a page and the height of its header below the top margin. The bottom margin
// holds a fixed band of 8 mm at the foot of the page.
class SETTINGS_API CPaperMargins : public TZapis<CPaperMargins>, public APartialCrcCalc
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr double s_MinTop = 0;
    static constexpr double s_MinBottom = 0.008;
    static constexpr double s_MinLeft = 0;
    static constexpr double s_MinRight = 0;
    static constexpr double s_MinHeader = 0;

    CPaperMargins() = default;
    CPaperMargins(const CPaperMargins& other) = default;
    CPaperMargins& operator=(const CPaperMargins& other) = default;

    // All five within the tolerance.
    bool operator==(const CPaperMargins& other) const;
    bool operator!=(const CPaperMargins& other) const { return !(*this == other); }

    double GetLeft() const { return m_left; }
    double GetRight() const { return m_right; }
    double GetTop() const { return m_top; }
    double GetBottom() const { return m_bottom; }
    double GetHeader() const { return m_header; }
    // 0 for a type outside 0 to 4.
    double GetMargin(EMarginType tip) const;

    // A value below the margin's minimum is stored as the minimum; one that is not a number
    // changes nothing.
    void SetLeft(double v);
    void SetRight(double v);
    void SetTop(double v);
    void SetBottom(double v);
    void SetHeader(double v);
    // A type outside 0 to 4 changes nothing.
    void SetMargin(EMarginType tip, double v);

    // Fits every margin to the page: left over right, top over header over bottom.
    void AdjustMargins(const CPaperFormat& format);
    // Fits the margins after one of them was edited, giving that one priority.
    void AdjustMargins(EMarginType tip, const CPaperFormat& format);

    // Group 2: left and right; group 3: top, bottom and header.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // Top, bottom, left, right, header. A read refuses a value that is negative or not finite.
    static constexpr const wchar_t* kPodklasa = L"CPaperMargins";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

private:
    double m_top = 0.005;
    double m_bottom = 0.008;
    double m_left = 0.025;
    double m_right = 0.005;
    double m_header = 0;
};

extern template class TZapis<CPaperSize>;
extern template class TZapis<CPaperFormat>;
extern template class TZapis<CPaperMargins>;
