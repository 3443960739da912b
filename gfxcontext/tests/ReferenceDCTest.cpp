// The reference device context: its bitmap and resolutions measured against it.
#include "gfxcontext/ReferenceDC.h"
#include "testkit/TempFolderTest.h"
#include "gfx/PdfPrinter.h"

#include <gtest/gtest.h>

namespace ReferenceDCTests
{
namespace
{
class ReferenceDCTest : public CTempFolderTest
{
};

TEST_F(ReferenceDCTest, HoldsAOnePixelBitmapOfTheScreensDepth)
{
    HDC screen = ::CreateCompatibleDC(nullptr);
    {
        CReferenceDC ref;
        BITMAP bm{};
        ASSERT_NE(0, ::GetObjectW(::GetCurrentObject(ref.m_hDC, OBJ_BITMAP), sizeof bm, &bm));
        EXPECT_EQ(1, bm.bmWidth);
        EXPECT_EQ(1, bm.bmHeight);
        EXPECT_EQ(::GetDeviceCaps(screen, BITSPIXEL), bm.bmBitsPixel);
        EXPECT_GT(bm.bmBitsPixel, 1);
        EXPECT_EQ(96, ref.GetDeviceCaps(LOGPIXELSY));
    }
    ::DeleteDC(screen);
}

TEST_F(ReferenceDCTest, ResolutionRatioOfAPrinterAndOfTheScreen)
{
    CReferenceDC ref;
    CDC printer;
    ASSERT_TRUE(printer.Attach(gfx::CreatePdfPrinterDC(os::Utf8ToWide(Path("page.pdf")), 210, 297)));
    EXPECT_DOUBLE_EQ(6.25, ref.GetDeviceResolutionRatio(&printer));
    CReferenceDC other;
    EXPECT_DOUBLE_EQ(1.0, ref.GetDeviceResolutionRatio(&other));
}
} // namespace
} // namespace ReferenceDCTests
