#include "gfxcontext/ReferenceDC.h"
#include "coresvc/Assert.h"

CReferenceDC::CReferenceDC()
{
    Attach(::CreateCompatibleDC(nullptr));
    S4_ASSERT(m_hDC);
    m_pBitmap = new CBitmap;
    m_pBitmap->CreateBitmap(1, 1, GetDeviceCaps(PLANES), GetDeviceCaps(BITSPIXEL), nullptr);
    m_hOldBitmap = ::SelectObject(m_hDC, (HBITMAP)*m_pBitmap);
}

CReferenceDC::~CReferenceDC()
{
    ::SelectObject(m_hDC, m_hOldBitmap);
    delete m_pBitmap;
}

double CReferenceDC::GetDeviceResolutionRatio(CDC* pDC)
{
    return (double)::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSY) / ::GetDeviceCaps(m_hAttribDC, LOGPIXELSY);
}
