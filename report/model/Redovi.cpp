#include "report/model/Redovi.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "settings/FormatKompleksneJedinice.h"

#include <algorithm>
#include <typeinfo>

namespace
{
int Sadrzaj(const CFormatKolone& kolona)
{
    return kolona.m_pSadrzaj ? kolona.m_pSadrzaj->Sadrzaj() : -1;
}

// The column's unit and decimals, without the symbol, trailing zeros kept.
CFormatKompleksneJedinice FormatBroja(const CFormatKolone& kolona)
{
    CFormatKompleksneJedinice f;
    f.m_jedinica = kolona.m_JedinicaMere.m_Jedinica;
    f.m_iPrikazSimbola = 0;
    f.m_iBrojDecimala = kolona.m_nBrojDecimala;
    f.m_bFiksniBrojDecimala = 1;
    return f;
}

CString Broj(const CFormatKolone& kolona, double x)
{
    return FormatBroja(kolona).Formatiraj(x);
}

CString Ceo(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

CString CeoIliPrazno(int n)
{
    return n == 0 ? CString() : Ceo(n);
}

// "3 x 2": the element count before the count of one element, unless it is 1.
CString PutaElemenata(int elemenata, const CString& komada)
{
    if (elemenata == 1) return komada;
    CString s;
    s.Format(L"%d x %s", elemenata, (const wchar_t*)komada);
    return s;
}

template <class T> bool JednakiNizovi(const OCArray<T>& a, const OCArray<T>& b)
{
    const int n = a.GetSize();
    if (n != b.GetSize()) return false;
    for (int i = 0; i < n; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

// Twice a body line.
double ObicnaVisina(const CReportSettings& settings, CGfxContext* gc)
{
    const bool bez = gc == nullptr;
    return ReportRowHeight(settings, bez) + 2 * ReportRowPadding(settings, bez);
}

// One line, or a line per 20 characters of the note under a wrapped column; at least the
// sketch under a picture column.
double VisinaSpecifikacije(const CReportSettings& settings, CGfxContext* gc, int tip, const CString& napomena,
                           const ClKarikiranaSipka& skica)
{
    const bool bez = gc == nullptr;
    const CFormatTabele& format = settings.FormatTabele(ETipTabele(tip));
    const int linija = format.SadrziTekstSaPrelamanjem() ? napomena.GetLength() / 20 + 1 : 1;
    const double red = ReportRowHeight(settings, bez);
    const double razmak = ReportRowPadding(settings, bez);
    double visina = (red + razmak) * linija + razmak;
    if (linija > 1) visina += razmak / 2;
    if (format.SadrziSlike())
    {
        const double poMetru = gc ? 1 : JedinicaCrtezaPoMetruPapira();
        visina = std::max(visina, VisinaSkiceUSvetu(skica.GetHeight(), gc, poMetru));
    }
    return visina;
}

// Its number with "%" and "c" left out: "%%c12" gives 12, -1 when it is no number.
int BrojPrecnika(const CString& oznaka)
{
    CString s = oznaka;
    s.Replace(L"%", L"");
    s.Replace(L"c", L"");
    return ParseDiameterNumber(s);
}
} // namespace

int CPoglavlje::GetMaxBarRowValue() const
{
    int najvise = 0;
    const int n = m_rows.GetSize();
    for (int i = 0; i < n; ++i)
    {
        const auto* red = dynamic_cast<const CRedSpecifikacijeSipke*>(m_rows[i]);
        if (!red) break;
        najvise = std::max(najvise, red->m_shapeParams.GetSize());
    }
    return najvise;
}

// ---- bar schedule

bool CRedSpecifikacijeSipke::IsEqual(const ARed& other) const
{
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const CRedSpecifikacijeSipke&>(other);
    return m_nPosition == o.m_nPosition && m_strPositionMark == o.m_strPositionMark &&
           m_strDiameter == o.m_strDiameter && m_strSteelGrade == o.m_strSteelGrade &&
           m_barLength == o.m_barLength && m_dTotalLength == o.m_dTotalLength && m_pieces == o.m_pieces &&
           m_nElementCount == o.m_nElementCount && m_dUnitWeight == o.m_dUnitWeight &&
           m_strTypicalName == o.m_strTypicalName && m_bSecondSchedule == o.m_bSecondSchedule &&
           m_bMarked == o.m_bMarked && m_dLengthCorrection == o.m_dLengthCorrection &&
           m_nShapeCode == o.m_nShapeCode && JednakiNizovi(m_shapeParams, o.m_shapeParams) &&
           JednakiNizovi(m_extraParams, o.m_extraParams);
}

double CRedSpecifikacijeSipke::GetHeight(const CReportSettings& settings, CGfxContext* gc) const
{
    return VisinaSpecifikacije(settings, gc, GetTableType(), m_strNote, m_sketch);
}

ClKarikiranaSipka* CRedSpecifikacijeSipke::GetBarSketch(const CFormatKolone& kolona)
{
    return Sadrzaj(kolona) == 1 && m_nPosition > 0 ? &m_sketch : nullptr;
}

CString CRedSpecifikacijeSipke::GetText(const CFormatKolone& kolona, const SSnipCell*) const
{
    const int sadrzaj = Sadrzaj(kolona);
    const int sipki = m_pieces.Ukupno() * m_nElementCount;
    const double srednja = sipki > 0 ? m_dTotalLength / sipki : m_dTotalLength;
    // A constant law is printed as it is; any other by its mean, which the star marks.
    const bool zakonom = m_barLength.m_nTip == SZakonPromene::etKonstanta;
    const bool bezDuzine = m_barLength.Konstanta() < 0;
    const CFormatKompleksneJedinice format = FormatBroja(kolona);
    // The law with the correction, not below 0, times the factor.
    auto popravljen = [&](double faktor)
    {
        SZakonPromene z = m_barLength;
        z += m_dLengthCorrection;
        if (z.m_dVrednosti[0][0] < 0) z.m_dVrednosti[0][0] = 0;
        z *= faktor;
        return z.Formatiraj(format, -1);
    };
    switch (sadrzaj)
    {
    case 0:
    {
        if (m_nPosition < 1) return CString();
        CString s = gEntDrawSett.getR().m_Sipka.m_TekstKote.m_FormatPozicije.Formatiraj(m_nPosition, -1,
                                                                                        m_strPositionMark);
        if (m_bMarked) s += L"*";
        return s;
    }
    case 1:
        return m_nPosition > 0 ? CString() : CString(gPySubLang.Do(L"Konstruktivna armatura"));
    case 2:
        return m_strDiameter;
    case 3:
        return kolona.m_Filtar.Sadrzi(m_strSteelGrade) ? m_strDiameter : CString();
    case 4:
        if (bezDuzine) return CString();
        return zakonom ? popravljen(1)
                       : SZakonPromene::FormatirajSrVr(format, std::max(0.0, srednja + m_dLengthCorrection));
    case 5:
    {
        if (m_pieces.m_iBroj == -1) return CString();
        if (kolona.m_bFaktorOplate) return PutaElemenata(m_nElementCount, m_pieces.Formatiraj());
        SBrojKomada ukupno = m_pieces;
        ukupno *= m_nElementCount;
        return ukupno.Formatiraj();
    }
    case 6:
        return format.Formatiraj(sipki * m_dLengthCorrection + m_dTotalLength);
    case 7:
        return m_strSteelGrade;
    case 8:
        return m_strTypicalName;
    case 9:
        return m_strNote;
    case 10:
        return format.Formatiraj(m_dUnitWeight);
    case 11:
        if (bezDuzine) return CString();
        return zakonom ? popravljen(m_dUnitWeight)
                       : SZakonPromene::FormatirajSrVr(format, std::max(0.0, srednja + m_dLengthCorrection) *
                                                                   m_dUnitWeight);
    case 12:
        return format.Formatiraj((sipki * m_dLengthCorrection + m_dTotalLength) * m_dUnitWeight);
    case 14:
        if (bezDuzine) return CString();
        return zakonom ? m_barLength.Formatiraj(format, -1) : SZakonPromene::FormatirajSrVr(format, srednja);
    case 15:
        return format.Formatiraj(m_dTotalLength);
    case 16:
    {
        if (bezDuzine) return CString();
        if (!zakonom) return SZakonPromene::FormatirajSrVr(format, srednja * m_dUnitWeight);
        SZakonPromene z = m_barLength;
        z *= m_dUnitWeight;
        return z.Formatiraj(format, -1);
    }
    case 17:
        return format.Formatiraj(m_dUnitWeight * m_dTotalLength);
    case 18:
    {
        if (m_nShapeCode < 0) return CString();
        CString s;
        s.Format(L"%02d", m_nShapeCode);
        return s;
    }
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    {
        const int i = sadrzaj - 19;
        if (m_nShapeCode < 0 || i >= m_shapeParams.GetSize()) return CString();
        if (m_nShapeCode == 77 && sadrzaj == 21)
        {
            // The number of turns: a count in plain units.
            CFormatKompleksneJedinice komada;
            komada.m_jedinica = CComplexUnit(CMeasurementUnit(0, 0));
            komada.m_iPrikazSimbola = 0;
            komada.m_iBrojDecimala = 0;
            komada.m_bFiksniBrojDecimala = 1;
            return komada.Formatiraj(m_shapeParams[i]);
        }
        return format.Formatiraj(m_shapeParams[i]);
    }
    default:
        return CString();
    }
}

// ---- bar recapitulation

int CRedRekapitulacijeSipke::GetTableType() const
{
    switch (m_nKind)
    {
    case 1:
        return eRekapitulacijaSipke2;
    case 2:
        return eRekapitulacijaSipkePoOpl;
    default:
        return eRekapitulacijaSipke;
    }
}

bool CRedRekapitulacijeSipke::IsEqual(const ARed& other) const
{
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const CRedRekapitulacijeSipke&>(other);
    return m_strDiameter == o.m_strDiameter && m_dInstalledLength == o.m_dInstalledLength &&
           m_dUnitWeight == o.m_dUnitWeight && m_dInstalledWeight == o.m_dInstalledWeight &&
           m_dStockLength == o.m_dStockLength && m_nWholeBars == o.m_nWholeBars &&
           m_dWholeWeight == o.m_dWholeWeight && m_dWholeLength == o.m_dWholeLength &&
           m_dWasteWeight == o.m_dWasteWeight && m_dWasteLength == o.m_dWasteLength &&
           m_dWasteFraction == o.m_dWasteFraction && m_nThreads == o.m_nThreads &&
           m_nCouplers == o.m_nCouplers && m_nCouplersSmaller == o.m_nCouplersSmaller &&
           m_nCouplersLarger == o.m_nCouplersLarger && m_nKind == o.m_nKind;
}

double CRedRekapitulacijeSipke::GetHeight(const CReportSettings& settings, CGfxContext* gc) const
{
    return ObicnaVisina(settings, gc);
}

CString CRedRekapitulacijeSipke::GetText(const CFormatKolone& kolona, const SSnipCell*) const
{
    const int sadrzaj = Sadrzaj(kolona);
    const bool secenje = !CToler::Jednaki(m_dStockLength, 0, CToler::gDefltTol);
    if (sadrzaj >= 5 && sadrzaj <= 11 && !secenje) return CString();
    switch (sadrzaj)
    {
    case 0:
        return m_strDiameter;
    case 1:
        return Broj(kolona, m_dInstalledLength);
    case 2:
        return Broj(kolona, m_dUnitWeight);
    case 3:
        return Broj(kolona, m_dInstalledWeight);
    case 5:
        return Broj(kolona, m_dStockLength);
    case 6:
        return Ceo(m_nWholeBars);
    case 7:
        return Broj(kolona, m_dWholeWeight);
    case 8:
        return Broj(kolona, m_dWholeLength);
    case 9:
        return Broj(kolona, m_dWasteWeight);
    case 10:
        return Broj(kolona, m_dWasteLength);
    case 11:
        return Broj(kolona, m_dWasteFraction * 100);
    case 12:
        return CeoIliPrazno(m_nCouplers);
    case 13:
        return CeoIliPrazno(m_nCouplersSmaller);
    case 14:
        return CeoIliPrazno(m_nCouplersLarger);
    case 15:
        return CeoIliPrazno(m_nThreads);
    default:
        return CString();
    }
}

// ---- SNiP recapitulation

bool CArmaturaSnip::operator==(const CArmaturaSnip& other) const
{
    return m_strSteelClass == other.m_strSteelClass && m_dTotal == other.m_dTotal &&
           JednakiNizovi(m_masses, other.m_masses) && JednakiNizovi(m_diameters, other.m_diameters);
}

void CArmaturaSnip::AlignDiameters(const CArmaturaSnip& other)
{
    if (m_diameters.GetSize() == 0)
    {
        *this = other;
        for (int i = 0; i < m_masses.GetSize(); ++i)
            m_masses[i] = 0;
        for (int i = 0; i < m_unitWeights.GetSize(); ++i)
            m_unitWeights[i] = 0;
        m_dTotal = 0;
        return;
    }
    auto umetni = [this](int i, const CString& oznaka)
    {
        m_diameters.InsertAt(i, oznaka);
        m_masses.InsertAt(std::min(i, m_masses.GetSize()), 0.0);
        m_unitWeights.InsertAt(std::min(i, m_unitWeights.GetSize()), 0.0);
    };
    const int drugih = other.m_diameters.GetSize();
    for (int d = 0; d < drugih; ++d)
    {
        const CString& oznaka = other.m_diameters[d];
        const int broj = BrojPrecnika(oznaka);
        bool smesten = false;
        // After the last number that is smaller; the end when there is none.
        int posleBrojeva = -1;
        for (int i = 0; i < m_diameters.GetSize() && !smesten; ++i)
        {
            const int ovaj = BrojPrecnika(m_diameters[i]);
            if (broj < 0)
                smesten = m_diameters[i] == oznaka;
            else if (ovaj >= broj)
            {
                if (ovaj != broj) umetni(i, oznaka);
                smesten = true;
            }
            else if (ovaj >= 0)
                posleBrojeva = i + 1;
        }
        if (!smesten) umetni(broj >= 0 && posleBrojeva >= 0 ? posleBrojeva : m_diameters.GetSize(), oznaka);
    }
}

bool CBetonSnip::operator==(const CBetonSnip& other) const
{
    return m_strConcrete == other.m_strConcrete && m_dVolume == other.m_dVolume;
}

bool CRedRekapitulacijeSipkeSNIP::IsEqual(const ARed& other) const
{
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const CRedRekapitulacijeSipkeSNIP&>(other);
    return m_strElement == o.m_strElement && m_concrete == o.m_concrete &&
           m_reinforcement == o.m_reinforcement;
}

double CRedRekapitulacijeSipkeSNIP::GetHeight(const CReportSettings& settings, CGfxContext* gc) const
{
    return ObicnaVisina(settings, gc);
}

CString CRedRekapitulacijeSipkeSNIP::GetText(const CFormatKolone& kolona, const SSnipCell* celija) const
{
    const int sadrzaj = Sadrzaj(kolona);
    if (sadrzaj == 0) return m_strElement;
    if (!celija) return CString();
    if (sadrzaj == 1)
    {
        const CArmaturaSnip& a = m_reinforcement;
        const int i = celija->nDiameterIndex;
        switch (celija->nReinforcementPart)
        {
        case 0:
            return a.m_strSteelClass;
        case 1:
            return i >= 0 && i < a.m_diameters.GetSize() ? a.m_diameters[i] : CString();
        case 2:
            if (i < 0 || i >= a.m_masses.GetSize()) return CString();
            return CToler::Jednaki(a.m_masses[i], 0, CToler::gDefltTol) ? CString(L"-")
                                                                        : Broj(kolona, a.m_masses[i]);
        case 3:
            return CToler::Jednaki(a.m_dTotal, 0, CToler::gDefltTol) ? CString(L"-")
                                                                     : Broj(kolona, a.m_dTotal);
        default:
            return CString();
        }
    }
    if (sadrzaj == 2)
    {
        if (celija->nConcretePart == 0) return m_concrete.m_strConcrete;
        if (celija->nConcretePart == 1) return Broj(kolona, m_concrete.m_dVolume);
    }
    return CString();
}

// ---- mesh schedule

bool CRedSpecifikacijeMreze::IsEqual(const ARed& other) const
{
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const CRedSpecifikacijeMreze&>(other);
    return m_nPosition == o.m_nPosition && m_nSubNumber == o.m_nSubNumber &&
           m_strPositionMark == o.m_strPositionMark && m_strMeshMark == o.m_strMeshMark &&
           m_dWidth == o.m_dWidth && m_dLength == o.m_dLength && m_nCount == o.m_nCount &&
           m_nElementCount == o.m_nElementCount && m_dUnitWeight == o.m_dUnitWeight &&
           m_dRectWeight == o.m_dRectWeight && m_dNetWeight == o.m_dNetWeight &&
           m_bSecondSchedule == o.m_bSecondSchedule;
}

double CRedSpecifikacijeMreze::GetHeight(const CReportSettings& settings, CGfxContext* gc) const
{
    return VisinaSpecifikacije(settings, gc, GetTableType(), m_strNote, m_sketch);
}

ClKarikiranaSipka* CRedSpecifikacijeMreze::GetBarSketch(const CFormatKolone& kolona)
{
    return Sadrzaj(kolona) == 10 ? &m_sketch : nullptr;
}

CString CRedSpecifikacijeMreze::GetText(const CFormatKolone& kolona, const SSnipCell*) const
{
    switch (Sadrzaj(kolona))
    {
    case 0:
        if (m_nLayer != 0) return CString();
        return gEntDrawSett.getR().m_Mreza.m_TekstKote.m_FormatPozicije.Formatiraj(m_nPosition, m_nSubNumber,
                                                                                   m_strPositionMark);
    case 1:
        return m_strMeshMark;
    case 2:
        return Broj(kolona, m_dWidth);
    case 3:
        return Broj(kolona, m_dLength);
    case 4:
        return kolona.m_bFaktorOplate ? PutaElemenata(m_nElementCount, Ceo(m_nCount))
                                      : Ceo(m_nCount * m_nElementCount);
    case 5:
        return Broj(kolona, m_dUnitWeight);
    case 6:
        return Broj(kolona, m_dRectWeight);
    case 7:
        return m_strNote;
    case 9:
        return Broj(kolona, m_dNetWeight);
    default:
        return CString();
    }
}

// ---- mesh recapitulation

bool CRedRekapitulacijeMreze::IsEqual(const ARed& other) const
{
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const CRedRekapitulacijeMreze&>(other);
    return m_strMeshMark == o.m_strMeshMark && m_dWidth == o.m_dWidth && m_dLength == o.m_dLength &&
           m_nCount == o.m_nCount && m_dUnitWeight == o.m_dUnitWeight && m_dWholeWeight == o.m_dWholeWeight &&
           m_dNetWeight == o.m_dNetWeight && m_dRectWeight == o.m_dRectWeight;
}

double CRedRekapitulacijeMreze::GetHeight(const CReportSettings& settings, CGfxContext* gc) const
{
    return ObicnaVisina(settings, gc);
}

CString CRedRekapitulacijeMreze::GetText(const CFormatKolone& kolona, const SSnipCell*) const
{
    switch (Sadrzaj(kolona))
    {
    case 0:
        return m_strMeshMark;
    case 1:
        return Broj(kolona, m_dWidth);
    case 2:
        return Broj(kolona, m_dLength);
    case 3:
        return Ceo(m_nCount);
    case 4:
        return Broj(kolona, m_dUnitWeight);
    case 5:
        return Broj(kolona, m_dWholeWeight);
    case 6:
        return Broj(kolona, m_dNetWeight);
    case 7:
        return Broj(kolona, m_dWholeWeight - m_dNetWeight);
    case 8:
        // No percentage of nothing.
        if (CToler::ManjiJednak(m_dWholeWeight, 0, CToler::gDefltTol)) return CString();
        return Broj(kolona, (m_dWholeWeight - m_dNetWeight) * 100 / m_dWholeWeight);
    case 10:
        return Broj(kolona, m_dRectWeight);
    default:
        return CString();
    }
}

// ---- cutting plan

bool CRedPlanaSecenja::IsEqual(const ARed& other) const
{
    if (typeid(other) != typeid(*this)) return false;
    const auto& o = static_cast<const CRedPlanaSecenja&>(other);
    return m_bPatternStart == o.m_bPatternStart && m_nFormworkNumber == o.m_nFormworkNumber &&
           m_strFormwork == o.m_strFormwork && m_strFormworkMark == o.m_strFormworkMark &&
           m_nPosition == o.m_nPosition && m_strPosition == o.m_strPosition && m_strNote == o.m_strNote &&
           m_nPieceIndex == o.m_nPieceIndex && m_nPieces == o.m_nPieces && m_dLength == o.m_dLength;
}

double CRedPlanaSecenja::GetHeight(const CReportSettings& settings, CGfxContext* gc) const
{
    return ObicnaVisina(settings, gc);
}

int CRedPlanaSecenja::DrawsCellBorder(int sadrzaj) const
{
    return sadrzaj >= 0 && sadrzaj <= 2 ? m_bPatternStart : 1;
}

CString CRedPlanaSecenja::GetText(const CFormatKolone& kolona, const SSnipCell*) const
{
    switch (Sadrzaj(kolona))
    {
    case 3:
        return Ceo(m_nFormworkNumber);
    case 4:
        return m_strFormwork;
    case 5:
        return m_strFormworkMark;
    case 6:
    {
        if (m_nPosition < 1) return CString();
        if (m_nPieceIndex < 0) return m_strPosition;
        CString s;
        s.Format(L"%s.%d", (const wchar_t*)m_strPosition, m_nPieceIndex + 1);
        return s;
    }
    case 7:
        return m_strNote;
    case 8:
        return Ceo(m_nPieces);
    case 9:
        return Broj(kolona, m_dLength);
    default:
        return CString();
    }
}
