#include "elementwizards/framework/PropisCrteza.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"

bool SaPropisomCrteza(const std::function<void(const CPropis&)>& f)
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return false;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return false;
    f(dokument->GetPropis());
    return true;
}

bool DajPrimerCelika(SPrimerCelika& primer)
{
    bool ima = false;
    SaPropisomCrteza(
        [&](const CPropis& propis)
        {
            const CCelikItem* uzorak = propis.GetCelikExample();
            const CCelikItem* c = uzorak ? propis.GetCelik(uzorak->GetNaziv()) : nullptr;
            if (!c) return;
            ima = true;
            primer.celik = c->GetNaziv();
            primer.kuka = c->GetKuka() != 0;
            const COblikovanjeArmatureItem* s = c->GetOblArmExampleZaSipke();
            primer.oblArm = s ? s->GetNaziv() : CString();
            const COblikovanjeArmatureItem* u = c->GetOblArmExampleZaUzengije();
            primer.oblArmUzengije = u ? u->GetNaziv() : CString();
        });
    return ima;
}

void ProveriStilDimenzija(CString& naziv)
{
    if (CEntityStoreUtils::GetIdStilDimenz(naziv).isNull())
        naziv = CEntityStoreUtils::GetDefaultIdStilDimenz();
}
