// The working drawing of a benchmark: EntityStore set up once, then a new document in db.
#pragma once

#include "entitystore/Dokument.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"

#include <dlfcn.h>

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
