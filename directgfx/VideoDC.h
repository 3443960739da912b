// The video device of DirectDraw 7: GDI draws into an off-screen surface as large as the window
// plus a margin on every side, which colour fills clear and blits show on the primary surface,
// clipped to the preview window. The drawing thread and the main thread may use one device at
// once: the screen lock guards what is shown, the buffer lock the buffer and its device context;
// the screen lock is always taken first.
#pragma once

#include "directgfx/VideoPixelFormat.h"
#include "gfxcontext/BufferedDC.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "classlib/CCriticalSection.h"
#include "classlib/CString.h"
#include "gfx/ddraw/DDraw.h"

#include <deque>

class CVideoDC : public CBufferedDC
{
public:
    CVideoDC();
    ~CVideoDC() override;

    // Whether the DirectDraw object and the primary surface were made.
    bool IsUsable() const { return m_pIDirectDraw7 && m_pPrimarySurface; }

    void Flush(CDC* pDC) override;
    int InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast) override;
    int InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, CRect rcVirtual,
                                int bFast) override;
    void DeinitializeDC() override;
    void EraseBackground(COLORREF colour, int bFast) override;
    void SetInterruptSource(int* pInterrupt) override { m_pInterrupt = pInterrupt; }
    void FlushPanned(CDC* pDC, CPoint offset) override;
    void FlushZoomed(CDC* pDC, CPoint grow, COLORREF background) override;
    CDC* LockDC() override;
    void UnlockDC() override;
    CSize const& GetBufferSize() override { return m_BufferSize; }
    void FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc) override;
    void FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest) override;
    void Attach(CGraphicStyle* pStyle) override { m_pGS = pStyle; }
    void SetIsometricView(CTransform const& transform, CGabarit2d const& window) override;
    void SetCameraView(CTacka const& eye, CVektor const& direction) override;
    void GetCameraView(CTacka& eye, CVektor& direction) override;
    int IsCameraView() const override { return 0; }
    CTacka2d To2d(CTacka const& point) override;
    CRender* GetRender() const override;
    void ReleaseRender() const override;

    // The blit primitives, in window and buffer pixels.
    void DD_PatBlt(int x, int y, int w, int h);
    void DD_BitBlt(int x, int y, int w, int h, int sx, int sy);
    void DD_StretchBlt(int x, int y, int w, int h, int sx, int sy, int sw, int sh);

    // For tests: the surfaces, the window, the fill colour and the latest ignored failures,
    // oldest first, each as "<call> : <error text>".
    IDirectDrawSurface7* PrimarySurface() const { return m_pPrimarySurface; }
    IDirectDrawSurface7* OffscreenSurface() const { return m_pOffscreenSurface; }
    IDirectDrawClipper* PrimaryClipper() const { return m_pPrimaryClipper; }
    HWND Window() const { return m_hWnd; }
    DWORD FillColour() const { return m_dwFillColor; }
    std::deque<CString> const& Diagnostics() const { return m_Diagnostics; }
    CCriticalSection& ScreenLock() { return m_ScreenLock; }
    CCriticalSection& BufferLock() { return m_BufferLock; }

private:
    void CreateDirectDraw();
    void ReleaseDirectDraw();
    void CreatePrimarySurface();
    void ReleasePrimarySurface();
    void CreatePrimaryClipper(HWND window);
    void ReleasePrimaryClipper();
    void CreateOffscreenSurface(int width, int height);
    void ReleaseOffscreenSurface();
    void RestoreLostSurfaces();
    // A blit of the buffer region onto the window, in window pixels.
    void ShowOnScreen(const wchar_t* label, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
    int OffscreenSurfaceSleep();
    void OffscreenSurfaceWakeUp(int wasAwake);
    // Ignored failures only leave their text.
    void Diagnose(const wchar_t* label, HRESULT hr);

    CDC* m_pBufferDC = nullptr;
    IDirectDraw7* m_pIDirectDraw7 = nullptr;
    IDirectDrawSurface7* m_pPrimarySurface = nullptr;
    IDirectDrawSurface7* m_pOffscreenSurface = nullptr;
    IDirectDrawClipper* m_pPrimaryClipper = nullptr;
    HDC m_hSurfaceDC = nullptr;
    HWND m_hWnd = nullptr;
    DWORD m_dwFillColor = 0;
    int m_nLastColor = -1;
    CGraphicStyle* m_pGS = nullptr;
    int m_cx = 0, m_cy = 0;
    int m_mx = 0, m_my = 0;
    CRect m_rcExclude;
    CTransform m_transform;
    CGabarit2d m_window;
    int* m_pInterrupt = nullptr;
    CSize m_BufferSize;
    CCriticalSection m_ScreenLock;
    CCriticalSection m_BufferLock;
    // Per device: two devices on two threads may see different formats.
    VideoPixelFormat m_format;
    std::deque<CString> m_Diagnostics;
};
