#include "testkit/HostInstallationTest.h"
#include "coresvc/Path.h"
#include "coresvc/RegistryKey.h"
#include "classlib/CStringArray.h"

#include <functional>
#include <fcntl.h>
#include <sys/stat.h>

namespace QueryInstallationTests
{
namespace
{
const wchar_t* const kUnnamed = L"<<Unnamed Profile>>";

class QueryInstallationTest : public CHostInstallationTest
{
protected:
    // A source folder holding the product's template.
    CPath Source(const std::string& content = "new template")
    {
        WriteFile(Path("source/Stavrix7.dwt"), content);
        CPath source;
        source.m_strPath = WidePath("source/");
        return source;
    }
    static void SetTime(const std::string& path, time_t written)
    {
        timespec times[2] = {{written, 0}, {written, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    static time_t Written(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
    }
    static std::wstring General(const std::wstring& profile) { return Profile(profile) + L"\\General"; }
    static void SetCurrentProfile(const std::wstring& name)
    {
        SetText(HKEY_CURRENT_USER, Profiles().c_str(), L"", name);
    }
};

TEST_F(QueryInstallationTest, StatusOfTheSetUp)
{
    struct
    {
        const char* what;
        std::function<void()> change;
        EInstallationStatus status;
    } cases[] = {
        {"current", [&] {}, eInst_Current},
        {"no release chosen", [&] { RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer); },
         eInst_NoCAD},
        {"release not installed", [&] { SetDword(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, 2); },
         eInst_NoCAD},
        {"no current version", [&] { RemoveValue(HKEY_CURRENT_USER, gstrAcadKeyR18_0.Str(), gstrCurVer); },
         eInst_NoProfile},
        {"no current profile", [&] { RemoveValue(HKEY_CURRENT_USER, Profiles(), L""); }, eInst_NoProfile},
        {"no template folder", [&] { RemoveValue(HKEY_CURRENT_USER, General(kUnnamed), L"TemplatePath"); },
         eInst_NoProfile},
        {"empty template folder",
         [&] { SetText(HKEY_CURRENT_USER, General(kUnnamed).c_str(), L"TemplatePath", L""); },
         eInst_NoProfile},
        {"no template", [&] { std::filesystem::remove(Template()); }, eInst_NotInstalled},
        {"no product profile", [&] { RemoveKey(Profile(L"Stavrix7")); }, eInst_NotInstalled},
        {"older menu", [&] { SetStatus(28, Language(), DisplayCodePage()); }, eInst_OutOfDate},
        {"other language", [&] { SetStatus(29, Language() + 1, DisplayCodePage()); }, eInst_OutOfDate},
        {"other code page", [&] { SetStatus(29, Language(), DisplayCodePage() + 1); }, eInst_OutOfDate},
        {"nothing stored", [&] { RemoveKey(gstrProductInitKey.Str()); }, eInst_OutOfDate},
    };
    for (auto& c : cases)
    {
        Seed();
        MakeCurrent();
        c.change();
        EXPECT_EQ(QueryInstallationStatus(CPath()), c.status) << c.what;
    }
}

TEST_F(QueryInstallationTest, FallbackProfile)
{
    struct
    {
        std::vector<std::wstring> profiles;
        const wchar_t* fallback;
    } cases[] = {
        {{L"Stavrix7", L"Mine"}, L"Mine"},
        {{L"<<Other>>", L"<<Unnamed Profile>>", L"Mine"}, L"<<Unnamed Profile>>"},
        {{L"Mine", L"<<Other>>"}, L"<<Other>>"},
        {{L"<<unnamed profile>>", L"A"}, L"<<unnamed profile>>"},
        {{L"Stavrix7"}, L"Stavrix7"},
        {{L"A", L"B", L"Stavrix7"}, L"A"},
    };
    for (auto& c : cases)
    {
        RemoveKey(Profiles());
        for (const std::wstring& name : c.profiles)
            MakeKey(HKEY_CURRENT_USER, Profile(name).c_str());
        CString name;
        EXPECT_EQ(Find_DefProfile(name), eRepair_Ok) << c.fallback;
        EXPECT_EQ(name, c.fallback);
    }
    RemoveKey(Profiles());
    MakeKey(HKEY_CURRENT_USER, Profiles().c_str());
    CString name = L"kept";
    EXPECT_EQ(Find_DefProfile(name), eRepair_NoProfiles);
    EXPECT_EQ(name, L"kept");
}

TEST_F(QueryInstallationTest, RepairMakesTheFallbackCurrent)
{
    MakeKey(HKEY_CURRENT_USER, Profile(L"Stavrix7").c_str());
    SetCurrentProfile(L"Stavrix7");
    EXPECT_EQ(Repair_DefProfile(), eRepair_Ok);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Profiles(), L""), kUnnamed);

    RemoveValue(HKEY_CURRENT_USER, Profiles(), L"");
    EXPECT_EQ(Repair_DefProfile(), eRepair_NoCurrentName);
    RemoveKey(Profiles());
    EXPECT_EQ(Repair_DefProfile(), eRepair_NoProfiles);
    RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer);
    EXPECT_EQ(Repair_DefProfile(), eRepair_NoCAD);

    struct
    {
        int result;
        const wchar_t* text;
    } texts[] = {{0, L"Ok"},   {2, L"2001"}, {3, L"2002"}, {4, L"2003"},
                 {5, L"2004"}, {6, L"???"},  {-1, L"???"}};
    for (auto& t : texts)
        EXPECT_EQ(Repair_ResultString((ERepairResult)t.result), t.text) << t.result;
    EXPECT_EQ(Repair_ResultString(eRepair_NoCAD), gPyLang.Do(L"AutoCAD nije instaliran."));
}

TEST_F(QueryInstallationTest, RepairThatCannotWriteSaysSo)
{
    SetCurrentProfile(L"Mine");
    BlockUserStore();
    EXPECT_EQ(Repair_DefProfile(), eRepair_NameNotWritten);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Profiles(), L""), L"Mine");
}

TEST_F(QueryInstallationTest, SetUpCopiesTheTemplateAndMakesTheProductProfileOnce)
{
    SetText(HKEY_CURRENT_USER, General(kUnnamed).c_str(), L"Extra", L"value");
    SetText(HKEY_CURRENT_USER, (Profile(kUnnamed) + L"\\Editor\\Colors").c_str(), L"Back", L"black");
    CPath source = Source();
    SetTime(Path("source/Stavrix7.dwt"), 2000000);

    SSetupResult r = SetupProcedure(source);
    EXPECT_EQ(r.eType, eSetup_Ok);
    EXPECT_EQ(ReadFile(Template()), "new template");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, General(L"Stavrix7"), L"Extra"), L"value");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Profile(L"Stavrix7") + L"\\Editor\\Colors", L"Back"), L"black");
    EXPECT_EQ(QueryInstallationStatus(source), eInst_OutOfDate);
    EXPECT_TRUE(UpdateInstallationStatus());
    EXPECT_EQ(QueryInstallationStatus(source), eInst_Current);

    // The second run copies nothing and makes nothing; the user's profile may have changed.
    std::string before = Stores();
    SetTime(Template(), 3000000);
    SetText(HKEY_CURRENT_USER, General(kUnnamed).c_str(), L"Extra", L"changed");
    before = Stores();
    r = SetupProcedure(source);
    EXPECT_EQ(r.eType, eSetup_Ok);
    EXPECT_EQ(r.dwError, 0u);
    EXPECT_EQ(r.nStage, 0);
    EXPECT_EQ(Written(Template()), 3000000);
    EXPECT_EQ(Stores(), before);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, General(L"Stavrix7"), L"Extra"), L"value");

    // A newer source replaces a read-only target.
    SetTime(Path("source/Stavrix7.dwt"), 4000000);
    chmod(Template().c_str(), 0444);
    EXPECT_EQ(SetupProcedure(source).eType, eSetup_Ok);
    EXPECT_EQ(Written(Template()), 4000000);
}

TEST_F(QueryInstallationTest, SetUpExpandsVariablesInTheTemplateFolder)
{
    SetEnv("STV_TEST_HOST", Path("elsewhere"));
    std::filesystem::create_directories(Path("elsewhere/Templates"));
    SetText(HKEY_CURRENT_USER, General(kUnnamed).c_str(), L"TemplatePath", L"%STV_TEST_HOST%/Templates");
    CPath source = Source();
    EXPECT_EQ(SetupProcedure(source).eType, eSetup_Ok);
    EXPECT_EQ(ReadFile(Path("elsewhere/Templates/Stavrix7.dwt")), "new template");
    EXPECT_EQ(QueryInstallationStatus(source), eInst_OutOfDate);
    EXPECT_EQ(UninstallProcedure(source), eUninst_Ok);
    EXPECT_FALSE(std::filesystem::exists(Path("elsewhere/Templates/Stavrix7.dwt")));
}

TEST_F(QueryInstallationTest, SetUpStopsAtTheFirstFailingStep)
{
    struct
    {
        const char* what;
        std::function<void()> change;
        SSetupResult expected;
    } cases[] = {
        {"no release",
         [&] { RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer); },
         {eSetup_NoCAD, 0, 0}},
        {"no profiles key", [&] { RemoveKey(Profiles()); }, {eSetup_ProfilesKey, ERROR_FILE_NOT_FOUND, 1}},
        {"no current profile",
         [&] { RemoveValue(HKEY_CURRENT_USER, Profiles(), L""); },
         {eSetup_ProfileName, ERROR_FILE_NOT_FOUND, 1}},
        {"no general key",
         [&] { RemoveKey(General(kUnnamed)); },
         {eSetup_GeneralKey, ERROR_FILE_NOT_FOUND, 0}},
        {"no template folder",
         [&] { RemoveValue(HKEY_CURRENT_USER, General(kUnnamed), L"TemplatePath"); },
         {eSetup_NoTemplatePath, ERROR_FILE_NOT_FOUND, 0}},
        {"template folder missing",
         [&] { std::filesystem::remove_all(Path("host/Template")); },
         {eSetup_TemplateCopy, ERROR_PATH_NOT_FOUND, 0}},
        {"no source template",
         [&] { std::filesystem::remove(Path("source/Stavrix7.dwt")); },
         {eSetup_TemplateCopy, ERROR_FILE_NOT_FOUND, 0}},
        // An installed template and no source: a failed copy, not the end of the process.
        {"installed template, no source",
         [&]
         {
             WriteFile(Template(), "old");
             std::filesystem::remove(Path("source/Stavrix7.dwt"));
         },
         {eSetup_TemplateCopy, ERROR_FILE_NOT_FOUND, 0}},
        {"current profile missing",
         [&] { SetCurrentProfile(L"Gone"); },
         {eSetup_GeneralKey, ERROR_FILE_NOT_FOUND, 0}},
    };
    for (auto& c : cases)
    {
        Seed();
        CPath source = Source();
        c.change();
        SSetupResult r = SetupProcedure(source);
        EXPECT_EQ(r.eType, c.expected.eType) << c.what;
        EXPECT_EQ(r.dwError, c.expected.dwError) << c.what;
        EXPECT_EQ(r.nStage, c.expected.nStage) << c.what;
        if (r.eType != eSetup_Ok)
        {
            EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, Profile(L"Stavrix7").c_str())) << c.what;
        }
    }
}

// A current profile without a name names no profile: nothing is read from, or copied out of,
// the profiles key itself.
TEST_F(QueryInstallationTest, SetUpWithAnUnnamedCurrentProfileMakesNoProfile)
{
    SetCurrentProfile(L"");
    SetText(HKEY_CURRENT_USER, (Profiles() + L"\\General").c_str(), L"TemplatePath",
            os::Utf8ToWide(Path("host/Template")));
    SSetupResult r = SetupProcedure(Source());
    EXPECT_EQ(r.eType, eSetup_GeneralKey);
    EXPECT_EQ(r.dwError, (uint32_t)ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, Profile(L"Stavrix7").c_str()));
    EXPECT_FALSE(std::filesystem::exists(Template()));
    EXPECT_EQ(QueryInstallationStatus(CPath()), eInst_NoProfile);
}

TEST_F(QueryInstallationTest, SetUpErrorMessage)
{
    CString expected;
    expected.Format(L"\n%s: 1203\n%s: 5\n%s: 2", gPyLang.Do(L"Greska"), gPyLang.Do(L"Razlog"),
                    gPyLang.Do(L"Lokacija"));
    EXPECT_EQ(SetupErrorMessage(SSetupResult((ESetupResult)8, 5, 2)), expected);
    struct
    {
        int type;
        const wchar_t* code;
    } codes[] = {{0, L""},      {1, L"1001"},  {5, L"1104"},  {14, L"1209"}, {18, L"1304"}, {25, L"1407"},
                 {26, L"1508"}, {27, L"1408"}, {32, L"1506"}, {34, L"1505"}, {35, L""},     {-1, L""}};
    for (auto& c : codes)
    {
        CString text = SetupErrorMessage(SSetupResult((ESetupResult)c.type, 0xFFFFFFFF, 1));
        CString head = CString(L"\n") + gPyLang.Do(L"Greska") + L": " + c.code + L"\n";
        EXPECT_EQ(text.Left(head.GetLength()), head) << c.type;
        EXPECT_NE(text.Find(L": -1\n"), -1) << c.type;
    }
}

TEST_F(QueryInstallationTest, UninstallRemovesOnlyTheProductsOwnFiles)
{
    EXPECT_EQ(SetupProcedure(Source()).eType, eSetup_Ok);
    for (const char* name : {"S7Acad.cui", "S7Stavrix.cui", "acad.cui", "toolbar.png", "S7Stavrix.mnu"})
        WriteFile(Path(std::string("host/Support/") + name), "x");

    EXPECT_EQ(UninstallProcedure(CPath()), eUninst_Ok);
    EXPECT_FALSE(std::filesystem::exists(Path("host/Support/S7Acad.cui")));
    EXPECT_FALSE(std::filesystem::exists(Path("host/Support/S7Stavrix.cui")));
    for (const char* kept : {"acad.cui", "toolbar.png", "S7Stavrix.mnu"})
        EXPECT_TRUE(std::filesystem::exists(Path(std::string("host/Support/") + kept))) << kept;
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, Profile(L"Stavrix7").c_str()));
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, Profile(kUnnamed).c_str()));
    EXPECT_FALSE(std::filesystem::exists(Template()));
    EXPECT_EQ(QueryInstallationStatus(CPath()), eInst_NotInstalled);
    // Nothing left to remove is no failure.
    EXPECT_EQ(UninstallProcedure(CPath()), eUninst_Ok);
    EXPECT_EQ(UninstallErrorMessage(eUninst_Ok), L"");

    RemoveValue(HKEY_LOCAL_MACHINE, gstrProductInitKey.Str(), gstrAcadVer);
    EXPECT_EQ(UninstallProcedure(CPath()), eUninst_NoCAD);
    EXPECT_EQ(UninstallErrorMessage(eUninst_NoCAD), gPyLang.Do(L"AutoCAD nije instaliran."));
}

TEST_F(QueryInstallationTest, StoredStatus)
{
    MakeCurrent();
    EXPECT_TRUE(InvalidateInstallationStatus());
    EXPECT_EQ(QueryInstallationStatus(CPath()), eInst_OutOfDate);
    std::vector<BYTE> data;
    ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, gstrProductInitKey, gstrDispCodePage, data));
    EXPECT_EQ(*(DWORD*)data.data(), 0u);
    EXPECT_TRUE(UpdateInstallationStatus());
    EXPECT_EQ(QueryInstallationStatus(CPath()), eInst_Current);

    // A status key that cannot be written is reported, and the process goes on.
    RemoveKey(gstrProductInitKey.Str());
    BlockUserStore();
    EXPECT_FALSE(UpdateInstallationStatus());
    EXPECT_FALSE(InvalidateInstallationStatus());
}
} // namespace

} // namespace QueryInstallationTests
