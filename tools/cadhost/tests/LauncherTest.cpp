// The host program's launcher: it hands its arguments to the program's body and its exit code
// back, and says plainly when the body beside it is missing.
#include "testkit/RunProgram.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace LauncherTests
{
class LauncherTest : public CTempFolderTest
{
};

TEST_F(LauncherTest, ArgumentsInExitCodeOut)
{
    struct SCase
    {
        const char* arguments;
        int exitCode;
        const char* printed;
    };
    // The unknown option, the second script and the script that cannot be opened all end with 2,
    // so the printed text tells the last apart; --help prints the same usage but ends with 0.
    const SCase cases[] = {
        {"--help", 0, "usage: cadhost"},
        {"--unknown", 2, "usage: cadhost"},
        {"first.scr second.scr", 2, "usage: cadhost"},
        {"missing.scr", 2, "cadhost: cannot open the script"},
    };
    for (const SCase& c : cases)
    {
        int exitCode = -1;
        // Runs in the test's own folder, where no missing.scr was written; 2>&1 joins the two
        // streams, so a message is found whichever it went to.
        const std::string out = RunProgram("cd " + Path("") + " && " + std::string(STV_BIN_DIR) +
                                               "/cadhost " + c.arguments + " 2>&1",
                                           exitCode);
        EXPECT_EQ(c.exitCode, exitCode) << c.arguments << "\n" << out;
        EXPECT_NE(std::string::npos, out.find(c.printed)) << c.arguments << "\n" << out;
    }
}

TEST_F(LauncherTest, MissingBodyIsNamed)
{
    namespace fs = std::filesystem;
    // Only the launcher is copied. It looks for libcadhost.so in the folder of /proc/self/exe,
    // here the test's, so dlopen fails and main returns 1 before --help reaches any body.
    fs::copy_file(fs::path(STV_BIN_DIR) / "cadhost", Path("cadhost"));
    int exitCode = -1;
    const std::string out = RunProgram(Path("cadhost") + " --help 2>&1", exitCode);
    EXPECT_EQ(1, exitCode) << out;
    EXPECT_NE(std::string::npos, out.find("cadhost: ")) << out;
    EXPECT_NE(std::string::npos, out.find("libcadhost.so")) << out;
}
} // namespace LauncherTests
