#include "ui/Controls.h"
#include "ui/ControlStates.h"
#include "ui/EditCaret.h"
#include "ui/Paint.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

namespace
{
DWORD Style(HWND window)
{
    return (DWORD)GetWindowLongPtrW(window, GWL_STYLE);
}

std::wstring Text(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), (int)text.size()));
    return text;
}

// Sets the window's text without the control's own handling of WM_SETTEXT.
void StoreText(HWND window, const std::wstring& text)
{
    DefWindowProcW(window, WM_SETTEXT, 0, (LPARAM)text.c_str());
}

// What a control that keeps a state does first: the marks of its changes, the making and
// dropping of its state, its painting. True when that handled the message.
template <class State> bool CommonMessage(ui::ControlStates<State>& states, HWND window, UINT message)
{
    ui::ControlChanged(window, message);
    if (states.Track(window, message)) return true;
    if (message != WM_PAINT) return false;
    ui::PaintControl(window);
    return true;
}

// ---- Edit

struct EditState
{
    int start = 0;
    int end = 0;
    int limit = 30000;
    bool modified = false;
};
ui::ControlStates<EditState> gEdits;

EditState* Edit(HWND window)
{
    return gEdits.Find(window);
}

// The edit whose caret the thread shows or showed last: it takes it with the focus and keeps
// it, where it stood, until another edit takes the focus or the window goes.
HWND gCaretOwner = nullptr;

// The x of the caret before character i (the text left of it measured in the edit's font).
int CaretX(HWND window, const std::wstring& text, int i)
{
    SIZE size{};
    if (i > 0)
        if (HDC dc = GetDC(window))
        {
            if (HFONT font = (HFONT)SendMessageW(window, WM_GETFONT, 0, 0)) SelectObject(dc, font);
            GetTextExtentPoint32W(dc, text.c_str(), i, &size);
            ReleaseDC(window, dc);
        }
    return 3 + (int)size.cx;
}

// The first character of the line holding character i.
int LineStart(const std::wstring& text, int i)
{
    i = std::clamp(i, 0, (int)text.size());
    while (i > 0 && text[size_t(i - 1)] != L'\n')
        --i;
    return i;
}

// The length of the line holding character i, without its line break.
int LineLength(const std::wstring& text, int i)
{
    const int begin = LineStart(text, i);
    int end = std::max(begin, std::min(i, (int)text.size()));
    while (end < (int)text.size() && text[size_t(end)] != L'\r' && text[size_t(end)] != L'\n')
        ++end;
    return end - begin;
}

void ClampSel(HWND window, EditState& s)
{
    int n = GetWindowTextLengthW(window);
    s.start = std::clamp(s.start, 0, n);
    s.end = std::clamp(s.end, 0, n);
}

// Replaces the selection by the text; EN_CHANGE when something changed.
void EditReplace(HWND window, std::wstring insert)
{
    EditState* s = Edit(window);
    if (!s) return;
    DWORD style = Style(window);
    ClampSel(window, *s);
    for (wchar_t& c : insert)
        c = (style & ES_UPPERCASE) ? (wchar_t)towupper(c) : (style & ES_LOWERCASE) ? (wchar_t)towlower(c) : c;
    std::wstring text = Text(window);
    int a = std::min(s->start, s->end), b = std::max(s->start, s->end);
    int room = s->limit - ((int)text.size() - (b - a));
    if ((int)insert.size() > room) insert.resize(std::max(room, 0));
    if (insert.empty() && a == b) return;
    text.replace(a, b - a, insert);
    s->start = s->end = a + (int)insert.size();
    s->modified = true;
    StoreText(window, text);
    ui::NotifyParent(window, EN_UPDATE);
    ui::NotifyParent(window, EN_CHANGE);
}

LRESULT EditChar(HWND window, wchar_t c)
{
    EditState* s = Edit(window);
    DWORD style = Style(window);
    if (!s || (style & ES_READONLY)) return 0;
    if (c == VK_BACK)
    {
        ClampSel(window, *s);
        if (s->start == s->end && s->start > 0) --s->start;
        EditReplace(window, L"");
        return 0;
    }
    if (c == VK_RETURN && !(style & ES_MULTILINE)) return 0;
    if (c < 0x20 && c != VK_RETURN && c != VK_TAB) return 0;
    if (c == VK_TAB && !(style & ES_MULTILINE)) return 0;
    if ((style & ES_NUMBER) && !iswdigit(c)) return 0;
    EditReplace(window, c == VK_RETURN ? std::wstring(L"\r\n") : std::wstring(1, c));
    return 0;
}

void EditKey(HWND window, int vk)
{
    EditState* s = Edit(window);
    if (!s) return;
    ClampSel(window, *s);
    int n = GetWindowTextLengthW(window);
    bool shift = GetKeyState(VK_SHIFT) < 0;
    int caret = s->end;
    switch (vk)
    {
    case VK_LEFT:
        caret = std::max(0, caret - 1);
        break;
    case VK_RIGHT:
        caret = std::min(n, caret + 1);
        break;
    case VK_HOME:
        caret = 0;
        break;
    case VK_END:
        caret = n;
        break;
    case VK_DELETE:
        if (Style(window) & ES_READONLY) return;
        if (s->start == s->end) s->end = std::min(n, s->end + 1);
        EditReplace(window, L"");
        return;
    default:
        return;
    }
    s->end = caret;
    if (!shift) s->start = caret;
}
} // namespace

LRESULT CALLBACK ui::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY && gCaretOwner == window) gCaretOwner = nullptr;
    if (CommonMessage(gEdits, window, message)) return 0;
    switch (message)
    {
    case WM_SETTEXT:
    {
        DefWindowProcW(window, message, wParam, lParam);
        if (EditState* s = Edit(window))
        {
            s->start = s->end = 0;
            s->modified = false;
        }
        NotifyParent(window, EN_UPDATE);
        NotifyParent(window, EN_CHANGE);
        return TRUE;
    }
    case WM_GETDLGCODE:
    {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        DWORD style = Style(window);
        // A multi-line edit that wants Enter takes every key but Tab, which still moves on.
        const MSG* msg = (const MSG*)lParam;
        bool tab = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
        if ((style & ES_MULTILINE) && (style & ES_WANTRETURN) && !tab) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_CHAR:
        return EditChar(window, (wchar_t)wParam);
    case WM_KEYDOWN:
        EditKey(window, (int)wParam);
        return 0;
    case WM_SETFOCUS:
        gCaretOwner = window;
        NotifyParent(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(window, EN_KILLFOCUS);
        return 0;
    case EM_CHARFROMPOS:
    {
        const std::wstring text = Text(window);
        const int x = (short)LOWORD(lParam);
        const int n = LineLength(text, 0);
        // The boundary nearest to x: the first whose caret stands past the middle to the next.
        int i = 0;
        for (int left = CaretX(window, text, 0); i < n; ++i)
        {
            const int right = CaretX(window, text, i + 1);
            if (x < (left + right) / 2) break;
            left = right;
        }
        return MAKELONG(i, 0);
    }
    case EM_LINELENGTH:
    {
        const std::wstring text = Text(window);
        if ((int)(LONG)wParam >= 0) return LineLength(text, (int)wParam);
        EditState* s = Edit(window);
        if (!s) return 0;
        ClampSel(window, *s);
        const int a = std::min(s->start, s->end), b = std::max(s->start, s->end);
        return LineLength(text, a) - (b - a);
    }
    case EM_SCROLLCARET:
        return TRUE;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case EM_GETSEL:
    {
        EditState* s = Edit(window);
        if (!s) return 0;
        ClampSel(window, *s);
        int a = std::min(s->start, s->end), b = std::max(s->start, s->end);
        if (wParam) *(DWORD*)wParam = (DWORD)a;
        if (lParam) *(DWORD*)lParam = (DWORD)b;
        return MAKELONG(a, b);
    }
    case EM_SETSEL:
    {
        EditState* s = Edit(window);
        if (!s) return 0;
        int n = GetWindowTextLengthW(window);
        int a = (int)(LONG)wParam, b = (int)(LONG)lParam;
        if (a == -1)
            s->start = s->end = std::clamp(s->end, 0, n); // only the caret stays
        else
        {
            s->start = a < 0 ? n : std::min(a, n);
            s->end = b < 0 ? n : std::min(b, n);
        }
        return 0;
    }
    case EM_REPLACESEL:
        EditReplace(window, lParam ? (const wchar_t*)lParam : L"");
        return 0;
    case EM_LIMITTEXT:
        if (EditState* s = Edit(window)) s->limit = wParam ? (int)wParam : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return Edit(window) ? Edit(window)->limit : 0;
    case EM_GETMODIFY:
        return Edit(window) && Edit(window)->modified;
    case EM_SETMODIFY:
        if (EditState* s = Edit(window)) s->modified = wParam != 0;
        return 0;
    case EM_SETREADONLY:
    {
        DWORD style = Style(window);
        SetWindowLongPtrW(window, GWL_STYLE, wParam ? style | ES_READONLY : style & ~ES_READONLY);
        return TRUE;
    }
    case EM_GETLINECOUNT:
    {
        const std::wstring text = Text(window);
        return 1 + (LRESULT)std::count(text.begin(), text.end(), L'\n');
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// ---- Button

namespace
{
struct ButtonState
{
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    // The icon shown in place of the text; not owned.
    HANDLE image = nullptr;
};
ui::ControlStates<ButtonState> gButtons;

UINT Kind(HWND window)
{
    return Style(window) & BS_TYPEMASK;
}

// Clears the other auto radio buttons of the button's group.
void ClearGroup(HWND button)
{
    HWND dialog = GetParent(button);
    if (!dialog) return;
    for (HWND other = GetNextDlgGroupItem(dialog, button, FALSE); other && other != button;
         other = GetNextDlgGroupItem(dialog, other, FALSE))
    {
        wchar_t cls[16];
        GetClassNameW(other, cls, 16);
        if (std::wstring(cls) == L"Button" && Kind(other) == BS_AUTORADIOBUTTON)
            SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void ButtonClicked(HWND window)
{
    switch (Kind(window))
    {
    case BS_AUTOCHECKBOX:
        SendMessageW(window, BM_SETCHECK,
                     SendMessageW(window, BM_GETCHECK, 0, 0) ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        SendMessageW(window, BM_SETCHECK, (SendMessageW(window, BM_GETCHECK, 0, 0) + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
        ClearGroup(window);
        break;
    }
    ui::NotifyParent(window, BN_CLICKED);
}
} // namespace

LRESULT CALLBACK ui::ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CommonMessage(gButtons, window, message)) return 0;
    switch (message)
    {
    case WM_GETDLGCODE:
        switch (Kind(window))
        {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        }
        return DLGC_BUTTON;
    case BM_GETCHECK:
    {
        const ButtonState* s = gButtons.Find(window);
        return s ? s->check : 0;
    }
    case BM_SETCHECK:
        if (ButtonState* s = gButtons.Find(window)) s->check = (UINT)wParam;
        return 0;
    case BM_GETSTATE:
    {
        const ButtonState* s = gButtons.Find(window);
        if (!s) return 0;
        return s->check | (s->pushed ? BST_PUSHED : 0) | (GetFocus() == window ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
        if (ButtonState* s = gButtons.Find(window)) s->pushed = wParam != 0;
        return 0;
    case BM_GETIMAGE:
    {
        const ButtonState* s = wParam == IMAGE_ICON ? gButtons.Find(window) : nullptr;
        return s ? (LRESULT)s->image : 0;
    }
    case BM_SETIMAGE:
    {
        ButtonState* s = wParam == IMAGE_ICON ? gButtons.Find(window) : nullptr;
        if (!s) return 0;
        HANDLE old = s->image;
        s->image = (HANDLE)lParam;
        InvalidateRect(window, nullptr, TRUE);
        return (LRESULT)old;
    }
    case BM_SETSTYLE:
        SetWindowLongPtrW(window, GWL_STYLE, (Style(window) & ~0xFFFFu) | (DWORD)(wParam & 0xFFFF));
        return 0;
    case BM_CLICK:
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(window, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        if (Kind(window) == BS_GROUPBOX) return 0;
        SetFocus(window);
        SetCapture(window);
        if (ButtonState* s = gButtons.Find(window)) s->pushed = true;
        return 0;
    case WM_LBUTTONUP:
    {
        ButtonState* s = gButtons.Find(window);
        if (!s || !s->pushed) return 0;
        s->pushed = false;
        if (GetCapture() == window) ReleaseCapture();
        RECT r;
        GetClientRect(window, &r);
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (CRect(r).PtInRect(p) || (r.right == 0 && r.bottom == 0)) ButtonClicked(window);
        return 0;
    }
    case WM_KEYDOWN:
        if (ButtonState* s = wParam == VK_SPACE ? gButtons.Find(window) : nullptr) s->pushed = true;
        return 0;
    case WM_KEYUP:
    {
        ButtonState* s = wParam == VK_SPACE ? gButtons.Find(window) : nullptr;
        if (s && s->pushed)
        {
            s->pushed = false;
            ButtonClicked(window);
        }
        return 0;
    }
    case WM_SETFOCUS:
        if (Style(window) & BS_NOTIFY) NotifyParent(window, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (ButtonState* s = gButtons.Find(window)) s->pushed = false;
        if (Style(window) & BS_NOTIFY) NotifyParent(window, BN_KILLFOCUS);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND button = GetDlgItem(dialog, id);
    if (!button) return FALSE;
    SendMessageW(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return (UINT)SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0);
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int id)
{
    for (int i = first; i <= last; ++i)
        SendMessageW(GetDlgItem(dialog, i), BM_SETCHECK, i == id ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

namespace
{
std::map<HWND, HANDLE> gStaticImages;
} // namespace

HANDLE ui::StaticImage(HWND window)
{
    auto it = gStaticImages.find(window);
    return it == gStaticImages.end() ? nullptr : it->second;
}

LRESULT CALLBACK ui::StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlChanged(window, message);
    switch (message)
    {
    case STM_SETIMAGE:
    {
        if (wParam != 0 || (Style(window) & 0x1F) != SS_BITMAP) return 0;
        HANDLE previous = StaticImage(window);
        if (lParam)
            gStaticImages[window] = (HANDLE)lParam;
        else
            gStaticImages.erase(window);
        InvalidateRect(window, nullptr, TRUE);
        return (LRESULT)previous;
    }
    case STM_GETIMAGE:
        return wParam == 0 ? (LRESULT)StaticImage(window) : 0;
    case WM_NCDESTROY:
        gStaticImages.erase(window);
        break;
    case WM_PAINT:
        PaintControl(window);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONUP:
        if (Style(window) & SS_NOTIFY) NotifyParent(window, STN_CLICKED);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// ---- ComboBox

namespace
{
struct ComboItem
{
    std::wstring text;
    LONG_PTR data = 0;
};

struct ComboState
{
    std::vector<ComboItem> items;
    int cur = -1;
    bool dropped = false;
    int droppedWidth = 0;
    int limit = 0;
    int itemHeight = 16;
};
ui::ControlStates<ComboState> gCombos;

ComboState* Combo(HWND window)
{
    return gCombos.Find(window);
}

bool IsList(HWND window)
{
    return (Style(window) & 3) == CBS_DROPDOWNLIST;
}

bool Prefix(const std::wstring& text, const wchar_t* part, bool exact)
{
    std::wstring a(text), b(part ? part : L"");
    for (wchar_t& c : a)
        c = (wchar_t)towlower(c);
    for (wchar_t& c : b)
        c = (wchar_t)towlower(c);
    return exact ? a == b : a.rfind(b, 0) == 0;
}

// The first item after start (from the top for -1), wrapping round, that begins with the text
// or, exact, is the text (case ignored); CB_ERR (= LB_ERR) when none is.
LRESULT Find(const std::vector<ComboItem>& items, WPARAM start, LPARAM text, bool exact)
{
    int n = (int)items.size();
    int from = (int)(LONG)start;
    for (int k = 1; k <= n; ++k)
    {
        int i = ((from < 0 ? -1 : from) + k) % n;
        if (Prefix(items[i].text, (const wchar_t*)text, exact)) return i;
    }
    return CB_ERR;
}

// Where an added item goes: at the end, or in its place among sorted items.
int SortedPlace(const std::vector<ComboItem>& items, const ComboItem& item, bool sorted)
{
    if (!sorted) return (int)items.size();
    auto it =
        std::upper_bound(items.begin(), items.end(), item,
                         [](auto& a, auto& b) { return wcscasecmp(a.text.c_str(), b.text.c_str()) < 0; });
    return (int)(it - items.begin());
}

// Selects the item; the text of the control follows it.
void SetCur(HWND window, int index)
{
    ComboState* s = Combo(window);
    if (!s) return;
    s->cur = index >= 0 && index < (int)s->items.size() ? index : -1;
    StoreText(window, s->cur >= 0 ? s->items[s->cur].text : L"");
}
} // namespace

LRESULT CALLBACK ui::ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CommonMessage(gCombos, window, message))
    {
        if (message == WM_CREATE && (Style(window) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)))
        {
            int height = MeasureOwnerDrawnCombo(window);
            if (ComboState* made = Combo(window)) made->itemHeight = height;
        }
        return 0;
    }
    ComboState* s = Combo(window);
    if (!s) return DefWindowProcW(window, message, wParam, lParam);
    int count = (int)s->items.size();
    switch (message)
    {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | (IsList(window) ? 0 : DLGC_WANTCHARS | DLGC_HASSETSEL);
    case WM_SETFOCUS:
        NotifyParent(window, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (s->dropped) SendMessageW(window, CB_SHOWDROPDOWN, FALSE, 0);
        NotifyParent(window, CBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_CHAR:
    {
        if (IsList(window)) return 0;
        std::wstring text = Text(window);
        wchar_t c = (wchar_t)wParam;
        if (c == VK_BACK)
        {
            if (text.empty()) return 0;
            text.pop_back();
        }
        else if (c >= 0x20 && (s->limit == 0 || (int)text.size() < s->limit))
            text += c;
        else
            return 0;
        StoreText(window, text);
        s->cur = -1;
        NotifyParent(window, CBN_EDITUPDATE);
        NotifyParent(window, CBN_EDITCHANGE);
        return 0;
    }
    case WM_KEYDOWN:
    {
        int vk = (int)wParam;
        if ((vk == VK_DOWN || vk == VK_UP) && count > 0)
        {
            int next = std::clamp(s->cur < 0 ? 0 : s->cur + (vk == VK_DOWN ? 1 : -1), 0, count - 1);
            if (next != s->cur) SendMessageW(window, CBM_USERPICK, next, 0);
        }
        return 0;
    }
    case WM_SETTEXT:
        if (IsList(window))
        {
            LRESULT i = Find(s->items, (WPARAM)-1, lParam, true);
            if (i == CB_ERR) return CB_ERR;
            s->cur = (int)i;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case CBM_USERPICK:
        if ((int)wParam < 0 || (int)wParam >= count) return CB_ERR;
        SetCur(window, (int)wParam);
        NotifyParent(window, CBN_SELCHANGE);
        if (IsWindow(window)) NotifyParent(window, CBN_SELENDOK);
        return 0;
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    {
        ComboItem item{lParam ? (const wchar_t*)lParam : L"", 0};
        int at = count;
        if (message == CB_INSERTSTRING)
        {
            int want = (int)(LONG)wParam;
            if (want > count) return CB_ERR;
            at = want < 0 ? count : want;
        }
        else
            at = SortedPlace(s->items, item, Style(window) & CBS_SORT);
        s->items.insert(s->items.begin() + at, item);
        if (s->cur >= at) ++s->cur;
        return at;
    }
    case CB_DELETESTRING:
    {
        int i = (int)wParam;
        if (i < 0 || i >= count) return CB_ERR;
        s->items.erase(s->items.begin() + i);
        if (s->cur == i)
            SetCur(window, -1);
        else if (s->cur > i)
            --s->cur;
        return count - 1;
    }
    case CB_RESETCONTENT:
        s->items.clear();
        SetCur(window, -1);
        return 0;
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return s->cur;
    case CB_SETCURSEL:
        SetCur(window, (int)(LONG)wParam);
        return (int)(LONG)wParam >= 0 && (int)wParam < count ? (LRESULT)wParam : CB_ERR;
    case CB_GETLBTEXT:
    {
        int i = (int)wParam;
        if (i < 0 || i >= count) return CB_ERR;
        const std::wstring& t = s->items[i].text;
        if (lParam) std::copy(t.c_str(), t.c_str() + t.size() + 1, (wchar_t*)lParam);
        return (LRESULT)t.size();
    }
    case CB_GETLBTEXTLEN:
        return (int)wParam >= 0 && (int)wParam < count ? (LRESULT)s->items[wParam].text.size() : CB_ERR;
    case CB_GETITEMDATA:
        return (int)wParam >= 0 && (int)wParam < count ? s->items[wParam].data : CB_ERR;
    case CB_SETITEMDATA:
        if ((int)wParam < 0 || (int)wParam >= count) return CB_ERR;
        s->items[wParam].data = lParam;
        return 0;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return count ? Find(s->items, wParam, lParam, message == CB_FINDSTRINGEXACT) : CB_ERR;
    case CB_SELECTSTRING:
    {
        LRESULT i = count ? Find(s->items, wParam, lParam, false) : CB_ERR;
        if (i != CB_ERR) SetCur(window, (int)i);
        return i;
    }
    case CB_SHOWDROPDOWN:
        if ((wParam != 0) == s->dropped) return TRUE;
        s->dropped = wParam != 0;
        NotifyParent(window, s->dropped ? CBN_DROPDOWN : CBN_CLOSEUP);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s->dropped;
    case CB_SETDROPPEDWIDTH:
        s->droppedWidth = (int)wParam;
        return s->droppedWidth;
    case CB_GETDROPPEDWIDTH:
    {
        RECT r;
        GetWindowRect(window, &r);
        return std::max(s->droppedWidth, (int)(r.right - r.left));
    }
    case CB_GETDROPPEDCONTROLRECT:
        if (lParam)
        {
            GetWindowRect(window, (RECT*)lParam);
            ((RECT*)lParam)->bottom += 16 * std::min(count, 30);
        }
        return TRUE;
    case CB_LIMITTEXT:
        s->limit = (int)wParam;
        return TRUE;
    case CB_GETITEMHEIGHT:
        return s->itemHeight;
    case CB_SETITEMHEIGHT:
        if (lParam <= 0 || lParam > 255) return CB_ERR;
        s->itemHeight = (int)lParam;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// ---- ListBox

namespace
{
struct ListState
{
    std::vector<ComboItem> items;
    int cur = -1;
    int top = 0;
};
ui::ControlStates<ListState> gLists;

// The items the list shows whole.
int Visible(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return std::max(1, (int)(r.bottom - r.top - 2) / ui::kListItemHeight);
}

// Scrolls the item into view.
void ShowItem(HWND window, ListState& s, int index)
{
    if (index < 0) return;
    const int shown = Visible(window);
    if (index < s.top)
        s.top = index;
    else if (index >= s.top + shown)
        s.top = index - shown + 1;
}

// The user selects the item: LBN_SELCHANGE (with LBS_NOTIFY) when the selection changed.
void UserPick(HWND window, ListState& s, int index)
{
    const bool changed = index != s.cur;
    s.cur = index;
    ShowItem(window, s, index);
    if (changed && (Style(window) & LBS_NOTIFY)) ui::NotifyParent(window, LBN_SELCHANGE);
}
} // namespace

LRESULT CALLBACK ui::ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CommonMessage(gLists, window, message)) return 0;
    ListState* s = gLists.Find(window);
    if (!s) return DefWindowProcW(window, message, wParam, lParam);
    const int count = (int)s->items.size();
    const bool notify = Style(window) & LBS_NOTIFY;
    switch (message)
    {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        if (notify) NotifyParent(window, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (notify) NotifyParent(window, LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        SetFocus(window);
        const int y = (int)(short)HIWORD(lParam) - 1;
        const int i = y < 0 ? -1 : s->top + y / kListItemHeight;
        if (i < 0 || i >= count) return 0;
        UserPick(window, *s, i);
        if (message == WM_LBUTTONDBLCLK && notify && IsWindow(window)) NotifyParent(window, LBN_DBLCLK);
        return 0;
    }
    case WM_KEYDOWN:
    {
        const int vk = (int)wParam, page = Visible(window);
        int next = s->cur;
        if (vk == VK_DOWN)
            next = s->cur + 1;
        else if (vk == VK_UP)
            next = s->cur < 0 ? 0 : s->cur - 1;
        else if (vk == VK_NEXT)
            next = s->cur + page;
        else if (vk == VK_PRIOR)
            next = s->cur - page;
        else if (vk == VK_HOME)
            next = 0;
        else if (vk == VK_END)
            next = count - 1;
        if (count > 0 && next != s->cur) UserPick(window, *s, std::clamp(next, 0, count - 1));
        return 0;
    }
    case LBM_USERPICK:
        if ((int)wParam < 0 || (int)wParam >= count) return LB_ERR;
        UserPick(window, *s, (int)wParam);
        return 0;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    {
        ComboItem item{lParam ? (const wchar_t*)lParam : L"", 0};
        int at = SortedPlace(s->items, item, message == LB_ADDSTRING && (Style(window) & LBS_SORT));
        if (message == LB_INSERTSTRING)
        {
            const int want = (int)(LONG)wParam;
            if (want > count) return LB_ERR;
            at = want < 0 ? count : want;
        }
        s->items.insert(s->items.begin() + at, item);
        if (s->cur >= at) ++s->cur;
        return at;
    }
    case LB_DELETESTRING:
    {
        const int i = (int)wParam;
        if (i < 0 || i >= count) return LB_ERR;
        s->items.erase(s->items.begin() + i);
        if (s->cur == i)
            s->cur = -1;
        else if (s->cur > i)
            --s->cur;
        s->top = std::clamp(s->top, 0, std::max(0, count - 2));
        return count - 1;
    }
    case LB_RESETCONTENT:
        s->items.clear();
        s->cur = -1;
        s->top = 0;
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETCURSEL:
        return s->cur;
    case LB_SETCURSEL:
    {
        // -1 clears the selection (and answers LB_ERR, as an index outside the list does).
        const int i = (int)(LONG)wParam;
        if (i < -1 || i >= count) return LB_ERR;
        s->cur = i;
        ShowItem(window, *s, i);
        return i < 0 ? LB_ERR : i;
    }
    case LB_GETTOPINDEX:
        return s->top;
    case LB_SETTOPINDEX:
        if ((int)wParam < 0 || (int)wParam >= std::max(count, 1)) return LB_ERR;
        s->top = (int)wParam;
        return LB_OKAY;
    case LB_GETTEXT:
    {
        const int i = (int)wParam;
        if (i < 0 || i >= count) return LB_ERR;
        const std::wstring& t = s->items[i].text;
        if (lParam) std::copy(t.c_str(), t.c_str() + t.size() + 1, (wchar_t*)lParam);
        return (LRESULT)t.size();
    }
    case LB_GETTEXTLEN:
        return (int)wParam >= 0 && (int)wParam < count ? (LRESULT)s->items[wParam].text.size() : LB_ERR;
    case LB_GETITEMDATA:
        return (int)wParam >= 0 && (int)wParam < count ? s->items[wParam].data : LB_ERR;
    case LB_SETITEMDATA:
        if ((int)wParam < 0 || (int)wParam >= count) return LB_ERR;
        s->items[wParam].data = lParam;
        return LB_OKAY;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return count ? Find(s->items, wParam, lParam, message == LB_FINDSTRINGEXACT) : LB_ERR;
    case LB_GETITEMHEIGHT:
        return kListItemHeight;
    case LB_ITEMFROMPOINT:
    {
        // The nearest item in the low word; the high word is 1 when the point is on no item.
        RECT r{};
        GetClientRect(window, &r);
        const int x = (short)LOWORD(lParam), y = (short)HIWORD(lParam);
        const int row = y - 1 < 0 ? -1 : (y - 1) / kListItemHeight;
        const int i = s->top + row;
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        const bool outside = !inside || row < 0 || i >= count;
        const int nearest = count ? std::clamp(i, 0, count - 1) : 0;
        return MAKELONG(nearest, outside ? 1 : 0);
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL GetCaretPos(POINT* point)
{
    if (!point) return FALSE;
    *point = POINT{0, 0};
    if (!gCaretOwner || !IsWindow(gCaretOwner)) return FALSE;
    EditState* s = Edit(gCaretOwner);
    if (!s) return FALSE;
    ClampSel(gCaretOwner, *s);
    const std::wstring text = Text(gCaretOwner);
    const int from = LineStart(text, s->end);
    *point = POINT{CaretX(gCaretOwner, text.substr(size_t(from)), s->end - from), 2};
    return TRUE;
}
