// Hooks a window's messages by subclassing it. Several hooks may watch one window: a message
// reaches the newest hook first, and each passes what it does not handle on to the hook
// installed before it, the last one to the window's own procedure.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CObject.h"
#include "ui/WindowProc.h"

class CWnd;

class CORESVC_API CMsgHook : public CObject
{
    DECLARE_DYNAMIC(CMsgHook)

public:
    CMsgHook();
    // Unhooks a hook that is still hooked.
    ~CMsgHook() override;

    // With a window: hooks it (a hook that is hooked is first unhooked); false, and nothing
    // hooked, for a window without a live window handle. With null: unhooks.
    int HookWindow(CWnd* pWnd);
    int IsHooked() const { return m_pWndHooked != nullptr; }

    // Passes the message on to the hook installed before this one, else to the window's
    // procedure. Derived hooks override it and call this for what they do not handle.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Passes on the message being handled.
    LRESULT Default();

protected:
    CWnd* m_pWndHooked;
    WNDPROC m_pOldWndProc;
    CMsgHook* m_pNext;

private:
    friend class CMsgHookMap;
    // The procedure that a hooked window gets.
    static LRESULT CALLBACK HookWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
