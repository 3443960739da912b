/*
 * Stores a style's description and group mask, and keeps both out of checksums. Ordinary filers
 * get the fields through the base class and Polja; a CRC filer, recognised by its dynamic type,
 * gets just the version number.
 */
#include "settings/ZajednickiPodaciStilaKote.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/CrcFiler.h"

template <class O, class Op> bool CZajednickiPodaciStilaKote::Polja(O& o, Op& op, int verzija)
{
    // Version 1 skips the mask; version 2 puts it before the description.
    return (verzija == 1 || op(o.m_uMaskaSkupina)) && op(o.m_strOpis);
}

template class TZapis<CZajednickiPodaciStilaKote>;

namespace
{
uint32_t Bit(int bit)
{
    // Without the masking, a shift by 32 or more would be undefined; bit 33 means bit 1.
    return 1u << (bit & 31);
}

// Into a CRC filer only the version goes.
int SamoVerzija(AFiler& filer, int verzija)
{
    return CZapisPolja::UFiler(filer, verzija, [](auto&) { return true; });
}
} // namespace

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
    if (!dynamic_cast<const CCrcFiler*>(&filer)) return TZapis::ToFiler(filer);
    return SamoVerzija(filer, GetSaveTo2005Format() ? kVerzija2005 : Verzija);
}

int CZajednickiPodaciStilaKote::ToFiler2005(AFiler& filer) const
{
    if (!dynamic_cast<const CCrcFiler*>(&filer)) return TZapis::ToFiler2005(filer);
    return SamoVerzija(filer, kVerzija2005);
}
