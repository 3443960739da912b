// The dimension style of specifiers: the labels of single bars, spirals, series and meshes in
// section, the spacing, length and segment-length formats and the two-sided mark.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_Specifikator : public TZapis<CPodaciStilaKote_Specifikator>
{
public:
    static const int Verzija = 7;
    static const unsigned short kCurrentVersionNumber = 7;
    static const int kVerzija2005 = 4;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_Specifikator";

    CPodaciStilaKote_Specifikator();
    CPodaciStilaKote_Specifikator(const CPodaciStilaKote_Specifikator& other) = default;
    CPodaciStilaKote_Specifikator& operator=(const CPodaciStilaKote_Specifikator& other) = default;

    bool operator==(const CPodaciStilaKote_Specifikator& other) const = default;

    // Fields that an older record lacks keep their values, except that a filer record older
    // than version 6 shows segment lengths; records of versions 1 and 2 set two decimals in the
    // three formats. A record that cannot be read leaves the style as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaKote_Specifikator& o, Op& citac, int verzija);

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

extern template class TZapis<CPodaciStilaKote_Specifikator>;
