// A memory device context in the screen's pixel format that needs no window: metafiles are
// recorded against it and resolutions compared with it.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfx/CDC.h"

class GFXCONTEXT_API CReferenceDC : public CDC
{
public:
    CReferenceDC();
    ~CReferenceDC() override;

    // Vertical logical pixels per inch of the device context over those of this one.
    double GetDeviceResolutionRatio(CDC* pDC);

private:
    CBitmap* m_pBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
};
