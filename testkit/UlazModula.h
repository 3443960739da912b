// The interface entry of a module library of the build, for the tests that load the module as
// the loader does.
#pragma once

#include "tvdll/TvDllInterface.h"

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
