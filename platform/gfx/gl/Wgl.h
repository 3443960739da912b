// OpenGL 1.1 on device contexts, offscreen: the window-system binding of the platform over an
// offscreen renderer. A rendering context draws into a scratch buffer of the size of the bitmap
// selected in the device context it is current on (a window's device context holds the window's
// surface); the buffer starts unset (a drawing clears first) and goes into that bitmap whole,
// rows turned top-down, at SwapBuffers and when the context of a single-buffered (bitmap) format
// stops being current. Current contexts are per thread; a context is current on one thread at a
// time.
#pragma once

#include "gfx/Gdi.h"

#include <GL/gl.h>

typedef struct HGLRC__* HGLRC;

struct PIXELFORMATDESCRIPTOR
{
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};

#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_DRAW_TO_BITMAP 0x00000008
#define PFD_SUPPORT_OPENGL 0x00000020
#define PFD_TYPE_RGBA 0
#define PFD_MAIN_PLANE 0

// The one format this binding has (1), for a descriptor that asks for OpenGL in RGBA on a device
// context that can hold it; 0 for a printer, a device context without a colour bitmap (a
// metafile's, or one holding a monochrome bitmap) and any other descriptor.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor);
// Keeps the descriptor for the device context (for a window's device context: for the window);
// FALSE where ChoosePixelFormat gives 0 or for another format.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor);

// A rendering context for the pixel format set on the device context; null without one, and
// when the renderer's library cannot be loaded (ERROR_MOD_NOT_FOUND, said on the command line).
HGLRC wglCreateContext(HDC dc);
// Ends the context (releasing it first when it is current on this thread); FALSE for an unknown
// context or one current on another thread.
BOOL wglDeleteContext(HGLRC context);
// Makes the context current on this thread, drawing on the device context; a null context
// releases this thread's current one. FALSE for a context current on another thread, a device
// context without pixel format or without a colour bitmap.
BOOL wglMakeCurrent(HDC dc, HGLRC context);
// This thread's current context and its device context, or null.
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
// Finishes this thread's drawing on the device context and copies it into the bitmap; FALSE for
// a device context without pixel format.
BOOL SwapBuffers(HDC dc);
