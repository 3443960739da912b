// A buffered device that records the graphics of the passes as an enhanced metafile and the
// text calls of recording contexts as a text metafile, and hands both out together.
#pragma once

#include "gfxcontext/BufferedDC.h"
#include "classlib/CCriticalSection.h"

class CBufferedEnhMetaFileDC;

class GFXCONTEXT_API CBufferedGeneralizedMetaFileDC : public CBufferedDC
{
public:
    explicit CBufferedGeneralizedMetaFileDC(RenderCapability capability);
    ~CBufferedGeneralizedMetaFileDC() override;

    void Flush(CDC* pDC) override;
    // A new recording of the graphics and of the texts.
    int InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast) override;
    void DeinitializeDC() override;
    // The background is not recorded.
    void EraseBackground(COLORREF colour, int bFast) override;
    void SetInterruptSource(int* pInterrupt) override;
    void FlushPanned(CDC* pDC, CPoint offset) override;
    void FlushZoomed(CDC* pDC, CPoint offset, COLORREF background) override;
    CDC* LockDC() override;
    void UnlockDC() override;
    CSize const& GetBufferSize() override;
    void FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc) override;
    void FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest) override;
    CTacka2d To2d(CTacka const& point) override;
    CRender* GetRender() const override;
    void ReleaseRender() const override;
    void GetGeneralizedMetaFile(CGeneralizedMetaFile& metafile) const override;
    // Records text calls into the text metafile, their positions into calls, until
    // ReleaseTextMetaFile; the text lock is held in between.
    CTextMetaFile* GetTextMetaFile(CTextFnCallVarArgArray& calls) const override;
    void ReleaseTextMetaFile() const override;

private:
    CBufferedEnhMetaFileDC* m_pEnhMetaFileDC;
    CTextMetaFile* m_pTextMetaFile;
    mutable CCriticalSection m_TextLock;
};
