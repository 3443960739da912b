// Told of every page added to a page manager.
#pragma once

#include "uicontrols/UiControlsApi.h"

class CPage;

class UICONTROLS_API AAddPageNotificationClient
{
public:
    virtual ~AAddPageNotificationClient() = default;
    // The parent is null for a top-level page.
    virtual void PageAdded(CPage* page, CPage* parent) = 0;
};
