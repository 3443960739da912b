// The module interface of SettingsDialogs: its Setup installs the provider of the series spacing
// quantum and registers the three settings commands under "Podesavanja".
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "tvdll/TvDllInterface.h"

class SETTINGSDIALOGS_API CSettingsDialogsInterface : public TvDllInterface
{
public:
    // Always 1.
    int Setup(void*) override;
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    // Both null: the loader keeps the other modules' registries.
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
