// The core of the command context: its pass lock, the command-side hooks, the orbit cursor
// request and the upper-left box.
#include "gfxcontext/UniversalCursor.h"
#include "testkit/CmndPreview.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CPen.h"
#include "ui/CClientDC.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <thread>

namespace CmndGfxContextTests
{
using namespace cmnd_preview;

// Adds nothing to its base: the preview, the bar, the manager and the journal used below come from
// there, and the empty class gives these tests a suite name of their own.
class CmndGfxContextTest : public CmndPreviewTest
{
};

// Two flags are needed to prove a wait: started says the other thread runs, inside says it has got
// past InitializeDC. With inside alone, a thread that was slow to start would look like one that
// is blocked.
TEST_F(CmndGfxContextTest, PaintPassTakesTheClientRectangleAndHoldsTheLock)
{
    preview->window.MoveWindow(0, 0, 150, 80, FALSE);
    CClientDC dc(&preview->window);
    Gc()->InitializePaintDC(&dc, 1.0);
    EXPECT_EQ(Gc()->GetDeviceWindow(), CRect(0, 0, 150, 80));

    // Drawing from another thread waits for the end of the pass.
    std::atomic<int> started = 0, inside = 0;
    // The flags are captured by reference, which holds because the thread is joined before they go
    // out of scope.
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
    // started is set just before InitializeDC is called, so the pause gives the other thread time
    // to reach the lock. Without it, inside could be 0 merely because the call had not been made
    // yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(inside.load(), 0);
    // Must come before the join: the other thread is waiting for this very pass to end, and
    // joining first would hang.
    Gc()->DeinitializeDC();
    other.join();
    EXPECT_EQ(inside.load(), 1);
}

TEST_F(CmndGfxContextTest, IncrementalDrawingKeepsThePaintedBuffer)
{
    // InitializeDC takes no paint DC and no scale. It must report success with a non-zero value
    // and yet not count as a regeneration, which sets drawing on top of the picture apart from a
    // redraw.
    EXPECT_NE(Gc()->InitializeDC(), 0);
    EXPECT_FALSE(Gc()->IsRegenerationInProgress());
    Gc()->DeinitializeDC();
    // The lock was released: a pass can start on this thread and on others.
    std::thread other(
        [&]()
        {
            // Tried on a second thread because a lock that lets its owner in again would hide a
            // leftover hold from this one; here a leftover hold would show as a hang.
            EXPECT_NE(Gc()->InitializeDC(), 0);
            Gc()->DeinitializeDC();
        });
    other.join();
}

// IsInDomain needs a bar on the context, a running command and a command domain that matches the
// context's. The test starts without a command, then takes away the match and the bar in turn.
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
    // The matching domain is put back first, so that the missing bar is the one reason left for a
    // false answer.
    Gc()->SetDomain(cdPlane);
    EXPECT_FALSE(Gc()->IsInDomain());
    Gc()->SetCmndBar(bar.get());
}

// The pen colour is the drag colour XOR the background: 0x00FF00 ^ 0x202020 = 0x20DF20. Drawn in
// XOR over that background it gives 0x20DF20 ^ 0x202020 = 0x00FF00, the drag colour again.
TEST_F(CmndGfxContextTest, DragPensUseTheContextBackground)
{
    Gc()->SetBackgroundColor(0x202020);
    Gc()->SetDragColor(0x00FF00);
    // The flag is static and outlives this test, so its value is kept here and put back after the
    // loop.
    const int saved = CGraphicStyle::s_bUserPenAvailable;
    for (int user = 0; user < 2; ++user)
    {
        CGraphicStyle::s_bUserPenAvailable = user;
        CPen* pen = Gc()->CreateDragPen(3);
        // EXTLOGPEN ends in an array of style entries whose length depends on the pen. The buffer
        // leaves room for 16 more of them, and the alignment is what allows the cast below.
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
            // With the flag off the pen is a plain one and can be read as a LOGPEN; with it on,
            // GetObjectW fills in an extended description instead.
            pen->GetLogPen(&log);
            EXPECT_EQ(log.lopnColor, 0x00FF00u ^ 0x202020u);
        }
        // The pen came from the context and goes back through it, not through delete, before the
        // next round creates another.
        Gc()->DestroyDragPen();
    }
    CGraphicStyle::s_bUserPenAvailable = saved;
}

// Readings of the command cursor stand between a push and a pop, so that the stack ends as deep as
// it began.
TEST_F(CmndGfxContextTest, CursorKindsChangeOnlyOnceTheContextMayChangeThem)
{
    int axis = 0, pick = 0;
    Gc()->PushCmndCursor();
    const pgCursor::Type before = Gc()->GetCmndCursor(axis, pick);
    Gc()->PopCmndCursor();
    // Nothing has allowed a change yet, so this request must have no effect and the reading below
    // must equal the first one.
    Gc()->SetNonCmndCursor(pgCursor::VelikiNisan, pgCursor::Krug, 1, 1, 0, nullptr);
    Gc()->PushCmndCursor();
    EXPECT_EQ(Gc()->GetCmndCursor(axis, pick), before);
    Gc()->PopCmndCursor();

    // From here on the same request counts, and its two kinds come back as one combined value,
    // VelikiNisanKrug.
    Gc()->MenjajIzgledKursora();
    Gc()->SetNonCmndCursor(pgCursor::VelikiNisan, pgCursor::Krug, 1, 1, 0, nullptr);
    Gc()->PushCmndCursor();
    EXPECT_EQ(Gc()->GetCmndCursor(axis, pick), pgCursor::VelikiNisanKrug);
    // Axis on, pick off: the circle part goes and VelikiNisan is left. This push is nested in the
    // one above, hence the two pops at the end.
    Gc()->SetCmndCursor(1, 0);
    Gc()->PushCmndCursor();
    EXPECT_EQ(Gc()->GetCmndCursor(axis, pick), pgCursor::VelikiNisan);
    Gc()->PopCmndCursor();
    Gc()->PopCmndCursor();
}

// Either flag alone must make the request fail with 0; with both clear it is accepted with 1.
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
    // The corners are given the wrong way round and must come back in order. A rectangle whose
    // left is greater than its right contains no point, so the checks of the cursor below depend
    // on this.
    Gc()->SetULBox(CRect(30, 25, 10, 5));
    EXPECT_EQ(Gc()->GetULBox(), CRect(10, 5, 30, 25));
    Gc()->AttachTimer();
    CClientDC dc(&preview->window);
    Gc()->JumpCursor(CPoint(20, 10), &dc, 1);
    EXPECT_EQ(Gc()->GetCursorPosition(), CPoint(20, 10));
    EXPECT_TRUE(Gc()->IsCursorInULBox());
    EXPECT_EQ(Gc()->GetCmndBar(), bar.get());
    // (20, 10) lay within 10..30 by 5..25; this point lies outside on both axes.
    Gc()->JumpCursor(CPoint(120, 60), &dc, 0);
    EXPECT_FALSE(Gc()->IsCursorInULBox());
}

// The correction drops the smaller of the two differences from the base point. It depends on the
// bar's mode, the context's domain and, for command results, on how the point was given.
TEST_F(CmndGfxContextTest, OrthoModeCorrectsPointsOnlyWhereItApplies)
{
    struct Case
    {
        CPoint point;
        CPoint corrected;
    };
    // Sizes are compared without their sign: for (-7, 3), 7 beats 3 and y goes to 0; for (2, -9),
    // 9 beats 2 and x goes to 0. The tie (5, 5) keeps x.
    const Case cases[] = {{{5, 5}, {5, 0}}, {{4, 5}, {0, 5}}, {{-7, 3}, {-7, 0}}, {{2, -9}, {0, -9}}};
    for (Case const& c : cases)
    {
        CPoint p = c.point;
        Gc()->OrtoModKorekcija(CPoint(0, 0), p);
        EXPECT_EQ(p, c.point) << "ortho mode off";
        bar->SetOrtoMod(1);
        Gc()->OrtoModKorekcija(CPoint(0, 0), p);
        EXPECT_EQ(p, c.corrected) << c.point.x << "," << c.point.y;
        // The overload for plane points must agree with the pixel one on the same numbers, and the
        // mode goes off again so that the next round's first check sees it off.
        CTacka2d q(c.point.x, c.point.y);
        Gc()->OrtoModKorekcija(CTacka2d(0, 0), q);
        EXPECT_EQ(q.GetX(), c.corrected.x);
        EXPECT_EQ(q.GetY(), c.corrected.y);
        bar->SetOrtoMod(0);
    }
    bar->SetOrtoMod(1);
    // Equal differences go horizontal; model points are corrected in the plane.
    CTacka2d equal(3, 3);
    Gc()->OrtoModKorekcija(CTacka2d(0, 0), equal);
    EXPECT_EQ(equal.GetY(), 0);
    // The differences from (4, 2) are 6 and 10, so y is kept and x falls back to the base point's
    // 4, not to 0.
    CTacka model(10, 12, 0);
    Gc()->OrtoModKorekcija(CTacka(4, 2, 0), model);
    EXPECT_NEAR(model.GetX(), 4, 1e-9);
    EXPECT_NEAR(model.GetY(), 12, 1e-9);

    // A picked point gets the corrected point beside its own; a typed one nothing.
    CCmndResult picked = PointResult(CTacka(10, 3, 0), 0);
    Gc()->OrtoModKorekcija(CTacka(0, 0, 0), picked);
    EXPECT_TRUE(picked.IsOrthoMode());
    EXPECT_NEAR(picked.GetOrthoModePoint().GetY(), 0, 1e-9);
    // The result carries both points: its own keeps y = 3 while the corrected one has y = 0.
    CTacka own;
    picked.GetResult(own);
    EXPECT_EQ(own.GetY(), 3);
    CCmndResult typed = PointResult(CTacka(10, 3, 0), 1);
    Gc()->OrtoModKorekcija(CTacka(0, 0, 0), typed);
    EXPECT_FALSE(typed.IsOrthoMode());

    // The 3D view takes no ortho mode.
    Gc()->SetDomain(cd3d);
    // Ortho mode is still on from above, so the domain alone keeps (5, 5) from becoming (5, 0).
    CPoint p(5, 5);
    Gc()->OrtoModKorekcija(CPoint(0, 0), p);
    EXPECT_EQ(p, CPoint(5, 5));
    Gc()->SetDomain(cdPlane);
    bar->SetOrtoMod(0);
}

// The hatch is a neutral grey even on coloured paper: RGB(60, 30, 0) gets the same 92 as black,
// and white gets 223.
TEST_F(CmndGfxContextTest, EraseHatchesWithAGreyOfTheBackground)
{
    struct Case
    {
        COLORREF paper;
        int grey;
    };
    for (Case c : {Case{RGB(0, 0, 0), 92}, Case{RGB(255, 255, 255), 223}, Case{RGB(60, 30, 0), 92}})
    {
        Gc()->SetBackgroundColor(c.paper);
        CClientDC dc(&preview->window);
        Gc()->EraseDC(&dc);
        // Collects the colours of a 16 x 16 corner. There must be exactly two, so a missing hatch
        // fails just as a blended third colour does.
        std::set<COLORREF> seen;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                seen.insert(preview->Pixel(x, y));
        EXPECT_EQ(seen, (std::set<COLORREF>{c.paper, RGB(c.grey, c.grey, c.grey)})) << c.grey;
    }
    // Inverting twice gives the picture back.
    const COLORREF before = preview->Pixel(5, 5);
    CClientDC dc(&preview->window);
    Gc()->InvertDC(&dc);
    // All 24 colour bits flip. The last round left white paper with grey 223, so the pixel goes
    // from 0xFFFFFF to 0 or from 0xDFDFDF to 0x202020.
    EXPECT_EQ(preview->Pixel(5, 5), before ^ 0xFFFFFFu);
    Gc()->InvertDC(&dc);
    EXPECT_EQ(preview->Pixel(5, 5), before);
}

// Requests and cursor jumps are followed by DynamicCommand, which brings the shown kind up to
// date; DynamicCommand(0, 0) serves as a plain update.
TEST_F(CmndGfxContextTest, CursorShapesReplaceAndRestoreTheKind)
{
    Gc()->AttachTimer();
    CClientDC dc(&preview->window);
    Gc()->JumpCursor(CPoint(120, 60), &dc, 1);
    const pgCursor::Type plain = ShownKind();

    // Pan and zoom modes, then back.
    Gc()->DynamicCommand(1, 0);
    EXPECT_EQ((int)ShownKind(), -97);
    Gc()->DynamicCommand(0, 1);
    EXPECT_EQ((int)ShownKind(), -96);
    Gc()->DynamicCommand(0, 0);
    EXPECT_EQ(ShownKind(), plain);

    // The orbit cursor at the next update; the arrow in the upper-left box wins over it.
    struct Orbit
    {
        int kind, shown;
    };
    // The shown value is no single offset from the kind: 0 and 3 give kind - 95, 9 and 14 give
    // kind - 96, and 8 stands apart at -100. The cases therefore lie on both sides of 8.
    for (Orbit o : {Orbit{3, -92}, Orbit{0, -95}, Orbit{8, -100}, Orbit{9, -87}, Orbit{14, -82}})
    {
        ASSERT_EQ(Gc()->SetOrbitCursor((CCmndGfxContext::OrbitCursor)o.kind, 0, 0), 1);
        Gc()->DynamicCommand(0, 0);
        EXPECT_EQ((int)ShownKind(), o.shown) << o.kind;
        EXPECT_TRUE(Gc()->IsOrbitCursor());
    }
    // No pan may start while it is shown.
    Gc()->StartDynamicPan(1, 0);
    EXPECT_FALSE(Gc()->IsDynamicPanActive());
    // Kind 14 from the loop's last round is still requested. The box hides it for as long as the
    // cursor is inside, and leaving the box brings -82 back without a new request.
    Gc()->SetULBox(CRect(0, 0, 40, 30));
    Gc()->JumpCursor(CPoint(20, 10), &dc, 1);
    Gc()->DynamicCommand(0, 0);
    EXPECT_EQ(ShownKind(), pgCursor::WindowsStrelica);
    Gc()->JumpCursor(CPoint(120, 60), &dc, 1);
    Gc()->DynamicCommand(0, 0);
    EXPECT_EQ((int)ShownKind(), -82);
    Gc()->SetOrbitCursor(CCmndGfxContext::NoOrbitCursor, 0, 0);
    Gc()->DynamicCommand(0, 0);
    EXPECT_EQ(ShownKind(), plain);
    EXPECT_FALSE(Gc()->IsOrbitCursor());
}

TEST_F(CmndGfxContextTest, DragImagesOnlyForACommandOfTheDomain)
{
    Gc()->AttachTimer();
    CClientDC dc(&preview->window);
    ScriptCmnd* cmnd = RunCommand("c");
    CRect clip;
    // Records the clip box of the DC that the command receives, which must be the whole client
    // area.
    cmnd->onDrag = [&](CPoint const&, CDC* d) { d->GetClipBox(&clip); };
    Gc()->DragModeDraw(CPoint(10, 10), &dc, 0);
    EXPECT_EQ(cmnd->drags, 1);
    EXPECT_EQ(clip, CRect(0, 0, kWidth, kHeight));
    // The clip is gone afterwards.
    dc.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, kWidth, kHeight));

    // The skip is a switch that stays on until cleared. It is cleared before the domain changes,
    // so each of the two calls that leave the count at 1 has one reason for it.
    Gc()->SkipDragModeDraw(1);
    Gc()->DragModeDraw(CPoint(10, 10), &dc, 0);
    EXPECT_EQ(cmnd->drags, 1);
    Gc()->SkipDragModeDraw(0);
    Gc()->SetDomain(cd3d);
    Gc()->DragModeDraw(CPoint(10, 10), &dc, 0);
    EXPECT_EQ(cmnd->drags, 1);
    Gc()->SetDomain(cdPlane);
}

TEST_F(CmndGfxContextTest, PassEndsWithDragTextStillImageAndTheLockReleased)
{
    ScriptCmnd* cmnd = RunCommand("c");
    cmnd->dragText = 1;
    cmnd->stillImage = 1;
    // Cleared once the command runs, so that the journal holds just what the paint causes. The
    // expected string also fixes the order: drag text before still image.
    journal.events.clear();
    preview->Paint();
    EXPECT_EQ(journal.Joined(), "text1: still");
    // The pass released the lock: another thread can draw.
    std::thread other(
        [&]()
        {
            Gc()->InitializeDC();
            Gc()->DeinitializeDC();
        });
    other.join();
}

TEST_F(CmndGfxContextTest, EndOfADragPushesTheOldWorldWindow)
{
    Gc()->AttachTimer();
    CClientDC dc(&preview->window);
    Gc()->JumpCursor(CPoint(100, 50), &dc, 1);
    // No drag is running, so there is no old window to keep and the stack must stay empty.
    Gc()->EndDynamic(1, 0);
    EXPECT_TRUE(Gc()->GabaritStackEmpty());

    const CGabarit2d before = Gc()->GetWorldWindow();
    Gc()->StartDynamicPan(1, 0);
    ASSERT_TRUE(Gc()->IsDynamicPanActive());
    Gc()->EndDynamic(1, 0);
    // An assertion, because the pop below needs an entry.
    ASSERT_FALSE(Gc()->GabaritStackEmpty());
    const CGabarit2d pushed = Gc()->GabaritStackPop();
    EXPECT_EQ(pushed.GetMinTeme().GetX(), before.GetMinTeme().GetX());
    EXPECT_EQ(pushed.GetMaxTeme().GetY(), before.GetMaxTeme().GetY());
}

// The same wheel event is sent twice and the host's flag is the one difference; a full refresh is
// the sign that the wheel was taken.
TEST_F(CmndGfxContextTest, WheelIgnoredWhileTheHostRunsATransparentCommand)
{
    Gc()->AttachTimer();
    CClientDC dc(&preview->window);
    Gc()->JumpCursor(CPoint(100, 50), &dc, 1);
    CPoint screen(100, 50);
    // OnMouseWheel is given screen coordinates, as the Windows wheel message carries them, so the
    // client point is converted first.
    preview->window.ClientToScreen(&screen);
    bar->SetExternalTransparentCommand(1);
    Gc()->OnMouseWheel(0, 120, screen);
    EXPECT_FALSE(Gc()->IsFullRefresh());
    bar->SetExternalTransparentCommand(0);
    Gc()->OnMouseWheel(0, 120, screen);
    EXPECT_TRUE(Gc()->IsFullRefresh());
}

TEST_F(CmndGfxContextTest, CursorTickDropsThePickMarkWhileTheCommandSnaps)
{
    Gc()->AttachTimer();
    Gc()->MenjajIzgledKursora();
    CClientDC dc(&preview->window);
    Gc()->JumpCursor(CPoint(120, 60), &dc, 1);
    ScriptCmnd* cmnd = RunCommand("c");
    // The pick mark is a set of bits within the cursor kind, so dropping it means both & ~pick,
    // with the rest of the kind unchanged.
    const int pick = Gc()->GetCmndCursorPick();
    for (int osnap : {0, 1})
    {
        cmnd->SetOsnap(osnap);
        Gc()->SetCmndCursor(1, 1);
        const int both = ShownKind();
        // If the mark were not shown to begin with, the comparison after the tick would prove
        // nothing.
        ASSERT_TRUE(both & pick);
        // Other timers do nothing.
        Gc()->TimerEvent(CUniversalCursor::TimerId + 1, 0, 0);
        EXPECT_EQ((int)ShownKind(), both);
        Gc()->TimerEvent(CUniversalCursor::TimerId, 0, 0);
        EXPECT_EQ((int)ShownKind(), osnap ? both & ~pick : both) << osnap;
    }
}

// An arc of radius 30 about (70, 40) from (40, 40) over (70, 70) to (100, 40), then a line.
CPoliLinija3d ArcAndLine()
{
    // The arc ends where the line begins, at (100, 40), and the line runs down to (100, 10). The
    // whole shape spans x 40..100 and y 10..70, the extents that the simulated pass is checked
    // against.
    CToler const& tol = CToler::gDefltTol;
    int err = 0;
    CLuk arc(CTacka(40, 40, 0), CTacka(70, 70, 0), CTacka(100, 40, 0), err);
    EXPECT_EQ(err, 0);
    CPoliLinija3d polyline;
    polyline.DodajSegment(arc, TPL_KRAJ, 0, tol);
    polyline.DodajSegment(CDuz(CTacka(100, 40, 0), CTacka(100, 10, 0)), TPL_KRAJ, 0, tol);
    return polyline;
}

TEST_F(CmndGfxContextTest, ModelPolylineDrawsChordsOfItsArcs)
{
    const CPoliLinija3d polyline = ArcAndLine();
    preview->window.draw = [&](CCmndGfxContext& gc) { gc.Polyline3d(polyline, CGfxContext::Selection{}); };
    // A full invalidation, so that the paint calls the draw hook and does not just show the old
    // buffer.
    Gc()->Invalidate(1);
    preview->Paint();
    const std::vector<COLORREF> pixels = preview->Buffer();
    int arcInk = 0, lineInk = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            if (pixels[y * kWidth + x] == kPaper) continue;
            // Buffer rows count down from the top while world y counts up, so row 0 is world y =
            // kHeight.
            const double wx = x, wy = kHeight - y;
            if (wy > 41)
            {
                // Chords stay within a pixel or two inside the circle.
                const double r = std::hypot(wx - 70, wy - 40);
                // The radius is 30. A chord runs inside its circle, so the lower bound leaves more
                // room than the upper one, which has to cover rounding to pixels alone.
                EXPECT_GT(r, 27) << x << "," << y;
                EXPECT_LT(r, 31.5) << x << "," << y;
                ++arcInk;
            }
            else if (std::abs(wx - 100) <= 1)
                ++lineInk;
        }
    EXPECT_GT(arcInk, 60);
    EXPECT_GT(lineInk, 25);
}

TEST_F(CmndGfxContextTest, SimulatedPassOnlyWidensTheExtents)
{
    const std::vector<COLORREF> before = preview->Buffer();
    const CPoliLinija3d polyline = ArcAndLine();
    const CGeometrijaSipke bar(polyline);
    // Drawing and plain extent updates, for a polyline and for a bar made from it: each way must
    // give the same box and leave the picture alone.
    const std::function<void()> ways[] = {
        [&]() { Gc()->Polyline3d(polyline, CGfxContext::Selection{}); },
        [&]() { Gc()->DrawGeometrijaSipke(bar, CGfxContext::Selection{}); },
        [&]() { Gc()->UpdateZoomAllGabaritPL(polyline); },
        [&]() { Gc()->UpdateZoomAllGabaritGS(bar); },
    };
    // With a factor of 1.0 the box can be compared directly with the shape's own extents.
    Gc()->SetZoomAllMargin(1.0);
    for (std::function<void()> const& draw : ways)
    {
        CClientDC dc(&preview->window);
        ASSERT_TRUE(Gc()->InitializePaintDC2(&dc, 1.0, 1));
        draw();
        // Both flushes come before the comparison, so that drawing still held back would show in
        // the buffer too.
        Gc()->Flush();
        Gc()->FlushEx();
        EXPECT_EQ(preview->Buffer(), before);
        Gc()->ComputeZoomAllGabarit();
        CGabarit2d const& all = Gc()->GetZoomAllGabarit();
        EXPECT_NEAR(all.GetMinTeme().GetX(), 40, 0.5);
        EXPECT_NEAR(all.GetMaxTeme().GetX(), 100, 0.5);
        EXPECT_NEAR(all.GetMinTeme().GetY(), 10, 0.5);
        EXPECT_NEAR(all.GetMaxTeme().GetY(), 70, 0.5);
    }
}
} // namespace CmndGfxContextTests
