/*
 * Drives window timers and message peeking on a fake clock, so tick times are exact and no test
 * waits. The fixture turns the fake clock on before each test and off after it. Ticker notes each
 * tick relative to its own start time. Tests move time in two ways: ui::test::AdvanceClock
 * delivers ticks as their deadlines pass, while os::Clock::Advance only moves the clock and leaves
 * due timers waiting for ui::PumpMessages.
 */
#include "os/Clock.h"
#include "ui/CWnd.h"
#include "ui/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TimersTests
{
namespace
{
// A window that logs its timer ticks as "id@ms" (ms since the test started) and its mouse moves.
class Ticker : public CWnd
{
public:
    explicit Ticker(uint64_t start) : start(start)
    {
        CreateEx(0, L"Ticker", L"", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr);
    }
    void OnTimer(UINT_PTR id) override
    {
        log.push_back(std::to_string(id) + "@" + std::to_string(GetTickCount64() - start));
    }
    void OnMouseMove(UINT, CPoint) override { ++moves; }
    uint64_t start;
    std::vector<std::string> log;
    int moves = 0;
};

class TimersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        os::Clock::SetFake(true);
        os::Clock::Advance(1000);
    }
    void TearDown() override { os::Clock::SetFake(false); }
};
} // namespace

TEST_F(TimersTest, ATimerTicksAtEachIntervalOfTheFakeClockUntilKilled)
{
    Ticker w(GetTickCount64());
    EXPECT_EQ(9009u, w.SetTimer(9009, 100, nullptr));
    ui::test::AdvanceClock(1000);
    ASSERT_EQ(10u, w.log.size());
    EXPECT_EQ("9009@100", w.log.front());
    EXPECT_EQ("9009@1000", w.log.back());
    EXPECT_EQ(1000u, GetTickCount64() - w.start);

    // Setting it again restarts it from now.
    ui::test::AdvanceClock(50);
    // Set at 1050, the timer is next due at 1150. Had the old deadline of 1100 survived, the step
    // to 1110 below would log an eleventh tick.
    w.SetTimer(9009, 100, nullptr);
    ui::test::AdvanceClock(60);
    EXPECT_EQ(10u, w.log.size());
    ui::test::AdvanceClock(40);
    EXPECT_EQ("9009@1150", w.log.back());

    EXPECT_TRUE(w.KillTimer(9009));
    EXPECT_FALSE(w.KillTimer(9009));
    ui::test::AdvanceClock(1000);
    EXPECT_EQ(11u, w.log.size());
}

TEST_F(TimersTest, DueTimersFireInDeadlineOrderOncePendingEach)
{
    Ticker w(GetTickCount64());
    w.SetTimer(1, 30, nullptr);
    w.SetTimer(2, 20, nullptr);
    ui::test::AdvanceClock(60);
    // Each tick sets the next deadline one interval on: timer 2 is due at 20, 40 and 60, timer 1
    // at 30 and 60. At 60 both are due and timer 1 goes first.
    EXPECT_EQ((std::vector<std::string>{"2@20", "1@30", "2@40", "1@60", "2@60"}), w.log);

    // A clock that moved far without the queue running gives one tick per timer, not a backlog.
    w.log.clear();
    os::Clock::Advance(1000);
    ui::PumpMessages();
    // The ticks carry the time of delivery, 1060, but their order still follows the missed
    // deadlines.
    EXPECT_EQ((std::vector<std::string>{"2@1060", "1@1060"}), w.log) << "deadlines 80 and 90";
}

TEST_F(TimersTest, TimersOfNoWindowOrOfAWindowThatWentDoNothing)
{
    EXPECT_EQ(0u, SetTimer(nullptr, 5, 10, nullptr));
    auto* w = new Ticker(GetTickCount64());
    // The handle is copied out because the window object is gone by the time KillTimer needs it.
    HWND handle = w->m_hWnd;
    w->SetTimer(5, 10, nullptr);
    w->DestroyWindow();
    delete w;
    ui::test::AdvanceClock(100);
    EXPECT_FALSE(ui::NextTimerDeadline());
    EXPECT_FALSE(KillTimer(handle, 5));
}

TEST_F(TimersTest, PeekWithoutRemovingLeavesTheMessageForThePump)
{
    Ticker w(GetTickCount64());
    PostMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
    MSG msg{};
    // The key range does not cover the mouse message, so the filter hides it without taking it off
    // the queue.
    EXPECT_FALSE(PeekMessageW(&msg, w, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&msg, w, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
    EXPECT_EQ((UINT)WM_MOUSEMOVE, msg.message);
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ui::PumpMessages();
    EXPECT_EQ(1, w.moves);
    EXPECT_FALSE(PeekMessageW(&msg, w, 0, 0, PM_NOREMOVE));

    // A due timer shows in a peek of WM_TIMER and stays due until taken.
    w.SetTimer(7, 10, nullptr);
    // Only the clock moves here; pumping at this point would consume the tick before the peek
    // could see it.
    os::Clock::Advance(10);
    EXPECT_TRUE(PeekMessageW(&msg, w, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(7u, msg.wParam);
    EXPECT_FALSE(PeekMessageW(&msg, w, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
    ui::PumpMessages();
    EXPECT_EQ(1u, w.log.size());
}

} // namespace TimersTests
