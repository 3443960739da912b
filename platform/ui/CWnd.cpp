#include "ui/CWnd.h"
#include "ui/OwnerDrawMenu.h"
#include "ui/Mouse.h"
#include "os/Resource.h"
#include "ui/Controls.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace
{
// The object that CreateEx is creating a window for.
thread_local CWnd* tCreating = nullptr;
std::map<HWND, std::unique_ptr<CWnd>> gTemporary;

void DropTemporary(HWND window)
{
    auto it = gTemporary.find(window);
    if (it == gTemporary.end()) return;
    it->second->m_hWnd = nullptr;
    gTemporary.erase(it);
}

// The child window that sent a notification, or null.
HWND NotifyingChild(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        return lParam ? (HWND)lParam : nullptr;
    case WM_NOTIFY:
        return lParam ? ((NMHDR*)lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM:
        return lParam ? ((DRAWITEMSTRUCT*)lParam)->hwndItem : nullptr;
    case WM_MEASUREITEM:
        return lParam ? ::GetDlgItem(parent, (int)((MEASUREITEMSTRUCT*)lParam)->CtlID) : nullptr;
    case WM_PARENTNOTIFY:
        return LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY ? (HWND)lParam : nullptr;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return (HWND)lParam;
    return nullptr;
}
} // namespace

IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::~CWnd()
{
    m_fontHandle.Detach();
    if (m_hWnd && !m_temporary)
    {
        HWND window = m_hWnd;
        // The window outlives no object: detach first so that no handler reaches this one.
        UnsubclassWindow();
        ::DestroyWindow(window);
    }
}

BOOL CWnd::Attach(HWND window)
{
    if (m_hWnd || !IsWindow(window) || os::GetWindowObject(window)) return FALSE;
    DropTemporary(window);
    os::SetWindowObject(window, this);
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (window && os::GetWindowObject(window) == this) os::SetWindowObject(window, nullptr);
    m_hWnd = nullptr;
    return window;
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return os::GetWindowObject(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!IsWindow(window)) return nullptr;
    if (CWnd* object = FromHandlePermanent(window)) return object;
    for (auto it = gTemporary.begin(); it != gTemporary.end();)
        if (!IsWindow(it->first))
        {
            it->second->m_hWnd = nullptr;
            it = gTemporary.erase(it);
        }
        else
            ++it;
    auto& slot = gTemporary[window];
    if (!slot)
    {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = window;
        slot->m_temporary = true;
    }
    return slot.get();
}

void CWnd::Hook(HWND window)
{
    PreSubclassWindow();
    WNDPROC old = (WNDPROC)::SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
    if (old != &AfxWndProc) m_pfnSuper = old;
}

void AfxHookWindowCreate(HWND window)
{
    CWnd* object = tCreating;
    if (!object) return;
    tCreating = nullptr;
    if (object->Attach(window)) object->Hook(window);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    if (m_hWnd) return FALSE;
    CWnd* outer = tCreating;
    tCreating = this;
    HWND window = ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent,
                                    idOrMenu, AfxGetResourceHandle(), param);
    tCreating = outer;
    return window && m_hWnd == window;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, (HMENU)(uintptr_t)id, param);
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*)
{
    // Without a class name the class library's own window class.
    return CreateEx(0, className && *className ? className : L"AfxWnd", windowName, style | WS_CHILD, rect,
                    parent, id);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!Attach(window)) return FALSE;
    Hook(window);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND control = parent ? ::GetDlgItem(parent->m_hWnd, (int)id) : nullptr;
    return control && SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd) return nullptr;
    if (m_pfnSuper && (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == &AfxWndProc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = nullptr;
    return Detach();
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (!object) return ::DefWindowProcW(window, message, wParam, lParam);
    MSG& last = AfxGetThreadState()->m_lastSentMsg;
    MSG saved = last;
    last = MSG{window, message, wParam, lParam, 0, POINT{0, 0}};
    LRESULT result;
    if (message == WM_NCDESTROY)
    {
        // The window goes: the object is detached, and may delete itself in PostNcDestroy.
        object->OnNcDestroy();
        result = 0;
    }
    else
        result = object->WindowProc(message, wParam, lParam);
    last = saved;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC) return FALSE;
    CDC dc;
    dc.m_hDC = dc.m_hAttribDC = (HDC)wParam;
    HBRUSH brush = CtlColor(&dc, message - WM_CTLCOLORMSGBOX);
    dc.Detach();
    if (!brush) return FALSE;
    *result = (LRESULT)brush;
    return TRUE;
}

HBRUSH CWnd::CtlColor(CDC*, UINT)
{
    return nullptr;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A child's notification goes to the child first.
    if (HWND child = NotifyingChild(m_hWnd, message, wParam, lParam))
        if (CWnd* object = FromHandlePermanent(child); object && object != this)
            if (object->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message)
    {
    case WM_COMMAND:
        if (!OnCommand(wParam, lParam)) return FALSE;
        *result = 0;
        return TRUE;
    case WM_NOTIFY:
        *result = 0;
        return OnNotify(wParam, lParam, result);
    case WM_CREATE:
        *result = OnCreate((LPCREATESTRUCT)lParam);
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return TRUE;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle((HWND)wParam));
        return TRUE;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle((HWND)wParam));
        return TRUE;
    case WM_CHAR:
        OnChar((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_KEYDOWN:
        OnKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_KEYUP:
        OnKeyUp((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_GETDLGCODE:
        *result = OnGetDlgCode();
        return TRUE;
    case WM_LBUTTONDOWN:
        OnLButtonDown((UINT)wParam, point);
        return TRUE;
    case WM_LBUTTONUP:
        OnLButtonUp((UINT)wParam, point);
        return TRUE;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk((UINT)wParam, point);
        return TRUE;
    case WM_RBUTTONDOWN:
        OnRButtonDown((UINT)wParam, point);
        return TRUE;
    case WM_RBUTTONUP:
        OnRButtonUp((UINT)wParam, point);
        return TRUE;
    case WM_MOUSEMOVE:
        OnMouseMove((UINT)wParam, point);
        return TRUE;
    case WM_TIMER:
        OnTimer((UINT_PTR)wParam);
        return TRUE;
    case WM_MBUTTONDOWN:
        OnMButtonDown((UINT)wParam, point);
        return TRUE;
    case WM_MBUTTONUP:
        OnMButtonUp((UINT)wParam, point);
        return TRUE;
    case WM_MOUSEWHEEL:
        *result = OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), point);
        return TRUE;
    case WM_SETCURSOR:
        *result = OnSetCursor(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_SIZE:
        OnSize((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        return TRUE;
    case WM_SHOWWINDOW:
        OnShowWindow((BOOL)wParam, (UINT)lParam);
        return TRUE;
    case WM_ENABLE:
        OnEnable((BOOL)wParam);
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(FromHandle((HWND)lParam));
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle((HWND)lParam));
        return TRUE;
    case WM_ERASEBKGND:
    {
        CDC dc;
        dc.m_hDC = dc.m_hAttribDC = (HDC)wParam;
        *result = OnEraseBkgnd(&dc);
        dc.Detach();
        return TRUE;
    }
    case WM_DRAWITEM:
        OnDrawItem((int)wParam, (LPDRAWITEMSTRUCT)lParam);
        *result = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        OnMeasureItem((int)wParam, (LPMEASUREITEMSTRUCT)lParam);
        *result = TRUE;
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    {
        CDC dc;
        dc.m_hDC = dc.m_hAttribDC = (HDC)wParam;
        *result = (LRESULT)OnCtlColor(&dc, FromHandle((HWND)lParam), message - WM_CTLCOLORMSGBOX);
        dc.Detach();
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM, LPARAM)
{
    return FALSE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return (int)Default();
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    HWND window = m_hWnd;
    WNDPROC super = m_pfnSuper;
    Detach();
    m_pfnSuper = nullptr;
    // The procedures before ours still see the end of the window.
    if (super) ::CallWindowProcW(super, window, WM_NCDESTROY, 0, 0);
    PostNcDestroy();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

UINT CWnd::OnGetDlgCode()
{
    return (UINT)Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonUp(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return (BOOL)Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return (BOOL)Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnSysColorChange()
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnEnable(BOOL)
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnCaptureChanged(CWnd*)
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CWnd*)
{
    Default();
}

void CWnd::SetScrollRange(int bar, int minimum, int maximum, BOOL redraw)
{
    if (bar != SB_HORZ && bar != SB_VERT) return;
    SScrollBar& b = m_scrollBars[bar];
    b.minimum = minimum;
    b.maximum = std::max(minimum, maximum);
    b.position = std::clamp(b.position, b.minimum, b.maximum);
    if (redraw && m_hWnd) Invalidate(FALSE);
}

void CWnd::GetScrollRange(int bar, int* minimum, int* maximum) const
{
    const SScrollBar b = bar == SB_HORZ || bar == SB_VERT ? m_scrollBars[bar] : SScrollBar{};
    if (minimum) *minimum = b.minimum;
    if (maximum) *maximum = b.maximum;
}

int CWnd::SetScrollPos(int bar, int position, BOOL redraw)
{
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    SScrollBar& b = m_scrollBars[bar];
    const int previous = b.position;
    b.position = std::clamp(position, b.minimum, b.maximum);
    if (redraw && m_hWnd) Invalidate(FALSE);
    return previous;
}

int CWnd::GetScrollPos(int bar) const
{
    return bar == SB_HORZ || bar == SB_VERT ? m_scrollBars[bar].position : 0;
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return (BOOL)Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return (HBRUSH)Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    if (item && item->CtlType == ODT_MENU)
    {
        if (COwnerDrawMenu* menu = COwnerDrawMenu::FromHandle((HMENU)item->hwndItem)) menu->DrawItem(item);
        return;
    }
    Default();
}

// A menu's item is measured by the object of the popup menu being shown.
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT item)
{
    if (item && item->CtlType == ODT_MENU)
    {
        if (COwnerDrawMenu* menu = COwnerDrawMenu::FromHandle(ui::TrackedPopupMenu()))
            menu->MeasureItem(item);
        return;
    }
    Default();
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    DWORD style = GetStyle();
    DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, changed);
    return TRUE;
}

void CWnd::GetWindowText(CString& text) const
{
    int n = ::GetWindowTextLengthW(m_hWnd);
    ::GetWindowTextW(m_hWnd, text.GetBuffer(n + 1), n + 1);
    text.ReleaseBuffer();
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, (POINT*)rect, 2);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, (POINT*)rect, 2);
}

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    ::CheckDlgButton(m_hWnd, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id);
}

void CWnd::CheckRadioButton(int first, int last, int id)
{
    ::CheckRadioButton(m_hWnd, first, last, id);
}

int CWnd::GetCheckedRadioButton(int first, int last) const
{
    for (int id = first; id <= last; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id)) return id;
    return 0;
}

CFont* CWnd::GetFont() const
{
    HFONT font = m_hWnd ? (HFONT)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0) : m_hFont;
    if (!font) return nullptr;
    m_fontHandle.Detach();
    m_fontHandle.m_hObject = font;
    return &m_fontHandle;
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    m_hFont = font ? font->m_hObject : nullptr;
    if (m_hWnd) ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)m_hFont, redraw);
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    static std::mutex mutex;
    static std::set<std::wstring> names;
    wchar_t name[96];
    swprintf(name, 96, L"Afx:%x:%p:%p:%p", classStyle, (void*)cursor, (void*)background, (void*)icon);
    std::lock_guard lock(mutex);
    return names.insert(name).first->c_str();
}
