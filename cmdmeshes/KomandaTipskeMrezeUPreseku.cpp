#include "cmdmeshes/KomandaTipskeMrezeUPreseku.h"
#include "cmdmeshes/DlgMrezaUPresekuTipska.h"
#include "cmdmeshes/KomandaPozicijaMreza.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/ResursiMreza.h"
#include "command/typical/KomandaTipskaSipkaJig.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/typical/DlgTipska.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"

int gfnStartDlgMrezaUPresekuTipska(STipskaMrezaUPresekuTrBuffer& bafer)
{
    CDlgMrezaUPresekuTipska dlg(bafer, nullptr);
    return PrikaziDijalogMreza(dlg) == IDOK ? IDOK : IDCANCEL;
}

namespace KomandeMreza
{
void TPMreza()
{
    if (!ImaPogodnihPozicija()) return;
    STipskaMrezaUPresekuTrBuffer bafer;
    if (gfnStartDlgMrezaUPresekuTipska(bafer) == IDCANCEL) return;
    const STipskaTrBuffer prazan;
    const CSavijacGeometrijeSipke savijac;
    CKomandaTipskaSipkaJig jig(CDlgMrezaUPresekuTipska::m_zadnjiOblik, prazan, bafer,
                               CKomandaTipskaSipkaJig::evMrezaUPreseku, savijac);
    jig.DoIt(nullptr);
}
} // namespace KomandeMreza
