// Progress bar of the class library (window class "msctls_progress32").
#pragma once

#include "ui/CWnd.h"
#include "ui/Progress.h"

// Drives the bar through messages alone: range, position, step and colours live in the control, so
// a window must exist before they are set.
class CProgressCtrl : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"msctls_progress32", L"", style, rect, parent, id);
    }
    // Both limits share one LPARAM, 16 bits each with the lower in the low word: 0 to 100 travels
    // as 0x00640000. Wider limits need SetRange32.
    void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, (WPARAM)lower, (LPARAM)upper); }
    void GetRange(int& lower, int& upper) const
    {
        PBRANGE range{};
        // The message returns only one of the limits, so both are read from the structure it
        // fills; FALSE merely chooses which one is returned.
        SendMessage(PBM_GETRANGE, FALSE, (LPARAM)&range);
        lower = range.iLow;
        upper = range.iHigh;
    }
    // The previous position.
    int SetPos(int pos) { return (int)SendMessage(PBM_SETPOS, (WPARAM)pos); }
    int GetPos() const { return (int)SendMessage(PBM_GETPOS); }
    // The previous step.
    int SetStep(int step) { return (int)SendMessage(PBM_SETSTEP, (WPARAM)step); }
    // Advances by the step; the previous position.
    int StepIt() { return (int)SendMessage(PBM_STEPIT); }
    // The previous colours.
    COLORREF SetBarColor(COLORREF colour)
    {
        return (COLORREF)SendMessage(PBM_SETBARCOLOR, 0, (LPARAM)colour);
    }
    COLORREF GetBarColor() const { return (COLORREF)SendMessage(PBM_GETBARCOLOR); }
    COLORREF SetBkColor(COLORREF colour) { return (COLORREF)SendMessage(PBM_SETBKCOLOR, 0, (LPARAM)colour); }
};
