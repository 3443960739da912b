/*
 * Checks the configuration file names, the choice between a user's file and the one shared by all
 * users, and the update trace file. UserFolder and AllUsersFolder name the two places inside the
 * scratch folder, and Make puts files there with a chosen age, because one of the two copying
 * calls compares ages. Each copying test looks at three things together: the returned value, the
 * path handed out and the content found on disk afterwards.
 */
#include "coresvc/CfgUtility.h"
#include "testkit/TempFolderTest.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace CfgUtilityTests
{
namespace
{
class CfgUtilityTest : public CTempFolderTest
{
protected:
    // The closing slash belongs to the value that GetAppDataFolder must return, and file names are
    // appended straight to it.
    std::string UserFolder() const { return Path("shell/APPDATA/Torvanex/Stavrix7 (A10.x64)/"); }
    std::string AllUsersFolder() const { return Path("shell/COMMON_APPDATA/Torvanex/Stavrix7 (A10.x64)/"); }
    static void Make(const std::string& path, const std::string& content, time_t written)
    {
        WriteFile(path, content);
        // The entries are access and modification time; with zero nanoseconds, equal seconds make
        // equal times.
        timespec times[2] = {{written, 0}, {written, 0}};
        // A failed check here returns from Make only, and the calling test goes on.
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    static CString W(const std::string& s) { return CString(os::Utf8ToWide(s)); }
};

TEST_F(CfgUtilityTest, TheSetHas23NamesInOrder)
{
    const wchar_t* expected[] = {
        L"Stavrix7.$bk",   L"Stavrix7.$bp",   L"Stavrix7.$btm",  L"Stavrix7.$bto", L"Stavrix7.$bts",
        L"Stavrix7.$eds",  L"Stavrix7.$skf",  L"Stavrix7.$skm",  L"Stavrix7.$skp", L"Stavrix7.$sks",
        L"Stavrix7.$sksd", L"Stavrix7.$skso", L"Stavrix7.$sksp", L"Stavrix7.$ssp", L"Stavrix7.$bpd",
        L"Stavrix7.$skma", L"Stavrix7.$har",  L"Stavrix7.$rbk",  L"Stavrix7.$pls", L"Stavrix7.$bpos",
        L"Stavrix7.$pod",  L"Stavrix7.$grc",  L"Stavrix7.$btmp",
    };
    CStringArray names;
    // The old item must be gone afterwards: the call replaces the array's content and does not
    // append to it.
    names.Add(L"stale");
    EXPECT_EQ(CCfgUtility::GetCfgFileArr(names), 23);
    ASSERT_EQ(names.GetSize(), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(names[i], expected[i]) << i;
    EXPECT_EQ(CCfgUtility::strImportedCfgFileArr.GetSize(), 0);
}

TEST_F(CfgUtilityTest, AppDataFoldersCreateOnlyTheShellFolder)
{
    CString user, allUsers;
    EXPECT_EQ(CCfgUtility::GetAppDataFolder(user, false), 1);
    EXPECT_EQ(CCfgUtility::GetAppDataFolder(allUsers, true), 1);
    EXPECT_EQ(user, W(UserFolder()));
    EXPECT_EQ(allUsers, W(AllUsersFolder()));
    EXPECT_TRUE(std::filesystem::is_directory(Path("shell/APPDATA")));
    // The returned path names the product's folder, yet that folder does not exist; a caller that
    // writes there has to make it.
    EXPECT_FALSE(std::filesystem::exists(Path("shell/APPDATA/Torvanex")));

    // An empty variable takes the shared folder away; the call returns 0 and leaves its output as
    // it was.
    SetEnv("STV_FOLDER_COMMON_APPDATA", "");
    CString unchanged = L"unchanged";
    EXPECT_EQ(CCfgUtility::GetAppDataFolder(unchanged, true), 0);
    EXPECT_EQ(unchanged, L"unchanged");
}

TEST_F(CfgUtilityTest, CheckAllUsersAppDataCopiesOnlyWhenTheUserHasNone)
{
    Make(AllUsersFolder() + "Stavrix7.$eds", "shared", 2000000);
    std::filesystem::create_directories(UserFolder());
    CString userPath;
    EXPECT_NE(CCfgUtility::CheckAllUsersAppData(L"Stavrix7.$eds", userPath), 0);
    EXPECT_EQ(userPath, W(UserFolder() + "Stavrix7.$eds"));
    EXPECT_EQ(ReadFile(UserFolder() + "Stavrix7.$eds"), "shared");

    // The user's file is older than the shared one, 1000000 against 2000000, and still stays: this
    // call looks only at whether the file exists.
    Make(UserFolder() + "Stavrix7.$eds", "mine", 1000000);
    // Emptied so that the path checked below can come only from the second call, which hands it
    // out although it copies nothing.
    userPath.Empty();
    EXPECT_EQ(CCfgUtility::CheckAllUsersAppData(L"Stavrix7.$eds", userPath), 0);
    EXPECT_EQ(userPath, W(UserFolder() + "Stavrix7.$eds"));
    EXPECT_EQ(ReadFile(UserFolder() + "Stavrix7.$eds"), "mine");

    EXPECT_EQ(CCfgUtility::CheckAllUsersAppData(L"Stavrix7.$har", userPath), 0); // nothing to copy
}

TEST_F(CfgUtilityTest, CheckAllUsersAppDataNewerCopiesOnlyAStrictlyNewerFile)
{
    const std::string user = UserFolder() + "Stavrix7.$sks", shared = AllUsersFolder() + "Stavrix7.$sks";
    struct
    {
        const char* what;
        time_t sharedTime, userTime; // 0: no such file
        bool copied;
    } cases[] = {
        {"newer", 2000000, 1000000, true},     {"same time", 2000000, 2000000, false},
        {"older", 1000000, 2000000, false},    {"user has none", 1000000, 0, true},
        {"nothing shared", 0, 1000000, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without a fresh start, the file of the case before would stand in for one that this case
        // leaves out.
        std::filesystem::remove_all(Path("shell"));
        std::filesystem::create_directories(UserFolder());
        if (c.sharedTime) Make(shared, "shared", c.sharedTime);
        if (c.userTime) Make(user, "mine", c.userTime);
        CString userPath;
        // Only zero or not zero is compared, as no particular value is promised for a copy.
        EXPECT_EQ(CCfgUtility::CheckAllUsersAppDataNewer(L"Stavrix7.$sks", userPath) != 0, c.copied);
        EXPECT_EQ(userPath, W(user));
        EXPECT_EQ(ReadFile(user), c.copied ? "shared" : c.userTime ? "mine" : "<absent>");
    }
}

TEST_F(CfgUtilityTest, UpdateTraceIsTwoLittleEndianIntegers)
{
    // Values other than 0 show that a failed read clears both numbers.
    int first = 5, second = 6;
    EXPECT_EQ(CCfgUtility::ReadUpdateTraceData(first, second), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(CCfgUtility::WriteUpdateTraceData(1, 2), 0); // the product's folder is not made here

    std::filesystem::create_directories(AllUsersFolder());
    // -2 is stored as FE FF FF FF and 0x12345678 as 78 56 34 12, lowest byte first.
    EXPECT_EQ(CCfgUtility::WriteUpdateTraceData(-2, 0x12345678), 1);
    EXPECT_EQ(ReadFile(AllUsersFolder() + "Stavrix.$upd"),
              std::string("\xFE\xFF\xFF\xFF\x78\x56\x34\x12", 8));
    EXPECT_EQ(CCfgUtility::ReadUpdateTraceData(first, second), 1);
    EXPECT_EQ(first, -2);
    EXPECT_EQ(second, 0x12345678);

    // Five bytes hold the first number whole and one byte of the second. The read still returns 1,
    // and the cut number becomes 0, not 1. The length is given because the text contains zero
    // bytes.
    WriteFile(AllUsersFolder() + "Stavrix.$upd", std::string("\x07\x00\x00\x00\x01", 5));
    EXPECT_EQ(CCfgUtility::ReadUpdateTraceData(first, second), 1);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 0);
}

TEST_F(CfgUtilityTest, UpdateTraceWithoutAllUsersFolderIsInTheCurrentFolder)
{
    SetEnv("STV_FOLDER_COMMON_APPDATA", "");
    // Without a shared folder the file goes to the current one, so the test moves into its scratch
    // folder first.
    std::filesystem::current_path(m_dir);
    EXPECT_EQ(CCfgUtility::WriteUpdateTraceData(1, 2), 1);
    EXPECT_EQ(ReadFile(Path("Stavrix.$upd")).size(), 8u);
}
} // namespace

} // namespace CfgUtilityTests
