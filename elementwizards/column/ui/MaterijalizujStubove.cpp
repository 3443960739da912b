#include "elementwizards/column/ui/MaterijalizujStubove.h"
#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/ArmBetJig.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Wizard.h"
#include "geometryzvx/primitives/Tacka.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

void MaterijalizujStubove(CStubMaterijalizator& m)
{
    // The command's tests follow its calls through the record.
    CZapisnikUlaza::Zabelezi("MaterijalizujStubove", m.m_pWizard);
    CResourceScope resursi(ghElementWizardsInstance);
    if (!m.PostaviIzDokumenta()) return;
    if (m.RedovaPoKoloni() < 1)
    {
        CStavrixMessageBox::MessageBoxW(
            gPyLang.Do(L"Visina kolone je premala za zaglavlje i jedan red tabele"), gPyLang.Do(L"Greska"),
            MB_OK);
        return;
    }
    CWizardStub& data = *m.m_pWizard;
    CNizLokacije lokacije;
    GrupisiEtazneStubove(
        data, data.m_podesavanja.m_nGrupisanjeOplata == CWizardStubSettings::egoPoStubovima ? 1 : 0,
        lokacije);
    std::vector<CBlokEtaznihStubova> grupni, pojedinacni;
    NapraviBlokove(data, lokacije, grupni, pojedinacni);

    CArmBetJig jig(m.VelicinaOkvira(grupni, pojedinacni));
    if (!jig.AcquirePoint()) return;
    const CTacka2d p(jig.m_tacka.x, jig.m_tacka.y);
    // A far point is only warned about; the table is drawn there all the same.
    CProveraVelikihKoordinata::Provera(CTacka(jig.m_tacka));

    CBaseManager mgr(nullptr, etlLevel3);
    const CId wizard = CWizard::NadjiIliDodaj(mgr, data);
    STabelaStuba tabela;
    m.IzracunajTabeluStubova(grupni, pojedinacni, p, wizard, tabela);
    mgr.commit(UpisiTabeluStubova(mgr, tabela));
}
