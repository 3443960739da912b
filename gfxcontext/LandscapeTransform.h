// Holds a graphic context's drawing DC for its whole life, turned a quarter turn for landscape
// pictures when asked to.
#pragma once

#include "gfxcontext/GfxContextApi.h"

class CDC;
class CDCTransformator;
class CGfxContext;

class GFXCONTEXT_API CLandscapeTransform
{
public:
    CLandscapeTransform(CGfxContext* pContext, int landscape);
    CLandscapeTransform(const CLandscapeTransform&) = delete;
    CLandscapeTransform& operator=(const CLandscapeTransform&) = delete;
    // The DC gets back its transform, then the context its DC.
    ~CLandscapeTransform();

private:
    CDCTransformator* m_pTransformator = nullptr;
    CDC* m_pDC = nullptr;
    CGfxContext* m_pContext = nullptr;
};
