// The interface object of a module that sets up nothing and offers no registry; a module
// overrides what it does.
#pragma once

#include "tvdll/TvDllInterface.h"

class CModuleInterface : public TvDllInterface
{
public:
    int Setup(void*) override { return 1; }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
