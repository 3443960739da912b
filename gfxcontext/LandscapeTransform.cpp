#include "gfxcontext/LandscapeTransform.h"
#include "gfxcontext/DCTransformator.h"
#include "gfxcontext/GfxContext.h"

#include <cmath>

CLandscapeTransform::CLandscapeTransform(CGfxContext* pContext, int landscape)
    : m_pDC(pContext->GetSafeDC()), m_pContext(pContext)
{
    if (!landscape) return;
    m_pTransformator = new CDCTransformator(m_pDC);
    m_pTransformator->SetRotation(-M_PI / 2);
}

CLandscapeTransform::~CLandscapeTransform()
{
    delete m_pTransformator;
    m_pContext->ReleaseSafeDC();
}
