// The piece counts of one bar label, each with a value that orders it (a place along the
// element, an index ...).
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

class SETTINGS_API CBrojKomadaSipki
{
public:
    CBrojKomadaSipki() = default;
    CBrojKomadaSipki(const CBrojKomadaSipki& other) = default;
    const CBrojKomadaSipki& operator=(const CBrojKomadaSipki& other);
    ~CBrojKomadaSipki() = default;

    void Dodaj(int brojKomada, double redosled);
    // Exactly one entry, ordered 0.
    void PostaviJedan(int brojKomada);
    void BrisiSve();
    // The count of entry i; i lies inside the list.
    int Daj(int i) const { return m_arrBrojKomada[i]; }
    int& Daj(int i) { return m_arrBrojKomada[i]; }
    int DajUkupanBrojKomada() const;

    // "4", "3x4" for equal counts grouped (or "3" for three single pieces written as a count),
    // else the positive counts in their order joined by "+", in brackets when more than one.
    CString Tekst(bool grupisi, bool nx1KaoN) const;

    OCArray<int> m_arrBrojKomada;
    OCArray<double> m_arrRedosled;

private:
    bool _IstiBrojKomada() const;
};
