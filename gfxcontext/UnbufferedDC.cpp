/*
 * Draws straight into the device context given to InitializeDC, with no buffer of its own, so the
 * flush methods for pan and zoom only check that the offset is zero. m_hTarget and m_Size are set
 * and used under m_Lock. LockDC and UnlockDC must be called in pairs, because the lock is held
 * from one to the other.
 */
#include "gfxcontext/UnbufferedDC.h"
#include "gfxcontext/Zakljucano.h"
#include "coresvc/Assert.h"

namespace
{
void SamoBezPomeraja(CPoint offset)
{
    if (!(offset.x == 0 && offset.y == 0)) gfnAssertFailed("offset.x==0 && offset.y==0", __FILE__, __LINE__);
}
} // namespace

CUnbufferedDC::CUnbufferedDC(RenderCapability capability) : CBufferedDC(capability)
{
    if (capability != None) S4_FATAL(L"U direktnom rezimu nije moguce renderovanje!!!");
}

int CUnbufferedDC::InitializeDC(CDC* pDC, long cx, long cy, long, CRect, int)
{
    Zakljucano lock(m_Lock);
    // A null pDC leaves a null target.
    m_hTarget = pDC ? pDC->GetSafeHdc() : nullptr;
    m_Size = CSize((int)cx, (int)cy);
    return 1;
}

int CUnbufferedDC::InitializeVirtualScreen(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, CRect,
                                           int bFast)
{
    return InitializeDC(pDC, cx, cy, margin, rcExclude, bFast);
}

void CUnbufferedDC::DeinitializeDC()
{
    Zakljucano lock(m_Lock);
    m_hTarget = nullptr;
}

void CUnbufferedDC::EraseBackground(COLORREF colour, int)
{
    Zakljucano lock(m_Lock);
    CBrush brush(colour);
    RECT r{0, 0, m_Size.cx, m_Size.cy};
    ::FillRect(m_hTarget, &r, (HBRUSH)brush);
}

void CUnbufferedDC::FlushPanned(CDC*, CPoint offset)
{
    SamoBezPomeraja(offset);
}

void CUnbufferedDC::FlushZoomed(CDC*, CPoint offset, COLORREF)
{
    SamoBezPomeraja(offset);
}

CDC* CUnbufferedDC::LockDC()
{
    // Taken before the depth is touched and released only in UnlockDC; nested calls by the holder
    // get the same CDC, as only depth 0 creates one.
    m_Lock.Lock();
    if (m_nLockDepth++ == 0)
    {
        m_pLockedDC = new CDC;
        m_pLockedDC->Attach(m_hTarget);
    }
    return m_pLockedDC;
}

void CUnbufferedDC::UnlockDC()
{
    if (--m_nLockDepth == 0)
    {
        // The handle is borrowed, so it is detached before the wrapper is deleted.
        m_pLockedDC->Detach();
        delete m_pLockedDC;
        m_pLockedDC = nullptr;
    }
    m_Lock.Unlock();
}

void CUnbufferedDC::FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc)
{
    Zakljucano lock(m_Lock);
    ::BitBlt(pDC->m_hDC, ptDest.x, ptDest.y, size.cx, size.cy, m_hTarget, ptSrc.x, ptSrc.y, SRCCOPY);
}

void CUnbufferedDC::FlushRegionFrom(CDC*, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest)
{
    Zakljucano lock(m_Lock);
    ::BitBlt(m_hTarget, ptDest.x, ptDest.y, size.cx, size.cy, m_hTarget, ptSrc.x, ptSrc.y, SRCCOPY);
}
