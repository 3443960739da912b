#include "settings/DvaFormataTekstaKote.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CDvaFormataTekstaKote";

auto Polja(auto& par)
{
    return [&par](auto& op) { return CZapisPolja::Polja(0, op, par.m_prviFormat, par.m_drugiFormat); };
}

auto Citanje()
{
    return [](CDvaFormataTekstaKote& par, int, auto& citac) { return Polja(par)(citac); };
}
} // namespace

bool CDvaFormataTekstaKote::operator==(const CDvaFormataTekstaKote& other) const
{
    return m_prviFormat == other.m_prviFormat && m_drugiFormat == other.m_drugiFormat;
}

int CDvaFormataTekstaKote::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this));
}

int CDvaFormataTekstaKote::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, 1, Polja(*this), true);
}

int CDvaFormataTekstaKote::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CDvaFormataTekstaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this));
}

Acad::ErrorStatus CDvaFormataTekstaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, 1, Polja(*this));
}

Acad::ErrorStatus CDvaFormataTekstaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CDvaFormataTekstaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this));
}

Acad::ErrorStatus CDvaFormataTekstaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
