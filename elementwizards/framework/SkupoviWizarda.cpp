#include "elementwizards/framework/SkupoviWizarda.h"
#include "coresvc/Path.h"

CString ImeFajlaSkupova(const wchar_t* nastavak)
{
    return GetLocalPath() + L"Stavrix7.$" + nastavak;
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

CConfigSetTemeljnaTraka::CConfigSetTemeljnaTraka(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetTemeljnaTraka::~CConfigSetTemeljnaTraka() = default;
