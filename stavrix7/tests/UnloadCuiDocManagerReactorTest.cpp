#include "stavrix7/UnloadCuiDocManagerReactor.h"
#include "stavrix7/AcadProfile.h"
#include "testkit/HostInstallationTest.h"
#include "host/Aced.h"
#include "host/Arx.h"

namespace UnloadCuiDocManagerReactorTests
{
namespace
{
typedef std::vector<std::wstring> Texts;
const wchar_t* const kUnload = L"(command \"_.cuiunload\" \"STAVRIX7\") ";

class UnloadCuiDocManagerReactorTest : public CHostInstallationTest
{
protected:
    void SetUp() override
    {
        CHostInstallationTest::SetUp();
        Reset();
        gfnInstallDocReactor();
        host::SetSystemVariable(L"CPROFILE", L"Stavrix7");
    }
    void TearDown() override
    {
        gfnRemoveDocReactor();
        host::SetSystemVariable(L"CPROFILE", nullptr);
        host::UnloadMenuGroup(L"STAVRIX7");
        acDocManager->takeSentStrings();
        CHostInstallationTest::TearDown();
    }
    static void Reset()
    {
        CUnloadCuiDocManagerReactor::gm_bQuitting = false;
        CUnloadCuiDocManagerReactor::gm_nPurging = 0;
    }
    // Whether the command passed, and what the reactor sent for it.
    static bool Run(const wchar_t* command, Texts& sent)
    {
        bool passed = acDocManager->lockForCommand(command);
        acDocManager->unlockAfterCommand();
        sent = acDocManager->takeSentStrings();
        return passed;
    }
};

TEST_F(UnloadCuiDocManagerReactorTest, QuitIsReissuedOnceAfterTheMenuGroupIsUnloaded)
{
    struct
    {
        const wchar_t* command;
        const wchar_t* profile;
        bool groupLoaded;
        Texts sent;
    } cases[] = {
        {L"EXIT", L"Stavrix7", true, {L"QUIT "}},
        {L"QUIT", L"sTAVRIX7", true, {L"QUIT "}},
        {L"QUIT", L"<<Unnamed Profile>>", true, {kUnload, L"QUIT "}},
        {L"EXIT", L"Mine", false, {L"QUIT "}},
        {L"QUITTER", L"Mine", true, {kUnload, L"QUIT "}},
    };
    for (auto& c : cases)
    {
        Reset();
        host::SetSystemVariable(L"CPROFILE", c.profile);
        if (c.groupLoaded)
            host::LoadMenuGroup(L"Stavrix7");
        else
            host::UnloadMenuGroup(L"STAVRIX7");
        Texts sent;
        EXPECT_FALSE(Run(c.command, sent)) << c.command << " " << c.profile;
        EXPECT_EQ(sent, c.sent) << c.command << " " << c.profile;
        // The re-issued QUIT, and every later one, passes.
        EXPECT_TRUE(Run(L"QUIT", sent));
        EXPECT_TRUE(Run(L"EXIT", sent));
        EXPECT_TRUE(sent.empty());
    }
    Reset();
    Texts sent;
    EXPECT_TRUE(Run(L"quit", sent)); // letter case counts
}

TEST_F(UnloadCuiDocManagerReactorTest, PurgeRunsThePreparationFirst)
{
    const Texts pair = {L"ZVXPREPURGE ", L"PURGE "};
    struct
    {
        const wchar_t* command;
        bool passes;
        Texts sent;
    } steps[] = {
        {L"PURGE", false, pair}, {L"ZVXPREPURGE", true, {}}, {L"PURGE", true, {}},
        {L"PURGE", true, {}}, // a second PURGE right after: not vetoed
        {L"LINE", true, {}},     {L"-PURGE", false, pair},   {L"ZVXPREPURGE", true, {}},
        {L"-PURGE", true, {}},   {L"CIRCLE", true, {}},      {L"purge", true, {}},
        {L"PURGE", false, pair},
    };
    for (auto& s : steps)
    {
        Texts sent;
        EXPECT_EQ(Run(s.command, sent), s.passes) << s.command;
        EXPECT_EQ(sent, s.sent) << s.command;
    }
}

TEST_F(UnloadCuiDocManagerReactorTest, RemovedReactorVetoesNothing)
{
    gfnRemoveDocReactor();
    EXPECT_EQ(gpUnloadCuiReactor, nullptr);
    Texts sent;
    EXPECT_TRUE(Run(L"PURGE", sent));
    EXPECT_TRUE(Run(L"EXIT", sent));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(acDocManager->reactors().empty());
}

TEST_F(UnloadCuiDocManagerReactorTest, ProfileQueryFallsBackToTheRegistrySilently)
{
    EXPECT_EQ(gfnGetAcadProfile(), L"Stavrix7");
    host::SetSystemVariable(L"CPROFILE", nullptr);
    host::ClearCommandLineOutput();
    EXPECT_EQ(gfnGetAcadProfile(), L"<<Unnamed Profile>>");
    EXPECT_EQ(host::CommandLineOutput(), L"");
    EXPECT_TRUE(os::MessageBoxLog().empty());

    // Without the host's profiles the name is empty, and the host goes on.
    RemoveValue(HKEY_CURRENT_USER, Profiles(), L"");
    EXPECT_EQ(gfnGetAcadProfile(), L"");
    RemoveKey(Profiles());
    EXPECT_EQ(gfnGetAcadProfile(), L"");
    RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer);
    EXPECT_EQ(gfnGetAcadProfile(), L"");
}
} // namespace

} // namespace UnloadCuiDocManagerReactorTests
