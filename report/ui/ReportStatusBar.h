// The report window's status bar: the names of the shown tables (stretching), the page numbers
// (170 wide) and the maker's notice (120 wide).
#pragma once

#include "ui/CStatusBar.h"

class CReportStatusBar : public CStatusBar
{
    DECLARE_DYNCREATE(CReportStatusBar)

public:
    CReportStatusBar() = default;

    using CWnd::Create;
    // Docked at the bottom of the frame, with its three panes.
    BOOL Create(CWnd* parent);
    void SetText(const CString& text) { SetPaneText(0, text); }
    // "Strana: first / count", or "Strana: first - last / count" for a screen of several
    // pages (last -1 or equal to first: one page).
    void SetPages(int count, int first, int last);
    static CString PagesText(int count, int first, int last);
};
