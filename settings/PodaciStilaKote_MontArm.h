// The dimension style of assembly reinforcement: the label, the spacing, bar-length and
// series-length formats, the two-sided mark and how labels are placed.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_MontArm : public TZapis<CPodaciStilaKote_MontArm>
{
public:
    static const int Verzija = 3;
    static const unsigned short kCurrentVersionNumber = 3;
    static const int kVerzija2005 = 1;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_MontArm";

    CPodaciStilaKote_MontArm() = default;
    CPodaciStilaKote_MontArm(const CPodaciStilaKote_MontArm& other) = default;
    CPodaciStilaKote_MontArm& operator=(const CPodaciStilaKote_MontArm& other) = default;

    bool operator==(const CPodaciStilaKote_MontArm& other) const = default;

    // Fields that an older record lacks keep their values. A record that cannot be read leaves
    // the style as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CDvaFormataTekstaKote m_kota;
    CFormatJedinice m_formatRazmaka;
    CFormatJedinice m_formatDuzine;
    CFormatJedinice m_formatDuzineSerije;
    CString m_strObostrano; // empty: the plus-minus sign
    int m_bRavnanjePoSredini = 0;
    CZajednickiPodaciStilaKote m_zajednicki;
};

extern template class TZapis<CPodaciStilaKote_MontArm>;
