#include "ui/Progress.h"

#include <algorithm>
#include <map>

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
std::map<HWND, ProgressState> gBars;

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
    if (message == WM_CREATE)
    {
        gBars[window] = ProgressState{};
        return 0;
    }
    if (message == WM_NCDESTROY)
    {
        gBars.erase(window);
        return 0;
    }
    auto it = gBars.find(window);
    if (it == gBars.end()) return DefWindowProcW(window, message, wParam, lParam);
    ProgressState& s = it->second;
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
    {
        COLORREF old = s.bar;
        s.bar = (COLORREF)lParam;
        return old;
    }
    case PBM_GETBARCOLOR:
        return s.bar;
    case PBM_SETBKCOLOR:
    {
        COLORREF old = s.background;
        s.background = (COLORREF)lParam;
        return old;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
