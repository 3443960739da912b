/*
 * Gives events, waitable timers and threads one common wait. Each object is an SWaitable handed
 * out as a kernel-object handle, which As turns back into the wanted type or null. Changes from
 * outside a wait go through Signal, which alters the object under the clock's lock and then wakes
 * the waits; WaitForMultipleObjects tests and takes signals under the same lock, so no change
 * slips in between the two. Joining a thread happens only after that lock is released. Sleep runs
 * on the same clock, while the performance counter reads the steady clock directly.
 */
#include "os/Threads.h"
#include "os/Clock.h"
#include "os/System.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
// An object a thread can wait on; its state is read and changed under the clock's lock.
struct SWaitable : os::SKernelObject
{
    virtual bool Signalled(uint64_t now) const = 0;
    // A wait that the object ended takes the signal (auto-reset).
    virtual void Take() {}
    // Called outside the lock once a wait ended on the object.
    virtual void AfterWait() {}
};

struct SEvent : SWaitable
{
    bool manual = false;
    bool set = false;
    bool Signalled(uint64_t) const override { return set; }
    void Take() override
    {
        // A manual-reset event stays set here, so it goes on releasing waits until ResetEvent.
        if (!manual) set = false;
    }
};

struct STimer : SWaitable
{
    bool manual = false;
    bool armed = false;
    uint64_t deadline = 0;
    // The deadline itself counts as reached, so a timer due in 0 ms is signalled at once.
    bool Signalled(uint64_t now) const override { return armed && now >= deadline; }
    void Take() override
    {
        if (!manual) armed = false;
    }
};

// Numbers start at 1, which leaves 0 in tThreadId to mean that the thread has none yet.
std::atomic<DWORD> gNextThreadId{1};
thread_local DWORD tThreadId = 0;

struct SThread : SWaitable
{
    ~SThread() override { Join(); }
    bool Signalled(uint64_t) const override { return ended; }
    void AfterWait() override { Join(); }
    // Several waits may end on one thread and come here together: the mutex lets one join, and the
    // others then find nothing joinable. The caller must not hold the clock's lock, because a
    // thread still running needs it to record its end.
    void Join()
    {
        std::lock_guard lock(joining);
        if (thread.joinable()) thread.join();
    }
    std::thread thread;
    std::mutex joining;
    bool ended = false; // under the clock's lock
    DWORD exitCode = STILL_ACTIVE;
    DWORD id = 0;
};

// Casting back from void* is valid because the Create functions convert to SKernelObject* before
// returning the handle. The dynamic_cast then gives null for a kernel object of another kind.
template <class T> T* As(HANDLE handle)
{
    if (!handle || handle == INVALID_HANDLE_VALUE) return nullptr;
    return dynamic_cast<T*>(static_cast<os::SKernelObject*>(handle));
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// The clock's deadline of a wait of the milliseconds from now.
uint64_t DeadlineOf(DWORD milliseconds)
{
    // INFINITE maps to the largest clock value instead of being added, so it does not become a
    // finite wait of 0xFFFFFFFF ms.
    return milliseconds == INFINITE ? UINT64_MAX : os::Clock::Now() + milliseconds;
}

// Changes the state of a waitable object under the lock and wakes the waits.
template <class Change> void Signal(Change change)
{
    {
        std::lock_guard lock(os::Clock::Lock());
        change();
    }
    // All waits share this condition, so waking only one could pick a wait on some other object.
    os::Clock::Changed().notify_all();
}

// Signal's change of the object of type T that the handle names; FALSE for another handle.
template <class T, class Change> BOOL SignalObject(HANDLE handle, Change change)
{
    T* object = As<T>(handle);
    if (!object) return Fail(ERROR_INVALID_HANDLE);
    Signal([&] { change(*object); });
    return TRUE;
}
} // namespace

HANDLE CreateEventW(void*, BOOL manualReset, BOOL initialState, const wchar_t*)
{
    auto* event = new SEvent;
    event->manual = manualReset != FALSE;
    event->set = initialState != FALSE;
    return static_cast<os::SKernelObject*>(event);
}

BOOL SetEvent(HANDLE handle)
{
    // The signal is a flag, not a count: two calls before a wait release only one wait on an
    // auto-reset event.
    return SignalObject<SEvent>(handle, [](SEvent& event) { event.set = true; });
}

BOOL ResetEvent(HANDLE handle)
{
    return SignalObject<SEvent>(handle, [](SEvent& event) { event.set = false; });
}

HANDLE CreateWaitableTimerW(void*, BOOL manualReset, const wchar_t*)
{
    auto* timer = new STimer;
    timer->manual = manualReset != FALSE;
    return static_cast<os::SKernelObject*>(timer);
}

BOOL SetWaitableTimer(HANDLE handle, const LARGE_INTEGER* due, LONG period, PTIMERAPCROUTINE routine, void*,
                      BOOL)
{
    STimer* timer = As<STimer>(handle);
    if (!timer || !due) return Fail(ERROR_INVALID_HANDLE);
    // Refused before anything changes, so an earlier arming stays in force.
    if (due->QuadPart > 0 || period != 0 || routine) return Fail(ERROR_NOT_SUPPORTED);
    // 100 ns units, rounded up to whole milliseconds.
    const uint64_t units = 0 - (uint64_t)due->QuadPart;
    // A due value of -15000 gives 15000 units: 1 whole millisecond and a remainder, so 2 ms.
    // Rounding down would fire early.
    const uint64_t ms = units / 10000 + (units % 10000 ? 1 : 0);
    Signal(
        [&]
        {
            timer->armed = true;
            timer->deadline = os::Clock::Now() + ms;
        });
    return TRUE;
}

BOOL CancelWaitableTimer(HANDLE handle)
{
    return SignalObject<STimer>(handle, [](STimer& timer) { timer.armed = false; });
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<SWaitable*> objects;
    // Every handle is resolved before waiting, so one bad handle fails the call without any signal
    // being taken.
    for (DWORD i = 0; i < count; ++i)
    {
        objects.push_back(As<SWaitable>(handles[i]));
        if (!objects.back())
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    const uint64_t deadline = DeadlineOf(milliseconds);
    int winner = -1;
    {
        std::unique_lock lock(os::Clock::Lock());
        auto done = [&]
        {
            const uint64_t now = os::Clock::Now();
            if (waitAll)
            {
                // Nothing is taken while one object is still missing, so the others remain
                // available to other waits.
                for (SWaitable* o : objects)
                    if (!o->Signalled(now)) return false;
                winner = 0;
                return true;
            }
            for (DWORD i = 0; i < count; ++i)
                if (objects[i]->Signalled(now))
                {
                    winner = (int)i;
                    return true;
                }
            return false;
        };
        // An armed timer wakes the wait at its deadline, also under the real clock.
        auto wakeAt = [&]
        {
            uint64_t wake = deadline;
            for (SWaitable* o : objects)
                if (auto* timer = dynamic_cast<STimer*>(o); timer && timer->armed)
                    wake = std::min(wake, timer->deadline);
            return wake;
        };
        for (uint64_t wake = wakeAt();; wake = wakeAt())
        {
            // The wait also ends when another thread arms or cancels a timer and so moves the
            // earliest wake time. With a limit at 5000 and a timer newly armed for 1200, wakeAt
            // changes from 5000 to 1200 and the loop sleeps again until 1200.
            os::Clock::WaitUntil(lock, wake, [&] { return done() || wakeAt() != wake; });
            // Tested before the limit, so an object found signalled at the deadline still counts
            // as success. A timeout takes no signal.
            if (winner >= 0) break;
            if (os::Clock::Now() >= deadline) return WAIT_TIMEOUT;
        }
        // Still under the lock that done ran under; releasing it first would let two waits take
        // one auto-reset signal.
        if (waitAll)
            for (SWaitable* o : objects)
                o->Take();
        else
            objects[winner]->Take();
    }
    if (waitAll)
        for (SWaitable* o : objects)
            o->AfterWait();
    else
        objects[winner]->AfterWait();
    return WAIT_OBJECT_0 + (DWORD)winner;
}

HANDLE CreateThread(void*, size_t, LPTHREAD_START_ROUTINE start, void* param, DWORD flags, DWORD* threadId)
{
    if (!start)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (flags & CREATE_SUSPENDED)
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    auto* thread = new SThread;
    // Set before the thread starts, since the new thread copies it into tThreadId.
    thread->id = gNextThreadId++;
    if (threadId) *threadId = thread->id;
    // The raw pointer stays valid inside the thread because the destructor of SThread joins before
    // the object goes away.
    thread->thread = std::thread(
        [thread, start, param]
        {
            tThreadId = thread->id;
            DWORD result = start(param);
            Signal(
                [&]
                {
                    thread->exitCode = result;
                    thread->ended = true;
                });
        });
    return static_cast<os::SKernelObject*>(thread);
}

BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode)
{
    SThread* thread = As<SThread>(handle);
    if (!thread || !exitCode) return Fail(ERROR_INVALID_HANDLE);
    // Until the thread records its result this reads the initial STILL_ACTIVE; a thread that
    // itself returns 259 looks the same.
    std::lock_guard lock(os::Clock::Lock());
    *exitCode = thread->exitCode;
    return TRUE;
}

DWORD GetCurrentThreadId()
{
    // The main thread and threads not made here take their number at first ask.
    if (!tThreadId) tThreadId = gNextThreadId++;
    return tThreadId;
}

void Sleep(DWORD milliseconds)
{
    if (milliseconds == 0)
    {
        std::this_thread::yield();
        return;
    }
    std::unique_lock lock(os::Clock::Lock());
    // The condition is constantly false, so notifications meant for other waits do not cut the
    // sleep short.
    os::Clock::WaitUntil(lock, DeadlineOf(milliseconds), [] { return false; });
}

void InitializeCriticalSection(LPCRITICAL_SECTION) {}

void DeleteCriticalSection(LPCRITICAL_SECTION) {}

void EnterCriticalSection(LPCRITICAL_SECTION section)
{
    section->mutex.lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section)
{
    return section->mutex.try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section)
{
    section->mutex.unlock();
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (!count) return FALSE;
    count->QuadPart = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency) return FALSE;
    // Must match the nanosecond unit that QueryPerformanceCounter casts to.
    frequency->QuadPart = 1000000000LL;
    return TRUE;
}
