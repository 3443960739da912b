// What every dimension style has: its description and the settings groups it belongs to.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/FilerUser.h"
#include "hostcadsvc/AcadFilerUser.h"
#include "classlib/CString.h"

#include <cstdint>

class SETTINGS_API CZajednickiPodaciStilaKote : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;

    CZajednickiPodaciStilaKote() = default;
    CZajednickiPodaciStilaKote(const CZajednickiPodaciStilaKote& other) = default;
    CZajednickiPodaciStilaKote& operator=(const CZajednickiPodaciStilaKote& other) = default;

    bool operator==(const CZajednickiPodaciStilaKote& other) const;
    bool operator!=(const CZajednickiPodaciStilaKote& other) const { return !(*this == other); }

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
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CString m_strOpis;
    uint32_t m_uMaskaSkupina = 0;
};
