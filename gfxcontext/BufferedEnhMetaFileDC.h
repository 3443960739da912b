// A buffered device that records the passes as an enhanced metafile and plays the recording
// when it is flushed.
#pragma once

#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/EnhMetaFile.h"
#include "classlib/CCriticalSection.h"

class GFXCONTEXT_API CBufferedEnhMetaFileDC : public CBufferedDC
{
public:
    // Only without render capability.
    explicit CBufferedEnhMetaFileDC(RenderCapability capability);
    ~CBufferedEnhMetaFileDC() override;

    void Flush(CDC* pDC) override;
    // Ends a running recording and starts a new one on pDC.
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
    virtual void GetEnhMetaFile(CEnhMetaFile& metafile);

private:
    void EndRecording();
    // The picture into rect of pDC, also while it is still being recorded.
    void PlayInto(CDC* pDC, CRect const& rect);

    CMetaFileDC* m_pRecordingDC = nullptr;
    CEnhMetaFile m_Picture;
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
