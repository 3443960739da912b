// A piece count: a plain number, or a factor times a count of pieces in one group.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CString.h"

struct SETTINGS_API SBrojKomada
{
    SBrojKomada() = default;
    // A plain number of pieces.
    SBrojKomada(int broj);

    // Factor times count.
    int Ukupno() const;
    // "3 x 12" (factor first) for a factor times a count, else the total.
    CString Formatiraj() const;

    // Count and factor; the form is not compared.
    bool operator==(const SBrojKomada& other) const;
    bool operator!=(const SBrojKomada& other) const;
    // The total against a number.
    bool operator==(int broj) const;
    bool operator!=(int broj) const;
    bool operator<(int broj) const;
    bool operator>(int broj) const;
    bool operator<=(int broj) const;
    bool operator>=(int broj) const;

    // Equal counts add their factors; otherwise the totals add up to a plain number.
    SBrojKomada& operator+=(const SBrojKomada& other);
    // A plain number: the total plus n (nothing changes for 0).
    SBrojKomada& operator+=(int n);
    // Multiplies the factor.
    SBrojKomada& operator*=(int n);

    int m_iOblik = 0; // 0 a plain number, 1 factor times count
    int m_iBroj = 0;
    int m_iFaktor = 1;
};
