// The marks of a series drawn in plan: bar symbols, linked and intermediate dimensions and
// the fishbone.
#pragma once

#include "settings/SettingsApi.h"
#include "hostcadsvc/Zapis.h"

class SETTINGS_API CPodaciStilaOznSerije_UOsnovi : public TZapis<CPodaciStilaOznSerije_UOsnovi>
{
public:
    static const int Verzija = 6;
    static const unsigned short kCurrentVersionNumber = 6;
    static const int kVerzija2005 = 2;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaOznSerije_UOsnovi";

    CPodaciStilaOznSerije_UOsnovi() = default;
    CPodaciStilaOznSerije_UOsnovi(const CPodaciStilaOznSerije_UOsnovi& other) = default;
    CPodaciStilaOznSerije_UOsnovi& operator=(const CPodaciStilaOznSerije_UOsnovi& other) = default;

    // The linked and automatic intermediate dimension count only while there is one.
    bool operator==(const CPodaciStilaOznSerije_UOsnovi& other) const;
    bool operator!=(const CPodaciStilaOznSerije_UOsnovi& other) const { return !(*this == other); }

    // Older records lack the newest fields, which then take fixed values. A record that cannot
    // be read leaves the object as it was.
    // Each version holds the fields from the one it starts with on.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaOznSerije_UOsnovi& o, Op& citac, int verzija);

    int m_bSimbolUnutarSerije = 0;
    int m_bSimbolNaKrajevima = 0;
    int m_bSimbolNaGranicamaSegmenta = 0;
    int m_bRibljaKostUPunomPrikazu = 1;
    int m_bPovezanaKota = 0;
    int m_nMedjukota = 0; // 0 none, 1 always, 2 several segments only, 3 one segment only
    int m_bPovezanaMedjukota = 0;
    int m_bAutomatskaMedjukota = 0;
    int m_nRibljaKost = 0; // 0 none, 1 plain, 2 with dashes, 3 with circles
    int m_nRetko = 1;      // 1 no, 2 sparse bar symbols
};

extern template class TZapis<CPodaciStilaOznSerije_UOsnovi>;
