/*
 * Tests the page layout, unit conversion and cell text placement of the table drawing. Layout
 * tests feed CCrtezTabele rows of a fixed height, so page breaks depend on numbers given in the
 * test and not on text. Placement tests draw on a memory surface and compare the leftmost inked
 * pixel column of two drawings. The fixture connects the surface to a graphics context before a
 * test and disconnects it afterwards.
 */
#include "report/tables/CrtezTabele.h"
#include "report/KontekstMera.h"
#include "report/model/Izvestaj.h"
#include "testkit/DokumentFixture.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfx/PdfPrinter.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/ReportSettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A row reduced to its height: it gives no text and no sketch. Its table type matters, because it
// decides which format of the settings applies, the one whose columns PageCountAndChapterPage
// removes.
class CRedVisine : public ARed
{
public:
    explicit CRedVisine(double visina) : m_dVisina(visina) {}
    int GetTableType() const override { return eRekapitulacijaSipke; }
    ARed* Clone() const override { return new CRedVisine(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return m_dVisina; }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return CString(); }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    double m_dVisina;
};

// Puts all the rows into a single chapter, so chapter index 1 is already out of range for these
// tables.
CTabela TabelaVisina(std::initializer_list<double> visine)
{
    CPoglavlje p;
    for (double v : visine)
        p.m_rows.Add(new CRedVisine(v));
    CTabela t;
    t.m_chapters.Add(p);
    return t;
}

// A white sheet of 0.1 x 0.1 m on 1000 x 1000 pixels: 0.6 mm are 6 pixels.
class CrtezTabeleTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_povrsina.Attach(gfx::CreateSurfaceDC(1000, 1000));
        m_pGc =
            std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.1, 0.1)),
                                          CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 1000, 1000)), 0);
        m_pGc->SetBackgroundColor(0xFFFFFF);
        m_pGc->InitializePaintDC(&m_povrsina, 1.0);
    }
    void TearDown() override
    {
        // The context lets go of the surface before it is destroyed, and both happen before the
        // base fixture is torn down.
        m_pGc->DeinitializeDC();
        m_pGc.reset();
        DokumentFixture::TearDown();
    }
    // The leftmost column with ink after drawing on a cleared sheet; -1 for none.
    int LevaIvica(const std::function<void()>& crtaj)
    {
        CDC* dc = m_pGc->GetSafeDC();
        dc->FillSolidRect(CRect(0, 0, 1000, 1000), 0xFFFFFF);
        m_pGc->ReleaseSafeDC();
        kontekst::IzaberiFont(*m_pGc, m_s.m_BojeIFontovi.m_fontTabela);
        crtaj();
        dc = m_pGc->GetSafeDC();
        int levo = -1;
        for (int x = 0; x < 1000 && levo < 0; ++x)
            for (int y = 0; y < 1000 && levo < 0; y += 1)
                if ((dc->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF) levo = x;
        m_pGc->ReleaseSafeDC();
        return levo;
    }

    CDC m_povrsina;
    std::unique_ptr<CGfxContext> m_pGc;
    CReportSettings m_s;
};

TEST_F(CrtezTabeleTest, PageCountAndChapterPage)
{
    CCrtezTabele c;
    EXPECT_EQ(c.GetPageCount(), 0);
    EXPECT_EQ(c.GetChapterPage(0), -1);
    EXPECT_FALSE(c.IsUpToDate());

    CTabela t = TabelaVisina({0.01, 0.02});
    c.Prepare(m_s, *m_pGc, t, true, true, nullptr);
    ASSERT_TRUE(c.m_bValid);
    EXPECT_EQ(c.GetPageCount(), 1);
    EXPECT_EQ(c.GetChapterPage(0), 0);
    EXPECT_EQ(c.GetChapterPage(1), -1);
    EXPECT_NEAR(c.m_vOrigin.GetX(), m_s.GetMarginLeft(), 1e-12);
    EXPECT_NEAR(c.m_vOrigin.GetY(), m_s.GetMarginBottom(), 1e-12);

    // A format without columns shows no page of a valid break.
    CReportSettings bezKolona = m_s;
    bezKolona.FormatTabele(eRekapitulacijaSipke).m_Kolone.RemoveAll();
    c.Prepare(bezKolona, *m_pGc, t, false, true, nullptr);
    // Validity and page count are separate: here the break succeeds and there is still nothing to
    // show.
    EXPECT_TRUE(c.m_bValid);
    EXPECT_EQ(c.GetPageCount(), 0);

    // An empty table breaks into nothing.
    CTabela prazna;
    c.Prepare(m_s, *m_pGc, prazna, false, true, nullptr);
    EXPECT_TRUE(c.m_bValid);
    EXPECT_EQ(c.GetPageCount(), 0);

    // A row higher than the page: the layout is invalid.
    CTabela visoka = TabelaVisina({0.01, 10});
    c.Prepare(m_s, *m_pGc, visoka, false, true, nullptr);
    EXPECT_FALSE(c.m_bValid);
    EXPECT_EQ(c.GetPageCount(), 0);
    EXPECT_EQ(c.GetChapterPage(0), -1);
    // The settings haven't changed since Prepare, yet an invalid layout doesn't count as up to
    // date.
    EXPECT_FALSE(c.IsUpToDate());
}

// Each case changes one setting after Prepare and checks whether the layout turns stale. "none" is
// the control, and the drawing's own body font is expected to leave this layout current.
TEST_F(CrtezTabeleTest, UpToDateFollowsPaperMarginsAndBodyFont)
{
    CTabela t = TabelaVisina({0.01});
    const struct
    {
        const char* izmena;
        std::function<void(CReportSettings&)> promeni;
        bool azurno;
    } slucajevi[] = {
        {"none", [](CReportSettings&) {}, true},
        {"left margin", [](CReportSettings& s) { s.SetMargin(emtLeft, s.GetMarginLeft() + 0.005); }, false},
        {"top margin", [](CReportSettings& s) { s.SetMargin(emtTop, s.GetMarginTop() + 0.005); }, false},
        {"orientation", [](CReportSettings& s) { s.SetPaperOrientation(epoLandscape); }, false},
        {"paper", [](CReportSettings& s) { s.SetPaperFormat(epsA3); }, false},
        {"body font", [](CReportSettings& s) { s.m_BojeIFontovi.m_fontTabela.m_dVisina *= 1.5; }, false},
        {"drawing body font", [](CReportSettings& s) { s.m_BojeIFontovi.m_acadFontTabela.m_dVisina *= 1.5; },
         true},
    };
    for (const auto& s : slucajevi)
    {
        // Fresh settings for each case keep the changes from adding up. IsUpToDate takes no
        // argument but has to notice edits to rs, so the same object is edited in place and is
        // declared before c to outlive it.
        CReportSettings rs;
        CCrtezTabele c;
        c.Prepare(rs, *m_pGc, t, true, true, nullptr);
        ASSERT_TRUE(c.IsUpToDate());
        s.promeni(rs);
        EXPECT_EQ(c.IsUpToDate(), s.azurno) << s.izmena;
        // Prepared again, it is up to date once more.
        c.Prepare(rs, *m_pGc, t, false, true, nullptr);
        EXPECT_TRUE(c.IsUpToDate()) << s.izmena;
    }
}

TEST_F(CrtezTabeleTest, MmToDevice)
{
    CCrtezTabele c;
    // On this sheet 10 mm are 0.01 of 0.1 m, that is 100 of 1000 pixels. The check for a positive
    // value keeps the comparisons below from passing on zeros.
    const long jedanPrema1 = m_pGc->ToDevice(m_pGc->MilimetersToMeters(10), 1);
    ASSERT_GT(jedanPrema1, 0);
    EXPECT_EQ(c.MmToDevice(*m_pGc, nullptr, 10), jedanPrema1);
    CScratchFolder folder;
    CDC stampac;
    stampac.Attach(gfx::CreatePdfPrinterDC((folder.Path() / "s.pdf").wstring(), 210, 297));
    // Never measured: ratio 1 whatever the device.
    EXPECT_EQ(c.MmToDevice(*m_pGc, &stampac, 10), jedanPrema1);

    CTabela t = TabelaVisina({0.01});
    c.Prepare(m_s, *m_pGc, t, true, true, nullptr);
    const int dpi = ::GetDeviceCaps(m_povrsina.m_hAttribDC, LOGPIXELSY);
    ASSERT_EQ(c.m_nLayoutDpiY, dpi);
    EXPECT_NEAR(c.m_dPixelsPerUnit, 10000, 1);
    EXPECT_NEAR(c.m_dUnitsPerMm, m_pGc->MilimetersToMeters(1), 1e-12);
    EXPECT_EQ(c.MmToDevice(*m_pGc, nullptr, 10), jedanPrema1);
    // Once measured, lengths scale by the printer's resolution over the layout's. With a layout at
    // 96 dpi, 100 pixels become 100 * 600 / 96 = 625; the tolerance of 1 allows for rounding to
    // whole units.
    EXPECT_NEAR(c.MmToDevice(*m_pGc, &stampac, 10), jedanPrema1 * 600.0 / dpi, 1);
}

// Left and right alignment move the anchor 0.0006 inwards from the cell's edge, 0.01 to 0.0106 and
// 0.03 to 0.0294, and take that corner's y. Centring takes the midpoint of both coordinates,
// without an inset. Values outside 0 to 2 return the left corner unchanged.
TEST(CellTextAnchor, ByAlignment)
{
    const CTacka2d levo(0.01, 0.05), desno(0.03, 0.04);
    const struct
    {
        int poravnanje;
        double x, y;
    } slucajevi[] = {{0, 0.0106, 0.05}, {1, 0.02, 0.045}, {2, 0.0294, 0.04},
                     {5, 0.01, 0.05},   {-1, 0.01, 0.05}, {3, 0.01, 0.05}};
    for (const auto& s : slucajevi)
    {
        const CTacka2d a = GetCellTextAnchor(levo, desno, s.poravnanje);
        EXPECT_NEAR(a.GetX(), s.x, 1e-12) << s.poravnanje;
        EXPECT_NEAR(a.GetY(), s.y, 1e-12) << s.poravnanje;
    }
}

// A text with the mixed-font code is placed by CMixedFont 0.6 mm further right (6 pixels) than
// the plain text at the same left anchor; a right-aligned one 0.6 mm further left.
TEST_F(CrtezTabeleTest, MixedFontTextGetsTheSecondInset)
{
    const CTacka2d sidro(0.05, 0.05);
    const int obican = LevaIvica([&] { DrawCellText(*m_pGc, L"AB", sidro, 0); });
    // LevaIvica gives -1 for an empty sheet, so the difference below means something only if the
    // plain text left ink.
    ASSERT_GE(obican, 0);
    const int mesan = LevaIvica([&] { DrawMixedFontCellText(*m_pGc, L"AB", sidro, 0); });
    EXPECT_NEAR(mesan - obican, 6, 1);
    // "#g" sends DrawCellText the mixed way.
    EXPECT_EQ(LevaIvica([&] { DrawCellText(*m_pGc, L"#gAB", sidro, 0); }),
              LevaIvica([&] { DrawMixedFontCellText(*m_pGc, L"#gAB", sidro, 0); }));
    const int desno = LevaIvica([&] { DrawCellText(*m_pGc, L"AB", sidro, 2); });
    const int mesanDesno = LevaIvica([&] { DrawMixedFontCellText(*m_pGc, L"AB", sidro, 2); });
    EXPECT_NEAR(desno - mesanDesno, 6, 1);
    // The anchor at 0.05 is pixel column 500, and right-aligned text has to begin to the left of
    // it.
    EXPECT_LT(desno, 500);
}
} // namespace
