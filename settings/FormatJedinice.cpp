#include "settings/FormatJedinice.h"
#include "settings/ZapisPolja.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"

#include <algorithm>

namespace
{
const wchar_t kPodklasa[] = L"CFormatJedinice";

// The fields of the record; a read checks the unit and the decimals.
auto Polja(auto& format)
{
    return [&format](auto& op)
    {
        return CZapisPolja::Polja(0, op, UOpsegu(format.m_eJedinica, eLength_m, eLength_in),
                                  format.m_bPrikazSimbola,
                                  UOpsegu(format.m_iBrojDecimala, 0, CFormatJedinice::kMaxBrojDecimala));
    };
}

auto Citanje()
{
    return [](CFormatJedinice& format, int, auto& citac) { return Polja(format)(citac); };
}
} // namespace

int CFormatJedinice::ToFiler(AFiler& filer) const
{
    // The 2005 layout is the same record.
    return ToFiler2005(filer);
}

int CFormatJedinice::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this));
}

int CFormatJedinice::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

bool CFormatJedinice::operator==(const CFormatJedinice& other) const
{
    return m_eJedinica == other.m_eJedinica && m_bPrikazSimbola == other.m_bPrikazSimbola &&
           m_iBrojDecimala == other.m_iBrojDecimala;
}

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

Acad::ErrorStatus CFormatJedinice::WriteToDWG(AcDbDwgFiler* filer) const
{
    // The 2005 layout is the same record.
    return WriteToDWG2005(filer);
}

Acad::ErrorStatus CFormatJedinice::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this));
}

Acad::ErrorStatus CFormatJedinice::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CFormatJedinice::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this));
}

Acad::ErrorStatus CFormatJedinice::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
