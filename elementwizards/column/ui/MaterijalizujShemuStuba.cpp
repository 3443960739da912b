#include "elementwizards/column/ui/MaterijalizujShemuStuba.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/ArmBetJig.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "uicontrols/ResourceScope.h"

void MaterijalizujShemuStuba(CShemaStuba& shema)
{
    CZapisnikUlaza::Zabelezi("MaterijalizujShemuStuba", shema.m_pWizard);
    CResourceScope resursi(ghElementWizardsInstance);
    CBaseManager mgr(nullptr, etlLevel1);
    if (!shema.PostaviIzDokumenta()) return;
    CArmBetJig jig(shema.VelicinaOkvira());
    if (!jig.AcquirePoint()) return;
    CProveraVelikihKoordinata::Provera(CTacka(jig.m_tacka));
    NacrtajShemuStuba(shema, CTacka2d(jig.m_tacka.x, jig.m_tacka.y));
}
