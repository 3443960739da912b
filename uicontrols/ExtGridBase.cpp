#include "uicontrols/ExtGridBase.h"
#include "coresvc/MsgHook.h"

#include <algorithm>

// For WM_NOTIFY with the grid's control id: GVN_ENDLABELEDIT and GVN_SELCHANGED get their
// handler's answer, NM_RCLICK 1, and none of them reaches the parent; anything else goes on.
class CExtGridMsgHook : public CMsgHook
{
public:
    explicit CExtGridMsgHook(CExtGridBase* grid) : m_pGrid(grid) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM, LPARAM lParam) override
    {
        NMHDR* hdr = (NMHDR*)lParam;
        CExtGridBase& grid = *m_pGrid;
        if (message == WM_NOTIFY && hdr && grid.m_hWnd && hdr->idFrom == (UINT_PTR)grid.GetDlgCtrlID())
        {
            const NM_GRIDVIEW* nm = (const NM_GRIDVIEW*)hdr;
            switch (hdr->code)
            {
            case GVN_ENDLABELEDIT:
                return grid.OnEndEdit(nm->iRow, nm->iColumn) ? 0 : -1;
            case GVN_SELCHANGED:
                grid.OnCellSelected(nm->iRow, nm->iColumn);
                return 1;
            case NM_RCLICK:
                grid.OnRightClick(nm->iRow, nm->iColumn);
                return 1;
            default:
                break;
            }
        }
        return Default();
    }

private:
    CExtGridBase* m_pGrid;
};

CExtGridBase::CExtGridBase() : m_pHook(new CExtGridMsgHook(this)) {}

CExtGridBase::~CExtGridBase()
{
    delete m_pHook;
}

int CExtGridBase::OnCreate(LPCREATESTRUCT cs)
{
    if (CGridCtrl::OnCreate(cs) == -1) return -1;
    InstallMessageHook();
    return 0;
}

void CExtGridBase::InstallMessageHook()
{
    if (!m_pHook->IsHooked())
        if (CWnd* parent = GetParent()) m_pHook->HookWindow(parent);
}

COLORREF extgrid::Darken(COLORREF a, COLORREF b)
{
    auto channel = [](int x, int y) { return 255 - std::min(255, (255 - x) + (255 - y)); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}
