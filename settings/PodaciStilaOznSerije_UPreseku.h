// The marks of a series drawn in longitudinal or cross section: bar symbols, linked and
// intermediate dimensions, the fishbone and the dimension line.
#pragma once

#include "settings/SettingsApi.h"
#include "hostcadsvc/Zapis.h"

class SETTINGS_API CPodaciStilaOznSerije_UPreseku : public TZapis<CPodaciStilaOznSerije_UPreseku>
{
public:
    static const int Verzija = 4;
    static const unsigned short kCurrentVersionNumber = 4;
    static const int kVerzija2005 = 2;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaOznSerije_UPreseku";

    CPodaciStilaOznSerije_UPreseku() = default;
    CPodaciStilaOznSerije_UPreseku(const CPodaciStilaOznSerije_UPreseku& other) = default;
    CPodaciStilaOznSerije_UPreseku& operator=(const CPodaciStilaOznSerije_UPreseku& other) = default;

    // The linked and automatic intermediate dimension count only while there is one, the
    // one-sided fishbone only while there is a fishbone.
    bool operator==(const CPodaciStilaOznSerije_UPreseku& other) const;
    bool operator!=(const CPodaciStilaOznSerije_UPreseku& other) const { return !(*this == other); }

    // Older records lack the newest fields, which then take fixed values. A record that cannot
    // be read leaves the object as it was.
    // Each version holds the fields from the one it starts with on.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaOznSerije_UPreseku& o, Op& citac, int verzija);

    int m_nSimbolSipke = 0; // 0 none, 1 shown, 2 shown sparsely
    int m_bPovezanaKota = 0;
    int m_nMedjukota = 0; // 0 none, 1 always, 2 several segments only, 3 one segment only
    int m_bPovezanaMedjukota = 0;
    int m_bAutomatskaMedjukota = 0;
    int m_nRibljaKost = 0; // 0 none, 1 plain, 2 with dashes, 3 with circles
    int m_bJednostranaRibljaKost = 1;
    int m_bKotnaLinija = 1;
};

extern template class TZapis<CPodaciStilaOznSerije_UPreseku>;
