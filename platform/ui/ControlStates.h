// The state that each window of a control class keeps: made at WM_CREATE, dropped at
// WM_NCDESTROY.
#pragma once

#include "ui/WindowProc.h"

#include <map>

namespace ui
{
template <class State> class ControlStates
{
public:
    // True for WM_CREATE and WM_NCDESTROY, after making or dropping the window's state.
    bool Track(HWND window, UINT message)
    {
        if (message == WM_CREATE)
            m_states[window] = State{};
        else if (message == WM_NCDESTROY)
            m_states.erase(window);
        else
            return false;
        return true;
    }
    // The window's state; null for a window that has none.
    State* Find(HWND window)
    {
        auto it = m_states.find(window);
        return it == m_states.end() ? nullptr : &it->second;
    }

private:
    std::map<HWND, State> m_states;
};
} // namespace ui
