// A grid whose row selection, end of editing and right clicks go to a handler; the selected
// row is highlighted.
#pragma once

#include "uicontrols/ExtGridBase.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API AExtGridCtrlNotificationHandler
{
public:
    virtual ~AExtGridCtrlNotificationHandler() = default;
    // Control id, the new selected row, the old one (-1 for none).
    virtual void GridFocusChanged(int id, int newRow, int oldRow) = 0;
    // True accepts the edited text, false gives the old one back.
    virtual bool GridEndEdit(int id, int row, int col, CString text) = 0;
    virtual void GridRClick(int id, int row) = 0;
};

class UICONTROLS_API CExtGridCtrl : public CExtGridBase
{
public:
    // The handler is not owned and must outlive the grid's window; null tells nobody.
    explicit CExtGridCtrl(AExtGridCtrlNotificationHandler* handler = nullptr);

    // Selects the row as if the grid had reported the focus cell (row, col).
    void SelectRowEx(int row, int col);
    int GetSelectedRow() const { return m_nSelectedRow; }

protected:
    void OnCellSelected(int row, int col) override { SelectRow(row, col); }
    bool OnEndEdit(int row, int col) override;
    void OnRightClick(int row, int col) override;

private:
    void SelectRow(int row, int col);

    AExtGridCtrlNotificationHandler* m_pHandler;
};
