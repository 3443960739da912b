// A working drawing with a document (0.01 m per drawing unit), made once per benchmark program.
#pragma once

#include "entitystore/Dokument.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"

#include <dlfcn.h>

inline void PostaviCrtez()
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
