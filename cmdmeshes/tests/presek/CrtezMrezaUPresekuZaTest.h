// What the tests of meshes in section build in the document: formworks, mesh positions and
// meshes in section on them.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"

#include <memory>

namespace mrezaupreseku
{
inline CId NovaOplata()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    const CId id = d->DodajOplatu(mgr, new COplata);
    mgr.closeobj(d);
    return id;
}

// The position of the ordinal, with the mesh's sizes and laps when one is given.
inline CId Pozicija(const CId& oplata, int rb, const CKarakteristikeMreze* m = nullptr)
{
    CBaseManager mgr;
    auto* p = new CPozicijaMreze;
    p->SetRedniBroj(rb);
    if (m)
    {
        p->SetKarakteristikeMreze1(*m);
        p->SetB(m->GetB());
        p->SetL(m->GetL());
        p->SetDB(m->GetDB());
        p->SetDL(m->GetDL());
        p->SetKolicina1(1);
    }
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    return id;
}

// Adds the mesh in section to array 1 of the position; pripremi(mesh, position) runs first.
template <class F> CId DodajPresek(const CId& pozicija, CMrezaUPreseku* m, F pripremi)
{
    CBaseManager mgr;
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
    pripremi(*m, *p);
    const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(m, mgr);
    mgr.closeobj(p);
    return id;
}
} // namespace mrezaupreseku
