#include "programs/stavrix/StavrixApp.h"
#include "programs/stavrix/StavrixSplash.h"

#include "installaid/InstallAid.h"
#include "coresvc/Assert.h"
#include "coresvc/Path.h"
#include "coresvc/QueryInstallation.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryKey.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/Translator.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "os/Threads.h"
#include "ui/Paint.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stavrix
{
namespace
{
std::optional<SYSTEMTIME> gFakeTime;
DWORD gStartError = 0;
std::atomic<HWND> gSplash{nullptr};

const wchar_t* const kErrorElevation = L"ERROR_ELEVATION_REQUIRED";
const DWORD kElevationRequired = 740;

void ShowError(const std::wstring& text)
{
    AfxMessageBox(text.c_str(), MB_ICONERROR);
}
// A translated text as a string; the texts are passed to gPyLang.Do where they stand, so the
// dictionary builder finds them.
std::wstring Tr(const wchar_t* translated)
{
    return translated;
}

// Starts the program of the command line with the launcher's environment and handles, and
// waits until it reports its readiness (one byte) or ends. False with the system's error.
bool StartProcess(const std::wstring& commandLine, DWORD& error)
{
    if (gStartError != 0)
    {
        error = gStartError;
        return false;
    }
    const std::vector<std::wstring> words = SplitCommandLine(commandLine);
    if (words.empty())
    {
        error = ERROR_FILE_NOT_FOUND;
        return false;
    }
    std::vector<std::string> narrow;
    for (const std::wstring& w : words)
        narrow.push_back(os::WideToUtf8(w));
    // The program's path in the file system's own separators.
    for (char& c : narrow[0])
        if (c == '\\') c = '/';
    std::vector<char*> args;
    for (std::string& s : narrow)
        args.push_back(s.data());
    args.push_back(nullptr);

    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
    {
        error = ERROR_FILE_NOT_FOUND;
        return false;
    }
    // The write end goes to the host under a fixed number, named in its environment.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int readyFd = 3;
    posix_spawn_file_actions_adddup2(&actions, ready[1], readyFd);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("STV_READY_FD=", 0) != 0) environment.push_back(*e);
    environment.push_back("STV_READY_FD=" + std::to_string(readyFd));
    std::vector<char*> envp;
    for (std::string& s : environment)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (rc != 0)
    {
        close(ready[0]);
        error = rc == EACCES ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
        return false;
    }
    // A program that fails to run at all ends at once: the spawn reports success, the exit
    // status 127 tells.
    char byte;
    while (read(ready[0], &byte, 1) < 0 && errno == EINTR)
    {
    }
    close(ready[0]);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 127)
    {
        error = ERROR_FILE_NOT_FOUND;
        return false;
    }
    return true;
}

SYSTEMTIME LocalTime()
{
    if (gFakeTime) return *gFakeTime;
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

CString HostKey()
{
    return CRegistryKey::GetCADRoot() + L"\\" + CRegistryKey::GetCADCurVer();
}

void StartHost()
{
    const CString hostKey = HostKey();
    CRegistryKey machine(hostKey, eLoc_LocalMachine, eAcc_Read);
    if (!machine.bValid) return;

    CString profile;
    {
        CRegistryKey profiles(hostKey + L"\\Profiles", eLoc_CurrentUser, eAcc_Read);
        if (!profiles.bValid || !profiles.ReadString(L"", 256, profile)) profile = L"";
    }
    CRegUtility reg;
    if (!profile.IsEmpty() && profile.CompareNoCase(L"Stavrix7") != 0)
        reg.WriteText(L"Init", L"Old profile", profile, 1 | 2, 1);
    reg.WriteText(L"Funkcionalnost\\Generalno", L"ExeStart", StartStamp(LocalTime()).c_str(), 2, 1);

    CString location;
    if (!machine.ReadString(L"AcadLocation", 260, location)) return;
    const std::wstring commandLine = HostCommandLine(location.Str());
    DWORD error = 0;
    if (!StartProcess(commandLine, error))
    {
        // The plug-in must not take a start that never happened for its own.
        reg.WriteText(L"Funkcionalnost\\Generalno", L"ExeStart", L"0", 2, 1);
        if (error == kElevationRequired) MessageBoxW(nullptr, kErrorElevation, nullptr, MB_OK);
    }
}

void ShowRepairFailure(ERepairResult result)
{
    ShowError(Tr(gPyLang.Do(L"Popravka instalacije za tekuceg korisnika ne moze da se obavi.")) + L" " +
              Tr(gPyLang.Do(Repair_ResultString(result))));
}

int Run(const std::wstring& tail)
{
    const CPath folder(eStdPath_Program);
    switch (AdminQueryInstallation(folder.m_strPath))
    {
    case eAdmin_Installed:
        break;
    case eAdmin_SetUp:
    {
        const SAdminSetupResult result = AdminSetupProcedure(folder.m_strPath);
        if (result.nCode != 0) ShowError(Tr(gPyLang.Do(AdminSetupErrorMessage(result))));
        break;
    }
    case eAdmin_NoCAD:
        ShowError(Tr(gPyLang.Do(L"Neuspela instalacija za sve korisnike.")) + L"\n" +
                  Tr(gPyLang.Do(L"AutoCAD nije instaliran.")));
        return 0;
    case eAdmin_NoRights:
        ShowError(Tr(gPyLang.Do(L"Neuspela instalacija za sve korisnike.")) + L"\n" +
                  Tr(gPyLang.Do(L"Tekuci korisnik nema administratorske privilegije.")));
        return 0;
    default:
        ShowError(Tr(gPyLang.Do(L"Neuspela instalacija za sve korisnike.")));
        return 0;
    }

    const std::wstring word = CommandWord(tail);
    if (word == L"reinstall") InvalidateInstallationStatus();
    if (word == L"uninstall")
    {
        Repair_DefProfile();
        const EUninstallResult result = UninstallProcedure(folder);
        if (result != eUninst_Ok)
            ShowError(Tr(gPyLang.Do(L"Deinstalacija za tekuceg korisnika ne moze da se obavi.")) + L" " +
                      Tr(gPyLang.Do(UninstallErrorMessage(result))));
        return 0;
    }
    if (word == L"repair")
    {
        const ERepairResult result = Repair_DefProfile();
        if (result != eRepair_Ok) ShowRepairFailure(result);
        return 0;
    }

    EInstallationStatus status = QueryInstallationStatus(folder);
    if (status == eInst_NoCAD)
    {
        ShowError(Tr(gPyLang.Do(L"AutoCAD nije instaliran.")));
        return 0;
    }
    if (status == eInst_NoProfile)
    {
        const ERepairResult repaired = Repair_DefProfile();
        if (repaired != eRepair_Ok)
        {
            ShowRepairFailure(repaired);
            return 0;
        }
        status = QueryInstallationStatus(folder);
        if (status == eInst_NoCAD || status == eInst_NoProfile)
        {
            ShowError(Tr(gPyLang.Do(L"Ne moze da se ispita stanje instalacije.")));
            return 0;
        }
    }
    if (status == eInst_OutOfDate || status == eInst_NotInstalled || status == eInst_Other)
    {
        Repair_DefProfile();
        UninstallProcedure(folder);
        CRegistryKey key(gstrProductKey + L"\\Init", eLoc_CurrentUser, eAcc_Write);
        if (!key.bValid) gfnAssertFailed("key.bValid", "Stavrix", 228);
        key.WriteInteger(L"ZvxCUI", 1);
    }
    if (status != eInst_Current)
    {
        const SSetupResult result = SetupProcedure(folder);
        if (result.eType != eSetup_Ok)
        {
            ShowError(Tr(gPyLang.Do(L"Instalacija za tekuceg korisnika ne moze da se obavi.")) + L" " +
                      Tr(gPyLang.Do(SetupErrorMessage(result))));
            return 0;
        }
        UpdateInstallationStatus();
    }
    CStavrixDlg splash;
    splash.Create();
    splash.ShowWindow(SW_SHOW);
    // No message loop runs: the window and its picture paint now.
    RedrawWindow(splash.m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The splash as it shows, for a look at it without a screen.
    if (const char* png = std::getenv("STV_SPLASH_PNG"); png && *png) ui::test::SavePng(splash.m_hWnd, png);
    gSplash = splash.m_hWnd;
    Sleep(4500);
    StartHost();
    splash.ShowWindow(SW_HIDE);
    gSplash = nullptr;
    return 0;
}
} // namespace

std::wstring CommandTail(int argc, char** argv)
{
    std::wstring tail;
    for (int i = 1; i < argc; ++i)
    {
        const std::wstring arg = os::Utf8ToWide(argv[i]);
        if (i > 1) tail += L' ';
        if (arg.empty() || arg.find_first_of(L" \t") != std::wstring::npos)
            tail += L"\"" + arg + L"\"";
        else
            tail += arg;
    }
    return tail;
}

std::wstring CommandWord(const std::wstring& tail)
{
    if (tail.empty() || (tail[0] != L'-' && tail[0] != L'/')) return L"";
    std::wstring word = tail.substr(1);
    for (wchar_t& c : word)
        c = (wchar_t)std::towlower(c);
    return word;
}

std::wstring HostCommandLine(const std::wstring& location)
{
    std::wstring folder = location;
    if (folder.empty() || (folder.back() != L'\\' && folder.back() != L'/')) folder += L'\\';
    // No fixed buffer: the folder alone may be as long as a path may be.
    return L"\"" + folder + L"acad.exe\"" + L" /t " + L"Stavrix7.dwt" + L" /nologo" + L" /p Stavrix7";
}

std::wstring StartStamp(const SYSTEMTIME& t)
{
    wchar_t text[64];
    swprintf(text, 64, L"%04d%02d%2d%02d%2d%2d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return text;
}

std::vector<std::wstring> SplitCommandLine(const std::wstring& line)
{
    std::vector<std::wstring> words;
    size_t i = 0;
    const size_t n = line.size();
    // The program name: up to the closing quote, or to the first blank; no escapes.
    while (i < n && (line[i] == L' ' || line[i] == L'\t'))
        ++i;
    if (i == n) return words;
    std::wstring first;
    if (line[i] == L'"')
    {
        for (++i; i < n && line[i] != L'"'; ++i)
            first += line[i];
        if (i < n) ++i;
    }
    for (; i < n && line[i] != L' ' && line[i] != L'\t'; ++i)
        first += line[i];
    words.push_back(first);
    // The arguments: backslashes before a quote halve, an odd one escapes it.
    for (;;)
    {
        while (i < n && (line[i] == L' ' || line[i] == L'\t'))
            ++i;
        if (i == n) break;
        std::wstring word;
        bool quoted = false;
        while (i < n && (quoted || (line[i] != L' ' && line[i] != L'\t')))
        {
            size_t slashes = 0;
            while (i < n && line[i] == L'\\')
            {
                ++slashes;
                ++i;
            }
            if (i < n && line[i] == L'"')
            {
                word.append(slashes / 2, L'\\');
                if (slashes % 2 == 1)
                    word += L'"';
                else if (quoted && i + 1 < n && line[i + 1] == L'"')
                {
                    word += L'"';
                    ++i;
                }
                else
                    quoted = !quoted;
                ++i;
            }
            else
            {
                word.append(slashes, L'\\');
                if (i < n && slashes == 0) word += line[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

void SetLocalTimeForTest(const SYSTEMTIME* time)
{
    if (time)
        gFakeTime = *time;
    else
        gFakeTime.reset();
}

void SetStartErrorForTest(DWORD error)
{
    gStartError = error;
}

HWND SplashWindow()
{
    return gSplash;
}
} // namespace stavrix

int StavrixMain(int argc, char** argv)
{
    return stavrix::Run(stavrix::CommandTail(argc, argv));
}
