#include "classlib/CFile.h"
#include "os/Files.h"
#include "os/PathName.h"
#include "testkit/TempFolderTest.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace FilesTests
{
namespace
{
class FilesTest : public CTempFolderTest
{
protected:
    std::string Make(const std::string& name, const std::string& content = "", time_t written = 1000000)
    {
        std::string path = Path(name);
        WriteFile(path, content);
        timespec times[2] = {{written, 0}, {written, 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    }
    std::vector<std::string> Find(const std::string& pattern)
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW(WidePath(pattern), &data);
        if (find == INVALID_HANDLE_VALUE) return names;
        do
            names.push_back(os::WideToUtf8(data.cFileName));
        while (FindNextFileW(find, &data));
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_MORE_FILES);
        FindClose(find);
        return names;
    }
};

TEST_F(FilesTest, FindMatchesWildcardsWithoutRegardToCase)
{
    Make("d/abc.txt");
    Make("d/ABD.TXT");
    Make("d/abc");
    Make("d/x.png");
    using V = std::vector<std::string>;
    struct
    {
        const char* pattern;
        V names;
    } cases[] = {
        {"d/*", {".", "..", "abc", "abc.txt", "ABD.TXT", "x.png"}},
        {"d/*.*", {".", "..", "abc", "abc.txt", "ABD.TXT", "x.png"}},
        {"d/ab?.txt", {"abc.txt", "ABD.TXT"}},
        {"d\\*.PNG", {"x.png"}},
        {"d/abc", {"abc"}},
        {"d/*c*", {"abc", "abc.txt"}},
        {"d/none*", {}},
        {"missing/*", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.pattern), c.names) << c.pattern;
}

TEST_F(FilesTest, FileTimesCountFrom1601)
{
    std::string path = Make("f", "", 1);
    HANDLE h = CreateFileW(WidePath("f"), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME written;
    ASSERT_TRUE(GetFileTime(h, nullptr, nullptr, &written));
    CloseHandle(h);
    uint64_t ticks = ((uint64_t)written.dwHighDateTime << 32) | written.dwLowDateTime;
    EXPECT_EQ(ticks, (11644473600ull + 1) * 10000000ull);
    FILETIME later = {written.dwLowDateTime + 1, written.dwHighDateTime};
    EXPECT_EQ(CompareFileTime(&written, &later), -1);
    EXPECT_EQ(CompareFileTime(&later, &written), 1);
    EXPECT_EQ(CompareFileTime(&written, &written), 0);

    std::filesystem::create_directories(Path("folder"));
    for (const char* bad : {"missing", "folder", "no/such/file"})
        EXPECT_EQ(CreateFileW(WidePath(bad), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
                  INVALID_HANDLE_VALUE);
}

TEST_F(FilesTest, CopyCodesAndWhatTheCopyKeeps)
{
    std::string source = Make("source", "data", 2000000);
    chmod(source.c_str(), 0444);
    struct
    {
        const char* target;
        BOOL failIfExists;
        DWORD error;
    } failures[] = {
        {"existing", TRUE, ERROR_FILE_EXISTS},
        {"readonly", FALSE, ERROR_ACCESS_DENIED},
        {"no/folder/target", FALSE, ERROR_PATH_NOT_FOUND},
    };
    Make("existing", "old");
    Make("readonly", "old");
    chmod(Path("readonly").c_str(), 0444);
    for (const auto& f : failures)
    {
        EXPECT_FALSE(CopyFileW(WidePath("source"), WidePath(f.target), f.failIfExists)) << f.target;
        EXPECT_EQ(GetLastError(), f.error) << f.target;
    }
    EXPECT_EQ(ReadFile(Path("existing")), "old");
    EXPECT_FALSE(CopyFileW(WidePath("missing"), WidePath("t"), FALSE));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);

    ASSERT_TRUE(CopyFileW(WidePath("source"), WidePath("existing"), FALSE));
    EXPECT_EQ(ReadFile(Path("existing")), "data");
    EXPECT_EQ(GetFileAttributesW(WidePath("existing")), (DWORD)FILE_ATTRIBUTE_READONLY);
    struct stat st;
    ASSERT_EQ(stat(Path("existing").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 2000000);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 3); // no temporary left

    EXPECT_TRUE(SetFileAttributesW(WidePath("existing"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesW(WidePath("existing")), (DWORD)FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesW(WidePath("missing")), INVALID_FILE_ATTRIBUTES);
}

// A name whose bytes are not UTF-8 is listed, opened and written as the file system holds it;
// a name in UTF-8 reads as its text.
TEST_F(FilesTest, NamesThatAreNotUtf8NameTheFileTheyWereReadFrom)
{
    const struct
    {
        const char* bytes;
        const wchar_t* text; // the name as text, when it is UTF-8
    } cases[] = {
        {"Plo\xE8"
         "a.dxf",
         nullptr},
        {"\xC3\x28x", nullptr},
        {"\xFF\xFE.txt", nullptr},
        {"\xED\xA0\x80", nullptr}, // an encoded surrogate
        {"\xF0\x9F\x98", nullptr}, // cut short
        {"Plo\xC4\x8D"
         "a",
         L"Plo\u010Da"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        const std::wstring text = os::PathToWide(c.bytes);
        EXPECT_EQ(os::WideToPath(text), c.bytes);
        EXPECT_EQ(text.find(L'\uFFFD'), std::wstring::npos);
        if (c.text)
        {
            EXPECT_EQ(text, c.text);
        }

        std::filesystem::remove_all(Path("n"));
        Make(std::string("n/") + c.bytes, "old");
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW(WidePath("n/*.*"), &data);
        ASSERT_NE(find, INVALID_HANDLE_VALUE);
        std::wstring found;
        do
            if (wcscmp(data.cFileName, L".") && wcscmp(data.cFileName, L"..")) found = data.cFileName;
        while (FindNextFileW(find, &data));
        FindClose(find);
        EXPECT_EQ(found, text);

        const std::wstring path = std::wstring(WidePath("n/")) + found;
        CFile file;
        EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
        file.Close();
        FILE* f = _wfopen(path.c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        std::fputs("new", f);
        std::fclose(f);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Path("n")))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{c.bytes});
        EXPECT_EQ(ReadFile(Path(std::string("n/") + c.bytes)), "new");
    }
}

TEST_F(FilesTest, StreamsAndCFileByWideName)
{
    Make("dir/f.txt", "x", 3000000);
    FILE* f = _wfsopen(WidePath("dir\\f.txt"), L"rt", _SH_DENYNO);
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(_wfopen(WidePath("dir"), L"rb"), nullptr);

    CFile file;
    EXPECT_FALSE(file.Open(WidePath("missing"), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_FALSE(file.Open(WidePath("dir/f.txt"), CFile::modeWrite));
    ASSERT_TRUE(file.Open(WidePath("dir/f.txt"), CFile::modeRead | CFile::shareDenyNone));
    CFileStatus status;
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(status.m_mtime, CTime(3000000));
    EXPECT_EQ(status.m_size, 1u);
    file.Close();
    EXPECT_FALSE(file.GetStatus(status));
}
} // namespace

namespace
{
// The folder holds only the target: no temporary file is left behind.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

TEST_F(FilesTest, TempFileReplacesTheTargetOnlyOnCommit)
{
    std::string target = Make("t/data.bin", "old");
    chmod(target.c_str(), 0640);
    {
        os::CTempFile file;
        ASSERT_TRUE(file.Create(WidePath("t/data.bin")));
        std::fputs("new", file.Stream());
        EXPECT_EQ(ReadFile(target), "old");
    } // abandoned
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Entries(Path("t")), std::vector<std::string>{"data.bin"});

    os::CTempFile file;
    ASSERT_TRUE(file.Create(WidePath("t\\data.bin")));
    std::fputs("new", file.Stream());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(target), "new");
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(Path("t")), std::vector<std::string>{"data.bin"});

    // A pipe (a device elsewhere) is not replaced by a plain file.
    ASSERT_EQ(0, mkfifo(Path("t/pipe").c_str(), 0600));
    EXPECT_FALSE(file.Create(WidePath("t/pipe")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("t/pipe")));
    std::filesystem::remove(Path("t/pipe"));

    // A read-only target, a folder and a missing folder are refused.
    chmod(target.c_str(), 0444);
    EXPECT_FALSE(file.Create(WidePath("t/data.bin")));
    EXPECT_FALSE(file.Create(WidePath("t")));
    EXPECT_FALSE(file.Create(WidePath("missing/data.bin")));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(ReadFile(target), "new");
}

// Paths have no drives here: a "C:" stays part of the folder, and split parts join back.
TEST(PathSplitTest, SplitAndJoinRoundTrip)
{
    struct SCase
    {
        const wchar_t *path, *dir, *fname, *ext;
    } cases[] = {
        {L"C:\\P\\acad", L"C:\\P\\", L"acad", L""},
        {L"C:\\P.d\\acad.cuix", L"C:\\P.d\\", L"acad", L".cuix"},
        {L"/home/u/a.b.mnu", L"/home/u/", L"a.b", L".mnu"},
        {L"%APPDATA%\\Support/x.", L"%APPDATA%\\Support/", L"x", L"."},
        {L"name", L"", L"name", L""},
    };
    for (const SCase& c : cases)
    {
        wchar_t drive[_MAX_PATH], dir[_MAX_PATH], fname[_MAX_PATH], ext[_MAX_PATH], joined[MAX_PATH];
        ASSERT_EQ(_wsplitpath_s(c.path, drive, _MAX_PATH, dir, _MAX_PATH, fname, _MAX_PATH, ext, _MAX_PATH),
                  0);
        EXPECT_STREQ(drive, L"");
        EXPECT_STREQ(dir, c.dir);
        EXPECT_STREQ(fname, c.fname);
        EXPECT_STREQ(ext, c.ext);
        ASSERT_EQ(_wmakepath_s(joined, MAX_PATH, drive, dir, fname, ext), 0);
        EXPECT_STREQ(joined, c.path);
    }
    wchar_t dir[4], fname[_MAX_PATH];
    EXPECT_EQ(_wsplitpath_s(L"/long/f.e", nullptr, 0, dir, 4, fname, _MAX_PATH, nullptr, 0), EINVAL);
    wchar_t small[4] = L"old";
    EXPECT_EQ(_wmakepath_s(small, 4, nullptr, L"/x/", L"f", L""), ERANGE);
    EXPECT_STREQ(small, L"");
}
} // namespace

} // namespace FilesTests
