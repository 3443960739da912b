// The video device of Direct3D 9: GDI draws into a memory bitmap with a margin on every side,
// which is blitted to the window; beside it a Direct3D 9 device of the window's size whose
// render target is cleared with the background. Devices are made, reset and released by the
// device manager's worker thread.
#pragma once

#include "gfxcontext/BufferedDC.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfx/d3d9/D3d9.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

enum DeviceManagerEventGDI
{
    CreateDeviceEventGDI,
    ResetDeviceEventGDI,
    ReleaseDeviceEventGDI,
    EndThreadEventGDI,
    OperationCompleteEventGDI,
    DeviceManagerEventCountGDI
};

// Owns the Direct3D object and one device per device id. One request at a time is handed to the
// worker: the caller holds the request lock until the worker has answered.
struct DeviceManagerGDI
{
    DeviceManagerGDI() = default;
    DeviceManagerGDI(const DeviceManagerGDI&) = delete;
    DeviceManagerGDI& operator=(const DeviceManagerGDI&) = delete;
    // Ends the worker, waits for it and releases the devices and the Direct3D object.
    virtual ~DeviceManagerGDI();

    // Starts the manager once and makes the device of id; nothing when it runs already.
    void Initialize(unsigned int id, HWND focus);
    // The device of id, made on demand; null without Direct3D or when the adapter refuses it.
    IDirect3DDevice9* GetDevice(unsigned int id);
    HRESULT RequestResetDevice(unsigned int id, D3DPRESENT_PARAMETERS* d3dpp);
    void RequestReleaseDevice(unsigned int id);
    // Ends the worker and forgets every device; the next request starts anew. For unloading.
    void Shutdown();

    std::thread m_worker_thread;
    HANDLE m_events[DeviceManagerEventCountGDI] = {};
    IDirect3DDevice9* m_created_device = nullptr;
    HRESULT m_reset_result = E_FAIL;
    unsigned int m_request_id = 0;
    D3DPRESENT_PARAMETERS* m_reset_parameters = nullptr;
    IDirect3D9* m_direct3D = nullptr;
    std::unordered_map<unsigned int, IDirect3DDevice9*> m_devices;
    HWND m_focus = nullptr;

private:
    void InitializeLocked(unsigned int id, HWND focus);
    IDirect3DDevice9* GetDeviceLocked(unsigned int id);
    IDirect3DDevice9* RequestCreateDevice();
    void Request(DeviceManagerEventGDI event);
    static void WorkerThreadProc(void* dev_manager);
    void CreateDeviceOnWorker();

    std::recursive_mutex m_lock;
};

extern DeviceManagerGDI gDeviceManagerGDI;
// The back-buffer format chosen at the first device; 0 before.
extern std::atomic<int> g_DX9Format;

class CVideoDC9GDI : public CBufferedDC
{
public:
    CVideoDC9GDI();
    ~CVideoDC9GDI() override;

    void Flush(CDC* pDC) override;
    int InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast) override;
    int InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, CRect rcVirtual,
                                int bFast) override;
    void DeinitializeDC() override {}
    void EraseBackground(COLORREF colour, int bFast) override;
    void SetInterruptSource(int* pInterrupt) override { m_pInterrupt = pInterrupt; }
    void FlushPanned(CDC* pDC, CPoint offset) override;
    void FlushZoomed(CDC* pDC, CPoint offset, COLORREF background) override;
    CDC* LockDC() override { return m_pMemDC; }
    void UnlockDC() override {}
    CSize const& GetBufferSize() override { return m_BufferSize; }
    void FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc) override;
    void FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest) override;
    void Attach(CGraphicStyle* pStyle) override { m_pStyle = pStyle; }
    void SetIsometricView(CTransform const& transform, CGabarit2d const& window) override;
    void SetCameraView(CTacka const& eye, CVektor const& direction) override;
    void GetCameraView(CTacka& eye, CVektor& direction) override;
    int IsCameraView() const override { return 0; }
    CTacka2d To2d(CTacka const& point) override;
    CRender* GetRender() const override;
    void ReleaseRender() const override;

    virtual void ResetDevice();

    // For tests: the device, its id and the render target (null when none).
    IDirect3DDevice9* Device() const { return m_device; }
    unsigned int DeviceId() const { return m_deviceId; }
    IDirect3DTexture9* RenderTarget() const { return m_renderTarget; }
    HWND HiddenWindow() const { return m_hHiddenWindow; }

private:
    void CreateHiddenWindow();
    void ReleaseDeviceResources();
    void CreateDeviceResources();
    void SetRenderTargetAndClear(COLORREF colour);
    void FillBackground(int x, int y, int w, int h);
    void BlitToWindow(int x, int y, int w, int h, int sx, int sy);
    void StretchToWindow(int x, int y, int w, int h, int sx, int sy, int sw, int sh);

    HWND m_hHiddenWindow = nullptr;
    int m_bHiddenWindowMade = 0;
    COLORREF m_background = 0;
    int m_cx = 0, m_cy = 0;
    int m_mx = 0, m_my = 0;
    CTransform m_transform;
    CGabarit2d m_window;
    CSize m_BufferSize;
    int* m_pInterrupt = nullptr;
    CDC* m_pMemDC = nullptr;
    CBitmap* m_pBitmap = nullptr;
    HGDIOBJ m_hPreviousBitmap = nullptr;
    HWND m_hPaintWindow = nullptr;
    unsigned int m_deviceId = 0;
    IDirect3DDevice9* m_device = nullptr;
    IDirect3DTexture9* m_renderTarget = nullptr;
    IDirect3DStateBlock9* m_stateBlock = nullptr;
    DWORD m_multiSampleType = 0;
    DWORD m_multiSampleQuality = 0;
    CGraphicStyle* m_pStyle = nullptr;
};
