#include "settings/ZajednickiPodaciStilaKote.h"
#include "settings/ZapisPolja.h"
#include "coresvc/CrcFiler.h"

namespace
{
const wchar_t kPodklasa[] = L"CZajednickiPodaciStilaKote";

// Version 1 holds the description only.
auto Polja(auto& z, int verzija)
{
    return [&z, verzija](auto& op)
    { return CZapisPolja::Polja(verzija == 1 ? 1 : 0, op, z.m_uMaskaSkupina, z.m_strOpis); };
}

auto Citanje()
{
    return [](CZajednickiPodaciStilaKote& z, int verzija, auto& citac) { return Polja(z, verzija)(citac); };
}

uint32_t Bit(int bit)
{
    return 1u << (bit & 31);
}

int UFiler(const CZajednickiPodaciStilaKote& z, AFiler& filer, int verzija)
{
    if (dynamic_cast<const CCrcFiler*>(&filer))
        return CZapisPolja::UFiler(filer, verzija, [](auto&) { return true; });
    return CZapisPolja::UFiler(filer, verzija, Polja(z, verzija));
}
} // namespace

bool CZajednickiPodaciStilaKote::operator==(const CZajednickiPodaciStilaKote& other) const
{
    return m_strOpis == other.m_strOpis && m_uMaskaSkupina == other.m_uMaskaSkupina;
}

int CZajednickiPodaciStilaKote::PripadaLiSkupini(int bit) const
{
    return (m_uMaskaSkupina & Bit(bit)) ? 1 : 0;
}

void CZajednickiPodaciStilaKote::PostaviPripadaSkupini(int bit, int pripada)
{
    if (pripada)
        m_uMaskaSkupina |= Bit(bit);
    else
        m_uMaskaSkupina &= ~Bit(bit);
}

int CZajednickiPodaciStilaKote::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return UFiler(*this, filer, Verzija);
}

int CZajednickiPodaciStilaKote::ToFiler2005(AFiler& filer) const
{
    return UFiler(*this, filer, 1);
}

int CZajednickiPodaciStilaKote::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CZajednickiPodaciStilaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CZajednickiPodaciStilaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, 1, Polja(*this, 1));
}

Acad::ErrorStatus CZajednickiPodaciStilaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CZajednickiPodaciStilaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CZajednickiPodaciStilaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
