// The module interface of UiControls: set-up and clean-up of the library as a whole.
#pragma once

#include "tvdll/TvDllInterface.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CUiControlsInterface : public TvDllInterface
{
public:
    // Creates the button kit's theme object; returns 1.
    int Setup(void* appId) override;
    // Releases the theme object.
    void Cleanup(void* appId) override;
    void InitDocument(void* appId) override;
    // The library registers no host commands and no classes: both null.
    ACommandRegistry* GetCommandRegistry() override;
    AClassRegistry* GetClassRegistry() override;
};
