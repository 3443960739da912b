// The dimension style of bars: label templates of bars and spirals, the two-sided mark, the
// length format and how labels are placed.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_Sipka : public TZapis<CPodaciStilaKote_Sipka>
{
public:
    static const int Verzija = 8;
    static const unsigned short kCurrentVersionNumber = 8;
    static const int kVerzija2005 = 5;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_Sipka";

    CPodaciStilaKote_Sipka();
    CPodaciStilaKote_Sipka(const CPodaciStilaKote_Sipka& other) = default;
    CPodaciStilaKote_Sipka& operator=(const CPodaciStilaKote_Sipka& other) = default;

    bool operator==(const CPodaciStilaKote_Sipka& other) const = default;

    // Fields that an older record lacks keep their values; records of versions 1 to 3 set two
    // decimals, joining on and centring off. A record that cannot be read leaves the style as
    // it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaKote_Sipka& o, Op& citac, int verzija);

    CDvaFormataTekstaKote m_kota;
    CDvaFormataTekstaKote m_kotaSpirale;
    CString m_strObostrano; // empty: the plus-minus sign
    CFormatJedinice m_formatDuzine;
    int m_bSpajanjeKota = 1;
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;
    int m_bNx1UN = 1; // N groups of one bar are written N
};

extern template class TZapis<CPodaciStilaKote_Sipka>;
