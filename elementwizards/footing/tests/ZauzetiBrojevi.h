// Bar positions with given numbers in the current formwork of a drawing, for the tests of the
// bar-mark reservation.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline void ZauzmiBrojeve(AcDbDatabase& db, const std::vector<int>& brojevi)
{
    CBaseManager mgr(&db);
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    ASSERT_TRUE(o);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
    for (int broj : brojevi)
    {
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        EXPECT_FALSE(lista->DodajNovi(p, mgr).IsNull());
    }
    lista.reset();
    mgr.closeobj(o);
    COplata::PromenjeniBrojeviPozicija();
}
