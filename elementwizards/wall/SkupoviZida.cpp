#include "elementwizards/wall/SkupoviZida.h"
#include "elementwizards/framework/SkupoviWizarda.h"

template <> CString TConfigSet<CWizardArmBetZid>::DefaultFileName(const CWizardArmBetZid*)
{
    return ImeFajlaSkupova(L"rbz");
}

template <> const CWizardArmBetZid& TConfigSet<CWizardArmBetZid>::DefaultDataSet()
{
    static const CWizardArmBetZid skup = []
    {
        CWizardArmBetZid w;
        w.NapuniPodrazumevano();
        return w;
    }();
    return skup;
}

CConfigSetArmBetZid::CConfigSetArmBetZid(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetArmBetZid::~CConfigSetArmBetZid() = default;
