// Status bar of the class library over the status control ("msctls_statusbar32"): panes with an
// indicator id, a style and a width, and a text each. The stretching pane takes what the others
// leave of the bar's width.
#pragma once

#include "ui/CControlBar.h"
#include "ui/StatusBar.h"

#include <vector>

#define SBPS_NORMAL 0x0000u
#define SBPS_NOBORDERS 0x0100u
#define SBPS_POPOUT 0x0200u
#define SBPS_DISABLED 0x04000000u
#define SBPS_STRETCH 0x08000000u
#define AFX_IDW_STATUS_BAR 0xE801u
#define ID_SEPARATOR 0u

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar() = default;

    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id, each of width 0 and no text.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return (int)m_panes.size(); }
    UINT GetItemID(int index) const;
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    // The pane's rectangle in the bar's client area.
    void GetItemRect(int index, LPRECT rect) const;

    // The bar's height of 22 along the whole side.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void OnPaint() override;

private:
    struct Pane
    {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        CString text;
    };
    std::vector<Pane> m_panes;
};
