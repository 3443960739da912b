/*
 * Runs drawing passes over a buffer. Window changes and invalidations are parked under locks;
 * InitializePaintDC takes them over, sets up mapping, buffer and style in that order, and decides
 * whether everything must be drawn. Flush copies the buffer to the paint DC the pass was started
 * with, and DeinitializeDC releases the style and works out the extents gathered meanwhile.
 * Conversions, extents, local polylines and pens are handed to helper objects that the context
 * owns. While texts are being recorded, fonts go to the text metafile instead of the style.
 */
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/LocalPolies2d.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "gfxcontext/WorldGraphicToolbox.h"
#include "gfxcontext/ZoomAllGabarit.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/DialogDrawSettings.h"
#include "ui/CClientDC.h"

#include <cmath>

CGfxContext::CGfxContext(CGabarit2d const& window, Type type, CGraphicDevice const& device, long margin)
    : m_pDevice(new CGraphicDevice(device))
{
    _Constructor(window, type, margin);
}

CGfxContext::CGfxContext(CGabarit2d const& window, Type type, CWnd* pWnd, long margin)
    : m_pDevice(new CGraphicDevice(pWnd))
{
    _Constructor(window, type, margin);
}

// Common part of both constructors, which differ only in how they make m_pDevice; that object
// already exists when this runs.
void CGfxContext::_Constructor(CGabarit2d const& window, Type type, long margin)
{
    m_bLocalFullRefresh = 1;
    m_pDC = nullptr;
    m_rcExclude = CRect(0, 0, 0, 0);
    // Virtual, but called during construction, so this class's version runs even when a derived
    // class overrides it.
    SetBackgroundColorFromDisplaySettings();
    m_WorldWindow = m_PendingWorldWindow = window;
    m_nMargin = margin;
    m_dDiagonal = window.GetVektor().Duzina();

    CBufferedDC::Target target = CBufferedDC::MemoryDC;
    switch (type)
    {
    case Screen:
        target = CBufferedDC::VideoDC;
        break;
    case MetaFile:
    case MetaFileWithTexts:
        target = CBufferedDC::GeneralizedMetaFileDC;
        break;
    case Printer:
        target = CBufferedDC::UnbufferedDC;
        break;
    case OffScreen:
        target = CBufferedDC::MemoryDC;
        break;
    default:
        S4_FATAL(L"CGC: Nepoznat tip baferovanog DC-a!!!");
    }
    // Must be set before the toolbox is created below, because IsMetafile and IsPrinting read it.
    m_nType = type;
    // A non-null m_pTextCalls is also the switch for text recording: SelectFont,
    // CommonInitialization and GetGeneralizedMetaFile test the pointer, not the type.
    if (type == MetaFileWithTexts) m_pTextCalls = new CTextFnCallVarArgArray;
    m_pBufferedDC = CBufferedDC::Create(target, CBufferedDC::None);

    m_pStyle = new CGraphicStyle;
    m_pMapping = new CMappingWorldDevice;
    m_pToolbox = new CWorldGraphicToolbox(IsMetafile() || IsPrinting());
    m_pZoomAll = new CZoomAllGabarit;
    m_pLocalPolies = new CLocalPolies2d;
    m_pBufferedDC->Attach(m_pStyle);
    m_bVirtualScreen = 0;
}

CGfxContext::~CGfxContext()
{
    // Comes before the deletes, so the buffer ends its DC work while the style attached to it
    // still exists.
    m_pBufferedDC->DeinitializeDC();
    delete m_pTextCalls;
    delete m_pLocalPolies;
    delete m_pZoomAll;
    delete m_pToolbox;
    delete m_pMapping;
    delete m_pStyle;
    CBufferedDC::Destroy(m_pBufferedDC);
    delete m_pDevice;
}

// Moves the pointer from the settings to a private copy, so later changes of the settings no
// longer reach this context until SetBackgroundColorFromDisplaySettings is called again.
void CGfxContext::SetBackgroundColor(unsigned long colour)
{
    m_crOwnBackground = (COLORREF)colour;
    m_pBackgroundColor = &m_crOwnBackground;
}

void CGfxContext::SetBackgroundColorFromDisplaySettings()
{
    m_pBackgroundColor = CDialogDrawSettings::Instance().Ptr_Pozadina();
}

void CGfxContext::AttachDevice(CWnd* pDev)
{
    S4_ASSERT(pDev);
    S4_ASSERT(!IsDeviceAttached());
    m_pDevice = new CGraphicDevice(pDev);
}

CWnd* CGfxContext::GetDevice() const
{
    return m_pDevice ? m_pDevice->GetWnd() : nullptr;
}

int CGfxContext::IsGCReady() const
{
    return m_pMapping->IsReady() && IsDeviceAttached();
}

int CGfxContext::IsMappingReady() const
{
    return m_pMapping->IsReady();
}

int CGfxContext::SetSkipEraseBgnd(int skip)
{
    const int previous = m_bSkipEraseBgnd;
    m_bSkipEraseBgnd = skip;
    return previous;
}

// Only parks the window: GetWorldWindow goes on returning the old one until InitializePaintDC
// takes this one over. Of several calls between two passes the last wins.
int CGfxContext::SetWorldWindow(CGabarit2d const& window)
{
    m_MappingLock.Lock();
    m_PendingWorldWindow = window;
    m_bPendingChange = 1;
    m_MappingLock.Unlock();
    return 1;
}

int CGfxContext::SetDeviceWindow(CRect rect)
{
    m_MappingLock.Lock();
    m_PendingDeviceWindow = rect;
    m_bPendingChange = 1;
    m_MappingLock.Unlock();
    return 1;
}

CGabarit2d CGfxContext::GetWorldWindow() const
{
    m_MappingLock.Lock();
    const CGabarit2d window = m_WorldWindow;
    m_MappingLock.Unlock();
    return window;
}

CRect CGfxContext::GetDeviceWindow() const
{
    m_MappingLock.Lock();
    const CRect window = m_DeviceWindow;
    m_MappingLock.Unlock();
    return window;
}

void CGfxContext::GetMappingWorldDevice(CMappingWorldDevice& mapping) const
{
    m_MappingLock.Lock();
    mapping = *m_pMapping;
    m_MappingLock.Unlock();
}

CPoint CGfxContext::ToDevice(CTacka2d const& p) const
{
    return m_pMapping->ToDevice(p);
}

CPoint CGfxContext::ToDisplayDevice(CTacka2d const& p) const
{
    return m_pMapping->ToDisplayDevice(p);
}

CTacka2d CGfxContext::ToWorld(CPoint const& q) const
{
    // Clicks on the window's thread while a drawing thread sets the mapping up.
    m_MappingLock.Lock();
    const CTacka2d p = m_pMapping->ToWorld(q);
    m_MappingLock.Unlock();
    return p;
}

CTacka2d CGfxContext::ToWorldFromMemDC(CPoint const& q) const
{
    return m_pMapping->ToWorldFromMemDC(q);
}

long CGfxContext::ToDevice(double d, int xAxis) const
{
    return m_pMapping->ToDevice(d, xAxis);
}

double CGfxContext::ToWorld(long n, int xAxis) const
{
    return m_pMapping->ToWorld(n, xAxis);
}

CSize CGfxContext::ToDevice(CVektor2d const& v) const
{
    return m_pMapping->ToDevice(v);
}

CVektor2d CGfxContext::ToWorld(CSize const& s) const
{
    return m_pMapping->ToWorld(s);
}

int CGfxContext::IsFullRefresh()
{
    m_InvalidationLock.Lock();
    const int invalidated = m_nPendingInvalidation;
    m_InvalidationLock.Unlock();
    if (invalidated) return 1;
    m_MappingLock.Lock();
    // Parking windows equal to the ones in use sets m_bPendingChange but does not count as a
    // change here, since both comparisons fail.
    const int changed = m_bPendingChange && (CRect(m_PendingDeviceWindow) != m_DeviceWindow ||
                                             m_PendingWorldWindow != m_WorldWindow);
    m_MappingLock.Unlock();
    return changed ? 1 : 0;
}

int CGfxContext::InitializePaintDC(CDC* pDC, double scale)
{
    S4_ASSERT(IsDeviceAttached());
    m_bRegenerationInProgress = 1;

    m_MappingLock.Lock();
    // While the mapping is not ready, the device window comes from the client area and replaces
    // any window given to SetDeviceWindow before.
    if (!m_pMapping->IsReady())
    {
        m_pDevice->GetClientRect(&m_PendingDeviceWindow);
        m_bPendingChange = 1;
    }
    if (m_bPendingChange)
    {
        const double tol = CMappingWorldDevice::GetZoomToler();
        // A world window whose width or height is within the tolerance is dropped and the last
        // usable one stays in force. The absolute value lets windows with swapped corners through.
        if (std::fabs(m_PendingWorldWindow.GetDeltaX()) > tol &&
            std::fabs(m_PendingWorldWindow.GetDeltaY()) > tol)
            m_WorldWindow = m_PendingWorldWindow;
        CRect device(m_PendingDeviceWindow);
        // An empty client area of 0,0,0,0 becomes 0,0,2,2, and a right edge left of the left edge
        // is moved too, so m_DeviceWindow has at least 2 units each way.
        if (device.right < device.left + 2) device.right = device.left + 2;
        if (device.bottom < device.top + 2) device.bottom = device.top + 2;
        m_DeviceWindow = device;
        // On a virtual screen the mapping spans the whole virtual rectangle and is given its
        // corner, while CommonInitialization still takes the buffer size from m_DeviceWindow.
        const int bUspelaInicMapWD = m_pMapping->Initialize(
            m_WorldWindow, m_bVirtualScreen ? m_rcVirtualScreen : m_DeviceWindow, GetMarginSafe(),
            m_bVirtualScreen ? m_rcVirtualScreen.TopLeft() : CPoint(0, 0));
        S4_ASSERT(bUspelaInicMapWD);
        m_bPendingChange = 0;
    }
    m_MappingLock.Unlock();

    // Has to follow the mapping setup, because the visible world windows are computed through
    // ToWorld.
    const int isNew = CommonInitialization(pDC);

    // A pass already marked for a full redraw (a simulated one) stays one.
    m_InvalidationLock.Lock();
    // The constructor sets m_bLocalFullRefresh to 1, so the first pass is a full one. The pending
    // mark is read and cleared under one lock: an Invalidate that comes later is kept for the next
    // pass instead of being lost.
    m_bLocalFullRefresh = (m_bLocalFullRefresh || m_nPendingInvalidation || isNew) ? 1 : 0;
    m_nPendingInvalidation = 0;
    m_InvalidationLock.Unlock();

    if (m_bLocalFullRefresh)
    {
        // Only a full pass draws all objects again and can rebuild the extents; in other passes
        // the collected ones must survive.
        m_pZoomAll->ClearGGOGabarit();
        m_pZoomAll->ClearObjectGabarit();
        if (!m_bSimulateDraw && !m_bSkipEraseBgnd)
            m_pBufferedDC->EraseBackground(GetBackgroundColor(), m_bFastEraseBgnd);
    }

    CDC* pBufferDC = m_pBufferedDC->LockDC();
    // ToWorld(1L, 0) is the size of one device unit in world units, so its inverse is device units
    // per world unit: at 0.05 the style gets 20.
    m_pStyle->Initialize(pBufferDC, 1.0 / ToWorld(1L, 0), scale, m_bFastEraseBgnd);
    m_pBufferedDC->UnlockDC();
    return m_bLocalFullRefresh;
}

int CGfxContext::CommonInitialization(CDC* pDC)
{
    S4_ASSERT(IsGCReady());
    // Outside a pass no paint DC is kept, and Flush and ThreadFlush, which assert m_pDC, are then
    // not to be called.
    m_pDC = m_bRegenerationInProgress ? pDC : nullptr;

    CRect const& d = m_DeviceWindow;
    m_VisibleWorldWindow = CGabarit2d(ToWorld(d.TopLeft()), ToWorld(d.BottomRight()));
    const long margin = GetMarginSafe();
    // The margin is a percentage of each side: 800 by 600 with a margin of 25 gives 200 and 150
    // pixels on either side. Contexts other than Screen get 0 from GetMarginSafe, so both visible
    // windows then come from the same corners.
    const long mx = d.Width() * margin / 100, my = d.Height() * margin / 100;
    if (m_bFastEraseBgnd)
        m_VisibleWorldWindowWithMargins = m_VisibleWorldWindow;
    else
        m_VisibleWorldWindowWithMargins = CGabarit2d(ToWorld(CPoint(d.left - mx, d.top - my)),
                                                     ToWorld(CPoint(d.right + mx, d.bottom + my)));

    m_ViewLock.Lock();
    static const CTransform identity;
    m_pBufferedDC->SetIsometricView(identity, m_VisibleWorldWindowWithMargins);
    m_ViewLock.Unlock();

    m_dDiagonal = m_VisibleWorldWindow.GetVektor().Duzina();

    const int r =
        m_bVirtualScreen
            ? m_pBufferedDC->InitializeVirtualScreen(pDC, d.Width(), d.Height(), margin, m_rcExclude,
                                                     m_rcVirtualScreen, m_bFastEraseBgnd)
            : m_pBufferedDC->InitializeDC(pDC, d.Width(), d.Height(), margin, m_rcExclude, m_bFastEraseBgnd);
    // Text positions are dropped when the buffer reports a new start; otherwise those of the
    // former recording would mix with the ones about to be added.
    if (m_pTextCalls && r) m_pTextCalls->_Delete();
    return r;
}

int CGfxContext::InitializePaintDC2(CDC* pDC, double scale, int simulate)
{
    // The mode outlasts the pass: a later plain InitializePaintDC continues with whichever of the
    // two, ordinary or virtual screen, was chosen last.
    m_bVirtualScreen = 0;
    m_bSimulateDraw = simulate;
    // A simulated pass has to visit all objects to collect their extents, though nothing is erased
    // or flushed. DeinitializeDC resets the simulation flag.
    if (simulate) m_bLocalFullRefresh = 1;
    return InitializePaintDC(pDC, scale);
}

int CGfxContext::InitializeVirtualScreenDC(CDC* pDC, double scale, CRect virtualRect)
{
    m_bVirtualScreen = 1;
    m_rcVirtualScreen = virtualRect;
    return InitializePaintDC(pDC, scale);
}

void CGfxContext::Flush()
{
    S4_ASSERT(IsGCReady());
    S4_ASSERT(m_pDC);
    if (!m_bSimulateDraw)
    {
        // The polylines are XORed into a buffer that outlives the pass. Drawing them again over an
        // unchanged buffer would wipe them out, so this happens only after a full redraw.
        if (m_bLocalFullRefresh)
        {
            DrawLocalPolies2d(m_pBufferedDC->LockDC());
            m_pBufferedDC->UnlockDC();
        }
        m_pBufferedDC->Flush(m_pDC);
    }
    // Runs for simulated passes too, as it is what computes the extents and resets the pass flags.
    DeinitializeDC();
}

void CGfxContext::DrawLocalPolies2d(CDC* pDC)
{
    // XOR over the background yields the drag colour: for background 0xFFFFFF and drag 0x0000FF
    // the pen is 0xFFFF00, and 0xFFFF00 ^ 0xFFFFFF is 0x0000FF again.
    m_pLocalPolies->DrawLocalPolies2d(pDC, GetXORColor(CDialogDrawSettings::Instance().Get_Drag()),
                                      *m_pMapping);
}

void CGfxContext::ThreadFlush()
{
    S4_ASSERT(IsGCReady());
    S4_ASSERT(m_pDC);
    if (m_bSimulateDraw) return;
    // The window's thread draws on the display too (cursor, hatching).
    m_DisplayLock.Lock();
    m_pBufferedDC->Flush(m_pDC);
    m_DisplayLock.Unlock();
}

void CGfxContext::DeinitializeDC()
{
    m_DisplayLock.Lock();
    const int regeneration = m_bRegenerationInProgress;
    if (regeneration)
    {
        CDC* pBufferDC = m_pBufferedDC->LockDC();
        // The style lets go of the buffer's DC before the buffer itself is deinitialized below;
        // the reverse order would leave it no DC to release from.
        m_pStyle->Release(pBufferDC);
        m_pBufferedDC->UnlockDC();
    }
    m_pBufferedDC->DeinitializeDC();
    if (regeneration)
    {
        m_pDC = nullptr;
        // Must come before the flags are reset, since it depends on m_bLocalFullRefresh. The
        // regeneration mark is cleared last, so a thread polling it sees the end of the pass only
        // once the extents are ready.
        if (m_bLocalFullRefresh) ComputeZoomAllGabarit();
        m_bSimulateDraw = 0;
        m_bLocalFullRefresh = 0;
        m_bRegenerationInProgress = 0;
    }
    m_DisplayLock.Unlock();
}

// Ends the pass like Flush, but copies to the given DC instead of m_pDC and does not add the local
// polylines.
void CGfxContext::FlushTo(CDC* pOuterDC)
{
    S4_ASSERT(IsGCReady());
    S4_ASSERT(pOuterDC);
    m_pBufferedDC->FlushRegionTo(pOuterDC, CPoint(0, 0), m_DeviceWindow.Size(), CPoint(0, 0));
    DeinitializeDC();
}

void CGfxContext::FlushRegionTo(CDC* pDestinationDC, CPoint const& from, CSize const& size)
{
    FlushRegionTo(pDestinationDC, from, CPoint(0, 0), size);
}

void CGfxContext::FlushRegionTo(CDC* pDestinationDC, CPoint const& from, CPoint const& to, CSize const& size)
{
    S4_ASSERT(IsGCReady());
    S4_ASSERT(pDestinationDC);
    // The buffer takes the destination point before the source point, the reverse of this method's
    // parameters.
    m_pBufferedDC->FlushRegionTo(pDestinationDC, to, size, from);
}

void CGfxContext::FlushRegionFrom(CDC* pSourceDC, CPoint const& to, CSize const& size)
{
    S4_ASSERT(IsGCReady());
    S4_ASSERT(pSourceDC);
    m_pBufferedDC->FlushRegionFrom(pSourceDC, CPoint(0, 0), size, to);
}

void CGfxContext::Invalidate(int fullRefresh)
{
    m_InvalidationLock.Lock();
    if (!m_nPendingInvalidation) m_nPendingInvalidation = fullRefresh;
    m_InvalidationLock.Unlock();
    // Follows the recording of the mark, so that a paint pass started by this call already finds
    // it.
    m_pDevice->Invalidate(fullRefresh);
}

CDC* CGfxContext::GetSafeDC()
{
    return m_pBufferedDC->LockDC();
}

void CGfxContext::ReleaseSafeDC()
{
    m_pBufferedDC->UnlockDC();
}

// Enters m_DisplayLock and leaves it held, which keeps ThreadFlush and DeinitializeDC waiting.
// Each call needs a ReleaseSafeDisplayDC on the same thread, because a critical section belongs to
// the thread that entered it; that call also deletes the DC.
CDC* CGfxContext::GetSafeDisplayDC()
{
    m_DisplayLock.Lock();
    return new CClientDC(GetDevice());
}

void CGfxContext::ReleaseSafeDisplayDC(CDC*& pDisplayDC)
{
    S4_ASSERT(pDisplayDC);
    delete pDisplayDC;
    pDisplayDC = nullptr;
    m_DisplayLock.Unlock();
}

void CGfxContext::SetInterruptSource(int* pInterrupt)
{
    m_pBufferedDC->SetInterruptSource(pInterrupt);
}

void CGfxContext::UpdateZoomAllGabarit(CTacka2d const& p)
{
    m_pZoomAll->UpdateObjectGabarit(p);
}

void CGfxContext::UpdateZoomAllGabarit(CGabarit2d const& g)
{
    m_pZoomAll->UpdateObjectGabarit(g);
}

void CGfxContext::UpdateZoomAllGabarit(double value, int yAxis)
{
    m_pZoomAll->UpdateObjectGabarit(value, yAxis);
}

int CGfxContext::SetZoomAllUpdateStatus(int status)
{
    return m_pZoomAll->SetObjectUpdateStatus(status);
}

int CGfxContext::GetZoomAllUpdateStatus() const
{
    return m_pZoomAll->GetObjectUpdateStatus();
}

void CGfxContext::SetZoomAllMargin(double margin)
{
    m_pZoomAll->SetZoomAllMargin(margin);
}

double CGfxContext::GetZoomAllMargin() const
{
    return m_pZoomAll->GetZoomAllMargin();
}

void CGfxContext::UpdateGGOGabarit(CTacka2d const& p)
{
    m_pZoomAll->UpdateGGOGabarit(p);
}

void CGfxContext::ClearGGOGabarit()
{
    m_pZoomAll->ClearGGOGabarit();
}

int CGfxContext::SetGGOUpdateStatus(int status)
{
    return m_pZoomAll->SetGGOUpdateStatus(status);
}

void CGfxContext::hookChangeDefaultZoomAllGabarit(CGabarit2d&) const {}

void CGfxContext::hookChangeComputedZoomAllGabarit() const {}

void CGfxContext::ComputeZoomAllGabarit()
{
    // A copy, so the hook may change the default extents without touching the world window in use.
    // The second hook runs when the computed result is already available.
    CGabarit2d window(m_WorldWindow);
    hookChangeDefaultZoomAllGabarit(window);
    m_pZoomAll->ComputeZoomAllGabarit(window);
    hookChangeComputedZoomAllGabarit();
}

CGabarit2d const& CGfxContext::GetZoomAllGabarit()
{
    return m_pZoomAll->GetZoomAllGabarit();
}

unsigned long CGfxContext::GetDiscreteColor(EDiscreteContrast level) const
{
    const COLORREF bg = GetBackgroundColor();
    // The mean of the three channels decides the direction: darker where there is room, otherwise
    // lighter. White, 255, gives 169 for medium and 147 for strong; black, 0, gives 86 and 108.
    const int m = (GetRValue(bg) + GetGValue(bg) + GetBValue(bg)) / 3;
    int g = 0;
    switch (level)
    {
    case ContrastMedium:
        g = m >= 86 ? m - 86 : m + 86;
        break;
    case ContrastStrong:
        g = m >= 108 ? m - 108 : m + 108;
        break;
    case ContrastBlack:
        // The largest sum is 107 + 140 = 247, so the grey still fits a colour byte.
        g = m >= 108 ? 0 : m + 140;
        break;
    default:
        g = m >= 48 ? m - 48 : m + 48;
        break;
    }
    return RGB(g, g, g);
}

void CGfxContext::SelectPen(pgLinija const& line)
{
    CDC* pDC = m_pBufferedDC->LockDC();
    m_pStyle->SelectPen(pDC, line);
    m_pBufferedDC->UnlockDC();
}

void CGfxContext::SelectBrush(pgSrafura const& hatch)
{
    CDC* pDC = m_pBufferedDC->LockDC();
    m_pStyle->SelectBrush(pDC, hatch);
    m_pBufferedDC->UnlockDC();
}

void CGfxContext::SelectNullBrush()
{
    CDC* pDC = m_pBufferedDC->LockDC();
    m_pStyle->SelectNullBrush(pDC);
    m_pBufferedDC->UnlockDC();
}

void CGfxContext::SelectFont(pgTekst const& text, CString const& face, double angle, double widthFactor)
{
    // While texts are recorded the font goes only to the text metafile, and the style's font stays
    // as it was.
    if (m_pTextCalls)
    {
        m_pBufferedDC->GetTextMetaFile(*m_pTextCalls)->SelectFont(text, face, angle, widthFactor);
        m_pBufferedDC->ReleaseTextMetaFile();
        return;
    }
    CDC* pDC = m_pBufferedDC->LockDC();
    m_pStyle->SelectFont(pDC, text, face, angle, widthFactor);
    m_pBufferedDC->UnlockDC();
}

CGfxContext::ELineEnd CGfxContext::SetSquarePenMode(ELineEnd mode)
{
    return m_pStyle->SetSquarePenMode(mode);
}

int CGfxContext::SetScalePenMode(int mode)
{
    return m_pStyle->SetScalePenMode(mode);
}

double CGfxContext::MilimetersToMeters(double value) const
{
    return value * m_pStyle->GetKoefW02W();
}

double CGfxContext::TextParameterOffset(pgLinijaBezBoje const& line) const
{
    return m_pStyle->CalcTextParameterOffset(line);
}

double CGfxContext::_Factor() const
{
    return m_pStyle->GetKoefW02D();
}

namespace
{
// A size in paper units becomes pixels (toDevice) or back; sizes already so stay.
void Convert(double& size, int& inPixels, double factor, bool toDevice)
{
    // The flag makes repeated conversion harmless: 2.5 with factor 4 becomes 10 and is marked as
    // pixels, and a second call leaves it at 10.
    if (toDevice && !inPixels)
    {
        size *= factor;
        inPixels = 1;
    }
    else if (!toDevice && inPixels)
    {
        size /= factor;
        inPixels = 0;
    }
}

// The sizes of a style, each as Convert does.
void ConvertSizes(pgProstSimbol& symbol, double factor, bool toDevice)
{
    Convert(symbol.m_dVelicina, symbol.m_bVelicinaUPikselima, factor, toDevice);
}

void ConvertSizes(pgSimbolSaOznakom& symbol, double factor, bool toDevice)
{
    // Symbol and label carry separate flags, so one may already be in pixels while the other is
    // still converted.
    Convert(symbol.m_dVelicina, symbol.m_bVelicinaUPikselima, factor, toDevice);
    Convert(symbol.m_dVelicinaOznake, symbol.m_bVelicinaOznakeUPikselima, factor, toDevice);
}

void ConvertSizes(pgTekst& text, double factor, bool toDevice)
{
    Convert(text.m_dVisina, text.m_bVisinaUPikselima, factor, toDevice);
}

template <class Style> Style Converted(Style const& style, double factor, bool toDevice)
{
    // Works on a copy and leaves the caller's style alone. pgSimbolSaOznakomUBoji has no
    // ConvertSizes of its own and is served through a base type; returning Style keeps its
    // remaining fields.
    Style result(style);
    ConvertSizes(result, factor, toDevice);
    return result;
}
} // namespace

pgProstSimbol CGfxContext::ToDevice(pgProstSimbol const& symbol) const
{
    return Converted(symbol, _Factor(), true);
}

pgSimbolSaOznakom CGfxContext::ToDevice(pgSimbolSaOznakom const& symbol) const
{
    return Converted(symbol, _Factor(), true);
}

pgSimbolSaOznakomUBoji CGfxContext::ToDevice(pgSimbolSaOznakomUBoji const& symbol) const
{
    return Converted(symbol, _Factor(), true);
}

pgTekst CGfxContext::ToDevice(pgTekst const& text) const
{
    return Converted(text, _Factor(), true);
}

pgProstSimbol CGfxContext::ToWorld(pgProstSimbol const& symbol) const
{
    return Converted(symbol, _Factor(), false);
}

pgSimbolSaOznakom CGfxContext::ToWorld(pgSimbolSaOznakom const& symbol) const
{
    return Converted(symbol, _Factor(), false);
}

pgSimbolSaOznakomUBoji CGfxContext::ToWorld(pgSimbolSaOznakomUBoji const& symbol) const
{
    return Converted(symbol, _Factor(), false);
}

pgTekst CGfxContext::ToWorld(pgTekst const& text) const
{
    return Converted(text, _Factor(), false);
}

void CGfxContext::AddLocalPoly2d(CPoliLinija2d& poly)
{
    m_pLocalPolies->AddLocalPoly2d(poly);
}

void CGfxContext::RemoveAllLocalPolies2d()
{
    m_pLocalPolies->RemoveAllLocalPolies2d();
}

int CGfxContext::GetGeneralizedMetaFile(CGeneralizedMetaFile& metafile, CTextFnCallVarArgArray& calls) const
{
    S4_ASSERT(IsGCReady());
    m_pBufferedDC->GetGeneralizedMetaFile(metafile);
    // The view is added after the buffer has delivered graphics and texts, and the content flags
    // are computed last, on the filled metafile.
    metafile.GetViewInfo().ReadInfo(this);
    metafile.CalcContentFlags();
    // Without text recording, calls keeps whatever the caller had in it.
    if (m_pTextCalls) calls = *m_pTextCalls;
    return 1;
}
