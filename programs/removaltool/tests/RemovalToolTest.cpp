/*
 * Tests the removal tool against a temporary folder tree, registry keys made for each case and a
 * scripted answer to the confirmation box. Most tests write a list, call Run, which goes through
 * the tool's real entry point and waits for its self-deletion script, and then check files, keys
 * and the status text. Others drive the dialog on a fake clock, step a progress bar alone, start
 * the script directly, or run the built set-up and tool as separate processes. Tests that loop
 * over cases call SetUp and TearDown themselves for a fresh tree each time.
 */
#include "programs/removaltool/RemovalToolApp.h"
#include "programs/removaltool/UninstallDlg.h"
#include "testkit/TempFolderTest.h"
#include "os/Clock.h"
#include "os/MessageBox.h"
#include "ui/CProgressCtrl.h"
#include "ui/Controls.h"
#include "ui/Pictures.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/Timers.h"

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

namespace RemovalToolTests
{
namespace
{
namespace fs = std::filesystem;
using namespace removaltool;

// No list in these tests names this key, yet a successful removal is expected to delete it from
// both the machine and the user store.
const wchar_t kProductKey[] = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)";
// Ends in a backslash, so an entry's name can be appended directly.
const wchar_t kUninstallRoot[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The folder names contain blanks on purpose: they make the tests cover the list's "*" encoding
// and the passing of such paths to programs and scripts.
class RemovalToolTest : public CTempFolderTest
{
protected:
    // The looping tests call this again after the framework already has, and the framework's own
    // TearDown follows theirs, so both functions must bear being run twice in a row.
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // The self-deletion script is written here, so an empty tmp folder after a run shows that
        // no script was left behind.
        SetEnv("TMPDIR", Path("tmp"));
        fs::create_directories(Path("tmp"));
        fs::create_directories(Path("app dir"));
        fs::create_directories(Path("launch er"));
        fs::create_directories(Path("shell/DESKTOP"));
        SetEnv("STV_FOLDER_DESKTOP", Path("shell/DESKTOP"));
        // The machine's fonts, where the dialog's texts find their face.
        SetEnv("STV_FOLDER_FONTS", "/usr/share/fonts");
        // A dummy file stands for the tool's program. With the path set, self-deletion takes this
        // file and its folder instead of the running test binary.
        WriteFile(Path("app dir/RemovalTool"), "tool");
        SetProgramPathForTest(Path("app dir/RemovalTool"));
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
    }
    void TearDown() override
    {
        // The empty path switches the tool back to its program's own path, so the next test does
        // not inherit a folder that is gone.
        SetProgramPathForTest("");
        os::ClearMessageBoxAnswers();
        CTempFolderTest::TearDown();
    }
    static void Key(HKEY root, const std::wstring& key)
    {
        HKEY opened;
        // RegCreateKeyExW also makes the missing parent keys, so one call can build a nested path.
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(opened);
    }
    static bool HasKey(HKEY root, const std::wstring& key)
    {
        HKEY opened;
        if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
        RegCloseKey(opened);
        return true;
    }
    // A launcher that notes its arguments and ends with the code given.
    void Launcher(int code)
    {
        // The script writes "ran" into its own folder, found through $0, so the note does not
        // depend on the working directory. Any code but 0 must count as a failed launcher.
        const std::string path = Path("launch er/Stavrix");
        WriteFile(path,
                  "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/ran\"\nexit " + std::to_string(code) + "\n");
        chmod(path.c_str(), 0755);
    }
    std::string Starred(std::string path) const
    {
        // Blanks separate the list's items, so those inside a path are written as "*": "launch
        // er/Stavrix" becomes "launch*er/Stavrix", and the reader turns it back.
        for (char& c : path)
            if (c == ' ') c = '*';
        return path;
    }
    // The list has to lie beside the program file, because the tool looks for it in its own
    // folder.
    void List(const std::string& text) { WriteFile(Path("app dir/Uninstall.lst"), text); }
    // Runs the tool with the answer given; waits for its script when it started one.
    const SOutcome& Run(int answer)
    {
        // The answer must be queued before the tool starts, since its box takes it from there
        // instead of waiting for a user.
        os::PushMessageBoxAnswer(answer);
        char name[] = "RemovalTool";
        char* argv[] = {name};
        // The exit code is 0 for No, for success and for a removal with failures alike, so the
        // tests read the result from the outcome.
        EXPECT_EQ(RemovalToolMain(1, argv), 0);
        // The script is detached but still a child of this process, so it can be waited for.
        // Without the wait the checks on the tool, its folder and tmp would race with it.
        if (LastScriptForTest() > 0)
        {
            int status;
            waitpid(LastScriptForTest(), &status, 0);
        }
        return LastOutcomeForTest();
    }
    bool Exists(const std::string& relative) const { return fs::exists(Path(relative)); }
    bool TmpEmpty() const { return fs::is_empty(Path("tmp")); }
};

TEST_F(RemovalToolTest, NoChangesNothing)
{
    Launcher(0);
    // A complete, valid list, so the answer No alone is what holds the removal back. In order: run
    // flag 1, program, 0 files, key, entry "_", extra flag 0, shortcut flag 0.
    List("1 " + Starred(Path("launch er/Stavrix")) + " 0 SOFTWARE\\Torvanex\\Install _ 0 0\n");
    Key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Install");
    Run(IDNO);
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_EQ(os::MessageBoxLog()[0].text, L"Are you sure you want to uninstall Stavrix 7 ?");
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"Stavrix 7 Uninstall");
    EXPECT_EQ(os::MessageBoxLog()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(Exists("app dir/Uninstall.lst"));
    EXPECT_TRUE(Exists("app dir/RemovalTool"));
    EXPECT_FALSE(Exists("launch er/ran"));
    EXPECT_TRUE(HasKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Install"));
    EXPECT_TRUE(TmpEmpty());
}

// Yes over the list's forms: everything named goes, then the tool, its folder and its script.
TEST_F(RemovalToolTest, YesRemovesWhatTheListNames)
{
    // Which optional parts the list has: whether the launcher is run, how many files are named,
    // and whether the extra file and the desktop shortcut are to go.
    struct SCase
    {
        bool run;
        int files;
        bool extra;
        bool shortcut;
    };
    for (const SCase c : {SCase{true, 0, false, false}, SCase{false, 3, true, true},
                          SCase{true, 3, false, true}, SCase{false, 0, true, false}})
    {
        SCOPED_TRACE(testing::Message() << c.run << c.files << c.extra << c.shortcut);
        SetUp();
        Launcher(0);
        // For the second case this builds "0", the starred program, "3 f0.dat f1.dat sub/f2.dat",
        // the key, the entry, "1" with the starred extra file, and "1". The program is written
        // even when it is not to be run, while the extra path follows only a flag of 1. Blanks and
        // line ends separate items equally.
        std::string text =
            (c.run ? "1 " : "0 ") + Starred(Path("launch er/Stavrix")) + "\n" + std::to_string(c.files);
        for (int i = 0; i < c.files; ++i)
        {
            // The third file lies in a subfolder, to show that a listed name may contain a path
            // below the installation folder.
            const std::string name = i == 2 ? "sub/f2.dat" : "f" + std::to_string(i) + ".dat";
            fs::create_directories(Path("app dir/sub"));
            WriteFile(Path("app dir/" + name), "x");
            text += " " + name;
        }
        text += "\nSOFTWARE\\Torvanex\\Stavrix7Install\nStavrix7_(A10.x64)\n";
        text += c.extra ? "1 " + Starred(Path("app dir/ex tra.txt")) + "\n" : "0\n";
        text += c.shortcut ? "1\n" : "0\n";
        List(text);
        // The extra file and the shortcut are made in each case, so that a flag of 0 is seen to
        // leave them alone.
        WriteFile(Path("app dir/ex tra.txt"), "x");
        WriteFile(Path("shell/DESKTOP/Stavrix7 (A10.x64).lnk"), "x");
        // Nested keys, because a plain key deletion fails while sub-keys exist: the listed key has
        // to go as a tree.
        Key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7Install\\Sub\\Deeper");
        Key(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"Stavrix7 (A10.x64)");
        // A neighbour under the same root, which must survive the removal of the product's entry.
        Key(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"Other Product");
        Key(HKEY_LOCAL_MACHINE, std::wstring(kProductKey) + L"\\Settings");
        Key(HKEY_CURRENT_USER, std::wstring(kProductKey) + L"\\Settings");

        const SOutcome& outcome = Run(IDYES);
        EXPECT_EQ(StatusText(outcome), "Uninstall completed successfuly.");
        // The bars count the listed files alone: with 3 files, the extra file and the shortcut,
        // the upper end is still 3.
        EXPECT_EQ(outcome.rangeUpper, c.files);
        EXPECT_EQ(outcome.position, c.files);
        EXPECT_EQ(Exists("launch er/ran"), c.run);
        if (c.run)
        {
            // echo "$@" prints all arguments, so this also proves that "-uninstall" was the only
            // one.
            EXPECT_EQ(ReadFile(Path("launch er/ran")), "-uninstall\n");
        }
        EXPECT_FALSE(Exists("app dir/f0.dat"));
        EXPECT_FALSE(Exists("app dir/sub/f2.dat"));
        EXPECT_EQ(Exists("app dir/ex tra.txt"), !c.extra);
        EXPECT_EQ(Exists("shell/DESKTOP/Stavrix7 (A10.x64).lnk"), !c.shortcut);
        EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7Install"));
        EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"Stavrix7 (A10.x64)"));
        EXPECT_TRUE(HasKey(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"Other Product"));
        EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, kProductKey));
        EXPECT_FALSE(HasKey(HKEY_CURRENT_USER, kProductKey));
        // The parent stays, even though the keys below it that this test made are deleted.
        EXPECT_TRUE(HasKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex"));
        EXPECT_FALSE(Exists("app dir/Uninstall.lst"));
        EXPECT_FALSE(Exists("app dir/RemovalTool"));
        // The folder goes when nothing else is left in it.
        const bool leftOver = Exists("app dir/sub") || Exists("app dir/ex tra.txt");
        // In the first case the extra file is not to be deleted and holds the folder; in the last
        // it is deleted and sub was never made, so the folder must go.
        EXPECT_EQ(Exists("app dir"), leftOver);
        EXPECT_TRUE(TmpEmpty());
        TearDown();
    }
}

// The dialog as it opens (the two texts blank, the small icon, the picture), the removal 50 ms
// later with both bars stepped to the count, the result until OK; then its picture.
TEST_F(RemovalToolTest, TheDialogRunsTheRemovalOnItsTimerAndShowsTheResult)
{
    // 0 covers bars with an empty range, 3 bars that really move.
    for (const int files : {0, 3})
    {
        SCOPED_TRACE(files);
        SetUp();
        std::string text = "0 " + Starred(Path("launch er/Stavrix")) + " " + std::to_string(files);
        for (int i = 0; i < files; ++i)
        {
            WriteFile(Path("app dir/f" + std::to_string(i)), "x");
            text += " f" + std::to_string(i);
        }
        List(text + " SOFTWARE\\Torvanex\\Install Stavrix7_(A10.x64) 0 0\n");
        const std::string png = Path("dialog-" + std::to_string(files) + ".png");
        // The test's clock, which moves only when the driver moves it.
        os::Clock::SetFake(true);
        // Set by the handler and checked after the run; without it the test would pass even if the
        // dialog never opened and none of the checks inside were made.
        bool worked = false;
        ui::test::Driver driver;
        // Registered before Run, because RemovalToolMain opens the dialog within that call and the
        // handler works while it is open.
        driver.ExpectDialog(CUninstallDlg::IDD,
                            [&](CDialog& dialog)
                            {
                                worked = true;
                                const HWND self = dialog.m_hWnd;
                                const auto Text = [&](int id)
                                {
                                    wchar_t buffer[512] = {};
                                    GetWindowTextW(GetDlgItem(self, id), buffer, 512);
                                    return std::wstring(buffer);
                                };
                                wchar_t caption[64] = {};
                                GetWindowTextW(self, caption, 64);
                                EXPECT_EQ(std::wstring(caption), L"Stavrix 6 Uninstallation");
                                EXPECT_EQ(Text(CUninstallDlg::kTaskText), L"");
                                EXPECT_EQ(Text(CUninstallDlg::kStatusText), L"");
                                const auto& tool = dynamic_cast<CUninstallDlg&>(dialog);
                                EXPECT_NE(tool.Icon(), nullptr);
                                EXPECT_EQ((HICON)SendMessageW(self, WM_GETICON, ICON_SMALL, 0), tool.Icon());
                                EXPECT_NE((HBITMAP)SendDlgItemMessageW(self, CUninstallDlg::kBitmap,
                                                                       STM_GETIMAGE, IMAGE_BITMAP, 0),
                                          nullptr);
                                EXPECT_FALSE(IsWindowVisible(GetDlgItem(self, IDCANCEL)));
                                // 49 ms and then 1 ms meet the timer's 50 ms exactly: the list
                                // must still be there just before and be gone just after.
                                ui::test::AdvanceClock(49);
                                EXPECT_TRUE(Exists("app dir/Uninstall.lst")) << "before its timer";
                                ui::test::AdvanceClock(1);
                                EXPECT_FALSE(Exists("app dir/Uninstall.lst"));
                                EXPECT_EQ(Text(CUninstallDlg::kStatusText),
                                          L"Uninstall completed successfuly.");
                                EXPECT_EQ(Text(CUninstallDlg::kTaskText), L"");
                                for (const int id : {CUninstallDlg::kOverall, CUninstallDlg::kTask})
                                {
                                    PBRANGE range{};
                                    SendDlgItemMessageW(self, id, PBM_GETRANGE, FALSE, (LPARAM)&range);
                                    EXPECT_EQ(range.iLow, 0);
                                    EXPECT_EQ(range.iHigh, files);
                                    EXPECT_EQ(SendDlgItemMessageW(self, id, PBM_GETPOS, 0, 0), files);
                                }
                                // Time for ten more ticks. A second removal would find its list
                                // deleted and turn listFound to false.
                                ui::test::AdvanceClock(500); // the timer ran once
                                EXPECT_TRUE(tool.Outcome().listFound);
                                ui::test::Paint(self);
                                EXPECT_TRUE(ui::test::SavePng(self, png));
                                // The dialog stays open until OK, so the click is what lets Run
                                // return.
                                ui::test::Click(GetDlgItem(self, IDOK));
                            });
        Run(IDYES);
        os::Clock::SetFake(false);
        EXPECT_TRUE(worked);
        EXPECT_TRUE(driver.Failures().empty());
        // Self-deletion is checked after Run, which has waited for the script.
        EXPECT_FALSE(Exists("app dir/RemovalTool"));
        std::ifstream in(png, std::ios::binary);
        char head[8] = {};
        in.read(head, 8);
        // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset
        // of 1.
        EXPECT_EQ(std::string(head + 1, 3), "PNG");
        // Copies the picture out before TearDown when the variable names a folder. The file name
        // carries the count, so dialog-0.png and dialog-3.png do not replace each other.
        if (const char* keep = std::getenv("STV_KEEP_PNG"); keep && *keep)
            fs::copy_file(png, std::string(keep) + "/" + fs::path(png).filename().string(),
                          fs::copy_options::overwrite_existing);
        TearDown();
    }
}

// The bar's step: by one from 0 up to the end, then round again from the lower end.
TEST(ProgressStep, StepsByItsStepAndStartsOver)
{
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, CRect(0, 0, 100, 10), nullptr, 1));
    bar.SetRange(0, 3);
    // SetStep returns the step it replaces, which is 10 for a new progress bar.
    EXPECT_EQ(bar.SetStep(1), 10);
    // The fourth step would reach 4, one past the end, and lands on 1 rather than 0.
    for (const int expected : {1, 2, 3, 1})
    {
        bar.StepIt();
        EXPECT_EQ(bar.GetPos(), expected);
    }
    // With an empty range there is nowhere to step to: the position, 1 until now, must be 0 and
    // the step must not fail.
    bar.SetRange(0, 0);
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 0);
    bar.DestroyWindow();
}

TEST_F(RemovalToolTest, MissingListDeletesNothingButTheTool)
{
    // No list is written here. This file keeps the folder from being empty, so the script can
    // remove the tool but not the folder.
    WriteFile(Path("app dir/other.dat"), "x");
    Key(HKEY_CURRENT_USER, kProductKey);
    const SOutcome& outcome = Run(IDYES);
    EXPECT_EQ(StatusText(outcome), "Uninstallation data is not available.");
    // Without a list even the product's own key, which a successful removal deletes unlisted, must
    // stay.
    EXPECT_TRUE(HasKey(HKEY_CURRENT_USER, kProductKey));
    EXPECT_FALSE(Exists("app dir/RemovalTool"));
    EXPECT_TRUE(Exists("app dir/other.dat")); // the folder holding it stays
    EXPECT_TRUE(TmpEmpty());
}

// A damaged list or one naming things outside the installation: the rest is refused and
// reported, the tool and its list are kept, and nothing outside is touched.
TEST_F(RemovalToolTest, UnsafeOrDamagedListsTouchNothingOutside)
{
    const std::string key = "SOFTWARE\\Torvanex\\Stavrix7Install";
    // usable tells the two kinds apart: true for a list that reads well but names something
    // refused, false for one that cannot be read at all.
    struct SCase
    {
        const char* name;
        std::string list;
        bool usable;
    };
    const std::string head = "0 x ";
    // Each case spoils one item. "climbing key" starts with the permitted prefix but leads to
    // SOFTWARE\Keep through "..", so comparing the prefix is not enough. "truncated" announces two
    // files and ends after one. "long token" has exactly 260 characters, the shortest length
    // refused.
    const std::vector<SCase> cases = {
        {"parent file", head + "1 ../outside.dat " + key + " E 0 0", true},
        {"absolute file", head + "1 " + Path("outside.dat") + " " + key + " E 0 0", true},
        {"symlinked folder", head + "1 link/outside.dat " + key + " E 0 0", true},
        {"whole software key", head + "0 SOFTWARE E 0 0", true},
        {"other vendor", head + "0 SOFTWARE\\Keep\\Me E 0 0", true},
        {"climbing key", head + "0 SOFTWARE\\Torvanex\\..\\Keep E 0 0", true},
        {"torvanex itself", head + "0 SOFTWARE\\Torvanex\\ E 0 0", true},
        {"uninstall sub path", head + "0 " + key + " ..\\..\\Keep 0 0", true},
        {"extra outside", head + "0 " + key + " E 1 " + Path("outside.dat") + " 0", true},
        {"truncated", head + "2 a.dat", false},
        {"negative count", head + "-1 " + key + " E 0 0", false},
        {"count not a number", head + "x " + key + " E 0 0", false},
        {"long token", head + "0 " + std::string(260, 'k') + " E 0 0", false},
        {"missing shortcut flag", head + "0 " + key + " E 0", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        WriteFile(Path("outside.dat"), "keep");
        // The link leads to the test's root folder, so "link/outside.dat" is relative and has no
        // ".." but still reaches the file outside. It is refused only if links are resolved before
        // the folder is compared.
        fs::create_directory_symlink(Path(""), Path("app dir/link"));
        Key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Keep\\Me");
        Key(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"E");
        List(c.list);
        const SOutcome& outcome = Run(IDYES);
        EXPECT_FALSE(outcome.failures.empty());
        EXPECT_EQ(outcome.listUsable, c.usable);
        // rfind from position 0 matches at the very start or not at all, so this tests the first
        // line of the status; the failures follow after the line break.
        EXPECT_EQ(StatusText(outcome).rfind(c.usable ? "Uninstall completed successfuly.\n"
                                                     : "Uninstallation data is not available.\n",
                                            0),
                  0u)
            << StatusText(outcome);
        EXPECT_EQ(ReadFile(Path("outside.dat")), "keep");
        EXPECT_TRUE(HasKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Keep\\Me"));
        EXPECT_TRUE(Exists("app dir/Uninstall.lst"));
        EXPECT_TRUE(Exists("app dir/RemovalTool"));
        EXPECT_TRUE(TmpEmpty());
        TearDown();
    }
}

TEST_F(RemovalToolTest, FailedLauncherIsReportedAndTheListKept)
{
    Launcher(3);
    // Neither the key nor the entry is created in this test, and the expected status still names
    // the launcher alone.
    List("1 " + Starred(Path("launch er/Stavrix")) + " 0 SOFTWARE\\Torvanex\\Stavrix7Install E 0 0\n");
    const SOutcome& outcome = Run(IDYES);
    EXPECT_EQ(StatusText(outcome),
              "Uninstall completed successfuly.\nThe program \"" + Path("launch er/Stavrix") + "\" failed.");
    EXPECT_TRUE(Exists("app dir/Uninstall.lst"));
    EXPECT_TRUE(Exists("app dir/RemovalTool"));
}

// The self-deletion script: bounded when the file cannot go, and paths are never shell text.
TEST_F(RemovalToolTest, ScriptTakesPathsAsArgumentsAndEnds)
{
    // The name holds a command substitution, both kinds of quotes, a semicolon and backticks.
    // Pasted into shell text it would break the script or run touch, which would leave a file
    // called injected.
    const std::string folder = Path("app dir/$(touch injected); 'q\" `x`");
    fs::create_directories(folder);
    WriteFile(folder + "/RemovalTool", "tool");
    pid_t pid = DeleteSelf(folder + "/RemovalTool");
    ASSERT_GT(pid, 0);
    int status;
    waitpid(pid, &status, 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(Exists("injected"));
    // touch would write into the script's working directory, so the test's own is checked as well
    // as the temporary root.
    EXPECT_FALSE(fs::exists(fs::current_path() / "injected"));
    EXPECT_TRUE(TmpEmpty());

    // A file in a folder the script may not change: it gives up after its retries.
    fs::create_directories(Path("locked"));
    WriteFile(Path("locked/RemovalTool"), "tool");
    // Deleting a file needs write permission on its folder, not on the file, so 0555 makes each
    // attempt fail.
    chmod(Path("locked").c_str(), 0555);
    pid = DeleteSelf(Path("locked/RemovalTool"));
    ASSERT_GT(pid, 0);
    waitpid(pid, &status, 0);
    // Given back before the checks, so that TearDown can clear the folder.
    chmod(Path("locked").c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status));
    // Root is not bound by the permission bits and can delete the file all the same, so the check
    // is left out there.
    if (geteuid() != 0)
    {
        EXPECT_TRUE(Exists("locked/RemovalTool"));
    }
    EXPECT_TRUE(TmpEmpty());
}

// Setup with the installation library's stand-in, then the tool: what the installation wrote
// is gone.
TEST_F(RemovalToolTest, SetupThenRemovalToolEndToEnd)
{
    // The tool is copied into the installation folder because it takes the folder it runs from as
    // the one to remove.
    const std::string folder = Path("inst all");
    fs::create_directories(folder);
    for (const char* name : {"Setup", "InstallAidC.so"})
        fs::copy_file(std::string(STV_BIN_DIR) + "/" + name, folder + "/" + name);
    fs::copy_file(std::string(STV_BIN_DIR) + "/RemovalTool", folder + "/RemovalTool");
    const std::string launcher = folder + "/Stavrix";
    // The note goes one level up, since the installation folder is expected to be gone when it is
    // read.
    WriteFile(launcher, "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/../ran\"\n");
    chmod(launcher.c_str(), 0755);
    // The single quotes keep the blank in "inst all" within one shell word. The child process
    // inherits the variables set in SetUp, so it works on the same desktop and tmp folders.
    const std::string command = "LD_LIBRARY_PATH='" + std::string(STV_BIN_DIR) + "' '" + folder + "/Setup'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(fs::exists(folder + "/Uninstall.lst"));
    ASSERT_TRUE(HasKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7Install"));
    ASSERT_TRUE(HasKey(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"Stavrix7 (A10.x64)"));
    ASSERT_TRUE(Exists("shell/DESKTOP/Stavrix7 (A10.x64).lnk"));

    // The built tool, whose box is answered with its default, Yes.
    const std::string removal =
        "LD_LIBRARY_PATH='" + std::string(STV_BIN_DIR) + "' '" + folder + "/RemovalTool'";
    ASSERT_EQ(std::system(removal.c_str()), 0);
    // The script was started by another process and cannot be waited for here, so the folder is
    // polled for up to 100 * 50 ms = 5 seconds.
    for (int i = 0; i < 100 && fs::exists(folder); ++i)
        usleep(50000);
    EXPECT_EQ(ReadFile(Path("ran")), "-uninstall\n");
    EXPECT_FALSE(fs::exists(folder + "/Uninstall.lst"));
    EXPECT_FALSE(fs::exists(folder + "/RemovalTool"));
    EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7Install"));
    EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, std::wstring(kUninstallRoot) + L"Stavrix7 (A10.x64)"));
    EXPECT_FALSE(Exists("shell/DESKTOP/Stavrix7 (A10.x64).lnk"));
    EXPECT_FALSE(HasKey(HKEY_LOCAL_MACHINE, kProductKey));
    // The launcher, the set-up and its library were the installation's: the folder is gone.
    EXPECT_FALSE(fs::exists(folder));
}
} // namespace
} // namespace RemovalToolTests
