#include "hostcadsvc/FontManager.h"
#include "os/CodePage.h"
#include "testkit/FontFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>

namespace FontManagerTests
{
namespace
{
namespace fs = std::filesystem;

class FontManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "stv-fonts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_dc = CreateCompatibleDC(nullptr);
        setenv("STV_FOLDER_FONTS", (m_dir / "fonts").c_str(), 1);
        setenv("STV_HOST_SUPPORT_PATH", (m_dir / "Shx").c_str(), 1);
    }
    void TearDown() override
    {
        DeleteDC(m_dc);
        unsetenv("STV_FOLDER_FONTS");
        unsetenv("STV_HOST_SUPPORT_PATH");
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    void Touch(const std::string& relative)
    {
        fs::create_directories((m_dir / relative).parent_path());
        std::ofstream(m_dir / relative) << "shapes";
    }
    CString Wide(const std::string& relative) const
    {
        return CString(os::Utf8ToWide((m_dir / relative).string()));
    }

    static int Offer(CFontManager& manager, const wchar_t* face, DWORD type = TRUETYPE_FONTTYPE)
    {
        LOGFONTW lf{};
        lf.lfHeight = 16;
        wcscpy(lf.lfFaceName, face);
        return CFontManager::EnumFontProc(&lf, nullptr, type, (LPARAM)&manager);
    }

    fs::path m_dir;
    HDC m_dc = nullptr;
};

TEST_F(FontManagerTest, ListsTheTrueTypeFontsOfTheContextWithTheirClass)
{
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "DejaVuSans.ttf"})
        ASSERT_TRUE(test_fonts::Link(m_dir / "fonts", file)) << file;
    test_fonts::WriteBitmapFont(m_dir / "fonts", "StvBitmap");
    Touch("Shx/liberation sans.SHX");

    CFontManager manager;
    EXPECT_FALSE(manager.IsInitialized());
    manager.Initialize(m_dc);
    EXPECT_TRUE(manager.IsInitialized());
    ASSERT_EQ(manager.Count(), 2); // the bitmap font is left out, each face once
    int dejaVu = manager.Find(L"DejaVu Sans"), liberation = manager.Find(L"Liberation Sans");
    ASSERT_GE(dejaVu, 0);
    ASSERT_GE(liberation, 0);
    EXPECT_EQ(manager.FindCI(L"StvBitmap"), -1);
    EXPECT_EQ(manager.Class(dejaVu), eFontTrueType);
    EXPECT_EQ(manager.Class(liberation), eFontShx);
    EXPECT_STREQ(manager.Logfont(liberation).lfFaceName, L"Liberation Sans");
    EXPECT_EQ(manager.Logfont(liberation).lfWeight, FW_NORMAL);
    ASSERT_EQ(manager.ShxFolderCount(), 1);
    EXPECT_EQ(manager.ShxFolder(0), Wide("Shx/"));

    // Initialised once: another context with other fonts changes nothing.
    ASSERT_TRUE(test_fonts::Link(m_dir / "other", "DejaVuSans-Bold.ttf"));
    test_fonts::Link(m_dir / "other", "LiberationSans-Regular.ttf");
    setenv("STV_FOLDER_FONTS", (m_dir / "other").c_str(), 1);
    HDC other = CreateCompatibleDC(nullptr);
    manager.Initialize(other);
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.Find(L"DejaVu Sans"), dejaVu);

    manager.Uninitialize();
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_EQ(manager.ShxFolderCount(), 0);
    EXPECT_EQ(manager.Find(L"DejaVu Sans"), -1);
    EXPECT_EQ(manager.FindCI(L"dejavu sans"), -1);
    manager.Initialize(other);
    EXPECT_EQ(manager.Count(), 2);
    DeleteDC(other);
}

TEST_F(FontManagerTest, OnlyBitmapFontsLeaveItEmptyButInitialised)
{
    test_fonts::WriteBitmapFont(m_dir / "fonts", "StvBitmap");
    CFontManager manager;
    manager.Initialize(m_dc);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FontManagerTest, FacesByNameWithAndWithoutLetterCase)
{
    CFontManager manager;
    EXPECT_EQ(Offer(manager, L"Arial"), 1);
    EXPECT_EQ(Offer(manager, L"Courier", RASTER_FONTTYPE), 1);
    EXPECT_EQ(Offer(manager, L"Printer", DEVICE_FONTTYPE), 1);
    EXPECT_EQ(Offer(manager, L"Verdana"), 1);
    EXPECT_EQ(Offer(manager, L"Arial"), 1);
    ASSERT_EQ(manager.Count(), 3); // the duplicate is listed twice
    EXPECT_EQ(manager.Name(0), CString(L"Arial"));
    EXPECT_EQ(manager.Name(2), CString(L"Arial"));

    struct SCase
    {
        const wchar_t* name;
        int find, findCI;
    } cases[] = {
        {L"Arial", 2, 2}, // the later index
        {L"arial", -1, 2}, {L"VERDANA", -1, 1}, {L"Verdana", 1, 1}, {L"Courier", -1, -1}, {L"", -1, -1},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(manager.Find(c.name), c.find) << os::WideToUtf8(c.name);
        EXPECT_EQ(manager.FindCI(c.name), c.findCI) << os::WideToUtf8(c.name);
    }
}

TEST_F(FontManagerTest, ShxFoldersAreKeptOnceIgnoringLetterCase)
{
    Touch("Shx/isocp.shx");
    Touch("SHX/romans.shx");
    Touch("fonts2/txt.shx");
    setenv("STV_HOST_SUPPORT_PATH",
           ((m_dir / "Shx").string() + ";" + (m_dir / "SHX").string() + ";" + (m_dir / "fonts2").string())
               .c_str(),
           1);
    CFontManager manager;
    for (const wchar_t* face : {L"ISOCP", L"Verdana", L"romans", L"Txt", L"isocp"})
        Offer(manager, face);
    EXPECT_EQ(manager.Class(0), eFontShx);
    EXPECT_EQ(manager.Class(1), eFontTrueType);
    EXPECT_EQ(manager.Class(2), eFontShx);
    ASSERT_EQ(manager.ShxFolderCount(), 2);
    EXPECT_EQ(manager.ShxFolder(0), Wide("Shx/"));
    EXPECT_EQ(manager.ShxFolder(1), Wide("fonts2/"));
}
} // namespace

} // namespace FontManagerTests
