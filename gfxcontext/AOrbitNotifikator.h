// Tells a preview that the orbit changed its view transform.
#pragma once

#include "gfxcontext/GfxContextApi.h"

class CTransform;

class GFXCONTEXT_API AOrbitNotifikator
{
public:
    AOrbitNotifikator() = default;
    AOrbitNotifikator(const AOrbitNotifikator&) = default;
    AOrbitNotifikator& operator=(const AOrbitNotifikator&) = default;
    virtual ~AOrbitNotifikator() = default;

    // The orbit's new view transform; zoomAll: the preview should show everything.
    virtual void PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll) = 0;
};
