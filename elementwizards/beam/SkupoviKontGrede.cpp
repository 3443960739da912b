#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/framework/SkupoviWizarda.h"

template <> CString TConfigSet<CWizardKontGreda>::DefaultFileName(const CWizardKontGreda*)
{
    return ImeFajlaSkupova(L"rkg");
}

template <> const CWizardKontGreda& TConfigSet<CWizardKontGreda>::DefaultDataSet()
{
    static CWizardKontGreda skup = []
    {
        CWizardKontGreda g;
        g.SetDefaults();
        return g;
    }();
    skup.ValidateSteelGrades();
    return skup;
}

CConfigSetKontGreda::CConfigSetKontGreda(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetKontGreda::~CConfigSetKontGreda() = default;
