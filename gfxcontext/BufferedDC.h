// The drawing surface of a graphic context: it lends its device context to the drawing code
// under a lock and copies the finished picture to the window. The video devices of another
// module derive from it, so the order of the virtual operations is binding.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CRect.h"
#include "gfx/CDC.h"

class CGabarit2d;
class CGeneralizedMetaFile;
class CGraphicStyle;
class CRender;
class CTacka;
class CTacka2d;
class CTextFnCallVarArgArray;
class CTextMetaFile;
class CTransform;
class CVektor;

class GFXCONTEXT_API CBufferedDC
{
public:
    enum Target : int
    {
        MemoryDC = 0,
        VideoDC = 1,
        GeneralizedMetaFileDC = 2,
        UnbufferedDC = 3,
    };
    // Any value but None asks for a device that can render, which only a video device gives.
    enum RenderCapability : int
    {
        None = 0,
    };

    // Makes a new video device (without render capability), or null when it cannot.
    typedef CBufferedDC* (*FactoryVideoDC)();
    static FactoryVideoDC s_fnFactoryVideoDC;

    // A new device of the target: a video device comes from the factory when one is installed
    // (the capability is not passed on) and is a memory device otherwise; null for an unknown
    // target.
    static CBufferedDC* Create(Target target, RenderCapability capability);
    // Destroys a device made by Create; null is allowed.
    static void Destroy(CBufferedDC* device);

    explicit CBufferedDC(RenderCapability capability);
    CBufferedDC(const CBufferedDC&) = delete;
    CBufferedDC& operator=(const CBufferedDC&) = delete;

    virtual ~CBufferedDC();
    // Copies the finished picture to pDC.
    virtual void Flush(CDC* pDC) = 0;
    // Prepares the surface for a pass over a window of cx x cy with a margin in percent;
    // non-zero when the surface is new and everything must be drawn again.
    virtual int InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int bFast) = 0;
    virtual int InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect rcExclude,
                                        CRect rcVirtual, int bFast);
    virtual void DeinitializeDC() = 0;
    virtual void EraseBackground(COLORREF colour, int bFast) = 0;
    // A flag that long operations poll; non-zero asks them to stop.
    virtual void SetInterruptSource(int* pInterrupt) = 0;
    virtual void FlushPanned(CDC* pDC, CPoint offset) = 0;
    // The picture scaled so that offset is added on every side.
    virtual void FlushZoomed(CDC* pDC, CPoint offset, COLORREF background) = 0;
    virtual CDC* LockDC() = 0;
    virtual void UnlockDC() = 0;
    virtual CSize const& GetBufferSize() = 0;
    // ptSrc and ptDest relative to the visible origin of the picture.
    virtual void FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc) = 0;
    virtual void FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest) = 0;
    virtual void Attach(CGraphicStyle* pStyle);
    virtual void SetIsometricView(CTransform const& transform, CGabarit2d const& window);
    virtual void SetCameraView(CTacka const& eye, CVektor const& direction);
    virtual void GetCameraView(CTacka& eye, CVektor& direction);
    virtual int IsCameraView() const;
    virtual CTacka2d To2d(CTacka const& point);
    virtual CRender* GetRender() const;
    virtual void ReleaseRender() const;
    virtual void GetGeneralizedMetaFile(CGeneralizedMetaFile& metafile) const;
    virtual CTextMetaFile* GetTextMetaFile(CTextFnCallVarArgArray& calls) const;
    virtual void ReleaseTextMetaFile() const;
};
