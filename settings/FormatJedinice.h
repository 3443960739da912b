// How a length is written in a label: unit, decimals and unit symbol, or feet and inches.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/UnitsConvertor.h"
#include "hostcadsvc/Zapis.h"

class SETTINGS_API CFormatJedinice : public TZapis<CFormatJedinice>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The most decimals a format holds; a stored format with more is refused.
    static constexpr int kMaxBrojDecimala = 15;

    CFormatJedinice() = default;
    CFormatJedinice(const CFormatJedinice& other) = default;
    CFormatJedinice& operator=(const CFormatJedinice& other) = default;

    // Stored units lie in 0 to 5 and decimals in 0 to kMaxBrojDecimala: a record with other
    // values is refused and the format stays as it was. The 2005 layout is the same record.
    static constexpr const wchar_t* kPodklasa = L"CFormatJedinice";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    bool operator==(const CFormatJedinice& other) const = default;

    // x in metres: "12.5 cm", or feet and inches for ft and in (no symbol, no decimals).
    // Trailing zeros are dropped, and the point with them.
    CString Formatiraj(double x) const;
    // Feet and inches of a length in inches, in eighths or twelfths as the process is set.
    static CString TekstUIncima(double inci);

    ELengthUnit m_eJedinica = eLength_cm;
    int m_bPrikazSimbola = 1;
    int m_iBrojDecimala = 2;
};

extern template class TZapis<CFormatJedinice>;
