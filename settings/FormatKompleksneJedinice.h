// How a value in a ratio unit (spacings, laws of variable lengths) is written.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/ComplexUnit.h"

class SETTINGS_API CFormatKompleksneJedinice
{
public:
    CFormatKompleksneJedinice() = default;
    CFormatKompleksneJedinice(const CFormatKompleksneJedinice& other) = default;
    CFormatKompleksneJedinice& operator=(const CFormatKompleksneJedinice& other) = default;
    virtual ~CFormatKompleksneJedinice() = default;

    bool operator==(const CFormatKompleksneJedinice& other) const;
    bool operator!=(const CFormatKompleksneJedinice& other) const { return !(*this == other); }

    // x in the internal units of the unit's kinds. Feet and inches when the numerator is ft or
    // in; else the decimals (0 to 15), trimmed unless fixed, and the symbol when asked for.
    CString Formatiraj(double x) const;

    CComplexUnit m_jedinica;
    int m_iPrikazSimbola = 1; // the symbol is written only for 1
    int m_iBrojDecimala = 2;
    int m_bFiksniBrojDecimala = 0;
};
