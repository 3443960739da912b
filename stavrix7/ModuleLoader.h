// Loads the product's modules from the plug-in's folder, sets them up in order and
// releases them in reverse order.
#pragma once

#include "tvdll/TvDllInterface.h"
#include "classlib/CString.h"

#include <cstdint>

struct SModuleSlot
{
    HMODULE hModule;
    TvDllInterface* pInterface;
};

class CModuleLoader
{
public:
    static const int kMaxModules = 32;

    static CModuleLoader& Instance();

    bool Load(const wchar_t* name, void* appId);
    bool RegisterAll();
    bool InitDocumentAll(void* appId);
    void InvokeSubroutine();
    void SignalShutdown();
    bool Unregister();
    bool CleanupAll(void* appId);

    // Folder of the plug-in's own file, with its closing separator; false when the file is unknown.
    static bool OwnFolder(CString& folder);
    // Full path of a module beside the plug-in's own file; false when that file is unknown.
    static bool BuildModulePath(const wchar_t* name, CString& path);
    static SModuleSlot OpenModule(const wchar_t* name);

    // Loads the fixed module list in order, printing a line for each; stops at the first
    // failure. True when every module loaded.
    bool LoadModuleChain(void* appId);

    int GetCount() const { return m_nCount; }
    ACommandRegistry* GetCommandRegistry() const { return m_pCommandRegistry; }
    AClassRegistry* GetClassRegistry() const { return m_pClassRegistry; }

    CModuleLoader();
    ~CModuleLoader();
    CModuleLoader(const CModuleLoader&) = delete;
    CModuleLoader& operator=(const CModuleLoader&) = delete;

private:
    int32_t m_nCount = 0;
    SModuleSlot* m_pSlots;
    ACommandRegistry* m_pCommandRegistry = nullptr;
    AClassRegistry* m_pClassRegistry = nullptr;
    int32_t* m_pResults;
};

// The fixed list of modules in load order.
extern const wchar_t* const gaModuleNames[];
extern const int gnModuleCount;
