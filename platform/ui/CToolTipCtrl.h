// Tooltip control of the class library (window class "tooltips_class32"); nothing is shown.
#pragma once

#include "ui/CWnd.h"
#include "ui/Tooltip.h"

class CToolTipCtrl : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = 0)
    {
        return CWnd::CreateEx(0, L"tooltips_class32", nullptr, WS_POPUP | style, 0, 0, 0, 0,
                              parent ? parent->m_hWnd : nullptr, nullptr);
    }
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
    // TTDT_AUTOMATIC, TTDT_INITIAL, TTDT_AUTOPOP or TTDT_RESHOW, in milliseconds.
    void SetDelayTime(DWORD duration, int time)
    {
        SendMessage(TTM_SETDELAYTIME, duration, MAKELPARAM(time, 0));
    }
    void SetDelayTime(UINT delay) { SetDelayTime(TTDT_AUTOMATIC, (int)delay); }
    int GetDelayTime(DWORD duration) const { return (int)SendMessage(TTM_GETDELAYTIME, duration); }
    int SetMaxTipWidth(int width) { return (int)SendMessage(TTM_SETMAXTIPWIDTH, 0, width); }
    // A tool for the window itself (id 0: the tool is the window, told by its handle to its
    // parent), or for the rectangle of the window with that id.
    BOOL AddTool(CWnd* window, LPCTSTR text = LPSTR_TEXTCALLBACKW, LPCRECT rect = nullptr, UINT_PTR id = 0)
    {
        if (!window) return FALSE;
        TOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.uFlags = TTF_SUBCLASS | (id ? 0 : TTF_IDISHWND);
        ti.hwnd = id ? window->m_hWnd : ::GetParent(window->m_hWnd);
        ti.uId = id ? id : (UINT_PTR)window->m_hWnd;
        if (rect) ti.rect = *rect;
        ti.lpszText = const_cast<LPWSTR>(text);
        return (BOOL)SendMessage(TTM_ADDTOOLW, 0, (LPARAM)&ti);
    }
    int GetToolCount() const { return (int)SendMessage(TTM_GETTOOLCOUNT); }
    // The text of a tool added by AddTool (window and id as there); empty for none.
    void GetText(CString& text, CWnd* window, UINT_PTR id = 0) const
    {
        text.Empty();
        if (!window) return;
        wchar_t buffer[80] = {};
        TOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = id ? window->m_hWnd : ::GetParent(window->m_hWnd);
        ti.uId = id ? id : (UINT_PTR)window->m_hWnd;
        ti.lpszText = buffer;
        if (SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti) && ti.lpszText == buffer) text = buffer;
    }
    // A new text for a tool added by AddTool; nothing for a tool that does not exist.
    void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id = 0)
    {
        if (!window) return;
        TOOLINFOW ti = Tool(window, id);
        ti.lpszText = const_cast<LPWSTR>(text);
        SendMessage(TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
    }
    void DelTool(CWnd* window, UINT_PTR id = 0)
    {
        if (!window) return;
        TOOLINFOW ti = Tool(window, id);
        SendMessage(TTM_DELTOOLW, 0, (LPARAM)&ti);
    }
    // The tool of the window under the point (the window's client coordinates); its text goes
    // into the caller's info when that points at a buffer.
    BOOL HitTest(CWnd* window, POINT pt, TOOLINFOW* info) const
    {
        if (!window) return FALSE;
        wchar_t buffer[80] = {};
        TTHITTESTINFOW hit{};
        hit.hwnd = window->m_hWnd;
        hit.pt = pt;
        hit.ti.cbSize = sizeof hit.ti;
        hit.ti.lpszText = info && info->lpszText ? info->lpszText : buffer;
        if (!SendMessage(TTM_HITTESTW, 0, (LPARAM)&hit)) return FALSE;
        if (info) *info = hit.ti;
        return TRUE;
    }
    // Mouse messages for the tips: the control keeps the last one; nothing is shown here.
    void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, (LPARAM)msg); }

private:
    static TOOLINFOW Tool(CWnd* window, UINT_PTR id)
    {
        TOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.hwnd = id ? window->m_hWnd : ::GetParent(window->m_hWnd);
        ti.uId = id ? id : (UINT_PTR)window->m_hWnd;
        return ti;
    }
};
