#include "gfxcontext/BufferedGeneralizedMetaFileDC.h"
#include "gfxcontext/BufferedEnhMetaFileDC.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/TextMetaFile.h"
#include "gfxcontext/Zakljucano.h"
#include "geometryzvx/primitives/Tacka2d.h"

CBufferedGeneralizedMetaFileDC::CBufferedGeneralizedMetaFileDC(RenderCapability capability)
    : CBufferedDC(capability), m_pEnhMetaFileDC(new CBufferedEnhMetaFileDC(None)),
      m_pTextMetaFile(new CTextMetaFile)
{
}

CBufferedGeneralizedMetaFileDC::~CBufferedGeneralizedMetaFileDC()
{
    delete m_pTextMetaFile;
    delete m_pEnhMetaFileDC;
}

void CBufferedGeneralizedMetaFileDC::Flush(CDC* pDC)
{
    m_pEnhMetaFileDC->Flush(pDC);
}

int CBufferedGeneralizedMetaFileDC::InitializeDC(CDC* pDC, long cx, long cy, long margin, CRect rcExclude,
                                                 int bFast)
{
    {
        // The texts of an earlier pass would not match the positions recorded from now on.
        Zakljucano lock(m_TextLock);
        *m_pTextMetaFile = CTextMetaFile();
    }
    return m_pEnhMetaFileDC->InitializeDC(pDC, cx, cy, margin, rcExclude, bFast);
}

void CBufferedGeneralizedMetaFileDC::DeinitializeDC()
{
    m_pEnhMetaFileDC->DeinitializeDC();
}

void CBufferedGeneralizedMetaFileDC::EraseBackground(COLORREF, int) {}

void CBufferedGeneralizedMetaFileDC::SetInterruptSource(int* pInterrupt)
{
    m_pEnhMetaFileDC->SetInterruptSource(pInterrupt);
}

void CBufferedGeneralizedMetaFileDC::FlushPanned(CDC* pDC, CPoint offset)
{
    m_pEnhMetaFileDC->FlushPanned(pDC, offset);
}

void CBufferedGeneralizedMetaFileDC::FlushZoomed(CDC* pDC, CPoint offset, COLORREF background)
{
    m_pEnhMetaFileDC->FlushZoomed(pDC, offset, background);
}

CDC* CBufferedGeneralizedMetaFileDC::LockDC()
{
    return m_pEnhMetaFileDC->LockDC();
}

void CBufferedGeneralizedMetaFileDC::UnlockDC()
{
    m_pEnhMetaFileDC->UnlockDC();
}

CSize const& CBufferedGeneralizedMetaFileDC::GetBufferSize()
{
    return m_pEnhMetaFileDC->GetBufferSize();
}

void CBufferedGeneralizedMetaFileDC::FlushRegionTo(CDC* pDC, CPoint const& ptDest, CSize const& size,
                                                   CPoint const& ptSrc)
{
    m_pEnhMetaFileDC->FlushRegionTo(pDC, ptDest, size, ptSrc);
}

void CBufferedGeneralizedMetaFileDC::FlushRegionFrom(CDC* pDC, CPoint const& ptSrc, CSize const& size,
                                                     CPoint const& ptDest)
{
    m_pEnhMetaFileDC->FlushRegionFrom(pDC, ptSrc, size, ptDest);
}

CTacka2d CBufferedGeneralizedMetaFileDC::To2d(CTacka const&)
{
    return CTacka2d();
}

CRender* CBufferedGeneralizedMetaFileDC::GetRender() const
{
    return nullptr;
}

void CBufferedGeneralizedMetaFileDC::ReleaseRender() const {}

void CBufferedGeneralizedMetaFileDC::GetGeneralizedMetaFile(CGeneralizedMetaFile& metafile) const
{
    m_pEnhMetaFileDC->GetEnhMetaFile(metafile.GetEnhMetaFileW());
    Zakljucano lock(m_TextLock);
    metafile.SetTextMetaFile(*m_pTextMetaFile);
}

CTextMetaFile* CBufferedGeneralizedMetaFileDC::GetTextMetaFile(CTextFnCallVarArgArray& calls) const
{
    m_TextLock.Lock();
    m_pTextMetaFile->StartRecording(calls, 1);
    return m_pTextMetaFile;
}

void CBufferedGeneralizedMetaFileDC::ReleaseTextMetaFile() const
{
    m_pTextMetaFile->EndRecording();
    m_TextLock.Unlock();
}
