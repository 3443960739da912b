// Preloaded into the host program by a test: for each write of a registry store it appends a line
// to the file that STV_REGISTRY_WRITE_LOG names: the command the host echoed last (empty before
// the first), a tab and the store's file name.
#include "host/Arx.h"
#include "os/CodePage.h"
#include "os/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
FILE* gLog = nullptr;

void Log(const std::string& file)
{
    const std::wstring& out = host::CommandLineOutput();
    const std::wstring echo = L"Command: ";
    std::wstring command;
    if (size_t at = out.rfind(echo); at != std::wstring::npos)
        command = out.substr(at + echo.size(), out.find(L'\n', at) - at - echo.size());
    std::fprintf(gLog, "%s\t%s\n", os::WideToUtf8(command).c_str(), file.substr(file.rfind('/') + 1).c_str());
    std::fflush(gLog);
}

__attribute__((constructor)) void Start()
{
    const char* path = std::getenv("STV_REGISTRY_WRITE_LOG");
    if (path && (gLog = std::fopen(path, "w"))) os::SetRegistryWriteHook(Log);
}
} // namespace
