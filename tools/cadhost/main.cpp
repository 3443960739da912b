// The host program: loads the plug-in, opens a drawing, runs a command script and quits,
// sending the application messages in the host's order.
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "os/CodePage.h"
#include "os/System.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
void Usage()
{
    std::fprintf(stderr, "usage: cadhost [--plugin PATH] [SCRIPT]\n"
                         "Loads the plug-in (default: Stavrix7.so beside cadhost), opens a new drawing,\n"
                         "runs the commands of SCRIPT, one a line (';' starts a comment), and quits.\n");
}

std::wstring Trim(const std::wstring& s)
{
    size_t a = s.find_first_not_of(L" \t\r\n");
    if (a == std::wstring::npos) return L"";
    size_t b = s.find_last_not_of(L" \t\r\n");
    return s.substr(a, b - a + 1);
}

void RunCommand(const std::wstring& name)
{
    if (!host::RunTypedCommand(name.c_str())) acutPrintf(L"Unknown command \"%s\".\n", name.c_str());
}

// Runs what the plug-in queued, such as (command "NAME").
void RunQueued()
{
    for (const std::wstring& expr : host::TakeQueuedExpressions())
    {
        const std::wstring prefix = L"(command \"";
        if (expr.rfind(prefix, 0) == 0 && expr.size() > prefix.size() + 2 &&
            expr.substr(expr.size() - 2) == L"\")")
            RunCommand(expr.substr(prefix.size(), expr.size() - prefix.size() - 2));
        else
            acutPrintf(L"Cannot evaluate %s\n", expr.c_str());
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::wstring plugin, script;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--plugin") == 0 && i + 1 < argc)
            plugin = os::Utf8ToWide(argv[++i]);
        else if (std::strcmp(argv[i], "--help") == 0 || argv[i][0] == '-')
        {
            Usage();
            return argv[i][1] == '-' && std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
        else if (script.empty())
            script = os::Utf8ToWide(argv[i]);
        else
        {
            Usage();
            return 2;
        }
    }
    if (plugin.empty())
    {
        wchar_t exe[4096];
        GetModuleFileNameW(nullptr, exe, 4096);
        std::wstring folder(exe);
        plugin = folder.substr(0, folder.rfind(L'/') + 1) + L"Stavrix7.so";
    }

    std::ifstream in;
    if (!script.empty())
    {
        in.open(os::WideToUtf8(script));
        if (!in)
        {
            std::fprintf(stderr, "cadhost: cannot open the script %s\n", os::WideToUtf8(script).c_str());
            return 2;
        }
    }

    void* app = acrxDynamicLinker->loadApp(plugin.c_str());
    if (!app)
    {
        std::fprintf(stderr, "cadhost: the plug-in %s did not load\n", os::WideToUtf8(plugin).c_str());
        return 1;
    }
    static int drawing = 1;
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, &drawing);
    RunQueued();

    std::string line;
    while (std::getline(in, line))
    {
        std::wstring cmd = Trim(os::Utf8ToWide(line));
        if (cmd.empty() || cmd[0] == L';') continue;
        acutPrintf(L"Command: %s\n", cmd.c_str());
        RunCommand(cmd);
        RunQueued();
    }

    acrxDynamicLinker->sendToAll(AcRx::kUnloadDwgMsg, &drawing);
    acrxDynamicLinker->sendToAll(AcRx::kPreQuitMsg, nullptr);
    acrxDynamicLinker->unloadApp(app);
    return 0;
}
