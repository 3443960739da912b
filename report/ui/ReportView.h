// The report's paged view as the frame sees it: for now a plain child window that answers as for
// a report of one page (the page count can be set), keeps the pages shown per screen and takes
// the paging, zoom and print commands without drawing anything.
#pragma once

#include "ui/CWnd.h"

class CReportView : public CWnd
{
    DECLARE_DYNAMIC(CReportView)

public:
    CReportView() = default;

    int GetPageCount() const { return m_nPageCount; }
    void SetPageCount(int count) { m_nPageCount = count; }
    // First and last shown page, from 0.
    void GetShownPageRange(int& first, int& last) const;
    // The table type of the page, false for a page the report does not have.
    bool FindPage(int page, int& tableType) const;

    // Stores the number of pages per screen and refreshes the frame's status.
    void SetPagesPerScreen(int pages);
    bool CanPageUp() const { return m_nFirstPage > 0; }
    bool CanPageDown() const { return m_nFirstPage + m_nPagesPerScreen < m_nPageCount; }
    void PageUp();
    void PageDown();
    bool IsIdle() const { return true; }
    bool CanZoomPrevious() const { return false; }
    void ZoomAll() {}
    void ZoomWindow() {}
    void ZoomPrevious() {}
    void ToggleDynamicZoom() {}
    void ToggleDynamicPan() {}
    void Print() {}
    bool HasHeaderRenderThread() const { return false; }
    void StopHeaderRenderThread() {}
    void StartHeaderRenderThread() {}
    void BreakAllTables() {}
    void UpdateScrollRange() {}
    void Redraw(int) { Invalidate(); }

    int m_nPagesPerScreen = 1;

private:
    int m_nPageCount = 1;
    int m_nFirstPage = 0;
};
