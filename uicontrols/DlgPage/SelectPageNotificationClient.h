// Told when the selection moves from one page to another (either may be null).
#pragma once

#include "uicontrols/UiControlsApi.h"

class CPage;

class UICONTROLS_API ASelectPageNotificationClient
{
public:
    virtual ~ASelectPageNotificationClient() = default;
    virtual void PageSelected(CPage* newPage, CPage* oldPage) = 0;
};
