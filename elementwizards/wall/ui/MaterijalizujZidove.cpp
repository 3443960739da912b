#include "elementwizards/wall/ui/MaterijalizujZidove.h"
#include "elementwizards/framework/ui/ArmBetJig.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Tacka.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

void MaterijalizujZidove(CZidMaterijalizator& m)
{
    CResourceScope resursi(ghElementWizardsInstance);
    if (!m.PostaviIzDokumenta()) return;
    CArmBetJig jig(m.VelicinaTabele());
    if (!jig.AcquirePoint()) return;
    const CTacka2d p(jig.m_tacka.x, jig.m_tacka.y);
    // A far point is only warned about; the table is drawn there all the same.
    CProveraVelikihKoordinata::Provera(CTacka(jig.m_tacka));

    CBaseManager mgr(nullptr, etlLevel3);
    const CId wizard = NadjiIliDodajWizardZida(mgr, *m.m_pData);
    STabelaZida tabela;
    IzracunajTabeluZidova(m, p, wizard, tabela);
    if (!UpisiTabeluZidova(mgr, tabela))
    {
        mgr.commit(false);
        return;
    }
    mgr.commit(true);
    if (tabela.zidSaSukobom >= 0)
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Postoji oplata sa istim imenom i razlicitom kolicinom"),
                                        ZA_PREVOD(L"Greska"), MB_OK);
}
