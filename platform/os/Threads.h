// Threads and the objects they wait on. Events, waitable timers and threads are kernel objects
// (CloseHandle ends them); their states live under the clock's lock (os::Clock::Lock) and every
// change notifies its condition, so one wait serves them all and a timed wait reads os::Clock:
// moving the fake clock wakes it. A thread is a std::thread that is joined, never detached:
// waiting on its handle joins it once it has ended, and closing its handle waits for its end.
#pragma once

#include "classlib/Types.h"
#include "os/Files.h"

#include <mutex>

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64
#define STILL_ACTIVE 259u
#define CREATE_SUSPENDED 0x00000004u
#define ERROR_NOT_SUPPORTED 50L

union LARGE_INTEGER
{
    struct
    {
        DWORD LowPart;
        LONG HighPart;
    };
    LONGLONG QuadPart;
};

// The machine's steady clock in nanoseconds (the frequency is 10^9 counts a second).
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);

typedef DWORD(CALLBACK* LPTHREAD_START_ROUTINE)(void* param);
typedef void(CALLBACK* PTIMERAPCROUTINE)(void* arg, DWORD low, DWORD high);

// An event, set or not; an auto-reset one is reset by the wait that it ends. Named events are
// not kept apart: the name is ignored.
HANDLE CreateEventW(void* security, BOOL manualReset, BOOL initialState, const wchar_t* name);
#define CreateEvent CreateEventW
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// A timer that is signalled when its time has come; an auto-reset one is reset by the wait it ends.
HANDLE CreateWaitableTimerW(void* security, BOOL manualReset, const wchar_t* name);
#define CreateWaitableTimer CreateWaitableTimerW
// Arms the timer once, due a relative time from now (a negative count of 100 ns); arming again
// replaces the deadline and clears the signal. An absolute time, a period or a routine are not
// supported (FALSE, ERROR_NOT_SUPPORTED).
BOOL SetWaitableTimer(HANDLE timer, const LARGE_INTEGER* due, LONG period, PTIMERAPCROUTINE routine,
                      void* arg, BOOL resume);
BOOL CancelWaitableTimer(HANDLE timer);
// WAIT_OBJECT_0 when the object is (or becomes) signalled within the milliseconds (INFINITE:
// no limit), else WAIT_TIMEOUT; WAIT_FAILED for a handle that cannot be waited on.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Wait for any: WAIT_OBJECT_0 + the lowest index signalled, and only that object is reset.
// Wait for all: when all are signalled together, each is reset. WAIT_FAILED for no or more than
// MAXIMUM_WAIT_OBJECTS handles, or one that cannot be waited on.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
// A thread running start(param) at once; its handle is signalled when it has ended. Suspended
// threads are not supported (null, ERROR_NOT_SUPPORTED).
HANDLE CreateThread(void* security, size_t stackSize, LPTHREAD_START_ROUTINE start, void* param, DWORD flags,
                    DWORD* threadId);
// The thread's result, STILL_ACTIVE while it runs.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
DWORD GetCurrentThreadId();
// Waits the milliseconds on the process's clock (0: gives up the rest of the time slice).
void Sleep(DWORD milliseconds);

// A recursive lock.
struct CRITICAL_SECTION
{
    std::recursive_mutex mutex;
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;
void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);

// Atomic operations; each returns the resulting value (Increment, Decrement) or the value before.
inline LONG InterlockedIncrement(volatile LONG* value)
{
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedDecrement(volatile LONG* value)
{
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchange(volatile LONG* target, LONG value)
{
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchangeAdd(volatile LONG* target, LONG value)
{
    return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand)
{
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
