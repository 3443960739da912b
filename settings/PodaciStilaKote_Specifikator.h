// The dimension style of specifiers: the labels of single bars, spirals, series and meshes in
// section, the spacing, length and segment-length formats and the two-sided mark.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_Specifikator : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 7;
    static const unsigned short kCurrentVersionNumber = 7;

    CPodaciStilaKote_Specifikator();
    CPodaciStilaKote_Specifikator(const CPodaciStilaKote_Specifikator& other) = default;
    CPodaciStilaKote_Specifikator& operator=(const CPodaciStilaKote_Specifikator& other) = default;

    bool operator==(const CPodaciStilaKote_Specifikator& other) const;
    bool operator!=(const CPodaciStilaKote_Specifikator& other) const { return !(*this == other); }

    // Fields that an older record lacks keep their values, except that a filer record older
    // than version 6 shows segment lengths; records of versions 1 and 2 set two decimals in the
    // three formats. A record that cannot be read leaves the style as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CDvaFormataTekstaKote m_kotaSipke;
    CDvaFormataTekstaKote m_kotaSpirale;
    CDvaFormataTekstaKote m_kotaSerije;
    CDvaFormataTekstaKote m_kotaMrezeUPreseku;
    CFormatJedinice m_formatRazmaka;
    CFormatJedinice m_formatDuzine;
    CFormatJedinice m_formatSegmenata;
    int m_bDuzineSegmenata = 1;
    CString m_strObostrano; // empty: the plus-minus sign
    CZajednickiPodaciStilaKote m_zajednicki;
};
