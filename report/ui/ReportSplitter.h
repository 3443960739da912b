// The report window's client area: the tree pane on the left, the paged view on the right. The
// tree pane's width is kept in "View Settings" between report windows.
#pragma once

#include "ui/CSplitterWnd.h"

class CReportTree;
class CReportView;

class CReportSplitter : public CSplitterWnd
{
    DECLARE_DYNCREATE(CReportSplitter)

public:
    CReportSplitter() = default;

    // Both panes over the frame's client rectangle: the tree as wide as "SplitterCur" says, a
    // quarter of the rectangle's width without it. The tree is made of the class given (the
    // report tree or one derived from it).
    BOOL CreatePanes(CWnd* frame, const CRect& client, CCreateContext* context,
                     const CRuntimeClass* treeClass = nullptr);
    // Writes the tree column's current and least width as "SplitterCur" and "SplitterMin".
    void StorePosition() const;

    // Null until the panes exist.
    CReportTree* GetReportTree() const { return m_pTree; }
    CReportView* GetReportView() const { return m_pView; }

private:
    CReportTree* m_pTree = nullptr;
    CReportView* m_pView = nullptr;
};
