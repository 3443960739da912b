/*
 * Connects the stair's data to the config-set template: the specialisations supply the file name
 * made from "rjs" and the shared factory stair as the default set.
 */
#include "elementwizards/stair/SkupoviStepenista.h"
#include "elementwizards/framework/SkupoviWizarda.h"

CString GetConfigSetPathJednokrakoStepeniste()
{
    return ImeFajlaSkupova(L"rjs");
}

CWizardJednokrakoStepeniste& GetDefaultWizardJednokrakoStepeniste()
{
    // The returned reference is writable, so a change made through it also shows in
    // DefaultDataSet.
    static CWizardJednokrakoStepeniste stepeniste = []
    {
        CWizardJednokrakoStepeniste s;
        s.SetFabrickeVrednosti();
        return s;
    }();
    return stepeniste;
}

template <>
CString TConfigSet<CWizardJednokrakoStepeniste>::DefaultFileName(const CWizardJednokrakoStepeniste*)
{
    return GetConfigSetPathJednokrakoStepeniste();
}

template <> const CWizardJednokrakoStepeniste& TConfigSet<CWizardJednokrakoStepeniste>::DefaultDataSet()
{
    return GetDefaultWizardJednokrakoStepeniste();
}

CConfigSetJednokrakoStepeniste::CConfigSetJednokrakoStepeniste(bool bUFajlu) : TConfigSet(bUFajlu) {}
CConfigSetJednokrakoStepeniste::~CConfigSetJednokrakoStepeniste() = default;
