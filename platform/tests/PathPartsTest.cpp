// Environment expansion, path parts and file deletion.
#include "os/Files.h"
#include "testkit/TempFolderTest.h"

#include <sys/stat.h>

namespace PathPartsTests
{
namespace
{
class PathPartsTest : public CTempFolderTest
{
};

// Only names that are set are replaced; unset names and stray percent signs stay as written. The
// result counts the closing zero, hence wcslen + 1.
TEST_F(PathPartsTest, ExpandsSetVariablesOnly)
{
    SetEnv("STV_TEST_A", "/data");
    struct
    {
        const wchar_t* source;
        const wchar_t* result;
    } cases[] = {
        {L"%STV_TEST_A%/Template", L"/data/Template"},
        {L"x%STV_TEST_A%%STV_TEST_A%", L"x/data/data"},
        {L"%STV_TEST_UNSET%/a", L"%STV_TEST_UNSET%/a"},
        {L"100% sure %", L"100% sure %"},
        {L"%%", L"%%"},
        {L"", L""},
    };
    for (auto& c : cases)
    {
        // Filled beforehand so that a call that writes nothing is noticed, even for the empty
        // source.
        wchar_t out[64] = L"?";
        EXPECT_EQ(ExpandEnvironmentStringsW(c.source, out, 64), wcslen(c.result) + 1) << c.source;
        EXPECT_STREQ(out, c.result);
    }
    wchar_t small[4] = L"?";
    // "/data" needs 5 characters and the closing zero, 6 in all. The buffer of 4 is left alone and
    // the needed size is returned.
    EXPECT_EQ(ExpandEnvironmentStringsW(L"%STV_TEST_A%", small, 4), 6u);
    EXPECT_STREQ(small, L"?");
}

// Splitting and joining must give back the same path. A drive letter stays in the folder part, a
// dot in a folder name starts no extension, and only the last dot of the name does.
TEST_F(PathPartsTest, SplitsAndJoinsPaths)
{
    struct
    {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* name;
        const wchar_t* extension;
    } cases[] = {
        {L"/a/b/acad.cuix", L"/a/b/", L"acad", L".cuix"},
        {L"C:\\x\\acad", L"C:\\x\\", L"acad", L""},
        {L"/a.b/acad", L"/a.b/", L"acad", L""},
        {L"name.tar.gz", L"", L"name.tar", L".gz"},
        {L"/a/", L"/a/", L"", L""},
    };
    for (auto& c : cases)
    {
        wchar_t drive[8], folder[64], name[64], extension[16], joined[128];
        ASSERT_EQ(_wsplitpath_s(c.path, drive, 8, folder, 64, name, 64, extension, 16), 0) << c.path;
        EXPECT_STREQ(drive, L"");
        EXPECT_STREQ(folder, c.folder);
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(extension, c.extension);
        ASSERT_EQ(_wmakepath_s(joined, 128, drive, folder, name, extension), 0);
        EXPECT_STREQ(joined, c.path);
    }
    wchar_t joined[16];
    // The missing slash and dot are added: 13 characters and the closing zero fit into 16. With
    // room for 8 the call fails and leaves an empty string.
    EXPECT_EQ(_wmakepath_s(joined, 16, nullptr, L"/a", L"S7Acad", L"cui"), 0);
    EXPECT_STREQ(joined, L"/a/S7Acad.cui");
    EXPECT_EQ(_wmakepath_s(joined, 8, nullptr, L"/a", L"S7Acad", L"cui"), ERANGE);
    EXPECT_STREQ(joined, L"");
    wchar_t name[4];
    // Parts passed as null with size 0 are skipped; "longname" needs 9 places and gets 4.
    EXPECT_EQ(_wsplitpath_s(L"/a/longname", nullptr, 0, nullptr, 0, name, 4, nullptr, 0), EINVAL);
}

TEST_F(PathPartsTest, DeletesFilesButNotFoldersOrReadOnlyFiles)
{
    WriteFile(Path("f.txt"), "x");
    WriteFile(Path("ro.txt"), "x");
    // On POSIX systems the folder's permissions decide whether a file can be removed, so
    // DeleteFileW has to look at the file's own mode to refuse this one.
    chmod(Path("ro.txt").c_str(), 0444);
    std::filesystem::create_directories(Path("folder"));
    EXPECT_TRUE(DeleteFileW(WidePath("f.txt")));
    EXPECT_FALSE(std::filesystem::exists(Path("f.txt")));
    EXPECT_FALSE(DeleteFileW(WidePath("f.txt")));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFileW(WidePath("ro.txt")));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileW(WidePath("folder")));
    EXPECT_TRUE(std::filesystem::exists(Path("ro.txt")));
    EXPECT_TRUE(std::filesystem::exists(Path("folder")));
}
} // namespace

} // namespace PathPartsTests
