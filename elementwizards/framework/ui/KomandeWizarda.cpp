#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/framework/ui/DlgNoviWizard.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "uicontrols/ResourceScope.h"
#include "host/Arx.h"
#include "host/EdInput.h"
#include "host/ResBuf.h"

HINSTANCE ghElementWizardsInstance = nullptr;

namespace
{
// The entity of the one pick: a selection of one pick, its detail list's entity name (third);
// null when the user cancels, picks nothing or the host answers otherwise.
AcDbObjectId IzaberiEntitet()
{
    const CString prompt = CString(gPyLang.Do(ZA_PREVOD(L"Selektovanje objekta"))) + L": ";
    const wchar_t* prompti[2] = {prompt, L""};
    ads_name skup = {0, 0};
    if (acedSSGet(L"_:S:$", prompti, nullptr, nullptr, skup) != RTNORM)
    {
        acedSSFree(skup);
        return AcDbObjectId();
    }
    resbuf* detalji = nullptr;
    const bool ima = acedSSNameX(&detalji, skup, 0) == RTNORM;
    acedSSFree(skup);
    AcDbObjectId id;
    const resbuf* ime = ima && detalji && detalji->rbnext ? detalji->rbnext->rbnext : nullptr;
    if (ime && ime->restype == RTENAME && acdbGetObjectId(id, ime->resval.rlname) != Acad::eOk)
        id = AcDbObjectId();
    acutRelRb(detalji);
    return id;
}
} // namespace

void WizardNew()
{
    CResourceScope resursi(ghElementWizardsInstance);
    CDlgNoviWizard birac(nullptr);
    if (birac.DoModal() == IDOK) PokreniNoviWizard(birac.DajIzabrani());
}

void WizardEdit()
{
    const AcDbObjectId id = IzaberiEntitet();
    if (id.isNull()) return;
    CBaseManager mgr;
    TOtvoreno<const AInstanca> instanca(mgr, CId(id));
    if (!instanca) return;
    // A link that opens as no CWizard (none, erased, another object) is no wizard's.
    TOtvoreno<const CWizard> wizard(mgr, instanca->GetWizard());
    if (!wizard)
    {
        acutPrintf(L"%s\n",
                   gPyLang.Do(ZA_PREVOD(L"Izabrani entitet nije kreiran u radionici slozenih elemenata.")));
        return;
    }
    // An empty wizard, or input kept unread, starts nothing.
    if (wizard->HasData()) PokreniWizard(wizard->GetData());
}
