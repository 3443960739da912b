#include "programs/removaltool/RemovalToolApp.h"
#include "programs/removaltool/UninstallDlg.h"

#include "os/CodePage.h"
#include "os/Folders.h"
#include "os/MessageBox.h"
#include "os/Registry.h"
#include "ui/Driver.h"
#include "ui/Paint.h"
#include "ui/Timers.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace removaltool
{
namespace
{
namespace fs = std::filesystem;

const char kListName[] = "Uninstall.lst";
const char kProductKey[] = "SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)";
const char kKeyRoot[] = "SOFTWARE\\Torvanex\\";
const char kUninstallRoot[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const char kShortcut[] = "Stavrix7 (A10.x64)";
const size_t kMaxToken = 259;

std::string gProgramPath;
SOutcome gLastOutcome;
pid_t gLastScript = -1;

std::string ProgramPath()
{
    if (!gProgramPath.empty()) return gProgramPath;
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, (size_t)n) : std::string();
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string Replace(std::string text, char from, char to)
{
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

// Reads the list's tokens in order.
class CTokens
{
public:
    explicit CTokens(const std::string& text) : m_text(text) {}
    bool Token(const char* item, std::string& token, std::string& error)
    {
        while (m_at < m_text.size() && std::isspace((unsigned char)m_text[m_at]))
            ++m_at;
        const size_t start = m_at;
        while (m_at < m_text.size() && !std::isspace((unsigned char)m_text[m_at]))
            ++m_at;
        token = m_text.substr(start, m_at - start);
        if (token.empty())
            error = std::string("the list ends before its ") + item + ".";
        else if (token.size() > kMaxToken)
            error = std::string("the list's ") + item + " is too long.";
        else
            return true;
        return false;
    }
    bool Number(const char* item, long& value, std::string& error)
    {
        std::string token;
        if (!Token(item, token, error)) return false;
        bool digits = token.size() <= 9;
        for (char c : token)
            digits = digits && std::isdigit((unsigned char)c);
        if (!digits)
        {
            error = std::string("the list's ") + item + " is not a count: \"" + token + "\".";
            return false;
        }
        value = std::strtol(token.c_str(), nullptr, 10);
        return true;
    }

private:
    const std::string& m_text;
    size_t m_at = 0;
};

bool IsInside(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path parent = fs::weakly_canonical(path.parent_path(), error);
    if (error) return false;
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error) return false;
    auto p = parent.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p)
        if (p == parent.end() || *p != *r) return false;
    return true;
}

// A name of the installation's folder: relative, without "..", inside the folder.
bool SafeFile(const std::string& folder, const std::string& name, std::string& path)
{
    const fs::path relative(name);
    if (name.empty() || relative.is_absolute()) return false;
    for (const fs::path& part : relative)
        if (part == "..") return false;
    const fs::path normal = relative.lexically_normal();
    if (normal.empty() || normal == "." || !normal.has_filename()) return false;
    path = folder + "/" + normal.string();
    return IsInside(path, folder);
}

bool StartsWithNoCase(const std::string& text, const std::string& head)
{
    if (text.size() < head.size()) return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (std::tolower((unsigned char)text[i]) != std::tolower((unsigned char)head[i])) return false;
    return true;
}

// A key strictly below the root, without empty or ".." parts.
bool SafeKey(const std::string& key, const std::string& root)
{
    if (!StartsWithNoCase(key, root) || key.size() == root.size()) return false;
    std::stringstream rest(key.substr(root.size()));
    std::string part;
    while (std::getline(rest, part, '\\'))
        if (part.empty() || part == "..") return false;
    return key.back() != '\\';
}

class CSystemRemoval : public IRemoval
{
public:
    bool RunLauncher(const std::string& program) override
    {
        std::string first = program;
        std::string word = "-uninstall";
        char* argv[] = {first.data(), word.data(), nullptr};
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    bool DeleteFile(const std::string& path) override
    {
        // A file already gone counts as deleted, so that a second run can finish the removal.
        std::error_code error;
        if (fs::is_directory(fs::symlink_status(path, error))) return false;
        fs::remove(path, error);
        return !error;
    }
    bool DeleteKey(bool machine, const std::string& key, bool tree) override
    {
        const std::wstring name = os::AnsiToWide(key);
        const HKEY root = machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        const LONG result = tree ? RegDeleteTreeW(root, name.c_str()) : RegDeleteKeyW(root, name.c_str());
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
};

// With no one at a screen the dialog runs as its user would see it: the clock moves on past the
// timer, the result is written out (and kept as a picture when STV_UNINSTALL_PNG names a file),
// then OK.
class CUnattended : public ui::Driver
{
public:
    void OnDialog(CDialog& dialog) override
    {
        ui::test::AdvanceClock(50);
        if (const char* png = std::getenv("STV_UNINSTALL_PNG"); png && *png)
        {
            ui::test::Paint(dialog.m_hWnd);
            ui::test::SavePng(dialog.m_hWnd, png);
        }
        if (auto* uninstall = dynamic_cast<CUninstallDlg*>(&dialog))
            std::printf("%s\n", StatusText(uninstall->Outcome()).c_str());
        dialog.EndDialog(IDOK);
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
};
} // namespace

bool ReadUninstallList(const std::string& text, SUninstallList& list, std::string& error)
{
    CTokens tokens(text);
    long number = 0;
    std::string token;
    if (!tokens.Number("run flag", number, error)) return false;
    list.runLauncher = number != 0;
    if (!tokens.Token("program path", token, error)) return false;
    list.program = Replace(token, '*', ' ');
    long count = 0;
    if (!tokens.Number("file count", count, error)) return false;
    list.files.clear();
    for (long i = 0; i < count; ++i)
    {
        if (!tokens.Token("file name", token, error)) return false;
        list.files.push_back(token);
    }
    if (!tokens.Token("registry key", list.key, error)) return false;
    if (!tokens.Token("uninstall entry", token, error)) return false;
    list.entry = Replace(token, '_', ' ');
    if (!tokens.Number("extra file flag", number, error)) return false;
    list.deleteExtra = number != 0;
    list.extraFile.clear();
    if (list.deleteExtra)
    {
        if (!tokens.Token("extra file", token, error)) return false;
        list.extraFile = Replace(token, '*', ' ');
    }
    if (!tokens.Number("shortcut flag", number, error)) return false;
    list.deleteShortcut = number != 0;
    return true;
}

IRemoval& SystemRemoval()
{
    static CSystemRemoval removal;
    return removal;
}

SOutcome RunUninstall(const std::string& folder, const std::string& desktop, IRemoval& removal,
                      IProgress* progress)
{
    SOutcome outcome;
    const std::string listPath = folder + "/" + kListName;
    std::ifstream file(listPath, std::ios::binary);
    if (!file) return outcome;
    outcome.listFound = true;
    std::stringstream text;
    text << file.rdbuf();
    file.close();
    SUninstallList list;
    std::string error;
    if (!ReadUninstallList(text.str(), list, error))
    {
        outcome.failures.push_back("The list is damaged: " + error);
        return outcome;
    }
    outcome.listUsable = true;
    // The list itself goes last, once everything else went.
    auto fail = [&](const std::string& line) { outcome.failures.push_back(line); };
    if (list.runLauncher && !removal.RunLauncher(list.program))
        fail("The program \"" + list.program + "\" failed.");

    outcome.rangeUpper = (short)list.files.size();
    if (progress) progress->Range(outcome.rangeUpper);
    for (const std::string& name : list.files)
    {
        std::string path;
        if (!SafeFile(folder, name, path))
            fail("Refused to delete \"" + name + "\" outside the installation.");
        else if (path != listPath && !removal.DeleteFile(path))
            fail("Could not delete \"" + path + "\".");
        ++outcome.position;
        if (progress) progress->Step();
    }
    if (!SafeKey(list.key, kKeyRoot))
        fail("Refused to delete the key \"" + list.key + "\".");
    else if (!removal.DeleteKey(true, list.key, true))
        fail("Could not delete the key \"" + list.key + "\".");

    const std::string entry = kUninstallRoot + list.entry;
    if (list.entry.find('\\') != std::string::npos || !SafeKey(entry, kUninstallRoot))
        fail("Refused to delete the key \"" + entry + "\".");
    else if (!removal.DeleteKey(true, entry, false))
        fail("Could not delete the key \"" + entry + "\".");

    if (list.deleteExtra)
    {
        std::string path;
        if (!fs::path(list.extraFile).is_absolute() ||
            !SafeFile(folder, fs::path(list.extraFile).lexically_relative(folder).string(), path))
            fail("Refused to delete \"" + list.extraFile + "\" outside the installation.");
        else if (path != listPath && !removal.DeleteFile(path))
            fail("Could not delete \"" + list.extraFile + "\".");
    }
    if (list.deleteShortcut)
    {
        std::string path = desktop;
        if (path.size() >= 3 && path.back() != '/') path += '/';
        path += std::string(kShortcut) + ".lnk";
        if (!removal.DeleteFile(path)) fail("Could not delete \"" + path + "\".");
    }
    for (bool machine : {true, false})
        if (!removal.DeleteKey(machine, kProductKey, true))
            fail(std::string("Could not delete the key \"") + kProductKey + "\".");
    if (outcome.failures.empty() && !removal.DeleteFile(listPath))
        fail("Could not delete \"" + listPath + "\".");
    return outcome;
}

std::string StatusText(const SOutcome& outcome)
{
    if (!outcome.listFound) return "Uninstallation data is not available.";
    std::string text =
        outcome.listUsable ? "Uninstall completed successfuly." : "Uninstallation data is not available.";
    for (const std::string& line : outcome.failures)
        text += "\n" + line;
    return text;
}

pid_t DeleteSelf(const std::string& programPath)
{
    // The paths reach the script as its arguments, never as its text.
    static const char kScript[] = "i=0\n"
                                  "while [ -e \"$1\" ] && [ \"$i\" -lt 50 ]; do\n"
                                  "  rm -f -- \"$1\"\n"
                                  "  [ -e \"$1\" ] && sleep 0.1\n"
                                  "  i=$((i+1))\n"
                                  "done\n"
                                  "rmdir -- \"$2\" 2>/dev/null\n"
                                  "rm -f -- \"$0\"\n";
    const char* tmp = std::getenv("TMPDIR");
    std::string script = std::string(tmp && *tmp ? tmp : "/tmp") + "/DelUS-XXXXXX";
    const int fd = mkstemp(script.data());
    if (fd < 0) return -1;
    const bool written = write(fd, kScript, sizeof kScript - 1) == (ssize_t)(sizeof kScript - 1);
    close(fd);
    if (!written)
    {
        unlink(script.c_str());
        return -1;
    }
    std::string shell = "/bin/sh", program = programPath, folder = FolderOf(programPath);
    char* argv[] = {shell.data(), script.data(), program.data(), folder.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid;
    const int rc = posix_spawn(&pid, "/bin/sh", nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0)
    {
        unlink(script.c_str());
        return -1;
    }
    return pid;
}

void SetProgramPathForTest(const std::string& path)
{
    gProgramPath = path;
}

const SOutcome& LastOutcomeForTest()
{
    return gLastOutcome;
}

pid_t LastScriptForTest()
{
    return gLastScript;
}
} // namespace removaltool

int RemovalToolMain(int, char**)
{
    using namespace removaltool;
    gLastOutcome = {};
    gLastScript = -1;
    if (MessageBoxW(nullptr, L"Are you sure you want to uninstall Stavrix 7 ?", L"Stavrix 7 Uninstall",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    const std::string program = ProgramPath();
    wchar_t desktop[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
    {
        CUnattended unattended;
        const bool alone = ui::GetDriver() == nullptr;
        if (alone) ui::SetDriver(&unattended);
        CUninstallDlg dialog(FolderOf(program), os::WideToAnsi(desktop), SystemRemoval());
        dialog.DoModal();
        if (alone) ui::SetDriver(nullptr);
        gLastOutcome = dialog.Outcome();
    }
    // A removal that left something keeps the tool and its list, so that it can be run again.
    if (gLastOutcome.failures.empty()) gLastScript = DeleteSelf(program);
    return 0;
}
