/*
 * Lays out a grid of pane windows and lets the user drag the bars between its columns.
 * CreateStatic makes the empty grid and its window, then CreateView fills one cell at a time. A
 * new pane, a resize and a drag all end in RecalcLayout, which turns the wanted widths into
 * current ones. Painting and hit-testing read the current widths, so the bars are drawn and found
 * where the panes leave room. A drag lasts from button down until button up or loss of capture.
 */
#include "ui/CSplitterWnd.h"
#include "ui/CPaintDC.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

CSplitterWnd::~CSplitterWnd()
{
    // The window goes first, and its child windows with it, while the pane objects still exist to
    // receive their last messages.
    if (m_hWnd) DestroyWindow();
    m_panes.clear();
}

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id)
{
    // The limit of 16 keeps pane ids distinct: they are built as row * 16 + col, so a column 16 in
    // row 0 would share its id with row 1, column 0.
    if (!parent || rows < 1 || cols < 1 || rows > 16 || cols > 16 || m_hWnd) return FALSE;
    m_nRows = rows;
    m_nCols = cols;
    // The arrays are sized before the window is made, since creation can already bring OnSize and
    // with it a layout that indexes them.
    m_columns.assign(cols, SColumn{});
    m_rowHeights.assign(rows, 0);
    m_panes.clear();
    m_panes.resize((size_t)rows * cols);
    CRect rect;
    parent->GetClientRect(&rect);
    return CreateEx(0, AfxRegisterWndClass(0), L"", style | WS_CHILD, rect, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* viewClass, SIZE sizeInit,
                              CCreateContext*)
{
    if (!m_hWnd || row < 0 || col < 0 || row >= m_nRows || col >= m_nCols || !viewClass) return FALSE;
    std::unique_ptr<CObject> object(viewClass->CreateObject());
    auto* view = dynamic_cast<CWnd*>(object.get());
    // An object that is not a window is still held by the first pointer, which deletes it on this
    // return.
    if (!view) return FALSE;
    object.release();
    std::unique_ptr<CWnd> pane(view);
    // The view created last in a column decides the column's width, whatever the other rows asked
    // for.
    m_columns[col].ideal = std::max(0, (int)sizeInit.cx);
    const CRect rect(0, 0, std::max(0, (int)sizeInit.cx), std::max(0, (int)sizeInit.cy));
    if (!pane->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, this, IdFromRowCol(row, col))) return FALSE;
    m_panes[(size_t)row * m_nCols + col] = std::move(pane);
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols) return nullptr;
    return m_panes[(size_t)row * m_nCols + col].get();
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = cxMin = 0;
    if (col < 0 || col >= m_nCols) return;
    cxCur = m_columns[col].current;
    cxMin = m_columns[col].minimum;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= m_nCols) return;
    m_columns[col].ideal = std::max(0, cxIdeal);
    m_columns[col].minimum = std::max(0, cxMin);
}

void CSplitterWnd::RecalcLayout()
{
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    // Every column but the last gets what it asks for while there is room, none less than its
    // least width unless the window is narrower; the last one takes the rest.
    int x = 0;
    // With a client width of 300, two columns and an ideal of 100, the first gets 100 and the last
    // 300 - 107 = 193. At a width of 80 the first is cut to 73 and the last gets 0.
    for (int c = 0; c < m_nCols; ++c)
    {
        SColumn& column = m_columns[c];
        const int room = std::max(0, (int)client.right - x);
        if (c == m_nCols - 1)
            column.current = room;
        else
            column.current = std::min(std::max(column.ideal, column.minimum), std::max(0, room - kBarWidth));
        x += column.current + kBarWidth;
    }
    // Rows share the height left after the bars, and the last takes the rounding: a height of 201
    // with three rows leaves 187, giving 62, 62 and 63.
    const int height = std::max(0, (int)client.bottom - (m_nRows - 1) * kBarWidth);
    int y = 0;
    for (int r = 0; r < m_nRows; ++r)
    {
        m_rowHeights[r] = r == m_nRows - 1 ? std::max(0, (int)client.bottom - y) : height / m_nRows;
        int left = 0;
        for (int c = 0; c < m_nCols; ++c)
        {
            // A cell without a view keeps its space but has nothing to move.
            if (CWnd* pane = GetPane(r, c); pane && pane->m_hWnd)
                pane->MoveWindow(left, y, m_columns[c].current, m_rowHeights[r]);
            left += m_columns[c].current + kBarWidth;
        }
        y += m_rowHeights[r] + kBarWidth;
    }
    Invalidate();
}

int CSplitterWnd::BarAt(CPoint point) const
{
    int x = 0;
    for (int c = 0; c + 1 < m_nCols; ++c)
    {
        x += m_columns[c].current;
        // The right edge is exclusive: after a column 100 wide the bar covers x from 100 to 106.
        if (point.x >= x && point.x < x + kBarWidth) return c;
        x += kBarWidth;
    }
    return -1;
}

BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd* parent = GetParent();
    return parent ? parent->OnCommand(wParam, lParam) : FALSE;
}

BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The pane has had its reflection here; the parent takes the notification as its own.
    CWnd* parent = GetParent();
    return parent ? parent->OnNotify(wParam, lParam, result) : FALSE;
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, so that the bars do not flicker before OnPaint fills them.
    return TRUE;
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    int x = 0;
    for (int c = 0; c + 1 < m_nCols; ++c)
    {
        x += m_columns[c].current;
        dc.FillSolidRect(x, 0, kBarWidth, client.Height(), GetSysColor(COLOR_BTNFACE));
        dc.FillSolidRect(x + kBarWidth - 1, 0, 1, client.Height(), GetSysColor(COLOR_BTNSHADOW));
        x += kBarWidth;
    }
}

BOOL CSplitterWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The window under the pointer is the splitter itself only outside the panes, so the panes
    // keep their own cursors.
    if (wnd == this && (m_nTracking >= 0 || BarAt(point) >= 0))
    {
        ::SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    const int bar = BarAt(point);
    if (bar < 0) return;
    int x = 0;
    for (int c = 0; c < bar; ++c)
        x += m_columns[c].current + kBarWidth;
    m_nTracking = bar;
    // Remembers where in the bar it was gripped, so it does not jump: with a column 100 wide, a
    // press at 103 gives offset 3, and moving to 153 asks for a width of 150.
    m_nTrackOffset = point.x - (x + m_columns[bar].current);
    // With the capture, moves still arrive here when the pointer is over a pane or outside the
    // window.
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_nTracking < 0) return;
    int x = 0;
    for (int c = 0; c < m_nTracking; ++c)
        x += m_columns[c].current + kBarWidth;
    // Only the wish is stored; RecalcLayout holds it to the minimum and the room there is.
    m_columns[m_nTracking].ideal = std::max(0, (int)point.x - m_nTrackOffset - x);
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_nTracking < 0) return;
    OnMouseMove(flags, point);
    // Cleared before the release, which itself brings OnCaptureChanged.
    m_nTracking = -1;
    ::ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(CWnd*)
{
    // When another window takes the capture, the drag ends at the width reached so far.
    m_nTracking = -1;
}
