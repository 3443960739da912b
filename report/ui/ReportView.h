// The report's paged view: the report as sheets of paper in a fixed order of table types, one or
// several sheets at a time. It keeps every table of the report prepared for paging, runs their
// page breaking, prints the report through the print framework after checking the paper margins
// against the printer's printable area, and owns the thread that draws page headers.
#pragma once

#include "report/model/Izvestaj.h"
#include "report/tables/CrtezTabele.h"
#include "report/ui/ReportGraphicThread.h"
#include "coresvc/OCArray.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "settings/PodaciSpecifikacije.h"
#include "ui/CView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

class CRepZaglavljeRenderThread;
class CSingleThreadProgress;

// The table types in the order the view shows their pages; the specifier, BAMTEC and
// mesh-in-section tables have no place in it.
constexpr int kBrojTipovaUPoretku = 12;
std::array<int, kBrojTipovaUPoretku> GetReportTypeOrder(bool barRecapFirst, bool meshRecapFirst);

// The pages of a report numbered from 0: type by type in the view's order, table by table,
// page by page. Counts: per table type, the page count of each of its tables.
class CReportPageOrder
{
public:
    using Counts = std::array<std::vector<int>, kBrojTipovaTabela>;

    CReportPageOrder(const Counts& counts, bool barRecapFirst, bool meshRecapFirst);

    // The sum over all tables, at least 1.
    int GetPageCount() const;
    // False for a page before the first or beyond the last page of a table.
    bool FindPage(int page, int& type, int& pageInTable, int& index) const;
    // The inverse of FindPage; false for a negative page, a type outside 0 to 14 or a result
    // outside the report's pages.
    bool GetReportPage(int type, int pageInTable, int index, int& page) const;

private:
    const Counts& m_counts;
    std::array<int, kBrojTipovaUPoretku> m_order;
};

// Progress of a breaking run: a progress window over the report when the run has steps.
class CPrelamanjeProgressController : public AProgressController
{
public:
    // A window titled "Prelamanje izvestaja u toku..." over the parent when total is above 0.
    CPrelamanjeProgressController(int total, HWND parent);
    ~CPrelamanjeProgressController() override;
    CPrelamanjeProgressController(const CPrelamanjeProgressController&) = delete;
    CPrelamanjeProgressController& operator=(const CPrelamanjeProgressController&) = delete;

    // Moves the window to the per cent done, at most 100; always true.
    bool Step(int n) override;
    bool HasProgressWindow() const { return m_pProgress != nullptr; }
    // The per cent the window shows.
    int GetPercent() const;

private:
    int m_nTotal = 0;
    int m_nDone = 0;
    CSingleThreadProgress* m_pProgress = nullptr;
};

class CReportView : public CView
{
    DECLARE_DYNCREATE(CReportView)

public:
    // Takes the time stamp, starts the header render thread and breaks all tables of the report
    // window's report. The sheets are drawn on a grey background by the view's drawing thread.
    CReportView();
    ~CReportView() override;

    // ---- Pages ----
    int GetPageCount() const;
    // First and last shown page from 0; false, with the whole report, when it has fewer pages
    // than are shown per screen.
    bool GetShownPageRange(int& first, int& last) const;
    // False, nothing changed, for a page the report does not have; else whether the page lay
    // outside the range shown before.
    bool SetFirstShownPage(int page);
    void ShowPage(int page);
    bool CanPageUp() const;
    bool CanPageDown() const;
    void PageUp();
    void PageDown();
    void FirstPage();
    void LastPage();
    void SetPagesPerScreen(int n);
    bool FindPage(int page, int& type, int& pageInTable, int& index) const;
    bool GetReportPage(int type, int pageInTable, int index, int& page) const;
    void UpdateScrollRange();
    // 1 regenerates, 2 zooms to all and regenerates, 3 lets the drawing zoom to all; any other
    // repaints.
    void Redraw(int kind);
    int GetFirstShownPage() const { return m_nFirstShownPage; }

    // ---- Zoom and pan ----
    // The world window before goes on the extents stack.
    void ZoomAll();
    // The window zoom, whose two corners the user picks in the view.
    void ZoomWindow();
    void ZoomPrevious();
    void ToggleDynamicZoom();
    void ToggleDynamicPan();
    // No command of the command bar runs.
    bool IsIdle() const;
    bool CanZoomPrevious() const;

    // ---- Drawing ----
    CCmndGfxContext& GetGfxContext() { return m_gc; }
    CCmndBar& GetCmndBar() { return m_cmndBar; }
    CReportGraphicThread& GetGraphicThread() { return m_thread; }
    // Held shared by a drawing pass from its start to its end; the main thread holds it
    // exclusively while it changes the layouts, the report, the settings or the header thread.
    std::shared_mutex& GetDrawLock() const { return m_drawLock; }
    std::unique_lock<std::shared_mutex> LockForChange() const { return std::unique_lock(m_drawLock); }
    // Ends the drawing thread (the window is closing); the view draws nothing more.
    void StopDrawing() { m_thread.Stop(); }

    // ---- Breaking, printing, headers ----
    // Prepares and breaks every table again when the settings' widths or heights, the report's
    // shown chapters or the formats changed; tells which tables could not be broken.
    void BreakAllTables();
    // Takes the time stamp and prints through the print framework.
    void Print();
    void StartHeaderRenderThread();
    // True when the thread ended (or none ran).
    bool StopHeaderRenderThread();
    bool HasHeaderRenderThread() const { return m_pHeaderRenderThread != nullptr; }
    CRepZaglavljeRenderThread* GetHeaderRenderThread() const { return m_pHeaderRenderThread; }

    // The page counts of the prepared tables as the last breaking run left them.
    const CReportPageOrder::Counts& GetTablePageCounts() const { return m_pageCounts; }
    void SetTablePageCounts(const CReportPageOrder::Counts& counts)
    {
        const auto zakljucano = LockForChange();
        m_pageCounts = counts;
    }

    // Set by the format dialogs when a table format changed; forces every later breaking run.
    bool m_bFormatsChanged = false;
    CRepZaglavljeRenderThread* m_pHeaderRenderThread = nullptr;
    // Index: table type; entry j belongs to table j of that type.
    OCArray<CCrtezTabele> m_layouts[kBrojTipovaTabela];
    // Seconds since 1970: the time and date of printed headers.
    int64_t m_timeStamp = 0;
    int32_t m_nFirstShownPage = 0;
    int32_t m_nPagesPerScreen = 1;
    // Of the settings' groups 2, 0 and 3, and of the report's group 3.
    uint32_t m_nCrcHorizontalno = 0;
    uint32_t m_nCrcSadrzaj = 0;
    uint32_t m_nCrcVertikalno = 0;
    uint32_t m_nCrcPrikazano = 0;

    void OnDraw(CDC* dc) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;

private:
    CReportPageOrder Order() const;

    CReportPageOrder::Counts m_pageCounts;
    CCmndBar m_cmndBar{nullptr, 50};
    CCmndManager m_manager;
    CGlobalGraphObj m_ggo;
    CCmndGfxContext m_gc;
    mutable std::shared_mutex m_drawLock;
    CReportGraphicThread m_thread;
};

// The smallest margins a printer prints, in metres on the paper of the width and height, from its
// unprintable offsets, whole page and printable size in device pixels.
struct SNajmanjeMargine
{
    double top = 0, bottom = 0, left = 0, right = 0;
};
SNajmanjeMargine GetSmallestMargins(double width, double height, int offsetX, int offsetY, int physicalWidth,
                                    int physicalHeight, int horzRes, int vertRes);
