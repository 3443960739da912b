// A pair of label templates: the label proper and an optional further text.
#pragma once

#include "settings/FormatTekstaKote.h"

class SETTINGS_API CDvaFormataTekstaKote : public TZapis<CDvaFormataTekstaKote>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CDvaFormataTekstaKote() = default;
    CDvaFormataTekstaKote(const CDvaFormataTekstaKote& other) = default;
    CDvaFormataTekstaKote& operator=(const CDvaFormataTekstaKote& other) = default;

    bool operator==(const CDvaFormataTekstaKote& other) const = default;

    static constexpr const wchar_t* kPodklasa = L"CDvaFormataTekstaKote";
    // A record that cannot be read leaves the pair as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CFormatTekstaKote m_prviFormat;
    CFormatTekstaKote m_drugiFormat;
};

extern template class TZapis<CDvaFormataTekstaKote>;
