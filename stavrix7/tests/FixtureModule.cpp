// A module for the loader's tests. It reports every call on the command line under the
// name of its own file, so one build serves under several names.
#include "tvdll/TvDllInterface.h"
#include "classlib/CString.h"
#include "host/Arx.h"
#include "os/System.h"

namespace
{
CString OwnName()
{
    wchar_t path[4096];
    if (!GetModuleFileNameW(AfxGetInstanceHandle(), path, 4096)) return L"?";
    CString name(path);
    name = name.Mid(name.ReverseFind(L'/') + 1);
    return name.Left(name.ReverseFind(L'.'));
}

class CFixtureCommandRegistry : public ACommandRegistry
{
public:
    void Register() override { acutPrintf(L"[%s] Register\n", (const wchar_t*)OwnName()); }
    void InvokeSubroutine() override { acutPrintf(L"[%s] InvokeSubroutine\n", (const wchar_t*)OwnName()); }
    void Unregister() override { acutPrintf(L"[%s] Unregister\n", (const wchar_t*)OwnName()); }
    void SignalShutdown() override { acutPrintf(L"[%s] SignalShutdown\n", (const wchar_t*)OwnName()); }
};

class CFixtureClassRegistry : public AClassRegistry
{
public:
    void RegisterClasses() override { acutPrintf(L"[%s] RegisterClasses\n", (const wchar_t*)OwnName()); }
};

class CFixtureInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        acutPrintf(L"[%s] Setup\n", (const wchar_t*)OwnName());
        return FIXTURE_SETUP_RESULT;
    }
    void Cleanup(void*) override { acutPrintf(L"[%s] Cleanup\n", (const wchar_t*)OwnName()); }
    void InitDocument(void*) override { acutPrintf(L"[%s] InitDocument\n", (const wchar_t*)OwnName()); }
    ACommandRegistry* GetCommandRegistry() override { return FIXTURE_REGISTRIES ? &m_commands : nullptr; }
    AClassRegistry* GetClassRegistry() override { return FIXTURE_REGISTRIES ? &m_classes : nullptr; }

private:
    CFixtureCommandRegistry m_commands;
    CFixtureClassRegistry m_classes;
};
} // namespace

#if FIXTURE_EXPORT
TV_DLL_INTERFACE_EXPORT
{
    static CFixtureInterface theInterface;
    return FIXTURE_NULL_INTERFACE ? nullptr : &theInterface;
}
#endif
