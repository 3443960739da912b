// The working drawing of the benchmarks (0.01 m per unit) and bar positions in its current
// formwork.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/TestKlase.h"

#include <memory>

namespace BenchCrtez
{
// A new working drawing; its current formwork.
inline CId NoviCrtez()
{
    RegistrujKlase();
    auto* crtez = new AcDbDatabase;
    acdbHostApplicationServices()->setWorkingDatabase(crtez);
    CDokument::InitDocument(crtez);
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    return oplata;
}

inline CId NovaPozicija(CBaseManager& mgr, const CId& oplata, int broj, const wchar_t* oblik,
                        const CGeometrijaSipke& g)
{
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(broj);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(oblik);
    p->SetGeometrijuSipke(g);
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    return id;
}
} // namespace BenchCrtez
