#include "settings/FormatJedinice.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"

#include <algorithm>

// A read checks the unit and the decimals.
template <class O, class Op> bool CFormatJedinice::Polja(O& o, Op& op, int)
{
    return op(UOpsegu(o.m_eJedinica, eLength_m, eLength_in)) && op(o.m_bPrikazSimbola) &&
           op(UOpsegu(o.m_iBrojDecimala, 0, kMaxBrojDecimala));
}

template class TZapis<CFormatJedinice>;

CString CFormatJedinice::Formatiraj(double x) const
{
    // Values set outside the model are brought into it.
    int jedinica = std::clamp((int)m_eJedinica, (int)eLength_m, (int)eLength_in);
    CComplexUnit unit(CMeasurementUnit(jedinica, 0));
    double v = unit.ToLocal(x);
    if (jedinica == eLength_in || jedinica == eLength_ft)
        return TekstUIncima(jedinica == eLength_ft ? v * 12 : v);
    CString format, tekst;
    format.Format(L"%%.%df", std::clamp(m_iBrojDecimala, 0, kMaxBrojDecimala));
    tekst.Format(format, v);
    gfnDoubleFormatMinimizer(tekst);
    if (m_bPrikazSimbola) tekst += L" " + unit.Symbol();
    return tekst;
}

CString CFormatJedinice::TekstUIncima(double inci)
{
    CString tekst;
    if (imperialnoZaokruzivanjeNaOsmine())
        mixedImperialFormat8(tekst, inci);
    else
        mixedImperialFormat12(tekst, inci);
    return tekst;
}
