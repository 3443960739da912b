#include "coresvc/Path.h"
#include "coresvc/RegistryNames.h"
#include "os/Folders.h"
#include "testkit/TempFolderTest.h"

namespace PathTests
{
namespace
{
class PathTest : public CTempFolderTest
{
protected:
    // The folder a variable names, made to exist.
    std::string Shell(const char* name)
    {
        std::string folder = Path(std::string("shell/") + name);
        std::filesystem::create_directories(folder);
        return folder;
    }
    static CString Wide(const std::string& s) { return CString(os::Utf8ToWide(s)); }
    // A folder with its separator, written without "." and "..".
    static CString Canonical(const CString& folder)
    {
        if (folder.IsEmpty() || folder[folder.GetLength() - 1] != L'/') return L"<not a folder>";
        return Wide(std::filesystem::canonical(os::WideToUtf8(folder.Str())).string() + "/");
    }
    static std::string Bin() { return std::filesystem::canonical(STV_BIN_DIR).string(); }
};

TEST_F(PathTest, AddFolderAppendsANameAndASeparator)
{
    CPath path;
    path.m_strPath = L"/data/";
    EXPECT_TRUE(path.AddFolder(L"Torvanex"));
    EXPECT_TRUE(path.AddFolder(L"Stavrix7 (A10.x64)"));
    EXPECT_EQ(path.m_strPath, L"/data/Torvanex/Stavrix7 (A10.x64)/");
    for (const wchar_t* bad : {L"", L"a\\b", L"a/b", L"c:", L"*", L"a?", L"\"q\"", L"<", L">", L"a|b"})
    {
        EXPECT_FALSE(path.AddFolder(bad)) << os::WideToUtf8(bad);
        EXPECT_EQ(path.m_strPath, L"/data/Torvanex/Stavrix7 (A10.x64)/");
    }
}

TEST_F(PathTest, ValuesOutsideTheTableGiveNothing)
{
    EXPECT_TRUE(CPath((EStdPath)9).m_strPath.IsEmpty());
    EXPECT_TRUE(CPath((EStdPath)-1).m_strPath.IsEmpty());
    CPath path;
    path.m_strPath = L"/kept/";
    EXPECT_FALSE(path.SetStdPath((EStdPath)8));
    EXPECT_EQ(path.m_strPath, L"/kept/");
}

TEST_F(PathTest, ShellFolders)
{
    struct
    {
        EStdPath path;
        const char* variable;
    } cases[] = {
        {eStdPath_ProgramFiles, "PROGRAM_FILES"},
        {eStdPath_Windows, "WINDOWS"},
        {eStdPath_System, "SYSTEM"},
        {eStdPath_StartPrograms, "COMMON_PROGRAMS"},
        {eStdPath_AppData, "APPDATA"},
        {eStdPath_Fonts, "FONTS"},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(CPath(c.path).m_strPath.IsEmpty()) << c.variable; // the folder does not exist
        std::string folder = Shell(c.variable);
        EXPECT_EQ(CPath(c.path).m_strPath, Wide(folder + "/")) << c.variable;
    }
}

TEST_F(PathTest, StartMenuFallsBackToTheUsersProgramsWhenTheCommonOnesCannotBeHad)
{
    std::string programs = Shell("PROGRAMS");
    SetEnv("STV_FOLDER_COMMON_PROGRAMS", "");
    EXPECT_EQ(CPath(eStdPath_StartPrograms).m_strPath, Wide(programs + "/"));
    SetEnv("STV_FOLDER_PROGRAMS", "");
    EXPECT_TRUE(CPath(eStdPath_StartPrograms).m_strPath.IsEmpty());
}

TEST_F(PathTest, ModuleFolders)
{
    std::string exe = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(CPath(eStdPath_Program).m_strPath, Wide(exe));
    EXPECT_EQ(GetModuleFolder(AfxGetInstanceHandle()), Wide(exe));

    ASSERT_FALSE(Bin().empty());
    EXPECT_EQ(Canonical(GetExePath()), Wide(Bin() + "/"));
    EXPECT_EQ(GetModuleFolder(), GetExePath());

    // The plug-in's folder, once the plug-in is loaded.
    CPath plugin;
    if (!GetModuleHandleW(L"Stavrix7.arx"))
    {
        EXPECT_FALSE(plugin.SetStdPath(eStdPath_Stavrix7));
    }
    HMODULE module = LoadLibraryW(Wide(Bin() + "/Stavrix7.so"));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(plugin.SetStdPath(eStdPath_Stavrix7));
    EXPECT_EQ(Canonical(plugin.m_strPath), Wide(Bin() + "/"));
    FreeLibrary(module);
}

TEST_F(PathTest, LocalPathIsTheStoredSetting)
{
    EXPECT_EQ(GetLocalPath(), L"");
    SetText(HKEY_LOCAL_MACHINE, gstrProductKey + L"\\Path", L"LocalPath", L"/home/u/local/");
    EXPECT_EQ(GetLocalPath(), L"/home/u/local/");
    SetText(HKEY_CURRENT_USER, gstrProductKey + L"\\Path", L"LocalPath", L"/mine/");
    EXPECT_EQ(GetLocalPath(), L"/mine/");
}
} // namespace

} // namespace PathTests
