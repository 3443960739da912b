// A software stand-in for DirectDraw 7. The primary surface is the headless screen: a blit onto
// it lands on the backing image of the window its clipper names, at the screen point less the
// window's origin, clipped to the client area. An off-screen plain surface is a colour image
// with a device context of its own, which GetDC lends and ReleaseDC takes back; while it is
// lent, blits from or onto the surface are refused. Test switches make the display fail as a
// real one may.
#pragma once

#include "classlib/CRect.h"
#include "classlib/Types.h"
#include "os/Com.h"

#include <atomic>
#include <functional>

typedef struct HDC__* HDC;

#define DD_OK ((HRESULT)0)
#define DDERR_GENERIC ((HRESULT)E_FAIL)
#define DDERR_UNSUPPORTED ((HRESULT)E_NOTIMPL)
#define DDERR_OUTOFMEMORY ((HRESULT)E_OUTOFMEMORY)
#define DDERR_INVALIDPARAMS ((HRESULT)E_INVALIDARG)
#define DDERR_INVALIDOBJECT ((HRESULT)0x88760112)
#define DDERR_INVALIDRECT ((HRESULT)0x88760114)
#define DDERR_NODIRECTDRAWSUPPORT ((HRESULT)0x8876011F)
#define DDERR_SURFACEBUSY ((HRESULT)0x88760139)
#define DDERR_SURFACELOST ((HRESULT)0x8876013C)
#define DDERR_NODC ((HRESULT)0x88760161)
#define DDERR_DCALREADYCREATED ((HRESULT)0x8876016B)
#define DDERR_WRONGMODE ((HRESULT)0x8876024B)

#define DDSCL_NORMAL 0x00000008L
#define DDSCL_MULTITHREADED 0x00000400L
#define DDSCL_FPUPRESERVE 0x00001000L

#define DDSD_CAPS 0x00000001L
#define DDSD_HEIGHT 0x00000002L
#define DDSD_WIDTH 0x00000004L

#define DDSCAPS_OFFSCREENPLAIN 0x00000040L
#define DDSCAPS_PRIMARYSURFACE 0x00000200L
#define DDSCAPS_SYSTEMMEMORY 0x00000800L

#define DDBLT_COLORFILL 0x00000400L

#define DDPF_RGB 0x00000040L

struct DDPIXELFORMAT
{
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwFourCC;
    DWORD dwRGBBitCount;
    DWORD dwRBitMask;
    DWORD dwGBitMask;
    DWORD dwBBitMask;
    DWORD dwRGBAlphaBitMask;
};

struct DDSCAPS2
{
    DWORD dwCaps;
    DWORD dwCaps2;
    DWORD dwCaps3;
    DWORD dwCaps4;
};

struct DDSURFACEDESC2
{
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwHeight;
    DWORD dwWidth;
    LONG lPitch;
    DWORD dwBackBufferCount;
    DWORD dwMipMapCount;
    DWORD dwAlphaBitDepth;
    DWORD dwReserved;
    void* lpSurface;
    DWORD dwColorKeys[8];
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
    DWORD dwTextureStage;
};

struct DDBLTFX
{
    DWORD dwSize;
    DWORD dwDDFX;
    DWORD dwROP;
    DWORD dwReserved[21];
    DWORD dwFillColor;
    DWORD dwTail[3];
};

// Reference counting of every object of the stand-in.
class DDrawObject
{
public:
    virtual ~DDrawObject() = default;
    ULONG AddRef();
    ULONG Release();

private:
    long m_refs = 1;
};

class IDirectDrawClipper : public DDrawObject
{
public:
    HRESULT SetHWnd(DWORD flags, HWND window);

    // Test access.
    HWND m_window = nullptr;
};

class IDirectDrawSurface7 : public DDrawObject
{
public:
    ~IDirectDrawSurface7() override;
    // DDERR_SURFACELOST after the display lost its surfaces and until Restore.
    HRESULT IsLost();
    HRESULT Restore();
    // Off-screen surfaces only; one device context at a time.
    HRESULT GetDC(HDC* dc);
    HRESULT ReleaseDC(HDC dc);
    // A colour fill onto an off-screen surface, or a copy (stretched when the sizes differ) from
    // an off-screen surface onto the primary surface.
    HRESULT Blt(RECT* destination, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags, DDBLTFX* fx);
    HRESULT GetPixelFormat(DDPIXELFORMAT* format);
    HRESULT SetClipper(IDirectDrawClipper* clipper);

    // Test access.
    bool m_primary = false;
    int m_width = 0, m_height = 0;
    HDC m_image = nullptr;
    bool m_dcLent = false;
    long m_epoch = 0;
    IDirectDrawClipper* m_clipper = nullptr;
};

class IDirectDraw7 : public DDrawObject
{
public:
    HRESULT SetCooperativeLevel(HWND window, DWORD flags);
    HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, IUnknown* outer);
    HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** clipper, IUnknown* outer);

    // Test access.
    DWORD m_cooperativeLevel = 0;
};

extern const IID IID_IDirectDraw7;

// The default display driver only (guid null) and only IID_IDirectDraw7.
HRESULT DirectDrawCreateEx(GUID* guid, void** object, REFIID iid, IUnknown* outer);

namespace ddrawshim
{
bool RefusedByEnvironment();

// What the display does differently; all off by default. The counters count calls.
struct Switches
{
    // Also set by the environment variable STV_DDRAW_OFF.
    bool refuseDirectDraw = RefusedByEnvironment();
    bool refusePrimary = false;
    bool refuseOffscreen = false;
    // The display's pixel format is 5-6-5, else 8-8-8 in 24 bits.
    bool rgb565 = false;
    // What the primary surface's Restore answers, and whether it throws instead.
    HRESULT restorePrimary = DD_OK;
    bool restoreThrows = false;
    // Called before each colour fill, on the filling thread.
    std::function<void()> beforeColourFill;
    std::atomic<int> directDrawMade = 0;
    std::atomic<int> primariesMade = 0;
    std::atomic<int> clippersMade = 0;
    std::atomic<int> offscreensMade = 0;
    std::atomic<int> colourFills = 0;
    std::atomic<int> copies = 0;
    std::atomic<int> refusedBlits = 0;
    std::atomic<int> pixelFormatQueries = 0;
    std::atomic<int> primaryRestores = 0;
    std::atomic<int> liveSurfaces = 0;
    // The rectangles of the last copy onto the primary surface, on the screen and in the source.
    RECT lastDestination = {};
    RECT lastSource = {};
};
// Shared by all threads; set it before the devices are used.
Switches& Test();
// Every surface made so far is lost from now on, as after a switch to another desktop.
void LoseSurfaces();
// Surfaces made or restored before the last loss are lost.
long LossEpoch();
// The switches back to their defaults; the counters are kept.
void ResetSwitches();
} // namespace ddrawshim
