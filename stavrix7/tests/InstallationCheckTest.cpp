#include "stavrix7/InstallationCheck.h"
#include "coresvc/Path.h"
#include "testkit/HostInstallationTest.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace InstallationCheckTests
{
namespace
{
class InstallationCheckTest : public CHostInstallationTest
{
protected:
    void SetUp() override
    {
        CHostInstallationTest::SetUp();
        WriteFile(Path("source/Stavrix7.dwt"), "new template");
        source.m_strPath = WidePath("source/");
    }
    // The texts of the boxes shown so far.
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : os::MessageBoxLog())
        {
            texts.push_back(box.text);
            EXPECT_EQ(box.type & MB_ICONERROR, (UINT)MB_ICONERROR);
        }
        return texts;
    }
    static std::vector<std::wstring> Box(const wchar_t* text) { return {text}; }
    static DWORD Dword(const wchar_t* name)
    {
        std::vector<BYTE> data;
        return GetRaw(HKEY_CURRENT_USER, gstrProductInitKey, name, data) && data.size() == 4
                   ? *(DWORD*)data.data()
                   : 0xFFFFFFFF;
    }
    bool ProductProfile() const { return KeyExists(HKEY_CURRENT_USER, Profile(L"Stavrix7").c_str()); }

    CPath source;
};

TEST_F(InstallationCheckTest, NewSetUpRecordsItsStatus)
{
    MakeCurrent();
    std::filesystem::remove(Template());
    WriteFile(Path("host/Support/S7Acad.cui"), "old menu");
    EXPECT_TRUE(gfnInstallationCheck(source));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(ReadFile(Template()), "new template");
    EXPECT_TRUE(ProductProfile());
    EXPECT_EQ(Dword(L"ZvxCUI"), 1u);
    EXPECT_EQ(Dword(gstrMenu), 29u);
    EXPECT_EQ(Dword(gstrPrevLanguage), Language());
    EXPECT_EQ(Dword(gstrDispCodePage), DisplayCodePage());
    EXPECT_FALSE(std::filesystem::exists(Path("host/Support/S7Acad.cui")));
    EXPECT_EQ(QueryInstallationStatus(source), eInst_Current);
}

// Every start-up runs the set-up again: a newer template is taken even by a current installation.
TEST_F(InstallationCheckTest, CurrentInstallationIsRefreshed)
{
    MakeCurrent();
    SetStatus(29, Language(), DisplayCodePage());
    WriteFile(Path("host/Support/S7Acad.cui"), "menu");
    EXPECT_TRUE(gfnInstallationCheck(source));
    EXPECT_EQ(ReadFile(Template()), "template"); // the source is not newer
    timespec later[2] = {{4000000000, 0}, {4000000000, 0}};
    utimensat(AT_FDCWD, Path("source/Stavrix7.dwt").c_str(), later, 0);
    EXPECT_TRUE(gfnInstallationCheck(source));
    EXPECT_EQ(ReadFile(Template()), "new template");
    EXPECT_TRUE(std::filesystem::exists(Path("host/Support/S7Acad.cui"))); // nothing was removed
    EXPECT_EQ(Dword(L"ZvxCUI"), 0xFFFFFFFFu);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(InstallationCheckTest, FailuresShowTheirNumberedBox)
{
    struct
    {
        const char* what;
        std::function<void()> change;
        std::wstring box;
    } cases[] = {
        {"host not installed", [] { RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer); },
         L"Error: -900"},
        {"no profile to repair with", [] { RemoveKey(Profiles()); }, L"Error -901"},
        {"repaired profile without a template folder",
         []
         {
             SetText(HKEY_CURRENT_USER, Profiles().c_str(), L"", L"Gone");
             RemoveValue(HKEY_CURRENT_USER, Profile(L"<<Unnamed Profile>>") + L"\\General", L"TemplatePath");
         },
         L"Error -902"},
        {"no source template", [this] { std::filesystem::remove(Path("source/Stavrix7.dwt")); },
         L"Error -903"},
        {"status key not writable", [this] { BlockUserStore(); }, L"Error -904"},
        // The machine's store damaged: the host seems missing; the box names the store.
        {"machine store damaged",
         [this] { WriteFile(Path("registry/HKEY_LOCAL_MACHINE.reg"), "[damaged\n"); },
         L"Error: -900\nThe registry store " + WidePath("registry/HKEY_LOCAL_MACHINE.reg").Str() +
             L" is damaged: it is read as empty and left as it is. Move it aside (or mend it) and start "
             L"again."},
    };
    for (auto& c : cases)
    {
        Seed();
        WriteFile(Path("source/Stavrix7.dwt"), "new template");
        os::ClearMessageBoxLog();
        c.change();
        EXPECT_FALSE(gfnInstallationCheck(source)) << c.what;
        EXPECT_EQ(Boxes(), Box(c.box.c_str())) << c.what;
    }
}

TEST_F(InstallationCheckTest, FailedSetUpFollowsTheRemovalOfTheOldOne)
{
    MakeCurrent();
    std::filesystem::remove(Template());
    WriteFile(Path("host/Support/S7Stavrix.cui"), "menu");
    std::filesystem::remove(Path("source/Stavrix7.dwt"));
    EXPECT_FALSE(gfnInstallationCheck(source));
    EXPECT_EQ(Boxes(), Box(L"Error -903"));
    EXPECT_FALSE(ProductProfile());
    EXPECT_FALSE(std::filesystem::exists(Path("host/Support/S7Stavrix.cui")));
    EXPECT_EQ(Dword(L"ZvxCUI"), 1u);
}

TEST_F(InstallationCheckTest, RepairedProfileThatIsCurrentNeedsNoNewSetUp)
{
    MakeCurrent();
    SetText(HKEY_CURRENT_USER, Profiles().c_str(), L"", L"Gone");
    EXPECT_TRUE(gfnInstallationCheck(source));
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Profiles(), L""), L"<<Unnamed Profile>>");
    EXPECT_TRUE(ProductProfile());
    EXPECT_EQ(Dword(L"ZvxCUI"), 0xFFFFFFFFu);
    EXPECT_TRUE(Boxes().empty());
}

// A status the query never gives: set up at once, without repair or removal.
TEST_F(InstallationCheckTest, StatusToSetUpGoesStraightToTheSetUp)
{
    MakeCurrent();
    SetText(HKEY_CURRENT_USER, (Profile(L"Mine") + L"\\General").c_str(), L"TemplatePath",
            os::Utf8ToWide(Path("host/Template")));
    SetText(HKEY_CURRENT_USER, Profiles().c_str(), L"", L"Mine");
    EXPECT_TRUE(gfnInstallationCheck(eInst_SetUp, source));
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Profiles(), L""), L"Mine");
    EXPECT_EQ(Dword(L"ZvxCUI"), 0xFFFFFFFFu);
    EXPECT_TRUE(ProductProfile());

    EXPECT_TRUE(gfnInstallationCheck(eInst_Other, source));
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Profiles(), L""), L"<<Unnamed Profile>>");
    EXPECT_EQ(Dword(L"ZvxCUI"), 1u);
}
} // namespace

} // namespace InstallationCheckTests
