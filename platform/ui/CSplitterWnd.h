// Static splitter window of the class library: a grid of panes, each a view created from its
// run-time class, with bars between the columns that the user drags. The last column takes what
// the others leave. Commands and notifications of the panes go on to the splitter's parent.
#pragma once

#include "ui/CWnd.h"

#include <memory>
#include <vector>

#define AFX_IDW_PANE_FIRST 0xE900u
#define AFX_IDW_PANE_LAST 0xE9FFu

class CFrameWnd;

// What a frame hands the views it creates.
struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)

public:
    CSplitterWnd() = default;
    // The panes go with the splitter.
    ~CSplitterWnd() override;

    // rows and columns from 1 to 16.
    BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // The pane's view, made from the class and owned by the splitter, as a visible child with the
    // pane's id; sizeInit.cx is its column's width.
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* viewClass, SIZE sizeInit,
                            CCreateContext* context);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return (int)AFX_IDW_PANE_FIRST + row * 16 + col; }
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }

    // The column's current width as laid out, and its least width.
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    // The width the column asks for and the least it keeps; RecalcLayout applies them.
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    // Places the panes and the bars in the client area.
    virtual void RecalcLayout();
    // Width of a bar between two columns.
    static constexpr int kBarWidth = 7;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    struct SColumn
    {
        int ideal = 0, minimum = 0, current = 0;
    };
    // The column whose bar (to its right) holds the point, -1 for none.
    int BarAt(CPoint point) const;

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<SColumn> m_columns;
    std::vector<int> m_rowHeights;
    std::vector<std::unique_ptr<CWnd>> m_panes; // row by row
    int m_nTracking = -1;                       // the column whose bar is dragged
    int m_nTrackOffset = 0;
};
