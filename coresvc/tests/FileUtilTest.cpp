/*
 * Runs the file helpers on real files in a temporary folder and then checks what is left on disk:
 * contents, permission bits, write times and names. The fixture creates files with fixed write
 * times, so that time comparisons do not depend on how fast the test runs. The tests pin down
 * failures as closely as successes, since a refused call must leave existing files as they were.
 */
#include "coresvc/FileUtil.h"
#include "classlib/CStringArray.h"
#include "host/Arx.h"
#include "testkit/TempFolderTest.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace FileUtilTests
{
namespace
{
class FileUtilTest : public CTempFolderTest
{
protected:
    // A file with the given content and last-write time (seconds since 1970).
    std::string Make(const std::string& name, const std::string& content, time_t written = 1000000)
    {
        std::string path = Path(name);
        WriteFile(path, content);
        // The time is set after the content, because writing moves the last-write time to the
        // present.
        SetTime(path, written);
        return path;
    }
    static void SetTime(const std::string& path, time_t written)
    {
        timespec times[2] = {{written, 0}, {written, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    // Gives the permission bits alone, or 0 when the file cannot be examined, so a missing file
    // also fails a test for a set bit.
    static mode_t Mode(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    static time_t Written(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
    }
    static CString W(const std::string& s) { return CString(os::Utf8ToWide(s)); }
};

TEST_F(FileUtilTest, CopyOverAReadOnlyTargetLeavesAWritableCopy)
{
    std::string source = Make("source.dwt", "new", 2000000);
    std::string target = Make("target.dwt", "old");
    chmod(target.c_str(), 0444);
    EXPECT_TRUE(file_util::Copy(W(source), W(target), false));
    EXPECT_EQ(ReadFile(target), "new");
    // 0200 is the owner's write bit. The target had 0444, so neither its read-only state may block
    // the copy nor may it pass to the result.
    EXPECT_NE(Mode(target) & 0200, 0u);
    EXPECT_EQ(Written(target), 2000000); // the copy keeps the source's time
}

TEST_F(FileUtilTest, CopyWithoutOverwritingRefusesAnExistingTarget)
{
    std::string source = Make("source", "new");
    std::string target = Make("target", "old");
    // With true as the last argument an existing target makes the copy fail. With false it is
    // replaced.
    EXPECT_FALSE(file_util::Copy(W(source), W(target), true));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_TRUE(file_util::Copy(W(source), W(Path("fresh")), true));
    EXPECT_EQ(ReadFile(Path("fresh")), "new");
    // A missing source must be noticed before the target is touched, or the old content would be
    // lost.
    EXPECT_FALSE(file_util::Copy(W(Path("missing")), W(target), false));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_FALSE(file_util::Copy(W(source), W(Path("no/such/folder/target")), false));
}

TEST_F(FileUtilTest, ExistMeansReadableFile)
{
    std::string file = Make("file", "x");
    std::filesystem::create_directories(Path("folder"));
    EXPECT_TRUE(file_util::Exist(W(file)));
    EXPECT_FALSE(file_util::Exist(W(Path("folder"))));
    EXPECT_FALSE(file_util::Exist(W(Path("missing"))));
}

TEST_F(FileUtilTest, NewerComparesLastWriteTimes)
{
    // One second is the smallest difference tried here. Equal times count as not newer, also
    // between two different files.
    std::string older = Make("older", "", 1000000), newer = Make("newer", "", 1000001),
                twin = Make("twin", "", 1000000);
    struct
    {
        std::string a, b;
        bool newer;
        DWORD error;
    } cases[] = {
        {newer, older, true, 0},
        {older, newer, false, 0},
        {older, older, false, 0},
        {older, twin, false, 0},
        // A file that cannot be read is reported, not fatal.
        {Path("missing"), older, false, ERROR_FILE_NOT_FOUND},
        {newer, Path("missing"), false, ERROR_FILE_NOT_FOUND},
        {Path("no/folder"), older, false, ERROR_PATH_NOT_FOUND},
    };
    for (const auto& c : cases)
    {
        // Starts at a value that no case expects, so a call that succeeds without writing 0 to it
        // is caught.
        DWORD error = 99;
        EXPECT_EQ(file_util::Newer(W(c.a), W(c.b), &error), c.newer) << c.a << " " << c.b;
        EXPECT_EQ(error, c.error) << c.a << " " << c.b;
    }
    // The error pointer may be left out. An unreadable file then still gives false.
    EXPECT_FALSE(file_util::Newer(W(Path("missing")), W(older)));
}

TEST_F(FileUtilTest, DirListsMatchingNames)
{
    Make("list/a.png", "");
    Make("list/B.PNG", "");
    Make("list/c.txt", "");
    CStringArray names;
    // An old entry shows that Dir replaces the list and does not add to it, also when nothing
    // matches or the folder is missing.
    names.Add(L"stale");
    file_util::Dir(W(Path("list/*.png")), names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], L"a.png");
    // The pattern is in lower case, so matching ignores case. The order does too, as plain byte
    // order would put "B.PNG" first.
    EXPECT_EQ(names[1], L"B.PNG");

    file_util::Dir(W(Path("list/*")), names);
    // The three files plus the entries "." and "..", which a bare "*" also matches. Callers that
    // walk the list have to skip those two.
    ASSERT_EQ(names.GetSize(), 5);
    EXPECT_EQ(names[0], L".");
    EXPECT_EQ(names[1], L"..");

    file_util::Dir(W(Path("list/*.dwg")), names);
    EXPECT_EQ(names.GetSize(), 0);
    names.Add(L"stale");
    file_util::Dir(W(Path("missing/*")), names);
    EXPECT_EQ(names.GetSize(), 0);
}

// A file that cannot be read is moved out of the way; older damaged copies are all kept.
TEST_F(FileUtilTest, DamagedFileIsSetAsideKeepingOlderOnes)
{
    const std::string file = Path("s.$eds");
    EXPECT_TRUE(file_util::SetAsideDamaged(W(file))); // missing: nothing to do
    EXPECT_TRUE(file_util::SetAsideDamaged(nullptr));

    host::ClearCommandLineOutput();
    // The newest damaged file takes the plain ".damaged" name and the one already there moves to
    // the next number. "second" pushes "first" to ".damaged.1", then "third" pushes "second" to
    // ".damaged.2".
    for (const char* content : {"first", "second", "third"})
    {
        WriteFile(file, content);
        EXPECT_TRUE(file_util::SetAsideDamaged(W(file))) << content;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_EQ("third", ReadFile(file + ".damaged"));
    EXPECT_EQ("first", ReadFile(file + ".damaged.1")); // numbered in the order they came
    EXPECT_EQ("second", ReadFile(file + ".damaged.2"));
    const std::wstring& out = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, out.find(W(file).Str() + L" could not be read; it was renamed to " +
                                           W(file).Str() + L".damaged"));

    // A file that cannot be renamed (its new name would be too long) stays, reported once.
    const std::string longName = Path(std::string(250, 'x'));
    // 250 characters still make a valid file name, but ".damaged" adds 8, and 258 is over the
    // usual limit of 255.
    WriteFile(longName, "kept");
    // Drops the messages of the three renames above, so that the count of prints below starts from
    // zero.
    host::ClearCommandLineOutput();
    EXPECT_FALSE(file_util::SetAsideDamaged(W(longName)));
    // The second try fails as the first did but prints nothing more, which keeps the count of
    // prints at 1.
    EXPECT_FALSE(file_util::SetAsideDamaged(W(longName)));
    EXPECT_EQ("kept", ReadFile(longName));
    EXPECT_EQ(1u, host::CommandLinePrintLengths().size());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"it is kept as it is and not saved over"));
}
} // namespace

} // namespace FileUtilTests
