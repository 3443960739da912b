// A buffered device that draws into an off-screen bitmap larger than the window by a margin on
// every side, kept from pass to pass while the window's size and the margin stay the same.
#pragma once

#include "gfxcontext/BufferedDC.h"
#include "classlib/CCriticalSection.h"

class GFXCONTEXT_API CMemoryDC : public CBufferedDC
{
public:
    // Only without render capability.
    explicit CMemoryDC(RenderCapability capability);
    ~CMemoryDC() override;

    void Flush(CDC* pDC) override;
    int InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast) override;
    void DeinitializeDC() override;
    void EraseBackground(COLORREF colour, int bFast) override;
    void SetInterruptSource(int* pInterrupt) override { m_pInterrupt = pInterrupt; }
    void FlushPanned(CDC* pDC, CPoint offset) override;
    void FlushZoomed(CDC* pDC, CPoint offset, COLORREF background) override;
    CDC* LockDC() override;
    void UnlockDC() override;
    CSize const& GetBufferSize() override { return m_BufferSize; }
    void FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc) override;
    void FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest) override;

private:
    // Selects the previous bitmap back and destroys the memory device context.
    void ReleaseMemDC();

    CDC* m_pMemDC = nullptr;
    CBitmap* m_pBuffer = nullptr;
    HGDIOBJ m_hPreviousBitmap = nullptr;
    int m_cx = 0;
    int m_cy = 0;
    int m_mx = 0;
    int m_my = 0;
    CRect m_rcExclude;
    int* m_pInterrupt = nullptr;
    CSize m_BufferSize;
    CCriticalSection m_FlushLock;
    CCriticalSection m_DeviceLock;
};
