/*
 * Puts a rotation on a device context and takes it off again on destruction, so the context must
 * outlive the object.
 */
#include "gfxcontext/DCTransformator.h"

#include <cmath>

CDCTransformator::CDCTransformator(CDC* pDC) : m_hDC(pDC ? pDC->GetSafeHdc() : nullptr)
{
    m_nOldGraphicsMode = GetGraphicsMode(m_hDC);
    SetGraphicsMode(m_hDC, GM_ADVANCED);
}

CDCTransformator::~CDCTransformator()
{
    // The identity must come first: GDI refuses to leave the advanced mode while another world
    // transform is set.
    ModifyWorldTransform(m_hDC, nullptr, MWT_IDENTITY);
    SetGraphicsMode(m_hDC, m_nOldGraphicsMode);
}

void CDCTransformator::SetRotation(double angle)
{
    XFORM xform;
    _rotmatrix(xform, angle);
    SetWorldTransform(m_hDC, &xform);
}

void CDCTransformator::_rotmatrix(XFORM& xform, double angle)
{
    xform.eM11 = (float)std::cos(angle);
    xform.eM12 = (float)std::sin(angle);
    xform.eM21 = (float)-std::sin(angle);
    xform.eM22 = (float)std::cos(angle);
    xform.eDx = 0.0f;
    xform.eDy = 0.0f;
}
