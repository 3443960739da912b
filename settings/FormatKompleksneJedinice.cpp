#include "settings/FormatKompleksneJedinice.h"
#include "settings/FormatJedinice.h"
#include "coresvc/Format.h"

#include <algorithm>

bool CFormatKompleksneJedinice::operator==(const CFormatKompleksneJedinice& other) const
{
    return m_jedinica == other.m_jedinica && m_iPrikazSimbola == other.m_iPrikazSimbola &&
           m_iBrojDecimala == other.m_iBrojDecimala && m_bFiksniBrojDecimala == other.m_bFiksniBrojDecimala;
}

CString CFormatKompleksneJedinice::Formatiraj(double x) const
{
    double v = m_jedinica.ToLocal(x);
    const CMeasurementUnit& gore = m_jedinica.GetUp();
    if (gore.m_kind == 0 && (gore.m_unit == eLength_in || gore.m_unit == eLength_ft))
        return CFormatJedinice::TekstUIncima(gore.m_unit == eLength_ft ? v * 12 : v);
    CString format, tekst;
    format.Format(L"%%.%s%df", m_bFiksniBrojDecimala ? L"0" : L"",
                  std::clamp(m_iBrojDecimala, 0, CFormatJedinice::kMaxBrojDecimala));
    tekst.Format(format, v);
    if (!m_bFiksniBrojDecimala) gfnDoubleFormatMinimizer(tekst);
    if (m_iPrikazSimbola == 1) tekst += L" " + m_jedinica.Symbol();
    return tekst;
}
