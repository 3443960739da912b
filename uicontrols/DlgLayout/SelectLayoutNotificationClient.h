// Told when the selection moves from one layout to another (either may be null).
#pragma once

#include "uicontrols/UiControlsApi.h"

class CLayout;

class UICONTROLS_API ASelectLayoutNotificationClient
{
public:
    virtual ~ASelectLayoutNotificationClient() = default;
    virtual void LayoutSelected(CLayout* newLayout, CLayout* oldLayout) = 0;
};
