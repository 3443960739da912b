// Toolbar of the class library: a control bar of buttons loaded from a toolbar resource (the
// command ids with 0 for a separator, and the bitmap of the same id whose images, one per button,
// stand side by side). A click posts the command to the bar's parent; the arrow of a drop-down
// button (or the whole button without TBSTYLE_EX_DRAWDDARROWS) sends it TBN_DROPDOWN. Buttons
// are enabled as the parent frame says (OnUpdateCmdUI, run before every paint).
#pragma once

#include "gfx/CBitmap.h"
#include "ui/CControlBar.h"
#include "ui/CToolTipCtrl.h"
#include "ui/Pictures.h"

#include <vector>

#define RT_TOOLBAR MAKEINTRESOURCEW(241)
#define AFX_IDW_TOOLBAR 0xE800u

#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_SEP 0x0001u
#define TBSTYLE_CHECK 0x0002u
#define TBSTYLE_DROPDOWN 0x0008u
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_EX_DRAWDDARROWS 0x00000001u
#define TBSTATE_CHECKED 0x01u
#define TBSTATE_PRESSED 0x02u
#define TBSTATE_ENABLED 0x04u
#define TBSTATE_HIDDEN 0x08u
// Button styles of the class library: the control's style in the low word, its state in the high.
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_DROPDOWN MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)

namespace ui
{
// A toolbar resource: its id (that of its bitmap too), the image size and the commands in order,
// 0 for a separator.
struct SToolBarResource
{
    UINT id;
    int width;
    int height;
    const UINT* items;
    int count;
};
// Adds the records to the module's tables (a record replaces one of the same id); a record with
// an image side outside 1 .. 256 or a negative count is refused. Returns the number taken.
int RegisterToolBarResources(HINSTANCE module, const SToolBarResource* bars, int count);
void UnregisterToolBarResources(HINSTANCE module);
} // namespace ui

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar() = default;

    using CWnd::CreateEx;
    // borders: the bar's border members (left, top, right, bottom).
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    // The buttons and images of the toolbar resource, from the module that has its bitmap;
    // FALSE, the bar unchanged, when there is none or the bitmap holds fewer images than buttons.
    BOOL LoadToolBar(UINT resourceId);

    int GetCount() const { return (int)m_buttons.size(); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    // TBBS_ style and state of the button.
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    // The button's rectangle in the bar's client area; empty for a hidden one.
    void GetItemRect(int index, LPRECT rect) const;
    // The index of the shown button under the point, -1 for none.
    int HitTest(CPoint point) const;

    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    DWORD SetExtendedStyle(DWORD exStyle);
    CToolTipCtrl* GetToolTips() const { return m_pToolTip; }
    void SetToolTips(CToolTipCtrl* tip) { m_pToolTip = tip; }

    // The width across a vertical bar, or the height of a horizontal one, with its borders.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;

    // Sides of a button around its image, of a separator, and the drop-down arrow's width.
    static constexpr int kButtonExtra = 7;
    static constexpr int kSeparator = 8;
    static constexpr int kArrow = 12;
    // The colour of a toolbar bitmap that the bar's face shows through.
    static constexpr COLORREF kImageBackground = RGB(192, 192, 192);

private:
    struct SButton
    {
        UINT id = 0;
        UINT style = TBSTYLE_BUTTON;
        UINT state = TBSTATE_ENABLED;
        int image = -1;
        CRect rect;
    };
    bool Horizontal() const { return !(m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)); }
    void Layout();
    bool OnArrow(int index, CPoint point) const;

    std::vector<SButton> m_buttons;
    CBitmap m_images;
    CSize m_image{16, 15};
    DWORD m_dwExStyle = 0;
    DWORD m_dwCtrlStyle = 0;
    CToolTipCtrl* m_pToolTip = nullptr;
    int m_nPressed = -1;
};
