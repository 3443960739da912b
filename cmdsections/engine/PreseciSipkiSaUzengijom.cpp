#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "settings/Funkcionalnost.h"

double CPreseciSipkiSaUzengijom::GetFiPozicije(const CId& pozicija)
{
    if (pozicija.IsNull()) return 0;
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* dokument = CDokument::getR(mgr);
    if (!dokument) return 0;
    double precnik = 0;
    const S4Object* o = mgr.getobjR(pozicija);
    if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
    {
        const CCelikItem* celik = dokument->GetPropis().GetCelik(p->GetStrCelik());
        const COblikovanjeArmatureItem* oblik = celik ? celik->GetOblArm(p->GetStrOblArm()) : nullptr;
        if (oblik) precnik = oblik->GetPrecnik();
    }
    mgr.closeobj(o);
    const double metaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(dokument);
    return metaraPoJedinici > 0 ? precnik / metaraPoJedinici : 0;
}

double CPreseciSipkiSaUzengijom::GetProcTol()
{
    return CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija;
}
