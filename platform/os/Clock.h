// The process's clock in milliseconds: the steady clock of the machine, or a fake one that a
// test moves by hand. Timed waits, waitable timers and window timers all read it, so that moving
// the fake clock wakes every wait whose time has come.
#pragma once

#include "classlib/Types.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// Milliseconds on the process's clock (wraps after 49.7 days, as the platform's does).
DWORD GetTickCount();
uint64_t GetTickCount64();

namespace os
{
class Clock
{
public:
    // Milliseconds since the process started (real), or since the fake clock was set.
    static uint64_t Now();
    // True switches to a fake clock standing at 0; false goes back to the real one.
    static void SetFake(bool fake);
    static bool IsFake();
    // Moves the fake clock on (the real one cannot be moved) and wakes the waits.
    static void Advance(uint64_t ms);

    // The lock and condition of every waitable object: a change of a waitable object's state
    // and every move of the clock notify the condition under the lock.
    static std::mutex& Lock();
    static std::condition_variable& Changed();
    // Waits under the held lock until done() or the clock reaches the deadline (UINT64_MAX:
    // never); the result of done() at the end.
    template <class Done>
    static bool WaitUntil(std::unique_lock<std::mutex>& lock, uint64_t deadline, Done done)
    {
        while (!done())
        {
            uint64_t now = Now();
            if (now >= deadline) return false;
            if (deadline == UINT64_MAX || IsFake())
                Changed().wait(lock);
            else
                Changed().wait_for(lock, std::chrono::milliseconds(deadline - now));
        }
        return true;
    }
};
} // namespace os
