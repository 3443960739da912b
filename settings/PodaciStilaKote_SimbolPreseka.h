// The dimension style of section symbols: the label where a section is cut and where it
// stands, the label at the drawn section and its separator.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_SimbolPreseka : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;

    // Where the label at the cut stands, in the order of the style dialog.
    enum EPolozaj
    {
        epIspred = 0,
        epNapolje = 1,
        epIza = 2,
        epUnutra = 3,
    };

    CPodaciStilaKote_SimbolPreseka() = default;
    CPodaciStilaKote_SimbolPreseka(const CPodaciStilaKote_SimbolPreseka& other) = default;
    CPodaciStilaKote_SimbolPreseka& operator=(const CPodaciStilaKote_SimbolPreseka& other) = default;

    bool operator==(const CPodaciStilaKote_SimbolPreseka& other) const;
    bool operator!=(const CPodaciStilaKote_SimbolPreseka& other) const { return !(*this == other); }

    // Fields that an older record lacks keep their values; a stored position outside the four
    // is refused. A record that cannot be read leaves the style as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CFormatTekstaKote m_oznakaIzvorista;
    int32_t m_iPolozaj = epNapolje;
    CDvaFormataTekstaKote m_oznakaOdredista;
    int m_bPrikazSeparatora = 1;
    CZajednickiPodaciStilaKote m_zajednicki;
};
