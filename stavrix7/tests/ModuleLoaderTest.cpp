#include "stavrix7/ModuleLoader.h"
#include "host/Arx.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <string>

namespace ModuleLoaderTests
{
namespace
{
// Folder of the test program, where the fixture modules lie.
std::wstring TestFolder()
{
    wchar_t exe[4096];
    GetModuleFileNameW(nullptr, exe, 4096);
    std::wstring s(exe);
    return s.substr(0, s.rfind(L'/') + 1);
}

class ModuleLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { host::ClearCommandLineOutput(); }
    void TearDown() override { loader.CleanupAll(nullptr); }

    std::wstring Output()
    {
        std::wstring out = host::CommandLineOutput();
        host::ClearCommandLineOutput();
        return out;
    }

    CModuleLoader loader;
};

TEST_F(ModuleLoaderTest, LoadsAndSetsUpAModule)
{
    EXPECT_TRUE(loader.Load(L"FixtureOk", nullptr));
    EXPECT_EQ(loader.GetCount(), 1);
    EXPECT_EQ(Output(), L"[FixtureOk] Setup\n");
    EXPECT_NE(loader.GetCommandRegistry(), nullptr);
    EXPECT_NE(loader.GetClassRegistry(), nullptr);
}

TEST_F(ModuleLoaderTest, ModulePathIsBesideTheOwnFile)
{
    CString path;
    ASSERT_TRUE(CModuleLoader::BuildModulePath(L"CoreSvc", path));
    EXPECT_EQ(std::wstring(path), TestFolder() + L"CoreSvc.so");
}

TEST_F(ModuleLoaderTest, ReportsEachWayALoadFails)
{
    struct Case
    {
        const wchar_t* name;
        std::wstring expected;
    };
    const std::wstring folder = TestFolder();
    const Case cases[] = {
        {L"Missing", L"Dll load error <Missing> loading function failed with code 126.\n"
                     L"Error text: The specified module could not be found.\n"
                     L"Dll path <" +
                         folder +
                         L"Missing.so>\n"
                         L"Dll load error <Missing> hModule=0x0 pInterface=0x0\n"},
        {L"FixtureNoExport",
         L"Dll load error <FixtureNoExport> Cannot obtain exported Dll interface. (127)\n"},
        {L"FixtureNullInterface", L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
        EXPECT_FALSE(loader.Load(c.name, nullptr));
        EXPECT_EQ(loader.GetCount(), 0);
        std::wstring out = Output();
        EXPECT_EQ(out.substr(0, c.expected.size()), c.expected);
        if (std::wstring(c.name) != L"Missing")
        {
            // The library loaded, so its handle prints whole, and no interface.
            std::wstring tail = out.substr(c.expected.size());
            std::wstring head = std::wstring(L"Dll load error <") + c.name + L"> hModule=0x";
            EXPECT_EQ(tail.substr(0, head.size()), head);
            EXPECT_NE(tail.find(L" pInterface=0x0\n"), std::wstring::npos);
            EXPECT_EQ(tail.find(L"hModule=0x0 "), std::wstring::npos);
        }
    }
}

TEST_F(ModuleLoaderTest, SameLibraryUnderASecondNameWarnsAndCountsAsLoaded)
{
    ASSERT_TRUE(loader.Load(L"FixtureOk", nullptr));
    Output();
    EXPECT_TRUE(loader.Load(L"FixtureAlias", nullptr));
    EXPECT_TRUE(loader.Load(L"FixtureOk", nullptr));
    EXPECT_EQ(loader.GetCount(), 1);
    EXPECT_EQ(Output(), L"Dll load warning <FixtureAlias> already loaded (explicitly or implicitly).\n"
                        L"Dll load warning <FixtureOk> already loaded (explicitly or implicitly).\n");
}

TEST_F(ModuleLoaderTest, ThirtyThirdLoadFailsSilently)
{
    for (int i = 1; i <= 32; ++i)
    {
        wchar_t name[16];
        swprintf(name, 16, L"Fix%02d", i);
        ASSERT_TRUE(loader.Load(name, nullptr)) << i;
    }
    Output();
    EXPECT_FALSE(loader.Load(L"FixtureOk", nullptr));
    EXPECT_EQ(loader.GetCount(), 32);
    EXPECT_EQ(Output(), L"");
}

TEST_F(ModuleLoaderTest, FailedSetupStopsSetupOfLaterModules)
{
    EXPECT_TRUE(loader.Load(L"FixtureOk", nullptr));
    EXPECT_FALSE(loader.Load(L"FixtureFailSetup", nullptr));
    EXPECT_FALSE(loader.Load(L"FixtureOk2", nullptr));
    EXPECT_EQ(loader.GetCount(), 3);
    EXPECT_EQ(Output(), L"[FixtureOk] Setup\n[FixtureFailSetup] Setup\n");

    loader.InitDocumentAll(nullptr);
    EXPECT_EQ(Output(), L"[FixtureOk] InitDocument\n");

    // The failed module's registries are never taken.
    loader.RegisterAll();
    EXPECT_EQ(Output(), L"[FixtureOk] Register\n[FixtureOk] RegisterClasses\n");

    EXPECT_TRUE(loader.CleanupAll(nullptr));
    EXPECT_EQ(loader.GetCount(), 0);
    EXPECT_EQ(Output(), L"[FixtureOk] Cleanup\n");
}

TEST_F(ModuleLoaderTest, CleanupRunsInReverseOrderAndLaterRegistryWins)
{
    EXPECT_TRUE(loader.Load(L"FixtureOk", nullptr));
    EXPECT_TRUE(loader.Load(L"FixtureOk2", nullptr));
    EXPECT_TRUE(loader.Load(L"FixturePlain", nullptr));
    Output();

    EXPECT_TRUE(loader.RegisterAll());
    loader.InvokeSubroutine();
    loader.SignalShutdown();
    EXPECT_TRUE(loader.Unregister());
    EXPECT_EQ(Output(),
              L"[FixtureOk2] Register\n[FixtureOk2] RegisterClasses\n[FixtureOk2] InvokeSubroutine\n"
              L"[FixtureOk2] SignalShutdown\n[FixtureOk2] Unregister\n");

    EXPECT_TRUE(loader.CleanupAll(nullptr));
    EXPECT_EQ(Output(), L"[FixturePlain] Cleanup\n[FixtureOk2] Cleanup\n[FixtureOk] Cleanup\n");
    // The registries are kept after the modules are gone.
    EXPECT_NE(loader.GetCommandRegistry(), nullptr);
}

TEST_F(ModuleLoaderTest, EmptyLoaderCleansUpAndForwardsNothing)
{
    EXPECT_TRUE(loader.CleanupAll(nullptr));
    EXPECT_FALSE(loader.Unregister());
    EXPECT_FALSE(loader.RegisterAll());
    loader.InvokeSubroutine();
    loader.SignalShutdown();
    EXPECT_TRUE(loader.InitDocumentAll(nullptr));
    EXPECT_EQ(Output(), L"");
}

TEST_F(ModuleLoaderTest, ChainStopsAtTheFirstFailure)
{
    // Beside the test program there is no CoreSvc: the chain stops at once.
    EXPECT_FALSE(loader.LoadModuleChain(nullptr));
    std::wstring out = Output();
    EXPECT_NE(out.find(L"Loading CoreSvc : Error\n"), std::wstring::npos);
    EXPECT_EQ(out.find(L"HostCadSvc"), std::wstring::npos);
}

// The loader's table is the build's module list: the build makes, and the host program waits
// for, exactly the modules the loader loads, in its order.
TEST(ModuleTable, IsTheBuildsModuleList)
{
    std::wstring table;
    for (int i = 0; i < gnModuleCount; ++i)
        table += (i ? L"," : L"") + std::wstring(gaModuleNames[i]);
    const std::string build = STV_MODULE_LIST;
    EXPECT_EQ(table, std::wstring(build.begin(), build.end()));
}
} // namespace

} // namespace ModuleLoaderTests
