#include "elementwizards/wall/ui/MaterijalizujShemuZida.h"
#include "elementwizards/framework/ui/ArmBetJig.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "uicontrols/ResourceScope.h"

void MaterijalizujShemuZida(CShemaZida& shema)
{
    CResourceScope resursi(ghElementWizardsInstance);
    CBaseManager mgr(nullptr, etlLevel1);
    if (!shema.PostaviIzDokumenta()) return;
    CArmBetJig jig(shema.VelicinaOkvira());
    if (!jig.AcquirePoint()) return;
    CProveraVelikihKoordinata::Provera(CTacka(jig.m_tacka));
    NacrtajShemuZida(shema, CTacka2d(jig.m_tacka.x, jig.m_tacka.y));
}
