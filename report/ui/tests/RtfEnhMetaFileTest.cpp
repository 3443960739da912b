// The pixel rules of embedded pictures on the 96 dpi screen, and a drawing re-recorded at the size
// it has in a document.
#include "report/ui/RtfEnhMetaFile.h"
#include "gfxcontext/ReferenceDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace RtfEnhMetaFileTests
{
namespace
{
TEST(RtfPictureRulesTest, PixelsAndEnlargement)
{
    ASSERT_EQ(CReferenceDC().GetDeviceCaps(LOGPIXELSY), 96);
    struct SCase
    {
        double length;
        int extent;
        int enlargement;
    } cases[] = {
        {0, 0, 2048},
        {0.0001, 0, 2048},
        {0.00027, 1, 2048},
        {0.02, 75, 27},
        {0.2, 755, 2},
        {0.5418, 2047, 1},
        {0.54187, 2048, 1},
        {0.55, 2048, 1},
        {1, 2048, 1},
        {-0.01, -38, 2048},
        // Past any picture, or not a number.
        {1e300, 2048, 1},
        {-1e300, -2048, 2048},
        {std::numeric_limits<double>::infinity(), 2048, 1},
        {std::nan(""), 0, 2048},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(GetPictureExtentPixels(c.length), c.extent);
        EXPECT_EQ(GetMaxPictureEnlargement(c.length), c.enlargement);
    }
}

// A drawing of a diagonal over a frame of 300 by 150 pixels.
CEnhMetaFile Drawing()
{
    CReferenceDC reference;
    CEnhMetaFile source;
    CMetaFileDC* dc = source.GetMetaFileDC(&reference, CRect(0, 0, 300, 150));
    EXPECT_TRUE(dc);
    if (dc)
    {
        dc->MoveTo(0, 0);
        dc->LineTo(300, 150);
        source.ReleaseMetaFileDC(dc);
    }
    return source;
}

TEST(RtfEnhMetaFileTest, RecordsTheFrameReducedByN)
{
    const CEnhMetaFile source = Drawing();
    CReferenceDC reference;
    ASSERT_EQ(source.GetRectInPixels(&reference), CRect(0, 0, 300, 150));
    struct SCase
    {
        int n;
        CRect frame;
    } cases[] = {
        {-1, CRect(0, 0, 300, 150)}, {0, CRect(0, 0, 300, 150)}, {1, CRect(0, 0, 300, 150)},
        {2, CRect(0, 0, 150, 75)},   {3, CRect(0, 0, 100, 50)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.n);
        CRtfEnhMetaFile picture;
        EXPECT_EQ(picture.m_Tekst.m_dVisina, -1);
        picture.RecordFrom(source, 0.05, c.n);
        EXPECT_EQ(picture.GetRectInPixels(&reference), c.frame);
        EXPECT_TRUE(picture.HasContent());
        OCArray<unsigned char> bytes;
        picture._GetBits(bytes);
        EXPECT_GT(bytes.GetSize(), 0);
    }

    // The source's own width, and a source with nothing recorded.
    CRtfEnhMetaFile own;
    own.RecordFrom(source, -1, 1);
    EXPECT_EQ(own.GetRectInPixels(&reference), CRect(0, 0, 300, 150));
    CRtfEnhMetaFile empty;
    empty.RecordFrom(CEnhMetaFile(), 0.05, 1);
    EXPECT_FALSE(empty.HasContent());
}
} // namespace
} // namespace RtfEnhMetaFileTests
