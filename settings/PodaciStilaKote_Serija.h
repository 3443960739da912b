// The dimension style of bar series: the main labels with and without intermediate labels,
// the intermediate label, the spacing and length formats and how labels are placed. The
// styles of series in plan and in section add the marks of the series.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_Serija : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 5;
    static const unsigned short kCurrentVersionNumber = 5;

    CPodaciStilaKote_Serija() = default;
    CPodaciStilaKote_Serija(const CPodaciStilaKote_Serija& other) = default;
    CPodaciStilaKote_Serija& operator=(const CPodaciStilaKote_Serija& other) = default;

    bool operator==(const CPodaciStilaKote_Serija& other) const;
    bool operator!=(const CPodaciStilaKote_Serija& other) const { return !(*this == other); }

    // Fields that an older record lacks keep their values; records of versions 1 and 2 set two
    // decimals in both formats. A record that cannot be read leaves the style as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CDvaFormataTekstaKote m_kotaBezMedjukote;
    CDvaFormataTekstaKote m_kotaSaMedjukotom;
    CDvaFormataTekstaKote m_medjukota;
    CFormatJedinice m_formatRazmaka;
    CFormatJedinice m_formatDuzine;
    CString m_strObostrano; // empty: the plus-minus sign
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;

protected:
    // The records of a style with series marks: the record of this base, then version 1 and
    // the marks (m_stilOznake); in DXF the marks form a second record under the style's own
    // subclass marker. A record that cannot be read leaves the style as it was.
    template <class TStil> static int ToFilerStila(const TStil& stil, AFiler& filer, bool u2005);
    template <class TStil> static int FromFilerStila(TStil& stil, AFiler& filer);
    // The 2005 layout while the 2005 switch is on.
    template <class TStil> static Acad::ErrorStatus WriteToDWGStila(const TStil& stil, AcDbDwgFiler* filer);
    template <class TStil> static Acad::ErrorStatus ReadFromDWGStila(TStil& stil, AcDbDwgFiler* filer);
    template <class TStil>
    static Acad::ErrorStatus WriteToDXFStila(const TStil& stil, AcDbDxfFiler* filer, const wchar_t* podklasa);
    template <class TStil>
    static Acad::ErrorStatus ReadFromDXFStila(TStil& stil, AcDbDxfFiler* filer, const wchar_t* podklasa);
};
