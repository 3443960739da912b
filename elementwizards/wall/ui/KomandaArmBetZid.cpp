#include "elementwizards/wall/ui/KomandaArmBetZid.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/wall/SkupoviZida.h"
#include "elementwizards/wall/ZidMaterijalizator.h"
#include "elementwizards/wall/ui/ArmBetZid1Dlg.h"
#include "elementwizards/wall/ui/ArmBetZid2Dlg.h"
#include "elementwizards/wall/ui/MaterijalizujShemuZida.h"
#include "elementwizards/wall/ui/MaterijalizujZidove.h"
#include "uicontrols/ResourceScope.h"

void KomandaArmBetZid(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaArmBetZid", podaci);
    CConfigSetArmBetZid skup(true);
    if (podaci)
    {
        // Through a temporary: the stored input becomes the working data, the named set chosen stays.
        CWizardArmBetZid ulaz;
        if (ulaz.generic_copy(*podaci)) skup.getW().generic_copy(ulaz);
    }
    for (;;)
    {
        {
            CArmBetZid1Dlg strana(&skup);
            CResourceScope resursi(ghElementWizardsInstance);
            if (strana.DoModal() == -1 || strana.m_nRezultat != 0) return;
        }
        CArmBetZid2Dlg strana(&skup);
        // The module's resources stay in force over the drawing after "Kraj".
        CResourceScope resursi(ghElementWizardsInstance);
        if (strana.DoModal() == -1 || strana.m_nRezultat == CArmBetZid2Dlg::erOdustani) return;
        if (strana.m_nRezultat == CArmBetZid2Dlg::erKraj)
        {
            CZidMaterijalizator m(skup);
            MaterijalizujZidove(m);
            // The scheme follows the table, also when the table was not placed.
            if (skup.getW().m_settings.m_bPrikazSheme)
            {
                CShemaZida shema(skup);
                MaterijalizujShemuZida(shema);
            }
            return;
        }
        // Back: page 1 again on the data as left.
    }
}
