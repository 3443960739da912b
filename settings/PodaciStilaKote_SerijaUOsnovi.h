// The dimension style of series drawn in plan.
#pragma once

#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaOznSerije_UOsnovi.h"

class SETTINGS_API CPodaciStilaKote_SerijaUOsnovi
    : public TZapis<CPodaciStilaKote_SerijaUOsnovi, CPodaciStilaKote_Serija>
{
public:
    // Of the part this class adds.
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static const int kVerzija2005 = 1;
    // The marks form a record of their own under this subclass marker.
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_SerijaUOsnovi";

    CPodaciStilaKote_SerijaUOsnovi() = default;
    CPodaciStilaKote_SerijaUOsnovi(const CPodaciStilaKote_SerijaUOsnovi& other) = default;
    CPodaciStilaKote_SerijaUOsnovi& operator=(const CPodaciStilaKote_SerijaUOsnovi& other) = default;

    bool operator==(const CPodaciStilaKote_SerijaUOsnovi& other) const = default;

    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CPodaciStilaOznSerije_UOsnovi m_stilOznake;
};

extern template class TZapis<CPodaciStilaKote_SerijaUOsnovi, CPodaciStilaKote_Serija>;
