#include "stavrix7/ModuleLoader.h"
#include "host/Arx.h"
#include "os/System.h"

#include <algorithm>
#include <cstring>

const wchar_t* const gaModuleNames[] = {
    L"CoreSvc",        L"HostCadSvc",  L"Settings",  L"GeometryZVX",     L"UiControls",
    L"GfxContext",     L"EntityStore", L"S3Convert", L"SettingsDialogs", L"Command",
    L"CmdRefs",        L"CmdSections", L"CmdMeshes", L"CmdBarSeries",    L"ReportZVX",
    L"ElementWizards", L"DirectGfx",   L"CmdBars",   L"ImportCmds",
};
const int gnModuleCount = sizeof(gaModuleNames) / sizeof(gaModuleNames[0]);

CModuleLoader::CModuleLoader()
    : m_pSlots(new SModuleSlot[kMaxModules]()), m_pResults(new int32_t[kMaxModules]())
{
}

CModuleLoader::~CModuleLoader()
{
    delete[] m_pSlots;
    delete[] m_pResults;
}

CModuleLoader& CModuleLoader::Instance()
{
    static CModuleLoader loader;
    return loader;
}

namespace
{
// The plug-in's own folder, looked up once: the file stays where it is while it is loaded.
const CString& OwnFolderOnce()
{
    static const CString folder = []
    {
        wchar_t own[_MAX_PATH * 4];
        if (GetModuleFileNameW(AfxGetInstanceHandle(), own, sizeof own / sizeof own[0]) == 0)
            return CString();
        CString path(own);
        return path.Left(std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\')) + 1);
    }();
    return folder;
}
} // namespace

bool CModuleLoader::OwnFolder(CString& folder)
{
    const CString& own = OwnFolderOnce();
    if (own.IsEmpty()) return false;
    folder = own;
    return true;
}

bool CModuleLoader::BuildModulePath(const wchar_t* name, CString& path)
{
    const CString& folder = OwnFolderOnce();
    if (folder.IsEmpty()) return false;
    path = folder;
    path += name;
    path += L".so";
    return true;
}

SModuleSlot CModuleLoader::OpenModule(const wchar_t* name)
{
    SModuleSlot slot = {nullptr, nullptr};
    CString path;
    if (!BuildModulePath(name, path))
    {
        acutPrintf(L"Dll load error <%s> Cannot create path.\n", name);
        return slot;
    }
    slot.hModule = AfxLoadLibrary(path);
    if (!slot.hModule)
    {
        DWORD code = GetLastError();
        acutPrintf(L"Dll load error <%s> loading function failed with code %d.\n", name, code);
        acutPrintf(L"%s%s\n", L"Error text: ", gfnSystemErrorText(code).c_str());
        acutPrintf(L"Dll path <%s>\n", (const wchar_t*)path);
        return slot;
    }
    auto fn = (TvGetDllInterfaceFn)GetProcAddress(slot.hModule, "TvGetDllInterface");
    if (!fn)
    {
        acutPrintf(L"Dll load error <%s> Cannot obtain exported Dll interface. (%d)\n", name, GetLastError());
        return slot;
    }
    slot.pInterface = fn();
    return slot;
}

bool CModuleLoader::Load(const wchar_t* name, void* appId)
{
    if (m_nCount >= kMaxModules) return false;
    SModuleSlot slot = OpenModule(name);
    if (!slot.hModule || !slot.pInterface)
    {
        // Handles print whole on a 64-bit system.
        acutPrintf(L"Dll load error <%s> hModule=0x%I64x pInterface=0x%I64x\n", name,
                   (unsigned long long)(uintptr_t)slot.hModule,
                   (unsigned long long)(uintptr_t)slot.pInterface);
        return false;
    }
    for (int i = 0; i < m_nCount; ++i)
        if (m_pSlots[i].hModule == slot.hModule)
        {
            acutPrintf(L"Dll load warning <%s> already loaded (explicitly or implicitly).\n", name);
            AfxFreeLibrary(slot.hModule);
            return true;
        }
    int previous = m_nCount == 0 ? 1 : m_pResults[m_nCount - 1];
    m_pSlots[m_nCount] = slot;
    if (previous == 0)
    {
        m_pResults[m_nCount++] = 0;
        return false;
    }
    int result = slot.pInterface->Setup(appId);
    m_pResults[m_nCount] = result;
    if (result != 0)
    {
        if (ACommandRegistry* reg = slot.pInterface->GetCommandRegistry()) m_pCommandRegistry = reg;
        if (AClassRegistry* reg = slot.pInterface->GetClassRegistry()) m_pClassRegistry = reg;
    }
    ++m_nCount;
    return result != 0;
}

bool CModuleLoader::RegisterAll()
{
    if (m_pCommandRegistry) m_pCommandRegistry->Register();
    if (m_pClassRegistry) m_pClassRegistry->RegisterClasses();
    return m_pCommandRegistry && m_pClassRegistry;
}

bool CModuleLoader::InitDocumentAll(void* appId)
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_pResults[i] != 0) m_pSlots[i].pInterface->InitDocument(appId);
    // A module may ask for the drawing once every module has set it up.
    using PosleSvihFn = void (*)(void*);
    for (int i = 0; i < m_nCount; ++i)
        if (m_pResults[i] != 0)
            if (auto fn = (PosleSvihFn)GetProcAddress(m_pSlots[i].hModule, "TvAfterInitDocumentAll"))
                fn(appId);
    return true;
}

void CModuleLoader::InvokeSubroutine()
{
    if (m_pCommandRegistry) m_pCommandRegistry->InvokeSubroutine();
}

void CModuleLoader::SignalShutdown()
{
    if (m_pCommandRegistry) m_pCommandRegistry->SignalShutdown();
}

bool CModuleLoader::Unregister()
{
    if (!m_pCommandRegistry) return false;
    m_pCommandRegistry->Unregister();
    return true;
}

bool CModuleLoader::CleanupAll(void* appId)
{
    bool ok = true;
    for (int i = m_nCount - 1; i >= 0; --i)
    {
        if (m_pResults[i] != 0) m_pSlots[i].pInterface->Cleanup(appId);
        if (!FreeLibrary(m_pSlots[i].hModule)) ok = false;
        m_pSlots[i] = {nullptr, nullptr};
    }
    m_nCount = 0;
    return ok;
}

bool CModuleLoader::LoadModuleChain(void* appId)
{
    for (int i = 0; i < gnModuleCount; ++i)
    {
        bool ok = Load(gaModuleNames[i], appId);
        acutPrintf(L"Loading %s : %s\n", gaModuleNames[i], ok ? L"Ok" : L"Error");
        if (!ok) return false;
    }
    return true;
}
