// Tree view of the class library: a view whose window is a tree control ("SysTreeView32"); the
// control paints it and handles what the view leaves to Default.
#pragma once

#include "ui/CTreeCtrl.h"
#include "ui/CView.h"

class CTreeView : public CView
{
    DECLARE_DYNAMIC(CTreeView)

public:
    CTreeView() = default;

    // The styles of the window before it is made; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    // A window of the tree control's class with the styles PreCreateWindow leaves.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    // The view's window as its tree control.
    CTreeCtrl& GetTreeCtrl() const { return *(CTreeCtrl*)this; }

    void OnDraw(CDC*) override {}
    void OnPaint() override { Default(); }
};
