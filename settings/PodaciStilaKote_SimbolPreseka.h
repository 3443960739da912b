// The dimension style of section symbols: the label where a section is cut and where it
// stands, the label at the drawn section and its separator.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_SimbolPreseka : public TZapis<CPodaciStilaKote_SimbolPreseka>
{
public:
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;
    static const int kVerzija2005 = 1;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_SimbolPreseka";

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

    bool operator==(const CPodaciStilaKote_SimbolPreseka& other) const = default;

    // Fields that an older record lacks keep their values; a stored position outside the four
    // is refused. A record that cannot be read leaves the style as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CFormatTekstaKote m_oznakaIzvorista;
    int32_t m_iPolozaj = epNapolje;
    CDvaFormataTekstaKote m_oznakaOdredista;
    int m_bPrikazSeparatora = 1;
    CZajednickiPodaciStilaKote m_zajednicki;
};

extern template class TZapis<CPodaciStilaKote_SimbolPreseka>;
