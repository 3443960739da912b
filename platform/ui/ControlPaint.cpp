#include "gfx/UserDraw.h"
#include "ui/Controls.h"
#include "ui/Paint.h"
#include "ui/Pictures.h"
#include "ui/Progress.h"
#include "ui/System.h"
#include "ui/UpDown.h"

#include <algorithm>
#include <cwctype>
#include <string>

namespace
{
DWORD Style(HWND window)
{
    return (DWORD)GetWindowLongPtrW(window, GWL_STYLE);
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::wstring s(name);
    for (wchar_t& c : s)
        c = (wchar_t)towlower(c);
    return s;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), (int)text.size()));
    return text;
}

RECT ClientOf(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

void Fill(HDC dc, const RECT& r, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The parent's brush for the control's background (reflected to the control first); the
// default colours are in the device context before it is asked, so that the answer may change
// them. The default brush when the answer is no brush.
HBRUSH AskBackground(HWND control, HDC dc, UINT message, int defaultColour)
{
    SetTextColor(dc, GetSysColor(IsWindowEnabled(control) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(defaultColour));
    HWND parent = GetParent(control);
    HBRUSH brush = parent ? (HBRUSH)SendMessageW(parent, message, (WPARAM)dc, (LPARAM)control) : nullptr;
    return brush && GetObjectType(brush) == OBJ_BRUSH ? brush : GetSysColorBrush(defaultColour);
}

void SunkenEdge(HDC dc, const RECT& r)
{
    Fill(dc, RECT{r.left, r.top, r.right, r.top + 1}, GetSysColor(COLOR_3DSHADOW));
    Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, GetSysColor(COLOR_3DSHADOW));
    Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, GetSysColor(COLOR_3DHILIGHT));
    Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, GetSysColor(COLOR_3DHILIGHT));
}

void SendDrawItem(HWND control, HDC dc, UINT type, UINT item, UINT state, const RECT& rect, UINT_PTR data)
{
    HWND parent = GetParent(control);
    if (!parent) return;
    int id = GetDlgCtrlID(control);
    DRAWITEMSTRUCT di{type, (UINT)id, item, ODA_DRAWENTIRE, state, control, dc, rect, data};
    SendMessageW(parent, WM_DRAWITEM, (WPARAM)id, (LPARAM)&di);
}

void PaintButton(HWND window, HDC dc)
{
    const DWORD style = Style(window);
    const UINT kind = style & BS_TYPEMASK;
    const UINT state = (UINT)SendMessageW(window, BM_GETSTATE, 0, 0);
    const bool enabled = IsWindowEnabled(window) != FALSE;
    RECT rc = ClientOf(window);
    if (kind == BS_OWNERDRAW)
    {
        UINT itemState = ((state & BST_PUSHED) ? ODS_SELECTED : 0) | ((state & BST_FOCUS) ? ODS_FOCUS : 0) |
                         (enabled ? 0 : ODS_DISABLED);
        SendDrawItem(window, dc, ODT_BUTTON, 0, itemState, rc, 0);
        return;
    }
    FillRect(dc, &rc, AskBackground(window, dc, WM_CTLCOLORBTN, COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    // A button with an icon shows it, at its own size, in the middle of a push button that
    // stays pressed while checked.
    if (HICON icon = (HICON)SendMessageW(window, BM_GETIMAGE, IMAGE_ICON, 0); icon && kind != BS_GROUPBOX)
    {
        DrawFrameControl(dc, &rc, DFC_BUTTON,
                         DFCS_BUTTONPUSH | ((state & (BST_PUSHED | BST_CHECKED)) ? DFCS_PUSHED : 0));
        ICONINFO info{};
        int w = 32, h = 32;
        if (GetIconInfo(icon, &info))
        {
            BITMAP bm{};
            if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bm, &bm)) w = bm.bmWidth, h = bm.bmHeight;
            if (info.hbmColor) DeleteObject(info.hbmColor);
            if (info.hbmMask) DeleteObject(info.hbmMask);
        }
        DrawIconEx(dc, (rc.left + rc.right - w) / 2, (rc.top + rc.bottom - h) / 2, icon, w, h, 0, nullptr,
                   DI_NORMAL);
        return;
    }
    std::wstring text = TextOf(window);
    RECT textRect = rc;
    switch (kind)
    {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    {
        bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
        const bool lines = (style & BS_MULTILINE) != 0;
        // A box of several lines keeps its mark at the size of one line, in the middle.
        const int top = lines ? rc.top + std::max<LONG>(0, (rc.bottom - rc.top - 13) / 2) : rc.top;
        RECT box{rc.left, top, rc.left + 13, lines ? top + 13 : rc.bottom};
        DrawFrameControl(dc, &box, DFC_BUTTON,
                         (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) |
                             ((state & BST_CHECKED) ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
        textRect.left += 17;
        if (lines)
        {
            // The wrapped text in the middle of the box's height.
            RECT need = textRect;
            DrawTextW(dc, text.c_str(), (int)text.size(), &need, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
            textRect.top += std::max<LONG>(0, ((rc.bottom - rc.top) - (need.bottom - need.top)) / 2);
            DrawTextW(dc, text.c_str(), (int)text.size(), &textRect, DT_LEFT | DT_WORDBREAK);
        }
        else
            DrawTextW(dc, text.c_str(), (int)text.size(), &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        break;
    }
    case BS_GROUPBOX:
    {
        RECT frame{rc.left, rc.top + 6, rc.right, rc.bottom};
        SunkenEdge(dc, frame);
        textRect.left += 8;
        DrawTextW(dc, text.c_str(), (int)text.size(), &textRect, DT_LEFT | DT_TOP | DT_SINGLELINE);
        break;
    }
    default:
        DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | ((state & BST_PUSHED) ? DFCS_PUSHED : 0));
        DrawTextW(dc, text.c_str(), (int)text.size(), &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (state & BST_FOCUS)
        {
            RECT focus{rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4};
            DrawFocusRect(dc, &focus);
        }
    }
}

void PaintStatic(HWND window, HDC dc)
{
    const DWORD style = Style(window);
    RECT rc = ClientOf(window);
    if ((style & 0x1F) == SS_OWNERDRAW)
    {
        SendDrawItem(window, dc, ODT_STATIC, 0, IsWindowEnabled(window) ? 0 : ODS_DISABLED, rc, 0);
        return;
    }
    FillRect(dc, &rc, AskBackground(window, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE));
    if ((style & 0x1F) == SS_BITMAP)
    {
        // The picture at the top-left corner, clipped to the control.
        HBITMAP picture = (HBITMAP)ui::StaticImage(window);
        BITMAP info{};
        if (picture && GetObjectW(picture, sizeof info, &info))
        {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, picture);
            BitBlt(dc, 0, 0, std::min((int)info.bmWidth, (int)rc.right),
                   std::min((int)info.bmHeight, (int)rc.bottom), source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
        return;
    }
    SetBkMode(dc, TRANSPARENT);
    std::wstring text = TextOf(window);
    UINT align = (style & 0x1F) == SS_CENTER ? DT_CENTER : (style & 0x1F) == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    DrawTextW(dc, text.c_str(), (int)text.size(), &rc, align | DT_WORDBREAK);
}

void PaintEdit(HWND window, HDC dc)
{
    const DWORD style = Style(window);
    RECT rc = ClientOf(window);
    bool plain = IsWindowEnabled(window) && !(style & ES_READONLY);
    FillRect(dc, &rc,
             plain ? AskBackground(window, dc, WM_CTLCOLOREDIT, COLOR_WINDOW)
                   : AskBackground(window, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE));
    if ((style & WS_BORDER) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
        SunkenEdge(dc, rc);
    std::wstring text = TextOf(window);
    if (style & ES_PASSWORD) text.assign(text.size(), L'*');
    RECT textRect{rc.left + 3, rc.top + 2, rc.right - 3, rc.bottom - 2};
    UINT align = (style & ES_RIGHT) ? DT_RIGHT : (style & ES_CENTER) ? DT_CENTER : DT_LEFT;
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), (int)text.size(), &textRect,
              align | DT_NOPREFIX | ((style & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE));
}

void PaintCombo(HWND window, HDC dc)
{
    const DWORD style = Style(window);
    RECT rc = ClientOf(window);
    const int arrow = std::min((int)rc.right, GetSystemMetrics(SM_CXVSCROLL));
    RECT field{rc.left + 2, rc.top + 2, rc.right - arrow - 2, rc.bottom - 2};
    FillRect(dc, &rc, AskBackground(window, dc, WM_CTLCOLOREDIT, COLOR_WINDOW));
    SunkenEdge(dc, rc);
    RECT button{rc.right - arrow - 2, rc.top + 2, rc.right - 2, rc.bottom - 2};
    DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH);
    const int cur = (int)SendMessageW(window, CB_GETCURSEL, 0, 0);
    const bool focused = GetFocus() == window;
    if (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))
    {
        UINT state = ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0) |
                     (IsWindowEnabled(window) ? 0 : ODS_DISABLED);
        UINT_PTR data = cur >= 0 ? (UINT_PTR)SendMessageW(window, CB_GETITEMDATA, (WPARAM)cur, 0) : 0;
        SendDrawItem(window, dc, ODT_COMBOBOX, (UINT)cur, state, field, data);
        if (!SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0)) return;
        // The dropped list is a window of its own on the screen: its items draw on a list surface.
        const int count = (int)SendMessageW(window, CB_GETCOUNT, 0, 0);
        const int height = std::max(1, (int)SendMessageW(window, CB_GETITEMHEIGHT, 0, 0));
        const int width =
            std::clamp((int)SendMessageW(window, CB_GETDROPPEDWIDTH, 0, 0), 1, ui::kMaxSurfaceSide);
        const int shown = std::min(count, 30);
        if (shown <= 0) return;
        HDC list = gfx::CreateSurfaceDC(width, std::min(shown * height, ui::kMaxSurfaceSide));
        if (!list) return;
        for (int i = 0; i < shown && IsWindow(window); ++i)
        {
            RECT item{0, i * height, width, (i + 1) * height};
            UINT_PTR itemData = (UINT_PTR)SendMessageW(window, CB_GETITEMDATA, (WPARAM)i, 0);
            SendDrawItem(window, list, ODT_COMBOBOX, (UINT)i, i == cur ? ODS_SELECTED | ODS_FOCUS : 0, item,
                         itemData);
        }
        DeleteDC(list);
        return;
    }
    std::wstring text = TextOf(window);
    if (focused && (style & 3) == CBS_DROPDOWNLIST)
    {
        Fill(dc, field, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), (int)text.size(), &field, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
// The items from the top index, the selected one highlighted, the focus marked round it.
void PaintList(HWND window, HDC dc)
{
    RECT rc = ClientOf(window);
    FillRect(dc, &rc, AskBackground(window, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW));
    if ((Style(window) & WS_BORDER) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
        SunkenEdge(dc, rc);
    const int count = (int)SendMessageW(window, LB_GETCOUNT, 0, 0);
    const int cur = (int)SendMessageW(window, LB_GETCURSEL, 0, 0);
    const int top = (int)SendMessageW(window, LB_GETTOPINDEX, 0, 0);
    const COLORREF text = GetTextColor(dc);
    SetBkMode(dc, TRANSPARENT);
    for (int i = top, y = rc.top + 1; i < count && y < rc.bottom - 1; ++i, y += ui::kListItemHeight)
    {
        RECT item{rc.left + 1, y, rc.right - 1, std::min<LONG>(y + ui::kListItemHeight, rc.bottom - 1)};
        if (i == cur)
        {
            Fill(dc, item, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            if (GetFocus() == window) DrawFocusRect(dc, &item);
        }
        const int n = (int)SendMessageW(window, LB_GETTEXTLEN, (WPARAM)i, 0);
        std::wstring label(std::max(n, 0) + 1, L'\0');
        SendMessageW(window, LB_GETTEXT, (WPARAM)i, (LPARAM)label.data());
        label.resize(std::max(n, 0));
        RECT textRect{item.left + 2, item.top, item.right - 2, item.bottom};
        DrawTextW(dc, label.c_str(), (int)label.size(), &textRect,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SetTextColor(dc, text);
    }
}
// Two push buttons, up over down (left and right with UDS_HORZ), each with its arrow; grey
// arrows when the control is disabled.
void PaintUpDown(HWND window, HDC dc)
{
    const RECT rc = ClientOf(window);
    const bool horz = (Style(window) & UDS_HORZ) != 0;
    const COLORREF mark = GetSysColor(IsWindowEnabled(window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    HBRUSH brush = CreateSolidBrush(mark);
    HPEN pen = CreatePen(PS_SOLID, 1, mark);
    HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
    for (int half = 0; half < 2; ++half)
    {
        RECT b = rc;
        if (horz)
            (half == 0 ? b.right : b.left) = (rc.left + rc.right) / 2;
        else
            (half == 0 ? b.bottom : b.top) = (rc.top + rc.bottom) / 2;
        DrawFrameControl(dc, &b, DFC_BUTTON, DFCS_BUTTONPUSH);
        const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        const int r = std::max(1, std::min<int>(b.right - b.left, b.bottom - b.top) / 4);
        POINT arrow[3];
        if (horz && half == 0)
            arrow[0] = {cx - r / 2, cy}, arrow[1] = {cx + r / 2, cy - r}, arrow[2] = {cx + r / 2, cy + r};
        else if (horz)
            arrow[0] = {cx + r / 2, cy}, arrow[1] = {cx - r / 2, cy - r}, arrow[2] = {cx - r / 2, cy + r};
        else if (half == 0)
            arrow[0] = {cx, cy - r / 2}, arrow[1] = {cx - r, cy + r / 2}, arrow[2] = {cx + r, cy + r / 2};
        else
            arrow[0] = {cx, cy + r / 2}, arrow[1] = {cx - r, cy - r / 2}, arrow[2] = {cx + r, cy - r / 2};
        Polygon(dc, arrow, 3);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}
// The bar's filled part in proportion to its position within the range, over its ground, in a
// sunken edge.
void PaintProgress(HWND window, HDC dc)
{
    const RECT rc = ClientOf(window);
    const COLORREF ground = (COLORREF)SendMessageW(window, PBM_GETBKCOLOR, 0, 0);
    const COLORREF bar = (COLORREF)SendMessageW(window, PBM_GETBARCOLOR, 0, 0);
    Fill(dc, rc, ground == CLR_DEFAULT ? GetSysColor(COLOR_BTNFACE) : ground);
    PBRANGE range{};
    SendMessageW(window, PBM_GETRANGE, FALSE, (LPARAM)&range);
    const long long pos = SendMessageW(window, PBM_GETPOS, 0, 0);
    if (range.iHigh > range.iLow)
    {
        RECT filled{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
        const long long span = range.iHigh - range.iLow, done = pos - range.iLow;
        if (Style(window) & PBS_VERTICAL)
            filled.top = filled.bottom - (LONG)((filled.bottom - filled.top) * done / span);
        else
            filled.right = filled.left + (LONG)((filled.right - filled.left) * done / span);
        if (filled.right > filled.left && filled.bottom > filled.top)
            Fill(dc, filled, bar == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : bar);
    }
    SunkenEdge(dc, rc);
}
} // namespace

void ui::EraseBackground(HWND window, HDC dc)
{
    std::wstring name = ClassOf(window);
    bool face = name == L"#32770" || name == L"button" || name == L"static";
    HBRUSH brush = GetSysColorBrush(face ? COLOR_BTNFACE : COLOR_WINDOW);
    // A dialog asks itself for its background.
    if (name == L"#32770")
        if (HBRUSH own = (HBRUSH)SendMessageW(window, WM_CTLCOLORDLG, (WPARAM)dc, (LPARAM)window);
            own && GetObjectType(own) == OBJ_BRUSH)
            brush = own;
    RECT r;
    GetClipBox(dc, &r);
    FillRect(dc, &r, brush);
}

void ui::PaintControl(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (!dc) return;
    std::wstring name = ClassOf(window);
    if (name == L"button")
        PaintButton(window, dc);
    else if (name == L"static")
        PaintStatic(window, dc);
    else if (name == L"edit")
        PaintEdit(window, dc);
    else if (name == L"combobox")
        PaintCombo(window, dc);
    else if (name == L"listbox")
        PaintList(window, dc);
    else if (name == L"msctls_updown32")
        PaintUpDown(window, dc);
    else if (name == L"msctls_progress32")
        PaintProgress(window, dc);
    EndPaint(window, &ps);
}

void ui::ControlChanged(HWND window, UINT message)
{
    switch (message)
    {
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SETFONT:
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case EM_SETSEL:
    case EM_REPLACESEL:
    case EM_SETREADONLY:
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_SETCURSEL:
    case CB_SELECTSTRING:
    case CB_SHOWDROPDOWN:
    case CB_SETITEMHEIGHT:
    case CBM_USERPICK:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX:
    case LBM_USERPICK:
        Repaint(window);
    }
}

int ui::MeasureOwnerDrawnCombo(HWND combo)
{
    HWND parent = GetParent(combo);
    int id = GetDlgCtrlID(combo);
    MEASUREITEMSTRUCT mi{ODT_COMBOBOX, (UINT)id, 0, 0, 16, 0};
    RECT r = ClientOf(combo);
    mi.itemWidth = (UINT)std::max(0, (int)r.right);
    if (parent) SendMessageW(parent, WM_MEASUREITEM, (WPARAM)id, (LPARAM)&mi);
    return (int)std::clamp<UINT>(mi.itemHeight, 1, 255);
}
