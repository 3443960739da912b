/*
 * Makes the view's window a tree control: Create fills a CREATESTRUCTW, lets PreCreateWindow
 * change or refuse it, then creates the window from it.
 */
#include "ui/CTreeView.h"

IMPLEMENT_DYNAMIC(CTreeView, CView)

BOOL CTreeView::PreCreateWindow(CREATESTRUCTW&)
{
    return TRUE;
}

BOOL CTreeView::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       void*)
{
    CREATESTRUCTW cs{};
    cs.style = (LONG)style;
    cs.lpszClass = L"SysTreeView32";
    cs.lpszName = windowName;
    if (!PreCreateWindow(cs)) return FALSE;
    // Only the class and style are read back from cs; other changes by PreCreateWindow have no
    // effect.
    return CWnd::Create(cs.lpszClass, windowName, (DWORD)cs.style, rect, parent, id);
}
