#include "stavrix7/ModuleLoader.h"
#include "stavrix7/Stavrix7App.h"
#include "stavrix7/UnloadCuiDocManagerReactor.h"
#include "testkit/HostInstallationTest.h"
#include "host/Arx.h"
#include "os/System.h"

#include <filesystem>
#include <string>

namespace Stavrix7AppTests
{
namespace
{
std::wstring CurrentFolder()
{
    wchar_t buf[4096];
    GetCurrentDirectoryW(4096, buf);
    return buf;
}

class Stavrix7AppTest : public CHostInstallationTest
{
protected:
    void SetUp() override
    {
        CHostInstallationTest::SetUp();
        MakeCurrent();
        host::ClearCommandLineOutput();
        host::TakeQueuedExpressions();
    }
    void TearDown() override
    {
        CModuleLoader::Instance().CleanupAll(nullptr);
        gfnRemoveDocReactor();
        acrxDynamicLinker->setModuleRefused(L"acISMobj18.dbx", false);
        CHostInstallationTest::TearDown();
    }

    CStavrix7App app;
};

// Runs first: later tests leave the loader holding a registry of a released fixture.
TEST_F(Stavrix7AppTest, UnloadWithNothingLoadedOnlySaysSo)
{
    EXPECT_EQ(app.On_kUnloadAppMsg(nullptr), AcRx::kRetOK);
    EXPECT_EQ(host::CommandLineOutput(), L"Stavrix7 unloaded.\n");
}
TEST_F(Stavrix7AppTest, StoppedChainRestoresFolderAndStillQueuesNewVersionCommand)
{
    // Beside the test program no product module exists, so the chain stops at the first one.
    std::filesystem::path work = Path("work");
    std::filesystem::create_directories(work);
    SetCurrentDirectoryW(work.wstring().c_str());

    int appId = 0;
    EXPECT_EQ(app.On_kInitAppMsg(&appId), AcRx::kRetOK);
    EXPECT_EQ(CurrentFolder(), work.wstring());
    EXPECT_EQ(app.GetAppId(), &appId);

    const std::wstring& out = host::CommandLineOutput();
    EXPECT_EQ(out.find(L"\nLoading Stavrix7 modules:\n"), 0u);
    EXPECT_NE(out.find(L"Loading CoreSvc : Error\n"), std::wstring::npos);
    EXPECT_EQ(host::TakeQueuedExpressions(), std::vector<std::wstring>{L"(command \"ZVXNEWVER\")"});
    // Not registered for demand loading; the reactor watches the commands.
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, (std::wstring(acrxProductKey()) + L"\\Applications").c_str()));
    EXPECT_EQ(acDocManager->reactors(), std::vector<AcApDocManagerReactor*>{gpUnloadCuiReactor});
    EXPECT_EQ(app.On_kUnloadAppMsg(&appId), AcRx::kRetOK);
    EXPECT_TRUE(acDocManager->reactors().empty());
    EXPECT_EQ(gpUnloadCuiReactor, nullptr);
}

TEST_F(Stavrix7AppTest, GateOutcomesLeaveNothingInstalled)
{
    std::filesystem::path work = Path("work");
    std::filesystem::create_directories(work);
    SetCurrentDirectoryW(work.wstring().c_str());
    SetDword(HKEY_CURRENT_USER, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Funkcionalnost\\Generalno",
             L"LoadOnDwg", 0);
    int appId = 0;
    EXPECT_EQ(app.On_kInitAppMsg(&appId), AcRx::kRetOK);
    EXPECT_EQ(host::CommandLineOutput(), L"Stavrix7 will not be automaticaly loaded on DWG open.\n");

    SetDword(HKEY_CURRENT_USER, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Funkcionalnost\\Generalno",
             L"LoadOnDwg", 1);
    RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer);
    EXPECT_EQ(app.On_kInitAppMsg(&appId), AcRx::kRetError);
    for (const std::wstring& expr : host::TakeQueuedExpressions())
        ADD_FAILURE() << os::WideToUtf8(expr);
    EXPECT_EQ(CurrentFolder(), work.wstring());
    EXPECT_TRUE(acDocManager->reactors().empty());
    EXPECT_EQ(CModuleLoader::Instance().GetCount(), 0);
}

TEST_F(Stavrix7AppTest, DrawingLoadInitialisesModulesUnlessTheObjectEnablerIsRefused)
{
    ASSERT_TRUE(CModuleLoader::Instance().Load(L"FixturePlain", nullptr));
    host::ClearCommandLineOutput();
    int drawing = 0;

    acrxDynamicLinker->setModuleRefused(L"acISMobj18.dbx", true);
    EXPECT_EQ(app.On_kLoadDwgMsg(&drawing), AcRx::kRetError);
    EXPECT_EQ(host::CommandLineOutput().find(L"InitDocument"), std::wstring::npos);

    acrxDynamicLinker->setModuleRefused(L"acISMobj18.dbx", false);
    host::ClearCommandLineOutput();
    EXPECT_EQ(app.On_kLoadDwgMsg(&drawing), AcRx::kRetOK);
    EXPECT_EQ(host::CommandLineOutput(), L"[FixturePlain] InitDocument\n");
}

TEST_F(Stavrix7AppTest, SubroutineAndPreQuitGoToTheCommandRegistry)
{
    ASSERT_TRUE(CModuleLoader::Instance().Load(L"FixtureOk", nullptr));
    host::ClearCommandLineOutput();
    EXPECT_EQ(app.On_kInvkSubrMsg(nullptr), AcRx::kRetOK);
    EXPECT_EQ(app.On_kPreQuitMsg(nullptr), AcRx::kRetOK);
    EXPECT_EQ(host::CommandLineOutput(), L"[FixtureOk] InvokeSubroutine\n[FixtureOk] SignalShutdown\n");
}

TEST_F(Stavrix7AppTest, UnloadReleasesModulesAndSaysSo)
{
    ASSERT_TRUE(CModuleLoader::Instance().Load(L"FixtureOk", nullptr));
    host::ClearCommandLineOutput();
    EXPECT_EQ(app.On_kUnloadAppMsg(nullptr), AcRx::kRetOK);
    EXPECT_EQ(host::CommandLineOutput(),
              L"[FixtureOk] Unregister\n[FixtureOk] Cleanup\nStavrix7 unloaded.\n");
    EXPECT_EQ(CModuleLoader::Instance().GetCount(), 0);
}

} // namespace

} // namespace Stavrix7AppTests
