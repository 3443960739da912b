// The drawing thread of a command context: the resize debounce, zoom-all passes, the scale, and
// a full repaint that stops a long pass; every wait is bounded at one second.
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndGraphicThread.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "os/Clock.h"
#include "gfx/CPen.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/Mouse.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace CmndGraphicThreadTests
{
using Clock = std::chrono::steady_clock;

// Draws in chunks of one line each and polls between them; a long pass runs until it is
// interrupted or released (at most one second).
class ChunkThread : public CCmndGraphicThread
{
public:
    using CCmndGraphicThread::CCmndGraphicThread;
    // The thread has to stop here and not in a base destructor: Draw, the mutex and the list of
    // passes belong to this class and would already be gone while the thread still used them.
    ~ChunkThread() override { StopThread(); }

    // Called for a pass that really draws. It notes the context's state, claims a long pass if one
    // is due, draws line by line and files its record at the very end, so Passes() lists finished
    // passes and a pass still running is missing from it.
    void Draw(CCmndGfxContext* gc) override
    {
        CRect client;
        gc->GetDevice()->GetClientRect(&client);
        CString title;
        gc->GetDevice()->GetWindowText(title);
        // The values follow the order of the fields in Pass: simulated, scale, interrupted, device
        // size, title.
        Pass pass{gc->IsSimulateDraw(), gc->MilimetersToMeters(1), 0, client.Size(), title};
        int n = longPasses.load();
        // Takes one off the counter without going below zero. A failed exchange reloads n and the
        // loop tries again until it succeeds or n is 0. With longPasses = 1, the first pass sees 1
        // and leaves 0; the next one sees 0 and is short.
        while (n > 0 && !longPasses.compare_exchange_weak(n, n - 1))
        {
        }
        // n still holds the value from before the exchange, so a positive n means that this pass
        // has claimed a long run.
        const bool isLong = n > 0;
        if (isLong) longStarted = true;
        const auto end = Clock::now() + std::chrono::seconds(1);
        for (int i = 0;; ++i)
        {
            // The lines stay between offset and offset + 49. A short pass draws i = 0..20, that is
            // 21 lines spanning 20 x 10 units; the zoom-all and recording tests count on that
            // size.
            gc->Line(CTacka2d(offset + i % 50, 0), CTacka2d(offset + i % 50, 10));
            // Asked before the normal end is tested, so an interrupt that arrives at the last line
            // is still recorded.
            if (IsInterrupt())
            {
                pass.interrupted = 1;
                break;
            }
            if (i >= 20 && (!isLong || release || Clock::now() > end)) break;
        }
        // Locked only after the drawing, so that a test can call Passes() during a long pass
        // without waiting for it.
        std::lock_guard<std::mutex> lock(mutex);
        passes.push_back(pass);
    }

    struct Pass
    {
        int simulated;
        double scale;
        int interrupted;
        CSize device;
        CString title;
    };
    std::vector<Pass> Passes()
    {
        // The caller gets a copy made under the lock and can go on reading it while the thread
        // adds further passes.
        std::lock_guard<std::mutex> lock(mutex);
        return passes;
    }

    // Where the lines start, in world units.
    std::atomic<int> offset{0};
    // Passes still to come that run until interrupted.
    std::atomic<int> longPasses{0};
    // Set by the first long pass and not cleared again. Tests wait for it to be sure that the
    // thread is inside Draw before they disturb it.
    std::atomic<bool> longStarted{false};
    std::atomic<bool> release{false};
    // Every pass, also one that only copies the buffer.
    void PostDrawPaintDC(CCmndGfxContext*) override { ++ends; }
    // Rises for a refresh that merely copies the buffer as well, whereas passes grows only through
    // Draw; comparing the two tells a copy from a drawing.
    std::atomic<int> ends{0};
    std::mutex mutex;
    std::vector<Pass> passes;
};

// Hands its messages to the drawing thread object. The pointer is not owned and is set late,
// because the context and the thread are themselves built on the window.
class ThreadWindow : public CWnd
{
public:
    BOOL OnEraseBkgnd(CDC*) override { return thread->OnEraseBkgnd(); }
    void OnPaint() override
    {
        CPaintDC dc(this);
        thread->OnPaint(&dc);
    }
    void OnTimer(UINT_PTR id) override { thread->OnTimer(id); }
    void OnMouseMove(UINT flags, CPoint point) override { thread->OnMouseMove(flags, point); }
    void OnLButtonDown(UINT flags, CPoint point) override { thread->OnLButtonDown(flags, point); }
    void OnLButtonUp(UINT flags, CPoint point) override { thread->OnLButtonUp(flags, point); }
    void OnMButtonDown(UINT flags, CPoint point) override { thread->OnMButtonDown(flags, point); }
    void OnMButtonUp(UINT flags, CPoint point) override { thread->OnMButtonUp(flags, point); }
    void OnRButtonDown(UINT flags, CPoint point) override { thread->OnRButtonDown(flags, point); }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override { thread->OnKeyDown(key, repeat, flags); }
    CCmndGraphicThread* thread = nullptr;
};

class CmndGraphicThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The waits here run on the real clock; tests before may have left the fake one on.
        os::Clock::SetFake(false);
        ASSERT_TRUE(
            window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
        manager.AttachCmndBar(&bar);
        bar.AttachCmndManager(&manager);
        // The world window has the size of the 200 x 100 client area, so one world unit is one
        // pixel until a test zooms or sets another window.
        gc = std::make_unique<CCmndGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(200, 100)), &bar,
                                               CGfxContext::Screen, &window, 0);
        thread = std::make_unique<ChunkThread>(gc.get(), &bar, &manager);
        window.thread = thread.get();
    }
    void TearDown() override
    {
        // The manager goes last and must find no command that reaches the context.
        while (manager.IsCommandActive())
            manager.OnAbortCommand(gc.get());
        // The thread goes first because it draws through the context into the window; the context
        // goes last.
        thread.reset();
        window.DestroyWindow();
        gc.reset();
    }
    // The window's pixel, read under the context's display lock as the drawing thread draws.
    COLORREF Pixel(int x, int y)
    {
        CDC* dc = gc->GetSafeDisplayDC();
        const COLORREF colour = dc->GetPixel(x, y);
        gc->ReleaseSafeDisplayDC(dc);
        return colour;
    }
    COLORREF Pixel(CPoint p) { return Pixel(p.x, p.y); }
    // Pumps paints on this thread until done() or one second has passed.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto end = Clock::now() + std::chrono::seconds(1);
        while (!done())
        {
            // done() is tested before the deadline, so a condition that already holds returns true
            // without a paint or a wait.
            if (Clock::now() > end) return false;
            // The paints have to be pumped here, since the window belongs to this thread and its
            // paint handler is what drives the drawing thread.
            ui::PaintInvalidWindows();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The first paint sees a new size: the pass follows once the size has settled.
    void FirstPass()
    {
        ui::test::Paint(window.m_hWnd);
        // Counts from zero, so this has to come before any other pass of a test. The pass it waits
        // for is passes[0], and the tests number theirs from 1.
        ASSERT_TRUE(PumpUntil([&] { return thread->Passes().size() == 1; }));
    }

    ThreadWindow window;
    CCmndBar bar{nullptr, 50};
    CCmndManager manager;
    std::unique_ptr<CCmndGfxContext> gc;
    std::unique_ptr<ChunkThread> thread;
};

TEST_F(CmndGraphicThreadTest, FirstPaintWaitsForTheSizeToSettle)
{
    // The time is taken before the paint, so a slow machine can lengthen the measured wait but not
    // shorten it below the 150 milliseconds.
    const auto start = Clock::now();
    ui::test::Paint(window.m_hWnd);
    EXPECT_TRUE(thread->Passes().empty());
    ASSERT_TRUE(PumpUntil([&] { return thread->Passes().size() == 1; }));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(150));
}

TEST_F(CmndGraphicThreadTest, ScaleIsAHundredUnlessGiven)
{
    FirstPass();
    EXPECT_DOUBLE_EQ(thread->Passes()[0].scale, 100);
    // 0 stands for no scale given and falls back to 100; 50 is used as it is.
    for (const double scale : {0.0, 50.0})
    {
        thread->SetProizvoljnaRazmera(scale);
        gc->Invalidate(1);
        const size_t n = thread->Passes().size();
        ASSERT_TRUE(PumpUntil([&] { return thread->Passes().size() == n + 1; }));
        EXPECT_DOUBLE_EQ(thread->Passes().back().scale, scale > 0 ? scale : 100);
    }
}

// Both requests come before any paint and must merge into one pair of passes: passes[1] only
// measures the extents and passes[2] draws in the window found.
TEST_F(CmndGraphicThreadTest, ZoomAllTwiceRunsOneSimulatedAndOneZoomedPass)
{
    FirstPass();
    thread->InvalidateAndZoomAll();
    thread->InvalidateAndZoomAll();
    ASSERT_TRUE(PumpUntil([&] { return thread->Passes().size() == 3; }));
    const auto passes = thread->Passes();
    EXPECT_EQ(passes[1].simulated, 1);
    EXPECT_EQ(passes[2].simulated, 0);
    // Nothing else follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The paint between the two pauses gives a leftover request its chance to start a pass, which
    // would raise the count above 3.
    ui::PaintInvalidWindows();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(thread->Passes().size(), 3u);
    CGabarit2d const& world = gc->GetWorldWindow();
    // The lines reach just from x = 0 to 20, so the right edge must have come in from 200.
    EXPECT_LT(world.GetMaxTeme().GetX(), 100);
}

TEST_F(CmndGraphicThreadTest, FullRepaintStopsALongPassAndTheNextRunsToTheEnd)
{
    FirstPass();
    thread->longPasses = 1;
    gc->Invalidate(1);
    ASSERT_TRUE(PumpUntil([&] { return thread->longStarted.load(); }));
    const auto start = Clock::now();
    // Sent while the long pass is inside Draw. No further long pass is due, so the one that
    // follows is short.
    gc->Invalidate(1);
    ASSERT_TRUE(PumpUntil([&] { return thread->Passes().size() == 3; }));
    // Left alone, the long pass would run for a full second; an end within 900 milliseconds
    // therefore means it was stopped and did not time out.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900));
    const auto passes = thread->Passes();
    EXPECT_EQ(passes[1].interrupted, 1);
    EXPECT_EQ(passes[2].interrupted, 0);
}

TEST_F(CmndGraphicThreadTest, PaintDuringAPassOnlyAsksForOneMoreRefresh)
{
    FirstPass();
    thread->longPasses = 1;
    gc->Invalidate(1);
    ASSERT_TRUE(PumpUntil([&] { return thread->longStarted.load(); }));
    // Read while the long pass still runs, so its own end is not yet in the count: one more for
    // that end and one for the refresh make ends + 2.
    const int ends = thread->ends;
    gc->Invalidate(0);
    ui::PaintInvalidWindows();
    ui::PaintInvalidWindows();
    // Released only after both paints, so that both arrive during the pass; two of them must still
    // lead to a single refresh.
    thread->release = true;
    // The long pass ends, then one refresh that draws nothing new.
    ASSERT_TRUE(PumpUntil([&] { return thread->ends == ends + 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ui::PaintInvalidWindows();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(thread->ends, ends + 2);
    const auto passes = thread->Passes();
    // Two more ends but just one more entry here: the refresh copied the buffer without calling
    // Draw.
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[1].interrupted, 0);
}

// Every drag operation reads state on the heap, so that a call on a deleted command shows.
class HeapCmnd : public CCmnd
{
public:
    // The text is not empty, so the HasDrag queries answer yes while the command lives and its
    // drawing hooks get called.
    HeapCmnd() : CCmnd(nullptr), m_Text(std::make_unique<std::wstring>(L"drag")) { SetTransparent(1); }
    int Process(CCmndResult const&, CCmndGfxContext*) override { return 0; }
    int HasDragMode2() const override { return Size() > 0; }
    int HasDragModeText() const override { return Size() > 0; }
    int HasDragModeStillImage(CCmndGfxContext const*) const override { return Size() > 0; }
    int IsDragMode2Changed(CCmndGfxContext*, CPoint const&, CPoint const&) const override
    {
        return Size() > 0;
    }
    // The value is dropped on purpose: reading through m_Text is all this call is for.
    void DragModeDraw(CPoint const&, CCmndGfxContext*, CDC*) override { Size(); }
    void DragModeDraw2(CPoint const&, CCmndGfxContext*, CDC*) override { Size(); }
    void DragModeText(int, wchar_t const*, CCmndGfxContext*, CDC*) override { Size(); }
    void DragModeStillImage(CCmndGfxContext*, CDC*) override { Size(); }

private:
    int Size() const { return static_cast<int>(m_Text->size()); }
    std::unique_ptr<std::wstring> m_Text;
};

TEST_F(CmndGraphicThreadTest, CommandsComeAndGoWhilePassesEnd)
{
    bar.SetCurrentGfxContext(gc.get());
    FirstPass();
    const int ends = thread->ends;
    // Each round starts a command, asks for a pass, moves the mouse and aborts the command at
    // once, so a pass may be ending just as its command goes. Every eighth round, 25 of the 200,
    // asks for a full repaint and the others for a refresh.
    for (int i = 0; i < 200; ++i)
    {
        manager.NewCommand(new HeapCmnd);
        gc->Invalidate(i % 8 == 0);
        ui::PaintInvalidWindows();
        ui::test::MouseMove(window.m_hWnd, CPoint(10 + i % 50, 20));
        manager.OnAbortCommand(gc.get());
    }
    EXPECT_FALSE(manager.IsCommandActive());
    // At least one pass must have ended since the loop began, or commands and passes would not
    // have met at all.
    EXPECT_TRUE(PumpUntil([&] { return thread->ends > ends; }));
}

// Draws its drag image in white into the monochrome buffer: a line below and left of the
// cursor, on row `row` below it; a child of the first step draws on another row. Images after
// `images` are empty.
class DragCmnd : public CCmnd
{
public:
    DragCmnd(int row, int withChild, CCmnd* parent = nullptr)
        : CCmnd(parent), m_nRow(row), m_bWithChild(withChild)
    {
        SetTransparent(1);
        m_Option.AddNewRequest(CCmndResult::rtPoint);
    }
    int Process(CCmndResult const&, CCmndGfxContext*) override
    {
        if (m_bWithChild)
        {
            // Cleared before the child is made, so that a later step starts no second one. With
            // row 10, the child draws on row 30.
            m_bWithChild = 0;
            SetNewCommand(new DragCmnd(m_nRow + 20, 0, this), 1);
        }
        return 0;
    }
    int HasDragMode2() const override { return 1; }
    void DragModeDraw2(CPoint const& point, CCmndGfxContext*, CDC* dc) override
    {
        // Counts down with each request to draw. With images = 1, the first call draws and leaves
        // 0; the next finds 0 and draws nothing.
        if (images-- <= 0) return;
        CPen white(PS_SOLID, 1, 0xFFFFFF);
        CPen* old = dc->SelectObject(&white);
        // LineTo leaves out its end point, so with the cursor at (120, 30) and row 10 the line
        // covers x 80..109 at y = 40.
        dc->MoveTo(point.x - 40, point.y + m_nRow);
        dc->LineTo(point.x - 10, point.y + m_nRow);
        // The old pen goes back in before white is destroyed, because a pen still selected into a
        // DC must not be deleted.
        dc->SelectObject(old);
    }
    // The parent stays as it is when its child is aborted and goes on with its own drag image.
    void AbortChildCommand(CCmndGfxContext*) override {}

    // Shared by parent and child, and static, so a value left by one test would reach the next;
    // the fixture sets it again.
    static inline std::atomic<int> images{1000};

private:
    int m_nRow;
    int m_bWithChild;
};

class DragImageTest : public CmndGraphicThreadTest
{
protected:
    void SetUp() override
    {
        CmndGraphicThreadTest::SetUp();
        bar.SetCurrentGfxContext(gc.get());
        // The system cursor is put where the mouse messages will claim it is, since the image goes
        // once the cursor is found outside the window.
        SetCursorPos(cursor.x, cursor.y);
        DragCmnd::images = 1000;
    }
    // Pumps until the window reads `colour` at `p`.
    bool PumpUntilPixel(CPoint p, COLORREF colour)
    {
        return PumpUntil([&] { return Pixel(p) == colour; });
    }
    std::vector<COLORREF> Snapshot()
    {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // A refresh pass with the cursor at its place, then the window as it is.
    std::vector<COLORREF> Flushed()
    {
        // Read before the refresh is asked for, so that its end is sure to count as a new one.
        const int ends = thread->ends;
        gc->Invalidate(0);
        EXPECT_TRUE(PumpUntil([&] { return thread->ends > ends; }));
        // The pause and one more paint let late drawing reach the window before it is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ui::PaintInvalidWindows();
        return Snapshot();
    }
    COLORREF Background() const { return gc->GetBackgroundColor(); }

    const CPoint cursor{120, 30};
};

TEST_F(DragImageTest, ShownInXorAndGoneWhenDrawnAgain)
{
    FirstPass();
    const std::vector<COLORREF> flushed = Flushed();
    // This is (100, 40), inside the line of the drag image at x 80..109. The assertion below makes
    // sure that the spot is plain background beforehand.
    const CPoint onImage(cursor.x - 20, cursor.y + 10);
    ASSERT_EQ(flushed[onImage.y * 200 + onImage.x], Background());

    manager.NewCommand(new DragCmnd(10, 0));
    // One image and no more: the first mouse move uses it up, and the second one finds nothing new
    // to draw.
    DragCmnd::images = 1;
    ui::test::MouseMove(window.m_hWnd, cursor);
    ASSERT_TRUE(PumpUntilPixel(onImage, 0x404040));
    // Checks the image's edges: x = 80 is its first pixel, while x = 79 and the row below must
    // keep the background.
    EXPECT_EQ(Pixel(cursor.x - 40, cursor.y + 10), 0x404040u);
    EXPECT_EQ(Pixel(cursor.x - 41, cursor.y + 10), Background());
    EXPECT_EQ(Pixel(onImage.x, onImage.y + 1), Background());
    // The next image is empty: the shown one is drawn again in XOR and the window is the
    // flushed picture once more.
    ui::test::MouseMove(window.m_hWnd, cursor);
    ASSERT_TRUE(PumpUntilPixel(onImage, Background()));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ui::PaintInvalidWindows();
    // The whole window is compared, since a trace left elsewhere would escape a check of single
    // pixels.
    EXPECT_EQ(Snapshot(), flushed);
}

TEST_F(DragImageTest, GoesAtTheCursorTickAfterTheMouseLeaves)
{
    FirstPass();
    manager.NewCommand(new DragCmnd(10, 0));
    ui::test::MouseMove(window.m_hWnd, cursor);
    const CPoint onImage(cursor.x - 20, cursor.y + 10);
    ASSERT_TRUE(PumpUntilPixel(onImage, 0x404040));
    // Moves the cursor outside the 200 x 100 window without sending it a mouse message, so the
    // window has no way to notice until the tick.
    SetCursorPos(500, 500);
    ui::PaintInvalidWindows();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(Pixel(onImage), 0x404040u) << "before the tick";
    // Called directly, so that the test decides when the tick comes and can first show that the
    // image stays until then.
    thread->OnTimer(9009);
    EXPECT_TRUE(PumpUntilPixel(onImage, Background()));
}

TEST_F(DragImageTest, DrawnAfreshAfterEscape)
{
    FirstPass();
    manager.NewCommand(new DragCmnd(10, 1));
    ui::test::MouseMove(window.m_hWnd, cursor);
    // The child draws 10 + 20 = 30 rows below the cursor, at y = 60, and the parent at y = 40. The
    // lines do not touch, so each pixel tells whose image is shown.
    const CPoint onChild(cursor.x - 20, cursor.y + 30), onParent(cursor.x - 20, cursor.y + 10);
    ASSERT_TRUE(PumpUntilPixel(onChild, 0x404040));
    EXPECT_TRUE(manager.IsCommandActive());
    // Escape ends the child alone. The parent's image must come up without another mouse move, and
    // the child's must go.
    window.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(PumpUntilPixel(onParent, 0x404040));
    EXPECT_TRUE(PumpUntilPixel(onChild, Background()));
    EXPECT_TRUE(manager.IsCommandActive());
}

// Counts the points that reach it.
class PointCmnd : public CCmnd
{
public:
    explicit PointCmnd(int& points) : CCmnd(nullptr), m_Points(points)
    {
        SetTransparent(1);
        m_Option.AddNewRequest(CCmndResult::rtPoint);
    }
    int Process(CCmndResult const& result, CCmndGfxContext*) override
    {
        // The result type is tested as a set of bits, so a point that carries further bits still
        // counts.
        if (result.GetResultType() & CCmndResult::rtPoint) ++m_Points;
        return 0;
    }

private:
    int& m_Points;
};

TEST_F(CmndGraphicThreadTest, CtrlLeftZoomsAWindowFromTheClickAndCtrlRightZoomsBack)
{
    bar.SetCurrentGfxContext(gc.get());
    FirstPass();
    const CGabarit2d before = gc->GetWorldWindow();
    const CPoint a(20, 20), b(60, 50);
    // Turned into world points now, because the zoom changes the mapping and the same pixels would
    // then give other points.
    const CTacka2d worldA = gc->ToWorld(a), worldB = gc->ToWorld(b);
    // The control key makes this click start a command of its own, with its first corner already
    // set; that is why a command is active right afterwards.
    ui::test::MouseClick(window.m_hWnd, a, ui::test::Button::Left, MK_CONTROL);
    ASSERT_TRUE(manager.IsCommandActive());
    // The second corner: a plain click that the command bar hands to the zoom window.
    ui::test::MouseClick(window.m_hWnd, b);
    EXPECT_FALSE(manager.IsCommandActive());
    // A loaded machine may run another pass first: waited for is the one in the new window.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // Both conditions are needed: an extra pass in the old window would satisfy the count
            // alone, and the window may change before its pass has been drawn.
            return thread->Passes().size() >= 2 &&
                   gc->GetWorldWindow().GetMaxTeme().GetX() != before.GetMaxTeme().GetX();
        }));
    CGabarit2d const& zoomed = gc->GetWorldWindow();
    EXPECT_DOUBLE_EQ(zoomed.GetMinTeme().GetX(), worldA.GetX());
    // World y runs upwards, so the upper pixel a gives the greatest y and the lower pixel b the
    // least.
    EXPECT_DOUBLE_EQ(zoomed.GetMaxTeme().GetY(), worldA.GetY());
    EXPECT_DOUBLE_EQ(zoomed.GetMaxTeme().GetX(), worldB.GetX());
    EXPECT_DOUBLE_EQ(zoomed.GetMinTeme().GetY(), worldB.GetY());

    // Zooming back needs no second click, so no command may be left running after this one.
    ui::test::MouseClick(window.m_hWnd, b, ui::test::Button::Right, MK_CONTROL);
    EXPECT_FALSE(manager.IsCommandActive());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return thread->Passes().size() >= 3 &&
                   gc->GetWorldWindow().GetMaxTeme().GetX() == before.GetMaxTeme().GetX();
        }));
    EXPECT_DOUBLE_EQ(gc->GetWorldWindow().GetMaxTeme().GetX(), before.GetMaxTeme().GetX());
    EXPECT_DOUBLE_EQ(gc->GetWorldWindow().GetMinTeme().GetY(), before.GetMinTeme().GetY());
}

TEST_F(CmndGraphicThreadTest, LeftClickDuringAMiddlePanEndsItsMouseAction)
{
    bar.SetCurrentGfxContext(gc.get());
    FirstPass();
    int points = 0;
    manager.NewCommand(new PointCmnd(points));
    ui::test::MouseClick(window.m_hWnd, CPoint(30, 30));
    // Shows that a plain click does reach the command, so the unchanged count further down can be
    // put down to the pan.
    ASSERT_EQ(points, 1);
    ui::test::MouseDown(window.m_hWnd, CPoint(30, 30), ui::test::Button::Middle);
    EXPECT_TRUE(bar.IsDynamicPanCommand());
    ui::test::MouseClick(window.m_hWnd, CPoint(40, 30));
    // Still 1: the click during the pan went to the pan and not to the command below it.
    EXPECT_EQ(points, 1);
    // The pan's mouse action has ended: the middle button's release leaves the bar's pan on.
    ui::test::MouseUp(window.m_hWnd, CPoint(40, 30), ui::test::Button::Middle);
    EXPECT_TRUE(bar.IsDynamicPanCommand());
}

TEST_F(CmndGraphicThreadTest, TwoPaintTimerTicksShowTheLongPassSoFar)
{
    // Black lines on white.
    gc->SetBackgroundColor(0xFFFFFF);
    FirstPass();
    // With offset 100 the long pass draws at x 100..149 and world y 0..10, the bottom rows of the
    // window, and so across this pixel. The first pass ended at x = 20 and left it background.
    const CPoint newLine(120, 95);
    const COLORREF background = Pixel(newLine);
    thread->offset = 100;
    thread->longPasses = 1;
    gc->Invalidate(1);
    ASSERT_TRUE(PumpUntil([&] { return thread->longStarted.load(); }));
    // Sent and not posted, so the tick has been handled when the call returns, and the test
    // decides how many ticks there are.
    window.SendMessage(WM_TIMER, 1592);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Pixel(newLine), background) << "one tick shows nothing yet";
    window.SendMessage(WM_TIMER, 1592);
    EXPECT_TRUE(PumpUntil([&] { return Pixel(newLine) != background; }));
    // The long pass files its record at its end, so a count of 1 shows that the new line was seen
    // while that pass was still drawing.
    EXPECT_EQ(thread->Passes().size(), 1u) << "the long pass still runs";
    thread->release = true;
}

TEST_F(CmndGraphicThreadTest, RecordsAPageThroughAHiddenPreviewWindow)
{
    gc->SetWorldWindow(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 50)));
    FirstPass();
    struct Case
    {
        int zoomAll, white;
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}})
    {
        SCOPED_TRACE(c.zoomAll * 10 + c.white);
        const size_t before = thread->Passes().size();
        CGeneralizedMetaFile gmf;
        CGmfVarArg args;
        EXPECT_EQ(thread->RecordMetaFile(gmf, args, CVektor2d(0.21, 0.297), 0, c.zoomAll, 1.0, c.white), 1);
        EXPECT_FALSE(thread->IsRecording());
        const auto passes = thread->Passes();
        // Zoom-all puts a simulated pass in front of the recorded one, so the count grows by 1 or
        // 2, and passes[before] is simulated exactly when zoomAll is 1.
        ASSERT_EQ(passes.size(), before + 1 + c.zoomAll);
        EXPECT_EQ(passes[before].simulated, c.zoomAll);
        const auto& recorded = passes.back();
        EXPECT_EQ(recorded.simulated, 0);
        // The title matches the visible window's although the size does not: the recording draws
        // through another device that carries the same title.
        EXPECT_EQ(recorded.title, CString(L"Preview"));
        EXPECT_EQ(recorded.device.cx, 2048);
        // 100 x 50, or the 20 x 10 of the lines drawn, in a page 0.21 wide: 0.105 high.
        EXPECT_EQ(recorded.device.cy, 1024);
        // World height over page height: 50 / 0.105 is about 476.2 for the whole window, and 10 /
        // 0.105 about 95.2 when zoomed to the lines.
        EXPECT_NEAR(recorded.scale, (c.zoomAll ? 10 : 50) / 0.105, 1e-6);
        // The white flag overrides the background in the recording; otherwise the context's own
        // colour is taken.
        EXPECT_EQ(gmf.GetViewInfo().GetBackgroundColor(), c.white ? 0xFFFFFFu : gc->GetBackgroundColor());
        EXPECT_GT(gmf.GetEnhMetaFileW().GetSizeInBytes(), 0u);
    }
}

TEST_F(CmndGraphicThreadTest, DestructorStopsALongPass)
{
    FirstPass();
    thread->longPasses = 1;
    gc->Invalidate(1);
    ASSERT_TRUE(PumpUntil([&] { return thread->longStarted.load(); }));
    const auto start = Clock::now();
    // Destroying the object has to interrupt the pass and wait for its thread. Waiting alone would
    // take about a second, hence the limit of 900 milliseconds. The reset in TearDown then finds
    // an empty pointer and does nothing.
    thread.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900));
}
} // namespace CmndGraphicThreadTests
