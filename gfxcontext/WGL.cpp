/*
 * Switches the thread between OpenGL contexts so that one drawing can go to a window or to a
 * bitmap. Begin picks the kind of context from the device context, creates it at first use and
 * makes it current; a successful Begin is followed by End, which presents and releases it. Both
 * contexts are kept for later drawings, and the one found at construction returns only in the
 * destructor.
 */
#include "gfxcontext/WGL.h"

#include "gfx/CDC.h"
#include "os/Clock.h"
#include "ui/CClientDC.h"
#include "ui/Paint.h"

CWGL::CWGL() : m_hPrevDC(wglGetCurrentDC()), m_hPrevRC(wglGetCurrentContext()) {}

CWGL::~CWGL()
{
    wglMakeCurrent(nullptr, nullptr);
    if (m_hWindowRC) wglDeleteContext(m_hWindowRC);
    if (m_hBitmapRC) wglDeleteContext(m_hBitmapRC);
    if (m_hPrevRC) wglMakeCurrent(m_hPrevDC, m_hPrevRC);
}

bool CWGL::_SetPixelFormat(CDC* dc, DWORD flags, int colourBits)
{
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = flags | PFD_SUPPORT_OPENGL;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = (BYTE)colourBits;
    pfd.cDepthBits = 16;
    const int format = ChoosePixelFormat(dc->GetSafeHdc(), &pfd);
    return format != 0 && SetPixelFormat(dc->GetSafeHdc(), format, &pfd);
}

bool CWGL::Begin(CDC* dc)
{
    bool ownDC = false;
    if (!dc)
    {
        if (!m_pWnd || !::IsWindow(m_hWnd)) return false;
        dc = new CClientDC(m_pWnd);
        ownDC = true;
    }
    if (!m_hPrevRC) GdiFlush();
    wglMakeCurrent(nullptr, nullptr);
    m_bNewRC = false;
    m_pDC = nullptr;

    bool ok = dc->GetDeviceCaps(TECHNOLOGY) != DT_RASPRINTER;
    // A memory DC belongs to no window and takes the bitmap branch.
    if (HWND window = ok ? WindowFromDC(dc->GetSafeHdc()) : nullptr)
    {
        // One window per holder.
        ok = !m_hWnd || m_hWnd == window;
        // Windows lets a window's pixel format be set only once, so the context is kept.
        if (ok && !m_hWindowRC)
        {
            m_pWnd = CWnd::FromHandle(window);
            m_hWnd = window;
            ok = _SetPixelFormat(dc, PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24) &&
                 (m_hWindowRC = wglCreateContext(dc->GetSafeHdc())) != nullptr;
            m_bNewRC = ok;
        }
        ok = ok && wglMakeCurrent(dc->GetSafeHdc(), m_hWindowRC);
    }
    else if (ok)
    {
        HGDIOBJ bitmap = ::GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP);
        ok = bitmap != nullptr;
        // The bitmap context is tied to the DC it was made for; another DC needs a new one.
        if (ok && m_hBitmapRC && m_pBitmapDC != dc)
        {
            wglDeleteContext(m_hBitmapRC);
            m_hBitmapRC = nullptr;
            m_pBitmapDC = nullptr;
        }
        if (ok && !m_hBitmapRC)
        {
            BITMAP bm{};
            ::GetObjectW(::GetCurrentObject(dc->m_hAttribDC, OBJ_BITMAP), sizeof bm, &bm);
            ok = _SetPixelFormat(dc, PFD_DRAW_TO_BITMAP, bm.bmBitsPixel) &&
                 (m_hBitmapRC = wglCreateContext(dc->GetSafeHdc())) != nullptr;
            if (ok)
            {
                m_bNewRC = true;
                m_pBitmapDC = dc;
            }
        }
        ok = ok && wglMakeCurrent(dc->GetSafeHdc(), m_hBitmapRC);
    }
    if (!ok)
    {
        if (ownDC) delete dc;
        return false;
    }
    // Set only on success; a failed Begin has already deleted its own DC.
    m_pDC = dc;
    m_bOwnDC = ownDC;
    m_nStartTick = GetTickCount();
    return true;
}

void CWGL::End(bool noSwap)
{
    glFinish();
    if (!noSwap && m_pDC)
    {
        SwapBuffers(m_pDC->GetSafeHdc());
        GdiFlush();
    }
    wglMakeCurrent(nullptr, nullptr);
    if (m_bOwnDC) delete m_pDC;
    m_bOwnDC = false;
    m_pDC = nullptr;
    // Unsigned subtraction stays right when the tick count wraps; an elapsed time of 0 is recorded
    // as 10.
    const unsigned int elapsed = GetTickCount() - m_nStartTick;
    m_nFrameTime = elapsed == 0 ? 10 : (int)elapsed;
}
