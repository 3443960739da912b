// A variable position of a straight bar over a series area, with a variable series in plan of it,
// in the working drawing.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <memory>

// Position 1 (B500B, 12) of the bar in the formwork, over the area with its line; serija gets
// the new series. Null ids when the formwork is not there.
inline void PromSerijaUCrtezu(const CId& idOplate, const COblastSerije& oblast, const CLinijaSerije& linija,
                              const CPoliLinija3d& sipka, CId& pozicija, CId& serija)
{
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr;
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    if (!o) return;
    auto* p = new CVarPozicijaSipke;
    p->SetRedniBr(1);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    CGeometrijaSipke g;
    g.SetPoliLinija3d(sipka, tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(oblast, linija, 1, 0);
    pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* s = new CPromSerijaUosnovi;
    s->SetOblastSerije(oblast);
    s->SetLinijaSerije(linija);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    serija = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
    mgr.closeobj(poz);
}
