// Buttons whose notifications go to a handler object instead of the dialog: the one given at
// construction, else the parent window when it is a handler.
#pragma once

#include "ui/CButton.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CButtonReflectedNotificationHandler
{
public:
    virtual ~CButtonReflectedNotificationHandler() = default;
    virtual void ButtonReflectedOnClicked(int) {}
    virtual void ButtonReflectedOnDoubleclicked(int) {}
    // The brush of the button's background; null for the default colours.
    virtual HBRUSH ButtonReflectedOnCtlColor(int, CDC*, unsigned int) { return nullptr; }
    virtual void ButtonReflectedOnParentNotify(int, unsigned int, LPARAM) {}
};

// The handler given, else the control's parent when it is of the handler's class, else null.
template <class Handler> Handler* gfnReflectedHandler(Handler* given, const CWnd& control)
{
    if (given) return given;
    return control.m_hWnd ? dynamic_cast<Handler*>(control.GetParent()) : nullptr;
}

// The notifications of a button passed to the handler; true when the message was one of them.
bool gfnReflectButtonNotification(CButtonReflectedNotificationHandler* handler, CWnd& button, UINT message,
                                  WPARAM wParam, LPARAM lParam, LRESULT* result);

class UICONTROLS_API CButtonReflected : public CButton
{
public:
    explicit CButtonReflected(CButtonReflectedNotificationHandler* handler = nullptr) : m_pHandler(handler) {}

    bool DoesNotificationHandlerExist() const { return GetNotificationHandler() != nullptr; }
    CButtonReflectedNotificationHandler* GetNotificationHandler() const
    {
        return gfnReflectedHandler(m_pHandler, *this);
    }
    CButtonReflectedNotificationHandler* GetSafeNotificationHandler() const
    {
        return GetNotificationHandler();
    }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CButtonReflectedNotificationHandler* m_pHandler;
};

// A kit button whose clicks and colours go to the handler; the rest of the kit stays.
class UICONTROLS_API CButtonSTReflected : public CButtonST
{
public:
    explicit CButtonSTReflected(CButtonReflectedNotificationHandler* handler = nullptr)
        : CButtonST(nullptr), m_pHandler(handler)
    {
    }

    bool DoesNotificationHandlerExist() const { return GetNotificationHandler() != nullptr; }
    CButtonReflectedNotificationHandler* GetNotificationHandler() const
    {
        return gfnReflectedHandler(m_pHandler, *this);
    }
    CButtonReflectedNotificationHandler* GetSafeNotificationHandler() const
    {
        return GetNotificationHandler();
    }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CButtonReflectedNotificationHandler* m_pHandler;
};
