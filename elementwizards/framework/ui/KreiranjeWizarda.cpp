/*
 * These helpers stand between a wizard's input and the document or the host drawing, and keep no
 * state of their own. Those that look something up return early or fall back when it is not there,
 * so a caller gets no error from them.
 */
#include "elementwizards/framework/ui/KreiranjeWizarda.h"
#include "command/core/KotiranjeInterface.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

namespace kreiranje_wizarda
{
CPoliLinija3d Linija(const CDuz2d& duz, const CTransform& t)
{
    // The segment becomes a flat polyline first; the transform then places that polyline in space.
    CPoliLinija3d poli(CPoliLinija2d(duz, CToler::gDefltTol), CToler::gDefltTol);
    poli.Transformisi(t);
    return poli;
}

void NemaMesta()
{
    CStavrixMessageBox::MessageBoxW(
        gPyLang.Do(ZA_PREVOD(L"U tekucoj oplati nema dovoljno mesta za nove pozicije")),
        gPyLang.Do(ZA_PREVOD(L"Greska")), 0);
}

void PostaviPodrazumevaniStil(EKlasaStilaKotiranja klasa, const CString& ime)
{
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    const AConfigList* lista = d->GetStilKoteR().ConfigListR(klasa);
    // The list is reached through the open document, so the search ends before closeobj and only
    // the flag is used afterwards.
    const bool ima = lista && lista->Find(ime) != -1;
    mgr.closeobj(d);
    if (ima) CDefaultStilKoteEntiteta::Objekat().Postavi(klasa, ime, (EPodRazredStilaKotiranja)0);
}

void KotirajInterfejsom(const std::vector<CId>& ids)
{
    for (const CId& id : ids)
    {
        // A fresh interface serves each entity and is destroyed at the end of its pass. A null
        // from the factory ends the whole loop, leaving the remaining entities without dimensions.
        std::unique_ptr<AKotiranjeInterface> kotiranje(AKotiranjeInterface::Factory());
        if (!kotiranje) return;
        kotiranje->Kotiraj(id, true);
    }
}

AcDbObjectId StilKoteOplate(const CString& ime)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return AcDbObjectId();
    const AcDbObjectId id = CEntityStoreUtils::GetIdStilDimenz(ime, db);
    // A null id means that no style was found under the name; the database's current style then
    // takes its place.
    return id.isNull() ? db->dimstyle() : id;
}
} // namespace kreiranje_wizarda
