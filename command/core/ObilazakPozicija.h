// The positions of a document's formworks in drawing order: the dimmed ones first, then the
// highlighted ones, so that the highlighted land on top.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "classlib/CMap.h"

#include <memory>

// posetilac(idPozicije, istaknuta) for each position of the list nizPozicija of every formwork
// (only samoOplata when it is given); highlighted are the positions istaknute holds.
template <class Posetilac>
void ObidjiPozicijeOplata(CBaseManager& manager, const AObjectIdArray& oplate, const CId* samoOplata,
                          int nizPozicija, const CMap<long long, long long, int, int>& istaknute,
                          Posetilac posetilac)
{
    for (int prolaz = 0; prolaz < 2; ++prolaz)
    {
        for (int o = 0; o < oplate.BrojElemenata(); ++o)
        {
            const CId idOplate = oplate.DajId(o);
            if (samoOplata && !(idOplate == *samoOplata)) continue;
            const auto* opl = dynamic_cast<const COplata*>(manager.getobjR(idOplate));
            if (!opl) continue;
            std::unique_ptr<AObjectIdArray> pozicije(opl->ObjectArrayR(nizPozicija));
            for (int p = 0; p < pozicije->BrojElemenata(); ++p)
            {
                const CId idPozicije = pozicije->DajId(p);
                int vrednost = 0;
                const bool istaknuta = istaknute.Lookup(idPozicije.AsInt64(), vrednost);
                if (istaknuta == (prolaz == 1)) posetilac(idPozicije, istaknuta);
            }
            manager.closeobj(opl);
        }
    }
}
