// The module interface of CmdRefs: its Setup registers the six commands of dimensions and
// specifiers under the menu and toolbar "Referenca".
#pragma once

#include "tvdll/TvDllInterface.h"

class CCmdRefsInterface : public TvDllInterface
{
public:
    // Always 1.
    int Setup(void*) override;
    void Cleanup(void*) override;
    void InitDocument(void*) override;
    // Both null: the commands go to the host command registry directly.
    ACommandRegistry* GetCommandRegistry() override;
    AClassRegistry* GetClassRegistry() override;
};
