#include "elementwizards/retainingwall/SkupoviPotpornogZida.h"
#include "elementwizards/framework/SkupoviWizarda.h"

template <> CString TConfigSet<CWizardPotporniZid>::DefaultFileName(const CWizardPotporniZid*)
{
    return ImeFajlaSkupova(L"rpz");
}

template <> const CWizardPotporniZid& TConfigSet<CWizardPotporniZid>::DefaultDataSet()
{
    static CWizardPotporniZid skup = []
    {
        CWizardPotporniZid z;
        z.PostaviPodrazumevano();
        return z;
    }();
    return skup;
}

CConfigSetPotporniZid::CConfigSetPotporniZid(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetPotporniZid::~CConfigSetPotporniZid() = default;
