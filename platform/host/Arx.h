// The CAD host's application framework: application messages, the dynamic linker,
// application registration and command-line output.
#pragma once

#include "classlib/Types.h"

#include <string>
#include <vector>

namespace AcRx
{
enum AppMsgCode
{
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16,
};

enum AppRetCode
{
    kRetOK = 0,
    kRetError = 3,
};
} // namespace AcRx

// The host API version that every application and module reports.
#define ACRX_API_VERSION 18

// Defines the export acrxGetApiVersion in the module that expands it.
#define ACRX_DEFINE_API_VERSION                                                                              \
    extern "C" STV_EXPORT int acrxGetApiVersion()                                                            \
    {                                                                                                        \
        return ACRX_API_VERSION;                                                                             \
    }

// Framework base of an application: dispatches each application message to a virtual
// handler; the defaults do nothing and answer kRetOK.
class AcRxArxApp
{
public:
    virtual ~AcRxArxApp() = default;

    AcRx::AppRetCode Dispatch(AcRx::AppMsgCode msg, void* pkt);

    virtual AcRx::AppRetCode On_kInitAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kInvkSubrMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kPreQuitMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kOtherMsg(AcRx::AppMsgCode, void*) { return AcRx::kRetOK; }
};

typedef AcRx::AppRetCode (*AcRxEntryPointFn)(AcRx::AppMsgCode, void*);

// The host's dynamic linker: host modules, applications and their properties.
class AcRxDynamicLinker
{
public:
    // Loads a host module (such as an object enabler) by file name.
    bool loadModule(const wchar_t* fileName, bool printIt, bool asCmd = false);
    bool unlockApplication(void* appId);
    bool registerAppMDIAware(void* appId);
    bool isApplicationLocked(void* appId) const;
    bool isAppMDIAware(void* appId) const;
    // File name of an application loaded by loadApp.
    const wchar_t* getModuleName(void* appId) const;

    // Loads an application: its acrxEntryPoint gets kInitAppMsg with the application id.
    // Returns the id, or null when the file or its entry point is missing or init fails.
    void* loadApp(const wchar_t* path);
    // Sends kUnloadAppMsg and releases the application.
    bool unloadApp(void* appId);
    // Sends a message to every loaded application.
    void sendToAll(AcRx::AppMsgCode msg, void* pkt);

    // Host modules named here fail to load (tests of the callers' failure paths).
    void setModuleRefused(const wchar_t* fileName, bool refused);
};

AcRxDynamicLinker* gfnDynamicLinker();
#define acrxDynamicLinker (gfnDynamicLinker())

// Demand-load registration of an application in the host's registry.
namespace AcadApp
{
enum LoadReasons
{
    kOnProxyDetection = 0x01,
    kOnAutoCADStartup = 0x02,
    kOnCommandInvocation = 0x04,
    kOnLoadRequest = 0x08,
    kLoadDisabled = 0x10,
    kTransparentlyLoadable = 0x20,
};
enum ErrorStatus
{
    eOk = 0,
    eKeyNotFound = 1,
    eRegistryAccessError = 2,
};
} // namespace AcadApp

class AcadAppInfo
{
public:
    void setAppName(const wchar_t* name) { m_appName = name; }
    void setModuleName(const wchar_t* name) { m_moduleName = name; }
    void setAppDesc(const wchar_t* desc) { m_desc = desc; }
    void setLoadReason(AcadApp::LoadReasons reasons) { m_reasons = reasons; }
    // Writes the entry under the host's key "Applications\<name>": per user when
    // bForAllUsers is off; an existing entry is replaced only with bOverwrite.
    AcadApp::ErrorStatus writeToRegistry(bool bForAllUsers = true, bool bOverwrite = true);

private:
    std::wstring m_appName, m_moduleName, m_desc;
    int m_reasons = 0;
};

// The host's own registry key of the running release.
const wchar_t* acrxProductKey();

// Command-line output: printed to standard output and kept for tests.
void acutPrintf(const wchar_t* format, ...);
// Queues a host expression to run when the host is idle.
int ads_queueexpr(const wchar_t* expression);

namespace host
{
const std::wstring& CommandLineOutput();
void ClearCommandLineOutput();
// The number of characters of each print since the output was last cleared.
const std::vector<size_t>& CommandLinePrintLengths();
// Takes the expressions queued so far.
std::vector<std::wstring> TakeQueuedExpressions();
} // namespace host
