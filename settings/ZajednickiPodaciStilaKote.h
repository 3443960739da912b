// What every dimension style has: its description and the settings groups it belongs to.
#pragma once

#include "settings/SettingsApi.h"
#include "hostcadsvc/Zapis.h"
#include "classlib/CString.h"

#include <cstdint>

class SETTINGS_API CZajednickiPodaciStilaKote : public TZapis<CZajednickiPodaciStilaKote>
{
public:
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;
    static const int kVerzija2005 = 1;
    static constexpr const wchar_t* kPodklasa = L"CZajednickiPodaciStilaKote";

    CZajednickiPodaciStilaKote() = default;
    CZajednickiPodaciStilaKote(const CZajednickiPodaciStilaKote& other) = default;
    CZajednickiPodaciStilaKote& operator=(const CZajednickiPodaciStilaKote& other) = default;

    bool operator==(const CZajednickiPodaciStilaKote& other) const = default;

    const CString& DajStrOpis() const { return m_strOpis; }
    void PostaviStrOpis(const CString& opis) { m_strOpis = opis; }
    unsigned DajMaskuSkupina() const { return m_uMaskaSkupina; }
    void PostaviMaskuSkupina(unsigned maska) { m_uMaskaSkupina = maska; }
    // The bit is taken modulo 32.
    int PripadaLiSkupini(int bit) const;
    void PostaviPripadaSkupini(int bit, int pripada);

    // Into a CRC filer only the version goes: comparing styles by their images does not see
    // the description and the groups. A record that cannot be read leaves the object as it
    // was.
    // Version 1 holds the description only.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;

    CString m_strOpis;
    uint32_t m_uMaskaSkupina = 0;
};

extern template class TZapis<CZajednickiPodaciStilaKote>;
