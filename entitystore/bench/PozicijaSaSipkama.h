// Drawings for the benchmarks: the module set up once, and a drawing's first position with its
// bars.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "tvdll/TvDllInterface.h"

#include <dlfcn.h>
#include <memory>
#include <vector>

inline void PostaviEntityStore()
{
    static const bool postavljen = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        return true;
    }();
    (void)postavljen;
}

// Sets the drawing's document up and gives its current formwork position 1 (Ø12 B500B, the
// path given) with n bars.
inline std::vector<CId> PozicijaSaSipkama(AcDbDatabase& db, const CPoliLinija3d& poli, int n)
{
    CDokument::InitDocument(&db);
    CBaseManager mgr(&db);
    CDokument* d = CDokument::getR(mgr);
    const CId oplata = d ? d->GetTekucaOplata() : CId();
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(1);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    p->SetGeometrijuSipke(CGeometrijaSipke(poli));
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    std::unique_ptr<AEntityIdArray> niz(poz->EntityArrayW(0));
    std::vector<CId> sipke;
    for (int i = 0; i < n; ++i)
        sipke.push_back(niz->DodajNovi(new CSipka, mgr));
    mgr.closeobj(poz);
    return sipke;
}
