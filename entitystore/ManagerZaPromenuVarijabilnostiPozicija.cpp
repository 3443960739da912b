/*
 * Converts a bar position by building a new object of the other type and swapping it for the old
 * one, rather than changing the old one in place. Each conversion first runs its own permission
 * check, then copies data from the old position opened for reading, closes it and passes the new
 * object to Zameni. Zameni does the shared work: formwork, entities, erasing and the document's
 * current position. The permission checks read objects directly and change nothing, so they can
 * also be called on their own.
 */
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"

#include <memory>
#include <vector>

namespace
{
// The series of the position, by kind.
std::vector<std::pair<CId, EtipSerije>> Serije(const APozicijaSipke& p)
{
    std::vector<std::pair<CId, EtipSerije>> serije;
    // The array object is owned here and freed on return. List entries that are not series, or are
    // erased, are passed over.
    std::unique_ptr<AEntityIdArray> lista(p.EntityArrayR(1));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        if (auto* s = dynamic_cast<const ASerija*>(lista->DajId(i).GetObjectId().object());
            s && !s->isErased())
            serije.emplace_back(lista->DajId(i), s->TipSerije());
    return serije;
}

bool PromenljivaSerija(EtipSerije tip)
{
    return tip == ePromSerijaUOsnovi || tip == ePromSerijaUPoduznomPreseku ||
           tip == ePromSerijaUPoprecnomPreseku;
}

// Puts nova in stara's place: into stara's formwork, with its entities; stara is erased. The id of
// nova, or null with nothing changed (nova deleted).
CId Zameni(CBaseManager& mgr, const CId& stara, APozicijaSipke* nova)
{
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(stara));
    if (!p)
    {
        delete nova;
        return CId();
    }
    const CId oplata = p->GetParent();
    nova->SetRedniBr(p->GetRedniBroj());
    nova->SetStrKomentar(p->GetStrKomentar());
    nova->SetDeltaKomada(p->GetDeltaKomada());
    // The ids are copied out first, because the move below removes entries from the lists being
    // walked.
    std::vector<std::vector<CId>> entiteti(p->CountEntityArrays());
    for (int k = 0; k < p->CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(k));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            entiteti[k].push_back(lista->DajId(i));
    }
    // Closed after reading, since the same position is opened again for writing further down.
    mgr.closeobj(p);

    auto* o = dynamic_cast<COplata*>(mgr.getobjW(oplata));
    if (!o)
    {
        delete nova;
        return CId();
    }
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(nova, mgr);
    mgr.closeobj(o);
    if (id.IsNull()) return CId();

    auto* izvor = dynamic_cast<APozicijaSipke*>(mgr.getobjW(stara));
    auto* cilj = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
    if (izvor && cilj)
        for (int k = 0; k < (int)entiteti.size(); ++k)
        {
            std::unique_ptr<AEntityIdArray> iz(izvor->EntityArrayW(k)), u(cilj->EntityArrayW(k));
            // An entity leaves the old list only once the new list has accepted it.
            for (const CId& e : entiteti[k])
                if (u->DodajId(e, mgr)) iz->UkloniId(e, mgr);
        }
    mgr.closeobj(cilj);
    mgr.closeobj(izvor);
    // Comes after the move, so that entities already moved are no longer listed in the position
    // being erased.
    mgr.removeobj(stara);

    if (CDokument* d = CDokument::getW(mgr))
    {
        // Without this the document would keep pointing at the erased position.
        if (d->GetTekucaPozicija() == stara) d->SetTekucaPozicija(id);
        mgr.closeobj(d);
    }
    mgr.deepObjRedraw(id);
    return id;
}
} // namespace

int CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(const CId& pozicija)
{
    auto* p = dynamic_cast<const APozicijaSipke*>(pozicija.GetObjectId().object());
    if (!p || p->isErased() || !p->Konstantna()) return 0;
    const ETipGeometrijeSipke tip = p->GetGeometrijuSipke().GetTip();
    if (tip != tgsPoli && tip != tgsKrug) return 0;
    // A variable series in plan does not block the change; the two section kinds do.
    for (const auto& [id, vrsta] : Serije(*p))
        if (vrsta == ePromSerijaUPoduznomPreseku || vrsta == ePromSerijaUPoprecnomPreseku) return 0;
    return 1;
}

CId CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(const CId& pozicija,
                                                                    const CVarPozicijaSipke* r)
{
    // The check is repeated here, so a caller that skipped it gets the null id and no change.
    if (!PozicijaMozeDaPostanePromenljiva(pozicija)) return CId();
    CBaseManager mgr(pozicija.GetObjectId().database());
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return CId();
    auto* nova = new CVarPozicijaSipke;
    nova->PrekopirajBitneClanove(p);
    mgr.closeobj(p);
    // Without r the new position has only the data copied from the constant one, and its line,
    // area and laws stay as constructed.
    if (r)
    {
        nova->SetOblastLinijuSerije(r->GetOblastSerije(), r->GetLinijaSerije(), 0, 0);
        nova->PrebaciFunkcijePromene(*r);
        nova->SetUgao(r->GetUgao());
        nova->SetRucnoPravljena(r->GetRucnoPravljena());
        nova->SetBrojSerijaZaRucnoPravljene(r->GetBrojSerijaZaRucnoPravljene());
        nova->m_bZakoniNaPoziciji = r->m_bZakoniNaPoziciji;
    }
    return Zameni(mgr, pozicija, nova);
}

int CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(const CId& pozicija,
                                                                                        const CId& serija,
                                                                                        int opcija)
{
    auto* p = dynamic_cast<const CVarPozicijaSipke*>(pozicija.GetObjectId().object());
    if (!p || p->isErased()) return 0;
    // Here a variable series in plan blocks too, unlike in the opposite check. The series passed
    // as serija is exempt: if it is the one variable series of the position, the change is
    // allowed, while a second one refuses it.
    for (const auto& [id, vrsta] : Serije(*p))
        if (PromenljivaSerija(vrsta) && id != serija) return 0;
    // Reads as (opcija == 0 or not hand-made) ? 1 : 0. A hand-made position is thus refused for a
    // nonzero opcija and accepted for 0.
    return opcija == 0 || !p->GetRucnoPravljena() ? 1 : 0;
}

CId CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(const CId& pozicija, const CId& serija)
{
    // With opcija 0 a hand-made position can be converted as well.
    if (!VarijabilnaPozicijaMozeDaPostaneKonstantna(pozicija, serija, 0)) return CId();
    CBaseManager mgr(pozicija.GetObjectId().database());
    auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return CId();
    CGeometrijaSipke srednja;
    // The middle bar is computed while the old position is open. The outcome is kept in ok so that
    // the position gets closed on success and failure alike.
    const int ok = p->DajSrednjuGeometriju(srednja);
    auto* nova = new CPozicijaSipke;
    nova->PrekopirajBitneClanove(p);
    mgr.closeobj(p);
    if (!ok)
    {
        // Nothing has been added to the drawing yet, so nova still belongs to this method and must
        // be freed.
        delete nova;
        return CId();
    }
    // Set after the general copy, so the middle bar is the geometry that remains.
    nova->SetGeometrijuSipke(srednja);
    return Zameni(mgr, pozicija, nova);
}
