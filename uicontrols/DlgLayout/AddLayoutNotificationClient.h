// Told that a layout was added under a parent layout (null: top level).
#pragma once

#include "uicontrols/UiControlsApi.h"

class CLayout;

class UICONTROLS_API AAddLayoutNotificationClient
{
public:
    virtual ~AAddLayoutNotificationClient() = default;
    virtual void LayoutAdded(CLayout* layout, CLayout* parent) = 0;
};
