// The landscape transform holds the context's drawing DC for its life and turns it a quarter
// turn only when asked to.
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/LandscapeTransform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace LandscapeTransformTests
{
namespace
{
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

class LandscapeTransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.Attach(gfx::CreateSurfaceDC(100, 100));
        m_gc.SetBackgroundColor(kWhite);
        m_gc.InitializePaintDC(&m_window, 1.0);
        // The raw handle is kept and the hold on the DC released at once, so that the transform,
        // and later the second thread, can take the DC themselves.
        m_hDC = m_gc.GetSafeDC()->m_hDC;
        m_gc.ReleaseSafeDC();
        ::SelectObject(m_hDC, ::GetStockObject(BLACK_PEN));
    }
    void TearDown() override { m_gc.DeinitializeDC(); }

    void DrawLine(int x1, int y1, int x2, int y2)
    {
        ::MoveToEx(m_hDC, x1, y1, nullptr);
        ::LineTo(m_hDC, x2, y2);
    }

    // Whether another thread gets the drawing DC while the transform lives.
    bool OtherThreadWaitsFor(std::unique_ptr<CLandscapeTransform>& transform)
    {
        std::atomic<bool> got{false};
        std::thread other(
            [&]
            {
                m_gc.GetSafeDC();
                got = true;
                m_gc.ReleaseSafeDC();
            });
        // Gives the other thread time to reach GetSafeDC. If the transform holds the DC, that
        // thread is still blocked there and got is still false.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const bool waited = !got;
        // The transform must end before the join, or the blocked thread would never get the DC and
        // the join would not return. The caller's pointer is null afterwards, so checks that
        // follow see the DC after the transform.
        transform.reset();
        other.join();
        return waited && got;
    }

    // Declared before the context because members are destroyed in reverse order, so the window DC
    // outlives the context initialised with it.
    CDC m_window;
    CGfxContext m_gc{CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 100)), CGfxContext::OffScreen,
                     CGraphicDevice(CRect(0, 0, 100, 100)), 0};
    HDC m_hDC = nullptr;
};

bool IsIdentity(HDC dc)
{
    XFORM x{};
    ::GetWorldTransform(dc, &x);
    // Exact comparison is fine here: 1 and 0 are exact floats, and a quarter turn would put -1 and
    // 1 in eM12 and eM21.
    return x.eM11 == 1 && x.eM12 == 0 && x.eM21 == 0 && x.eM22 == 1 && x.eDx == 0 && x.eDy == 0;
}

TEST_F(LandscapeTransformTest, PortraitOnlyHoldsTheDrawingDC)
{
    auto transform = std::make_unique<CLandscapeTransform>(&m_gc, 0);
    EXPECT_EQ(::GetGraphicsMode(m_hDC), GM_COMPATIBLE);
    EXPECT_TRUE(IsIdentity(m_hDC));
    EXPECT_TRUE(OtherThreadWaitsFor(transform));
    EXPECT_EQ(::GetGraphicsMode(m_hDC), GM_COMPATIBLE);
}

TEST_F(LandscapeTransformTest, LandscapeTurnsLinesAQuarterTurnUntilItEnds)
{
    auto transform = std::make_unique<CLandscapeTransform>(&m_gc, 1);
    EXPECT_EQ(::GetGraphicsMode(m_hDC), GM_ADVANCED);
    // (x, y) lands at (y, -x): a horizontal line left of the picture stands upright in it.
    DrawLine(-60, 20, -10, 20);
    // The ends (-60, 20) and (-10, 20) land at (20, 60) and (20, 10), so the upright line passes
    // (20, 30). The mirrored pixel (30, 20) must stay white.
    EXPECT_EQ(::GetPixel(m_hDC, 20, 30), kBlack);
    EXPECT_EQ(::GetPixel(m_hDC, 30, 20), kWhite);
    EXPECT_TRUE(OtherThreadWaitsFor(transform));

    // The helper has already ended the transform. GDI accepts the return to GM_COMPATIBLE only
    // when the world transform is the identity, so the rotation has to be undone before the mode.
    EXPECT_EQ(::GetGraphicsMode(m_hDC), GM_COMPATIBLE);
    EXPECT_TRUE(IsIdentity(m_hDC));
    // With the turn gone, the line stays horizontal at y 70 and passes (30, 70).
    DrawLine(10, 70, 60, 70);
    EXPECT_EQ(::GetPixel(m_hDC, 30, 70), kBlack);
    EXPECT_EQ(::GetPixel(m_hDC, 70, 30), kWhite);
}
} // namespace

} // namespace LandscapeTransformTests
