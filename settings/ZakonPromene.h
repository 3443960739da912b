// The law by which one length of a variable bar position or series changes from bar to bar,
// with the segment lengths that travel with it.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"

#include <cstdint>

class CFormatJedinice;
class CFormatKompleksneJedinice;

struct SETTINGS_API SDuzinaSeg
{
    SDuzinaSeg() = default;
    SDuzinaSeg(double prva, double druga, double treca) : m_dPrva(prva), m_dDruga(druga), m_dTreca(treca) {}

    const SDuzinaSeg& operator+=(double x);
    const SDuzinaSeg& operator-=(double x) { return *this += -x; }
    const SDuzinaSeg& operator*=(double f);
    const SDuzinaSeg& operator/=(double f);
    // All three exactly equal.
    bool operator==(const SDuzinaSeg& other) const;
    bool operator!=(const SDuzinaSeg& other) const { return !(*this == other); }

    // Above 0: the record is shifted and scaled; 0 or above: it is snapped.
    double m_dPrva = 0;
    double m_dDruga = 0;
    double m_dTreca = 0;
};

struct SETTINGS_API SZakonPromene
{
    enum ETip : int32_t
    {
        etKorak = 0,      // first to last in steps
        etOdDo = 1,       // first to last
        etKonstanta = 2,  // one value
        etNedefinisan = 3 // and any other type
    };

    // Undefined.
    SZakonPromene();
    // Constant k.
    explicit SZakonPromene(double k);
    // From a to b in steps of c.
    SZakonPromene(double a, double b, double c);
    SZakonPromene(const SZakonPromene& other) = default;
    SZakonPromene& operator=(const SZakonPromene& other) = default;

    // Row 0, column 0, whatever the type.
    double Konstanta() const;

    // Shifts the first and last values (not the step) and the segment records above 0 that
    // stay above 0.
    const SZakonPromene& operator+=(double x);
    const SZakonPromene& operator-=(double x) { return *this += -x; }
    // Scales the significant columns of all three rows and the segment records above 0.
    const SZakonPromene& operator*=(double f);
    const SZakonPromene& operator/=(double f);
    // The significant values exactly, the segment records within 0.0001; undefined laws are
    // all equal.
    bool operator==(const SZakonPromene& other) const;
    bool operator!=(const SZakonPromene& other) const { return !(*this == other); }

    // Snaps the segment records that are not below 0 to multiples of korak (below 1e-8:
    // nothing changes).
    void Zaokruzenje(double korak);
    void PretvoriUMetre(double faktor) { *this *= faktor; }

    // "a", "b", ..., "z", "ba", ...: the letters are the digits of i in base 26.
    static CString ImePromenljive(int i);
    // "a=100-200 da=10", or "100-200/10" for an index below 0; "~" for an undefined law.
    CString Formatiraj(const CFormatJedinice& format, int indeks) const;
    CString Formatiraj(const CFormatKompleksneJedinice& format, int indeks) const;
    // "*" and the mean value.
    static CString FormatirajSrVr(const CFormatKompleksneJedinice& format, double x);

    int32_t m_nTip;
    // Row 0: first (or constant) value, last value, step; rows 1 and 2 are kept with it.
    double m_dVrednosti[3][3];
    CArray<SDuzinaSeg, const SDuzinaSeg&> m_arrDuzineSeg;
};
