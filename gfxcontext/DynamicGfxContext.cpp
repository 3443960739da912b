/*
 * Shows the picture buffer in an interactive window and turns mouse input into pans and zooms of
 * the world window. StartDynamicPan or StartDynamicZoom starts a drag in the pan-zoom engine,
 * mouse moves record its offset and show the buffer shifted or stretched, and EndDynamic turns the
 * result into a new world window and invalidates. With a drawing thread, ThreadDynamicUpdate
 * records the offset and ThreadDynamicFlush shows the buffer. The cursor is painted on the same
 * display DC, so the full flushes erase it before the buffer goes out and draw it after.
 */
#include "gfxcontext/DynamicGfxContext.h"

#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/DynamicPanZoomEngine.h"
#include "gfxcontext/MyCursor.h"
#include "gfxcontext/WheelZoomEngine.h"
#include "coresvc/Assert.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Window.h"

CDynamicGfxContext::CDynamicGfxContext(CGabarit2d const& world, CGfxContext::Type type, CWnd* pDevice,
                                       long margin)
    : CGfxContext(world, type, pDevice, margin), m_pCursor(nullptr), m_pPanZoom(nullptr),
      m_pWheelZoom(nullptr), m_bFokusUzet(0), m_hStariFokus(nullptr), m_bThreadFlushing(0),
      m_bNeMenjajKursor(1)
{
    S4_ASSERT(pDevice);
    m_pCursor = new CMyCursor(this);
    m_pPanZoom = new CDynamicPanZoomEngine;
    m_pWheelZoom = new CWheelZoomEngine;
}

CDynamicGfxContext::~CDynamicGfxContext()
{
    delete m_pPanZoom;
    delete m_pWheelZoom;
    delete m_pCursor;
}

int CDynamicGfxContext::IsMouseInside() const
{
    return GetDeviceWindow().PtInRect(GetCursorPosition()) ? 1 : 0;
}

int CDynamicGfxContext::IsDragRunning() const
{
    return m_pPanZoom->IsDynamicPanActive() || m_pPanZoom->IsDynamicZoomActive();
}

void CDynamicGfxContext::Flush()
{
    S4_ASSERT(IsGCReady());
    if (!IsSimulateDraw())
    {
        if (IsLocalFullRefresh())
        {
            DrawLocalPolies2d(GetSafeDC());
            ReleaseSafeDC();
        }
        CDC* dc = GetSafeDisplayDC();
        m_pCursor->OnEraseBkgnd(dc);
        GetBufferedDC()->Flush(dc);
        m_pCursor->OnDraw(dc);
        ReleaseSafeDisplayDC(dc);
    }
    DeinitializeDC();
}

// Unlike Flush it does not deinitialise the DC, and the local polylines stay in the buffer just
// while it is copied to the window.
void CDynamicGfxContext::ThreadFlush()
{
    S4_ASSERT(IsGCReady());
    if (IsSimulateDraw()) return;
    CBufferedDC* buffered = GetBufferedDC();
    DrawLocalPolies2d(buffered->LockDC());
    buffered->UnlockDC();
    CDC* dc = GetSafeDisplayDC();
    m_pCursor->OnEraseBkgnd(dc);
    buffered->Flush(dc);
    m_pCursor->OnDraw(dc);
    ReleaseSafeDisplayDC(dc);
    // Drawn a second time, the XOR polylines leave the buffer again.
    DrawLocalPolies2d(buffered->LockDC());
    buffered->UnlockDC();
}

int CDynamicGfxContext::StartDrag(int kind)
{
    if (IsMouseInside())
    {
        m_pPanZoom->SetStart(GetCursorPosition(), GetDeviceWindow(), GetMarginSafe(), kind);
        return 1;
    }
    VratiFokus();
    return 0;
}

int CDynamicGfxContext::FollowMouse()
{
    if (IsMouseInside())
    {
        UzmiFokus();
        return 1;
    }
    VratiFokus();
    EndDynamic(0, 0);
    return 0;
}

void CDynamicGfxContext::StartDynamicPan(int pan, int zoom)
{
    // A running drag keeps its start point and kind, and with both modes set neither drag starts.
    if (IsDragRunning() || zoom || !pan) return;
    UpdateCursorShapeNow(StartDrag(0) ? pan : 0, 0);
}

void CDynamicGfxContext::StartDynamicZoom(int pan, int zoom)
{
    if (IsDragRunning() || pan || !zoom) return;
    UpdateCursorShapeNow(0, StartDrag(1) ? zoom : 0);
}

void CDynamicGfxContext::FlushDynamic(CDC* dc)
{
    CBufferedDC* buffered = GetBufferedDC();
    if (m_pPanZoom->IsDynamicPanActive())
        buffered->FlushPanned(dc, m_pPanZoom->GetOffset());
    else
        buffered->FlushZoomed(dc, m_pPanZoom->GetOffset(), GetBackgroundColor());
}

void CDynamicGfxContext::DynamicFlush(CPoint const& point, int pan, int zoom)
{
    // Comes before the check for newer moves, so that leaving the window gives back the focus and
    // ends the drag even when this move is skipped.
    if (!FollowMouse()) pan = zoom = 0;
    // Only the newest position is drawn.
    MSG msg;
    if (::PeekMessageW(&msg, GetDevice()->m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE)) return;

    CDC* dc = GetSafeDisplayDC();
    if (IsDragRunning())
    {
        m_pPanZoom->SetOffset(point);
        CRect const& device = GetDeviceWindow();
        CBufferedDC* buffered = GetBufferedDC();
        buffered->InitializeDC(dc, device.Width(), device.Height(), GetMargin(), GetExcludeRect(), 0);
        FlushDynamic(dc);
        buffered->DeinitializeDC();
        m_pCursor->OnMouseMove(point, dc);
    }
    else
    {
        m_pCursor->OnMouseMove(point, dc);
        UpdateCursorShape(pan, zoom, dc);
    }
    ReleaseSafeDisplayDC(dc);
}

void CDynamicGfxContext::EndDynamic(int pan, int zoom)
{
    // A drag that ends outside the window is applied as well; the modes count as 0 there.
    if (!IsMouseInside())
    {
        VratiFokus();
        pan = zoom = 0;
    }
    if (IsDragRunning())
    {
        // This clears the engine's pan and zoom flags, so the cursor update below already shows
        // the idle kind. Both corners are converted with the old world window before
        // SetWorldWindow replaces it.
        CRect const r = m_pPanZoom->GetOffsetedDeviceWindow();
        SetWorldWindow(CGabarit2d(ToWorld(r.TopLeft()), ToWorld(CPoint(r.right, r.bottom))));
        UpdateCursorShapeNow(pan, zoom);
        Invalidate(1);
    }
    else
        UpdateCursorShapeNow(pan, zoom);
}

void CDynamicGfxContext::TimerEvent(unsigned long long id, int pan, int zoom)
{
    if (id != CUniversalCursor::TimerId) return;
    CDC* dc = GetSafeDisplayDC();
    m_pCursor->OnTimer(dc);
    ReleaseSafeDisplayDC(dc);
    // Leaving the window ends a drag even when no mouse message comes.
    if (!IsMouseInside())
    {
        EndDynamic(pan, zoom);
        VratiFokus();
    }
}

void CDynamicGfxContext::DragModeDraw(CPoint const&, CDC*, int) {}

void CDynamicGfxContext::OnMouseWheel(unsigned int flags, short delta, CPoint screen)
{
    m_pWheelZoom->OnMouseWheel(this, flags, delta, screen);
}

void CDynamicGfxContext::ThreadDynamicUpdate(CPoint const& point, int pan, int zoom)
{
    if (!FollowMouse()) pan = zoom = 0;
    // While the flag is set, the thread has the cursor between its erase and its draw, so the move
    // changes the offset and leaves the cursor alone.
    if (m_bThreadFlushing)
    {
        m_pPanZoom->SetOffset(point);
        return;
    }
    CDC* dc = GetSafeDisplayDC();
    if (IsDragRunning())
    {
        m_pPanZoom->SetOffset(point);
        m_pCursor->OnMouseMove(point, dc);
    }
    else
    {
        m_pCursor->OnMouseMove(point, dc);
        UpdateCursorShape(pan, zoom, dc);
    }
    ReleaseSafeDisplayDC(dc);
}

void CDynamicGfxContext::ThreadDynamicFlush(int, int)
{
    if (!IsDragRunning()) return;
    m_bThreadFlushing = 1;
    CDC* dc = GetSafeDisplayDC();
    m_pCursor->OnEraseBkgnd(dc);
    FlushDynamic(dc);
    m_pCursor->OnDraw(dc);
    m_bThreadFlushing = 0;
    ReleaseSafeDisplayDC(dc);
}

void CDynamicGfxContext::SetCursorColor(unsigned long color)
{
    m_pCursor->SetCursorColor(static_cast<COLORREF>(color));
}

void CDynamicGfxContext::SetCursorColorFromDisplaySettings()
{
    m_pCursor->SetCursorColor();
}

// pan wins when both modes are set. A running drag and a mode that merely waits have kinds of
// their own: for pan -99 while dragging and -97 otherwise, for zoom -98 and -96. With neither mode
// the cursor is WindowsStrelica.
void CDynamicGfxContext::UpdateCursorShape(int pan, int zoom, CDC* dc)
{
    if (m_bNeMenjajKursor) return;
    pgCursor::Type kind = pgCursor::WindowsStrelica;
    if (pan)
        kind = static_cast<pgCursor::Type>(m_pPanZoom->IsDynamicPanActive() ? -99 : -97);
    else if (zoom)
        kind = static_cast<pgCursor::Type>(m_pPanZoom->IsDynamicZoomActive() ? -98 : -96);
    m_pCursor->ChangeType(kind, dc);
}

void CDynamicGfxContext::UpdateCursorShapeNow(int pan, int zoom)
{
    CDC* dc = GetSafeDisplayDC();
    UpdateCursorShape(pan, zoom, dc);
    ReleaseSafeDisplayDC(dc);
}

int CDynamicGfxContext::IsDynamicPanActive() const
{
    return m_pPanZoom->IsDynamicPanActive();
}

int CDynamicGfxContext::IsDynamicZoomActive() const
{
    return m_pPanZoom->IsDynamicZoomActive();
}

CPoint CDynamicGfxContext::GetCursorPosition() const
{
    return m_pCursor->GetPosition();
}

void CDynamicGfxContext::AttachTimer()
{
    m_pCursor->AttachTimer(GetDevice());
}

void CDynamicGfxContext::DynamicCommand(int pan, int zoom)
{
    if (!IsGCReady()) return;
    UpdateCursorShapeNow(pan, zoom);
}

void CDynamicGfxContext::MenjajIzgledKursora()
{
    m_bNeMenjajKursor = 0;
}

void CDynamicGfxContext::UzmiFokus()
{
    HWND const device = GetDevice()->m_hWnd;
    // Focus is taken just when the device window itself is the active one, so hovering does not
    // pull it from another window. The flag keeps a second call from storing the device window as
    // the old focus.
    if (m_bFokusUzet || ::GetActiveWindow() != device) return;
    m_hStariFokus = ::GetFocus();
    // Set before SetFocus, which sends focus messages at once; a call that comes back here through
    // them returns early.
    m_bFokusUzet = 1;
    ::SetFocus(device);
}

void CDynamicGfxContext::VratiFokus()
{
    if (!m_bFokusUzet) return;
    // Cleared before SetFocus for the same reason. A second call does nothing, which FollowMouse
    // relies on: it calls this itself and again through EndDynamic.
    m_bFokusUzet = 0;
    ::SetFocus(m_hStariFokus);
}
