#include "gfxcontext/MemoryDC.h"
#include "gfxcontext/Zakljucano.h"
#include "coresvc/Assert.h"

#include <atomic>

CMemoryDC::CMemoryDC(RenderCapability capability) : CBufferedDC(capability)
{
    if (capability != None) S4_FATAL(L"U GDI rezimu nije moguce renderovanje!!!");
}

CMemoryDC::~CMemoryDC()
{
    ReleaseMemDC();
    delete m_pBuffer;
}

void CMemoryDC::ReleaseMemDC()
{
    if (!m_pMemDC) return;
    ::SelectObject(m_pMemDC->m_hDC, m_hPreviousBitmap);
    delete m_pMemDC;
    m_pMemDC = nullptr;
    m_hPreviousBitmap = nullptr;
}

int CMemoryDC::InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int)
{
    Zakljucano lock(m_DeviceLock);
    ReleaseMemDC();
    m_pMemDC = new CDC;
    m_pMemDC->CreateCompatibleDC(pDC);
    int mx = (int)(cx * margin / 100), my = (int)(cy * margin / 100);
    if (m_pBuffer && (cx != m_cx || cy != m_cy || mx != m_mx || my != m_my))
    {
        delete m_pBuffer;
        m_pBuffer = nullptr;
    }
    int isNew = 0;
    if (!m_pBuffer)
    {
        m_cx = (int)cx;
        m_cy = (int)cy;
        m_mx = mx;
        m_my = my;
        m_BufferSize = CSize(m_cx + 2 * m_mx, m_cy + 2 * m_my);
        m_pBuffer = new CBitmap;
        m_pBuffer->CreateCompatibleBitmap(pDC, m_BufferSize.cx, m_BufferSize.cy);
        isNew = 1;
    }
    m_rcExclude = rcExclude;
    m_hPreviousBitmap = ::SelectObject(m_pMemDC->m_hDC, m_pBuffer->m_hObject);
    return isNew;
}

void CMemoryDC::DeinitializeDC()
{
    Zakljucano lock(m_DeviceLock);
    ReleaseMemDC();
}

void CMemoryDC::EraseBackground(COLORREF colour, int bFast)
{
    Zakljucano lock(m_DeviceLock);
    CBrush brush(colour);
    HGDIOBJ previous = ::SelectObject(m_pMemDC->m_hDC, brush.m_hObject);
    const int W = m_BufferSize.cx, H = m_BufferSize.cy;
    if (bFast)
        m_pMemDC->PatBlt(m_mx, m_my, m_cx, m_cy, PATCOPY);
    else if (m_pInterrupt)
    {
        // Nine tiles, column by column, so that a long erase can stop between them.
        const int xs[4] = {0, W / 3, 2 * W / 3, W}, ys[4] = {0, H / 3, 2 * H / 3, H};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
            {
                // Set by another thread.
                if (std::atomic_ref<int>(*m_pInterrupt).load(std::memory_order_relaxed)) goto done;
                m_pMemDC->PatBlt(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], PATCOPY);
            }
    }
    else
        m_pMemDC->PatBlt(0, 0, W, H, PATCOPY);
done:
    ::SelectObject(m_pMemDC->m_hDC, previous);
}

void CMemoryDC::Flush(CDC* pDC)
{
    Zakljucano flush(m_FlushLock);
    Zakljucano lock(m_DeviceLock);
    const int l = m_rcExclude.left, t = m_rcExclude.top, r = m_rcExclude.right, b = m_rcExclude.bottom;
    pDC->BitBlt(0, 0, m_cx, t, m_pMemDC, m_mx, m_my, SRCCOPY);
    pDC->BitBlt(0, t, l, m_cy - t, m_pMemDC, m_mx, m_my + t, SRCCOPY);
    pDC->BitBlt(r, t, m_cx - r, b - t, m_pMemDC, m_mx + r, m_my + t, SRCCOPY);
    pDC->BitBlt(l, b, m_cx - l, m_cy - b, m_pMemDC, m_mx + l, m_my + b, SRCCOPY);
}

void CMemoryDC::FlushPanned(CDC* pDC, CPoint offset)
{
    Zakljucano flush(m_FlushLock);
    pDC->BitBlt(0, 0, m_cx, m_cy, m_pMemDC, m_mx - offset.x, m_my - offset.y, SRCCOPY);
}

void CMemoryDC::FlushZoomed(CDC* pDC, CPoint offset, COLORREF background)
{
    Zakljucano flush(m_FlushLock);
    int average = (GetRValue(background) + GetGValue(background) + GetBValue(background)) / 3;
    int mode = pDC->SetStretchBltMode(average >= 128 ? BLACKONWHITE : WHITEONBLACK);
    pDC->StretchBlt(0, 0, m_cx, m_cy, m_pMemDC, m_mx - offset.x, m_my - offset.y, m_cx + 2 * offset.x,
                    m_cy + 2 * offset.y, SRCCOPY);
    pDC->SetStretchBltMode(mode);
}

CDC* CMemoryDC::LockDC()
{
    m_DeviceLock.Lock();
    return m_pMemDC;
}

void CMemoryDC::UnlockDC()
{
    m_DeviceLock.Unlock();
}

void CMemoryDC::FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size, CPoint const& ptSrc)
{
    Zakljucano lock(m_DeviceLock);
    pDC->BitBlt(ptDest.x, ptDest.y, size.cx, size.cy, m_pMemDC, m_mx + ptSrc.x, m_my + ptSrc.y, SRCCOPY);
}

void CMemoryDC::FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size, CPoint const& ptDest)
{
    Zakljucano lock(m_DeviceLock);
    m_pMemDC->BitBlt(m_mx + ptDest.x, m_my + ptDest.y, size.cx, size.cy, pDC, ptSrc.x, ptSrc.y, SRCCOPY);
}
