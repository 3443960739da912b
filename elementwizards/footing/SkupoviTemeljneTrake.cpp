/*
 * Ties the strip footing data to the generic TConfigSet through a file name and a default data
 * set.
 */
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/framework/SkupoviWizarda.h"

template <> CString TConfigSet<CWizardTemeljnaTraka>::DefaultFileName(const CWizardTemeljnaTraka*)
{
    return ImeFajlaSkupova(L"rtt");
}

template <> const CWizardTemeljnaTraka& TConfigSet<CWizardTemeljnaTraka>::DefaultDataSet()
{
    // One shared object, reset on every call, also for holders of an earlier reference.
    static CWizardTemeljnaTraka skup;
    skup.SetFabrickeVrednosti();
    skup.ProveriNazive();
    return skup;
}

CConfigSetTemeljnaTraka::CConfigSetTemeljnaTraka(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetTemeljnaTraka::~CConfigSetTemeljnaTraka() = default;
