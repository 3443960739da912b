#include "settings/OznaceniTekst.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
// The mark is stored as the integer 0 or 1.
auto Polja(auto& tekst)
{
    return [&](auto& op) { return op(tekst.m_sTekst) && op(tekst.m_sDodatniTekst) && op(tekst.m_bOznacen); };
}

template <class Citac>
Acad::ErrorStatus Citaj(COznaceniTekst& tekst, Citac& citac, unsigned short verzija, int linija)
{
    if (citac.Status() != Acad::eOk) return citac.Status();
    if (verzija != COznaceniTekst::kCurrentVersionNumber) return CZapisPolja::PrekidVerzije(__FILE__, linija);
    COznaceniTekst procitan;
    Polja(procitan)(citac);
    if (citac.Kraj() != Acad::eOk) return citac.Kraj();
    tekst = procitan;
    return Acad::eOk;
}
} // namespace

bool COznaceniTekst::SadrziSlova() const
{
    for (int i = 0; i < m_sTekst.GetLength(); ++i)
        if (m_sTekst[i] < L'0' || m_sTekst[i] > L'9') return true;
    return false;
}

Acad::ErrorStatus COznaceniTekst::WriteToDWG(AcDbDwgFiler* filer) const
{
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this));
}

Acad::ErrorStatus COznaceniTekst::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return filer->filerStatus();
}

Acad::ErrorStatus COznaceniTekst::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CZapisPolja::CDwgCitac citac(filer, &verzija);
    return Citaj(*this, citac, verzija, __LINE__);
}

Acad::ErrorStatus COznaceniTekst::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, nullptr, kCurrentVersionNumber, Polja(*this));
}

Acad::ErrorStatus COznaceniTekst::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CZapisPolja::CDxfCitac citac(filer, nullptr, &verzija);
    return Citaj(*this, citac, verzija, __LINE__);
}
