// The dimension style of bar series: the main labels with and without intermediate labels,
// the intermediate label, the spacing and length formats and how labels are placed. The
// styles of series in plan and in section add the marks of the series.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_Serija : public TZapis<CPodaciStilaKote_Serija>
{
public:
    static const int Verzija = 5;
    static const unsigned short kCurrentVersionNumber = 5;
    static const int kVerzija2005 = 3;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_Serija";

    CPodaciStilaKote_Serija() = default;
    CPodaciStilaKote_Serija(const CPodaciStilaKote_Serija& other) = default;
    CPodaciStilaKote_Serija& operator=(const CPodaciStilaKote_Serija& other) = default;

    bool operator==(const CPodaciStilaKote_Serija& other) const = default;

    // Fields that an older record lacks keep their values; records of versions 1 and 2 set two
    // decimals in both formats. A record that cannot be read leaves the style as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaKote_Serija& o, Op& citac, int verzija);

    CDvaFormataTekstaKote m_kotaBezMedjukote;
    CDvaFormataTekstaKote m_kotaSaMedjukotom;
    CDvaFormataTekstaKote m_medjukota;
    CFormatJedinice m_formatRazmaka;
    CFormatJedinice m_formatDuzine;
    CString m_strObostrano; // empty: the plus-minus sign
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;
};

extern template class TZapis<CPodaciStilaKote_Serija>;
