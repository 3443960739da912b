// Edit control of the class library (window class "Edit").
#pragma once

#include "ui/CWnd.h"
#include "ui/Controls.h"

// Wraps the system's edit control. Apart from Create, each method is one EM_ message to the
// window, so selection, length limit and modified flag live in the control and the class adds no
// state.
class CEdit : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"Edit", L"", style, rect, parent, id);
    }
    // A range of 0 to -1 selects the whole text, and a start of -1 drops the selection.
    void SetSel(int start, int end, BOOL = FALSE) { SendMessage(EM_SETSEL, (WPARAM)start, (LPARAM)end); }
    void GetSel(int& start, int& end) const
    {
        // EM_GETSEL writes both positions through DWORD pointers, hence the locals.
        DWORD a = 0, b = 0;
        SendMessage(EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
        start = (int)a;
        end = (int)b;
    }
    void ReplaceSel(LPCTSTR text, BOOL = FALSE) { SendMessage(EM_REPLACESEL, 0, (LPARAM)text); }
    void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
    void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, (WPARAM)max); }
    UINT GetLimitText() const { return (UINT)SendMessage(EM_GETLIMITTEXT); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, readOnly); }
    BOOL GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
};
