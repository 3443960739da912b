#include "report/SpecGeom/SketchText.h"
#include "settings/AcadTextStyle.h"
#include "settings/SettingsDocumentInterface.h"

#include <gtest/gtest.h>

namespace SketchTextTests
{
namespace
{
TEST(SketchText, NumbersThatReadAsOthersUpsideDownGetAPeriod)
{
    // Marked are numbers of one to three digits, all 6 or 9, that turn into another number: 66
    // reads as 99. 69 turned over is still 69 and stays bare, as do four digits, even 9999.
    const struct
    {
        const wchar_t* text;
        const wchar_t* marked;
    } cases[] = {
        {L"6", L"6."},     {L"9", L"9."},     {L"66", L"66."},   {L"99", L"99."},   {L"666", L"666."},
        {L"669", L"669."}, {L"696", L"696."}, {L"699", L"699."}, {L"966", L"966."}, {L"969", L"969."},
        {L"996", L"996."}, {L"999", L"999."}, {L"69", L"69"},    {L"96", L"96"},    {L"6969", L"6969"},
        {L"6.5", L"6.5"},  {L"6.", L"6."},    {L"8", L"8"},      {L"", L""},        {L"9999", L"9999"},
        {L" 9", L" 9"},
    };
    for (const auto& c : cases)
    {
        CString s = c.text;
        MarkUpsideDownNumber(s);
        EXPECT_STREQ(c.marked, s.GetString()) << s.GetString();
        // Marking twice changes nothing more.
        MarkUpsideDownNumber(s);
        EXPECT_STREQ(c.marked, s.GetString());

        // This overload writes the period into the caller's array, which must have room for it.
        wchar_t buffer[8] = {};
        wcscpy(buffer, c.text);
        MarkUpsideDownNumber(buffer);
        EXPECT_STREQ(c.marked, buffer);
    }
    // The cast picks the array overload, which must accept null.
    MarkUpsideDownNumber(static_cast<wchar_t*>(nullptr));
}

// The group marker is read within the line's length, whatever follows it in memory.
TEST(SketchText, GroupMarkerGivesTheNumberAndWhereTheTextStarts)
{
    // The characters taken after the first $, the closing $ included, come to at most half the
    // length. With "$12$ab" and length 6 that is three, so the closing $ is reached and becomes
    // the period. With "$12$a" and length 5 it is two, so the number stays "12" and the rest
    // starts at the $.
    const struct
    {
        const wchar_t* line;
        int length;
        const wchar_t* number;
        int rest;
    } cases[] = {
        {L"$2$text", 7, L"2.", 3},
        {L"$12$ab", 6, L"12.", 4},
        {L"$$text", 6, L".", 2},
        // The number takes no more characters than are left after it.
        {L"$2$", 3, L"2", 2},
        {L"$12$a", 5, L"12", 3},
        {L"$7", 2, L"7", 2},
        {L"$123", 4, L"12", 3},
        {L"$1234", 5, L"12", 3},
        {L"$", 1, L"", 1},
        // The length ends the line, not the terminator.
        {L"$2$text", 2, L"2", 2},
        {L"$2$text", 4, L"2.", 3},
        {L"text", 4, L"", 0},
        {L"#$2$", 4, L"", 0},
        {L"", 0, L"", 0},
    };
    for (const auto& c : cases)
    {
        // The old value shows that number is emptied when the line has no marker.
        CString number = L"old";
        EXPECT_EQ(c.rest, SplitGroupMarker(c.line, c.length, number)) << c.line << " " << c.length;
        EXPECT_STREQ(c.number, number.GetString()) << c.line << " " << c.length;
    }
    CString number;
    EXPECT_EQ(0, SplitGroupMarker(nullptr, 3, number));
    EXPECT_EQ(0, SplitGroupMarker(L"$2$", -1, number));
}

TEST(SketchText, ShapeBoxIsASeventeenthHighAndKeepsNarrowShapesInProportion)
{
    // The full box width is the width less 2.2 text heights, and the height is 0.17 of that: 1000
    // - 22 = 978 and 978 * 0.17 = 166.26. A shape narrower than that box keeps the height and gets
    // dx / dy of it as width.
    const struct
    {
        double dx, dy, width, textHeight, boxWidth, boxHeight;
    } cases[] = {
        {100, 10, 1000, 10, 978, 166.26},
        {10, 10, 1000, 10, 166.26, 166.26},
        {10, 1, 100, 40, 12, 2.04},
        // Just wider and just narrower than 1 / 0.17 of the height.
        {100 / 0.17, 100, 1000, 10, 978, 166.26},
        {100 / 0.17 - 1, 100, 1000, 10, (100 / 0.17 - 1) / 100 * 166.26, 166.26},
    };
    for (const auto& c : cases)
    {
        double w = 0, h = 0;
        FitShapeBox(c.dx, c.dy, c.width, c.textHeight, w, h);
        EXPECT_NEAR(c.boxWidth, w, 1e-9) << c.dx << " x " << c.dy;
        EXPECT_NEAR(c.boxHeight, h, 1e-9) << c.dx << " x " << c.dy;
    }
}

// The sketches' text style is a font of the document.
epgFont gDocumentFont;
// The factory makes a new object on each call, so the font is kept outside the class to outlive
// it. The style number is ignored.
class CDocument : public ASettingsDocumentInterface
{
public:
    double GetKolikoJeMetaraACADUnit() const override { return 0.01; }
    double GetRazmera() const override { return 50.0; }
    epgFont GetFont(int) override { return gDocumentFont; }
    void SetFont(int, const epgFont& font) override { gDocumentFont = font; }
};

class SketchTextFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASettingsDocumentInterface::RegisterFactory([]() -> ASettingsDocumentInterface*
                                                    { return new CDocument; });
    }
    void TearDown() override { ASettingsDocumentInterface::RegisterFactory(nullptr); }
    void Set(int bold, int italic, int underlined)
    {
        epgFont font;
        font.m_strImeFonta = L"Arial";
        font.m_bPodebljan = bold;
        font.m_bKurziv = italic;
        font.m_bPodvucen = underlined;
        SetSettingsFont(ES4StilTeksta(14), font);
    }
};

TEST_F(SketchTextFont, TextIsWrappedInTheStylesFontGroup)
{
    Set(0, 1, 0);
    EXPECT_STREQ(L"{\\fArial|b0|i1|c0|p0;I-1}", FormatSketchMText(L"I-1").GetString());
    Set(1, 0, 1);
    EXPECT_STREQ(L"{\\fArial|b1|i0|c0|p0;\\LI-1}", FormatSketchMText(L"I-1").GetString());
    // Typed text never closes the group or starts a code.
    Set(0, 0, 0);
    EXPECT_STREQ(L"{\\fArial|b0|i0|c0|p0;a\\\\P\\{b\\}}", FormatSketchMText(L"a\\P{b}").GetString());
    EXPECT_STREQ(L"{\\fArial|b0|i0|c0|p0;}", FormatSketchMText(nullptr).GetString());
    // Long texts are not cut.
    const CString longText(std::wstring(3000, L'x').c_str());
    // The 22 are the 21 characters from the opening brace to the semicolon, and the closing brace.
    EXPECT_EQ(3000 + 22, FormatSketchMText(longText).GetLength());
}
} // namespace
} // namespace SketchTextTests
