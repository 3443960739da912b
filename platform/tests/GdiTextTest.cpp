#include "gfx/CDC.h"
#include "host/AcGiTextStyle.h"
#include "testkit/FontFolder.h"
#include "testkit/TempFolderTest.h"

#include <chrono>
#include <cwchar>
#include <filesystem>
#include <thread>

namespace GdiTextTests
{
namespace
{
class GdiTextTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_fonts = Path("shell/FONTS");
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "DejaVuSans.ttf",
                                 "DejaVuSans-Bold.ttf"})
            ASSERT_TRUE(test_fonts::Link(m_fonts, file)) << file;
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
    }

    // Selects a new font of the face and height; the fixture keeps it.
    void Select(const wchar_t* face, LONG height, LONG weight = FW_NORMAL)
    {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfWeight = weight;
        wcscpy(lf.lfFaceName, face);
        m_font.push_back(std::make_unique<CFont>());
        m_font.back()->CreateFontIndirect(&lf);
        m_dc.SelectObject(m_font.back().get());
    }

    std::string m_fonts;
    std::vector<std::unique_ptr<CFont>> m_font;
    CDC m_dc;
};

struct SListed
{
    std::wstring face;
    DWORD type;
    LONG weight;
};

int CALLBACK Collect(const LOGFONTW* lf, const TEXTMETRICW* tm, DWORD type, LPARAM lParam)
{
    EXPECT_EQ(lf->lfHeight, tm->tmHeight);
    EXPECT_EQ(tm->tmHeight, tm->tmAscent + tm->tmDescent);
    auto* listed = (std::vector<SListed>*)lParam;
    listed->push_back({lf->lfFaceName, type, lf->lfWeight});
    return listed->size() < 99 ? 1 : 0;
}

TEST_F(GdiTextTest, MetricsFollowTheFontFilesAndTheRequestedHeight)
{
    struct SCase
    {
        const wchar_t* face;
        LONG height;
        LONG ascent, descent, internalLeading;
    } cases[] = {
        {L"Arial", -100, 91, 21, 12},           // Liberation Sans: the metrics of Arial
        {L"Arial", 112, 91, 21, 12},            // a positive height is the cell height
        {L"Times New Roman", -100, 93, 24, 17}, // every other face: DejaVu Sans
        {L"Symbol", -100, 93, 24, 17},
    };
    for (const SCase& c : cases)
    {
        Select(c.face, c.height);
        TEXTMETRICW tm;
        ASSERT_TRUE(m_dc.GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmAscent, c.ascent) << c.face << " " << c.height;
        EXPECT_EQ(tm.tmDescent, c.descent) << c.face;
        EXPECT_EQ(tm.tmHeight, c.ascent + c.descent) << c.face;
        EXPECT_EQ(tm.tmInternalLeading, c.internalLeading) << c.face;
    }

    // Heights of any size give metrics that fit their fields.
    Select(L"Arial", -2000000000);
    TEXTMETRICW huge;
    ASSERT_TRUE(m_dc.GetTextMetrics(&huge));
    EXPECT_GT(huge.tmHeight, huge.tmAscent);
    EXPECT_GT(huge.tmAscent, 1 << 25);

    Select(L"Arial", -100);
    EXPECT_EQ(m_dc.GetTextExtent(L"Wi"), CSize(94 + 22, 112)); // Arial's advances
    EXPECT_EQ(m_dc.GetTextExtent(L""), CSize(0, 112));
    Select(L"Arial", -100, FW_BOLD);
    EXPECT_GT(m_dc.GetTextExtent(L"Wi").cx, 116);

    // Without fonts in the fonts folder the text still has plain metrics.
    SetEnv("STV_FOLDER_FONTS", Path("nofonts"));
    Select(L"Arial", -100);
    EXPECT_EQ(m_dc.GetTextExtent(L"Wi"), CSize(100, 100));
}

// Resolved fonts and extents are kept per fonts folder: another folder is seen by the next call,
// files added to or taken from the folder (or a folder below it) a moment later.
TEST_F(GdiTextTest, ChangesOfTheFontsFolderReachTheNextText)
{
    const std::filesystem::path folder = Path("shell/CHANGING");
    std::filesystem::create_directories(folder / "sub");
    SetEnv("STV_FOLDER_FONTS", folder.string());
    const CSize plain(100, 100), arial(94 + 22, 112);
    auto extent = [&](LONG weight)
    {
        Select(L"Arial", -100, weight);
        return m_dc.GetTextExtent(L"Wi");
    };
    auto later = [&](LONG weight)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return extent(weight);
    };
    EXPECT_EQ(extent(FW_NORMAL), plain);
    ASSERT_TRUE(test_fonts::Link(folder / "sub", "LiberationSans-Regular.ttf"));
    EXPECT_EQ(later(FW_NORMAL), arial);
    EXPECT_EQ(extent(FW_BOLD), arial); // no bold file yet: the regular one
    ASSERT_TRUE(test_fonts::Link(folder / "sub", "LiberationSans-Bold.ttf"));
    EXPECT_GT(later(FW_BOLD).cx, arial.cx);
    std::filesystem::remove(folder / "sub/LiberationSans-Regular.ttf");
    std::filesystem::remove(folder / "sub/LiberationSans-Bold.ttf");
    EXPECT_EQ(later(FW_NORMAL), plain);

    // Another folder, at once; and back to the first, which has no fonts.
    SetEnv("STV_FOLDER_FONTS", m_fonts);
    EXPECT_EQ(extent(FW_NORMAL), arial);
    SetEnv("STV_FOLDER_FONTS", folder.string());
    EXPECT_EQ(extent(FW_NORMAL), plain);
}

// Without the full log a device context keeps its latest texts, not every text it ever drew.
TEST_F(GdiTextTest, TheTextLogKeepsTheLatestTexts)
{
    Select(L"Arial", -10);
    const size_t drawn = gfx::kTextLogLimit * 2 + 5;
    for (size_t i = 0; i < drawn; ++i)
        m_dc.TextOut(0, 0, std::to_wstring(i).c_str());
    std::vector<gfx::STextOut> calls = gfx::TextOutCalls(m_dc);
    ASSERT_GE(calls.size(), gfx::kTextLogLimit / 2);
    ASSERT_LE(calls.size(), gfx::kTextLogLimit);
    for (size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(calls[i].text, std::to_wstring(drawn - calls.size() + i));

    // The full log keeps all.
    CDC logged;
    ASSERT_TRUE(logged.CreateCompatibleDC(nullptr));
    gfx::LogOutputCalls(logged, TRUE);
    for (size_t i = 0; i < drawn; ++i)
        logged.TextOut(0, 0, L"x");
    EXPECT_EQ(gfx::TextOutCalls(logged).size(), drawn);
}

TEST_F(GdiTextTest, SymbolFaceShowsGreekLetters)
{
    Select(L"Tahoma", -100);
    const int omega = m_dc.GetTextExtent(L"\u03A9").cx, latinW = m_dc.GetTextExtent(L"W").cx;
    ASSERT_NE(omega, latinW);
    Select(L"Symbol", -100);
    EXPECT_EQ(m_dc.GetTextExtent(L"W").cx, omega);
    EXPECT_EQ(m_dc.GetTextExtent(L"\xF057").cx, omega); // the same character in the private range
}

TEST_F(GdiTextTest, EnumerationListsEachFaceOnceWithItsFontType)
{
    test_fonts::WriteBitmapFont(m_fonts, "StvBitmap");
    std::vector<SListed> listed;
    EXPECT_EQ(EnumFontsW(m_dc, nullptr, Collect, (LPARAM)&listed), 1);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].face, L"DejaVu Sans");
    EXPECT_EQ(listed[0].type, (DWORD)TRUETYPE_FONTTYPE);
    EXPECT_EQ(listed[0].weight, FW_NORMAL); // the regular one stands for the face
    EXPECT_EQ(listed[1].face, L"Liberation Sans");
    EXPECT_EQ(listed[2].face, L"StvBitmap");
    EXPECT_EQ(listed[2].type, (DWORD)RASTER_FONTTYPE);
    std::vector<SListed> families;
    LOGFONTW any{};
    EXPECT_EQ(EnumFontFamiliesExW(m_dc, &any, Collect, (LPARAM)&families, 0), 1);
    EXPECT_EQ(families.size(), listed.size());

    listed.clear();
    EnumFontsW(m_dc, L"liberation sans", Collect, (LPARAM)&listed);
    ASSERT_EQ(listed.size(), 2u); // every font of a named face
    EXPECT_EQ(listed[0].weight, FW_NORMAL);
    EXPECT_EQ(listed[1].weight, FW_BOLD);

    listed.assign(98, {});
    EXPECT_EQ(EnumFontsW(m_dc, nullptr, Collect, (LPARAM)&listed), 0); // the callback stops it
    EXPECT_EQ(listed.size(), 99u);
}

struct SFamily
{
    std::wstring face;
    BYTE pitchAndFamily;
};

int CALLBACK FirstFamily(const LOGFONTW* lf, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    *(SFamily*)lParam = {lf->lfFaceName, lf->lfPitchAndFamily};
    return 0;
}

// Families come from the face's name; Arial, drawn with Liberation Sans, answers under its own
// name only when asked by name, and a face that is not installed answers nothing.
TEST_F(GdiTextTest, FamilyEnumerationByNameGivesPitchAndFamily)
{
    ASSERT_TRUE(test_fonts::Link(m_fonts, "DejaVuSansMono.ttf"));
    ASSERT_TRUE(test_fonts::Link(m_fonts, "LiberationSerif-Regular.ttf"));
    test_fonts::WriteBitmapFont(m_fonts, "StvBitmap");
    struct SCase
    {
        const wchar_t* asked;
        const wchar_t* face; // empty: nothing answers
        BYTE pitchAndFamily;
    } cases[] = {
        {L"Arial", L"Arial", FF_SWISS | VARIABLE_PITCH},
        {L"arial", L"Arial", FF_SWISS | VARIABLE_PITCH},
        {L"Liberation Sans", L"Liberation Sans", FF_SWISS | VARIABLE_PITCH},
        {L"DejaVu Sans", L"DejaVu Sans", FF_SWISS | VARIABLE_PITCH},
        {L"Liberation Serif", L"Liberation Serif", FF_ROMAN | VARIABLE_PITCH},
        {L"DejaVu Sans Mono", L"DejaVu Sans Mono", FF_MODERN | FIXED_PITCH},
        {L"StvBitmap", L"StvBitmap", FF_DONTCARE | FIXED_PITCH},
        {L"Tahoma", L"", 0},
        {L"No Such Face", L"", 0},
    };
    for (const SCase& c : cases)
    {
        LOGFONTW asked{};
        wcscpy(asked.lfFaceName, c.asked);
        SFamily found{L"", 0};
        EnumFontFamiliesExW(m_dc, &asked, FirstFamily, (LPARAM)&found, 0);
        EXPECT_EQ(found.face, c.face) << c.asked;
        EXPECT_EQ(found.pitchAndFamily, c.pitchAndFamily) << c.asked;
    }
    // Every face is listed once under its own name: Arial is not among them.
    std::vector<SListed> all;
    EnumFontsW(m_dc, nullptr, Collect, (LPARAM)&all);
    for (const SListed& l : all)
        EXPECT_NE(l.face, L"Arial");
}

TEST(CFontTest, PointFontOfARecordKeepsItsFaceAndScalesItsHeight)
{
    LOGFONTW record{};
    record.lfHeight = 90; // tenths of a point
    record.lfWeight = FW_BOLD;
    wcscpy(record.lfFaceName, L"Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreatePointFontIndirect(&record));
    LOGFONTW made{};
    font.GetLogFont(&made);
    EXPECT_EQ(made.lfHeight, -12);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(std::wstring(made.lfFaceName), L"Liberation Sans");
}

TEST_F(GdiTextTest, TextOutIsRecordedWithFontAndAlignment)
{
    HGDIOBJ defaultFont = GetCurrentObject(m_dc, OBJ_FONT);
    ASSERT_NE(defaultFont, nullptr);
    EXPECT_EQ(m_dc.GetTextAlign(), (UINT)(TA_TOP | TA_LEFT));
    Select(L"Arial", -20);
    EXPECT_EQ(m_dc.SelectObject(m_font.back().get())->m_hObject, m_font.back()->m_hObject);
    EXPECT_EQ(m_dc.SetTextAlign(TA_BOTTOM), (UINT)(TA_TOP | TA_LEFT));
    m_dc.TextOut(10, 20, L"Text");
    SelectObject(m_dc, defaultFont);
    m_dc.SetTextAlign(TA_TOP);
    m_dc.TextOut(1, 2, L"Rest", 2);

    std::vector<gfx::STextOut> calls = gfx::TextOutCalls(m_dc);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].x, 10);
    EXPECT_EQ(calls[0].y, 20);
    EXPECT_EQ(calls[0].text, L"Text");
    EXPECT_STREQ(calls[0].font.lfFaceName, L"Arial");
    EXPECT_EQ(calls[0].font.lfHeight, -20);
    EXPECT_EQ(calls[0].align, (UINT)TA_BOTTOM);
    EXPECT_EQ(calls[1].text, L"Re");
    EXPECT_STREQ(calls[1].font.lfFaceName, L"System");
    EXPECT_FALSE(DeleteObject(defaultFont));
}

// A text style measures with the font of its file: the text size is the height, the width grows
// with the size, the x scale and the characters measured.
TEST_F(GdiTextTest, TextStyleExtentsFollowItsFontSizeAndScale)
{
    AcGiTextStyle stil;
    stil.setFileName(L"C:/Fonts/arial.ttf");
    stil.setTextSize(2);
    const AcGePoint2d m = stil.extents(L"MMMM", true, -1, false);
    EXPECT_EQ(m.y, 2);
    EXPECT_GT(m.x, stil.extents(L"iiii", true, -1, false).x);
    EXPECT_NEAR(stil.extents(L"MMMM", true, 2, false).x, m.x / 2, 1e-9);
    EXPECT_EQ(stil.extents(L"MMMM", false, 99, true).x, m.x);
    EXPECT_EQ(stil.extents(L"MMMM", true, 0, false).x, 0);
    EXPECT_EQ(stil.extents(nullptr, true, -1, false).x, 0);
    // Another face measures otherwise.
    AcGiTextStyle txt = stil;
    txt.setFileName(L"txt");
    EXPECT_NE(txt.extents(L"MMMM", true, -1, false).x, m.x);

    stil.setTextSize(4);
    EXPECT_NEAR(stil.extents(L"MMMM", true, -1, false).x, 2 * m.x, 1e-9);
    stil.setXScale(0.5);
    EXPECT_NEAR(stil.extents(L"MMMM", true, -1, false).x, m.x, 1e-9);

    // Every character of the fixed-metrics face is half an em wide.
    AcGiTextStyle fiksni;
    fiksni.setFileName(L"Fixed Metrics");
    fiksni.setTextSize(10);
    EXPECT_EQ(fiksni.extents(L"CLX 8", true, -1, false).x, 25);
}
} // namespace

} // namespace GdiTextTests
