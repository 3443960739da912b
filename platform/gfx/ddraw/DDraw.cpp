#include "gfx/ddraw/DDraw.h"
#include "classlib/CRect.h"
#include "gfx/Gdi.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

const IID IID_IDirectDraw7 = {0x15e65ec0, 0x3b9c, 0x11d2, {0xb9, 0x2f, 0x00, 0x60, 0x97, 0x97, 0xea, 0x5b}};

namespace ddrawshim
{
namespace
{
std::atomic<long> gLossEpoch = 0;
} // namespace

bool RefusedByEnvironment()
{
    const char* off = std::getenv("STV_DDRAW_OFF");
    return off && *off && std::string(off) != "0";
}

Switches& Test()
{
    static Switches switches;
    return switches;
}

void LoseSurfaces()
{
    ++gLossEpoch;
}

void ResetSwitches()
{
    Switches& s = Test();
    s.refuseDirectDraw = RefusedByEnvironment();
    s.refusePrimary = s.refuseOffscreen = s.rgb565 = s.restoreThrows = false;
    s.restorePrimary = DD_OK;
    s.beforeColourFill = nullptr;
}

long LossEpoch()
{
    return gLossEpoch.load();
}
} // namespace ddrawshim

using ddrawshim::Test;

namespace
{
struct Masks
{
    DWORD bits, red, green, blue;
};

Masks DisplayMasks()
{
    if (Test().rgb565) return {16, 0xF800, 0x07E0, 0x001F};
    return {24, 0xFF0000, 0x00FF00, 0x0000FF};
}

// The 8-bit value of one channel of a pixel: its bits at the top.
BYTE ChannelOf(DWORD pixel, DWORD mask)
{
    if (!mask) return 0;
    int shift = 0, width = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    while (shift + width < 32 && (mask & (1u << (shift + width))))
        ++width;
    DWORD value = (pixel & mask) >> shift;
    return (BYTE)(width >= 8 ? value >> (width - 8) : value << (8 - width));
}

COLORREF ColourOfPixel(DWORD pixel)
{
    Masks m = DisplayMasks();
    return RGB(ChannelOf(pixel, m.red), ChannelOf(pixel, m.green), ChannelOf(pixel, m.blue));
}

RECT WholeOf(const IDirectDrawSurface7& surface)
{
    return {0, 0, surface.m_width, surface.m_height};
}
} // namespace

ULONG DDrawObject::AddRef()
{
    return (ULONG)__atomic_add_fetch(&m_refs, 1, __ATOMIC_ACQ_REL);
}

ULONG DDrawObject::Release()
{
    long refs = __atomic_sub_fetch(&m_refs, 1, __ATOMIC_ACQ_REL);
    if (refs == 0) delete this;
    return (ULONG)refs;
}

HRESULT IDirectDrawClipper::SetHWnd(DWORD flags, HWND window)
{
    if (flags != 0 || (window && !::IsWindow(window))) return DDERR_INVALIDPARAMS;
    m_window = window;
    return DD_OK;
}

IDirectDrawSurface7::~IDirectDrawSurface7()
{
    if (m_clipper) m_clipper->Release();
    if (m_image) ::DeleteDC(m_image);
    --Test().liveSurfaces;
}

HRESULT IDirectDrawSurface7::IsLost()
{
    return m_epoch < ddrawshim::LossEpoch() ? DDERR_SURFACELOST : DD_OK;
}

HRESULT IDirectDrawSurface7::Restore()
{
    if (m_primary)
    {
        ++Test().primaryRestores;
        if (Test().restoreThrows) throw std::runtime_error("Restore primary");
        if (FAILED(Test().restorePrimary)) return Test().restorePrimary;
    }
    m_epoch = ddrawshim::LossEpoch();
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetDC(HDC* dc)
{
    if (!dc) return DDERR_INVALIDPARAMS;
    if (m_primary) return DDERR_UNSUPPORTED;
    if (m_dcLent) return DDERR_DCALREADYCREATED;
    if (FAILED(IsLost())) return DDERR_SURFACELOST;
    m_dcLent = true;
    *dc = m_image;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::ReleaseDC(HDC dc)
{
    if (!m_dcLent || dc != m_image) return DDERR_NODC;
    m_dcLent = false;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Blt(RECT* destination, IDirectDrawSurface7* source, RECT* sourceRect,
                                 DWORD flags, DDBLTFX* fx)
{
    if (flags & DDBLT_COLORFILL)
    {
        if (!fx || source || m_primary) return DDERR_INVALIDPARAMS;
        if (m_dcLent)
        {
            ++Test().refusedBlits;
            return DDERR_SURFACEBUSY;
        }
        if (FAILED(IsLost())) return DDERR_SURFACELOST;
        if (Test().beforeColourFill) Test().beforeColourFill();
        RECT area = destination ? *destination : WholeOf(*this);
        HBRUSH brush = ::CreateSolidBrush(ColourOfPixel(fx->dwFillColor));
        ::FillRect(m_image, &area, brush);
        ::DeleteObject(brush);
        ++Test().colourFills;
        return DD_OK;
    }
    if (flags != 0 || !source || source->m_primary || !m_primary) return DDERR_INVALIDPARAMS;
    if (source->m_dcLent)
    {
        ++Test().refusedBlits;
        return DDERR_SURFACEBUSY;
    }
    if (FAILED(IsLost()) || FAILED(source->IsLost())) return DDERR_SURFACELOST;
    RECT from = sourceRect ? *sourceRect : WholeOf(*source);
    if (!destination || from.right <= from.left || from.bottom <= from.top ||
        destination->right <= destination->left || destination->bottom <= destination->top)
        return DDERR_INVALIDRECT;
    ++Test().copies;
    Test().lastDestination = *destination;
    Test().lastSource = from;
    // Without a window the screen shows nothing.
    HWND window = m_clipper ? m_clipper->m_window : nullptr;
    if (!window || !::IsWindow(window)) return DD_OK;
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    const int x = destination->left - origin.x, y = destination->top - origin.y;
    const int w = destination->right - destination->left, h = destination->bottom - destination->top;
    const int sw = from.right - from.left, sh = from.bottom - from.top;
    // The window's surface is as large as its client area, which clips the copy.
    HDC screen = ::GetDC(window);
    if (w == sw && h == sh)
        ::BitBlt(screen, x, y, w, h, source->m_image, from.left, from.top, SRCCOPY);
    else
        ::StretchBlt(screen, x, y, w, h, source->m_image, from.left, from.top, sw, sh, SRCCOPY);
    ::ReleaseDC(window, screen);
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetPixelFormat(DDPIXELFORMAT* format)
{
    if (!format) return DDERR_INVALIDPARAMS;
    ++Test().pixelFormatQueries;
    Masks m = DisplayMasks();
    *format = {};
    format->dwSize = sizeof(DDPIXELFORMAT);
    format->dwFlags = DDPF_RGB;
    format->dwRGBBitCount = m.bits;
    format->dwRBitMask = m.red;
    format->dwGBitMask = m.green;
    format->dwBBitMask = m.blue;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::SetClipper(IDirectDrawClipper* clipper)
{
    if (clipper) clipper->AddRef();
    if (m_clipper) m_clipper->Release();
    m_clipper = clipper;
    return DD_OK;
}

HRESULT IDirectDraw7::SetCooperativeLevel(HWND window, DWORD flags)
{
    if (!(flags & DDSCL_NORMAL) || (window && !::IsWindow(window))) return DDERR_INVALIDPARAMS;
    m_cooperativeLevel = flags;
    return DD_OK;
}

HRESULT IDirectDraw7::CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, IUnknown*)
{
    if (!description || !surface || !(description->dwFlags & DDSD_CAPS)) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    const DWORD caps = description->ddsCaps.dwCaps;
    auto* made = new IDirectDrawSurface7;
    made->m_epoch = ddrawshim::LossEpoch();
    if (caps & DDSCAPS_PRIMARYSURFACE)
    {
        if (Test().refusePrimary)
        {
            delete made;
            return DDERR_NODIRECTDRAWSUPPORT;
        }
        made->m_primary = true;
        ++Test().primariesMade;
    }
    else
    {
        const DWORD sized = DDSD_WIDTH | DDSD_HEIGHT;
        if (!(caps & DDSCAPS_OFFSCREENPLAIN) || (description->dwFlags & sized) != sized ||
            description->dwWidth == 0 || description->dwHeight == 0 || description->dwWidth > 16384 ||
            description->dwHeight > 16384)
        {
            delete made;
            return DDERR_INVALIDPARAMS;
        }
        if (Test().refuseOffscreen)
        {
            delete made;
            return DDERR_OUTOFMEMORY;
        }
        made->m_width = (int)description->dwWidth;
        made->m_height = (int)description->dwHeight;
        made->m_image = gfx::CreateSurfaceDC(made->m_width, made->m_height);
        ++Test().offscreensMade;
    }
    ++Test().liveSurfaces;
    *surface = made;
    return DD_OK;
}

HRESULT IDirectDraw7::CreateClipper(DWORD flags, IDirectDrawClipper** clipper, IUnknown*)
{
    if (!clipper || flags != 0) return DDERR_INVALIDPARAMS;
    *clipper = new IDirectDrawClipper;
    ++Test().clippersMade;
    return DD_OK;
}

HRESULT DirectDrawCreateEx(GUID* guid, void** object, REFIID iid, IUnknown*)
{
    if (!object) return DDERR_INVALIDPARAMS;
    *object = nullptr;
    if (guid || !(iid == IID_IDirectDraw7)) return DDERR_INVALIDPARAMS;
    if (Test().refuseDirectDraw) return DDERR_NODIRECTDRAWSUPPORT;
    ++Test().directDrawMade;
    *object = new IDirectDraw7;
    return DD_OK;
}
