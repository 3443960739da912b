#include "programs/setup/SetupApp.h"

#include "coresvc/Assert.h"
#include "os/PathName.h"
#include "os/MessageBox.h"
#include "os/Threads.h"

#include <cwchar>
#include <filesystem>

namespace setup
{
namespace
{
std::wstring gProgramPath;
int gAttempts = 0;

std::wstring ProgramPath()
{
    if (!gProgramPath.empty()) return gProgramPath;
    wchar_t path[MAX_PATH] = {};
    return GetModuleFileNameW(nullptr, path, MAX_PATH) ? path : L"";
}

using FStartInstall = int (*)(int, int, uint32_t, const wchar_t*);
} // namespace

std::vector<std::wstring> FindInstallLibraries(const std::wstring& programPath)
{
    std::vector<std::wstring> found;
    if (programPath.empty()) return found;
    const size_t slash = programPath.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : programPath.substr(0, slash + 1);
    for (const wchar_t* name : {L"InstallAidC", L"InstallAidY"})
    {
        const std::wstring path = folder + name + L".so";
        std::error_code error;
        if (std::filesystem::is_regular_file(os::WideToPath(path), error)) found.push_back(path);
    }
    return found;
}

void SetProgramPathForTest(const std::wstring& path)
{
    gProgramPath = path;
}

int AttemptsForTest()
{
    return gAttempts;
}
} // namespace setup

int SetupMain(int, char**)
{
    const std::vector<std::wstring> candidates = setup::FindInstallLibraries(setup::ProgramPath());
    HMODULE library = nullptr;
    setup::gAttempts = 0;
    for (int attempt = 0; attempt < 8 && !library; ++attempt)
    {
        if (attempt > 0) Sleep(4000);
        ++setup::gAttempts;
        for (const std::wstring& candidate : candidates)
            if ((library = LoadLibraryW(candidate.c_str()))) break;
    }
    if (!library)
    {
        wchar_t text[64];
        if (candidates.empty())
            swprintf(text, 64, L"Error %d.", -100);
        else
            swprintf(text, 64, L"Error. Unable to load DLL.(%d)", (int)GetLastError());
        MessageBoxW(nullptr, text, nullptr, MB_OK);
        return 0;
    }
    const std::wstring own = setup::ProgramPath();
    const auto start = (setup::FStartInstall)GetProcAddress(library, "StartInstall");
    if (!start) gfnAssertFailed("Start", "Setup", 722);
    start(0, 0, setup::kStartValue, own.c_str());
    return 0;
}
