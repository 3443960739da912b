// A text with the marks of a series in plan and in two section views, kept together in a
// filer.
#pragma once

#include "settings/PodaciStilaOznSerije_UOsnovi.h"
#include "settings/PodaciStilaOznSerije_UPreseku.h"
#include "classlib/CString.h"

class SETTINGS_API CPodaciStilaOznSerije : public CFilerUser
{
public:
    static const int Verzija = 1;

    CPodaciStilaOznSerije() = default;
    CPodaciStilaOznSerije(const CPodaciStilaOznSerije& other) = default;
    CPodaciStilaOznSerije& operator=(const CPodaciStilaOznSerije& other) = default;

    // A record that cannot be read leaves the bundle as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    CString m_strTekst;
    CPodaciStilaOznSerije_UOsnovi m_osnova;
    CPodaciStilaOznSerije_UPreseku m_presek1; // longitudinal section
    CPodaciStilaOznSerije_UPreseku m_presek2; // cross section
};
