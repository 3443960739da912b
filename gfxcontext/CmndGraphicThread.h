// Draws a command context on a thread of its own. The owning window forwards its paint, erase,
// timer, mouse and key messages to the handlers here, which run on the window's thread and only
// signal the drawing thread; a deriving class draws its picture in Draw and polls IsInterrupt.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CCriticalSection.h"
#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "os/Threads.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class CCmdUI;
class CCmndBar;
class CCmndGfxContext;
class CCmndManager;
class CDC;
class CDragImageBuffer;
class CGeneralizedMetaFile;
class CGmfVarArg;
class CVektor2d;
class CWnd;

class GFXCONTEXT_API CCmndGraphicThread
{
public:
    CCmndGraphicThread(CCmndGfxContext* gc, CCmndBar* bar, CCmndManager* manager);
    CCmndGraphicThread(const CCmndGraphicThread&) = delete;
    CCmndGraphicThread& operator=(const CCmndGraphicThread&) = delete;
    // Interrupts the pass, ends the drawing thread and waits for it.
    virtual ~CCmndGraphicThread();

    // By the owner once its window exists.
    virtual void PreSubclassWindow();
    virtual void PreInitializePaintDC(CDC* dc, CCmndGfxContext* gc);
    // The picture of a pass; a long one polls IsInterrupt between chunks.
    virtual void Draw(CCmndGfxContext* gc);
    virtual void BeforeFlush(CCmndGfxContext* gc);
    virtual void AfterFlush(CCmndGfxContext* gc);
    // Over the copied picture; not during a zoom-all pass.
    virtual void DrawEx(CCmndGfxContext* gc);
    virtual void PostDrawPaintDC(CCmndGfxContext* gc);

    // Window messages, on the window's thread.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMButtonDown(UINT flags, CPoint point);
    void OnMButtonUp(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnTimer(unsigned long long id);
    void OnPaint(CDC* paintDC);
    int OnEraseBkgnd();
    // Command-UI handlers of the bar's dynamic pan and zoom.
    void OnSetDynamicPan();
    void OnSetDynamicZoom();
    void OnUpdateDynamicPan(CCmdUI* cmdUI);
    void OnUpdateDynamicZoom(CCmdUI* cmdUI);

    void InvalidateAndZoomAll();
    // On the windows' thread: ends the resize waits of every drawing thread and paints until
    // none draws or has a pass asked for (at most 10 s). For a script's picture of a window.
    static void SettleAll();
    // A value <= 0 draws with 100.
    void SetProizvoljnaRazmera(double razmera) { m_dProizvoljnaRazmera = razmera; }
    // Records the picture of Draw for a page of pageSize through a hidden window, on the
    // window's thread; zoomAll first collects the extents with margin. Returns 1.
    int RecordMetaFile(CGeneralizedMetaFile& gmf, CGmfVarArg& args, CVektor2d const& pageSize, int type2,
                       int zoomAll, double margin, int whiteBackground);
    int SkipPartialFlushDisplay(int skip) { return m_bSkipPartialFlush.exchange(skip); }
    int IsRecording() const { return m_bRecording; }
    HANDLE GetThreadHandle() const { return m_hThread; }
    CCmndGfxContext* GetGC() const { return m_pGC; }
    CCmndBar* GetCmndBar() const { return m_pCmndBar; }
    CCmndManager* GetCmndManager() const { return m_pCmndManager; }

protected:
    // For Draw: shows what is drawn so far when a repaint waits; non-zero when the pass must stop.
    int IsInterrupt();
    // Ends the drawing thread; a deriving class whose Draw uses its own members calls it first
    // in its destructor. Later calls do nothing.
    void StopThread();

private:
    static DWORD CALLBACK ThreadProc(void* param);
    void ThreadDraw();
    void ThreadDragModeDraw();
    void CompleteDrawing();
    // One pass of Draw into gc on a client DC of its device: simulated or recorded.
    void RecordingPass(CCmndGfxContext* gc, double scale, int simulate);
    // On the window's thread: a new active window asks for a fresh drag image.
    void CheckActiveWindow();
    // Polls every 5 ms while the context regenerates.
    void WaitForRegeneration();
    CPoint GetLastDragPoint();
    void SetLastDragPoint(CPoint const& point);
    void DetectResizing(CDC* dc);
    void ActionOnResizing(CDC* dc);
    int IsDrawing();
    void SetDrawing(int drawing);
    int IsSettled();
    void SetInterrupt(int interrupt);
    int Interrupted() const;

    CCmndGfxContext* m_pGC;
    CCmndBar* m_pCmndBar;
    CCmndManager* m_pCmndManager;
    CDragImageBuffer* m_pDragBuffer;
    unsigned long m_nThreadId = 0;
    HANDLE m_hThread = nullptr;
    HANDLE m_hEndEvent = nullptr;
    HANDLE m_hDrawEvent = nullptr;
    HANDLE m_hDrawInterruptedEvent = nullptr;
    HANDLE m_hDragEvent = nullptr;
    HANDLE m_hResizeTimer = nullptr;
    // The context reads it while erasing; written and read through std::atomic_ref.
    int m_bInterrupt = 0;
    std::atomic<int> m_bRepaintRequested{0};
    std::atomic<int> m_nTicks{0};
    std::atomic<int> m_bRepaintAgain{0};
    std::atomic<int> m_bShuttingDown{0};
    // Guarded by m_StateMutex; m_StateChanged tells a waiting paint that a pass stopped.
    int m_bDrawing = 0;
    std::atomic<int> m_bMouseAction{0};
    std::atomic<int> m_bDragImageValid{0};
    std::atomic<int> m_bDragImageShown{0};
    std::atomic<int> m_bZoomAllPending{0};
    UINT_PTR m_timerID = 0;
    HWND m_pLastActiveWnd = nullptr;
    std::atomic<int> m_bActiveWndChanged{0};
    std::atomic<int> m_bResizing{0};
    CSize m_LastSize{0, 0};
    std::atomic<int> m_bSkipPartialFlush{0};
    // Passes asked by paints and those served: a pass serves every ask before it started.
    std::atomic<int> m_nPassesAsked{0};
    std::atomic<int> m_nPassesServed{0};
    // Guarded by m_StateMutex.
    CPoint m_LastDragPoint{-1, -1};
    // Lock order, outer first: the module's drawing lock, the context's pass lock, m_Lock, the
    // drag buffer's lock, the command manager's lock, the context's display lock. A pass takes
    // m_Lock after the context's lock, so that IsInterrupt can give it up and take it again.
    CCriticalSection m_Lock;
    std::atomic<double> m_dProizvoljnaRazmera{-1};
    std::atomic<int> m_bRecording{0};
    std::mutex m_StateMutex;
    std::condition_variable m_StateChanged;
};
