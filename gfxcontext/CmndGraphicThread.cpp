/*
 * Runs the passes of an interactive preview on a worker thread while the window's thread handles
 * paint, mouse, key and timer messages. OnPaint signals the draw event, ThreadDraw runs the pass,
 * and CompleteDrawing brings picture, drag image and cursor to the screen. A moved cursor signals
 * the drag event instead; its handler renders the drag image off screen and asks for a paint that
 * shows it. The two threads meet through events, a few flags and the pass counters. A pass takes
 * its locks in the order drawing lock, context's pass lock, m_Lock, drag buffer, command manager.
 */
#include "gfxcontext/CmndGraphicThread.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/DragImageBuffer.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/KomandaZoomIn.h"
#include "gfxcontext/KomandaZoomPrethodni.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/RecordingWindow.h"
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "gfx/Gdi.h"
#include "ui/CClientDC.h"
#include "ui/CCmdUI.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <chrono>
#include <set>
#include <thread>

namespace
{
const UINT_PTR kPaintTimer = 1592;
// OnTimer counts these ticks during a pass and IsInterrupt asks for two. The first tick can fall
// anywhere in the interval, so a slow picture starts to appear 200 to 400 ms after its paint.
const UINT kPaintTimerMs = 200;
const unsigned long long kCursorTimer = 9009;
const UINT kKeyF8 = 119;
const LONGLONG kResizeSettleMs = 150;
// A paint waits this long at most for an interrupted pass to stop.
const auto kInterruptWait = std::chrono::milliseconds(30000);

// Guards gThreads, which SettleAll walks while previews are created and stopped.
std::mutex gThreadsMutex;
std::set<CCmndGraphicThread*> gThreads;
} // namespace

CCmndGraphicThread::CCmndGraphicThread(CCmndGfxContext* gc, CCmndBar* bar, CCmndManager* manager)
    : m_pGC(gc), m_pCmndBar(bar), m_pCmndManager(manager), m_pDragBuffer(new CDragImageBuffer)
{
    // The events reset themselves when a wait takes them, so several signals before that wait give
    // one pass, not several.
    m_hEndEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hDrawEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hDrawInterruptedEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hDragEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hResizeTimer = CreateWaitableTimer(nullptr, FALSE, nullptr);
    DWORD id = 0;
    // The new thread copies the handles as soon as it starts, so they are all created before it.
    m_hThread = CreateThread(nullptr, 0, ThreadProc, this, 0, &id);
    m_nThreadId = id;
    std::lock_guard<std::mutex> lock(gThreadsMutex);
    gThreads.insert(this);
    ui::test::SetPictureSettleHook(&CCmndGraphicThread::SettleAll);
}

CCmndGraphicThread::~CCmndGraphicThread()
{
    // The thread must have ended before the drag buffer and the handles it uses go away.
    StopThread();
    delete m_pDragBuffer;
    for (HANDLE* h : {&m_hResizeTimer, &m_hEndEvent, &m_hDrawEvent, &m_hDrawInterruptedEvent, &m_hDragEvent})
    {
        CloseHandle(*h);
        *h = nullptr;
    }
}

void CCmndGraphicThread::StopThread()
{
    // A second call, such as the destructor's after an explicit stop, finds no thread and does
    // nothing.
    if (!m_hThread) return;
    {
        std::lock_guard<std::mutex> lock(gThreadsMutex);
        // Off the list before the shutdown begins, so SettleAll no longer asks an object that is
        // going away.
        gThreads.erase(this);
    }
    m_bShuttingDown = 1;
    // Cuts a running pass short, so that the thread gets back to its wait and sees the end event
    // sooner.
    SetInterrupt(1);
    SetEvent(m_hEndEvent);
    // No limit: the thread may still use this object until it has ended.
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}

void CCmndGraphicThread::PreSubclassWindow()
{
    m_pGC->AttachTimer();
}

// Empty hooks for derived classes. A full pass calls them in the order PreInitializePaintDC, Draw,
// BeforeFlush, AfterFlush, DrawEx, PostDrawPaintDC. IsInterrupt can also call the two flush hooks
// and DrawEx in the middle of Draw, so they must cope with a half-drawn picture.
void CCmndGraphicThread::PreInitializePaintDC(CDC*, CCmndGfxContext*) {}
void CCmndGraphicThread::Draw(CCmndGfxContext*) {}
void CCmndGraphicThread::BeforeFlush(CCmndGfxContext*) {}
void CCmndGraphicThread::AfterFlush(CCmndGfxContext*) {}
void CCmndGraphicThread::DrawEx(CCmndGfxContext*) {}
void CCmndGraphicThread::PostDrawPaintDC(CCmndGfxContext*) {}

void CCmndGraphicThread::SetInterrupt(int interrupt)
{
    // The flag stays a plain int because its address is handed to the context as the interrupt
    // source; atomic_ref makes the access from both threads atomic.
    std::atomic_ref<int>(m_bInterrupt).store(interrupt);
}

int CCmndGraphicThread::Interrupted() const
{
    return std::atomic_ref<int>(const_cast<int&>(m_bInterrupt)).load();
}

int CCmndGraphicThread::IsDrawing()
{
    std::lock_guard<std::mutex> lock(m_StateMutex);
    return m_bDrawing;
}

void CCmndGraphicThread::SetDrawing(int drawing)
{
    {
        std::lock_guard<std::mutex> lock(m_StateMutex);
        m_bDrawing = drawing;
    }
    // Wakes OnPaint, which may be waiting for an interrupted pass to stop.
    m_StateChanged.notify_all();
}

DWORD CALLBACK CCmndGraphicThread::ThreadProc(void* param)
{
    CCmndGraphicThread* gt = static_cast<CCmndGraphicThread*>(param);
    S4_ASSERT(gt);
    // A batch limit of one turns GDI batching off for this thread, so its drawing calls are not
    // held back.
    GdiSetBatchLimit(1);
    // The order is a priority: with several handles signalled, the wait returns the lowest index.
    // The end event goes before any drawing, and a draw before a drag image.
    const HANDLE handles[4] = {gt->m_hEndEvent, gt->m_hDrawEvent, gt->m_hDragEvent, gt->m_hResizeTimer};
    for (;;)
    {
        switch (WaitForMultipleObjects(4, handles, FALSE, INFINITE))
        {
        case WAIT_OBJECT_0 + 1:
            gt->ThreadDraw();
            break;
        case WAIT_OBJECT_0 + 2:
            gt->ThreadDragModeDraw();
            break;
        case WAIT_OBJECT_0 + 3:
            // No paint has restarted the timer for the settle time, so the size counts as final
            // and the full picture is asked for.
            gt->m_bResizing = 0;
            gt->m_pGC->Invalidate(1);
            break;
        default:
            return 0;
        }
    }
}

void CCmndGraphicThread::ThreadDraw()
{
    // Read before drawing, so a paint that arrives meanwhile is not counted as served. With 5
    // asked here and a sixth during the pass, served becomes 5 and IsSettled stays false until the
    // next pass.
    const int asked = m_nPassesAsked;
    CCriticalSection& drawingLock = gfnGfxDrawingLock();
    drawingLock.Lock();
    CCmndGfxContext* gc = m_pGC;
    // A zoom all asked for while this pass ends waits for a simulated pass of its own.
    const int zoomAll = m_bZoomAllPending;
    {
        CClientDC dc(gc->GetDevice());
        PreInitializePaintDC(&dc, gc);
        gc->SetInterruptSource(&m_bInterrupt);
        // Zero or less means that no scale of its own is set; the pass then uses 100.
        const double razmera = m_dProizvoljnaRazmera;
        // Takes the context's pass lock, which comes before m_Lock.
        const int drawing = gc->InitializePaintDC2(&dc, razmera <= 0 ? 100 : razmera, zoomAll);
        m_Lock.Lock();
        gc->SetInterruptSource(nullptr);
        GdiFlush();
        if (drawing)
        {
            // From here to SetDrawing(0), OnPaint interrupts this pass or puts its request off
            // instead of signalling a new one.
            SetDrawing(1);
            if (!Interrupted()) Draw(gc);
            gc->SkipDragModeDraw(0);
            // An interrupted picture is incomplete and is not flushed; the pass is only closed.
            if (!Interrupted())
                CompleteDrawing();
            else
                gc->DeinitializeDC();
            GdiFlush();
            if (Interrupted()) SetEvent(m_hDrawInterruptedEvent);
            SetDrawing(0);
        }
        else
        {
            // No new picture was drawn. IsDrawing() is 0 here, so CompleteDrawing can renew just
            // the drag image over the picture already shown.
            CompleteDrawing();
            GdiFlush();
        }
        PostDrawPaintDC(gc);
    }
    m_Lock.Unlock();
    drawingLock.Unlock();

    if (zoomAll && m_bZoomAllPending.exchange(0))
    {
        // The pass just ended only measured. The window takes the measured extents, and the full
        // paint asked for here draws them.
        gc->SetWorldWindow(gc->GetZoomAllGabarit());
        gc->Invalidate(1);
    }
    // A paint without full refresh that came during the pass was only noted by OnPaint; it is
    // repeated now.
    if (m_bRepaintAgain.exchange(0)) gc->Invalidate(0);
    m_nPassesServed = asked;
}

int CCmndGraphicThread::IsSettled()
{
    return !m_bResizing && !IsDrawing() && m_nPassesServed == m_nPassesAsked && !m_bRepaintAgain;
}

void CCmndGraphicThread::SettleAll()
{
    // Waits until three rounds in a row find every preview settled, for ten seconds at most. One
    // quiet round is not enough, since the painting at its end may start new work.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < end;)
    {
        bool settled = true;
        {
            std::lock_guard<std::mutex> lock(gThreadsMutex);
            // A preview waiting for its resize to settle is not left to its timer: the exchange
            // claims the flag, the timer is cancelled and the full paint is asked for at once.
            for (CCmndGraphicThread* gt : gThreads)
                if (gt->m_bResizing.exchange(0))
                {
                    CancelWaitableTimer(gt->m_hResizeTimer);
                    gt->m_pGC->Invalidate(1);
                    settled = false;
                }
                else if (!gt->IsSettled())
                    settled = false;
        }
        // Called with the list's mutex released, so a paint that creates or stops a preview can
        // take it.
        ui::PaintInvalidWindows();
        quiet = settled ? quiet + 1 : 0;
        if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void CCmndGraphicThread::CompleteDrawing()
{
    CCmndGfxContext* gc = m_pGC;
    const int pan = m_pCmndBar->IsDynamicPanCommand(), zoom = m_pCmndBar->IsDynamicZoomCommand();
    // During a pan or zoom drag the moved picture is all that is shown, without a drag image.
    if (gc->IsDynamicPanActive() || gc->IsDynamicZoomActive())
    {
        gc->ThreadDynamicFlush(pan, zoom);
        gc->DeinitializeDC();
        return;
    }
    // The command asked is the command drawn: the window's thread pops under the manager's lock.
    m_pDragBuffer->Lock();
    m_pCmndManager->Lock();
    // Read once, so that the tests below and the remembered drag point use the same position.
    const CPoint cursor = gc->GetCursorPosition();
    if (m_pCmndManager->HasDragMode2() && gc->IsInDomain() && gc->GetDeviceWindow().PtInRect(cursor) &&
        !gc->IsCursorInULBox() && !pan && !zoom && !m_bMouseAction &&
        !m_pCmndBar->IsExternalTransparentCommand())
    {
        // Non-zero when the whole picture has to go to the window: it was just drawn, or the
        // active window changed. During a drawing pass the exchange is not evaluated, so a noted
        // change stays for the next light pass.
        const int fresh = IsDrawing() || m_bActiveWndChanged.exchange(0);
        if (fresh)
        {
            BeforeFlush(gc);
            gc->Flush();
            AfterFlush(gc);
        }
        // While a zoom all is pending another pass follows, so nothing is laid over this picture.
        if (!m_bZoomAllPending)
        {
            DrawEx(gc);
            CDC* dc = gc->GetSafeDisplayDC();
            // Without a fresh flush the previous drag image is still on the screen and has to go
            // first; a fresh flush has already covered it.
            if (!fresh && m_bDragImageShown) m_pDragBuffer->Erase(dc, gc->GetBackgroundColor());
            m_pDragBuffer->Show(dc, gc->GetBackgroundColor());
            gc->ReleaseSafeDisplayDC(dc);
            m_bDragImageShown = 1;
        }
        if (fresh)
        {
            gc->FlushEx();
            // The image just shown may belong to the previous view, so a new one is ordered. Only
            // a fresh pass does this: the light pass that shows the new image must not signal
            // again, or the two would call each other without end.
            SetEvent(m_hDragEvent);
            SetLastDragPoint(cursor);
        }
        else
            gc->DeinitializeDC();
    }
    else
    {
        BeforeFlush(gc);
        gc->Flush();
        AfterFlush(gc);
        if (!m_bZoomAllPending) DrawEx(gc);
        gc->FlushEx();
        // The flush has covered any drag image, so the next light pass must not try to erase one.
        m_bDragImageShown = 0;
    }
    m_pCmndManager->Unlock();
    m_pDragBuffer->Unlock();
}

void CCmndGraphicThread::ThreadDragModeDraw()
{
    CCmndGfxContext* gc = m_pGC;
    if (!m_pCmndManager->HasDragMode2() || m_pCmndBar->IsDynamicPanCommand() ||
        m_pCmndBar->IsDynamicZoomCommand() || m_pCmndBar->IsExternalTransparentCommand())
        return;
    m_bDragImageValid = 0;
    // Held while the image is rendered, so CompleteDrawing cannot show a half-drawn one.
    m_pDragBuffer->Lock();
    CRect const& device = gc->GetDeviceWindow();
    CDC* dc = m_pDragBuffer->Prepare(device.Width(), device.Height());
    m_pCmndManager->DragModeDraw2(gc->GetCursorPosition(), gc, dc);
    m_pDragBuffer->Unlock();
    m_bDragImageValid = 1;
    // Nothing is drawn to the window here; the image reaches it through CompleteDrawing in the
    // paint asked for.
    gc->Invalidate(0);
}

CPoint CCmndGraphicThread::GetLastDragPoint()
{
    std::lock_guard<std::mutex> lock(m_StateMutex);
    return m_LastDragPoint;
}

void CCmndGraphicThread::SetLastDragPoint(CPoint const& point)
{
    std::lock_guard<std::mutex> lock(m_StateMutex);
    m_LastDragPoint = point;
}

void CCmndGraphicThread::OnPaint(CDC* paintDC)
{
    if (!m_timerID)
    {
        m_timerID = m_pGC->GetDevice()->SetTimer(kPaintTimer, kPaintTimerMs, nullptr);
        S4_ASSERT(m_timerID);
    }
    // A full refresh makes the running picture obsolete, so that pass is stopped first. A lesser
    // repaint lets it finish and is noted twice: for a partial flush from IsInterrupt and for a
    // repeat at the end of ThreadDraw.
    if (m_pGC->IsFullRefresh())
    {
        DetectResizing(paintDC);
        if (m_bResizing)
        {
            ActionOnResizing(paintDC);
            return;
        }
        std::unique_lock<std::mutex> lock(m_StateMutex);
        if (m_bDrawing)
        {
            SetInterrupt(1);
            // The wait releases m_StateMutex, which SetDrawing needs to report the end. The
            // interrupt is withdrawn afterwards, or it would also stop the pass about to be asked
            // for.
            m_StateChanged.wait_for(lock, kInterruptWait, [this] { return !m_bDrawing; });
            SetInterrupt(0);
        }
    }
    else if (IsDrawing())
    {
        m_bRepaintRequested = 1;
        m_bRepaintAgain = 1;
        return;
    }
    m_bRepaintRequested = 0;
    m_nTicks = 0;
    // Raised before the signal, so that the woken thread reads a count that includes this request.
    ++m_nPassesAsked;
    SetEvent(m_hDrawEvent);
}

void CCmndGraphicThread::DetectResizing(CDC*)
{
    CRect client;
    m_pGC->GetDevice()->GetClientRect(&client);
    const CSize size(client.Width(), client.Height());
    if (size != m_LastSize)
    {
        m_bResizing = 1;
        // Remembered at once, so the paint that follows the settle time finds no difference and
        // draws.
        m_LastSize = size;
    }
}

void CCmndGraphicThread::ActionOnResizing(CDC* dc)
{
    m_pGC->EraseDC(dc);
    LARGE_INTEGER due;
    // A negative due time is relative, in units of 100 ns: -150 * 10000 = -1,500,000, which is 150
    // ms from now. Setting the timer again restarts it, so paints closer together than that keep
    // putting the picture off.
    due.QuadPart = -kResizeSettleMs * 10000;
    SetWaitableTimer(m_hResizeTimer, &due, 0, nullptr, nullptr, FALSE);
}

void CCmndGraphicThread::OnTimer(unsigned long long id)
{
    if (id == kPaintTimer && IsDrawing())
    {
        ++m_nTicks;
        m_bRepaintRequested = 1;
    }
    if (id != kCursorTimer) return;
    CCmndGfxContext* gc = m_pGC;
    // A running pass holds this lock; IsInterrupt opens it briefly so that this handler gets its
    // turn.
    m_Lock.Lock();
    const int outside = !gc->GetDeviceWindow().PtInRect(gc->GetCursorPosition());
    // The cursor left the window during a mouse action, so the pan or zoom mode is switched off
    // and the context is told with both modes zero.
    if (outside && m_bMouseAction)
    {
        m_pCmndBar->SetDynamicPanCommand(0);
        m_pCmndBar->SetDynamicZoomCommand(0);
        m_bMouseAction = 0;
        gc->TimerEvent(kCursorTimer, 0, 0);
    }
    gc->TimerEvent(kCursorTimer, m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
    if ((outside || m_bMouseAction) && m_bDragImageShown && m_pCmndManager->HasDragMode2())
    {
        gc->Invalidate(0);
        m_bDragImageShown = 0;
        // A negative x means no valid last point, so the next OnMouseMove in the command's domain
        // orders a new image without comparing positions.
        SetLastDragPoint(CPoint(-1, -1));
    }
    CheckActiveWindow();
    m_Lock.Unlock();
}

void CCmndGraphicThread::CheckActiveWindow()
{
    // GetActiveWindow answers for the calling thread's own message queue, so this has to run on
    // the window's thread.
    HWND active = GetActiveWindow();
    if (active == m_pLastActiveWnd) return;
    m_bActiveWndChanged = 1;
    m_pLastActiveWnd = active;
}

void CCmndGraphicThread::OnMouseMove(UINT, CPoint point)
{
    CCmndGfxContext* gc = m_pGC;
    gc->ThreadDynamicUpdate(point, m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
    // While the thread is still flushing, no further paint is asked for, so fast mouse moves do
    // not pile up.
    if ((gc->IsDynamicPanActive() || gc->IsDynamicZoomActive()) && !gc->IsThreadFlushing()) gc->Invalidate(0);
    CheckActiveWindow();
    if (m_pCmndBar->IsExternalTransparentCommand() || !gc->IsInDomain()) return;
    const CPoint last = GetLastDragPoint();
    if (last.x < 0 || m_pCmndManager->IsDragMode2Changed(gc, point, last)) SetEvent(m_hDragEvent);
    SetLastDragPoint(point);
}

namespace
{
// Ctrl, but not the Ctrl that comes with AltGr.
int IsCtrl(UINT flags)
{
    // Windows reports AltGr as left Ctrl together with right Alt, so that pair is not taken for
    // Ctrl.
    return (flags & MK_CONTROL) && !(GetKeyState(VK_RMENU) < 0 && GetKeyState(VK_LCONTROL) < 0);
}
} // namespace

void CCmndGraphicThread::WaitForRegeneration()
{
    while (m_pGC->IsRegenerationInProgress())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void CCmndGraphicThread::OnLButtonDown(UINT flags, CPoint point)
{
    CCmndGfxContext* gc = m_pGC;
    const int pan = m_pCmndBar->IsDynamicPanCommand(), zoom = m_pCmndBar->IsDynamicZoomCommand();
    if (!m_bMouseAction)
    {
        if (IsCtrl(flags) && !m_pCmndBar->IsCommandActiveAndTransparent())
        {
            // Set for the rest of this call only: it keeps the click that starts the zoom window
            // from also reaching the running command through ActionLMouse.
            m_bMouseAction = 1;
            CKomandaZoomIn* zoomWindow = new CKomandaZoomIn(nullptr);
            zoomWindow->SetTacka1(gc->To3d(gc->ToWorld(point)));
            m_pCmndManager->NewCommand(zoomWindow);
        }
        else
        {
            gc->StartDynamicPan(pan, zoom);
            gc->StartDynamicZoom(pan, zoom);
        }
    }
    if (!m_pCmndBar->IsDynamicPanCommand() && !m_pCmndBar->IsDynamicZoomCommand() && !m_bMouseAction)
        m_pCmndBar->ActionLMouse(point, gc, nullptr);
    m_bMouseAction = 0;
}

void CCmndGraphicThread::OnLButtonUp(UINT, CPoint)
{
    m_bMouseAction = 0;
    WaitForRegeneration();
    m_pGC->EndDynamic(m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
}

void CCmndGraphicThread::OnMButtonDown(UINT flags, CPoint)
{
    CCmndGfxContext* gc = m_pGC;
    if (m_pCmndBar->IsDynamicPanCommand() || m_pCmndBar->IsDynamicZoomCommand() || m_bMouseAction ||
        gc->IsOrbitCursor())
        return;
    if (IsCtrl(flags))
    {
        // Pushed before the window is replaced; afterwards the old one could no longer be read.
        gc->GabaritStackPush(gc->GetWorldWindow());
        gc->SetWorldWindow(gc->GetZoomAllGabarit());
        gc->Invalidate(1);
        return;
    }
    // The middle button switches the pan mode on only while it is held; OnMButtonUp relies on this
    // flag to know that it has a pan to end.
    m_bMouseAction = 1;
    m_pCmndBar->SetDynamicPanCommand(1);
    m_pCmndBar->SetDynamicZoomCommand(0);
    const int pan = m_pCmndBar->IsDynamicPanCommand(), zoom = m_pCmndBar->IsDynamicZoomCommand();
    gc->DynamicCommand(pan, zoom);
    gc->StartDynamicPan(pan, zoom);
    gc->StartDynamicZoom(pan, zoom);
}

void CCmndGraphicThread::OnMButtonUp(UINT, CPoint)
{
    if (!m_bMouseAction) return;
    WaitForRegeneration();
    // No drag images from the context until the next drawing pass, where ThreadDraw clears this
    // after Draw.
    m_pGC->SkipDragModeDraw(1);
    m_pCmndBar->SetDynamicPanCommand(0);
    m_pCmndBar->SetDynamicZoomCommand(0);
    m_bMouseAction = 0;
    m_pGC->EndDynamic(0, 0);
    // The view may have moved under the cursor, so the drag image is rendered again.
    SetEvent(m_hDragEvent);
}

void CCmndGraphicThread::OnRButtonDown(UINT flags, CPoint point)
{
    if (m_bMouseAction) return;
    if (IsCtrl(flags))
    {
        m_pCmndManager->NewCommand(new CKomandaZoomPrethodni(m_pGC, nullptr));
        return;
    }
    m_pCmndBar->ActionRMouse(point, m_pGC, nullptr);
    SetEvent(m_hDragEvent);
}

void CCmndGraphicThread::OnRButtonUp(UINT, CPoint) {}

void CCmndGraphicThread::OnSetDynamicPan()
{
    // Toggles this mode and clears the other, so the two are not left on together;
    // OnSetDynamicZoom mirrors it.
    m_pCmndBar->SetDynamicPanCommand(!m_pCmndBar->IsDynamicPanCommand());
    m_pCmndBar->SetDynamicZoomCommand(0);
}

void CCmndGraphicThread::OnSetDynamicZoom()
{
    m_pCmndBar->SetDynamicPanCommand(0);
    m_pCmndBar->SetDynamicZoomCommand(!m_pCmndBar->IsDynamicZoomCommand());
}

void CCmndGraphicThread::OnUpdateDynamicPan(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_pCmndBar->IsDynamicPanCommand());
}

void CCmndGraphicThread::OnUpdateDynamicZoom(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_pCmndBar->IsDynamicZoomCommand());
}

void CCmndGraphicThread::OnKeyDown(UINT key, UINT, UINT)
{
    m_pCmndBar->ActionKey(key, m_pGC, nullptr);
    // Read after ActionKey, because the key may have changed the mode.
    const int dynamic = m_pCmndBar->IsDynamicPanCommand() || m_pCmndBar->IsDynamicZoomCommand();
    if (key == VK_ESCAPE || (key == kKeyF8 && !dynamic))
    {
        SetEvent(m_hDragEvent);
        // Makes the next light pass flush the whole picture, as after a change of active window.
        m_bActiveWndChanged = 1;
    }
}

int CCmndGraphicThread::OnEraseBkgnd()
{
    CRect client;
    m_pGC->GetDevice()->GetClientRect(&client);
    m_pGC->SetDeviceWindow(client);
    // Non-zero tells Windows that the background is done, so it is not erased before each picture,
    // which would flicker.
    return 1;
}

void CCmndGraphicThread::InvalidateAndZoomAll()
{
    // Further requests join the pending one. It takes two passes: the first measures the extents,
    // then ThreadDraw sets them as the window and asks for the second, which draws.
    if (m_bZoomAllPending) return;
    m_bZoomAllPending = 1;
    m_pGC->Invalidate(1);
}

void CCmndGraphicThread::RecordingPass(CCmndGfxContext* gc, double scale, int simulate)
{
    gc->SetMapping2d3d(m_pGC->GetMapping2d3d());
    gc->SetDomain(m_pGC->GetDomain());
    // Without an interrupt source, a paint on the screen cannot cut the recording short.
    gc->SetInterruptSource(nullptr);
    CClientDC dc(gc->GetDevice());
    PreInitializePaintDC(&dc, gc);
    if (gc->InitializePaintDC2(&dc, scale, simulate)) Draw(gc);
    gc->DeinitializeDC();
    PostDrawPaintDC(gc);
}

int CCmndGraphicThread::RecordMetaFile(CGeneralizedMetaFile& gmf, CGmfVarArg& args, CVektor2d const& pageSize,
                                       int type2, int zoomAll, double margin, int whiteBackground)
{
    CCriticalSection& drawingLock = gfnGfxDrawingLock();
    // The same order as in ThreadDraw. A running pass keeps the drawing lock to its end, so a
    // recording waits for it.
    drawingLock.Lock();
    m_Lock.Lock();
    const int skipPartialFlush = SkipPartialFlushDisplay(1);
    m_bRecording = 1;
    const CGfxContext::Type type = type2 ? CGfxContext::MetaFileWithTexts : CGfxContext::MetaFile;
    const CRMFViewInfo view(m_pGC);

    CGabarit2d world = m_pGC->GetWorldWindow();
    if (zoomAll)
    {
        CCmndGfxContext extents(world, m_pCmndBar, type, m_pGC->GetDevice(), 0);
        view.WriteInfo(&extents);
        extents.SetZoomAllMargin(margin);
        // A simulated pass only collects the extents, which then become the window to record.
        RecordingPass(&extents, view.GetScale(), 1);
        world = extents.GetZoomAllGabarit();
    }

    // The largest box of the world window's proportions in the page gives the scale.
    const double pageX = pageSize.GetX(), pageY = pageSize.GetY();
    const double dx = world.GetDeltaX(), dy = world.GetDeltaY();
    // Comparing products finds the limiting side. On a 200 x 100 page, a 40 x 10 world gives 4000
    // > 2000, so the width limits: boxY = 200 * 10 / 40 = 50 and the scale is 10 / 50 = 0.2. A 10
    // x 20 world gives 1000 < 4000, so boxY is the page's 100 and the scale 20 / 100 = 0.2.
    const double boxY = dx * pageY > dy * pageX ? pageX * dy / dx : pageY;
    const double scale = dy / boxY;

    {
        // Declared before the context that draws on it, so it is destroyed after that context.
        CRecordingWindow tpw(m_pGC->GetDevice(), world);
        CCmndGfxContext recording(world, m_pCmndBar, type, &tpw, 0);
        view.WriteInfo(&recording);
        if (whiteBackground) recording.SetBackgroundColor(0xFFFFFF);
        if (zoomAll) recording.SetWorldWindow(world);
        RecordingPass(&recording, scale, 0);
        recording.GetGeneralizedMetaFile(gmf, args.GetTextVarArg());
        gmf.CalcContentFlags();
    }

    m_bRecording = 0;
    SkipPartialFlushDisplay(skipPartialFlush);
    m_Lock.Unlock();
    drawingLock.Unlock();
    return 1;
}

int CCmndGraphicThread::IsInterrupt()
{
    // A recording draws on the window's thread, under m_Lock and without the pass lock.
    if (GetCurrentThreadId() != m_nThreadId) return 0;
    GdiFlush();
    // The pass holds m_Lock throughout; opening it for a moment lets a waiting OnTimer run between
    // two pieces of drawing.
    m_Lock.Unlock();
    m_Lock.Lock();
    // Shows the unfinished picture of a slow pass. The tick count is not reset here, so after the
    // first time each further timer tick, which sets the request again, allows another partial
    // flush.
    if (m_bRepaintRequested && !Interrupted() && m_nTicks >= 2)
    {
        m_bRepaintRequested = 0;
        CCmndGfxContext* gc = m_pGC;
        CGlobalGraphObj* ggo = gc->GetGGO();
        const int pan = m_pCmndBar->IsDynamicPanCommand(), zoom = m_pCmndBar->IsDynamicZoomCommand();
        // The global objects are drawn in XOR: drawn once for the copy, once more to remove them.
        auto drawGGO = [&]
        {
            if (!ggo) return;
            // The objects ask the manager: its lock before the buffer's.
            m_pCmndManager->Lock();
            CDC* dc = gc->GetSafeDC();
            ggo->DrawGlobalGraphicObjects(gc, dc);
            gc->ReleaseSafeDC();
            m_pCmndManager->Unlock();
        };
        if (gc->IsDynamicPanActive() || gc->IsDynamicZoomActive())
        {
            drawGGO();
            gc->ThreadDynamicFlush(pan, zoom);
            drawGGO();
        }
        else if (!m_bSkipPartialFlush && !gc->IsFastEraseBgnd())
        {
            drawGGO();
            BeforeFlush(gc);
            gc->ThreadFlush();
            AfterFlush(gc);
            if (!m_bZoomAllPending) DrawEx(gc);
            drawGGO();
        }
    }
    return Interrupted();
}
