#include "report/ui/RtfSketchPicture.h"
#include "report/KarikiranaMreza.h"
#include "report/Rtf/RtfPaper.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/ui/RtfEnhMetaFile.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicDevice.h"
#include "gfxcontext/ReferenceDC.h"
#include "gfxcontext/TextMetaFile.h"

#include <algorithm>
#include <cmath>

int RenderSketchToMetafile(ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width,
                           CEnhMetaFile& metafile, int maximum)
{
    double h = 0, w = 0;
    if (bar)
    {
        h = bar->GetHeight();
        w = bar->GetWidth();
    }
    else if (mesh)
    {
        h = mesh->GetHeight();
        w = mesh->GetWidth();
    }
    double d = width * std::max(h, 1.0) / std::max(w, 1.0);
    const int f = std::min(maximum, GetMaxPictureEnlargement(std::max(width, d)));
    width *= f;
    d *= f;
    const int p = GetPictureExtentPixels(std::max(width, d));
    // The shorter side in proportion; the margin keeps an exact proportion from rounding down.
    int dw = p, dh = p;
    if (width >= d)
        dh = (int)std::floor(p * d / width + 1e-9);
    else
        dw = (int)std::floor(p * width / d + 1e-9);

    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(width, d)), CGfxContext::MetaFile,
                   CGraphicDevice(CRect(0, 0, dw, dh)), 0);
    CReferenceDC reference;
    const int bCrtaj = gc.InitializePaintDC(&reference, 1.0);
    S4_ASSERT(bCrtaj);
    const CReportSettings settings = RtfReportSettings();
    const CReportBojeIFontovi& bf = settings.m_BojeIFontovi;
    gc.SelectFont(bf.m_fontCrteza, bf.m_fontCrteza.m_strImeFonta, 0, bf.m_fontCrteza.m_dFaktorSirine);
    auto pen = [&](double mm) { return (int)gc.ToDevice(gc.MilimetersToMeters(mm * f), 1); };
    if (CDC* dc = gc.GetSafeDC())
    {
        CRect rect(0, 0, dw, dh);
        if (bar)
            bar->DrawInRect(dc, rect, bf.m_bojaSipke, bf.m_bojaKote, bf.m_fontCrteza.m_crBoja,
                            pen(bf.m_dDebljinaSipke), pen(bf.m_dDebljinaKote));
        else if (mesh)
            mesh->DrawInRect(&gc, dc, rect, bf.m_bojaCeleMreze, bf.m_bojaSeceneMreze, bf.m_bojaKote,
                             bf.m_fontCrteza.m_crBoja, pen(bf.m_dDebljinaCeleMreze),
                             pen(bf.m_dDebljinaSeceneMreze), pen(bf.m_dDebljinaKote));
        gc.ReleaseSafeDC();
    }
    gc.DeinitializeDC();
    CGeneralizedMetaFile drawn;
    CTextFnCallVarArgArray VarArg;
    gc.GetGeneralizedMetaFile(drawn, VarArg);
    S4_ASSERT(VarArg.Size() == 0);
    metafile = drawn.GetEnhMetaFileW();
    return f;
}

bool RtfSketchPicture(ClKarikiranaSipka* bar, CKarikiranaMreza* mesh, double width, int maximum,
                      OCArray<unsigned char>& bytes, double& height)
{
    // A cell that is not finite, or no cell at all, has no room for a picture.
    if (!(width > 0 && width <= CReportSettings::kNajvecaVrednost)) return false;
    CEnhMetaFile metafile;
    const int f = RenderSketchToMetafile(bar, mesh, width, metafile, maximum);
    double w = 0, h = 0;
    metafile.GetWorldSize(w, h);
    if (!(w > 0)) return false;
    CRtfEnhMetaFile picture;
    picture.RecordFrom(metafile, w / CEMFFilterPenWidth::s_PenScale, f);
    picture._GetBits(bytes);
    height = h * width / w;
    return bytes.GetSize() > 0;
}
