// Up-down control of the class library (window class "msctls_updown32").
#pragma once

#include "ui/CWnd.h"
#include "ui/UpDown.h"

// Passes buddy, range and position to the control as messages and stores nothing itself. The plain
// calls carry 16-bit values, the ones ending in 32 full integers.
class CSpinButtonCtrl : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id);
    }
    // The previous buddy (a temporary object when it has none of its own), or null.
    CWnd* SetBuddy(CWnd* buddy)
    {
        return CWnd::FromHandle((HWND)SendMessage(UDM_SETBUDDY, (WPARAM)(buddy ? buddy->m_hWnd : nullptr)));
    }
    CWnd* GetBuddy() const { return CWnd::FromHandle((HWND)SendMessage(UDM_GETBUDDY)); }
    // The upper limit goes in the low word, the reverse of the progress bar's order: 0 to 100 is
    // sent as 0x00000064.
    void SetRange(short lower, short upper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, (WPARAM)lower, (LPARAM)upper); }
    void GetRange32(int& lower, int& upper) const
    {
        SendMessage(UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
    }
    int SetPos(int pos) { return (short)LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(pos, 0))); }
    // The cast to short brings back the sign: -5 arrives as the word 0xFFFB, which would otherwise
    // read as 65531. The high word, an error flag, is dropped.
    int GetPos() const { return (short)LOWORD(SendMessage(UDM_GETPOS)); }
    int SetPos32(int pos) { return (int)SendMessage(UDM_SETPOS32, 0, (LPARAM)pos); }
    int GetPos32(BOOL* error = nullptr) const { return (int)SendMessage(UDM_GETPOS32, 0, (LPARAM)error); }
};
