/*
 * Keeps the list of loaded applications and passes messages to their entry points, writes their
 * registry entries, and collects command-line output and queued expressions. An application's id
 * is the address of its record, and the linker's methods look that address up before they use it.
 * The records, refused names, output and queue are globals of this file without a lock, so callers
 * must not use them from several threads at once.
 */
#include "host/Arx.h"
#include "classlib/CString.h"
#include "os/CodePage.h"
#include "os/Registry.h"
#include "os/System.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <set>

namespace
{
// One loaded application. It starts out locked and not MDI aware until it registers otherwise
// through the linker.
struct SApp
{
    std::wstring path;
    HMODULE module = nullptr;
    AcRxEntryPointFn entry = nullptr;
    bool unlocked = false;
    bool mdiAware = false;
};

// Held by pointer so that a record keeps its address, and with it the application id, when the
// vector grows.
std::vector<std::unique_ptr<SApp>> gApps;
std::set<std::wstring> gRefusedModules;
std::wstring gOutput;
// The length of each print since the output was last cleared.
std::vector<size_t> gPrintLengths;
std::vector<std::wstring> gQueue;

// Compares addresses only and never reads through appId, so a stale or foreign id gives null
// instead of a bad access.
SApp* FindApp(void* appId)
{
    for (auto& a : gApps)
        if (a.get() == appId) return a.get();
    return nullptr;
}

std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = (wchar_t)towlower(c);
    return s;
}
} // namespace

AcRx::AppRetCode AcRxArxApp::Dispatch(AcRx::AppMsgCode msg, void* pkt)
{
    switch (msg)
    {
    case AcRx::kInitAppMsg:
        return On_kInitAppMsg(pkt);
    case AcRx::kUnloadAppMsg:
        return On_kUnloadAppMsg(pkt);
    case AcRx::kLoadDwgMsg:
        return On_kLoadDwgMsg(pkt);
    case AcRx::kUnloadDwgMsg:
        return On_kUnloadDwgMsg(pkt);
    case AcRx::kInvkSubrMsg:
        return On_kInvkSubrMsg(pkt);
    case AcRx::kPreQuitMsg:
        return On_kPreQuitMsg(pkt);
    // Messages without a handler of their own, such as kSaveMsg, share this one, which is why it
    // also receives the code.
    default:
        return On_kOtherMsg(msg, pkt);
    }
}

// Loads nothing: it succeeds for each name that setModuleRefused has not listed. Names are
// compared in lower case on both sides.
bool AcRxDynamicLinker::loadModule(const wchar_t* fileName, bool printIt, bool)
{
    std::wstring name = fileName ? fileName : L"";
    if (gRefusedModules.count(Lower(name)))
    {
        if (printIt) acutPrintf(L"\nUnable to load %s.\n", name.c_str());
        return false;
    }
    return true;
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    SApp* a = FindApp(appId);
    if (a) a->unlocked = true;
    return a != nullptr;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    SApp* a = FindApp(appId);
    if (a) a->mdiAware = true;
    return a != nullptr;
}

// False for an unknown id too, so false alone does not prove that the application is loaded.
bool AcRxDynamicLinker::isApplicationLocked(void* appId) const
{
    SApp* a = FindApp(appId);
    return a && !a->unlocked;
}

bool AcRxDynamicLinker::isAppMDIAware(void* appId) const
{
    SApp* a = FindApp(appId);
    return a && a->mdiAware;
}

// The text belongs to the application's record and is gone after unloadApp.
const wchar_t* AcRxDynamicLinker::getModuleName(void* appId) const
{
    SApp* a = FindApp(appId);
    return a ? a->path.c_str() : nullptr;
}

void* AcRxDynamicLinker::loadApp(const wchar_t* path)
{
    auto app = std::make_unique<SApp>();
    app->path = path;
    app->module = LoadLibraryW(path);
    if (!app->module)
    {
        acutPrintf(L"\nUnable to load %s: %s\n", path, gfnSystemErrorText(GetLastError()).c_str());
        return nullptr;
    }
    app->entry = (AcRxEntryPointFn)GetProcAddress(app->module, "acrxEntryPoint");
    if (!app->entry)
    {
        acutPrintf(L"\n%s is not an application: it has no acrxEntryPoint.\n", path);
        FreeLibrary(app->module);
        return nullptr;
    }
    SApp* id = app.get();
    // The record must be listed before kInitAppMsg is sent, because the handler may call
    // unlockApplication or registerAppMDIAware with its id, and these find only listed
    // applications.
    gApps.push_back(std::move(app));
    if (id->entry(AcRx::kInitAppMsg, id) != AcRx::kRetOK)
    {
        FreeLibrary(id->module);
        gApps.pop_back();
        return nullptr;
    }
    return id;
}

bool AcRxDynamicLinker::unloadApp(void* appId)
{
    SApp* a = FindApp(appId);
    if (!a) return false;
    // The entry point lies in the module, so the message must go out before FreeLibrary. Its
    // answer is ignored: an application cannot refuse to unload here.
    a->entry(AcRx::kUnloadAppMsg, a);
    FreeLibrary(a->module);
    gApps.erase(std::find_if(gApps.begin(), gApps.end(), [&](auto& p) { return p.get() == a; }));
    return true;
}

void AcRxDynamicLinker::sendToAll(AcRx::AppMsgCode msg, void* pkt)
{
    // Goes by index because a handler may load another application; that grows gApps and would
    // invalidate an iterator. The newcomer then gets the message as well.
    for (size_t i = 0; i < gApps.size(); ++i)
        gApps[i]->entry(msg, pkt);
}

void AcRxDynamicLinker::setModuleRefused(const wchar_t* fileName, bool refused)
{
    if (refused)
        gRefusedModules.insert(Lower(fileName));
    else
        gRefusedModules.erase(Lower(fileName));
}

AcRxDynamicLinker* gfnDynamicLinker()
{
    static AcRxDynamicLinker linker;
    return &linker;
}

const wchar_t* acrxProductKey()
{
    return L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:409";
}

AcadApp::ErrorStatus AcadAppInfo::writeToRegistry(bool bForAllUsers, bool bOverwrite)
{
    HKEY root = bForAllUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::wstring path = std::wstring(acrxProductKey()) + L"\\Applications\\" + m_appName;
    HKEY key;
    // Without bOverwrite, the mere presence of the key counts as success and its values are not
    // checked.
    if (!bOverwrite && RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS)
    {
        RegCloseKey(key);
        return AcadApp::eOk;
    }
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return AcadApp::eRegistryAccessError;
    auto text = [&](const wchar_t* name, const std::wstring& v)
    {
        // The size is in bytes and includes the closing null, as REG_SZ expects: a text of 2
        // characters takes 3 * sizeof(wchar_t).
        return RegSetValueExW(key, name, 0, REG_SZ, (const BYTE*)v.c_str(),
                              (DWORD)((v.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    };
    auto dword = [&](const wchar_t* name, DWORD v)
    { return RegSetValueExW(key, name, 0, REG_DWORD, (const BYTE*)&v, 4) == ERROR_SUCCESS; };
    // Stops at the first value that fails; those written before it stay in the key.
    bool ok = text(L"DESCRIPTION", m_desc) && dword(L"LOADCTRLS", (DWORD)m_reasons) &&
              text(L"LOADER", m_moduleName) && dword(L"MANAGED", 0);
    RegCloseKey(key);
    return ok ? AcadApp::eOk : AcadApp::eRegistryAccessError;
}

namespace
{
// A format of plain text, "%s" and "%%" joined without the formatter, as it would write it;
// false for any other conversion or a text beyond the formatter's bound.
bool Joined(const wchar_t* format, va_list args, std::wstring& text)
{
    if (!format) return false;
    // The whole format is checked before an argument is read. "%s: 100%%" passes, while "%d",
    // "%5s" or a lone "%" at the end leaves the work to the formatter.
    for (const wchar_t* p = format; *p; ++p)
        if (*p == L'%' && (p[1] == L's' || p[1] == L'%'))
            ++p;
        else if (*p == L'%')
            return false;
    text.reserve(std::wcslen(format) + 64);
    va_list copy;
    // Reads from a copy, so that args is still at its first argument when the caller falls back to
    // the formatter.
    va_copy(copy, args);
    // A run of plain text at a time, then what its "%" stands for.
    for (const wchar_t* p = format;;)
    {
        const wchar_t* q = p;
        while (*q && *q != L'%')
            ++q;
        text.append(p, q);
        if (!*q) break;
        if (q[1] == L'%')
            text += L'%';
        else
        {
            const wchar_t* s = va_arg(copy, const wchar_t*);
            text += s ? s : L"(null)";
        }
        p = q + 2;
    }
    va_end(copy);
    // The bound is 64 * 1048576 characters. A longer text is dropped here and formatted again by
    // gfnFormatV.
    if (text.size() < (64u << 20)) return true;
    text.clear();
    return false;
}
} // namespace

void acutPrintf(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring text;
    if (!Joined(format, args, text)) text = gfnFormatV(format, args);
    va_end(args);
    gOutput += text;
    // Counts wide characters, not the bytes that reach standard output.
    gPrintLengths.push_back(text.size());
    // ASCII text is its own UTF-8.
    const bool ascii = std::all_of(text.begin(), text.end(), [](wchar_t c) { return (uint32_t)c < 0x80; });
    std::fputs((ascii ? std::string(text.begin(), text.end()) : os::WideToUtf8(text)).c_str(), stdout);
    std::fflush(stdout);
}

int ads_queueexpr(const wchar_t* expression)
{
    if (!expression) return -5001;
    gQueue.push_back(expression);
    return 5100; // RTNORM
}

namespace host
{
const std::wstring& CommandLineOutput()
{
    return gOutput;
}
void ClearCommandLineOutput()
{
    gOutput.clear();
    gPrintLengths.clear();
}
const std::vector<size_t>& CommandLinePrintLengths()
{
    return gPrintLengths;
}

std::vector<std::wstring> TakeQueuedExpressions()
{
    std::vector<std::wstring> q;
    // The swap leaves the queue empty, so each expression is handed out once.
    q.swap(gQueue);
    return q;
}
} // namespace host
