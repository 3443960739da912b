// Window timers on the process's clock (os::Clock). A timer is one per (window, id); when its
// time has come, the message queue gives a WM_TIMER for it once the posted messages that match
// are taken, at most one pending per timer, the earliest deadline first; taking it sets the next
// deadline one interval from then.
#pragma once

#include "ui/WindowProc.h"

#include <cstdint>
#include <optional>

#define USER_TIMER_MINIMUM 0x0000000Au
#define USER_TIMER_MAXIMUM 0x7FFFFFFFu

typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// Starts or restarts the window's timer: the id, or 0 for no window. The interval is held
// between USER_TIMER_MINIMUM and USER_TIMER_MAXIMUM. A procedure is not called: WM_TIMER goes
// to the window, with the procedure as lParam.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
// FALSE when the window has no such timer.
BOOL KillTimer(HWND window, UINT_PTR id);

namespace ui
{
// The WM_TIMER of the earliest due timer of the window (null: any) or its descendants when the
// range holds WM_TIMER; taking it (remove) sets the timer's next deadline. Timers of windows
// that are gone end here.
bool DueTimerMessage(HWND window, UINT filterMin, UINT filterMax, MSG* msg, bool remove);
// The earliest deadline of the live timers; none when there is no timer.
std::optional<uint64_t> NextTimerDeadline();
} // namespace ui

namespace ui::test
{
// Moves the clock on by ms (switching to the fake clock, from its current reading, if it is
// real), stopping at each timer's deadline on the way to pump the queue: a 100 ms timer gets
// ten WM_TIMER per second.
void AdvanceClock(uint64_t ms);
} // namespace ui::test
