// The off-screen drag image of the drawing thread: a monochrome bitmap that a command draws in
// white and that is shown on the window by XOR, with a copy of what is shown for erasing it.
#pragma once

#include "classlib/CCriticalSection.h"
#include "gfx/Gdi.h"

class CBitmap;
class CDC;

class CDragImageBuffer
{
public:
    CDragImageBuffer();
    CDragImageBuffer(const CDragImageBuffer&) = delete;
    CDragImageBuffer& operator=(const CDragImageBuffer&) = delete;
    ~CDragImageBuffer();

    void Lock() { m_Lock.Lock(); }
    void Unlock() { m_Lock.Unlock(); }
    // The memory DC with a black image of at least 2 x 2 pixels; a new bitmap only for a new size.
    CDC* Prepare(int width, int height);
    // XOR of the image over the window with the background ^ 0x404040 for its set bits; the copy
    // kept is what Erase takes away again.
    void Show(CDC* display, COLORREF background);
    void Erase(CDC* display, COLORREF background);

private:
    void Blit(CBitmap* image, CDC* display, COLORREF background);

    int m_nWidth = 0;
    int m_nHeight = 0;
    CBitmap* m_pBitmap = nullptr;
    CBitmap* m_pShown = nullptr;
    CDC* m_pMemDC = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    CCriticalSection m_Lock;
};
