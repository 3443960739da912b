// The state that each window of a control class keeps: made at WM_CREATE, dropped at
// WM_NCDESTROY.
#pragma once

#include "ui/WindowProc.h"

#include <map>
#include <mutex>

namespace ui
{
template <class State> class ControlStates
{
public:
    // True for WM_CREATE and WM_NCDESTROY, after making or dropping the window's state.
    bool Track(HWND window, UINT message)
    {
        std::lock_guard lock(m_mutex);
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
        std::lock_guard lock(m_mutex);
        auto it = m_states.find(window);
        return it == m_states.end() ? nullptr : &it->second;
    }

private:
    // Windows of several threads come and go at once; a state itself is its window's thread's.
    std::mutex m_mutex;
    std::map<HWND, State> m_states;
};
} // namespace ui
