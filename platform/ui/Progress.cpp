/*
 * Keeps a range, a position, a step and two colours for a tracked window and answers the progress
 * messages from them. Changes of position go through MoveTo, which holds it within the range, and
 * the setters return what they replace. The painting itself is left to ui::PaintControl.
 */
#include "ui/Progress.h"
#include "ui/ControlStates.h"
#include "ui/Paint.h"

#include <algorithm>
#include <utility>

namespace
{
struct ProgressState
{
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    COLORREF bar = CLR_DEFAULT;
    COLORREF background = CLR_DEFAULT;
};
ui::ControlStates<ProgressState> gBars;

// Moves to the position within the range; the old position.
int MoveTo(ProgressState& s, long long pos)
{
    int old = s.pos;
    // std::clamp needs an upper bound not below the lower one; a reversed range such as 50 to 20
    // therefore pins the position at 50.
    s.pos = (int)std::clamp<long long>(pos, s.low, std::max(s.low, s.high));
    return old;
}
} // namespace

LRESULT CALLBACK ui::ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (gBars.Track(window, message)) return 0;
    ProgressState* bar = gBars.Find(window);
    if (!bar) return DefWindowProcW(window, message, wParam, lParam);
    ProgressState& s = *bar;
    switch (message)
    {
    case PBM_SETRANGE:
    case PBM_SETRANGE32:
    {
        LRESULT old = MAKELONG(s.low, s.high);
        if (message == PBM_SETRANGE)
        {
            s.low = LOWORD(lParam);
            s.high = HIWORD(lParam);
        }
        else
        {
            s.low = (int)wParam;
            s.high = (int)lParam;
        }
        // The position held so far may lie outside the new range.
        MoveTo(s, s.pos);
        return old;
    }
    case PBM_GETRANGE:
        if (lParam) *(PBRANGE*)lParam = PBRANGE{s.low, s.high};
        return wParam ? s.low : s.high;
    case PBM_SETPOS:
        return MoveTo(s, (int)wParam);
    case PBM_GETPOS:
        return s.pos;
    case PBM_SETSTEP:
        return std::exchange(s.step, (int)wParam);
    case PBM_STEPIT:
    {
        // Past the upper end the bar starts over from the lower one.
        const int old = s.pos;
        long long pos = (long long)s.pos + s.step;
        // With 0 to 100, position 95 and step 10 give 105, which wraps to 0 + (105 - 100) % 100 =
        // 5. An empty range would divide by zero, so it goes to low.
        if (pos > s.high) pos = s.high > s.low ? s.low + (pos - s.high) % (s.high - s.low) : s.low;
        MoveTo(s, pos);
        return old;
    }
    case PBM_SETBARCOLOR:
        return std::exchange(s.bar, (COLORREF)lParam);
    case PBM_GETBARCOLOR:
        return s.bar;
    case PBM_SETBKCOLOR:
        return std::exchange(s.background, (COLORREF)lParam);
    case PBM_GETBKCOLOR:
        return s.background;
    case WM_PAINT:
        ui::PaintControl(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
