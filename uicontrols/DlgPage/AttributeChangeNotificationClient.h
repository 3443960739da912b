// Told that the user changed a value on some page.
#pragma once

#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API AAttributeChangeNotificationClient
{
public:
    virtual ~AAttributeChangeNotificationClient() = default;
    virtual void AttributeChangedUsingGUI() = 0;
};
