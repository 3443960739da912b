#include "elementwizards/framework/SkupoviWizarda.h"
#include "coresvc/Path.h"

CString ImeFajlaSkupova(const wchar_t* nastavak)
{
    return GetLocalPath() + L"Stavrix7.$" + nastavak;
}

void (*CConfigSetTemeljnaStopa::s_fnDopuni)(CWizardTemeljnaStopa&) = nullptr;
void (*CConfigSetTemeljnaStopa::s_fnProveri)(CWizardTemeljnaStopa&) = nullptr;

template <> CString TConfigSet<CWizardTemeljnaStopa>::DefaultFileName(const CWizardTemeljnaStopa*)
{
    return ImeFajlaSkupova(L"rts");
}

template <> const CWizardTemeljnaStopa& TConfigSet<CWizardTemeljnaStopa>::DefaultDataSet()
{
    static CWizardTemeljnaStopa skup;
    static bool bDopunjen = false;
    if (!bDopunjen && CConfigSetTemeljnaStopa::s_fnDopuni)
    {
        bDopunjen = true;
        CConfigSetTemeljnaStopa::s_fnDopuni(skup);
    }
    if (CConfigSetTemeljnaStopa::s_fnProveri) CConfigSetTemeljnaStopa::s_fnProveri(skup);
    return skup;
}

// The built-in sets of the kinds whose values are not laid out yet: their constructed data.
#define STV_SKUP_WIZARDA(Podaci, nastavak)                                                                   \
    template <> CString TConfigSet<Podaci>::DefaultFileName(const Podaci*)                                   \
    {                                                                                                        \
        return ImeFajlaSkupova(nastavak);                                                                    \
    }                                                                                                        \
    template <> const Podaci& TConfigSet<Podaci>::DefaultDataSet()                                           \
    {                                                                                                        \
        static const Podaci skup;                                                                            \
        return skup;                                                                                         \
    }

STV_SKUP_WIZARDA(CWizardTemeljnaTraka, L"rtt")
#undef STV_SKUP_WIZARDA

CConfigSetTemeljnaStopa::CConfigSetTemeljnaStopa(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetTemeljnaStopa::~CConfigSetTemeljnaStopa() = default;
CConfigSetTemeljnaTraka::CConfigSetTemeljnaTraka(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetTemeljnaTraka::~CConfigSetTemeljnaTraka() = default;
