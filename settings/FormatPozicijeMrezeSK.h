// The position-number record of mesh styles stored with their version 4: read and dropped.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CString.h"
#include "hostcadsvc/Zapis.h"

class SETTINGS_API CFormatPozicijeMrezeSK : public TZapis<CFormatPozicijeMrezeSK>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CFormatPozicijeMrezeSK() = default;

    // The 2005 layout is the same record.
    static constexpr const wchar_t* kPodklasa = L"CFormatPozicijeMrezeSK";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    int m_bRimskiBrojevi = 1;
    CString m_strSeparator = L"-";
    int m_bPrikazIndeksa = 1;
};

extern template class TZapis<CFormatPozicijeMrezeSK>;
