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
    // Mouse messages for the tips: nothing is shown here.
    void RelayEvent(LPMSG) {}
};
