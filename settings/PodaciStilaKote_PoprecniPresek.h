// The dimension style of bars drawn in cross section: the label, the length format and how
// labels are placed.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_PoprecniPresek : public TZapis<CPodaciStilaKote_PoprecniPresek>
{
public:
    static const int Verzija = 5;
    static const unsigned short kCurrentVersionNumber = 5;
    static const int kVerzija2005 = 3;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_PoprecniPresek";

    CPodaciStilaKote_PoprecniPresek() = default;
    CPodaciStilaKote_PoprecniPresek(const CPodaciStilaKote_PoprecniPresek& other) = default;
    CPodaciStilaKote_PoprecniPresek& operator=(const CPodaciStilaKote_PoprecniPresek& other) = default;

    bool operator==(const CPodaciStilaKote_PoprecniPresek& other) const = default;

    // Fields that an older record lacks keep their values; records of versions 1 and 2 set two
    // decimals. A record that cannot be read leaves the style as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaKote_PoprecniPresek& o, Op& citac, int verzija);

    CDvaFormataTekstaKote m_kota;
    CFormatJedinice m_formatDuzine;
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;
};

extern template class TZapis<CPodaciStilaKote_PoprecniPresek>;
