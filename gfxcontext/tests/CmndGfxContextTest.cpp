// The core of the command context: its pass lock, the command-side hooks, the orbit cursor
// request and the upper-left box.
#include "gfxcontext/UniversalCursor.h"
#include "gfxcontext/tests/CmndPreview.h"
#include "gfx/CPen.h"
#include "ui/CClientDC.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace CmndGfxContextTests
{
using namespace cmnd_preview;

class CmndGfxContextTest : public CmndPreviewTest
{
};

TEST_F(CmndGfxContextTest, PaintPassTakesTheClientRectangleAndHoldsTheLock)
{
    preview->window.MoveWindow(0, 0, 150, 80, FALSE);
    CClientDC dc(&preview->window);
    Gc()->InitializePaintDC(&dc, 1.0);
    EXPECT_EQ(Gc()->GetDeviceWindow(), CRect(0, 0, 150, 80));

    // Drawing from another thread waits for the end of the pass.
    std::atomic<int> started = 0, inside = 0;
    std::thread other(
        [&]()
        {
            started = 1;
            Gc()->InitializeDC();
            inside = 1;
            Gc()->DeinitializeDC();
        });
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(inside.load(), 0);
    Gc()->DeinitializeDC();
    other.join();
    EXPECT_EQ(inside.load(), 1);
}

TEST_F(CmndGfxContextTest, IncrementalDrawingKeepsThePaintedBuffer)
{
    EXPECT_NE(Gc()->InitializeDC(), 0);
    EXPECT_FALSE(Gc()->IsRegenerationInProgress());
    Gc()->DeinitializeDC();
    // The lock was released: a pass can start on this thread and on others.
    std::thread other(
        [&]()
        {
            EXPECT_NE(Gc()->InitializeDC(), 0);
            Gc()->DeinitializeDC();
        });
    other.join();
}

TEST_F(CmndGfxContextTest, DomainFollowsTheRunningCommand)
{
    EXPECT_FALSE(Gc()->IsInDomain());
    ScriptCmnd* cmnd = new ScriptCmnd("c", journal);
    cmnd->SetDomain(cdPlane, cdPlane, cdPlane);
    manager->NewCommand(cmnd);
    EXPECT_TRUE(Gc()->IsInDomain());
    Gc()->SetDomain(cd3d);
    EXPECT_FALSE(Gc()->IsInDomain());
    Gc()->SetCmndBar(nullptr);
    Gc()->SetDomain(cdPlane);
    EXPECT_FALSE(Gc()->IsInDomain());
    Gc()->SetCmndBar(bar.get());
}

TEST_F(CmndGfxContextTest, DragPensUseTheContextBackground)
{
    Gc()->SetBackgroundColor(0x202020);
    Gc()->SetDragColor(0x00FF00);
    const int saved = CGraphicStyle::s_bUserPenAvailable;
    for (int user = 0; user < 2; ++user)
    {
        CGraphicStyle::s_bUserPenAvailable = user;
        CPen* pen = Gc()->CreateDragPen(3);
        alignas(EXTLOGPEN) unsigned char buffer[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
        LOGPEN log{};
        if (user)
        {
            ASSERT_GT(::GetObjectW(pen->m_hObject, sizeof buffer, buffer), 0);
            EXTLOGPEN const* ext = reinterpret_cast<EXTLOGPEN const*>(buffer);
            EXPECT_EQ(ext->elpColor, 0x00FF00u ^ 0x202020u);
            EXPECT_TRUE(ext->elpPenStyle & PS_USERSTYLE);
        }
        else
        {
            pen->GetLogPen(&log);
            EXPECT_EQ(log.lopnColor, 0x00FF00u ^ 0x202020u);
        }
        Gc()->DestroyDragPen();
    }
    CGraphicStyle::s_bUserPenAvailable = saved;
}

TEST_F(CmndGfxContextTest, CursorKindsChangeOnlyOnceTheContextMayChangeThem)
{
    int axis = 0, pick = 0;
    Gc()->PushCmndCursor();
    const pgCursor::Type before = Gc()->GetCmndCursor(axis, pick);
    Gc()->PopCmndCursor();
    Gc()->SetNonCmndCursor(pgCursor::VelikiNisan, pgCursor::Krug, 1, 1, 0, nullptr);
    Gc()->PushCmndCursor();
    EXPECT_EQ(Gc()->GetCmndCursor(axis, pick), before);
    Gc()->PopCmndCursor();

    Gc()->MenjajIzgledKursora();
    Gc()->SetNonCmndCursor(pgCursor::VelikiNisan, pgCursor::Krug, 1, 1, 0, nullptr);
    Gc()->PushCmndCursor();
    EXPECT_EQ(Gc()->GetCmndCursor(axis, pick), pgCursor::VelikiNisanKrug);
    Gc()->SetCmndCursor(1, 0);
    Gc()->PushCmndCursor();
    EXPECT_EQ(Gc()->GetCmndCursor(axis, pick), pgCursor::VelikiNisan);
    Gc()->PopCmndCursor();
    Gc()->PopCmndCursor();
}

TEST_F(CmndGfxContextTest, OrbitCursorRefusedWhilePanOrZoomIsOn)
{
    const auto kind = (CCmndGfxContext::OrbitCursor)3;
    EXPECT_EQ(Gc()->SetOrbitCursor(kind, 1, 0), 0);
    EXPECT_EQ(Gc()->SetOrbitCursor(kind, 0, 1), 0);
    EXPECT_EQ(Gc()->SetOrbitCursor(kind, 0, 0), 1);
    // Shown at the next cursor update only.
    EXPECT_EQ(Gc()->IsOrbitCursor(), 0);
}

TEST_F(CmndGfxContextTest, UpperLeftBoxAndCursorJumps)
{
    Gc()->SetULBox(CRect(30, 25, 10, 5));
    EXPECT_EQ(Gc()->GetULBox(), CRect(10, 5, 30, 25));
    Gc()->AttachTimer();
    CClientDC dc(&preview->window);
    Gc()->JumpCursor(CPoint(20, 10), &dc, 1);
    EXPECT_EQ(Gc()->GetCursorPosition(), CPoint(20, 10));
    EXPECT_TRUE(Gc()->IsCursorInULBox());
    EXPECT_EQ(Gc()->GetCmndBar(), bar.get());
    Gc()->JumpCursor(CPoint(120, 60), &dc, 0);
    EXPECT_FALSE(Gc()->IsCursorInULBox());
}
} // namespace CmndGfxContextTests
