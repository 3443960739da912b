// A combo box whose notifications go to a handler object instead of the dialog: the one given
// at construction, else the parent window when it is a handler.
#pragma once

#include "ui/CComboBox.h"
#include "uicontrols/ButtonReflected.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CComboBoxReflectedNotificationHandler
{
public:
    virtual ~CComboBoxReflectedNotificationHandler() = default;
    virtual void ComboBoxReflectedOnEditchange(int) {}
    virtual void ComboBoxReflectedOnCloseup(int) {}
    virtual void ComboBoxReflectedOnDblclk(int) {}
    virtual void ComboBoxReflectedOnDropdown(int) {}
    virtual void ComboBoxReflectedOnEditupdate(int) {}
    virtual void ComboBoxReflectedOnErrspace(int) {}
    virtual void ComboBoxReflectedOnKillfocus(int) {}
    virtual void ComboBoxReflectedOnSelchange(int) {}
    virtual void ComboBoxReflectedOnSelendcancel(int) {}
    virtual void ComboBoxReflectedOnSelendok(int) {}
    virtual void ComboBoxReflectedOnSetfocus(int) {}
};

class UICONTROLS_API CComboBoxReflected : public TReflected<CComboBox, CComboBoxReflectedNotificationHandler>
{
public:
    explicit CComboBoxReflected(CComboBoxReflectedNotificationHandler* handler = nullptr)
        : TReflected(handler)
    {
    }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
