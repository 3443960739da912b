// The dimension style of bars drawn in cross section: the label, the length format and how
// labels are placed.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_PoprecniPresek : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 5;
    static const unsigned short kCurrentVersionNumber = 5;

    CPodaciStilaKote_PoprecniPresek() = default;
    CPodaciStilaKote_PoprecniPresek(const CPodaciStilaKote_PoprecniPresek& other) = default;
    CPodaciStilaKote_PoprecniPresek& operator=(const CPodaciStilaKote_PoprecniPresek& other) = default;

    bool operator==(const CPodaciStilaKote_PoprecniPresek& other) const;
    bool operator!=(const CPodaciStilaKote_PoprecniPresek& other) const { return !(*this == other); }

    // Fields that an older record lacks keep their values; records of versions 1 and 2 set two
    // decimals. A record that cannot be read leaves the style as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CDvaFormataTekstaKote m_kota;
    CFormatJedinice m_formatDuzine;
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;
};
