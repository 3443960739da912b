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

// A control whose notifications go to a handler: the one given, else the control's parent when
// it is of the handler's class, else none.
template <class Control, class Handler> class TReflected : public Control
{
public:
    bool DoesNotificationHandlerExist() const { return GetNotificationHandler() != nullptr; }
    Handler* GetNotificationHandler() const
    {
        if (m_pHandler) return m_pHandler;
        return this->m_hWnd ? dynamic_cast<Handler*>(this->GetParent()) : nullptr;
    }
    Handler* GetSafeNotificationHandler() const { return GetNotificationHandler(); }

    Handler* m_pHandler;

protected:
    explicit TReflected(Handler* handler) : m_pHandler(handler) {}
};

// The notifications of a button passed to the handler; true when the message was one of them.
bool gfnReflectButtonNotification(CButtonReflectedNotificationHandler* handler, CWnd& button, UINT message,
                                  WPARAM wParam, LPARAM lParam, LRESULT* result);

class UICONTROLS_API CButtonReflected : public TReflected<CButton, CButtonReflectedNotificationHandler>
{
public:
    explicit CButtonReflected(CButtonReflectedNotificationHandler* handler = nullptr) : TReflected(handler) {}

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// A kit button whose clicks and colours go to the handler; the rest of the kit stays.
class UICONTROLS_API CButtonSTReflected : public TReflected<CButtonST, CButtonReflectedNotificationHandler>
{
public:
    explicit CButtonSTReflected(CButtonReflectedNotificationHandler* handler = nullptr) : TReflected(handler)
    {
    }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
