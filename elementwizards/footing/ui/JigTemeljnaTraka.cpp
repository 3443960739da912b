#include "elementwizards/footing/ui/JigTemeljnaTraka.h"
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/ColorIndex.h"
#include "settings/EntityDrawSettings.h"

Adesk::Boolean CTemeljnaTrakaSampler::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!wd || !m_pWizard) return true;
    const DWORD boja = (DWORD)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
    wd->subEntityTraits().setColor((Adesk::UInt16)acedLookUpACI(boja));
    CMaterijalizatorTemeljneTrake oplata(const_cast<CWizardTemeljnaTraka*>(m_pWizard));
    oplata.m_dMetaraPoJedinici = m_dMetaraPoJedinici;
    CTransform polozaj = CTransform::GetConvert2dTo3d();
    polozaj.Transliraj(CVektor(m_tacka.GetX(), m_tacka.GetY(), m_tacka.GetZ()));
    int rezultat = 1;
    for (CPoliLinija3d& k : oplata.KontureOplate())
    {
        k.Transformisi(polozaj);
        rezultat = k.worldDraw(wd, 0);
    }
    return rezultat ? true : false;
}

CJigTemeljnaTraka::CJigTemeljnaTraka(const CWizardTemeljnaTraka* wizard)
    : m_pWizard(wizard), m_sampler(wizard, 1.0), m_tacka(0, 0, 0)
{
    CBaseManager mgr(nullptr, etlLevel1);
    if (const CDokument* d = CDokument::getR(mgr))
    {
        if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    m_sampler.m_dMetaraPoJedinici = m_dMetaraPoJedinici;
}

AcEdJig::DragStatus CJigTemeljnaTraka::sampler()
{
    AcGePoint3d tacka;
    const DragStatus status = acquirePoint(tacka);
    if (status == kCancel) return status;
    if (tacka.isEqualTo(m_tacka)) return status == kNormal ? kNoChange : status;
    m_tacka = tacka;
    return status;
}

Adesk::Boolean CJigTemeljnaTraka::update()
{
    m_sampler.m_tacka = CTacka(m_tacka.x, m_tacka.y, m_tacka.z);
    return true;
}

bool PokreniJig(CJigTemeljnaTraka& jig, CTacka& tacka)
{
    CString prompt;
    prompt.Format(L"\n%s: ", gPyLang.Do(ZA_PREVOD(L"Tacka")));
    jig.setDispPrompt(prompt);
    if (jig.drag() == AcEdJig::kCancel) return false;
    tacka = CTacka(jig.m_tacka.x, jig.m_tacka.y, jig.m_tacka.z);
    return true;
}
