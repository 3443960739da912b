// The part the two extended grids share: the grid's notifications to its parent come back to
// the grid's own handlers, through a hook on the parent's window procedure that the grid
// installs when it is created; the highlight of the selection.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCtrl.h"

class CExtGridMsgHook;

class UICONTROLS_API CExtGridBase : public CGridCtrl
{
public:
    CExtGridBase();
    ~CExtGridBase() override;

    // Hooks the parent window once: for a grid that a dialog subclasses instead of creating it.
    void InstallMessageHook();

protected:
    // GVN_SELCHANGED, GVN_ENDLABELEDIT (false refuses the text) and NM_RCLICK of the grid, with
    // the cell they name; the parent never gets them.
    virtual void OnCellSelected(int row, int col) = 0;
    virtual bool OnEndEdit(int row, int col) = 0;
    virtual void OnRightClick(int row, int col) = 0;

    int OnCreate(LPCREATESTRUCT cs) override;

    COLORREF m_crHighlight = RGB(224, 224, 255);
    int m_nSelectedRow = -1;

private:
    friend class CExtGridMsgHook;
    CExtGridMsgHook* m_pHook;
};

namespace extgrid
{
// Per channel 255 - min(255, (255 - a) + (255 - b)): a colour darkened by another.
COLORREF Darken(COLORREF a, COLORREF b);
} // namespace extgrid
