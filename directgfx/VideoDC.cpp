#include "directgfx/VideoDC.h"
#include "directgfx/PylomarDXUtils.h"
#include "coresvc/Assert.h"
#include "gfxcontext/GraphicStyle.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <algorithm>
#include <atomic>

namespace
{
class CHeld
{
public:
    explicit CHeld(CCriticalSection& lock) : m_lock(lock) { m_lock.Lock(); }
    ~CHeld() { m_lock.Unlock(); }
    CHeld(const CHeld&) = delete;
    CHeld& operator=(const CHeld&) = delete;

private:
    CCriticalSection& m_lock;
};
} // namespace

CVideoDC::CVideoDC() : CBufferedDC(None)
{
    CreateDirectDraw();
    if (m_pIDirectDraw7) CreatePrimarySurface();
}

CVideoDC::~CVideoDC()
{
    DeinitializeDC();
    if (m_pOffscreenSurface) ReleaseOffscreenSurface();
    if (m_pPrimaryClipper) ReleasePrimaryClipper();
    // A device whose construction failed has neither.
    if (m_pPrimarySurface) ReleasePrimarySurface();
    if (m_pIDirectDraw7) ReleaseDirectDraw();
}

void CVideoDC::Diagnose(const wchar_t* label, HRESULT hr)
{
    if (SUCCEEDED(hr)) return;
    CString text;
    text.Format(L"%s : %s", label, (const wchar_t*)gfnDXErrorText(hr));
    m_Diagnostics.push_back(text);
    if (m_Diagnostics.size() > 16) m_Diagnostics.pop_front();
}

void CVideoDC::CreateDirectDraw()
{
    S4_ASSERT(!m_pIDirectDraw7);
    void* object = nullptr;
    HRESULT hr = DirectDrawCreateEx(nullptr, &object, IID_IDirectDraw7, nullptr);
    Diagnose(L"DirectDrawCreateEx", hr);
    if (FAILED(hr)) return;
    m_pIDirectDraw7 = static_cast<IDirectDraw7*>(object);
    Diagnose(L"SetCooperativeLevel", m_pIDirectDraw7->SetCooperativeLevel(
                                         nullptr, DDSCL_NORMAL | DDSCL_MULTITHREADED | DDSCL_FPUPRESERVE));
}

void CVideoDC::ReleaseDirectDraw()
{
    S4_ASSERT(m_pIDirectDraw7);
    m_pIDirectDraw7->Release();
    m_pIDirectDraw7 = nullptr;
}

void CVideoDC::CreatePrimarySurface()
{
    S4_ASSERT(!m_pPrimarySurface);
    S4_ASSERT(m_pIDirectDraw7);
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_CAPS;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_SYSTEMMEMORY;
    HRESULT hr = m_pIDirectDraw7->CreateSurface(&description, &m_pPrimarySurface, nullptr);
    Diagnose(L"CreateSurface primary", hr);
    if (FAILED(hr)) m_pPrimarySurface = nullptr;
}

void CVideoDC::ReleasePrimarySurface()
{
    S4_ASSERT(m_pPrimarySurface);
    m_pPrimarySurface->Release();
    m_pPrimarySurface = nullptr;
}

void CVideoDC::CreatePrimaryClipper(HWND window)
{
    S4_ASSERT(!m_pPrimaryClipper);
    S4_ASSERT(m_pIDirectDraw7);
    S4_ASSERT(m_pPrimarySurface);
    HRESULT hr = m_pIDirectDraw7->CreateClipper(0, &m_pPrimaryClipper, nullptr);
    Diagnose(L"CreateClipper primary", hr);
    if (FAILED(hr))
    {
        m_pPrimaryClipper = nullptr;
        return;
    }
    if (window) Diagnose(L"SetHWnd primary", m_pPrimaryClipper->SetHWnd(0, window));
    Diagnose(L"SetClipper primary", m_pPrimarySurface->SetClipper(m_pPrimaryClipper));
}

void CVideoDC::ReleasePrimaryClipper()
{
    S4_ASSERT(m_pPrimaryClipper);
    if (m_pPrimarySurface) Diagnose(L"SetClipper primary NULL", m_pPrimarySurface->SetClipper(nullptr));
    m_pPrimaryClipper->Release();
    m_pPrimaryClipper = nullptr;
}

void CVideoDC::CreateOffscreenSurface(int width, int height)
{
    S4_ASSERT(!m_pOffscreenSurface);
    S4_ASSERT(m_pIDirectDraw7);
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof(description);
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.dwWidth = (DWORD)width;
    description.dwHeight = (DWORD)height;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    HRESULT hr = m_pIDirectDraw7->CreateSurface(&description, &m_pOffscreenSurface, nullptr);
    Diagnose(L"CreateSurface offscreen", hr);
    if (FAILED(hr)) m_pOffscreenSurface = nullptr;
}

void CVideoDC::ReleaseOffscreenSurface()
{
    S4_ASSERT(m_pOffscreenSurface);
    m_pOffscreenSurface->Release();
    m_pOffscreenSurface = nullptr;
}

int CVideoDC::InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast)
{
    return InitializeVirtualScreen(pDC, cx, cy, margin, rcExclude, CRect(0, 0, (int)cx, (int)cy), bFast);
}

int CVideoDC::InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, CRect, int)
{
    CHeld buffer(m_BufferLock);
    if (!m_pPrimaryClipper)
    {
        m_hWnd = pDC ? ::WindowFromDC(pDC->m_hDC) : nullptr;
        CreatePrimaryClipper(m_hWnd);
    }
    // A pass left without DeinitializeDC gives its device context back first.
    DeinitializeDC();
    m_pBufferDC = new CDC;
    const int mx = (int)(cx * margin / 100), my = (int)(cy * margin / 100);
    if (m_pOffscreenSurface && (cx != m_cx || cy != m_cy || mx != m_mx || my != m_my))
        ReleaseOffscreenSurface();
    int isNew = 0;
    if (!m_pOffscreenSurface)
    {
        isNew = 1;
        m_cx = (int)cx;
        m_cy = (int)cy;
        m_mx = mx;
        m_my = my;
        m_BufferSize = CSize(m_cx + 2 * m_mx, m_cy + 2 * m_my);
        CreateOffscreenSurface(m_BufferSize.cx, m_BufferSize.cy);
    }
    m_rcExclude = rcExclude;
    try
    {
        RestoreLostSurfaces();
    }
    catch (...)
    {
        S4_WARNING(L"Failed to restore DD surface.");
    }
    if (m_pOffscreenSurface)
    {
        HRESULT hr = m_pOffscreenSurface->GetDC(&m_hSurfaceDC);
        Diagnose(L"GetDC", hr);
        if (SUCCEEDED(hr))
            m_pBufferDC->Attach(m_hSurfaceDC);
        else
            m_hSurfaceDC = nullptr;
    }
    return isNew;
}

void CVideoDC::RestoreLostSurfaces()
{
    if (!m_pPrimarySurface || m_pPrimarySurface->IsLost() != DDERR_SURFACELOST) return;
    HRESULT hr = m_pPrimarySurface->Restore();
    if (SUCCEEDED(hr))
    {
        if (m_pOffscreenSurface) Diagnose(L"Restore offscreen", m_pOffscreenSurface->Restore());
    }
    else if (hr == DDERR_WRONGMODE)
    {
        // The display mode changed: everything is made anew, the fill colour too.
        m_nLastColor = -1;
        if (m_pPrimaryClipper) ReleasePrimaryClipper();
        ReleasePrimarySurface();
        CreatePrimarySurface();
        if (m_pPrimarySurface) CreatePrimaryClipper(m_hWnd);
        if (m_pOffscreenSurface)
        {
            m_pOffscreenSurface->Restore();
            ReleaseOffscreenSurface();
        }
        CreateOffscreenSurface(m_BufferSize.cx, m_BufferSize.cy);
    }
    else
        Diagnose(L"Restore primary", hr);
}

void CVideoDC::DeinitializeDC()
{
    CHeld buffer(m_BufferLock);
    if (m_hSurfaceDC)
    {
        m_pBufferDC->Detach();
        Diagnose(L"ReleaseDC", m_pOffscreenSurface->ReleaseDC(m_hSurfaceDC));
        m_hSurfaceDC = nullptr;
    }
    delete m_pBufferDC;
    m_pBufferDC = nullptr;
}

int CVideoDC::OffscreenSurfaceSleep()
{
    if (!m_hSurfaceDC) return 0;
    S4_ASSERT(m_pGS);
    m_pGS->Sleep(m_pBufferDC);
    m_pBufferDC->Detach();
    Diagnose(L"OffscreenSurfaceSleep", m_pOffscreenSurface->ReleaseDC(m_hSurfaceDC));
    m_hSurfaceDC = nullptr;
    return 1;
}

void CVideoDC::OffscreenSurfaceWakeUp(int wasAwake)
{
    if (!wasAwake) return;
    HRESULT hr = m_pOffscreenSurface->GetDC(&m_hSurfaceDC);
    Diagnose(L"OffscreenSurfaceWakeUp", hr);
    if (FAILED(hr))
    {
        m_hSurfaceDC = nullptr;
        return;
    }
    m_pBufferDC->Attach(m_hSurfaceDC);
    m_pGS->WakeUp(m_pBufferDC);
}

void CVideoDC::DD_PatBlt(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    CHeld buffer(m_BufferLock);
    const int wasAwake = OffscreenSurfaceSleep();
    RECT destination{x, y, x + w, y + h};
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = m_dwFillColor;
    if (m_pOffscreenSurface)
        Diagnose(L"DD_PatBlt",
                 m_pOffscreenSurface->Blt(&destination, nullptr, nullptr, DDBLT_COLORFILL, &fx));
    OffscreenSurfaceWakeUp(wasAwake);
}

void CVideoDC::DD_BitBlt(int x, int y, int w, int h, int sx, int sy)
{
    if (w <= 0 || h <= 0) return;
    S4_ASSERT(m_hWnd);
    h = std::min(h, m_cy);
    ShowOnScreen(L"DD_BitBlt", x, y, w, h, sx, sy, w, h);
}

void CVideoDC::DD_StretchBlt(int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    S4_ASSERT(m_hWnd);
    ShowOnScreen(L"DD_StretchBlt", x, y, w, h, sx, sy, sw, sh);
}

void CVideoDC::ShowOnScreen(const wchar_t* label, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    RECT source{sx, sy, sx + sw, sy + sh};
    POINT corner{x, y};
    ::ClientToScreen(m_hWnd, &corner);
    RECT destination{corner.x, corner.y, corner.x + w, corner.y + h};
    CHeld buffer(m_BufferLock);
    const int wasAwake = OffscreenSurfaceSleep();
    if (m_pPrimarySurface)
        Diagnose(label, m_pPrimarySurface->Blt(&destination, m_pOffscreenSurface, &source, 0, nullptr));
    OffscreenSurfaceWakeUp(wasAwake);
}

void CVideoDC::Flush(CDC*)
{
    CHeld screen(m_ScreenLock);
    CHeld buffer(m_BufferLock);
    const int W = m_cx, H = m_cy, L = m_rcExclude.left, T = m_rcExclude.top, R = m_rcExclude.right,
              B = m_rcExclude.bottom;
    DD_BitBlt(0, 0, W, T, m_mx, m_my);
    DD_BitBlt(0, T, L, H - T, m_mx, T + m_my);
    DD_BitBlt(R, T, W - R, B - T, R + m_mx, T + m_my);
    DD_BitBlt(L, B, W - L, H - B, L + m_mx, B + m_my);
}

void CVideoDC::FlushPanned(CDC*, CPoint offset)
{
    CHeld screen(m_ScreenLock);
    DD_BitBlt(0, 0, m_cx, m_cy, m_mx - offset.x, m_my - offset.y);
}

void CVideoDC::FlushZoomed(CDC*, CPoint grow, COLORREF)
{
    CHeld screen(m_ScreenLock);
    DD_StretchBlt(0, 0, m_cx, m_cy, m_mx - grow.x, m_my - grow.y, m_cx + 2 * grow.x, m_cy + 2 * grow.y);
}

void CVideoDC::EraseBackground(COLORREF colour, int bFast)
{
    CHeld buffer(m_BufferLock);
    if ((int)colour != m_nLastColor)
    {
        m_nLastColor = (int)colour;
        m_dwFillColor = gfnPixelOfColour(m_pPrimarySurface, colour, m_format);
    }
    const int bw = m_BufferSize.cx, bh = m_BufferSize.cy;
    if (bFast)
        DD_PatBlt(m_mx, m_my, m_cx, m_cy);
    else if (!m_pInterrupt)
        DD_PatBlt(0, 0, bw, bh);
    else
        for (int i = 0; i < 9; ++i)
        {
            // Set by another thread.
            if (std::atomic_ref<int>(*m_pInterrupt).load(std::memory_order_relaxed)) break;
            DD_PatBlt(bw * (i / 3) / 3, bh * (i % 3) / 3, (bw + 2) / 3, (bh + 2) / 3);
        }
}

CDC* CVideoDC::LockDC()
{
    m_BufferLock.Lock();
    return m_pBufferDC;
}

void CVideoDC::UnlockDC()
{
    m_BufferLock.Unlock();
}

void CVideoDC::FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc)
{
    CHeld buffer(m_BufferLock);
    if (pDC && m_pBufferDC)
        pDC->BitBlt(ptDest.x, ptDest.y, size.cx, size.cy, m_pBufferDC, m_mx + ptSrc.x, m_my + ptSrc.y,
                    SRCCOPY);
}

void CVideoDC::FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest)
{
    CHeld buffer(m_BufferLock);
    if (pDC && m_pBufferDC)
        m_pBufferDC->BitBlt(m_mx + ptDest.x, m_my + ptDest.y, size.cx, size.cy, pDC, ptSrc.x, ptSrc.y,
                            SRCCOPY);
}

void CVideoDC::SetIsometricView(CTransform const& transform, CGabarit2d const& window)
{
    if (&transform != &m_transform) m_transform = transform;
    if (&window != &m_window) m_window = window;
}

void CVideoDC::SetCameraView(CTacka const&, CVektor const&)
{
    S4_ASSERT(FALSE);
}

void CVideoDC::GetCameraView(CTacka&, CVektor&)
{
    S4_ASSERT(FALSE);
}

CTacka2d CVideoDC::To2d(CTacka const& point)
{
    CTacka copy(point);
    copy.Transformisi(m_transform);
    return copy.To2d();
}

CRender* CVideoDC::GetRender() const
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije ukljuceno renderovanje!");
}

void CVideoDC::ReleaseRender() const
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije ukljuceno renderovanje!");
}
