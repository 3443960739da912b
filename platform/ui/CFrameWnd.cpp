#include "ui/CFrameWnd.h"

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
        r = RECT{owner.left, owner.top, owner.left + 1024, owner.top + 768};
    }
    return CreateEx(exStyle, className && *className ? className : L"StavrixFrame", title, style & ~WS_CHILD,
                    r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr);
}

namespace
{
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
    delete this;
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}
