// The module interface of CmdSections: its Setup registers the six cross-section commands and
// the editing hooks of cross sections (type 8) and section symbols (type 12).
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "tvdll/TvDllInterface.h"

class CMDSECTIONS_API CCmdSectionsInterface : public TvDllInterface
{
public:
    CCmdSectionsInterface();
    // Always 1.
    int Setup(void*) override;
    // Ends the lock of the remembered bar arrangements.
    void Cleanup(void*) override;
    void InitDocument(void*) override;
    // Both null: the loader keeps the other modules' registries.
    ACommandRegistry* GetCommandRegistry() override;
    AClassRegistry* GetClassRegistry() override;
};
