#include "gfxcontext/CmndGraphicThread.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "coresvc/Assert.h"
#include "gfx/Gdi.h"
#include "ui/CClientDC.h"

#include <chrono>

namespace
{
const UINT_PTR kPaintTimer = 1592;
const UINT kPaintTimerMs = 200;
const unsigned long long kCursorTimer = 9009;
const LONGLONG kResizeSettleMs = 150;
// A paint waits this long at most for an interrupted pass to stop.
const auto kInterruptWait = std::chrono::milliseconds(30000);
} // namespace

CCmndGraphicThread::CCmndGraphicThread(CCmndGfxContext* gc, CCmndBar* bar, CCmndManager* manager)
    : m_pGC(gc), m_pCmndBar(bar), m_pCmndManager(manager)
{
    m_hEndEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hDrawEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hDrawInterruptedEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hDragEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    m_hResizeTimer = CreateWaitableTimer(nullptr, FALSE, nullptr);
    DWORD id = 0;
    m_hThread = CreateThread(nullptr, 0, ThreadProc, this, 0, &id);
    m_nThreadId = id;
}

CCmndGraphicThread::~CCmndGraphicThread()
{
    StopThread();
    for (HANDLE* h : {&m_hResizeTimer, &m_hEndEvent, &m_hDrawEvent, &m_hDrawInterruptedEvent, &m_hDragEvent})
    {
        CloseHandle(*h);
        *h = nullptr;
    }
}

void CCmndGraphicThread::StopThread()
{
    if (!m_hThread) return;
    m_bShuttingDown = 1;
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

void CCmndGraphicThread::PreInitializePaintDC(CDC*, CCmndGfxContext*) {}
void CCmndGraphicThread::Draw(CCmndGfxContext*) {}
void CCmndGraphicThread::BeforeFlush(CCmndGfxContext*) {}
void CCmndGraphicThread::AfterFlush(CCmndGfxContext*) {}
void CCmndGraphicThread::DrawEx(CCmndGfxContext*) {}
void CCmndGraphicThread::PostDrawPaintDC(CCmndGfxContext*) {}

void CCmndGraphicThread::SetInterrupt(int interrupt)
{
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
    m_StateChanged.notify_all();
}

DWORD CALLBACK CCmndGraphicThread::ThreadProc(void* param)
{
    CCmndGraphicThread* gt = static_cast<CCmndGraphicThread*>(param);
    S4_ASSERT(gt);
    GdiSetBatchLimit(1);
    const HANDLE handles[4] = {gt->m_hEndEvent, gt->m_hDrawEvent, gt->m_hDragEvent, gt->m_hResizeTimer};
    for (;;)
    {
        switch (WaitForMultipleObjects(4, handles, FALSE, INFINITE))
        {
        case WAIT_OBJECT_0 + 1:
            gt->ThreadDraw();
            break;
        case WAIT_OBJECT_0 + 2:
            break;
        case WAIT_OBJECT_0 + 3:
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
    CCriticalSection& drawingLock = gfnGfxDrawingLock();
    drawingLock.Lock();
    CCmndGfxContext* gc = m_pGC;
    {
        CClientDC dc(gc->GetDevice());
        PreInitializePaintDC(&dc, gc);
        gc->SetInterruptSource(&m_bInterrupt);
        const double razmera = m_dProizvoljnaRazmera;
        // Takes the context's pass lock, which comes before m_Lock.
        const int drawing = gc->InitializePaintDC2(&dc, razmera <= 0 ? 100 : razmera, m_bZoomAllPending);
        m_Lock.Lock();
        gc->SetInterruptSource(nullptr);
        GdiFlush();
        if (drawing)
        {
            SetDrawing(1);
            if (!Interrupted()) Draw(gc);
            gc->SkipDragModeDraw(0);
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
            CompleteDrawing();
            GdiFlush();
        }
        PostDrawPaintDC(gc);
    }
    m_Lock.Unlock();
    drawingLock.Unlock();

    if (m_bZoomAllPending.exchange(0))
    {
        gc->SetWorldWindow(gc->GetZoomAllGabarit());
        gc->Invalidate(1);
    }
    if (m_bRepaintAgain.exchange(0)) gc->Invalidate(0);
}

void CCmndGraphicThread::CompleteDrawing()
{
    CCmndGfxContext* gc = m_pGC;
    const int pan = m_pCmndBar->IsDynamicPanCommand(), zoom = m_pCmndBar->IsDynamicZoomCommand();
    if (gc->IsDynamicPanActive() || gc->IsDynamicZoomActive())
    {
        gc->ThreadDynamicFlush(pan, zoom);
        gc->DeinitializeDC();
        return;
    }
    BeforeFlush(gc);
    gc->Flush();
    AfterFlush(gc);
    if (!m_bZoomAllPending) DrawEx(gc);
    gc->FlushEx();
}

void CCmndGraphicThread::OnPaint(CDC* paintDC)
{
    if (!m_timerID)
    {
        m_timerID = m_pGC->GetDevice()->SetTimer(kPaintTimer, kPaintTimerMs, nullptr);
        S4_ASSERT(m_timerID);
    }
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
        m_LastSize = size;
    }
}

void CCmndGraphicThread::ActionOnResizing(CDC* dc)
{
    m_pGC->EraseDC(dc);
    LARGE_INTEGER due;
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
    if (id == kCursorTimer)
    {
        m_Lock.Lock();
        m_pGC->TimerEvent(kCursorTimer, m_pCmndBar->IsDynamicPanCommand(),
                          m_pCmndBar->IsDynamicZoomCommand());
        m_Lock.Unlock();
    }
}

int CCmndGraphicThread::OnEraseBkgnd()
{
    CRect client;
    m_pGC->GetDevice()->GetClientRect(&client);
    m_pGC->SetDeviceWindow(client);
    return 1;
}

void CCmndGraphicThread::InvalidateAndZoomAll()
{
    if (m_bZoomAllPending) return;
    m_bZoomAllPending = 1;
    m_pGC->Invalidate(1);
}

int CCmndGraphicThread::IsInterrupt()
{
    // A recording draws on the window's thread, under m_Lock and without the pass lock.
    if (GetCurrentThreadId() != m_nThreadId) return 0;
    GdiFlush();
    m_Lock.Unlock();
    m_Lock.Lock();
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
            CDC* dc = gc->GetSafeDC();
            ggo->DrawGlobalGraphicObjects(gc, dc);
            gc->ReleaseSafeDC();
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
