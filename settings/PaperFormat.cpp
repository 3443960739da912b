#include "settings/PaperFormat.h"
#include "hostcadsvc/ZapisPolja.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <type_traits>

namespace
{
struct SStandard
{
    EPaperStandard standard;
    const wchar_t* ime;
    double sirina;
    double visina;
    // 0 millimetres, 1 inches.
    int jedinica;
};

const SStandard kStandardi[CPaperSize::kBrojStandarda] = {
    {epsCom10, L"Com 10", 4.125, 9.5, 1},
    {epsExecutive, L"Executive", 7.25, 10.5, 1},
    {epsFanfold, L"Fanfold", 14.875, 11, 1},
    {epsFolio, L"Folio", 8.5, 13, 1},
    {epsGermanStandardFanfold, L"German Standard Fanfold", 8.5, 12, 1},
    {epsLedger, L"Ledger", 17, 11, 1},
    {epsLegal, L"Legal", 8.5, 14, 1},
    {epsLegalExtra, L"Legal Extra", 9.5, 15, 1},
    {epsLetter, L"Letter", 8.5, 11, 1},
    {epsLetterExtra, L"Letter Extra", 9.5, 12, 1},
    {epsLetterPlus, L"Letter Plus", 8.5, 12.66, 1},
    {epsMonarch, L"Monarch", 3.875, 7.5, 1},
    {epsQuarto, L"Quarto", 215, 275, 0},
    {epsStatement, L"Statement", 5.5, 8.5, 1},
    {epsTabloid, L"Tabloid", 11, 17, 1},
    {epsTabloidExtra, L"Tabloid Extra", 11.66, 18, 1},
    {epsA0, L"A0", 841, 1189, 0},
    {epsA1, L"A1", 594, 841, 0},
    {epsA2, L"A2", 420, 594, 0},
    {epsA3, L"A3", 297, 420, 0},
    {epsA3Extra, L"A3 Extra", 322, 445, 0},
    {epsA4, L"A4", 210, 297, 0},
    {epsA4Extra, L"A4 Extra", 236, 322, 0},
    {epsA4Plus, L"A4 Plus", 210, 330, 0},
    {epsA4Small, L"A4 Small", 210, 297, 0},
    {epsA5, L"A5", 148, 210, 0},
    {epsA5Extra, L"A5 Extra", 174, 235, 0},
    {epsA6, L"A6", 105, 148, 0},
    {epsA7, L"A7", 74, 105, 0},
    {epsA8, L"A8", 52, 74, 0},
    {epsA9, L"A9", 37, 52, 0},
    {epsA10, L"A10", 26, 37, 0},
    {epsA11, L"A11", 18, 26, 0},
    {epsTrecinaA4, L"1/3 A4", 99, 210, 0},
    {epsCetvrtinaA4, L"1/4 A4", 74, 210, 0},
    {epsB0, L"B0", 1000, 1414, 0},
    {epsB1, L"B1", 707, 1000, 0},
    {epsB2, L"B2", 500, 707, 0},
    {epsB3, L"B3", 353, 500, 0},
    {epsB4, L"B4", 250, 353, 0},
    {epsB5, L"B5", 176, 250, 0},
    {epsB5Extra, L"B5 Extra", 201, 276, 0},
    {epsB6, L"B6", 125, 176, 0},
    {epsB7, L"B7", 88, 125, 0},
    {epsB8, L"B8", 62, 88, 0},
    {epsB9, L"B9", 44, 62, 0},
    {epsB10, L"B10", 31, 44, 0},
    {epsC5, L"C5", 162, 229, 0},
    {epsSestinaDIN, L"1/6 Deutsche Industrie Norm", 200, 210, 0},
};

const double kTol = CPaperSize::s_Tolerancija;
// The band at the foot of the page that the bottom margin always holds.
const double kTraka = CPaperMargins::s_MinBottom;

bool UTabeli(EPaperStandard standard)
{
    return standard >= 0 && standard < CPaperSize::kBrojStandarda;
}

double UMetre(double v, int jedinica)
{
    return jedinica == 0 ? v * 0.001 : jedinica == 1 ? v * 0.0254 : 0;
}

bool Blizu(double a, double b)
{
    return std::fabs(a - b) <= kTol;
}

// A side or a margin that a record may hold.
bool Duzina(double v)
{
    return std::isfinite(v) && v >= 0;
}

// Within the tolerance of an end of [0, granica], the value is that end.
void Privuci(double& v, double granica)
{
    if (Blizu(v, 0))
        v = 0;
    else if (Blizu(granica, v))
        v = granica;
}

// Each margin in turn takes at most what the ones before it left of the height.
void Rasporedi(double visina, double& prva, double& druga, double& treca)
{
    for (double* m : {&prva, &druga, &treca})
    {
        if (*m >= visina - kTol) *m = visina;
        visina -= *m;
    }
}
} // namespace

namespace
{
std::atomic<unsigned long> gnBrojCrc{0};
} // namespace

unsigned long APartialCrcCalc::GetCrcCount()
{
    return gnBrojCrc.load();
}

ULONG APartialCrcCalc::PartialCrc(EGrupaAtributa grupa) const
{
    ++gnBrojCrc;
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return 0;
    const double seme = 3.14159;
    bool upisano = filer.write(&seme, sizeof seme, 1) == AFiler::rOk && PartialToFiler(grupa, filer);
    filer.close();
    return upisano ? filer.GetCRC() : 0;
}

bool APartialCrcCalc::PartialDirty(EGrupaAtributa grupa, ULONG& stored) const
{
    const ULONG crc = PartialCrc(grupa);
    const bool promena = stored == 0 || (crc != 0 && crc != stored);
    if (crc != 0) stored = crc;
    return promena;
}

// ---- CPaperSize ----

CPaperSize::CPaperSize(EPaperStandard standard)
{
    SetStandard(epsA4);
    SetStandard(standard);
}

CPaperSize::CPaperSize(double width, double height) : CPaperSize()
{
    SetCustom(width, height);
}

bool CPaperSize::operator==(const CPaperSize& other) const
{
    return Blizu(m_width, other.m_width) && Blizu(m_height, other.m_height);
}

void CPaperSize::SetStandard(EPaperStandard standard)
{
    if (!UTabeli(standard)) return;
    m_standard = standard;
    m_width = StdWidth(standard);
    m_height = StdHeight(standard);
}

void CPaperSize::SetCustom(double width, double height)
{
    if (!Duzina(width) || !Duzina(height)) return;
    m_standard = epsCustom;
    m_width = width;
    m_height = height;
}

void CPaperSize::SetCustomWidth(double width)
{
    SetCustom(width, m_height);
}

void CPaperSize::SetCustomHeight(double height)
{
    SetCustom(m_width, height);
}

CString CPaperSize::StdName(EPaperStandard standard)
{
    return UTabeli(standard) ? CString(kStandardi[standard].ime) : CString();
}

double CPaperSize::StdWidth(EPaperStandard standard)
{
    return UTabeli(standard) ? UMetre(kStandardi[standard].sirina, kStandardi[standard].jedinica) : 0;
}

double CPaperSize::StdHeight(EPaperStandard standard)
{
    return UTabeli(standard) ? UMetre(kStandardi[standard].visina, kStandardi[standard].jedinica) : 0;
}

EPaperStandard CPaperSize::StdFind(double width, double height)
{
    for (const SStandard& red : kStandardi)
        if (Blizu(width, StdWidth(red.standard)) && Blizu(height, StdHeight(red.standard)))
            return red.standard;
    return epsCustom;
}

EPaperStandard CPaperSize::StdMatch(double width, double height)
{
    double najbliza = 1e40;
    EPaperStandard rezultat = epsA4;
    for (const SStandard& red : kStandardi)
    {
        const double d =
            std::fabs(width - StdWidth(red.standard)) + std::fabs(height - StdHeight(red.standard));
        if (d < najbliza)
        {
            najbliza = d;
            rezultat = red.standard;
        }
        if (Blizu(najbliza, 0)) break;
    }
    return rezultat;
}

void CPaperSize::StdEnum(OCArray<EPaperStandard>& standardi)
{
    standardi.SetSize(kBrojStandarda, -1);
    for (int i = 0; i < kBrojStandarda; ++i)
        standardi[i] = kStandardi[i].standard;
}

bool CPaperSize::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa != egaHorizontalno && grupa != egaVertikalno) return false;
    if (IsStandard()) return ZapisPolja::Zapisi(filer, m_standard) != 0;
    return ZapisPolja::Zapisi(filer, m_standard, m_width, m_height) != 0;
}

template <class O, class Op> bool CPaperSize::Polja(O& o, Op& op, int)
{
    if (!op(UOpsegu(o.m_standard, epsCustom, kBrojStandarda - 1))) return false;
    if (o.m_standard != epsCustom)
    {
        if constexpr (!std::is_const_v<O>)
        {
            o.m_width = StdWidth(o.m_standard);
            o.m_height = StdHeight(o.m_standard);
        }
        return true;
    }
    return op(o.m_width) && op(o.m_height) && op.Uslov(Duzina(o.m_width) && Duzina(o.m_height));
}

template class TZapis<CPaperSize>;

// ---- CPaperFormat ----

bool CPaperFormat::operator==(const CPaperFormat& other) const
{
    return m_size == other.m_size && m_orientation == other.m_orientation;
}

void CPaperFormat::SetOrientation(EPaperOrientation orientation)
{
    if (orientation == epoPortrait || orientation == epoLandscape) m_orientation = orientation;
}

double CPaperFormat::GetRealWidth() const
{
    return _Portrait() ? m_size.GetWidth() : m_size.GetHeight();
}

double CPaperFormat::GetRealHeight() const
{
    return _Portrait() ? m_size.GetHeight() : m_size.GetWidth();
}

void CPaperFormat::SetRealWidth(double width)
{
    if (_Portrait())
        m_size.SetCustomWidth(width);
    else
        m_size.SetCustomHeight(width);
}

void CPaperFormat::SetRealHeight(double height)
{
    if (_Portrait())
        m_size.SetCustomHeight(height);
    else
        m_size.SetCustomWidth(height);
}

double CPaperFormat::GetFreeWidth(const CPaperMargins& margine) const
{
    const double slobodno = GetRealWidth() - margine.GetLeft() - margine.GetRight();
    return slobodno > 0 ? slobodno : 0;
}

double CPaperFormat::GetFreeHeight(const CPaperMargins& margine) const
{
    const double slobodno = GetRealHeight() - margine.GetTop() - margine.GetHeader() - margine.GetBottom();
    return slobodno > 0 ? slobodno : 0;
}

bool CPaperFormat::HasFreeSpace(const CPaperMargins& margine) const
{
    return GetFreeWidth(margine) > kTol && GetFreeHeight(margine) > kTol;
}

bool CPaperFormat::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa != egaHorizontalno && grupa != egaVertikalno) return false;
    return ZapisPolja::Zapisi(filer, m_size, m_orientation) != 0;
}

template <class O, class Op> bool CPaperFormat::Polja(O& o, Op& op, int)
{
    return op(o.m_size) && op(UOpsegu(o.m_orientation, epoPortrait, epoLandscape));
}

template class TZapis<CPaperFormat>;

// ---- CPaperMargins ----

bool CPaperMargins::operator==(const CPaperMargins& other) const
{
    return Blizu(m_top, other.m_top) && Blizu(m_bottom, other.m_bottom) && Blizu(m_left, other.m_left) &&
           Blizu(m_right, other.m_right) && Blizu(m_header, other.m_header);
}

double CPaperMargins::GetMargin(EMarginType tip) const
{
    switch (tip)
    {
    case emtLeft:
        return m_left;
    case emtRight:
        return m_right;
    case emtTop:
        return m_top;
    case emtBottom:
        return m_bottom;
    case emtHeader:
        return m_header;
    }
    return 0;
}

namespace
{
void Postavi(double& margina, double v, double min)
{
    if (!std::isnan(v)) margina = std::max(v, min);
}
} // namespace

void CPaperMargins::SetLeft(double v)
{
    Postavi(m_left, v, s_MinLeft);
}

void CPaperMargins::SetRight(double v)
{
    Postavi(m_right, v, s_MinRight);
}

void CPaperMargins::SetTop(double v)
{
    Postavi(m_top, v, s_MinTop);
}

void CPaperMargins::SetBottom(double v)
{
    Postavi(m_bottom, v, s_MinBottom);
}

void CPaperMargins::SetHeader(double v)
{
    Postavi(m_header, v, s_MinHeader);
}

void CPaperMargins::SetMargin(EMarginType tip, double v)
{
    switch (tip)
    {
    case emtLeft:
        return SetLeft(v);
    case emtRight:
        return SetRight(v);
    case emtTop:
        return SetTop(v);
    case emtBottom:
        return SetBottom(v);
    case emtHeader:
        return SetHeader(v);
    }
}

void CPaperMargins::AdjustMargins(const CPaperFormat& format)
{
    // A sheet too small for its margins has no room at all, never less.
    const double sirina = std::max(format.GetRealWidth(), 0.0);
    if (m_left + m_right > sirina + kTol)
    {
        m_right = sirina - m_left;
        if (m_right < 0)
        {
            m_left = sirina;
            m_right = 0;
        }
    }

    const double visina = std::max(format.GetRealHeight() - kTraka, 0.0);
    m_bottom -= kTraka;
    if (m_bottom <= kTol) m_bottom = 0;
    Rasporedi(visina, m_top, m_header, m_bottom);
    m_bottom += kTraka;
}

void CPaperMargins::AdjustMargins(EMarginType tip, const CPaperFormat& format)
{
    const double sirina = std::max(format.GetRealWidth(), 0.0);
    switch (tip)
    {
    case emtLeft:
    case emtRight:
    {
        double& izmenjena = tip == emtLeft ? m_left : m_right;
        double& druga = tip == emtLeft ? m_right : m_left;
        Privuci(izmenjena, sirina);
        // The edited margin takes the sheet at most, so the other is never negative.
        izmenjena = std::min(izmenjena, sirina);
        if (izmenjena + druga > sirina) druga = sirina - izmenjena;
        return;
    }
    case emtTop:
    case emtBottom:
    case emtHeader:
    {
        const double visina = std::max(format.GetRealHeight() - kTraka, 0.0);
        m_bottom -= kTraka;
        if (m_bottom <= kTol) m_bottom = 0;
        if (tip == emtTop)
        {
            Privuci(m_top, visina);
            Rasporedi(visina, m_top, m_header, m_bottom);
        }
        else if (tip == emtBottom)
        {
            Privuci(m_bottom, visina);
            Rasporedi(visina, m_bottom, m_top, m_header);
        }
        else
        {
            Privuci(m_header, visina);
            Rasporedi(visina, m_header, m_top, m_bottom);
        }
        m_bottom += kTraka;
        return;
    }
    }
}

bool CPaperMargins::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa == egaHorizontalno) return ZapisPolja::Zapisi(filer, m_left, m_right) != 0;
    if (grupa == egaVertikalno) return ZapisPolja::Zapisi(filer, m_top, m_bottom, m_header) != 0;
    return false;
}

template <class O, class Op> bool CPaperMargins::Polja(O& o, Op& op, int)
{
    return op(o.m_top) && op(o.m_bottom) && op(o.m_left) && op(o.m_right) && op(o.m_header) &&
           op.Uslov(Duzina(o.m_top) && Duzina(o.m_bottom) && Duzina(o.m_left) && Duzina(o.m_right) &&
                    Duzina(o.m_header));
}

template class TZapis<CPaperMargins>;
