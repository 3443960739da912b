#include "elementwizards/footing/ui/JigTemeljnaStopa.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/ColorIndex.h"
#include "settings/EntityDrawSettings.h"

Adesk::Boolean CTemeljnaStopaSampler::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!wd || !m_pWizard) return true;
    const DWORD boja = (DWORD)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
    wd->subEntityTraits().setColor((Adesk::UInt16)acedLookUpACI(boja));
    CTransform polozaj = CTransform::GetConvert2dTo3d();
    polozaj.Transliraj(CVektor(m_tacka.GetX(), m_tacka.GetY(), m_tacka.GetZ()));
    int rezultat = 1;
    for (CPoliLinija3d& k :
         KontureZaPostavljanje(*m_pWizard, m_dMetaraPoJedinici, gRazmakPogledaTemeljnaStopa))
    {
        k.Transformisi(polozaj);
        rezultat = k.worldDraw(wd, 0);
    }
    return rezultat ? true : false;
}

CJigTemeljnaStopa::CJigTemeljnaStopa(const CWizardTemeljnaStopa* wizard)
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

AcEdJig::DragStatus CJigTemeljnaStopa::sampler()
{
    AcGePoint3d tacka;
    const DragStatus status = acquirePoint(tacka);
    if (status == kCancel) return status;
    if (tacka.isEqualTo(m_tacka)) return status == kNormal ? kNoChange : status;
    m_tacka = tacka;
    return status;
}

Adesk::Boolean CJigTemeljnaStopa::update()
{
    m_sampler.m_tacka = CTacka(m_tacka.x, m_tacka.y, m_tacka.z);
    return true;
}

bool PokreniJig(CJigTemeljnaStopa& jig, CTacka& tacka)
{
    CString prompt;
    prompt.Format(L"\n%s: ", gPyLang.Do(ZA_PREVOD(L"Tacka")));
    jig.setDispPrompt(prompt);
    if (jig.drag() == AcEdJig::kCancel) return false;
    tacka = CTacka(jig.m_tacka.x, jig.m_tacka.y, jig.m_tacka.z);
    return true;
}
