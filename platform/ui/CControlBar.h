// Control bars of the class library, the part that the bars here use: the bar style (CBRS_*),
// the border space around the contents, and the layout and command-update hooks.
#pragma once

#include "classlib/CPoint.h"
#include "ui/CCmdUI.h"
#include "ui/CWnd.h"

#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_BORDER_LEFT 0x0100u
#define CBRS_BORDER_TOP 0x0200u
#define CBRS_BORDER_RIGHT 0x0400u
#define CBRS_BORDER_BOTTOM 0x0800u
#define CBRS_BORDER_ANY 0x0F00u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_SIZE_FIXED 0x0002u
#define CBRS_BORDER_3D 0x00800000u
#define CBRS_ALL 0x0040FFFFu
#define CBRS_NOALIGN 0x00000000u
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

class CFrameWnd;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }

    // The rectangle less the border lines of the bar style (2 pixels each) and the border
    // members: left and right across a horizontal bar, top and bottom along it.
    virtual void CalcInsideRect(CRect& rect, BOOL horz) const;
    // A stretched bar takes the whole length of its side (32767), else no size.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
    DWORD m_dwStyle = 0;
};
