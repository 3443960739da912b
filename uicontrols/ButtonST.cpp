/*
 * Draws a push button or push-like check box by itself and tracks the state that decides its look.
 * Attaching the window records the button's original type and switches it to owner-draw; mouse,
 * focus, enable and activation messages then update the hover flag and invalidate. DrawItem
 * refreshes the pressed, focused and disabled flags first, because the background, border, icon
 * and text steps read them. Icons and the theme pointer are static and shared by the buttons.
 */
#include "uicontrols/ButtonST.h"
#include "uicontrols/ResourceScope.h"
#include "os/System.h"
#include "ui/Pictures.h"
#include "ui/System.h"

// Declarations, definitions and the loading table all expand the same icon list, so an icon added
// there appears in all three. Handles start null, which LoadIcons takes as not yet loaded.
#define STV_DEFINE_SHARED_ICON(name, id, big) HICON CButtonST::name = nullptr;
STV_SHARED_ICONS(STV_DEFINE_SHARED_ICON)
#undef STV_DEFINE_SHARED_ICON

CThemeHelperST* CButtonST::pLocalTheme = nullptr;

namespace
{
struct SSharedIcon
{
    // Address of the static member, so that the loading loop can write the handle back.
    HICON* handle;
    UINT id;
};

#define STV_SHARED_ICON_ENTRY(name, id, big) {&CButtonST::name, id},
const SSharedIcon kSharedIcons[] = {STV_SHARED_ICONS(STV_SHARED_ICON_ENTRY)};
#undef STV_SHARED_ICON_ENTRY

} // namespace

// The theme pointer is copied here, so a button constructed before pLocalTheme is set starts
// without a theme.
CButtonST::CButtonST(AButtonSTNotificationHandler* handler)
    : m_pNotificationHandler(handler), m_pTheme(pLocalTheme)
{
    // A themed application draws the button: it starts flat and without a border.
    if (m_pTheme && m_pTheme->IsAppThemed())
    {
        m_bIsFlat = TRUE;
        m_bDrawBorder = FALSE;
    }
    SetDefaultColors(FALSE);
}

void CButtonST::LoadIcons()
{
    CResourceScope scope(AfxGetInstanceHandle());
    for (const SSharedIcon& icon : kSharedIcons)
    {
        // A repeated call skips loaded icons and tries again those that failed before.
        if (*icon.handle) continue;
        LPCWSTR name = MAKEINTRESOURCEW(icon.id);
        HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
        *icon.handle = module ? (HICON)LoadImageW(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR) : nullptr;
    }
}

BOOL CButtonST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    {
        SetFocus();
        if (m_bIsCheckBox)
        {
            // The state flips before the handler is called, so GetCheck already gives the new
            // value there.
            m_nCheck = !m_nCheck;
            Invalidate();
        }
        if (m_pNotificationHandler) m_pNotificationHandler->OnButtonClicked(GetDlgCtrlID());
        // Not handled: the parent gets the click too.
        return FALSE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

void CButtonST::SetIcon(HICON iconIn, HICON iconOut)
{
    m_hIconIn = iconIn;
    m_hIconOut = iconOut;
    Repaint(TRUE);
}

void CButtonST::SetFlat(BOOL flat, BOOL repaint)
{
    m_bIsFlat = flat;
    Repaint(repaint);
}

void CButtonST::DrawBorder(BOOL enable, BOOL repaint)
{
    m_bDrawBorder = enable;
    Repaint(repaint);
}

BOOL CButtonST::SetColor(BYTE index, COLORREF colour, BOOL repaint)
{
    if (index >= COLOR_COUNT) return FALSE;
    m_crColors[index] = colour;
    Repaint(repaint);
    return TRUE;
}

BOOL CButtonST::GetColor(BYTE index, COLORREF* colour) const
{
    if (index >= COLOR_COUNT || !colour) return FALSE;
    *colour = m_crColors[index];
    return TRUE;
}

void CButtonST::SetDefaultColors(BOOL repaint)
{
    // Even slots of EColor are backgrounds and odd ones texts: slot 2, COLOR_BK_OUT, gets the face
    // colour and slot 3, COLOR_FG_OUT, the text colour.
    for (int i = 0; i < COLOR_COUNT; ++i)
        m_crColors[i] = GetSysColor(i % 2 ? COLOR_BTNTEXT : COLOR_BTNFACE);
    Repaint(repaint);
}

void CButtonST::SetCheck(int check, BOOL repaint)
{
    // The check-box flag is set when the window is attached, so a state given earlier is ignored.
    if (!m_bIsCheckBox) return;
    m_nCheck = check ? 1 : 0;
    Repaint(repaint);
}

void CButtonST::PreSubclassWindow()
{
    // The type must be read before BS_OWNERDRAW replaces it. Button types are values within one
    // mask, not separate bits, so the whole mask is cleared first.
    const UINT kind = GetButtonStyle() & BS_TYPEMASK;
    m_bIsCheckBox = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
    m_bIsDefault = kind == BS_DEFPUSHBUTTON;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle((HDC)item->hDC);
    if (!dc) return;
    // A checked box is drawn as pressed for as long as it stays checked.
    m_bIsPressed = (item->itemState & ODS_SELECTED) || (m_bIsCheckBox && m_nCheck);
    m_bIsFocused = (item->itemState & ODS_FOCUS) != 0;
    m_bIsDisabled = (item->itemState & ODS_DISABLED) != 0;

    CRect itemRect(item->rcItem);
    dc->SetBkMode(TRANSPARENT);
    OnDrawBackground(dc, &itemRect);
    OnDrawBorder(dc, &itemRect);

    CString title;
    GetWindowText(title);
    const BOOL hasTitle = !title.IsEmpty();
    // The caption starts as the whole item; the icon step narrows it, so it must run before the
    // text step.
    CRect caption = itemRect;
    DrawTheBitmap(dc, hasTitle, &item->rcItem, &caption, m_bIsPressed, m_bIsDisabled);
    DrawTheIcon(dc, hasTitle, &item->rcItem, &caption, m_bIsPressed, m_bIsDisabled);
    if (hasTitle) DrawTheText(dc, title.GetString(), &item->rcItem, &caption, m_bIsPressed, m_bIsDisabled);

    if (m_bIsFocused && !m_bIsFlat)
    {
        CRect focus = itemRect;
        focus.DeflateRect(3, 3);
        dc->DrawFocusRect(&focus);
    }
}

DWORD CButtonST::OnDrawBackground(CDC* dc, CRect* rect)
{
    COLORREF colour = m_crColors[COLOR_BK_OUT];
    // Hovering or pressing wins over the focus colour, and DrawTheText ranks its colours the same
    // way.
    if (m_bMouseOnButton || m_bIsPressed)
        colour = m_crColors[COLOR_BK_IN];
    else if (m_bIsFocused)
        colour = m_crColors[COLOR_BK_FOCUS];
    dc->FillSolidRect(rect, colour);
    return 0;
}

namespace
{
// A one-pixel frame: the top and left sides in one colour, the bottom and right in the other.
void Frame(CDC* dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.Width() <= 0 || r.Height() <= 0) return;
    dc->FillSolidRect(r.left, r.top, r.Width(), 1, topLeft);
    dc->FillSolidRect(r.left, r.top, 1, r.Height(), topLeft);
    // Drawn after the light sides, so the top-right and bottom-left corner pixels take the second
    // colour.
    dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
    dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
}
} // namespace

DWORD CButtonST::OnDrawBorder(CDC* dc, CRect* rect)
{
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT), shadow = GetSysColor(COLOR_3DSHADOW),
                   dark = GetSysColor(COLOR_3DDKSHADOW);
    CRect inner = *rect;
    inner.DeflateRect(1, 1);
    // The pressed edge appears even with the border switched off; only the raised edges depend on
    // m_bDrawBorder.
    if (m_bIsFlat)
    {
        // Flat: a thin edge only while pressed (sunken) or under the mouse (raised).
        if (m_bIsPressed)
            Frame(dc, *rect, shadow, light);
        else if (m_bMouseOnButton && m_bDrawBorder)
            Frame(dc, *rect, light, shadow);
    }
    else if (m_bIsPressed)
    {
        Frame(dc, *rect, dark, dark);
        Frame(dc, inner, shadow, shadow);
    }
    else if (m_bDrawBorder)
    {
        Frame(dc, *rect, light, dark);
        Frame(dc, inner, GetSysColor(COLOR_3DLIGHT), shadow);
    }
    return 0;
}

void CButtonST::DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const
{
    // DT_CALCRECT only measures: the incoming width is where lines wrap, and the rectangle comes
    // back fitted to the text.
    dc->DrawText(text, -1, &rect, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
}

void CButtonST::DrawItemHook_DrawText(CDC* dc, wchar_t const* text, CRect const& rect) const
{
    CRect r = rect;
    dc->DrawText(text, -1, &r, DT_WORDBREAK | DT_CENTER);
}

void CButtonST::DrawTheBitmap(CDC*, BOOL, RECT*, CRect*, BOOL, BOOL) {}

void CButtonST::DrawTheIcon(CDC* dc, BOOL hasTitle, RECT* item, CRect* caption, BOOL pressed, BOOL disabled)
{
    // The second icon is used only when it exists and the button is neither hovered nor pressed.
    HICON icon = !m_bMouseOnButton && !pressed && m_hIconOut ? m_hIconOut : m_hIconIn;
    SIZE size{};
    if (!icon || !gfx::GetIconSize(icon, size)) return;
    const CRect area(*item);
    // Beside a caption the icon stands at the left edge; alone it is centred.
    CPoint at(hasTitle ? area.left + 3 : area.left + (area.Width() - size.cx) / 2,
              area.top + (area.Height() - size.cy) / 2);
    // With a caption, a 32-pixel icon in an item starting at 0 stands at 3 and the caption begins
    // at 35. The room is taken before the pressed shift, so the shift does not change it.
    if (hasTitle) caption->left = at.x + size.cx;
    // Check boxes do not shift, since their pressed look is a lasting state and not a push.
    if (pressed && !m_bIsCheckBox)
    {
        at.x += m_ptPressedOffset.x;
        at.y += m_ptPressedOffset.y;
    }
    dc->DrawState(at, CSize(size), icon, DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL), (HBRUSH) nullptr);
}

void CButtonST::DrawTheText(CDC* dc, LPCTSTR title, RECT*, CRect* caption, BOOL pressed, BOOL disabled)
{
    CRect area = *caption;
    if (pressed && !m_bIsCheckBox) area.OffsetRect(m_ptPressedOffset.x, m_ptPressedOffset.y);
    CRect text = area;
    DrawItemHook_CalcRect(dc, title, text);
    // Centres the measured text: 50 by 14 pixels in an area of 80 by 20 moves 15 right and 3 down.
    text.OffsetRect((area.Width() - text.Width()) / 2, (area.Height() - text.Height()) / 2);
    dc->SetBkMode(TRANSPARENT);
    if (disabled)
    {
        // Engraved: a highlight one pixel down and right, then the shadow in place.
        text.OffsetRect(1, 1);
        dc->SetTextColor(GetSysColor(COLOR_3DHILIGHT));
        DrawItemHook_DrawText(dc, title, text);
        text.OffsetRect(-1, -1);
        dc->SetTextColor(GetSysColor(COLOR_3DSHADOW));
        DrawItemHook_DrawText(dc, title, text);
        return;
    }
    COLORREF colour = m_crColors[COLOR_FG_OUT];
    if (m_bMouseOnButton || pressed)
        colour = m_crColors[COLOR_FG_IN];
    else if (m_bIsFocused)
        colour = m_crColors[COLOR_FG_FOCUS];
    dc->SetTextColor(colour);
    DrawItemHook_DrawText(dc, title, text);
}

void CButtonST::CancelHover()
{
    // Several messages can end one hover; only the first of them repaints.
    if (!m_bMouseOnButton) return;
    m_bMouseOnButton = FALSE;
    Invalidate();
}

UINT CButtonST::OnGetDlgCode()
{
    if (m_bPlatformButtonMessages) return CButton::OnGetDlgCode();
    if (m_bIsCheckBox) return DLGC_BUTTON;
    // The window style now says owner-draw, so the dialog is told from the remembered flag whether
    // this is the default push button.
    return DLGC_BUTTON | (m_bIsDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void CButtonST::OnKillFocus(CWnd* newWnd)
{
    CButton::OnKillFocus(newWnd);
    CancelHover();
}

void CButtonST::OnMouseMove(UINT flags, CPoint point)
{
    CButton::OnMouseMove(flags, point);
    CRect client;
    GetClientRect(&client);
    // While a press holds the capture, moves outside the button arrive here too and must end the
    // hover.
    if (!client.PtInRect(point) || !IsWindowEnabled())
    {
        CancelHover();
        return;
    }
    // Repaints only on entering, not on every move.
    if (m_bMouseOnButton) return;
    m_bMouseOnButton = TRUE;
    Invalidate();
}

void CButtonST::OnCaptureChanged(CWnd* wnd)
{
    CButton::OnCaptureChanged(wnd);
    CancelHover();
}

void CButtonST::OnEnable(BOOL enable)
{
    CButton::OnEnable(enable);
    if (!enable) CancelHover();
}

void CButtonST::OnSysColorChange()
{
    CButton::OnSysColorChange();
    // Every slot is overwritten, including colours given through SetColor.
    SetDefaultColors();
}

HBRUSH CButtonST::CtlColor(CDC*, UINT)
{
    // The button paints its whole face itself.
    return (HBRUSH)GetStockObject(NULL_BRUSH);
}

void CButtonST::OnActivate(UINT state, CWnd*, BOOL)
{
    // Zero is WA_INACTIVE.
    if (state == 0) CancelHover();
}

LRESULT CButtonST::OnSetCheck(WPARAM check, LPARAM)
{
    SetCheck((int)check);
    return 0;
}

LRESULT CButtonST::OnGetCheck(WPARAM, LPARAM)
{
    return GetCheck();
}

LRESULT CButtonST::OnSetStyle(WPARAM style, LPARAM redraw)
{
    // Dialogs send this message to move the default button. Passing their type through would end
    // the owner drawing, so only the flag keeps it and the platform receives BS_OWNERDRAW.
    m_bIsDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    return DefWindowProc(BM_SETSTYLE, (style & ~(WPARAM)BS_TYPEMASK) | BS_OWNERDRAW, redraw);
}

BOOL CButtonST::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Must come before the switch, which would otherwise answer these three messages from the
    // kit's own state.
    if (m_bPlatformButtonMessages &&
        (message == BM_SETCHECK || message == BM_GETCHECK || message == BM_SETSTYLE))
        return CButton::OnWndMsg(message, wParam, lParam, result);
    switch (message)
    {
    case BM_SETCHECK:
        *result = OnSetCheck(wParam, lParam);
        return TRUE;
    case BM_GETCHECK:
        *result = OnGetCheck(wParam, lParam);
        return TRUE;
    case BM_SETSTYLE:
        *result = OnSetStyle(wParam, lParam);
        return TRUE;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), CWnd::FromHandle((HWND)lParam), HIWORD(wParam));
        *result = 0;
        return TRUE;
    }
    return CButton::OnWndMsg(message, wParam, lParam, result);
}
