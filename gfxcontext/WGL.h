// Holder of the OpenGL rendering contexts of one drawing on GDI device contexts: sets the pixel
// format, creates the context, makes it current for the drawing and releases it afterwards,
// giving the thread back the context it had before.
#pragma once

#include "gfx/gl/Wgl.h"

class CDC;
class CWnd;

class CWGL
{
public:
    CWGL();
    CWGL(const CWGL&) = delete;
    CWGL& operator=(const CWGL&) = delete;
    virtual ~CWGL();

    // Prepares drawing on the device context (null: a client device context of the window
    // drawn before); false when nothing may be drawn.
    bool Begin(CDC* dc);
    // Finishes the drawing begun by Begin; noSwap leaves the buffers as they are.
    void End(bool noSwap);

protected:
    CDC* m_pDC = nullptr;
    CDC* m_pBitmapDC = nullptr;
    CWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
    HGLRC m_hWindowRC = nullptr;
    HGLRC m_hBitmapRC = nullptr;
    HDC m_hPrevDC = nullptr;
    HGLRC m_hPrevRC = nullptr;
    bool m_bNewRC = false;
    bool m_bOwnDC = false;
    // Milliseconds of the last drawing.
    int m_nFrameTime = 1;
    unsigned int m_nStartTick = 0;

private:
    static bool _SetPixelFormat(CDC* dc, DWORD flags, int colourBits);
};
