#include "report/ui/RtfHeaderPicture.h"
#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/RtfEnhMetaFile.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicDevice.h"
#include "gfxcontext/ReferenceDC.h"
#include "gfxcontext/TextMetaFile.h"
#include "os/CodePage.h"
#include "ui/RtfText.h"

#include <cmath>

bool RtfHeaderPicture(double width, double height, int64_t time, OCArray<unsigned char>& bytes)
{
    // The longer side gets the picture's pixel extent, the other the same proportion.
    int p = 0, q = 0;
    if (width >= height)
    {
        p = GetPictureExtentPixels(width);
        q = width > 0 ? (int)std::floor(p * height / width) : 0;
    }
    else
    {
        q = GetPictureExtentPixels(height);
        p = (int)std::floor(q * width / height);
    }
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(width, height)), CGfxContext::MetaFile,
                   CGraphicDevice(CRect(0, 0, p, q)), 0);
    CReferenceDC reference;
    const int bCrtaj = gc.InitializePaintDC(&reference, 1.0);
    S4_ASSERT(bCrtaj);
    CReportFrm* frame = GetReportFrame();
    if (frame && frame->GetView().HasHeaderRenderThread() && CToler::Veci(width, 0, CToler::gDefltTol) &&
        CToler::Veci(height, 0, CToler::gDefltTol))
    {
        if (CDC* dc = gc.GetSafeDC())
        {
            CReportSettings& settings = frame->GetReportSettings();
            {
                CRepZaglavljeRenderContext context(dc, CRect(0, 0, p, q), width, height, nullptr, &settings);
                context.SetPageCount(1);
                context.SetPageNumber(1);
                context.SetTime(time);
                // One picture serves every page: a page number in it would be wrong on all but one.
                context.SetSkipPageFields(true);
                frame->GetView().GetHeaderRenderThread()->RenderHeader(&settings, &context);
            }
            gc.ReleaseSafeDC();
        }
    }
    gc.DeinitializeDC();
    CGeneralizedMetaFile metafile;
    CTextFnCallVarArgArray VarArgTotal;
    gc.GetGeneralizedMetaFile(metafile, VarArgTotal);
    S4_ASSERT(VarArgTotal.Size() == 0);
    CRtfEnhMetaFile picture;
    picture.RecordFrom(metafile.GetEnhMetaFileW(), width, 1);
    picture._GetBits(bytes);
    return true;
}

bool RtfHeaderCellText(const CByteArray& rich, std::wstring& text, int& align)
{
    const ui::SRtfDocument d =
        ui::RtfFormattedText(std::string((const char*)rich.GetData(), (size_t)rich.GetSize()), os::GetACP());
    // Pictures are the header picture's; the text frame takes only the characters.
    text.clear();
    for (size_t i = 0; i < d.text.size(); ++i)
        if (i >= d.formats.size() || !d.formats[i].picture) text += d.text[i];
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    align = d.formats.empty() ? 0 : d.formats[0].align;
    return true;
}
