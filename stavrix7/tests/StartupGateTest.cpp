#include "stavrix7/StartupGate.h"
#include "testkit/DictionaryFile.h"
#include "testkit/HostInstallationTest.h"
#include "host/Arx.h"

#include <memory>

namespace StartupGateTests
{
namespace
{
const wchar_t* const kGeneral = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Funkcionalnost\\Generalno";
const wchar_t* const kNotLoaded = L"Stavrix7 will not be automaticaly loaded on DWG open.\n";

class StartupGateTest : public CHostInstallationTest
{
protected:
    void SetUp() override
    {
        CHostInstallationTest::SetUp();
        MakeCurrent();
        host::ClearCommandLineOutput();
    }
    static void Policy(const wchar_t* exeStart, DWORD loadOnDwg)
    {
        if (exeStart) SetText(HKEY_CURRENT_USER, kGeneral, L"ExeStart", exeStart);
        SetDword(HKEY_CURRENT_USER, kGeneral, L"LoadOnDwg", loadOnDwg);
    }
};

TEST_F(StartupGateTest, LauncherStampAndLoadPolicy)
{
    struct
    {
        const wchar_t* exeStart;
        DWORD loadOnDwg;
        EStartupGate outcome;
    } cases[] = {
        {L"20000101 0 0 0", 0, EStartupGate::Load},  // started by the launcher: the policy is not applied
        {L"99991231235959", 0, EStartupGate::Inert}, // a stamp from the future
        {L"2000010100000", 0, EStartupGate::Inert},  // 13 characters
        {L"200001010000000", 0, EStartupGate::Inert},
        {nullptr, 0, EStartupGate::Inert},
        {nullptr, 1, EStartupGate::Load},
        {nullptr, 5, EStartupGate::Load},
        {L"20000101 0 0 0", 2, EStartupGate::Load},
    };
    for (auto& c : cases)
    {
        Seed();
        MakeCurrent();
        host::ClearCommandLineOutput();
        Policy(c.exeStart, c.loadOnDwg);
        std::string label =
            (c.exeStart ? os::WideToUtf8(c.exeStart) : "none") + " / " + std::to_string(c.loadOnDwg);
        EXPECT_EQ(gfnStartupGate(), c.outcome) << label;
        EXPECT_EQ(host::CommandLineOutput(), c.outcome == EStartupGate::Inert ? kNotLoaded : L"") << label;
        EXPECT_TRUE(os::MessageBoxLog().empty()) << label;
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kGeneral, L"ExeStart"), L"0") << label;
    }
}

// The stamp is reset for the user only, so the next start without the launcher applies the policy.
TEST_F(StartupGateTest, StampIsUsedOnce)
{
    SetText(HKEY_LOCAL_MACHINE, kGeneral, L"ExeStart", L"machine");
    Policy(L"20000101 0 0 0", 0);
    EXPECT_EQ(gfnStartupGate(), EStartupGate::Load);
    EXPECT_EQ(gfnStartupGate(), EStartupGate::Inert);
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kGeneral, L"ExeStart"), L"machine");
}

// An inert product does not look at its installation.
TEST_F(StartupGateTest, InertProductRunsNoCheck)
{
    RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer);
    Policy(nullptr, 0);
    EXPECT_EQ(gfnStartupGate(), EStartupGate::Inert);
    EXPECT_TRUE(os::MessageBoxLog().empty());

    Policy(nullptr, 1);
    EXPECT_EQ(gfnStartupGate(), EStartupGate::Refused);
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_EQ(os::MessageBoxLog()[0].text, L"Error: -900");
}

TEST_F(StartupGateTest, AsksInTheLanguageOfTheSettings)
{
    SDictionaryFile dictionary = SDictionaryFile::FromTexts(
        {{L"Da li zelite pokrenuti Stavrix 7 ?", L"Do you want to start Stavrix 7 ?"},
         {L"Obavestenje", L"Notice"}});
    WriteFile(Path("install/Stavrix7.uln"), dictionary.Bytes());
    SetText(HKEY_CURRENT_USER, (gstrProductKey + L"\\Path").Str().c_str(), L"InstallPath",
            os::Utf8ToWide(Path("install/")));
    SetDword(HKEY_CURRENT_USER, gstrProductInitKey, L"Language", 1);
    Policy(nullptr, 2);

    os::PushMessageBoxAnswer(IDNO);
    EXPECT_EQ(gfnStartupGate(), EStartupGate::Inert);
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_EQ(os::MessageBoxLog()[0].text, L"Do you want to start Stavrix 7 ?");
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"Notice");
    EXPECT_EQ(os::MessageBoxLog()[0].type & 0xF, (UINT)MB_YESNO);
    EXPECT_EQ(host::CommandLineOutput(), L"");

    os::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(gfnStartupGate(), EStartupGate::Load);
    EXPECT_EQ(os::MessageBoxLog().size(), 2u);
}

// Without its dictionary the product cannot speak to the user: it does not load.
TEST_F(StartupGateTest, UnusableDictionaryRefusesTheStartUp)
{
    for (ClTranslator* translator : {&gPyLang, &gPySubLang})
    {
        auto saved = std::make_unique<ClTranslator>(*translator);
        *translator = *std::make_unique<ClTranslator>();
        EXPECT_EQ(gfnStartupGate(), EStartupGate::Refused);
        *translator = *saved;
        EXPECT_EQ(gfnStartupGate(), EStartupGate::Load);
    }
}
} // namespace

} // namespace StartupGateTests
