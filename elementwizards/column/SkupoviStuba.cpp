/*
 * Gives the column wizard's configuration sets their default file name and a fallback set with one
 * default column type, built at the first request and then handed out by reference.
 */
#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/framework/SkupoviWizarda.h"

template <> CString TConfigSet<CWizardStub>::DefaultFileName(const CWizardStub*)
{
    return ImeFajlaSkupova(L"rns");
}

template <> const CWizardStub& TConfigSet<CWizardStub>::DefaultDataSet()
{
    static const CWizardStub skup = []
    {
        CWizardStub w;
        w.DodajPodrazumevaniStub();
        return w;
    }();
    return skup;
}

CConfigSetStub::CConfigSetStub(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetStub::~CConfigSetStub() = default;
