// The button kit's view of the visual theme of the application.
#pragma once

#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CThemeHelperST
{
public:
    virtual ~CThemeHelperST() = default;
    // Headless windows draw no theme.
    virtual BOOL IsAppThemed() const { return FALSE; }
};
