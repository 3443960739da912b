/*
 * Keeps window timers in a table and turns a due one into a WM_TIMER message only when
 * DueTimerMessage is asked for one; nothing is queued ahead. SetTimer stores a deadline read from
 * os::Clock, and AdvanceClock moves a fake clock from one deadline to the next so that tests need
 * not wait. gMutex guards the table and the order counter.
 */
#include "ui/Timers.h"
#include "ui/InputLoop.h"
#include "os/Clock.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace
{
struct Timer
{
    uint64_t deadline = 0;
    UINT interval = 0;
    uint64_t order = 0; // of setting: the earlier of equal deadlines fires first
    TIMERPROC proc = nullptr;
};

std::mutex gMutex;
std::map<std::pair<HWND, UINT_PTR>, Timer> gTimers;
uint64_t gOrder = 0;

bool Matches(HWND filter, HWND window)
{
    return !filter || filter == window || IsChild(filter, window);
}
} // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (!IsWindow(window)) return 0;
    UINT interval = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    std::lock_guard lock(gMutex);
    // Setting an existing pair of window and id again replaces the timer and starts its interval
    // anew.
    gTimers[{window, id}] = Timer{os::Clock::Now() + interval, interval, ++gOrder, proc};
    return id;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    std::lock_guard lock(gMutex);
    return gTimers.erase({window, id}) ? TRUE : FALSE;
}

bool ui::DueTimerMessage(HWND window, UINT filterMin, UINT filterMax, MSG* msg, bool remove)
{
    bool all = filterMin == 0 && filterMax == 0;
    if (!all && (WM_TIMER < filterMin || WM_TIMER > filterMax)) return false;
    uint64_t now = os::Clock::Now();
    std::lock_guard lock(gMutex);
    auto due = gTimers.end();
    for (auto it = gTimers.begin(); it != gTimers.end();)
    {
        if (!IsWindow(it->first.first))
        {
            it = gTimers.erase(it);
            continue;
        }
        const Timer& t = it->second;
        if (t.deadline <= now && Matches(window, it->first.first) &&
            (due == gTimers.end() || t.deadline < due->second.deadline ||
             (t.deadline == due->second.deadline && t.order < due->second.order)))
            due = it;
        ++it;
    }
    if (due == gTimers.end()) return false;
    if (msg)
        *msg =
            MSG{due->first.first, WM_TIMER, due->first.second, (LPARAM)due->second.proc, (DWORD)now, POINT{}};
    // Counted from now, not from the old deadline, so missed periods collapse into one message: an
    // interval of 100 due at 1100 and taken at 1350 is next due at 1450. Without remove the timer
    // stays due.
    if (remove) due->second.deadline = now + due->second.interval;
    return true;
}

std::optional<uint64_t> ui::NextTimerDeadline()
{
    std::vector<std::pair<HWND, uint64_t>> deadlines;
    {
        std::lock_guard lock(gMutex);
        for (auto& [key, t] : gTimers)
            deadlines.emplace_back(key.first, t.deadline);
    }
    // The windows are asked outside the timers' lock: the queue takes the two the other way.
    std::optional<uint64_t> next;
    for (auto& [window, deadline] : deadlines)
        if (IsWindow(window) && (!next || deadline < *next)) next = deadline;
    return next;
}

void ui::test::AdvanceClock(uint64_t ms)
{
    if (!os::Clock::IsFake())
    {
        uint64_t now = os::Clock::Now();
        os::Clock::SetFake(true);
        os::Clock::Advance(now);
    }
    const uint64_t target = os::Clock::Now() + ms;
    if (ui::InInputLoop())
    {
        // A nested loop takes the timers: the clock stops at the next one, the rest of the time
        // goes by when the loop asks for input again.
        auto next = NextTimerDeadline();
        // With the clock at 1000, ms 500 and a deadline at 1200, the clock moves to 1200 and the
        // remaining 300 are queued. The max keeps an overdue deadline from making the unsigned
        // difference below wrap.
        const uint64_t to = next && *next <= target ? std::max(*next, os::Clock::Now()) : target;
        os::Clock::Advance(to - os::Clock::Now());
        if (to < target) QueueInputNext([rest = target - to] { AdvanceClock(rest); });
        return;
    }
    // One stop per deadline: with the clock at 0, a timer of 100 just set fires three times in an
    // advance of 350, at 100, 200 and 300, and the last 50 are added after the loop.
    for (auto next = NextTimerDeadline(); next && *next <= target; next = NextTimerDeadline())
    {
        uint64_t now = os::Clock::Now();
        if (*next > now) os::Clock::Advance(*next - now);
        PumpMessages();
    }
    os::Clock::Advance(target - os::Clock::Now());
    PumpMessages();
}
