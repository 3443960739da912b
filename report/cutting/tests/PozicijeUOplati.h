// Bar positions made in a formwork of the working drawing, for the tests of the cutting plan.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"

#include <gtest/gtest.h>

#include <memory>

namespace PozicijeUOplati
{
// Takes the position with its number and pieces into the formwork's list; its id.
inline CId Dodaj(const CId& oplata, APozicijaSipke* p, int broj, int komada)
{
    p->SetRedniBr(broj);
    p->SetDeltaKomada(komada);
    CBaseManager mgr;
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    EXPECT_FALSE(id.IsNull());
    return id;
}

// A straight bar of the length in drawing units (none for 0).
inline CPozicijaSipke* Prava(double duzina)
{
    auto* p = new CPozicijaSipke;
    if (duzina > 0)
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
    }
    return p;
}

// The variable position of PromenljivaPozicija with bars 50 apart: three bars.
inline CVarPozicijaSipke* Promenljiva(double visina0, double visina100)
{
    return PromenljivaPozicija(visina0, visina100, 50).release();
}
} // namespace PozicijeUOplati
