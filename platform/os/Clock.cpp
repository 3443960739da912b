#include "os/Clock.h"

#include <atomic>
#include <chrono>

namespace
{
const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();
std::atomic<bool> gFake{false};
std::atomic<uint64_t> gFakeNow{0};
} // namespace

uint64_t os::Clock::Now()
{
    if (gFake) return gFakeNow;
    auto elapsed = std::chrono::steady_clock::now() - gStart;
    return (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void os::Clock::SetFake(bool fake)
{
    {
        std::lock_guard lock(Lock());
        gFake = fake;
        gFakeNow = 0;
    }
    Changed().notify_all();
}

bool os::Clock::IsFake()
{
    return gFake;
}

void os::Clock::Advance(uint64_t ms)
{
    if (!gFake) return;
    {
        std::lock_guard lock(Lock());
        gFakeNow += ms;
    }
    Changed().notify_all();
}

// Never destroyed: a thread still waiting at the program's exit would hang the destructor.
std::mutex& os::Clock::Lock()
{
    static std::mutex* lock = new std::mutex;
    return *lock;
}

std::condition_variable& os::Clock::Changed()
{
    static std::condition_variable* changed = new std::condition_variable;
    return *changed;
}

DWORD GetTickCount()
{
    return (DWORD)os::Clock::Now();
}

uint64_t GetTickCount64()
{
    return os::Clock::Now();
}
