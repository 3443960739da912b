// The base edit of the controls: the platform edit's notifications turned into calls of a
// handler, and the dialog keys handled by the edit itself.
#pragma once

#include "ui/CEdit.h"
#include "uicontrols/UiControlsApi.h"

// What an edit tells its owner; every callback gets the control's dialog id.
class UICONTROLS_API CEditNNotificationHandler
{
public:
    virtual ~CEditNNotificationHandler() = default;
    virtual void OnEditNChange(int) {}
    virtual void OnEditNSetFocus(int) {}
    virtual void OnEditNKillFocus(int) {}
};

// The handler of the real-number edit with a spin control.
class UICONTROLS_API CEditDWRNotificationHandler : public CEditNNotificationHandler
{
public:
    virtual void OnEditDWRSpinDeltaPos(int) {}
};

class UICONTROLS_API CEditN : public CEdit
{
public:
    // A null handler falls back to the parent window when it is a handler.
    explicit CEditN(CEditNNotificationHandler* handler = nullptr) : m_pHandler(handler) {}

    // Sets the text without any change notification.
    void SafeSetWindowText(const wchar_t* text);
    bool IsReadOnly() const;
    bool HasChangedSinceLastSetFocus() const { return m_bChanged; }
    bool DoesNotificationHandlerExist() const { return GetSafeNotificationHandler() != nullptr; }

    // Runs once, when the object is attached to its window or creates it.
    virtual void HandlerOnCreate() {}
    // A change made by the user (not by SafeSetWindowText).
    virtual void HandlerOnChange();
    virtual void HandlerOnSetFocus();
    virtual void HandlerOnKillFocus();

    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr) override;
    using CWnd::CreateEx;

protected:
    CEditNNotificationHandler* GetNotificationHandler() const { return GetSafeNotificationHandler(); }
    CEditNNotificationHandler* GetSafeNotificationHandler() const;
    // True while the object creates its own window (not when it is attached to one).
    bool IsCreatingWindow() const { return m_bCreating; }

    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode() override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

    bool m_bSettingText = false;
    bool m_bChanged = false;

private:
    CEditNNotificationHandler* m_pHandler;
    bool m_bCreating = false;
};
