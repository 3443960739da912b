// Frame window of the class library: a top-level window over an owner, with a caption, that
// deletes its object when it is destroyed. Commands reach OnCommand as for any window; the state
// of a command's buttons is asked through OnUpdateCmdUI. Its creation makes the client area
// (OnCreateClient); RecalcLayout, run at every resize, docks the control bars at their sides in
// the order they were made and gives the rest to the pane window (AFX_IDW_PANE_FIRST).
#pragma once

#include "ui/CCmdUI.h"
#include "ui/CWnd.h"
#include "ui/WindowPlacement.h"

struct CCreateContext;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    // Lets the system choose the place and size.
    static const RECT rectDefault;

    CFrameWnd() = default;
    using CWnd::Create;

    // The owner stays the window's owner (GetOwner); the window itself is top-level. The default
    // rectangle puts it at the owner's top left corner, or at 0,0, 1024 by 768.
    virtual BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                        DWORD exStyle = 0, void* context = nullptr);
    CWnd* GetOwner() const { return m_pOwner; }

    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const
    {
        return ::GetWindowPlacement(m_hWnd, placement);
    }
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement)
    {
        return ::SetWindowPlacement(m_hWnd, placement);
    }
    // The previous icon of that size.
    HICON SetIcon(HICON icon, BOOL big)
    {
        return (HICON)SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, (LPARAM)icon);
    }
    HICON GetIcon(BOOL big) const { return (HICON)SendMessage(WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0); }

    // Fills in the state of the command's control (enabled unless the frame says otherwise).
    virtual void OnUpdateCmdUI(CCmdUI* ui);
    // Whether the frame enables the command now.
    BOOL IsCommandEnabled(UINT id);

    // The client area's windows, made during OnCreate; FALSE stops the creation.
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    virtual void RecalcLayout(BOOL notify = TRUE);

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void PostNcDestroy() override;
    void OnClose() override;

private:
    CWnd* m_pOwner = nullptr;
};
