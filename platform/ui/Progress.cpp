#include "ui/Progress.h"
#include "ui/ControlStates.h"

#include <algorithm>
#include <utility>

namespace
{
struct ProgressState
{
    int low = 0;
    int high = 100;
    int pos = 0;
    COLORREF bar = CLR_DEFAULT;
    COLORREF background = CLR_DEFAULT;
};
ui::ControlStates<ProgressState> gBars;

// Moves to the position within the range; the old position.
int MoveTo(ProgressState& s, long long pos)
{
    int old = s.pos;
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
    case PBM_SETBARCOLOR:
        return std::exchange(s.bar, (COLORREF)lParam);
    case PBM_GETBARCOLOR:
        return s.bar;
    case PBM_SETBKCOLOR:
        return std::exchange(s.background, (COLORREF)lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
