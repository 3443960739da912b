/*
 * Implements a top-level frame that lays out its own client area. Creation runs OnCreate, which
 * calls OnCreateClient for the inner windows; each resize then runs RecalcLayout, which docks the
 * visible bars and gives the remainder to the pane. Destruction ends in PostNcDestroy, which frees
 * the object.
 */
#include "ui/CFrameWnd.h"
#include "ui/CControlBar.h"
#include "ui/Window.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent, LPCTSTR,
                       DWORD exStyle, void*)
{
    m_pOwner = parent;
    RECT r = rect;
    if (r.left == CW_USEDEFAULT)
    {
        RECT owner{0, 0, 0, 0};
        if (parent && parent->m_hWnd) parent->GetWindowRect(&owner);
        // An owner at 100, 50 gives a frame from 100, 50 to 1124, 818; without an owner window it
        // starts at 0, 0.
        r = RECT{owner.left, owner.top, owner.left + 1024, owner.top + 768};
    }
    // WS_CHILD is removed and no parent is passed, so the window is top-level; the owner is kept
    // only in m_pOwner.
    return CreateEx(exStyle, className && *className ? className : L"StavrixFrame", title, style & ~WS_CHILD,
                    r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr);
}

namespace
{
// Collects the answer of OnUpdateCmdUI. It starts enabled, so a command the frame does not handle
// counts as enabled.
class CStanjeKomande : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        m_bOn = on;
        m_bEnableChanged = TRUE;
    }
    BOOL m_bOn = TRUE;
};
} // namespace

void CFrameWnd::OnUpdateCmdUI(CCmdUI*) {}

BOOL CFrameWnd::IsCommandEnabled(UINT id)
{
    CStanjeKomande ui;
    ui.m_nID = id;
    OnUpdateCmdUI(&ui);
    return ui.m_bOn;
}

void CFrameWnd::PostNcDestroy()
{
    // The frame must therefore be allocated with new and not be used after its window is
    // destroyed.
    delete this;
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    return OnCreateClient(cs, nullptr) ? 0 : -1;
}

void CFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd) return;
    CRect rest;
    GetClientRect(&rest);
    HWND pane = nullptr;
    // Each bar cuts its strip from what earlier ones left: in an 800 by 600 area a 30 high top bar
    // leaves 30 to 600, and a left bar made next starts at 30. The min and max keep the rest from
    // turning negative.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (::GetDlgCtrlID(child) == 0xE900) pane = child;
        auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child));
        // Its own style: the frame itself may not be shown yet.
        if (!bar || !(bar->GetStyle() & WS_VISIBLE)) continue;
        const DWORD align = bar->GetBarStyle() & CBRS_ALIGN_ANY;
        const bool horz = align & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        const CSize size = bar->CalcFixedLayout(TRUE, horz);
        CRect r = rest;
        if (align & CBRS_ALIGN_TOP)
            r.bottom = rest.top = std::min(rest.bottom, rest.top + size.cy);
        else if (align & CBRS_ALIGN_BOTTOM)
            r.top = rest.bottom = std::max(rest.top, rest.bottom - size.cy);
        else if (align & CBRS_ALIGN_LEFT)
            r.right = rest.left = std::min(rest.right, rest.left + size.cx);
        else if (align & CBRS_ALIGN_RIGHT)
            r.left = rest.right = std::max(rest.left, rest.right - size.cx);
        else
            continue;
        bar->MoveWindow(&r);
    }
    // Placed after the loop, since bars that follow the pane among the children still shrink the
    // rest.
    if (pane) ::MoveWindow(pane, rest.left, rest.top, rest.Width(), rest.Height(), TRUE);
}
