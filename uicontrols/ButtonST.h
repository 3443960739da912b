// The owner-drawn button of the button kit: background, border, icon and caption drawn by the
// button itself, push-like check boxes, the shared icons and the click handler.
#pragma once

#include "gfx/Icon.h"
#include "ui/CButton.h"
#include "uicontrols/SharedIconList.h"
#include "uicontrols/ThemeHelperST.h"
#include "uicontrols/UiControlsApi.h"

// Told of every click of a button constructed with it; never owned by the button.
class UICONTROLS_API AButtonSTNotificationHandler
{
public:
    virtual ~AButtonSTNotificationHandler() = default;
    virtual void OnButtonClicked(int id) = 0;
};

class UICONTROLS_API CButtonST : public CButton
{
public:
    // The colours of SetColor: background and text while the mouse is on the button (or it is
    // pressed), while it is elsewhere, and while the button has the focus.
    enum EColor : BYTE
    {
        COLOR_BK_IN,
        COLOR_FG_IN,
        COLOR_BK_OUT,
        COLOR_FG_OUT,
        COLOR_BK_FOCUS,
        COLOR_FG_FOCUS,
        COLOR_COUNT
    };

    explicit CButtonST(AButtonSTNotificationHandler* handler = nullptr);

    // Loads every shared icon whose handle is still null from the resources of the library.
    static void LoadIcons();

#define STV_DECLARE_SHARED_ICON(name, id, big) static HICON name;
    STV_SHARED_ICONS(STV_DECLARE_SHARED_ICON)
#undef STV_DECLARE_SHARED_ICON

    // The theme object every button adopts at construction; made by the library's set-up.
    static CThemeHelperST* pLocalTheme;

    // The icon shown while the mouse is on the button and the one shown otherwise (null: the
    // first one always); null for both removes the icon. The button never destroys them.
    void SetIcon(HICON iconIn, HICON iconOut = nullptr);
    void SetFlat(BOOL flat = TRUE, BOOL repaint = TRUE);
    void DrawBorder(BOOL enable = TRUE, BOOL repaint = TRUE);
    // FALSE for a colour index out of EColor.
    BOOL SetColor(BYTE index, COLORREF colour, BOOL repaint = TRUE);
    BOOL GetColor(BYTE index, COLORREF* colour) const;
    // The system's button face and text colours in every slot.
    void SetDefaultColors(BOOL repaint = TRUE);
    // Check state of a push-like check box (a button attached with a check-box style).
    void SetCheck(int check, BOOL repaint = TRUE);
    int GetCheck() const
    {
        return m_nCheck;
    }

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // The drawing steps, in this order of the table of virtual operations.
    virtual DWORD OnDrawBackground(CDC* dc, CRect* rect);
    virtual DWORD OnDrawBorder(CDC* dc, CRect* rect);
    // Measures the caption: on return the rectangle has the size the caption needs and the same
    // top-left corner.
    virtual void DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const;
    virtual void DrawItemHook_DrawText(CDC* dc, wchar_t const* text, CRect const& rect) const;
    // No bitmaps in this kit: nothing is drawn.
    virtual void DrawTheBitmap(CDC* dc, BOOL hasTitle, RECT* item, CRect* caption, BOOL pressed,
                               BOOL disabled);
    // Draws the icon and leaves the caption the room beside it.
    virtual void DrawTheIcon(CDC* dc, BOOL hasTitle, RECT* item, CRect* caption, BOOL pressed, BOOL disabled);
    virtual void DrawTheText(CDC* dc, LPCTSTR title, RECT* item, CRect* caption, BOOL pressed, BOOL disabled);

    // The kit's handling of the button's messages; buttons derived from the kit route to them.
    void PreSubclassWindow() override;
    UINT OnGetDlgCode() override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnEnable(BOOL enable) override;
    void OnSysColorChange() override;
    HBRUSH CtlColor(CDC* dc, UINT kind) override;
    // WM_ACTIVATE: a deactivation ends the hovering.
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    LRESULT OnSetCheck(WPARAM check, LPARAM);
    LRESULT OnGetCheck(WPARAM, LPARAM);
    // Keeps the button owner-drawn and remembers whether it is the default button.
    LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Ends the hovering and repaints.
    void CancelHover();
    void Repaint(BOOL repaint)
    {
        if (repaint && m_hWnd) Invalidate();
    }

    AButtonSTNotificationHandler* m_pNotificationHandler;
    CThemeHelperST* m_pTheme;
    // Set by buttons that leave the dialog code, style and check-state messages to the platform
    // button.
    BOOL m_bPlatformButtonMessages = FALSE;
    BOOL m_bIsFlat = FALSE;
    BOOL m_bDrawBorder = TRUE;
    BOOL m_bIsCheckBox = FALSE;
    BOOL m_bIsDefault = FALSE;
    BOOL m_bMouseOnButton = FALSE;
    BOOL m_bIsPressed = FALSE;
    BOOL m_bIsFocused = FALSE;
    BOOL m_bIsDisabled = FALSE;
    int m_nCheck = 0;
    HICON m_hIconIn = nullptr;
    HICON m_hIconOut = nullptr;
    // Where a pressed button moves its caption and icon.
    CPoint m_ptPressedOffset{1, 1};
    COLORREF m_crColors[COLOR_COUNT] = {};
};
