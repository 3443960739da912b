// RemovalTool: after a confirmation removes what the installation's list names, shows the
// result and then deletes itself and its folder through a detached shell script.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Runs the tool as its program does; the process's exit code.
int RemovalToolMain(int argc, char** argv);

namespace removaltool
{
// The list file "Uninstall.lst", as read.
struct SUninstallList
{
    bool runLauncher = false;
    std::string program; // "*" turned into blanks
    std::vector<std::string> files;
    std::string key;
    std::string entry; // "_" turned into blanks
    bool deleteExtra = false;
    std::string extraFile; // "*" turned into blanks
    bool deleteShortcut = false;
};

// Reads the list's items from its text; false with the reason in error when an item is missing,
// a token has 260 characters or more, or a count or flag is not a number or negative.
bool ReadUninstallList(const std::string& text, SUninstallList& list, std::string& error);

// What the removal does to the system: real, or recorded by tests and the fuzz harness.
class IRemoval
{
public:
    virtual ~IRemoval() = default;
    // Runs the program with "-uninstall" and waits for it; whether it ran and ended with 0.
    virtual bool RunLauncher(const std::string& program) = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    // Deletes the key with its sub-keys (tree) or the key alone; machine or user store.
    virtual bool DeleteKey(bool machine, const std::string& key, bool tree) = 0;
};

// The real removal.
IRemoval& SystemRemoval();

// The result of a removal.
struct SOutcome
{
    bool listFound = false;
    bool listUsable = false;
    std::vector<std::string> failures; // one line per item not removed
    int rangeUpper = 0;
    int position = 0;
};

// The bars that follow the removal of the listed files.
class IProgress
{
public:
    virtual ~IProgress() = default;
    // Position 0, range 0 to upper, step 1.
    virtual void Range(int upper) = 0;
    virtual void Step() = 0;
};

// Removes what the list in folder names; desktop is the user's desktop folder. Files only inside
// folder, keys only below "SOFTWARE\Torvanex\" and the uninstall root; the list is deleted only
// when everything it names was removed.
SOutcome RunUninstall(const std::string& folder, const std::string& desktop, IRemoval& removal,
                      IProgress* progress = nullptr);
// The status text the dialog shows for the outcome.
std::string StatusText(const SOutcome& outcome);

// Writes the self-deletion script into TMPDIR and starts it detached; its process id, or -1.
pid_t DeleteSelf(const std::string& programPath);

// Tests: the path the tool takes for its own (empty: the program's).
void SetProgramPathForTest(const std::string& path);
// Tests: the outcome and the script process of the last run.
const SOutcome& LastOutcomeForTest();
pid_t LastScriptForTest();
} // namespace removaltool
