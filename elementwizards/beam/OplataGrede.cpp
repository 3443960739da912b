/*
 * Picks the formwork for the beam by name, creates one when the document has none of that name,
 * and can take a created one back. The three globals carry the choice from call to call: the flag
 * tells whether the chosen formwork is the wizard's own, and the undo acts on nothing else. Each
 * new choice first undoes the one before it.
 */
#include "elementwizards/beam/OplataGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"

#include <memory>

int gbNovaOplataGrede = 0;
CId gIdOplateGrede;
CId gIdPrethodneOplateGrede;

void OcistiStanjeOplateGrede()
{
    gbNovaOplataGrede = 0;
    gIdOplateGrede = CId();
    gIdPrethodneOplateGrede = CId();
}

void PonistiNovuOplatu()
{
    if (!gbNovaOplataGrede) return;
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return;
    TOtvoreno<CDokument> dokument(mgr, idDokumenta, true);
    // A failed removal leaves the flag and the id as they are, so the undo can be called again.
    if (!dokument || !dokument->UkloniOplatu(mgr, gIdOplateGrede)) return;
    gIdOplateGrede = CId();
    gbNovaOplataGrede = 0;
    dokument->SetTekucaOplata(gIdPrethodneOplateGrede);
}

int CWizardKontGreda::PostaviTekucuOplatu(const CString& naziv)
{
    PonistiNovuOplatu();
    // A formwork created before and gone meanwhile is no longer this run's to remove.
    gbNovaOplataGrede = 0;
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return 0;
    CId izabrana;
    {
        // Read access ends with this block, before the document is opened for writing below.
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return 0;
        // Read after the undo above, so it is not the formwork just removed.
        gIdPrethodneOplateGrede = dokument->GetTekucaOplata();
        std::unique_ptr<AObjectIdArray> oplate(dokument->ObjectArrayR(0));
        for (int i = 0; oplate && i < oplate->BrojElemenata() && izabrana.IsNull(); ++i)
            if (TOtvoreno<const COplata> oplata(mgr, oplate->DajId(i)); oplata && oplata->GetNaziv() == naziv)
                izabrana = oplate->DajId(i);
    }
    TOtvoreno<CDokument> dokument(mgr, idDokumenta, true);
    if (!dokument) return 0;
    if (izabrana.IsNull())
    {
        // The document keeps its ordinals 0..n-1: the new formwork takes n, the smallest free.
        auto* oplata = new COplata;
        oplata->SetNaziv(naziv);
        oplata->SetKolicina(m_nBrojGreda);
        izabrana = dokument->DodajOplatu(mgr, oplata);
        if (izabrana.IsNull()) return 0;
        // A formwork found by name keeps the flag at 0, so the undo leaves it in the document.
        gbNovaOplataGrede = 1;
    }
    gIdOplateGrede = izabrana;
    dokument->SetTekucaOplata(izabrana);
    return 1;
}
