#include "directgfx/VideoDC9GDI.h"
#include "directgfx/DirectX9Helper.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "os/Threads.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"
#include "ui/Window.h"

DeviceManagerGDI gDeviceManagerGDI;
std::atomic<int> g_DX9Format = D3DFMT_UNKNOWN;

namespace
{
// Ids are handed out in the order device contexts are made and never reused.
std::atomic<unsigned int> gNextDeviceId = 0;
} // namespace

DeviceManagerGDI::~DeviceManagerGDI()
{
    Shutdown();
}

void DeviceManagerGDI::Shutdown()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_worker_thread.joinable())
    {
        ::SetEvent(m_events[EndThreadEventGDI]);
        m_worker_thread.join();
    }
    for (auto& [id, device] : m_devices)
        if (device) device->Release();
    m_devices.clear();
    for (HANDLE& event : m_events)
    {
        if (event) ::CloseHandle(event);
        event = nullptr;
    }
    if (m_direct3D) m_direct3D->Release();
    m_direct3D = nullptr;
    m_focus = nullptr;
}

void DeviceManagerGDI::Initialize(unsigned int id, HWND focus)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_direct3D) return;
    InitializeLocked(id, focus);
    GetDeviceLocked(id);
}

void DeviceManagerGDI::InitializeLocked(unsigned int, HWND focus)
{
    m_focus = focus;
    m_direct3D = Direct3DCreate9(D3D_SDK_VERSION);
    // Without Direct3D no worker is started: devices are null and the callers fall back.
    if (!m_direct3D) return;
    for (HANDLE& event : m_events)
    {
        event = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
        S4_ASSERT(event);
    }
    m_worker_thread = std::thread(&DeviceManagerGDI::WorkerThreadProc, this);
}

IDirect3DDevice9* DeviceManagerGDI::GetDevice(unsigned int id)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_direct3D) InitializeLocked(id, nullptr);
    return GetDeviceLocked(id);
}

IDirect3DDevice9* DeviceManagerGDI::GetDeviceLocked(unsigned int id)
{
    if (!m_direct3D) return nullptr;
    IDirect3DDevice9*& entry = m_devices[id];
    if (!entry) entry = RequestCreateDevice();
    return entry;
}

void DeviceManagerGDI::Request(DeviceManagerEventGDI event)
{
    ::SetEvent(m_events[event]);
    ::WaitForSingleObject(m_events[OperationCompleteEventGDI], INFINITE);
}

IDirect3DDevice9* DeviceManagerGDI::RequestCreateDevice()
{
    m_created_device = nullptr;
    Request(CreateDeviceEventGDI);
    return m_created_device;
}

HRESULT DeviceManagerGDI::RequestResetDevice(unsigned int id, D3DPRESENT_PARAMETERS* d3dpp)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_direct3D) return E_FAIL;
    m_request_id = id;
    m_reset_parameters = d3dpp;
    Request(ResetDeviceEventGDI);
    m_reset_parameters = nullptr;
    return m_reset_result;
}

void DeviceManagerGDI::RequestReleaseDevice(unsigned int id)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_direct3D) return;
    m_request_id = id;
    Request(ReleaseDeviceEventGDI);
}

void DeviceManagerGDI::CreateDeviceOnWorker()
{
    if (g_DX9Format == D3DFMT_UNKNOWN)
    {
        if (SUCCEEDED(m_direct3D->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8,
                                                  D3DFMT_X8R8G8B8, TRUE)))
            g_DX9Format = D3DFMT_X8R8G8B8;
        else if (SUCCEEDED(m_direct3D->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_R5G6B5,
                                                       D3DFMT_R5G6B5, TRUE)))
            g_DX9Format = D3DFMT_R5G6B5;
    }
    D3DPRESENT_PARAMETERS parameters = {};
    parameters.BackBufferWidth = 1;
    parameters.BackBufferHeight = 1;
    parameters.BackBufferFormat = (D3DFORMAT)g_DX9Format.load();
    parameters.BackBufferCount = 1;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.Windowed = TRUE;
    parameters.EnableAutoDepthStencil = TRUE;
    parameters.AutoDepthStencilFormat = D3DFMT_D16;
    m_created_device = nullptr;
    HRESULT hr = m_direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, m_focus,
                                          D3DCREATE_FPU_PRESERVE | D3DCREATE_MULTITHREADED |
                                              D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                          &parameters, &m_created_device);
    if (FAILED(hr))
        hr = m_direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, m_focus,
                                      D3DCREATE_FPU_PRESERVE | D3DCREATE_MULTITHREADED |
                                          D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                      &parameters, &m_created_device);
    // A refused device is answered as null; the caller falls back to a memory device.
    if (FAILED(hr)) m_created_device = nullptr;
}

void DeviceManagerGDI::WorkerThreadProc(void* dev_manager)
{
    auto* manager = static_cast<DeviceManagerGDI*>(dev_manager);
    for (;;)
    {
        DWORD result = ::WaitForMultipleObjects(EndThreadEventGDI + 1, manager->m_events, FALSE, INFINITE);
        switch (result - WAIT_OBJECT_0)
        {
        case CreateDeviceEventGDI:
            manager->CreateDeviceOnWorker();
            break;
        case ResetDeviceEventGDI:
        {
            S4_ASSERT(manager->m_reset_parameters);
            manager->m_reset_result = E_FAIL;
            auto found = manager->m_devices.find(manager->m_request_id);
            if (found != manager->m_devices.end() && found->second)
                manager->m_reset_result = found->second->Reset(manager->m_reset_parameters);
            break;
        }
        case ReleaseDeviceEventGDI:
        {
            auto found = manager->m_devices.find(manager->m_request_id);
            if (found != manager->m_devices.end() && found->second && found->second->Release() == 0)
                found->second = nullptr;
            break;
        }
        case EndThreadEventGDI:
            return;
        default:
            S4_FATAL(L"Nepoznat event.");
        }
        ::SetEvent(manager->m_events[OperationCompleteEventGDI]);
    }
}

CVideoDC9GDI::CVideoDC9GDI() : CBufferedDC(None)
{
    m_deviceId = gNextDeviceId++;
    m_device = gDeviceManagerGDI.GetDevice(m_deviceId);
    m_multiSampleType = GetDirectX9MultiSampleType();
    m_multiSampleQuality = GetDirectX9MultiSampleQuality();
}

CVideoDC9GDI::~CVideoDC9GDI()
{
    if (m_pMemDC && m_hPreviousBitmap) ::SelectObject(m_pMemDC->m_hDC, m_hPreviousBitmap);
    delete m_pBitmap;
    delete m_pMemDC;
    if (m_bHiddenWindowMade) ::DestroyWindow(m_hHiddenWindow);
    ReleaseDeviceResources();
    m_device = nullptr;
    gDeviceManagerGDI.RequestReleaseDevice(m_deviceId);
}

void CVideoDC9GDI::Flush(CDC*)
{
    BlitToWindow(0, 0, m_cx, m_cy, m_mx, m_my);
}

int CVideoDC9GDI::InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast)
{
    return InitializeVirtualScreen(pDC, cx, cy, margin, rcExclude, CRect(0, 0, (int)cx, (int)cy), bFast);
}

int CVideoDC9GDI::InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect, CRect, int)
{
    if (m_pMemDC && m_hPreviousBitmap) ::SelectObject(m_pMemDC->m_hDC, m_hPreviousBitmap);
    delete m_pMemDC;
    m_hPreviousBitmap = nullptr;
    m_pMemDC = new CDC;
    m_pMemDC->CreateCompatibleDC(pDC);
    if (m_stateBlock) m_stateBlock->Apply();
    const int mx = (int)(cx * margin / 100), my = (int)(cy * margin / 100);
    int isNew = 0;
    if (cx != m_cx || cy != m_cy || mx != m_mx || my != m_my)
    {
        m_cx = (int)cx;
        m_cy = (int)cy;
        m_mx = mx;
        m_my = my;
        m_BufferSize = CSize(m_cx + 2 * m_mx, m_cy + 2 * m_my);
        m_hPaintWindow = pDC ? ::WindowFromDC(pDC->m_hDC) : nullptr;
        delete m_pBitmap;
        m_pBitmap = new CBitmap;
        m_pBitmap->CreateCompatibleBitmap(pDC, m_BufferSize.cx, m_BufferSize.cy);
        if (m_bHiddenWindowMade) ::DestroyWindow(m_hHiddenWindow);
        CreateHiddenWindow();
        ResetDevice();
        isNew = 1;
    }
    else if (!m_renderTarget)
        // A failed reset is tried again at the next pass.
        ResetDevice();
    m_hPreviousBitmap = ::SelectObject(m_pMemDC->m_hDC, m_pBitmap->m_hObject);
    return isNew;
}

void CVideoDC9GDI::CreateHiddenWindow()
{
    m_hHiddenWindow =
        ::CreateWindowExW(0, L"STATIC", L"", 0, -2048, -2048, m_cx, m_cy, nullptr, nullptr, nullptr, nullptr);
    m_bHiddenWindowMade = 1;
}

void CVideoDC9GDI::ReleaseDeviceResources()
{
    if (m_stateBlock) m_stateBlock->Release();
    m_stateBlock = nullptr;
    if (m_renderTarget) m_renderTarget->Release();
    m_renderTarget = nullptr;
}

void CVideoDC9GDI::ResetDevice()
{
    ReleaseDeviceResources();
    if (!m_device) return;
    D3DPRESENT_PARAMETERS parameters = {};
    parameters.BackBufferWidth = (UINT)m_cx;
    parameters.BackBufferHeight = (UINT)m_cy;
    parameters.BackBufferFormat = (D3DFORMAT)g_DX9Format.load();
    parameters.BackBufferCount = 1;
    parameters.MultiSampleType = (D3DMULTISAMPLE_TYPE)m_multiSampleType;
    parameters.MultiSampleQuality = m_multiSampleQuality;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = m_hHiddenWindow;
    parameters.Windowed = TRUE;
    parameters.EnableAutoDepthStencil = TRUE;
    parameters.AutoDepthStencilFormat = D3DFMT_D16;
    if (SUCCEEDED(gDeviceManagerGDI.RequestResetDevice(m_deviceId, &parameters))) CreateDeviceResources();
}

void CVideoDC9GDI::CreateDeviceResources()
{
    HRESULT hr =
        m_device->CreateTexture((UINT)m_cx, (UINT)m_cy, 1, D3DUSAGE_RENDERTARGET,
                                (D3DFORMAT)g_DX9Format.load(), D3DPOOL_DEFAULT, &m_renderTarget, nullptr);
    // Without a render target the device only draws with GDI; the next pass tries again.
    if (FAILED(hr))
    {
        m_renderTarget = nullptr;
        return;
    }
    if (m_stateBlock) m_stateBlock->Release();
    m_stateBlock = nullptr;
    hr = m_device->CreateStateBlock(D3DSBT_ALL, &m_stateBlock);
    S4_ASSERT(SUCCEEDED(hr));
    SetRenderTargetAndClear(m_background);
}

void CVideoDC9GDI::SetRenderTargetAndClear(COLORREF colour)
{
    m_background = colour;
    if (!m_renderTarget) return;
    IDirect3DSurface9* surface = nullptr;
    HRESULT hr = m_renderTarget->GetSurfaceLevel(0, &surface);
    S4_ASSERT(SUCCEEDED(hr));
    hr = m_device->SetRenderTarget(0, surface);
    S4_ASSERT(SUCCEEDED(hr));
    const D3DCOLOR d3dColour = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    hr = m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, d3dColour, 1.0f, 0);
    S4_ASSERT(SUCCEEDED(hr));
    surface->Release();
}

void CVideoDC9GDI::EraseBackground(COLORREF colour, int bFast)
{
    SetRenderTargetAndClear(colour);
    const int bw = m_BufferSize.cx, bh = m_BufferSize.cy;
    if (bFast)
        FillBackground(m_mx, m_my, m_cx, m_cy);
    else if (!m_pInterrupt)
        FillBackground(0, 0, bw, bh);
    else
        for (int i = 0; i < 9; ++i)
        {
            // Set by another thread.
            if (std::atomic_ref<int>(*m_pInterrupt).load(std::memory_order_relaxed)) break;
            FillBackground(bw * (i / 3) / 3, bh * (i % 3) / 3, (bw + 2) / 3, (bh + 2) / 3);
        }
}

void CVideoDC9GDI::FillBackground(int x, int y, int w, int h)
{
    if (w < 1 || h < 1 || !m_pMemDC) return;
    HBRUSH brush = ::CreateSolidBrush(m_background);
    HGDIOBJ previous = ::SelectObject(m_pMemDC->m_hDC, brush);
    m_pMemDC->PatBlt(x, y, w, h, PATCOPY);
    ::SelectObject(m_pMemDC->m_hDC, previous);
    ::DeleteObject(brush);
}

void CVideoDC9GDI::BlitToWindow(int x, int y, int w, int h, int sx, int sy)
{
    if (w <= 0 || h <= 0 || !m_hPaintWindow) return;
    h = std::min(h, m_cy);
    CWnd* window = CWnd::FromHandle(m_hPaintWindow);
    CDC* windowDC = window->GetDC();
    if (windowDC) windowDC->BitBlt(x, y, w, h, m_pMemDC, sx, sy, SRCCOPY);
    window->ReleaseDC(windowDC);
}

void CVideoDC9GDI::StretchToWindow(int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || !m_hPaintWindow) return;
    CWnd* window = CWnd::FromHandle(m_hPaintWindow);
    CDC* windowDC = window->GetDC();
    if (windowDC) windowDC->StretchBlt(x, y, w, h, m_pMemDC, sx, sy, sw, sh, SRCCOPY);
    window->ReleaseDC(windowDC);
}

void CVideoDC9GDI::FlushPanned(CDC*, CPoint offset)
{
    BlitToWindow(0, 0, m_cx, m_cy, m_mx - offset.x, m_my - offset.y);
}

void CVideoDC9GDI::FlushZoomed(CDC*, CPoint grow, COLORREF)
{
    StretchToWindow(0, 0, m_cx, m_cy, m_mx - grow.x, m_my - grow.y, m_cx + 2 * grow.x, m_cy + 2 * grow.y);
}

void CVideoDC9GDI::FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc)
{
    if (pDC && m_pMemDC)
        pDC->BitBlt(ptDest.x, ptDest.y, size.cx, size.cy, m_pMemDC, m_mx + ptSrc.x, m_my + ptSrc.y, SRCCOPY);
}

void CVideoDC9GDI::FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest)
{
    if (pDC && m_pMemDC)
        m_pMemDC->BitBlt(m_mx + ptDest.x, m_my + ptDest.y, size.cx, size.cy, pDC, ptSrc.x, ptSrc.y, SRCCOPY);
}

void CVideoDC9GDI::SetIsometricView(CTransform const& transform, CGabarit2d const& window)
{
    if (&transform != &m_transform) m_transform = transform;
    if (&window != &m_window) m_window = window;
}

void CVideoDC9GDI::SetCameraView(CTacka const&, CVektor const&)
{
    S4_FATAL(L"SetCameraView");
}

void CVideoDC9GDI::GetCameraView(CTacka&, CVektor&)
{
    S4_FATAL(L"GetCameraView");
}

CTacka2d CVideoDC9GDI::To2d(CTacka const& point)
{
    CTacka copy(point);
    copy.Transformisi(m_transform);
    return copy.To2d();
}

CRender* CVideoDC9GDI::GetRender() const
{
    S4_FATAL(L"GetRender");
}

void CVideoDC9GDI::ReleaseRender() const
{
    S4_FATAL(L"ReleaseRender");
}
