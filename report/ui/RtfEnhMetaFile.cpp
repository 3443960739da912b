#include "report/ui/RtfEnhMetaFile.h"
#include "gfxcontext/ReferenceDC.h"

#include <algorithm>
#include <cmath>

namespace
{
int Pixels(double length)
{
    CReferenceDC dc;
    const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    const double pixels = std::floor(length / (0.0254 / dpi));
    // Not a number is none; a length past any picture is kept at the largest one.
    if (std::isnan(pixels)) return 0;
    return (int)std::clamp(pixels, -(double)kMaxPictureExtent, (double)kMaxPictureExtent);
}
} // namespace

int GetPictureExtentPixels(double length)
{
    const int pixels = Pixels(length);
    return pixels < kMaxPictureExtent ? pixels : kMaxPictureExtent;
}

int GetMaxPictureEnlargement(double length)
{
    int pixels = Pixels(length);
    if (pixels <= 0) pixels = 1;
    const int times = kMaxPictureExtent / pixels;
    return times > 0 ? times : 1;
}

CRtfEnhMetaFile::CRtfEnhMetaFile()
{
    m_Tekst.m_dVisina = -1;
}

void CRtfEnhMetaFile::RecordFrom(const CEnhMetaFile& source, double targetWidth, int n)
{
    if (targetWidth == -1)
    {
        double height = 0;
        source.GetWorldSize(targetWidth, height);
    }
    CReferenceDC reference;
    CRect frame = source.GetRectInPixels(&reference);
    if (n > 1)
    {
        frame.right = frame.left + (frame.right - frame.left) / n;
        frame.bottom = frame.top + (frame.bottom - frame.top) / n;
    }
    const double scale = (frame.right - frame.left) / targetWidth;
    CMetaFileDC* dc = GetMetaFileDC(&reference, frame);
    if (!dc) return;
    CRect play = frame;
    play.right -= 1;
    play.bottom -= 1;
    const CEMFFilterPenWidth penWidth(source, &reference, play, scale, nullptr);
    if (m_Tekst.m_dVisina > 0)
    {
        const CFontFlagsEMFFilter flags(1);
        const CEMFFilterTextAttrib text(source, &reference, play, scale, m_Tekst, flags, &penWidth);
        source.PlayWithFilter(dc, play, text);
    }
    else
        source.PlayWithFilter(dc, play, penWidth);
    ReleaseMetaFileDC(dc);
}
