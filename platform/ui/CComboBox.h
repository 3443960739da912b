// Combo box of the class library (window class "ComboBox").
#pragma once

#include "ui/CWnd.h"
#include "ui/Controls.h"

class CComboBox : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"ComboBox", L"", style, rect, parent, id);
    }
    int AddString(LPCTSTR text) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)text); }
    int InsertString(int index, LPCTSTR text)
    {
        return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
    }
    int DeleteString(UINT index) { return (int)SendMessage(CB_DELETESTRING, index); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
    int SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)index); }
    void GetLBText(int index, CString& text) const
    {
        int n = (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)index);
        if (n < 0)
        {
            text.Empty();
            return;
        }
        SendMessage(CB_GETLBTEXT, (WPARAM)index, (LPARAM)text.GetBuffer(n + 1));
        text.ReleaseBuffer();
    }
    int GetLBTextLen(int index) const { return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)index); }
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)index); }
    int SetItemData(int index, DWORD_PTR data)
    {
        return (int)SendMessage(CB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
    }
    int FindString(int start, LPCTSTR text) const
    {
        return (int)SendMessage(CB_FINDSTRING, (WPARAM)start, (LPARAM)text);
    }
    int FindStringExact(int start, LPCTSTR text) const
    {
        return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)start, (LPARAM)text);
    }
    int SelectString(int start, LPCTSTR text)
    {
        return (int)SendMessage(CB_SELECTSTRING, (WPARAM)start, (LPARAM)text);
    }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE); }
    int SetDroppedWidth(UINT width) { return (int)SendMessage(CB_SETDROPPEDWIDTH, width); }
    int GetDroppedWidth() const { return (int)SendMessage(CB_GETDROPPEDWIDTH); }
    void GetDroppedControlRect(LPRECT rect) const { SendMessage(CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)rect); }
    BOOL LimitText(int max) { return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)max); }
    int GetItemHeight(int index) const { return (int)SendMessage(CB_GETITEMHEIGHT, (WPARAM)index); }
    int SetItemHeight(int index, UINT height)
    {
        return (int)SendMessage(CB_SETITEMHEIGHT, (WPARAM)index, (LPARAM)height);
    }

    // The drawing and measuring of an owner-drawn combo box, reflected from its parent.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message == WM_DRAWITEM)
            DrawItem((LPDRAWITEMSTRUCT)lParam);
        else if (message == WM_MEASUREITEM)
            MeasureItem((LPMEASUREITEMSTRUCT)lParam);
        else
            return CWnd::OnChildNotify(message, wParam, lParam, result);
        *result = TRUE;
        return TRUE;
    }
};
