/*
 * Checks waits, events, waitable timers, threads and locks against Win32 rules. Most tests use a
 * fake clock that moves only when Advance is called, so deadlines can be hit to the millisecond;
 * one runs on real time to show that a blocked wait ends by itself. Where another thread waits on
 * the fake clock, the test thread must keep advancing it until that thread has ended.
 */
#include "classlib/CCriticalSection.h"
#include "os/Clock.h"
#include "os/Threads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace ThreadsTests
{
namespace
{
// Every test runs on the fake clock, standing at 0.
class ThreadsTest : public testing::Test
{
protected:
    // The switch back in TearDown matters to tests outside this fixture, which count on real time.
    void SetUp() override { os::Clock::SetFake(true); }
    void TearDown() override { os::Clock::SetFake(false); }
};

// A negative due time counts from now in units of 100 nanoseconds, 10000 to the millisecond:
// Relative(30) gives -300000.
LARGE_INTEGER Relative(int64_t ms)
{
    LARGE_INTEGER due;
    due.QuadPart = -ms * 10000;
    return due;
}

// Moves the fake clock on in steps, letting the other threads run between them, until the
// thread has ended; false when it has not within ten seconds of real time.
bool AdvanceUntilEnded(HANDLE thread, uint64_t step)
{
    // steady_clock does not follow the fake clock, so a thread that never wakes fails the test
    // instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp)
    {
        DWORD code = 0;
        GetExitCodeThread(thread, &code);
        // A thread returning the value of STILL_ACTIVE would look as if it still ran; the threads
        // passed here return 7 and 0.
        if (code != STILL_ACTIVE) return true;
        os::Clock::Advance(step);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
} // namespace

TEST_F(ThreadsTest, AWaitForAnyTakesOnlyTheLowestSignalledObject)
{
    HANDLE events[4];
    for (HANDLE& e : events)
        e = CreateEvent(nullptr, FALSE, TRUE, nullptr);
    // The events are auto-reset and start set. Each wait uses up one, so the results run 0, 1, 2,
    // 3 and a fifth wait finds none.
    for (DWORD i = 0; i < 4; ++i)
        EXPECT_EQ(WAIT_OBJECT_0 + i, WaitForMultipleObjects(4, events, FALSE, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(4, events, FALSE, 0));

    SetEvent(events[2]);
    SetEvent(events[3]);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(4, events, TRUE, 0)) << "not all set";
    // Events 2 and 3 may be set already; an event keeps no count, so a single wait for all still
    // clears them.
    for (HANDLE e : events)
        SetEvent(e);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(4, events, TRUE, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(4, events, FALSE, 0)) << "a wait for all takes all";

    HANDLE manual = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    SetEvent(manual);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(manual, 0));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(manual, 0)) << "a manual-reset event stays set";
    ResetEvent(manual);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(manual, 0));

    HANDLE mixed[2] = {manual, nullptr};
    // One null handle fails the whole wait, and so does a count of zero.
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(2, mixed, FALSE, 0));
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(0, events, FALSE, 0));
    EXPECT_FALSE(SetEvent(nullptr));
    for (HANDLE e : events)
        EXPECT_TRUE(CloseHandle(e));
    CloseHandle(manual);
}

TEST(ThreadsRealClockTest, AnArmedTimerEndsALongerWaitAtItsDeadline)
{
    HANDLE timer = CreateWaitableTimer(nullptr, FALSE, nullptr);
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    LARGE_INTEGER due = Relative(30);
    ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE));
    const HANDLE both[2] = {event, timer};
    const auto start = std::chrono::steady_clock::now();
    // The event is not set at any point, so index 1, the timer, has to end the wait. The limit of
    // one second leaves room for a slow machine yet stays far below the 5000 ms timeout.
    EXPECT_EQ(WAIT_OBJECT_0 + 1, WaitForMultipleObjects(2, both, FALSE, 5000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    CloseHandle(event);
    CloseHandle(timer);
}

TEST_F(ThreadsTest, ReArmingAWaitableTimerReplacesItsDeadline)
{
    HANDLE timer = CreateWaitableTimer(nullptr, FALSE, nullptr);
    LARGE_INTEGER due = Relative(150);
    ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE));
    os::Clock::Advance(100);
    // The same relative value counts from the new now: armed at 0 it meant 150, armed again at 100
    // it means 250. The waits below look at 150, 249 and 250.
    ASSERT_TRUE(SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE));
    os::Clock::Advance(50);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(timer, 0)) << "not at 150";
    os::Clock::Advance(99);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(timer, 0));
    os::Clock::Advance(1);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(timer, 0)) << "at 250";
    // With a period of 0 and automatic reset, the wait that succeeded has used up the signal.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(timer, 0)) << "once";

    LARGE_INTEGER absolute;
    // A positive due time is absolute, and the call refuses it.
    absolute.QuadPart = 1000;
    EXPECT_FALSE(SetWaitableTimer(timer, &absolute, 0, nullptr, nullptr, FALSE));
    CloseHandle(timer);
}

TEST_F(ThreadsTest, TimedWaitsOfOtherThreadsWakeWithTheFakeClock)
{
    // The threads write the results and the test reads them only after the thread has ended, so
    // the fields need no lock.
    struct Shared
    {
        HANDLE event;
        HANDLE timer;
        DWORD eventResult = 0, timerResult = 0;
        uint64_t started = 0, ended = 0;
    } s;
    s.event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    HANDLE waiter = CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD
        {
            auto* s = (Shared*)p;
            s->started = GetTickCount64();
            s->eventResult = WaitForSingleObject(s->event, 30);
            s->ended = GetTickCount64();
            return 7;
        },
        &s, 0, nullptr);
    ASSERT_NE(nullptr, waiter);
    ASSERT_TRUE(AdvanceUntilEnded(waiter, 5));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(waiter, INFINITE));
    EXPECT_EQ(WAIT_TIMEOUT, s.eventResult);
    // Not an exact 30: the clock moves in steps of 5 and may move again before the thread reads
    // its end time.
    EXPECT_GE(s.ended - s.started, 30u);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(waiter, &code));
    EXPECT_EQ(7u, code);
    CloseHandle(waiter);

    // Set, the event ends the wait at once, the clock standing still.
    SetEvent(s.event);
    const uint64_t now = GetTickCount64();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(s.event, 30));
    EXPECT_EQ(now, GetTickCount64());

    // A thread waiting without limit on a timer wakes when the clock reaches it.
    s.timer = CreateWaitableTimer(nullptr, FALSE, nullptr);
    LARGE_INTEGER due = Relative(40);
    // Armed before the thread starts, so the deadline is 40 ms from the present fake time however
    // late the thread begins to wait.
    SetWaitableTimer(s.timer, &due, 0, nullptr, nullptr, FALSE);
    HANDLE sleeper = CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD
        {
            auto* s = (Shared*)p;
            s->timerResult = WaitForSingleObject(s->timer, INFINITE);
            return 0;
        },
        &s, 0, nullptr);
    ASSERT_TRUE(AdvanceUntilEnded(sleeper, 5));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(sleeper, INFINITE));
    EXPECT_EQ(WAIT_OBJECT_0, s.timerResult);
    CloseHandle(sleeper);
    CloseHandle(s.timer);
    CloseHandle(s.event);
}

TEST_F(ThreadsTest, ThreadsShareCountersAndRecursiveLocks)
{
    struct Shared
    {
        LONG counter = 0;
        CCriticalSection section;
        int guarded = 0;
    } s;
    // Captures nothing, so that it converts to a plain thread function; the shared data comes in
    // through the parameter.
    auto work = [](void* p) -> DWORD
    {
        auto* s = (Shared*)p;
        for (int i = 0; i < 1000; ++i)
        {
            InterlockedIncrement(&s->counter);
            s->section.Lock();
            // Locked twice by its owner, the section must not block, and it is free for others
            // only after the second Unlock.
            s->section.Lock();
            // A plain increment, unlike the interlocked counter: if the lock let two threads in,
            // updates could be lost and the total fall short of 4 times 1000.
            ++s->guarded;
            s->section.Unlock();
            s->section.Unlock();
        }
        return 0;
    };
    std::vector<HANDLE> threads;
    for (int i = 0; i < 4; ++i)
        threads.push_back(CreateThread(nullptr, 0, work, &s, 0, nullptr));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(4, threads.data(), TRUE, INFINITE));
    for (HANDLE t : threads)
        CloseHandle(t);
    EXPECT_EQ(4000, s.counter);
    EXPECT_EQ(4000, s.guarded);

    // The exchange calls return the value before the change, the decrement the one after it. The
    // value goes 5, 9, 9, 1, 5, 4.
    LONG value = 5;
    EXPECT_EQ(5, InterlockedExchange(&value, 9));
    EXPECT_EQ(9, InterlockedCompareExchange(&value, 1, 8)) << "no match: unchanged";
    EXPECT_EQ(9, InterlockedCompareExchange(&value, 1, 9));
    EXPECT_EQ(1, InterlockedExchangeAdd(&value, 4));
    EXPECT_EQ(4, InterlockedDecrement(&value));

    // Held by this thread, the lock is refused to another.
    s.section.Lock();
    // The attempt has to come from a second thread, since the owner may enter a recursive lock
    // again.
    HANDLE other = CreateThread(
        nullptr, 0, [](void* p) -> DWORD { return TryEnterCriticalSection(*(CCriticalSection*)p); },
        &s.section, 0, nullptr);
    WaitForSingleObject(other, INFINITE);
    // Starts at 1 so that a failed read of the exit code does not pass for a refusal.
    DWORD entered = 1;
    GetExitCodeThread(other, &entered);
    EXPECT_EQ(0u, entered);
    CloseHandle(other);
    s.section.Unlock();
    // Starting a thread suspended is refused with null, so there is no handle to close.
    EXPECT_EQ(nullptr, CreateThread(nullptr, 0, work, &s, CREATE_SUSPENDED, nullptr));
}

} // namespace ThreadsTests
