#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/BufferedGeneralizedMetaFileDC.h"
#include "gfxcontext/MemoryDC.h"
#include "gfxcontext/UnbufferedDC.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Tacka2d.h"

CBufferedDC::FactoryVideoDC CBufferedDC::s_fnFactoryVideoDC = nullptr;

CBufferedDC* CBufferedDC::Create(Target target, RenderCapability capability)
{
    switch (target)
    {
    case MemoryDC:
        return new CMemoryDC(capability);
    case VideoDC:
        // A factory that cannot make its device answers null: the memory device stands in.
        if (CBufferedDC* video = s_fnFactoryVideoDC ? s_fnFactoryVideoDC() : nullptr) return video;
        return new CMemoryDC(capability);
    case GeneralizedMetaFileDC:
        return new CBufferedGeneralizedMetaFileDC(capability);
    case UnbufferedDC:
        return new CUnbufferedDC(capability);
    default:
        return nullptr;
    }
}

void CBufferedDC::Destroy(CBufferedDC* device)
{
    delete device;
}

CBufferedDC::CBufferedDC(RenderCapability) {}

CBufferedDC::~CBufferedDC() = default;

int CBufferedDC::InitializeVirtualScreen(CDC*, long, long, long, CRect, CRect, int)
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije podrzan virtuelni ekran!");
}

void CBufferedDC::Attach(CGraphicStyle*) {}

void CBufferedDC::SetIsometricView(CTransform const&, CGabarit2d const&) {}

void CBufferedDC::SetCameraView(CTacka const&, CVektor const&) {}

void CBufferedDC::GetCameraView(CTacka&, CVektor&) {}

int CBufferedDC::IsCameraView() const
{
    return 0;
}

CTacka2d CBufferedDC::To2d(CTacka const&)
{
    return CTacka2d(0.0, 0.0);
}

CRender* CBufferedDC::GetRender() const
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije moguce renderovanje!");
}

void CBufferedDC::ReleaseRender() const
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije moguce renderovanje!");
}

void CBufferedDC::GetGeneralizedMetaFile(CGeneralizedMetaFile&) const {}

CTextMetaFile* CBufferedDC::GetTextMetaFile(CTextFnCallVarArgArray&) const
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije moguce koristiti TextMetaFile!");
}

void CBufferedDC::ReleaseTextMetaFile() const
{
    S4_FATAL(L"Kod ovog tipa DC-ja nije moguce koristiti TextMetaFile!");
}
