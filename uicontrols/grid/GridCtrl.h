// The grid control: rows and columns of cells, the first rows and columns fixed as headers, a
// focus cell moved by keys and clicks, in-place editing, and notifications to the parent. The
// window class is "MFCGridCtrl", so that dialog templates can hold a grid that the dialog then
// subclasses. Additions of this system: a unit per column, header texts with the unit, ignoring
// the right mouse button, Enter acting as Tab, and a hook called when the focus cell changes.
#pragma once

#include "uicontrols/grid/CellRange.h"
#include "uicontrols/grid/GridCell.h"

#include "coresvc/ComplexUnit.h"
#include "ui/CWnd.h"
#include "ui/CommonControls.h"

#include <map>
#include <memory>
#include <vector>

class CImageList;
class CInPlaceEdit;

#define GRIDCTRL_CLASSNAME L"MFCGridCtrl"

// Notifications to the parent (WM_NOTIFY with NM_GRIDVIEW, or GV_DISPINFO for the label edits).
#define GVN_SELCHANGING (0u - 100u)
#define GVN_SELCHANGED (0u - 101u)
#define GVN_BEGINLABELEDIT (0u - 175u)
#define GVN_ENDLABELEDIT (0u - 176u)

// Fields of GV_ITEM.
#define GVIF_TEXT 0x0001
#define GVIF_IMAGE 0x0002
#define GVIF_PARAM 0x0004
#define GVIF_STATE 0x0008
#define GVIF_BKCLR 0x0010
#define GVIF_FGCLR 0x0020
#define GVIF_FORMAT 0x0040

// The id of the in-place editors.
#define IDC_INPLACE_CONTROL 8

// Row and column first, so that a GV_DISPINFO read as NM_GRIDVIEW gives the cell.
struct GV_ITEM
{
    int row = -1;
    int col = -1;
    UINT mask = 0;
    UINT nState = 0;
    UINT nFormat = 0;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    LPARAM lParam = 0;
    CString strText;
};

struct GV_DISPINFO
{
    NMHDR hdr;
    GV_ITEM item;
};

struct NM_GRIDVIEW
{
    NMHDR hdr;
    int iRow;
    int iColumn;
};

class UICONTROLS_API CGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGridCtrl)

public:
    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~CGridCtrl() override;

    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    // Created in place of the parent's control nID, which goes; its height cut to whole rows of
    // the default height, plus 5 pixels.
    BOOL CreateInPlaceOf(CWnd* parent, UINT nID, DWORD dwStyle);

    // Size of the grid. Fixed rows and columns come first; counts below the fixed ones grow them.
    int GetRowCount() const { return (int)m_cells.size(); }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowCount(int nRows);
    // Leaves the fixed rows only.
    void DeleteNonFixedRows() { SetRowCount(GetFixedRowCount()); }
    BOOL SetColumnCount(int nCols);
    BOOL SetFixedRowCount(int nFixedRows);
    BOOL SetFixedColumnCount(int nFixedCols);
    int GetRowHeight(int nRow) const;
    BOOL SetRowHeight(int nRow, int height);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int width);

    // Contents of the cells; false (or empty) for a cell outside the grid.
    BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
    CString GetItemText(int nRow, int nCol) const;
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;
    BOOL SetItemImage(int nRow, int nCol, int iImage);
    int GetItemImage(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    UINT GetItemFormat(int nRow, int nCol) const;
    // CLR_DEFAULT gives the cell back the default cell's colour.
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    BOOL SetItemFont(int nRow, int nCol, const LOGFONTW* plf);

    // The cell, owned by the grid; null outside the grid.
    CGridCellBase* GetCell(int nRow, int nCol) const;
    // Replaces the cell with a new one of the class, which takes the old one's contents.
    BOOL SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass);
    // The class of the cells made from now on.
    BOOL SetDefaultCellType(const CRuntimeClass* pRuntimeClass);
    const CRuntimeClass* GetDefaultCellType() const { return m_pRtcDefault; }
    // The default cells: normal, fixed row, fixed column, fixed row and column.
    CGridDefaultCell* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;

    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    CImageList* GetImageList() const { return m_pImageList; }
    // Whether cells may be edited in place at all.
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }

    BOOL IsValid(int nRow, int nCol) const
    {
        return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < m_nCols;
    }
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }

    // Moves the focus; a new valid cell notifies (GVN_SELCHANGED, then SelchangeNotification),
    // the same cell nothing. Returns the previous focus cell.
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int nRow, int nCol) { return SetFocusCell(CCellID(nRow, nCol)); }
    CCellID GetFocusCell() const { return m_idCurrentCell; }

    // Scrolls so that the cell shows.
    void EnsureVisible(CCellID cell) { EnsureVisible(cell.row, cell.col); }
    void EnsureVisible(int nRow, int nCol);
    BOOL IsCellVisible(int nRow, int nCol) const;
    // The cell's rectangle in client coordinates; false when it is not shown.
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect) const;
    // The cell under the client point; (-1, -1) outside the cells.
    CCellID GetCellFromPt(CPoint point) const;

    // List mode: a click selects the whole row of non-fixed cells (Ctrl adds or removes a row,
    // Shift extends from the focus row) unless single-row selection keeps it to one row; every
    // click on a cell tells the parent (NM_CLICK) after the focus moved.
    void SetListMode(BOOL enable = TRUE) { m_bListMode = enable; }
    BOOL GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(BOOL single = TRUE) { m_bSingleRowSelection = single; }
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection; }
    // The selection becomes the cells of the range (none for an invalid one).
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE,
                          BOOL bSelectCells = TRUE);
    int GetSelectedCount() const;
    BOOL IsCellSelected(int nRow, int nCol) const { return (GetItemState(nRow, nCol) & GVIS_SELECTED) != 0; }
    // The height of new rows.
    int GetDefCellHeight() const { return m_cellDefault.GetHeight(); }
    void SetDefCellHeight(int height) { m_cellDefault.SetHeight(height); }

    // Holds the painting; allowing it again repaints the whole grid.
    void SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars = FALSE);
    BOOL RedrawCell(int nRow, int nCol, CDC* pDC = nullptr);
    BOOL RedrawCell(const CCellID& cell, CDC* pDC = nullptr) { return RedrawCell(cell.row, cell.col, pDC); }

    // Units of columns.
    void SetColComplexUnit(int nCol, const CComplexUnit& unit);
    void SetColComplexUnit(int nCol);
    void ResetAllComplexUnits();
    int GetColComplexUnit(int nCol, CComplexUnit& unit) const;
    // The header of the column (row 0): the translated text, with the unit's symbol in brackets
    // when a unit is given; the unit is stored for the column, or removed for null.
    void SetColDescription(int nCol, CComplexUnit* pUnit, CString text);
    // Non-zero: the release of the right button does nothing.
    void SetNeReagujNaDesniKlik(int ignore) { m_bNeReagujNaDesniKlik = ignore; }
    int GetNeReagujNaDesniKlik() const { return m_bNeReagujNaDesniKlik; }
    // Non-zero: Enter moves as Tab over editable cells, wrapping within the row.
    void SetEnterIsTab(int enterIsTab) { m_bEnterIsTab = enterIsTab; }
    int GetEnterIsTab() const { return m_bEnterIsTab; }
    // FALSE: Tab is left to the dialog, which moves the focus to its next control.
    void SetHandleTabKey(BOOL handle = TRUE) { m_bHandleTabKey = handle; }
    BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    // FALSE: clicks move the focus cell and select no cells; the selection is cleared.
    void EnableSelection(BOOL enable = TRUE);
    BOOL IsSelectable() const { return m_bEnableSelection; }
    // Switches of features this grid does not draw (sizing by the mouse, title tips, the
    // highlighted headers of the focus cell); kept for the callers that set them.
    void SetColumnResize(BOOL allow = TRUE) { m_bAllowColumnResize = allow; }
    BOOL GetColumnResize() const { return m_bAllowColumnResize; }
    void SetRowResize(BOOL allow = TRUE) { m_bAllowRowResize = allow; }
    BOOL GetRowResize() const { return m_bAllowRowResize; }
    void EnableTitleTips(BOOL enable = TRUE) { m_bTitleTips = enable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    void SetTrackFocusCell(BOOL track) { m_bTrackFocusCell = track; }
    BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }

    // Starts the in-place edit of the cell (nChar: the typed character, or 0).
    virtual void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar);
    // The end of an in-place edit with the text: put into the cell, validated by the cell, then
    // GVN_ENDLABELEDIT; a refusal or -1 gives the old text back.
    virtual void OnEndEditCell(int nRow, int nCol, CString str);
    virtual BOOL ValidateEdit(int nRow, int nCol, LPCTSTR str);
    // The in-place editor ended: the key that ended it (0: the focus left), or cancelled by Escape.
    void OnEndInPlaceEdit(int nRow, int nCol, const CString& text, UINT nLastKey, bool shift, bool cancelled);

    // Called after GVN_SELCHANGED when SetFocusCell moved the focus to a valid cell.
    virtual void SelchangeNotification(int nRow, int nCol);

protected:
    LRESULT SendMessageToParent(int nRow, int nCol, UINT nMessage) const;
    // The cell that the key moves the focus to from the cell; the cell itself when it stays.
    CCellID NextCell(CCellID from, UINT nKey, bool shift) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    UINT OnGetDlgCode() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;

private:
    std::unique_ptr<CGridCellBase> CreateCell(int nRow, int nCol) const;
    DWORD FixedState(int nRow, int nCol) const;
    void UpdateFixedStates();
    CCellID TabTarget(CCellID from, bool back) const;
    bool IsTabStop(int nRow, int nCol) const;
    CPoint CellOrigin(int nRow, int nCol, const CRect& rect, CPoint point) const;
    void SetDefaultFonts(const LOGFONTW& lf);

    std::vector<std::vector<std::unique_ptr<CGridCellBase>>> m_cells;
    int m_nCols = 0;
    int m_nFixedRows = 0;
    int m_nFixedCols = 0;
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    const CRuntimeClass* m_pRtcDefault;
    mutable CGridDefaultCell m_cellDefault, m_cellFixedRowDef, m_cellFixedColDef, m_cellFixedRowColDef;
    CImageList* m_pImageList = nullptr;
    BOOL m_bEditable = TRUE;
    BOOL m_bAllowDraw = TRUE;
    CCellID m_idCurrentCell;
    // The first non-fixed row and column shown.
    int m_nTopRow = 0;
    int m_nLeftCol = 0;
    // The left button went down on the focus cell: its release starts editing.
    CCellID m_idClickDown;
    bool m_bClickOnFocus = false;
    std::map<int, CComplexUnit> m_colUnits;
    int m_bNeReagujNaDesniKlik = 0;
    int m_bEnterIsTab = 0;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bAllowColumnResize = TRUE;
    BOOL m_bAllowRowResize = TRUE;
    BOOL m_bTitleTips = TRUE;
    BOOL m_bTrackFocusCell = TRUE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;

private:
    // The row of non-fixed cells selected or cleared.
    void SelectRowCells(int nRow, bool select);
    void ListModeClick(CCellID cell);
};
