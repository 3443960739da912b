// The dimension style of assembly reinforcement: the label, the spacing, bar-length and
// series-length formats, the two-sided mark and how labels are placed.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_MontArm : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 3;
    static const unsigned short kCurrentVersionNumber = 3;

    CPodaciStilaKote_MontArm() = default;
    CPodaciStilaKote_MontArm(const CPodaciStilaKote_MontArm& other) = default;
    CPodaciStilaKote_MontArm& operator=(const CPodaciStilaKote_MontArm& other) = default;

    bool operator==(const CPodaciStilaKote_MontArm& other) const;
    bool operator!=(const CPodaciStilaKote_MontArm& other) const { return !(*this == other); }

    // Fields that an older record lacks keep their values. A record that cannot be read leaves
    // the style as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CDvaFormataTekstaKote m_kota;
    CFormatJedinice m_formatRazmaka;
    CFormatJedinice m_formatDuzine;
    CFormatJedinice m_formatDuzineSerije;
    CString m_strObostrano; // empty: the plus-minus sign
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;
};
