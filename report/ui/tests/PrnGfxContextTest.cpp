#include "report/ui/PrnGfxContext.h"
#include "testkit/ScratchFolder.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfx/PdfPrinter.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/ReferenceDC.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "settings/ReportSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class PrnGfxContextTest : public ::testing::Test
{
protected:
    void SetUp() override { m_s.SetPaperFormat(epsA4); }
    // A PDF printer of the paper's sheet, attached to m_dc.
    void Stampac(double sirinaMm, double visinaMm)
    {
        const std::filesystem::path put = m_folder.Path() / "stampa.pdf";
        HDC dc = gfx::CreatePdfPrinterDC(put.wstring(), sirinaMm, visinaMm);
        ASSERT_TRUE(dc);
        m_dc.Attach(dc);
    }

    CScratchFolder m_folder;
    CReportSettings m_s;
    CDC m_dc;
};

TEST_F(PrnGfxContextTest, WithoutDeviceTheScreenReference)
{
    CPrnGfxContext p(m_s, nullptr);
    ASSERT_TRUE(p.m_pReferenceDC);
    ASSERT_TRUE(p.m_pGfxContext);
    const int dpi = ::GetDeviceCaps(p.m_pReferenceDC->m_hAttribDC, LOGPIXELSY);
    EXPECT_EQ(p.m_pGfxContext->GetDeviceWindow(), CRect(0, 0, (int)(dpi * m_s.GetPaperWidth() / 0.0254),
                                                        (int)(dpi * m_s.GetPaperHeight() / 0.0254)));
    // Ratio 1: the pass scale of pens and texts.
    EXPECT_EQ(p.m_pGfxContext->MilimetersToMeters(1), 1);
    EXPECT_EQ(p.m_pGfxContext->GetWorldWindow().GetMaxTeme().GetX(), m_s.GetPaperWidth());
}

// The sheet at 600 dpi, each side truncated (the printer's own page rounds to 4961 x 7016).
TEST_F(PrnGfxContextTest, PdfPrinterSheet)
{
    Stampac(210, 297);
    if (HasFatalFailure()) return;
    CPrnGfxContext p(m_s, &m_dc);
    EXPECT_FALSE(p.m_pReferenceDC);
    EXPECT_EQ(p.m_pGfxContext->GetDeviceWindow(), CRect(0, 0, 4960, 7015));
    CDC ekran;
    ekran.CreateCompatibleDC(nullptr);
    EXPECT_DOUBLE_EQ(p.m_pGfxContext->MilimetersToMeters(1),
                     ::GetDeviceCaps(ekran.m_hAttribDC, LOGPIXELSY) / 600.0);
}

TEST_F(PrnGfxContextTest, LandscapeAndUnprintableOffsets)
{
    m_s.SetPaperOrientation(epoLandscape);
    Stampac(297, 210);
    if (HasFatalFailure()) return;
    {
        CPrnGfxContext p(m_s, &m_dc);
        const CRect r = p.m_pGfxContext->GetDeviceWindow();
        EXPECT_GT(r.Width(), r.Height());
    }
    ASSERT_TRUE(gfx::SetPrinterOffsets(m_dc.m_hAttribDC, 50, 60));
    CPrnGfxContext p(m_s, &m_dc);
    EXPECT_EQ(p.m_pGfxContext->GetDeviceWindow(), CRect(-50, -60, 7015 - 50, 4960 - 60));
}

TEST(PrinterOffsets, OnlyOnAPrinter)
{
    CReferenceDC ekran;
    EXPECT_FALSE(gfx::SetPrinterOffsets(ekran.m_hAttribDC, 1, 1));
    EXPECT_EQ(::GetDeviceCaps(ekran.m_hAttribDC, PHYSICALOFFSETX), 0);
    EXPECT_FALSE(gfx::SetPrinterOffsets(nullptr, 1, 1));
}
} // namespace
