#include "os/Folders.h"
#include "testkit/TempFolderTest.h"

namespace FoldersTests
{
namespace
{
class FoldersTest : public CTempFolderTest
{
};

TEST_F(FoldersTest, ShellFoldersComeFromTheirVariables)
{
    wchar_t path[MAX_PATH];
    std::filesystem::create_directories(Path("shell/FONTS"));
    SetEnv("STV_FOLDER_FONTS", Path("shell/FONTS/"));
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_FONTS, nullptr, SHGFP_TYPE_DEFAULT, path), S_OK);
    EXPECT_EQ(CString(path), WidePath("shell/FONTS")); // no trailing separator

    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path), S_FALSE);
    EXPECT_EQ(CString(path), WidePath("shell/APPDATA"));
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path),
              S_OK);
    EXPECT_TRUE(std::filesystem::is_directory(Path("shell/APPDATA")));

    SetEnv("STV_FOLDER_SYSTEM", "");
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_SYSTEM, nullptr, SHGFP_TYPE_DEFAULT, path), E_FAIL);
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x0005, nullptr, SHGFP_TYPE_DEFAULT, path), E_INVALIDARG);
}

TEST_F(FoldersTest, ModulesByName)
{
    EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
    HMODULE platform = GetModuleHandleW(L"ADVAPI32.DLL");
    ASSERT_NE(platform, nullptr);
    EXPECT_NE(GetProcAddress(platform, "RegDeleteKeyExW"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"libstvplatform.so"), platform);
    EXPECT_EQ(GetModuleHandleW(L"NotLoaded.dll"), nullptr);
}
} // namespace

} // namespace FoldersTests
