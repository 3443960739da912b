#include "settings/FormatPozicijeMrezeSK.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CFormatPozicijeMrezeSK";

auto Polja(auto& format)
{
    return [&format](auto& op)
    {
        return CZapisPolja::Polja(0, op, format.m_bRimskiBrojevi, format.m_strSeparator,
                                  format.m_bPrikazIndeksa);
    };
}

auto Citanje()
{
    return [](CFormatPozicijeMrezeSK& format, int, auto& citac) { return Polja(format)(citac); };
}
} // namespace

int CFormatPozicijeMrezeSK::ToFiler(AFiler& filer) const
{
    // The 2005 layout is the same record.
    return ToFiler2005(filer);
}

int CFormatPozicijeMrezeSK::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this));
}

int CFormatPozicijeMrezeSK::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CFormatPozicijeMrezeSK::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CFormatPozicijeMrezeSK::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
