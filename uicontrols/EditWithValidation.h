// An edit whose text is parsed and stored on every change and shown again from the stored
// value when the edit loses focus after a change.
#pragma once

#include "uicontrols/EditN.h"

class UICONTROLS_API CEditWithValidation : public CEditN
{
public:
    explicit CEditWithValidation(CEditNNotificationHandler* handler = nullptr) : CEditN(handler) {}

    virtual bool IsDataCurrentlyInGUIValid() const = 0;
    // Stores what the text holds; true when it held a value.
    virtual bool ValidateAndStoreDataFromGUI() = 0;
    // Shows the stored value without notifying.
    virtual void UpdateGUIWithStoredData() = 0;

    void HandlerOnCreate() override;
    void HandlerOnChange() override;
    void HandlerOnKillFocus() override;
};
