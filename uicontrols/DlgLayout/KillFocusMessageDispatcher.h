// The dialog holding a layout's controls: sends WM_KILLFOCUS to its focused edit so that the
// edit stores its value before the layout switches.
#pragma once

#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API AKillFocusMessageDispatcher
{
public:
    virtual ~AKillFocusMessageDispatcher() = default;
    virtual void DispatchKillFocusMessage() = 0;
};
