// A grid whose row selection, end of editing and right clicks go to a handler; the selected
// row is highlighted.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCtrl.h"

class CExtGridMsgHook;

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

class UICONTROLS_API CExtGridCtrl : public CGridCtrl
{
public:
    // The handler is not owned and must outlive the grid's window; null tells nobody.
    explicit CExtGridCtrl(AExtGridCtrlNotificationHandler* handler = nullptr);
    ~CExtGridCtrl() override;

    // Hooks the parent window once: for a grid that a dialog subclasses instead of creating it.
    void InstallMessageHook();
    // Selects the row as if the grid had reported the focus cell (row, col).
    void SelectRowEx(int row, int col);
    int GetSelectedRow() const { return m_nSelectedRow; }

    void OnGridSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnGridEndEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnGridRClick(NMHDR* pNotifyStruct, LRESULT* pResult);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;

private:
    void SelectRow(int row, int col);

    AExtGridCtrlNotificationHandler* m_pHandler;
    CExtGridMsgHook* m_pHook;
    COLORREF m_crHighlight = RGB(224, 224, 255);
    int m_nSelectedRow = -1;
};
