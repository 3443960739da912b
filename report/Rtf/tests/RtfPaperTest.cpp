// The page settings of an RTF document from the report settings' paper and margins.
#include "report/Rtf/RtfPaper.h"
#include "RtfFixture.h"

namespace RtfPaperTests
{
namespace
{
using RtfPaperTest = RtfFixture;

// A4 with every margin m, the header height h and the orientation.
CReportSettings A4(double m, double h, EPaperOrientation orientation = epoPortrait)
{
    // All lengths are in metres, and h is the header's height, which comes on top of the top
    // margin.
    CReportSettings s;
    s.m_Format.SetSize(CPaperSize(epsA4));
    s.m_Format.SetOrientation(orientation);
    s.m_Margine.SetLeft(m);
    s.m_Margine.SetRight(m);
    s.m_Margine.SetTop(m);
    s.m_Margine.SetBottom(m);
    s.m_Margine.SetHeader(h);
    return s;
}

TEST_F(RtfPaperTest, PaperMarginsAndOrientationAsWords)
{
    // One twip is 0.0254 / 1440 m. A margin of two and a half twips lies halfway between two whole
    // numbers, and the expected \margr3 shows that it rounds up.
    const double twoAndAHalfTwips = 2.5 * 0.0254 / 1440;
    CReportSettings tiny = A4(0.02, 0.015);
    // 0.0006 m is 34.02 twips, written as 34.
    tiny.m_Margine.SetLeft(0.0006);
    tiny.m_Margine.SetRight(twoAndAHalfTwips);
    CReportSettings custom = A4(0.02, 0);
    // Given as 0.1 by 0.3 and turned to landscape, the sides change places: the width becomes 0.3
    // m, 17008 twips, and the height 0.1 m, 5669 twips.
    custom.m_Format.SetSize(CPaperSize(0.1, 0.3));
    custom.m_Format.SetOrientation(epoLandscape);
    // Worked numbers for A4: 0.02 m is 1133.9 twips, written as 1134. The top margin includes the
    // header, so 0.02 + 0.015 = 0.035 m gives 1984, and without a header it stays at 1134.
    struct SCase
    {
        const char* name;
        CReportSettings settings;
        std::string bytes;
    } cases[] = {
        {"A4 portrait", A4(0.02, 0.015),
         "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1984\\margb1134\\headery1134\\footery1134"},
        {"A4 landscape", A4(0.02, 0.015, epoLandscape),
         "\\paperw16838\\paperh11906\\margl1134\\margr1134\\margt1984\\margb1134\\landscape\\headery1134\\foo"
         "tery1134"},
        {"no header", A4(0.02, 0),
         "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\headery1134\\footery1134"},
        {"small margins", tiny,
         "\\paperw11906\\paperh16838\\margl34\\margr3\\margt1984\\margb1134\\headery1134\\footery1134"},
        {"custom landscape", custom,
         "\\paperw17008\\paperh5669\\margl1134\\margr1134\\margt1134\\margb1134\\landscape\\headery1134\\foot"
         "ery1134"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRtfPaper paper(c.settings);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        EXPECT_TRUE(paper.Write(*w));
        const std::string bytes = Written(*w);
        // Compares the whole file, so the paper may write nothing beyond these words, not even a
        // group around them.
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST_F(RtfPaperTest, LengthsTheOtherElementsRead)
{
    const CRtfPaper portrait(A4(0.02, 0.015));
    // The text width is the paper less both side margins, 0.17 m here. The height also loses the
    // header: 0.297 - 0.055 = 0.242 m. The tolerance absorbs the rounding of the subtractions.
    EXPECT_NEAR(portrait.GetTextWidth(), 0.21 - 0.04, 1e-12);
    EXPECT_NEAR(portrait.GetAvailableHeight(), 0.297 - 0.02 - 0.015 - 0.02, 1e-12);
    EXPECT_DOUBLE_EQ(portrait.GetHeaderHeight(), 0.015);
    EXPECT_DOUBLE_EQ(portrait.GetHeaderTop(), 0.02);
    EXPECT_DOUBLE_EQ(portrait.GetBottom(), 0.02);
    const CRtfPaper landscape(A4(0.02, 0.015, epoLandscape));
    EXPECT_NEAR(landscape.GetTextWidth(), 0.297 - 0.04, 1e-12);
    EXPECT_NEAR(landscape.GetAvailableHeight(), 0.21 - 0.055, 1e-12);
}

TEST_F(RtfPaperTest, AFailedWordEndsTheWrite)
{
    // Landscape is used because it adds a word, so its write is tested for failure too.
    CRtfPaper paper(A4(0.02, 0.015, epoLandscape));
    // Eight words with a number (two writes each) and landscape: seventeen writes.
    for (int n = 1; n <= 17; ++n)
    {
        std::unique_ptr<CRtfWriter> w = NewWriter();
        w->FailWrites(n);
        EXPECT_FALSE(paper.Write(*w)) << n;
        w->Close();
    }
    std::unique_ptr<CRtfWriter> w = NewWriter();
    // The eighteenth write lies past the last one, so nothing fails. With the loop above this pins
    // the number of writes at exactly seventeen.
    w->FailWrites(18);
    EXPECT_TRUE(paper.Write(*w));
}

// Without a report window the built-in settings; with one, the window's.
TEST_F(RtfPaperTest, TheSettingsComeFromTheReportWindow)
{
    // Static, because a lambda without captures can reach a local variable only if it has static
    // storage.
    static CReportSettings window = A4(0.03, 0.01, epoLandscape);
    const auto before = g_pfnRtfReportSettings;
    g_pfnRtfReportSettings = nullptr;
    EXPECT_DOUBLE_EQ(CRtfPaper().GetTextWidth(), CRtfPaper(CReportSettings()).GetTextWidth());
    // A hook that is set but returns null must give the same built-in settings as no hook at all.
    g_pfnRtfReportSettings = []() -> const CReportSettings* { return nullptr; };
    EXPECT_DOUBLE_EQ(CRtfPaper().GetTextWidth(), CRtfPaper(CReportSettings()).GetTextWidth());
    g_pfnRtfReportSettings = []() -> const CReportSettings* { return &window; };
    EXPECT_NEAR(CRtfPaper().GetTextWidth(), 0.297 - 0.06, 1e-12);
    // RtfFixture does not restore this hook, so the test has to. The checks above are EXPECT and
    // not ASSERT, so a failed one still lets control reach this line.
    g_pfnRtfReportSettings = before;
}
} // namespace
} // namespace RtfPaperTests
