/*
 * Ties the pad footing data to the generic TConfigSet by giving it a file name and a default data
 * set.
 */
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/framework/SkupoviWizarda.h"

template <> CString TConfigSet<CWizardTemeljnaStopa>::DefaultFileName(const CWizardTemeljnaStopa*)
{
    return ImeFajlaSkupova(L"rts");
}

template <> const CWizardTemeljnaStopa& TConfigSet<CWizardTemeljnaStopa>::DefaultDataSet()
{
    // A shared object, refreshed on every call.
    return GetDefaultWizardTemeljnaStopa();
}

CConfigSetTemeljnaStopa::CConfigSetTemeljnaStopa(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetTemeljnaStopa::~CConfigSetTemeljnaStopa() = default;
