// The host program drives dialogs from its script.
#include "testkit/RunProgram.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <string>

namespace ScriptDialogTests
{
namespace
{
class ScriptDialogTest : public CTempFolderTest
{
protected:
    std::string Run(const std::string& script)
    {
        WriteFile(Path("demo.scr"), script);
        std::string cmd = std::string(STV_BIN_DIR) + "/cadhost --plugin " + STV_UIDEMO + " " +
                          Path("demo.scr") + " 2>" + Path("err.txt");
        std::string out = RunProgram(cmd, exitCode);
        err = ReadFile(Path("err.txt"));
        return out;
    }

    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    int exitCode = -1;
    std::string err;
};

TEST_F(ScriptDialogTest, DialogBlocksAnswerTheirDialogs)
{
    std::string out = Run("UIDEMO\ndialog 100\nset 1001 \"12.5\"\nclick 1002\nitem 1003 2\nok\n"
                          "UIDEMO\ndialog 100\nkey esc\n"
                          "UIDEMO\n");
    EXPECT_EQ(0, exitCode) << err;
    EXPECT_EQ(1u, Count(out, "Text \"12.5\", check 1, item 2\n")) << out;
    EXPECT_EQ(2u, Count(out, "Cancelled\n")) << out;
    EXPECT_EQ(3u, Count(out, "Command: UIDEMO\n")) << out;
    EXPECT_EQ(0u, Count(out, "Unknown command")) << out;
}

TEST_F(ScriptDialogTest, OtherWordsMatchingAndLinesLeftForTheCommandLoop)
{
    // By caption and class, an item by its text, typing over the selected text; a line that is
    // no answer ends the
    // block with Cancel and runs as a command.
    std::string out = Run("UIDEMO\ndialog \"UI demo\"\ntype 1001 \"7x\"\nitem 1003 \"Drvo\"\nkey enter\n"
                          "UIDEMO\ndialog CUiDemoDlg\nend 5\n"
                          "UIDEMO\ndialog 100\nset 1001 \"3\"\nNOSUCH\n");
    EXPECT_EQ(0, exitCode) << err;
    EXPECT_NE(std::string::npos, out.find("Text \"7x\", check 0, item 2\n")) << out;
    EXPECT_EQ(2u, Count(out, "Cancelled\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Command: NOSUCH\nUnknown command \"NOSUCH\".\n")) << out;
}

// The navigation keys reach the focused control: the list steps on with Down and back with Up;
// the edit's text stays under the keys that only move its caret.
TEST_F(ScriptDialogTest, NavigationKeysGoToTheFocusedControl)
{
    std::string out = Run("UIDEMO\ndialog 100\nitem 1003 0\nfocus 1003\nkey down\nkey down\nkey up\nok\n"
                          "UIDEMO\ndialog 100\nset 1001 \"ab\"\nfocus 1001\nkey pgup\nkey pgdn\nkey home\n"
                          "key end\nkey insert\nok\n");
    EXPECT_EQ(0, exitCode) << err;
    EXPECT_EQ(1u, Count(out, ", check 0, item 1\n")) << out;
    EXPECT_EQ(1u, Count(out, "Text \"ab\", check 0, item")) << out;
}

TEST_F(ScriptDialogTest, BadLinesStopTheScript)
{
    struct
    {
        const char* script;
        const char* message;
    } const kCases[] = {
        {"UIDEMO\ndialog 200\nok\nUIDEMO\n",
         "Script line 2: the dialog is 100 \"UI demo\" (CUiDemoDlg), not 200"},
        {"UIDEMO\ndialog 100\nclick 4711\nUIDEMO\n", "Script line 3: dialog 100"},
        {"\n; comment\nUIDEMO\ndialog 100\nitem 1003 9\n", "Script line 5: control 1003 has no item 9"},
        {"UIDEMO\ndialog 100\nkey f1\n", "Script line 3: \"key\" takes"},
    };
    for (const auto& c : kCases)
    {
        std::string out = Run(c.script);
        EXPECT_EQ(3, exitCode) << c.script;
        EXPECT_NE(std::string::npos, err.find(c.message)) << err;
        EXPECT_EQ(1u, Count(out, "Command: UIDEMO\n")) << out; // nothing after the bad line runs
        EXPECT_EQ(1u, Count(out, "Cancelled\n")) << out;
    }
}
} // namespace

} // namespace ScriptDialogTests
