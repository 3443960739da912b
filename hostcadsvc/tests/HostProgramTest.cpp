// The host program runs the commands that the modules handed the registry.
#include "testkit/DictionaryFile.h"
#include "testkit/TempFolderTest.h"

#include "testkit/RunProgram.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace HostProgramTests
{
namespace fs = std::filesystem;

namespace
{
class HostProgramTest : public CTempFolderTest
{
protected:
    // Runs the host program with the plug-in of the folder; what it printed on standard output.
    std::string Run(const fs::path& plugin, const std::string& script)
    {
        WriteFile(Path("commands.scr"), script);
        std::string cmd = STV_BIN_DIR;
        cmd += "/cadhost --plugin " + (plugin / "Stavrix7.so").string() + " " + Path("commands.scr") +
               " 2>/dev/null";
        return RunProgram(cmd, exitCode);
    }

    int exitCode = -1;
};

TEST_F(HostProgramTest, ScriptRunsRegisteredCommandsByTheirNames)
{
    // The whole module chain, with the probe in the place of a module that registers nothing,
    // and a dictionary in which the local names are the names themselves.
    fs::path plugin = Path("plugin");
    fs::create_directories(plugin);
    for (const fs::directory_entry& entry : fs::directory_iterator(STV_BIN_DIR))
        if (entry.path().filename() != "CmdBars.so" && entry.path().filename() != "Stavrix7.uln")
            fs::create_symlink(entry.path(), plugin / entry.path().filename());
    fs::copy_file(STV_COMMAND_PROBE, plugin / "CmdBars.so");
    WriteFile((plugin / "Stavrix7.uln").string(),
              SDictionaryFile::FromTexts({{L"Proba", L"Proba"}, {L"Druga", L"Druga"}}).Bytes());

    std::string out = Run(plugin, "Proba\n_TVS7_Druga\nDRUGA\ntvs7_proba\n_Proba\n");
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Loading ImportCmds : Ok\n"), std::string::npos) << out;
    const std::string expected = "Command: Proba\nProba ran\n"
                                 "Command: _TVS7_Druga\nDruga ran\n"
                                 "Command: DRUGA\nDruga ran\n"
                                 "Command: tvs7_proba\nProba ran\n"
                                 "Command: _Proba\nUnknown command \"_Proba\".\n";
    EXPECT_NE(out.find(expected), std::string::npos) << out;
}
} // namespace

} // namespace HostProgramTests
