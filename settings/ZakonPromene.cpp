/*
 * Does arithmetic, comparison and text output on a law of variable length and the segment records
 * carried with it. The type decides how many columns of the value table count, and scaling and
 * comparison both ask BrojKolona for that. Shifting handles the types itself because a step must
 * not move. A segment record with a first length of 0 or less is left alone by shifts and scaling,
 * while snapping also accepts 0.
 */
#include "settings/ZakonPromene.h"
#include "settings/FormatJedinice.h"
#include "settings/FormatKompleksneJedinice.h"

#include <cmath>

namespace
{
// Segment records agree within this.
const double kTolerancijaSegmenta = 0.0001;

// How many leading columns of each row the type uses: 0 for an undefined law.
int BrojKolona(int tip)
{
    // Relies on the enum order: 3 - tip gives 3 columns for etKorak (0), 2 for etOdDo (1) and 1
    // for etKonstanta (2).
    return tip >= SZakonPromene::etKorak && tip <= SZakonPromene::etKonstanta ? 3 - tip : 0;
}

double Zaokruzi(double v, double korak)
{
    // Halves go up, also below zero: with korak 1, 2.5 gives 3 and -2.5 gives -2.
    return std::floor(v / korak + 0.5) * korak;
}

// A template because both format classes share the same text layout. The name is written before
// the type is looked at, so an undefined law at index 0 reads "a=~".
template <class F> CString Tekst(const SZakonPromene& zakon, const F& format, int indeks)
{
    CString tekst;
    CString ime = indeks >= 0 ? SZakonPromene::ImePromenljive(indeks) : CString();
    if (!ime.IsEmpty()) tekst = ime + L"=";
    const double* v = zakon.m_dVrednosti[0];
    switch (zakon.m_nTip)
    {
    case SZakonPromene::etKorak:
        tekst += format.Formatiraj(v[0]) + L"-" + format.Formatiraj(v[1]);
        tekst += (ime.IsEmpty() ? CString(L"/") : L" d" + ime + L"=") + format.Formatiraj(v[2]);
        break;
    case SZakonPromene::etOdDo:
        tekst += format.Formatiraj(v[0]) + L"-" + format.Formatiraj(v[1]);
        break;
    case SZakonPromene::etKonstanta:
        tekst += format.Formatiraj(v[0]);
        break;
    default:
        tekst += L"~";
        break;
    }
    return tekst;
}

// Scales the significant columns of all rows and the segment records above 0.
template <class Op> void Skaliraj(SZakonPromene& zakon, Op op)
{
    int kolone = BrojKolona(zakon.m_nTip);
    // For an undefined law kolone is 0, so the table stays as it is, but the segment records are
    // still scaled.
    for (auto& red : zakon.m_dVrednosti)
        for (int k = 0; k < kolone; ++k)
            red[k] = op(red[k]);
    for (SDuzinaSeg& seg : zakon.m_arrDuzineSeg)
        if (seg.m_dPrva > 0)
        {
            seg.m_dPrva = op(seg.m_dPrva);
            seg.m_dDruga = op(seg.m_dDruga);
            seg.m_dTreca = op(seg.m_dTreca);
        }
}
} // namespace

const SDuzinaSeg& SDuzinaSeg::operator+=(double x)
{
    m_dPrva += x;
    m_dDruga += x;
    m_dTreca += x;
    return *this;
}

const SDuzinaSeg& SDuzinaSeg::operator*=(double f)
{
    m_dPrva *= f;
    m_dDruga *= f;
    m_dTreca *= f;
    return *this;
}

const SDuzinaSeg& SDuzinaSeg::operator/=(double f)
{
    m_dPrva /= f;
    m_dDruga /= f;
    m_dTreca /= f;
    return *this;
}

bool SDuzinaSeg::operator==(const SDuzinaSeg& other) const
{
    return m_dPrva == other.m_dPrva && m_dDruga == other.m_dDruga && m_dTreca == other.m_dTreca;
}

SZakonPromene::SZakonPromene() : m_nTip(etNedefinisan), m_dVrednosti{} {}

SZakonPromene::SZakonPromene(double k) : m_nTip(etKonstanta), m_dVrednosti{}
{
    m_dVrednosti[0][0] = k;
}

SZakonPromene::SZakonPromene(double a, double b, double c) : m_nTip(etKorak), m_dVrednosti{{a, b, c}} {}

double SZakonPromene::Konstanta() const
{
    return m_dVrednosti[0][0];
}

const SZakonPromene& SZakonPromene::operator+=(double x)
{
    switch (m_nTip)
    {
    case etKorak:
    case etOdDo:
        // The last value moves here and the first in the shared case below: 100-200/10 shifted by
        // 5 becomes 105-205/10. Rows 1 and 2 do not move.
        m_dVrednosti[0][1] += x;
        [[fallthrough]];
    case etKonstanta:
        m_dVrednosti[0][0] += x;
        break;
    default:
        break;
    }
    for (SDuzinaSeg& seg : m_arrDuzineSeg)
    {
        if (seg.m_dPrva <= 0) continue;
        // The shift is tried on a copy and dropped whole if the first length would reach 0 or
        // less: (3, 5, 4) shifted by -3 stays (3, 5, 4).
        SDuzinaSeg pomeren = seg;
        pomeren += x;
        if (pomeren.m_dPrva > 0) seg = pomeren;
    }
    return *this;
}

const SZakonPromene& SZakonPromene::operator*=(double f)
{
    Skaliraj(*this, [f](double v) { return v * f; });
    return *this;
}

const SZakonPromene& SZakonPromene::operator/=(double f)
{
    Skaliraj(*this, [f](double v) { return v / f; });
    return *this;
}

bool SZakonPromene::operator==(const SZakonPromene& other) const
{
    if (m_nTip != other.m_nTip) return false;
    int kolone = BrojKolona(m_nTip);
    // Returns before the segment records are compared, so they don't count for undefined laws.
    if (kolone == 0) return true;
    for (int red = 0; red < 3; ++red)
        for (int k = 0; k < kolone; ++k)
            if (!(m_dVrednosti[red][k] == other.m_dVrednosti[red][k])) return false;
    if (m_arrDuzineSeg.GetSize() != other.m_arrDuzineSeg.GetSize()) return false;
    for (int i = 0; i < m_arrDuzineSeg.GetSize(); ++i)
    {
        const SDuzinaSeg& a = m_arrDuzineSeg[i];
        const SDuzinaSeg& b = other.m_arrDuzineSeg[i];
        // Written as a negated <= so that a NaN difference makes the laws unequal.
        if (!(std::fabs(a.m_dPrva - b.m_dPrva) <= kTolerancijaSegmenta) ||
            !(std::fabs(a.m_dTreca - b.m_dTreca) <= kTolerancijaSegmenta) ||
            !(std::fabs(a.m_dDruga - b.m_dDruga) <= kTolerancijaSegmenta))
            return false;
    }
    return true;
}

void SZakonPromene::Zaokruzenje(double korak)
{
    // Also keeps a zero or negative step out of the division in Zaokruzi.
    if (korak < 1e-8) return;
    for (SDuzinaSeg& seg : m_arrDuzineSeg)
    {
        if (seg.m_dPrva < 0) continue;
        seg.m_dPrva = Zaokruzi(seg.m_dPrva, korak);
        seg.m_dTreca = Zaokruzi(seg.m_dTreca, korak);
        seg.m_dDruga = Zaokruzi(seg.m_dDruga, korak);
    }
}

CString SZakonPromene::ImePromenljive(int i)
{
    CString ime;
    int n = i < 0 ? 0 : i;
    // The body runs once even for 0, which gives "a". For 27 it writes "b" (27 % 26 = 1), then
    // puts another "b" in front (27 / 26 = 1): "bb".
    do
    {
        ime = CString((wchar_t)(L'a' + n % 26)) + ime;
        n /= 26;
    } while (n > 0);
    return ime;
}

CString SZakonPromene::Formatiraj(const CFormatJedinice& format, int indeks) const
{
    return Tekst(*this, format, indeks);
}

CString SZakonPromene::Formatiraj(const CFormatKompleksneJedinice& format, int indeks) const
{
    return Tekst(*this, format, indeks);
}

CString SZakonPromene::FormatirajSrVr(const CFormatKompleksneJedinice& format, double x)
{
    return L"*" + format.Formatiraj(x);
}
