// The routing shared by the two extended grids: the grid's notifications to its parent come
// back to the grid's own handlers, through a hook on the parent's window procedure.
#pragma once

#include "uicontrols/grid/GridCtrl.h"

#include "coresvc/MsgHook.h"

namespace extgrid
{
// For WM_NOTIFY with the grid's control id: GVN_ENDLABELEDIT and GVN_SELCHANGED get their
// handler's answer, NM_RCLICK 1, and none of them reaches the parent; anything else goes on.
template <class Grid> LRESULT Route(Grid& grid, CMsgHook& hook, UINT message, LPARAM lParam)
{
    NMHDR* hdr = (NMHDR*)lParam;
    if (message == WM_NOTIFY && hdr && grid.m_hWnd && hdr->idFrom == (UINT_PTR)grid.GetDlgCtrlID())
    {
        LRESULT result = 0;
        switch (hdr->code)
        {
        case GVN_ENDLABELEDIT:
            grid.OnGridEndEdit(hdr, &result);
            return result;
        case GVN_SELCHANGED:
            grid.OnGridSelChanged(hdr, &result);
            return result;
        case NM_RCLICK:
            grid.OnGridRClick(hdr, &result);
            return 1;
        default:
            break;
        }
    }
    return hook.Default();
}

// The hook of a grid of the type.
template <class Grid> class TMsgHook : public CMsgHook
{
public:
    explicit TMsgHook(Grid* grid) : m_pGrid(grid) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM, LPARAM lParam) override
    {
        return Route(*m_pGrid, *this, message, lParam);
    }

private:
    Grid* m_pGrid;
};

// Per channel 255 - min(255, (255 - a) + (255 - b)): a colour darkened by another.
COLORREF Darken(COLORREF a, COLORREF b);
} // namespace extgrid
