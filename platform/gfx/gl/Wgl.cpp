/*
 * Lets OpenGL draw on device contexts by way of a memory buffer. SetPixelFormat has to come first,
 * then wglCreateContext, then wglMakeCurrent, which sizes the buffer to the bitmap and points the
 * renderer at it. SwapBuffers and Release bring the drawing into the bitmap through CopyOut.
 * gMutex guards the context set and the format maps, while a thread's current context sits in
 * thread-local variables. A device context's own mutex is taken inside gMutex, so code holding the
 * former must not wait for the latter.
 */
#include "gfx/gl/Wgl.h"
#include "gfx/DeviceContext.h"
#include "gfx/HandleTable.h"
#include "gfx/gl/OffscreenGl.h"
#include "os/System.h"
#include "ui/Paint.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using gfx::CDeviceContext;
using gfx::CHandleTable;

// Made by wglCreateContext and deleted by wglDeleteContext. The current flag and the thread keep a
// second thread from using or deleting it meanwhile.
struct HGLRC__
{
    OSMesaContext mesa = nullptr;
    DWORD flags = 0;
    // The scratch buffer, bottom row first, and the device context it belongs to.
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    HDC dc = nullptr;
    bool current = false;
    std::thread::id thread;
};

namespace
{
std::mutex gMutex;
std::set<HGLRC> gContexts;
// Pixel formats by window, or by device context where it has no window.
std::map<HWND, PIXELFORMATDESCRIPTOR> gWindowFormats;
std::map<HDC, PIXELFORMATDESCRIPTOR> gDcFormats;

thread_local HGLRC tCurrent = nullptr;
thread_local HDC tCurrentDc = nullptr;

std::shared_ptr<CDeviceContext> FindDc(HDC dc)
{
    return CHandleTable::Instance().FindDc(dc);
}

// Whether OpenGL can draw on the device context: not a printer, not recording, a colour bitmap.
bool CanHoldOpenGL(HDC dc)
{
    std::shared_ptr<CDeviceContext> d = FindDc(dc);
    if (!d) return false;
    std::lock_guard lock(d->Mutex());
    if (d->m_recorder || d->m_printer || (d->m_caps && d->m_caps->technology == DT_RASPRINTER)) return false;
    const gfx::CSurface& surface = d->Surface();
    return surface.IsValid() && surface.Format() == gfx::EFormat::Rgb24;
}

// The format kept for the device context or its window; null when none is. Under gMutex.
const PIXELFORMATDESCRIPTOR* KeptFormat(HDC dc)
{
    if (HWND window = WindowFromDC(dc))
    {
        auto it = gWindowFormats.find(window);
        return it == gWindowFormats.end() ? nullptr : &it->second;
    }
    auto it = gDcFormats.find(dc);
    return it == gDcFormats.end() ? nullptr : &it->second;
}

// The scratch buffer into the device context's bitmap, rows turned over: OpenGL's rows run
// bottom-up.
void CopyOut(HGLRC rc)
{
    std::shared_ptr<CDeviceContext> d = FindDc(rc->dc);
    if (!d) return;
    std::lock_guard lock(d->Mutex());
    const gfx::CSurface& surface = d->Surface();
    // Checked again because the bitmap may have changed since wglMakeCurrent; a smaller one clips
    // the copy.
    if (!surface.IsValid() || surface.Format() != gfx::EFormat::Rgb24) return;
    const int width = std::min(rc->width, surface.Width());
    surface.BeginDirect();
    for (int y = 0; y < rc->height; ++y)
    {
        // With a height of 3, scratch row 0 goes to bitmap row 2; if the bitmap is now 2 high,
        // that row is skipped and scratch row 1 goes to row 1.
        const int bitmapRow = rc->height - 1 - y;
        if (bitmapRow >= surface.Height()) continue;
        uint32_t* row = surface.Row(bitmapRow);
        uint32_t* scratch = rc->pixels.data() + (size_t)y * rc->width;
        // The mask drops alpha: 0xFF102030 is stored as 0x102030.
        for (int x = 0; x < width; ++x)
            row[x] = scratch[x] & 0xFFFFFF;
    }
    surface.EndDirect(0, 0, width, std::min(rc->height, surface.Height()));
}

// Releases this thread's current context, its drawing copied out when the format has one
// buffer. Under gMutex.
void Release()
{
    HGLRC rc = tCurrent;
    if (!rc) return;
    if (!(rc->flags & PFD_DOUBLEBUFFER))
    {
        // Has to run while the context is still current and rc->dc still set, as CopyOut finds the
        // bitmap through it.
        glFinish();
        CopyOut(rc);
    }
    // Get cannot give null here: a context exists only after a successful load, and that result is
    // kept.
    gfx::COffscreenGl::Get()->MakeCurrent(nullptr, nullptr, 0, 0, 0);
    rc->current = false;
    rc->dc = nullptr;
    tCurrent = nullptr;
    tCurrentDc = nullptr;
}
} // namespace

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor)
{
    if (!descriptor || !(descriptor->dwFlags & PFD_SUPPORT_OPENGL) ||
        descriptor->iPixelType != PFD_TYPE_RGBA ||
        !(descriptor->dwFlags & (PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP)) || descriptor->cColorBits == 1)
        return 0;
    return CanHoldOpenGL(dc) ? 1 : 0;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor)
{
    if (format != 1 || ChoosePixelFormat(dc, descriptor) != 1) return FALSE;
    std::lock_guard lock(gMutex);
    if (HWND window = WindowFromDC(dc))
        gWindowFormats[window] = *descriptor;
    else
        gDcFormats[dc] = *descriptor;
    return TRUE;
}

HGLRC wglCreateContext(HDC dc)
{
    std::lock_guard lock(gMutex);
    const PIXELFORMATDESCRIPTOR* format = KeptFormat(dc);
    if (!format || !FindDc(dc)) return nullptr;
    // The first context loads the renderer.
    const gfx::COffscreenGl* gl = gfx::COffscreenGl::Get();
    if (!gl)
    {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // 16 depth bits, no stencil, no accumulation buffer and no shared lists; the depth asked for
    // in the descriptor is not consulted.
    OSMesaContext mesa = gl->CreateContextExt(OSMESA_BGRA, 16, 0, 0, nullptr);
    if (!mesa) return nullptr;
    HGLRC rc = new HGLRC__;
    rc->mesa = mesa;
    // A copy, so a later SetPixelFormat leaves this context's buffering as it is.
    rc->flags = format->dwFlags;
    gContexts.insert(rc);
    return rc;
}

BOOL wglDeleteContext(HGLRC rc)
{
    std::lock_guard lock(gMutex);
    if (!gContexts.count(rc)) return FALSE;
    if (rc->current && rc->thread != std::this_thread::get_id()) return FALSE;
    if (rc == tCurrent) Release();
    gfx::COffscreenGl::Get()->DestroyContext(rc->mesa);
    gContexts.erase(rc);
    delete rc;
    return TRUE;
}

BOOL wglMakeCurrent(HDC dc, HGLRC rc)
{
    std::lock_guard lock(gMutex);
    if (!rc)
    {
        Release();
        return TRUE;
    }
    if (!gContexts.count(rc) || (rc->current && rc->thread != std::this_thread::get_id())) return FALSE;
    if (!KeptFormat(dc) || !CanHoldOpenGL(dc)) return FALSE;
    int width = 0, height = 0;
    {
        std::shared_ptr<CDeviceContext> d = FindDc(dc);
        std::lock_guard dcLock(d->Mutex());
        width = d->Surface().Width();
        height = d->Surface().Height();
    }
    // Must precede the resizing: rc may itself be the current context, and its old drawing is
    // copied from the buffer that assign overwrites.
    Release();
    rc->pixels.assign((size_t)width * height, 0);
    rc->width = width;
    rc->height = height;
    rc->dc = dc;
    // On failure the thread is left without a current context, since the earlier one is already
    // released.
    if (!gfx::COffscreenGl::Get()->MakeCurrent(rc->mesa, rc->pixels.data(), GL_UNSIGNED_BYTE, width, height))
    {
        rc->dc = nullptr;
        return FALSE;
    }
    rc->current = true;
    rc->thread = std::this_thread::get_id();
    tCurrent = rc;
    tCurrentDc = dc;
    return TRUE;
}

HGLRC wglGetCurrentContext()
{
    return tCurrent;
}

HDC wglGetCurrentDC()
{
    return tCurrentDc;
}

BOOL SwapBuffers(HDC dc)
{
    std::lock_guard lock(gMutex);
    if (!KeptFormat(dc)) return FALSE;
    // With no context of this thread current on dc nothing is copied, yet the call succeeds. After
    // a copy the context stays current and the buffer keeps its contents.
    if (tCurrent && tCurrentDc == dc)
    {
        glFinish();
        CopyOut(tCurrent);
    }
    return TRUE;
}
