#include "gfxcontext/BufferedEnhMetaFileDC.h"
#include "gfxcontext/DevIndBitmap.h"
#include "gfxcontext/ReferenceDC.h"
#include "gfxcontext/Zakljucano.h"
#include "coresvc/Assert.h"

CBufferedEnhMetaFileDC::CBufferedEnhMetaFileDC(RenderCapability capability) : CBufferedDC(capability)
{
    if (capability != None) S4_FATAL(L"U GDI rezimu nije moguce renderovanje!!!");
}

CBufferedEnhMetaFileDC::~CBufferedEnhMetaFileDC()
{
    EndRecording();
}

void CBufferedEnhMetaFileDC::EndRecording()
{
    if (m_pRecordingDC) m_Picture.ReleaseMetaFileDC(m_pRecordingDC);
}

void CBufferedEnhMetaFileDC::PlayInto(CDC* pDC, CRect const& rect)
{
    if (m_pRecordingDC)
        m_Picture.PlayWhileRecording(m_pRecordingDC, pDC, rect);
    else
        m_Picture.Play(pDC, rect);
}

int CBufferedEnhMetaFileDC::InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude, int)
{
    Zakljucano lock(m_DeviceLock);
    EndRecording();
    m_pRecordingDC = m_Picture.GetMetaFileDC(pDC, CRect(0, 0, (int)cx, (int)cy));
    m_cx = (int)cx;
    m_cy = (int)cy;
    m_mx = (int)(cx * margin / 100);
    m_my = (int)(cy * margin / 100);
    m_BufferSize = CSize(m_cx + 2 * m_mx, m_cy + 2 * m_my);
    m_rcExclude = rcExclude;
    return 1;
}

void CBufferedEnhMetaFileDC::DeinitializeDC()
{
    Zakljucano lock(m_DeviceLock);
    EndRecording();
}

void CBufferedEnhMetaFileDC::EraseBackground(COLORREF colour, int)
{
    Zakljucano lock(m_DeviceLock);
    if (!m_pRecordingDC) return;
    CDevIndBitmap dot(1, 1, CDevIndBitmap::Type24);
    CReferenceDC reference;
    dot.Erase(colour, &reference);
    dot.FlushRegionTo(m_pRecordingDC, CRect(m_mx, m_my, m_mx + m_cx, m_my + m_cy), CRect(0, 0, 1, 1));
}

void CBufferedEnhMetaFileDC::Flush(CDC* pDC)
{
    Zakljucano flush(m_FlushLock);
    Zakljucano lock(m_DeviceLock);
    PlayInto(pDC, CRect(0, 0, m_cx, m_cy));
}

void CBufferedEnhMetaFileDC::FlushPanned(CDC* pDC, CPoint offset)
{
    Zakljucano flush(m_FlushLock);
    PlayInto(pDC, CRect(offset, CSize(m_cx, m_cy)));
}

void CBufferedEnhMetaFileDC::FlushZoomed(CDC* pDC, CPoint, COLORREF)
{
    Zakljucano flush(m_FlushLock);
    PlayInto(pDC, CRect(0, 0, m_cx, m_cy));
}

CDC* CBufferedEnhMetaFileDC::LockDC()
{
    m_DeviceLock.Lock();
    return m_pRecordingDC;
}

void CBufferedEnhMetaFileDC::UnlockDC()
{
    m_DeviceLock.Unlock();
}

void CBufferedEnhMetaFileDC::FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size,
                                           CPoint const& ptSrc)
{
    Zakljucano lock(m_DeviceLock);
    PlayInto(pDC, CRect(CPoint(ptDest.x - ptSrc.x, ptDest.y - ptSrc.y), size));
}

void CBufferedEnhMetaFileDC::FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size,
                                             CPoint const& ptDest)
{
    Zakljucano lock(m_DeviceLock);
    if (size.cx <= 0 || size.cy <= 0) return;
    CDevIndBitmap region(size.cx, size.cy, CDevIndBitmap::Type24);
    region.FlushRegionFrom(pDC, CRect(ptSrc, size), CRect(0, 0, size.cx, size.cy));
    const CRect target(CPoint(m_mx + ptDest.x, m_my + ptDest.y), size);
    if (m_pRecordingDC)
    {
        region.FlushRegionTo(m_pRecordingDC, target, CRect(0, 0, size.cx, size.cy));
        return;
    }
    CMetaFileDC* dc = m_Picture.GetMetaFileDC(pDC, target);
    region.FlushRegionTo(dc, target, CRect(0, 0, size.cx, size.cy));
    m_Picture.ReleaseMetaFileDC(dc);
}

void CBufferedEnhMetaFileDC::GetEnhMetaFile(CEnhMetaFile& metafile)
{
    metafile = m_Picture;
}
