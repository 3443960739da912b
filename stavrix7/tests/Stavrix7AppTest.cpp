#include "stavrix7/ModuleLoader.h"
#include "stavrix7/Stavrix7App.h"
#include "host/Arx.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
std::wstring CurrentFolder()
{
    wchar_t buf[4096];
    GetCurrentDirectoryW(4096, buf);
    return buf;
}

class Stavrix7AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        start = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / ("stv_app_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
        host::ClearCommandLineOutput();
        host::TakeQueuedExpressions();
    }
    void TearDown() override
    {
        CModuleLoader::Instance().CleanupAll(nullptr);
        acrxDynamicLinker->setModuleRefused(L"acISMobj18.dbx", false);
        std::filesystem::current_path(start);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path start, folder;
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
    std::filesystem::path work = folder / "work";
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
    // Not registered for demand loading: the host key was never written.
    EXPECT_FALSE(std::filesystem::exists(folder / "HKEY_CURRENT_USER.reg"));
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
