// The interface entry of a module library of the build, for the tests that load the module as
// the loader does.
#pragma once

#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

// TvGetDllInterface of the library "<ime>.so" beside the build's modules; null, and a failure,
// when it does not load.
inline TvGetDllInterfaceFn UlazModula(const char* ime)
{
    void* modul = dlopen((std::string(STV_BIN_DIR) + "/" + ime + ".so").c_str(), RTLD_NOW);
    EXPECT_NE(nullptr, modul) << dlerror();
    return modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
}

// Expects one interface object for every call, without registries, of a library started as an
// extension module whose resources are its own; the library's handle, null after a failure.
inline HMODULE OcekujInterfejsModula(TvGetDllInterfaceFn ulaz)
{
    EXPECT_NE(nullptr, ulaz);
    TvDllInterface* interfejs = ulaz ? ulaz() : nullptr;
    EXPECT_NE(nullptr, interfejs);
    if (!interfejs) return nullptr;
    EXPECT_EQ(interfejs, ulaz());
    EXPECT_EQ(nullptr, interfejs->GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs->GetClassRegistry());
    const HMODULE modul = os::ModuleOfAddress((const void*)ulaz);
    const CDynLinkLibrary* biblioteka = CDynLinkLibrary::Find(modul);
    EXPECT_NE(nullptr, biblioteka);
    if (!biblioteka) return nullptr;
    EXPECT_EQ(modul, biblioteka->m_hResource);
    return modul;
}
