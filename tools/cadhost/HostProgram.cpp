// The host program's body, run by its launcher (main.cpp): loads the plug-in, opens a drawing,
// runs a command script and quits, sending the application messages in the host's order.
#include "DrawingSession.h"
#include "Plotter.h"
#include "os/PathName.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/DocManager.h"
#include "host/EdCommandStack.h"
#include "host/HostAppServices.h"
#include "host/HostRegistry.h"
#include "host/ScriptInput.h"
#include "os/Registry.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <cwctype>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace
{
void Usage()
{
    std::fprintf(stderr, "usage: cadhost [--plugin PATH] [--open DRAWING.dxf] [SCRIPT]\n"
                         "Loads the plug-in (default: Stavrix7.so beside cadhost), opens a new drawing\n"
                         "(or DRAWING.dxf),\n"
                         "runs the commands of SCRIPT, one a line (';' starts a comment), and quits.\n");
}

bool gQuit = false;

// The global name of a typed host command ("_.purge" -> "PURGE").
std::wstring GlobalName(const std::wstring& typed)
{
    size_t start = typed.find_first_not_of(L"_.");
    std::wstring name = start == std::wstring::npos ? L"" : typed.substr(start);
    for (wchar_t& c : name)
        c = (wchar_t)towupper(c);
    return name;
}

bool IsHostCommand(const std::wstring& global)
{
    for (const wchar_t* name : {L"QUIT", L"EXIT", L"PURGE", L"-PURGE", L"CUIUNLOAD", L"REGEN"})
        if (global == name) return true;
    return false;
}

void RunSent();

// Runs a host command after its document lock, which the plug-in's reactors may veto; then
// what they sent to the document.
void RunCommand(const std::wstring& name, const std::vector<std::wstring>& args = {})
{
    std::wstring global = GlobalName(name);
    if (!IsHostCommand(global))
    {
        if (!host::RunTypedCommand(name.c_str())) acutPrintf(L"Unknown command \"%s\".\n", name.c_str());
        RunSent();
        return;
    }
    if (acDocManager->lockForCommand(global.c_str()))
    {
        if (global == L"QUIT" || global == L"EXIT")
            gQuit = true;
        else if (global == L"CUIUNLOAD" && !args.empty() && !host::UnloadMenuGroup(args[0].c_str()))
            acutPrintf(L"Menu group \"%s\" is not loaded.\n", args[0].c_str());
        else if (global == L"REGEN")
        {
            if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) RegenModelSpace(*db);
        }
        acDocManager->unlockAfterCommand();
    }
    RunSent();
}

// Evaluates (command "NAME" "ARG" ...); false for any other expression.
bool EvaluateCommand(const std::wstring& expr)
{
    const std::wstring prefix = L"(command";
    if (expr.rfind(prefix, 0) != 0 || expr.back() != L')') return false;
    std::vector<std::wstring> words;
    for (size_t i = prefix.size(); i < expr.size() - 1;)
    {
        if (expr[i] == L' ')
        {
            ++i;
            continue;
        }
        size_t end = expr[i] == L'"' ? expr.find(L'"', i + 1) : std::wstring::npos;
        if (end == std::wstring::npos || end >= expr.size() - 1) return false;
        words.push_back(expr.substr(i + 1, end - i - 1));
        i = end + 1;
    }
    if (words.empty()) return false;
    RunCommand(words[0], std::vector<std::wstring>(words.begin() + 1, words.end()));
    return true;
}

// Runs what the plug-in queued, such as (command "NAME").
void RunQueued()
{
    for (const std::wstring& expr : host::TakeQueuedExpressions())
        if (!EvaluateCommand(expr)) acutPrintf(L"Cannot evaluate %s\n", expr.c_str());
}

// Runs the texts sent to the document as typed input, each echoed.
void RunSent()
{
    for (const std::wstring& text : acDocManager->takeSentStrings())
    {
        std::wstring input = host::Trim(text);
        if (input.empty() || gQuit) continue;
        acutPrintf(L"Command: %s\n", input.c_str());
        if (input[0] == L'(')
        {
            if (!EvaluateCommand(input)) acutPrintf(L"Cannot evaluate %s\n", input.c_str());
        }
        else
            RunCommand(input);
    }
}
// Records the product's local settings folder for the user when the registry has none, and
// creates the folder.
void SeedLocalFolder(const std::wstring& folder)
{
    const wchar_t* key = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path";
    HKEY h;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        return;
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(h, L"LocalPath", nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    {
        os::MakeFolders(os::WideToPath(folder));
        RegSetValueExW(h, L"LocalPath", 0, REG_SZ, (const BYTE*)folder.c_str(),
                       (DWORD)((folder.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(h);
}
// The template folder of a host profile, empty when the registry names none.
std::wstring TemplateFolder(const std::wstring& profile)
{
    const std::wstring key = std::wstring(acrxProductKey()) + L"\\Profiles\\" + profile + L"\\General";
    wchar_t text[4096];
    DWORD size = sizeof text, type = 0;
    LONG status = 0;
    if (!os::QueryRegistryValue(HKEY_CURRENT_USER, key.c_str(), L"TemplatePath", &type, (BYTE*)text, &size,
                                status) ||
        status != ERROR_SUCCESS || type != REG_SZ || size < sizeof(wchar_t))
        return L"";
    text[std::min<size_t>(size / sizeof(wchar_t), 4095)] = 0;
    return text;
}

// Tells the program that started this one that the command loop begins: one byte into the
// pipe its environment names.
void TellReady()
{
    std::wstring fd;
    if (!gfnGetEnv(L"STV_READY_FD", fd)) return;
    unsetenv("STV_READY_FD");
    const int handle = std::atoi(os::WideToUtf8(fd).c_str());
    if (handle <= 2) return;
    const char byte = 1;
    if (write(handle, &byte, 1) < 0) std::fprintf(stderr, "cadhost: the readiness pipe is closed\n");
    close(handle);
}
} // namespace

extern "C" __attribute__((visibility("default"))) int CadhostMain(int argc, char** argv)
{
    std::wstring plugin, script, drawingPath, templateName, profileName;
    for (int i = 1; i < argc; ++i)
    {
        // The words of the product's launcher: a template by name, the logo, a profile.
        if (std::strcmp(argv[i], "/t") == 0 && i + 1 < argc)
            templateName = os::PathToWide(argv[++i]);
        else if (std::strcmp(argv[i], "/nologo") == 0)
            continue;
        else if (std::strcmp(argv[i], "/p") == 0 && i + 1 < argc)
            profileName = os::Utf8ToWide(argv[++i]);
        else if (std::strcmp(argv[i], "--plugin") == 0 && i + 1 < argc)
            plugin = os::PathToWide(argv[++i]);
        else if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc)
            drawingPath = os::PathToWide(argv[++i]);
        else if (std::strcmp(argv[i], "--help") == 0 || argv[i][0] == '-')
        {
            Usage();
            return argv[i][1] == '-' && std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
        else if (script.empty())
            script = os::PathToWide(argv[i]);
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

    if (script.empty()) gfnGetEnv(L"STV_HOST_SCRIPT", script);
    if (!script.empty() && !host::Input().LoadFile(script))
    {
        std::fprintf(stderr, "cadhost: cannot open the script %s\n", os::WideToUtf8(script).c_str());
        return 2;
    }
    host::ScriptDriver driver;
    ui::SetDriver(&driver);
    // The registry settings written at start-up, by each line of the script and at the end go to
    // the stores once for each.
    std::optional<os::CRegistryBatch> settings(std::in_place);

    // A fresh machine gets the host's registry tree, and the plug-in counts as installed for
    // this host release, as its set-up would have recorded it.
    std::wstring registry = os::RegistryFolder();
    if (host::SeedHostRegistry(registry.substr(0, registry.find_last_of(L'/') + 1) + L"cadhost"))
    {
        HKEY key;
        DWORD release = 1;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Init", 0, nullptr,
                            0, KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS)
        {
            RegSetValueExW(key, L"AcadVer", 0, REG_DWORD, (const BYTE*)&release, sizeof release);
            RegCloseKey(key);
        }
    }
    // The product's per-user settings folder, as its set-up records it: beside the registry
    // store, so that a scratch store brings a scratch settings folder with it.
    SeedLocalFolder(registry.substr(0, registry.find_last_of(L'/') + 1) + L"local/");
    std::wstring profile = profileName.empty() ? host::CurrentProfileFromRegistry() : profileName;
    if (!profile.empty()) host::SetSystemVariable(L"CPROFILE", profile.c_str());
    if (!templateName.empty() && drawingPath.empty())
    {
        const std::wstring folder = TemplateFolder(profile);
        if (folder.empty())
        {
            std::fprintf(stderr, "cadhost: the profile %s names no template folder\n",
                         os::WideToUtf8(profile).c_str());
            return 2;
        }
        drawingPath = folder + (folder.back() == L'/' ? L"" : L"/") + templateName;
        std::printf("Template: %s\nCPROFILE=%s\n", os::WideToUtf8(drawingPath).c_str(),
                    os::WideToUtf8(profile).c_str());
        std::fflush(stdout);
    }

    void* app = acrxDynamicLinker->loadApp(plugin.c_str());
    if (!app)
    {
        std::fprintf(stderr, "cadhost: the plug-in %s did not load\n", os::WideToUtf8(plugin).c_str());
        return 1;
    }
    CDrawingSession drawing;
    if (!drawing.Start(drawingPath))
    {
        acrxDynamicLinker->sendToAll(AcRx::kPreQuitMsg, nullptr);
        acrxDynamicLinker->unloadApp(app);
        return 1;
    }
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, drawing.Packet());
    RunQueued();
    settings.reset();
    TellReady();

    // The front of the input queue is the next command; the dialogs it opens take their
    // answers from the lines after it.
    while (!gQuit && !host::Input().Failed() && !host::Input().Empty())
    {
        const host::InputLine line = *host::Input().Front();
        const std::wstring& cmd = line.text;
        host::Input().Pop();
        acutPrintf(L"Command: %s\n", cmd.c_str());
        settings.emplace();
        if (!host::RunWindowBlock(line, RunSent) && !drawing.RunScriptLine(cmd)) RunCommand(cmd);
        RunQueued();
        settings.reset();
    }

    // The end, with the settings the modules write as the process ends.
    os::KeepRegistryWritesUntilExit();
    os::KeepLibrariesUntilExit();
    acrxDynamicLinker->sendToAll(AcRx::kUnloadDwgMsg, drawing.Packet());
    drawing.End();
    acrxDynamicLinker->sendToAll(AcRx::kPreQuitMsg, nullptr);
    acrxDynamicLinker->unloadApp(app);
    ui::SetDriver(nullptr);
    return host::Input().Failed() ? 3 : 0;
}
