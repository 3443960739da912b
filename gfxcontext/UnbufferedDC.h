// A buffered device without a buffer: it draws straight into the window's device context.
#pragma once

#include "gfxcontext/BufferedDC.h"
#include "classlib/CCriticalSection.h"

class GFXCONTEXT_API CUnbufferedDC : public CBufferedDC
{
public:
    // Only without render capability.
    explicit CUnbufferedDC(RenderCapability capability);

    void Flush(CDC*) override {}
    // Keeps the target and its size; always 1.
    int InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast) override;
    // The virtual screen is ignored.
    int InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, CRect rcVirtual,
                                int bFast) override;
    void DeinitializeDC() override;
    void EraseBackground(COLORREF colour, int bFast) override;
    void SetInterruptSource(int* pInterrupt) override { m_pInterrupt = pInterrupt; }
    // Only offset (0, 0): nothing to do.
    void FlushPanned(CDC* pDC, CPoint offset) override;
    void FlushZoomed(CDC* pDC, CPoint offset, COLORREF background) override;
    CDC* LockDC() override;
    void UnlockDC() override;
    CSize const& GetBufferSize() override { return m_Size; }
    void FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc) override;
    // Copies within the target; pDC is not used.
    void FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest) override;

private:
    HDC m_hTarget = nullptr;
    CDC* m_pLockedDC = nullptr;
    // LockDC calls not yet undone: a nested lock lends the same DC.
    int m_nLockDepth = 0;
    CSize m_Size;
    int* m_pInterrupt = nullptr;
    CCriticalSection m_Lock;
};
