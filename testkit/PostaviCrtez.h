// The working drawing of a benchmark: EntityStore set up once, then a new document in db.
#pragma once

#include "entitystore/Dokument.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <memory>

inline bool PostaviCrtez(AcDbDatabase& db)
{
    static const bool spreman = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        return dajInterfejs && dajInterfejs()->Setup(nullptr);
    }();
    if (!spreman) return false;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    return CDokument::InitDocument(&db);
}

// One working drawing with a document for the whole benchmark program, made at the first call.
inline void PostaviRadniCrtez()
{
    static AcDbDatabase* crtez = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        auto* db = new AcDbDatabase;
        CDokument::InitDocument(db);
        acdbHostApplicationServices()->setWorkingDatabase(db);
        return db;
    }();
    (void)crtez;
}

// Each round on a new working drawing, made and let go untimed: krug(db) starts and ends with the
// timing paused. The benchmark stops, skipped, without a drawing or when krug returns false.
template <class F> void UNovomCrtezu(benchmark::State& st, F&& krug)
{
    for (auto _ : st)
    {
        st.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        if (!PostaviCrtez(*db))
        {
            st.SkipWithError("no drawing");
            return;
        }
        if (!krug(*db)) return;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        st.ResumeTiming();
    }
}
