// The dimension style of series drawn in longitudinal or cross section.
#pragma once

#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaOznSerije_UPreseku.h"

class SETTINGS_API CPodaciStilaKote_SerijaUPreseku
    : public TZapis<CPodaciStilaKote_SerijaUPreseku, CPodaciStilaKote_Serija>
{
public:
    // Of the part this class adds.
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static const int kVerzija2005 = 1;
    // The marks form a record of their own under this subclass marker.
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_SerijaUPreseku";

    CPodaciStilaKote_SerijaUPreseku() = default;
    CPodaciStilaKote_SerijaUPreseku(const CPodaciStilaKote_SerijaUPreseku& other) = default;
    CPodaciStilaKote_SerijaUPreseku& operator=(const CPodaciStilaKote_SerijaUPreseku& other) = default;

    bool operator==(const CPodaciStilaKote_SerijaUPreseku& other) const = default;

    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CPodaciStilaOznSerije_UPreseku m_stilOznake;
};

extern template class TZapis<CPodaciStilaKote_SerijaUPreseku, CPodaciStilaKote_Serija>;

// Series in longitudinal section.
class SETTINGS_API CPodaciStilaKote_SerijaUPoduznomPreseku : public CPodaciStilaKote_SerijaUPreseku
{
};

// Series in cross section.
class SETTINGS_API CPodaciStilaKote_SerijaUPoprecnomPreseku : public CPodaciStilaKote_SerijaUPreseku
{
};
