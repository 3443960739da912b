// A plain push button that reports its clicks to a handler.
#pragma once

#include "uicontrols/ButtonST.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CExtButton : public CButton
{
public:
    explicit CExtButton(AButtonSTNotificationHandler* handler = nullptr) : m_pNotificationHandler(handler) {}

    void SetNotificationHandler(AButtonSTNotificationHandler* handler) { m_pNotificationHandler = handler; }

    // The handler hears the click first; the parent gets it too.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    AButtonSTNotificationHandler* m_pNotificationHandler;
};
