// Settings groups: named groups, each with a bit of the 32-bit group masks of the dimension
// styles, and the mask of the current groups that the style pickers filter by. The process-wide
// groups are kept in the file "Stavrix7.$grc" of the local folder.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/KlasaStilaKotiranja.h"
#include "coresvc/FilerUser.h"
#include "hostcadsvc/AcadFilerUser.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"

class AConfigList;

class SETTINGS_API CPodaciSkupinePodesavanja
{
public:
    int DajIndeksBita() const { return m_nIndeksBita; }
    void PostaviIndeksBita(int indeks) { m_nIndeksBita = indeks; }
    const CString& DajNazivSkupine() const { return m_strNaziv; }
    void PostaviNazivSkupine(const CString& naziv) { m_strNaziv = naziv; }

    bool operator==(const CPodaciSkupinePodesavanja& o) const
    {
        return m_nIndeksBita == o.m_nIndeksBita && m_strNaziv == o.m_strNaziv;
    }

private:
    int32_t m_nIndeksBita = -1;
    CString m_strNaziv;
};

using CNizSkupinaPodesavanja = CArray<CPodaciSkupinePodesavanja, const CPodaciSkupinePodesavanja&>;

class SETTINGS_API CSkupinePodesavanja : public AAcadFilerUser, public CFilerUser
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static const int gm_cnNajviseSkupina = 32;

    // Reads the groups file.
    CSkupinePodesavanja();
    // Reads no file.
    CSkupinePodesavanja(const CSkupinePodesavanja& other);
    CSkupinePodesavanja& operator=(const CSkupinePodesavanja& other);
    ~CSkupinePodesavanja() override;

    const CNizSkupinaPodesavanja& DajNizSkupina() const { return m_nizSkupina; }
    void PostaviNizSkupina(const CNizSkupinaPodesavanja& niz) { m_nizSkupina.Copy(niz); }
    unsigned DajTekuceSkupine() const { return m_uTekuceSkupine; }
    void PostaviTekuceSkupine(unsigned maska) { m_uTekuceSkupine = maska; }

    // The lowest bit index no group uses; -1 when all are used.
    int DajSlobodanIndeksBita() const;
    // Drops the current bits that no group uses.
    void OsveziTekuciSkupine();
    // The mask of the bits the groups use.
    unsigned DajMaskuPostojecihSkupina() const;

    // "Stavrix7.$grc" of the local folder; non-zero on success. A file that does not read whole
    // leaves the groups as they were. A default-constructed object sets aside a file it cannot
    // read; one that could not be set aside is never saved over (SaveFile answers 0).
    int LoadFile();
    int SaveFile();

    // Trims the group mask of style i of a list of that class to the allowed groups.
    static void OdbaciSuvishneBitoveSkupina(EKlasaStilaKotiranja klasa, unsigned dozvoljene,
                                            AConfigList* lista, int i);

    // The 2005 layout has no groups: it writes nothing. A record that does not read whole, or
    // holds more than 32 groups, a bit index outside 0 to 31 or one index twice, changes
    // nothing.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    // The groups file of the local folder.
    static CString ImeFajla();

private:
    template <class Pisac> bool Upisi(Pisac& pisac) const;
    // Takes the record only when it reads whole and sound.
    template <class Citac> bool Procitaj(Citac& citac);
    template <class Citac> Acad::ErrorStatus IzCrteza(Citac& citac, unsigned short verzija, bool bDwg);

    CNizSkupinaPodesavanja m_nizSkupina;
    uint32_t m_uTekuceSkupine = 0;
    bool m_bFajlNecitljiv = false;
};

// The process-wide groups, read when the library loads.
SETTINGS_API extern CSkupinePodesavanja& gSkupinePodesavanja;
SETTINGS_API CSkupinePodesavanja& DajSkupinePodesavanja();
