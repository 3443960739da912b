// The editor of a grid cell: an edit over the cell that ends on Tab, Enter, the arrow keys or
// the loss of focus (the text kept), or on Escape (cancelled), and tells the grid. It deletes
// itself when its window goes.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "ui/CEdit.h"

class CGridCtrl;

class UICONTROLS_API CInPlaceEdit : public CEdit
{
public:
    // A new editor with the focus over the rectangle of the grid; null when it cannot be made.
    // The typed character (0: none) replaces the text; without it the whole text is selected.
    static CInPlaceEdit* Start(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
                               const CString& text, UINT firstChar);

    // Ends the edit as by the key (0: the focus left).
    void EndEdit(UINT key, bool cancelled);
    // Goes without telling the grid (the grid or the cell goes).
    void Abandon();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override { delete this; }

private:
    CInPlaceEdit(CGridCtrl* grid, int row, int col) : m_pGrid(grid), m_nRow(row), m_nCol(col) {}
    ~CInPlaceEdit() override = default;

    CGridCtrl* m_pGrid;
    int m_nRow;
    int m_nCol;
    bool m_bEnding = false;
};
