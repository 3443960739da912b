// Turns a device context by a world transform for as long as it lives.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfx/CDC.h"

class GFXCONTEXT_API CDCTransformator
{
public:
    // Switches the device context to the advanced graphics mode; a null one gives a null handle.
    explicit CDCTransformator(CDC* pDC);
    CDCTransformator(const CDCTransformator&) = delete;
    CDCTransformator& operator=(const CDCTransformator&) = delete;
    // Back to the identity, then to the graphics mode it had.
    ~CDCTransformator();

    // A rotation by the angle in radians.
    void SetRotation(double angle);
    static void _rotmatrix(XFORM& xform, double angle);

private:
    HDC m_hDC;
    int m_nOldGraphicsMode;
};
