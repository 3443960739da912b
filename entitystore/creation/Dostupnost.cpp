/*
 * Checks a drawing's ownership links in both directions: a child has to open as its expected class
 * and name its parent, and the parent's list has to hold the child. The walk goes down from the
 * document through formworks to positions, or up from one instance to the document. Section
 * symbols get the same two-way test between their two parts. The list variants make one manager,
 * use it for all entities and stop at the first failure.
 */
#include "entitystore/creation/Dostupnost.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Simbol.h"
#include "entitystore/creation/Otvoreno.h"

#include <memory>

namespace
{
bool ImaId(const AIdArray& lista, const CId& id)
{
    for (int i = 0; i < lista.BrojElemenata(); ++i)
        if (lista.DajId(i) == id) return true;
    return false;
}

// The positions of one list of the formwork open as T, each naming the formwork.
template <class T>
bool ListaDostupna(CBaseManager& mgr, const COplata& oplata, const CId& idOplate, int lista, int* broj)
{
    // A missing list fails, while an empty one passes and adds nothing.
    std::unique_ptr<AObjectIdArray> pozicije(oplata.ObjectArrayR(lista));
    if (!pozicije) return false;
    for (int i = 0; i < pozicije->BrojElemenata(); ++i)
    {
        const TOtvoreno<const T> p(mgr, pozicije->DajId(i));
        if (!p || p->GetParent() != idOplate) return false;
    }
    // Added only once the whole list has passed, and added rather than assigned, so formworks with
    // 3 and 4 bar positions give 7.
    if (broj) *broj += pozicije->BrojElemenata();
    return true;
}

// The document lists the formwork.
bool OplataDokumenta(CBaseManager& mgr, const CId& idOplate)
{
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    const bool ima = oplate && ImaId(*oplate, idOplate);
    mgr.closeobj(d);
    return ima;
}
} // namespace

bool PozicijeDostupne(CBaseManager& mgr, int* brojPozicijaSipki, int* brojPozicijaMreza)
{
    if (brojPozicijaSipki) *brojPozicijaSipki = 0;
    if (brojPozicijaMreza) *brojPozicijaMreza = 0;
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return true; // no positions
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    bool dostupne = oplate != nullptr;
    for (int k = 0; dostupne && k < oplate->BrojElemenata(); ++k)
    {
        const CId id = oplate->DajId(k);
        const TOtvoreno<const COplata> o(mgr, id);
        // The bar list is checked first; if it fails, the mesh list is not visited. After a false
        // result the counts therefore cover only the lists passed so far.
        dostupne = o && ListaDostupna<APozicijaSipke>(mgr, *o, id, 0, brojPozicijaSipki) &&
                   ListaDostupna<CPozicijaMreze>(mgr, *o, id, 1, brojPozicijaMreza);
    }
    mgr.closeobj(d);
    return dostupne;
}

bool InstancaDostupna(CBaseManager& mgr, const CId& entitet)
{
    CId roditelj;
    {
        const TOtvoreno<const AInstanca> instanca(mgr, entitet);
        if (!instanca) return true;
        // Only the id leaves this block, so the handle on the instance is gone before its
        // containers are opened.
        roditelj = instanca->GetParent();
    }
    // Holds when the parent is no position: the instance then sits directly in a formwork.
    CId idOplate = roditelj;
    {
        const TOtvoreno<const APozicijaSipke> sipke(mgr, roditelj);
        // A parent already open as a bar position is not tried as a mesh position; a null id is
        // passed instead.
        const TOtvoreno<const CPozicijaMreze> mreze(mgr, sipke ? CId() : roditelj);
        if (sipke || mreze)
        {
            idOplate = sipke ? sipke->GetParent() : mreze->GetParent();
            const TOtvoreno<const COplata> o(mgr, idOplate);
            // List 0 holds bar positions and list 1 mesh positions, as in PozicijeDostupne.
            std::unique_ptr<AObjectIdArray> pozicije(o ? o->ObjectArrayR(sipke ? 0 : 1) : nullptr);
            if (!pozicije || !ImaId(*pozicije, roditelj)) return false;
        }
    }
    const TOtvoreno<const COplata> o(mgr, idOplate);
    return o && OplataDokumenta(mgr, idOplate);
}

bool InstanceDostupne(const CId* entiteti, int broj)
{
    CBaseManager mgr;
    // Runs even for an empty list, so broj = 0 can still give false.
    bool dostupne = PozicijeDostupne(mgr);
    for (int i = 0; dostupne && i < broj; ++i)
        dostupne = InstancaDostupna(mgr, entiteti[i]);
    return dostupne;
}

bool ParSimbolaPreseka(CBaseManager& mgr, const CId& deo, CId& izvoriste, CId& odrediste)
{
    izvoriste = odrediste = CId();
    {
        const TOtvoreno<const CSimbolPresekaIzvoriste> s(mgr, deo);
        if (s)
        {
            izvoriste = deo;
            odrediste = s->GetOdrediste();
        }
    }
    // Still null means the part did not open as a source, so it is tried as a destination.
    if (izvoriste.IsNull())
    {
        const TOtvoreno<const CSimbolPresekaOdrediste> o(mgr, deo);
        if (!o) return false;
        izvoriste = o->GetIzvoriste();
        odrediste = deo;
    }
    const TOtvoreno<const CSimbolPresekaIzvoriste> s(mgr, izvoriste);
    const TOtvoreno<const CSimbolPresekaOdrediste> o(mgr, odrediste);
    // Both directions are needed: if source A names B but B names source C, asking with A fails.
    // The two ids stay filled in then, so the result has to be tested before they are used.
    return s && o && s->GetOdrediste() == odrediste && o->GetIzvoriste() == izvoriste;
}

bool SimboliUParu(const CId* entiteti, int broj)
{
    CBaseManager mgr;
    for (int i = 0; i < broj; ++i)
    {
        CId izvoriste, odrediste;
        // An entity that is neither part of a section symbol also ends the loop with false.
        if (!ParSimbolaPreseka(mgr, entiteti[i], izvoriste, odrediste)) return false;
    }
    return true;
}
