// A grid whose cell selection, end of editing and right clicks go to a handler; the selected
// row and column are highlighted as a cross over the rows' own colours, which may give the
// first data rows a header colour.
#pragma once

#include "uicontrols/ExtGridBase.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API AExtGridCtrl2NotificationHandler
{
public:
    // Control id, the new selected cell, the old one ((-1, -1) for none).
    virtual void GridFocusChanged(int id, CCellID newCell, CCellID oldCell) = 0;
    virtual bool GridEndEdit(int id, CCellID cell, CString text) = 0;
    virtual void GridRClick(int id, CCellID cell) = 0;

protected:
    ~AExtGridCtrl2NotificationHandler() = default;
};

class UICONTROLS_API AExtGridCtrl2ExtraHeaderSupport
{
public:
    virtual COLORREF GetExtraHeaderColor() = 0;
    // Rows, from the first non-fixed one, that are extra header rows.
    virtual int GetExtraHeaderRowCount() = 0;
    virtual COLORREF GetRowColor() = 0;

protected:
    ~AExtGridCtrl2ExtraHeaderSupport() = default;
};

class UICONTROLS_API CExtGridCtrl2 : public CExtGridBase
{
public:
    // Neither is owned; the support may be null (white rows).
    explicit CExtGridCtrl2(AExtGridCtrl2NotificationHandler* handler = nullptr,
                           AExtGridCtrl2ExtraHeaderSupport* support = nullptr);

    // Selects the cell and notifies even when it is the selected one (old cell (-1, -1)).
    void SelectCellEx(int row, int col);
    CCellID GetSelectedCell() const { return CCellID(m_nSelectedRow, m_nSelectedCol); }

protected:
    void OnCellSelected(int row, int col) override { SelectCell(row, col); }
    bool OnEndEdit(int row, int col) override;
    void OnRightClick(int row, int col) override;

private:
    void SelectCell(int row, int col);

    AExtGridCtrl2NotificationHandler* m_pHandler;
    AExtGridCtrl2ExtraHeaderSupport* m_pSupport;
    int m_nSelectedCol = -1;
};
