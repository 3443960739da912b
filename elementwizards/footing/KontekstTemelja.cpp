/*
 * Fills a footing context from the drawing's document and records each set-up and release in the
 * input log. Both initialisers share one reading step and differ in the name they log.
 */
#include "elementwizards/footing/KontekstTemelja.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

namespace
{
void IzDokumenta(SKontekstTemelja& kontekst)
{
    CBaseManager mgr;
    if (CDokument* dokument = CDokument::getR(mgr))
    {
        kontekst.m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
        kontekst.m_dRazmera = dokument->GetRazmera();
        // A document that was opened has to be closed through the same manager.
        mgr.closeobj(dokument);
    }
    // Cleared so that a context used again does not keep the id of its previous footing.
    kontekst.m_id = CId();
    kontekst.m_2dU3d = CTransform::GetConvert2dTo3d();
}
} // namespace

void PostaviKontekstTemeljneStope(SKontekstTemelja& kontekst)
{
    IzDokumenta(kontekst);
    CZapisnikUlaza::ZabeleziKontekst("PostaviKontekstTemeljneStope", &kontekst);
}

void PostaviKontekstTemeljneTrake(SKontekstTemelja& kontekst)
{
    IzDokumenta(kontekst);
    CZapisnikUlaza::ZabeleziKontekst("PostaviKontekstTemeljneTrake", &kontekst);
}

void OslobodiKontekstTemelja(SKontekstTemelja& kontekst)
{
    kontekst.m_id = CId();
    CZapisnikUlaza::ZabeleziKontekst("OslobodiKontekstTemelja", &kontekst);
}
