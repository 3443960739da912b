#include "stavrix7/Stavrix7App.h"
#include "stavrix7/ModuleLoader.h"
#include "stavrix7/StartupGate.h"
#include "stavrix7/UnloadCuiDocManagerReactor.h"
#include "classlib/CString.h"
#include "os/System.h"

namespace
{
// Makes the remembered folder current again on every way out.
class CFolderRestorer
{
public:
    CFolderRestorer()
    {
        wchar_t buf[4096];
        DWORD n = GetCurrentDirectoryW(4096, buf);
        if (n > 0 && n < 4096) m_folder = buf;
    }
    ~CFolderRestorer()
    {
        if (!m_folder.IsEmpty()) SetCurrentDirectoryW(m_folder);
    }

private:
    CString m_folder;
};

} // namespace

AcRx::AppRetCode CStavrix7App::On_kInitAppMsg(void* pkt)
{
    CFolderRestorer restorer;
    CString folder;
    if (CModuleLoader::OwnFolder(folder)) SetCurrentDirectoryW(folder);

    switch (gfnStartupGate())
    {
    case EStartupGate::Inert:
        return AcRx::kRetOK;
    case EStartupGate::Refused:
        return AcRx::kRetError;
    case EStartupGate::Load:
        break;
    }

    AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
    acrxDynamicLinker->unlockApplication(pkt);
    acrxDynamicLinker->registerAppMDIAware(pkt);
    gfnInstallDocReactor();

    acutPrintf(L"\nLoading Stavrix7 modules:\n");
    CModuleLoader& loader = CModuleLoader::Instance();
    bool complete = loader.LoadModuleChain(pkt);
    m_pAppId = pkt;
    if (complete)
    {
        RegisterForDemandLoad();
        loader.RegisterAll();
    }
    ads_queueexpr(L"(command \"ZVXNEWVER\")");
    return result;
}

void CStavrix7App::RegisterForDemandLoad()
{
    AcadAppInfo info;
    info.setAppName(L"Stavrix7");
    const wchar_t* module = acrxDynamicLinker->getModuleName(m_pAppId);
    info.setModuleName(module ? module : L"");
    info.setAppDesc(L"Torvanex (R) Stavrix 7 Application");
    info.setLoadReason(AcadApp::LoadReasons(AcadApp::kOnProxyDetection | AcadApp::kOnCommandInvocation |
                                            AcadApp::kOnLoadRequest));
    info.writeToRegistry(false, false);
}

AcRx::AppRetCode CStavrix7App::On_kUnloadAppMsg(void* pkt)
{
    AcRx::AppRetCode result = AcRxArxApp::On_kUnloadAppMsg(pkt);
    CModuleLoader& loader = CModuleLoader::Instance();
    loader.Unregister();
    loader.CleanupAll(pkt);
    gfnRemoveDocReactor();
    acutPrintf(L"Stavrix7 unloaded.\n");
    return result;
}

AcRx::AppRetCode CStavrix7App::On_kLoadDwgMsg(void* pkt)
{
    if (!acrxDynamicLinker->loadModule(L"acISMobj18.dbx", true, false)) return AcRx::kRetError;
    AcRxArxApp::On_kLoadDwgMsg(pkt);
    CModuleLoader::Instance().InitDocumentAll(pkt);
    return AcRx::kRetOK;
}

AcRx::AppRetCode CStavrix7App::On_kInvkSubrMsg(void* pkt)
{
    AcRxArxApp::On_kInvkSubrMsg(pkt);
    CModuleLoader::Instance().InvokeSubroutine();
    return AcRx::kRetOK;
}

AcRx::AppRetCode CStavrix7App::On_kPreQuitMsg(void*)
{
    CModuleLoader::Instance().SignalShutdown();
    return AcRx::kRetOK;
}
