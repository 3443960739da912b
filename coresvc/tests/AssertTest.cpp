/*
 * Runs checks that must end the process in the child that EXPECT_EXIT forks, then reads the log
 * which that child left behind. The message shown and the exit code are matched on the child, the
 * record in s4error.log on the parent's side. Normalise takes the changing parts out of a log, and
 * Record builds the text it must then equal. A warning answered with yes returns to its caller, so
 * that one test works in the parent process itself.
 */
#include "coresvc/Assert.h"
#include "os/MessageBox.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace AssertTests
{
namespace fs = std::filesystem;

namespace
{
class AssertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path is fixed before the fork, so the child writes to the same folder that the
        // parent reads.
        folder = fs::temp_directory_path() / ("stv_assert_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "root");
        fs::create_directories(folder / "tmp");
        start = fs::current_path();
    }
    void TearDown() override
    {
        // The warning test sets these in the parent, where they would otherwise last into the next
        // test.
        unsetenv("TMP");
        unsetenv("STV_DRIVE_ROOT");
        // The process steps back before the folder is removed, so it cannot be left in a deleted
        // directory.
        fs::current_path(start);
        fs::remove_all(folder);
    }

    // Points the log's places at the test folder (in the dying child).
    void UseFolders(bool rootWritable = true)
    {
        // SetUp makes only "root" and "tmp", so no file can be opened under "no/such/root".
        setenv("STV_DRIVE_ROOT", (folder / (rootWritable ? "root" : "no/such/root")).c_str(), 1);
        setenv("TMP", (folder / "tmp").c_str(), 1);
    }

    // A log that does not exist reads as an empty string, which then fails the comparison with a
    // record.
    std::string Log(const char* where)
    {
        std::ifstream in(folder / where / "s4error.log");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path folder, start;
};

// One record with the date, time and stack dump reduced to placeholders.
std::string Normalise(const std::string& log)
{
    std::string s = std::regex_replace(log, std::regex(R"(Date \[\d\d\.\d\d\.\d{4}\])"), "Date [D]");
    s = std::regex_replace(s, std::regex(R"(Local System Time \[\d\d:\d\d\])"), "Local System Time [T]");
    // The lazy match stops at the first end mark, so a log with two records keeps two "<stack>"
    // marks and the text between them.
    return std::regex_replace(
        s, std::regex(R"(=== begin AfxDumpStack[^]*?end AfxDumpStack\(\) output ===\n)"), "<stack>");
}

const char* kRecord = "##### BEGINING OF STACK DUMP\n\n"
                      "Date [D]\n"
                      "Local System Time [T]\n\n"
                      "ASSERT(%s)\nFILE: AssertTest\nLINE: %d\n\n"
                      "<stack>"
                      "\n##### END OF STACK DUMP\n\n\n\n\n\n\n\n";

std::string Record(const std::string& what, int line)
{
    // The message is an argument and not the format, so the "100%" of the fatal text is copied as
    // it stands.
    char buf[1024];
    snprintf(buf, sizeof buf, kRecord, what.c_str(), line);
    return buf;
}

// The checks, each with the line it stands on.
// clang-format off
void FailCheck(int n) { S4_ASSERT(n == 2); }
// Right only while the constant stands directly under its one-line function; a line put between
// them shifts the number.
const int kFailCheckLine = __LINE__ - 1;
void FailFalse() { S4_ASSERT(false); }
const int kFailFalseLine = __LINE__ - 1;
void Fatal() { S4_FATAL(L"ClTranslator::Init Error1 (C:\\x\\Stavrix7.uln) 100%"); }
const int kFatalLine = __LINE__ - 1;
void Warn(const char* message) { S4_WARNING(message); }
const int kWarnLine = __LINE__ - 1;
// clang-format on

TEST_F(AssertTest, FailedCheckLogsShowsAndEndsTheProcess)
{
    int line = kFailCheckLine;
    EXPECT_EXIT(
        {
            UseFolders();
            FailCheck(1);
        },
        ::testing::ExitedWithCode(kAssertExitCode),
        "\\[MessageBox\\] ASSERT FAILED - Error log \"s4error.log\" created.\nASSERT\\(n == "
        "2\\)\n\\[AssertTest : " +
            std::to_string(line) + "\\]\n");
    EXPECT_EQ(Normalise(Log("root")), Record("n == 2", line));

    // A second failure appends a second whole record.
    EXPECT_EXIT(
        {
            UseFolders();
            FailFalse();
        },
        ::testing::ExitedWithCode(kAssertExitCode), "");
    // Equality with both records shows that the first survived and that nothing stands between
    // them.
    EXPECT_EQ(Normalise(Log("root")), Record("n == 2", line) + Record("false", kFailFalseLine));
}

TEST_F(AssertTest, UnwritableRootFallsBackToTheTmpFolder)
{
    EXPECT_EXIT(
        {
            UseFolders(false);
            S4_ASSERT(1 > 2);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "");
    // Only a part is searched for, since no constant holds the line of this check.
    EXPECT_NE(Normalise(Log("tmp")).find("ASSERT(1 > 2)\nFILE: AssertTest\n"), std::string::npos);
}

TEST_F(AssertTest, FatalErrorCarriesItsMessage)
{
    int line = kFatalLine;
    EXPECT_EXIT(
        {
            UseFolders();
            Fatal();
        },
        ::testing::ExitedWithCode(kAssertExitCode),
        "\\[MessageBox\\] INTERNAL ERROR - PROGRAM TERMINATES\n\\[AssertTest : " + std::to_string(line) +
            "\\]\nClTranslator::Init Error1");
    EXPECT_EQ(Normalise(Log("root")), Record("ClTranslator::Init Error1 (C:\\x\\Stavrix7.uln) 100%", line));
}

TEST_F(AssertTest, WarningAnsweredYesGoesOnWithoutARecord)
{
    // Set in this process and not in a child, because the warning is expected to return.
    UseFolders();
    fs::path before = fs::current_path();
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDYES);
    int line = kWarnLine;
    Warn("Object version error! Version: 7");
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"INTERNAL WARNING");
    EXPECT_EQ(os::MessageBoxLog()[0].text, L"[AssertTest : " + std::to_wstring(line) +
                                               L"]\nObject version error! Version: 7\n\nContinue anyway?");
    // The low four bits hold the choice of buttons; icon and other flags lie above them.
    EXPECT_EQ(os::MessageBoxLog()[0].type & 0xF, (UINT)MB_YESNO);
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(fs::exists(folder / "root" / "s4error.log"));
    EXPECT_FALSE(fs::exists(folder / "tmp" / "s4error.log"));
}

TEST_F(AssertTest, WarningAnsweredNoLogsAndEnds)
{
    int line = kWarnLine;
    EXPECT_EXIT(
        {
            UseFolders();
            os::PushMessageBoxAnswer(IDNO);
            Warn("Object version error! Version: 9");
        },
        ::testing::ExitedWithCode(kAssertExitCode), "INTERNAL WARNING");
    EXPECT_EQ(Normalise(Log("root")), Record("Object version error! Version: 9", line));
}
} // namespace

} // namespace AssertTests
