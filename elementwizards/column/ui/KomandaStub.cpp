#include "elementwizards/column/ui/KomandaStub.h"
#include "elementwizards/column/ui/MaterijalizujShemuStuba.h"
#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/ui/MaterijalizujStubove.h"
#include "elementwizards/column/ui/StubDlg1.h"
#include "elementwizards/column/ui/StubDlg2.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "uicontrols/ResourceScope.h"

namespace
{
// One modal run of a page with the module's resources; a page that cannot be shown counts as
// cancelled.
template <class Strana> int Prikazi(CConfigSetStub& skupovi)
{
    Strana strana(&skupovi);
    CResourceScope resursi(ghElementWizardsInstance);
    if (strana.DoModal() == -1) return CStubDlg2::erOdustani;
    return strana.m_nRezultat;
}
} // namespace

void KomandaStub(CFilerUser const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaStub", podaci);
    CConfigSetStub skupovi(true);
    if (podaci)
    {
        CWizardStub ulaz;
        ulaz.generic_copy(*podaci);
        skupovi.getW().generic_copy(ulaz);
    }
    for (;;)
    {
        const int prva = Prikazi<CStubDlg1>(skupovi);
        if (prva == 1) return;
        if (prva != 0) continue;

        const int druga = Prikazi<CStubDlg2>(skupovi);
        if (druga == CStubDlg2::erOdustani) return;
        if (druga == CStubDlg2::erKraj)
        {
            CStubMaterijalizator stubovi(&skupovi);
            MaterijalizujStubove(stubovi);
            if (skupovi.getR().m_podesavanja.m_bPrikazSheme)
            {
                CShemaStuba shema(&skupovi);
                MaterijalizujShemuStuba(shema);
            }
            return;
        }
        // Back: page 1 again on the data as left.
    }
}
