// List box of the class library (window class "ListBox").
#pragma once

#include "ui/CWnd.h"
#include "ui/Controls.h"

// Turns each call into messages to the control's window, which holds the items, so the object
// keeps no copy of them and needs a created window first. Results are the control's own: LB_ERR
// (-1) for a bad index, LB_ERRSPACE (-2) when there is no room for an item.
class CListBox : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"ListBox", L"", style, rect, parent, id);
    }
    int AddString(LPCTSTR text) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)text); }
    // Unlike AddString, this does not sort in a list with LBS_SORT; index -1 appends.
    int InsertString(int index, LPCTSTR text)
    {
        return (int)SendMessage(LB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
    }
    int DeleteString(UINT index) { return (int)SendMessage(LB_DELETESTRING, index); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(LB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
    // Index -1 clears the selection, and the control answers LB_ERR for that too.
    int SetCurSel(int index) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)index); }
    int GetTopIndex() const { return (int)SendMessage(LB_GETTOPINDEX); }
    void GetText(int index, CString& text) const
    {
        int n = (int)SendMessage(LB_GETTEXTLEN, (WPARAM)index);
        if (n < 0)
        {
            text.Empty();
            return;
        }
        // The length leaves out the terminating null, hence one more: "abc" reports 3 and needs 4.
        SendMessage(LB_GETTEXT, (WPARAM)index, (LPARAM)text.GetBuffer(n + 1));
        text.ReleaseBuffer();
    }
    int GetTextLen(int index) const { return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)index); }
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)index); }
    int SetItemData(int index, DWORD_PTR data)
    {
        return (int)SendMessage(LB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
    }
    // The item nearest the point (client coordinates); outside is set when the point is on no item.
    UINT ItemFromPoint(POINT pt, BOOL& outside) const
    {
        // The low word is the index and the high word the flag: 0x00010004 means item 4 is nearest
        // but the point lies outside.
        const DWORD r = (DWORD)SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
        outside = HIWORD(r) != 0;
        return LOWORD(r);
    }
    int FindStringExact(int start, LPCTSTR text) const
    {
        return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)start, (LPARAM)text);
    }
};
