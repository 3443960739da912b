// The commands PozM, PMreza and Osvpls.
#include "cmdmeshes/KomandaPozicijaMreza.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/StartDlgMrezaUPreseku.h"
#include "command/core/Ads.h"
#include "command/core/KotiranjeInterface.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Dostupnost.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/S4Entity.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

namespace
{
// Visits the formworks of the current document until f answers true for the number of mesh
// positions of one; whether it did.
template <class F> bool ZaSvakuOplatu(F f)
{
    // The manager opened here lives for the whole walk, so what is opened through it is closed
    // again as the walk goes on. With no document the answer is false, the same as with no
    // formwork.
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    // The id array is owned here and outlives the document's opening, which is why the document
    // can be closed before the loop reads the ids.
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    mgr.closeobj(d);
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(oplate->DajId(i)));
        // An id that does not open as a formwork is passed over and does not end the search.
        if (!o) continue;
        // Only the count is kept: the formwork is closed before f runs, so f never works on an
        // open object and an early return leaves none open.
        const int broj = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->BrojElemenata();
        mgr.closeobj(o);
        if (f(broj)) return true;
    }
    return false;
}

// Takes both kinds of mesh, those in plan and those in section, so the dialog that gets the id has
// to expect either class.
CId IzaberiMrezu()
{
    OCArray<AcRxClass*> klase;
    klase.Add(::CMreza::desc());
    klase.Add(CMrezaUPreseku::desc());
    CTacka tacka;
    return CAds::SelectEntity(gPyLang.Do(L"Selektovanje mreze"), klase, tacka);
}
} // namespace

bool PostojeMrezeUOplatama()
{
    // Formworks with 0, 0 and 3 positions give true at the third; a fourth would not be opened.
    return ZaSvakuOplatu([](int broj) { return broj > 0; });
}

bool ImaPogodnihPozicija()
{
    if (PostojeMrezeUOplatama()) return true;
    CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Ne postoji ni jedna pogodna pozicija."), ZA_PREVOD(L"Greska"),
                                    0);
    return false;
}

namespace KomandeMreza
{
void PozM()
{
    // The dialog takes the positions as sound: a drawing that did not read whole is refused first.
    int ukupno = 0;
    bool dostupne = false;
    {
        // The manager has its own block so that it is gone before a message box or the dialog
        // comes up.
        CBaseManager mgr(nullptr, etlLevel1);
        dostupne = PozicijeDostupne(mgr, nullptr, &ukupno);
    }
    if (!dostupne)
    {
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Objekat nije dostupan."), ZA_PREVOD(L"Greska"),
                                        MB_OK | MB_ICONERROR);
        return;
    }
    // Tested after availability, since a count of zero is an answer about the drawing only when
    // its positions could be read.
    if (ukupno == 0)
    {
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Ne postoji ni jedna pozicija mreze."),
                                        ZA_PREVOD(L"Greska"), MB_OK | MB_ICONERROR);
        return;
    }
    CResourceScope resursi(ghCmdMeshesInstance);
    // One dialog object serves every round: it closes for a pick in the drawing and is shown again
    // with its members kept and the picked id added.
    CBazaPozicijaMrezaDlg dlg;
    for (;;)
    {
        // A dialog that cannot run ends the command.
        dlg.m_nNacinIzlaza = CBazaPozicijaMrezaDlg::kIzlazCancel;
        dlg.DoModal();
        if (dlg.m_nNacinIzlaza != CBazaPozicijaMrezaDlg::kIzlazSaCrteza) break;
        dlg.m_idEntitetaSaCrteza = CId();
        dlg.m_idEntitetaSaCrteza = IzaberiMrezu();
    }
}

void PMreza()
{
    if (!ImaPogodnihPozicija()) return;
    CGeometrijaSipke linija;
    if (!CAds::GetGeometrijaSipke(linija, 1, nullptr)) return;
    CPoliLinija3d obris = linija.GetPoliLinija3d();
    // A circle replaces its outline by the polyline used for drawing it, and the extents checked
    // next are taken from that.
    if (linija.GetTip() == tgsKrug) linija.GetPoliLinijuKrugaZaCrtanje(obris);
    if (!CProveraVelikihKoordinata::Provera(obris.GetGabarit())) return;
    CId id;
    // Any result but cancel goes on to the dimensioning, which works on the id filled in by this
    // call.
    if (gfnStartDlgMrezaUPreseku(linija, id) == IDCANCEL) return;
    std::unique_ptr<AKotiranjeInterface> kotiranje(AKotiranjeInterface::Factory());
    // When the factory gives no dimensioning object the mesh simply stays without dimensions.
    if (kotiranje) kotiranje->Kotiraj(id, false);
}

void Osvpls()
{
    if (!ImaPogodnihPozicija()) return;
    // Every answer but Yes leaves here, before any cutting index has been touched.
    if (CStavrixMessageBox::MessageBoxW(
            ZA_PREVOD(L"Izvrsice se osvezavanje plana secenja mreza. Indeksi secenja tabli ce biti azurirani "
                      L"u skladu sa novim planom secenja. Zelite li da nastavite ?"),
            ZA_PREVOD(L"Upozorenje"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The old indices are dropped before the plan is built, so that numbering starts from a
    // cleared state.
    CPozicijaMreze::ResetSvihIndeksaSecenja();
    int algoritam = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            // Without a document the choice stays 0, which selects eaTrake below; any other value
            // selects eaPolice.
            algoritam = d->DajBoljiAliSporAlgZaPlanSec();
            mgr.closeobj(d);
        }
    }
    {
        // Nothing reads the plan afterwards: it is built for what its construction does, and it is
        // destroyed before the drawing is regenerated.
        const CPlanSecenja plan(CId(), algoritam ? CPlanSecenja::eaPolice : CPlanSecenja::eaTrake, 0, 0,
                                CId(), CId());
    }
    RegenEntities(false);
}
} // namespace KomandeMreza
