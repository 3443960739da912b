/*
 * Finds the dimensions in model space that refer to selected entities and works out whether they
 * and the selected series share one style name. Init gathers those dimensions in m_kote;
 * AzurirajStiloveKota then writes a name to them, so it has nothing to do until Init has run. Only
 * ids are kept between the two calls, and each entity is opened again for writing.
 */
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"

#include <map>

namespace
{
// Takes the first name; false once a different one comes.
bool Uporedi(CString& naziv, const CString& stil)
{
    // An empty naziv means no style has been seen yet: "A", "A", "B" give true, true, false and
    // leave "A".
    if (naziv.IsEmpty())
    {
        naziv = stil;
        return true;
    }
    return naziv == stil;
}
} // namespace

void CManagerZaPromenuStilaKotiranjaPriEditu::Init(const CArray<CId>& izabrani, EKlasaStilaKotiranja klasa,
                                                   CString& naziv, int& rezultat)
{
    std::map<CId, int> mapa;
    for (int i = 0; i < izabrani.GetSize(); ++i)
        mapa.emplace(izabrani[i], i);
    rezultat = 0;
    m_kote.RemoveAll();
    naziv.Empty();

    CBaseManager mgr;
    bool razliciti = false;
    for (CEntityIterator it(nullptr, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        if (auto* kota = dynamic_cast<CKota*>(e))
        {
            for (int i = 0; i < kota->CountEntities(); ++i)
            {
                if (!mapa.count(kota->GetEntity(i))) continue;
                // The scan goes on after a mismatch, so m_kote is complete even when the result is
                // -1.
                if (!Uporedi(naziv, kota->GetStilKotiranja())) razliciti = true;
                m_kote.Add(it.getId());
                // A dimension that refers to several selected entities is listed once.
                break;
            }
        }
        mgr.closeent(e);
    }
    if (razliciti)
    {
        rezultat = -1;
        return;
    }
    for (int i = 0; i < izabrani.GetSize(); ++i)
    {
        S4Entity* e = mgr.getentR(izabrani[i]);
        auto* serija = dynamic_cast<ASerija*>(e);
        // Entities that aren't series have no say in the style and count as agreeing.
        const bool isti = !serija || Uporedi(naziv, serija->GetStilKotiranja());
        mgr.closeent(e);
        if (!isti)
        {
            rezultat = -1;
            return;
        }
    }
    // Nothing supplied a name, so the class default is offered, still with -1 as the result.
    if (naziv.IsEmpty())
    {
        CDokument* dokument = CDokument::getR(mgr);
        if (dokument) naziv = dokument->GetStilKoteR().DajDefaultNazivStila(klasa, 0);
        mgr.closeobj(dokument);
        rezultat = -1;
        return;
    }
    // Can be 0 with a valid name, when only series supplied it.
    rezultat = m_kote.GetSize();
}

void CManagerZaPromenuStilaKotiranjaPriEditu::AzurirajStiloveKota(const CString& naziv)
{
    CBaseManager mgr;
    for (int i = 0; i < m_kote.GetSize(); ++i)
    {
        // Only the gathered dimensions are changed; selected series keep their style here.
        S4Entity* e = mgr.getentW(m_kote[i]);
        auto* pKota = dynamic_cast<CKota*>(e);
        S4_ASSERT(pKota);
        pKota->SetStilKotiranja(naziv);
        mgr.closeent(e);
    }
}
