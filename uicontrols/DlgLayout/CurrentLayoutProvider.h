// The layout a layout tree shows as selected now.
#pragma once

#include "uicontrols/UiControlsApi.h"

class CLayout;

class UICONTROLS_API ACurrentLayoutProvider
{
public:
    virtual ~ACurrentLayoutProvider() = default;
    virtual CLayout* GetCurrentLayout() const = 0;
};
