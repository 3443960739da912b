/*
 * Checks how the host's menu groups are found, listed and loaded, and how the path of the
 * product's menu file is derived from the registry. A test first puts the state in place: menu
 * groups and faults through host::automation, the host release and its profile through registry
 * values. It then calls the functions and compares their results, the text gathered on the command
 * line and the count of interface references still held. That state lives outside the test
 * objects, so the fixture resets it before and after each test, and tests that compare output case
 * by case clear it in between.
 */
#include "hostcadsvc/AcadOleHelper.h"
#include "coresvc/RegistryNames.h"
#include "classlib/CStringArray.h"
#include "host/Arx.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <regex>

namespace AcadOleHelperTests
{
namespace
{
// The part "ACAD-8001:409" has to equal the text that Profile() writes under gstrCurVer, otherwise
// the values land under a key that the current release does not name. The reports expected in
// UnreadableProfileGivesNoPath contain this whole path.
const std::wstring kProfil =
    std::wstring(gstrAcadKeyR18_0) + L"\\ACAD-8001:409\\Profiles\\Stavrix7\\General Configuration";

class AcadOleHelperTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        host::automation::Reset();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        // The automation state is not a member of the fixture, so a menu group or a fault left
        // here would outlive the test.
        host::automation::Reset();
        CTempFolderTest::TearDown();
    }

    // The host release 2010 with its current profile, and the profile's menu file.
    void Profile(const wchar_t* menuFile)
    {
        // These two values select the release and its product key. Without them
        // GetProductMenuFilePath stops at the report that no host release is chosen.
        SetDword(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, 1);
        SetText(HKEY_CURRENT_USER, gstrAcadKeyR18_0, gstrCurVer, L"ACAD-8001:409");
        // A null menuFile makes the key but no value in it. That is a different failure from a
        // missing key and has its own report.
        if (menuFile)
            SetText(HKEY_CURRENT_USER, kProfil.c_str(), L"MenuFile", menuFile);
        else
            MakeKey(HKEY_CURRENT_USER, kProfil.c_str());
    }

    static std::wstring Output() { return host::CommandLineOutput(); }

    static std::vector<std::wstring> Names()
    {
        CStringArray names;
        // The entry "old" must be gone afterwards. No expected list contains it, so
        // EnumMenuGroupNames has to empty the array even when it cannot reach the application.
        names.Add(L"old");
        EnumMenuGroupNames(names);
        std::vector<std::wstring> out;
        for (const CString& name : names)
            out.push_back(name.Str());
        return out;
    }

    // Only borrows the group: the reference count stays as it was and the caller still has to
    // release it.
    static std::wstring Name(IAcadMenuGroup* group)
    {
        CComBSTR name;
        group->get_Name(&name);
        // An empty CComBSTR converts to a null pointer, and a std::wstring must not be built from
        // one.
        return name ? (const wchar_t*)name : L"";
    }

    // The menu groups collection with one reference, as a caller of GetOrLoadProductMenuGroup has it.
    static IAcadMenuGroups* Collection()
    {
        // The smart pointer drops the application at the end of the function, so the collection's
        // reference is the one left over. GetOrLoadProductMenuGroup takes it over and releases it;
        // a collection that went elsewhere would keep the count of outstanding references above 0.
        CComPtr<IAcadApplication> app = GetAcadApplication();
        IAcadMenuGroups* groups = nullptr;
        app->get_MenuGroups(&groups);
        return groups;
    }
};

TEST_F(AcadOleHelperTest, MenuGroupsOfTheHost)
{
    host::automation::SetMenuGroups({L"ACAD", L"Stavrix7", L"EXPRESS"});
    EXPECT_TRUE(IsProductMenuGroupLoaded());
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"ACAD", L"Stavrix7", L"EXPRESS"}));

    // The sought name differs in case, yet the group that comes back reports its own spelling,
    // "EXPRESS".
    IAcadMenuGroup* express = FindMenuGroup(L"express");
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(Name(express), L"EXPRESS");
    // The caller holds the one reference that is left.
    EXPECT_EQ(host::automation::OutstandingReferences(), 1);
    express->Release();
    // "EXPRES" is the start of "EXPRESS". A comparison over the length of the sought name alone
    // would wrongly find the group.
    EXPECT_EQ(FindMenuGroup(L"EXPRES"), nullptr);
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);

    host::automation::SetMenuGroups({L"ACAD", L"EXPRESS"});
    EXPECT_FALSE(IsProductMenuGroupLoaded());
    // IsProductMenuGroupLoaded hands out no interface, so it must itself release whatever it
    // obtained during the search.
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
    EXPECT_EQ(Output(), L"");
}

// Group names match without regard to case: both ends of the ASCII letters fold, the characters
// just outside them do not, nor a longer or shorter name; outside ASCII the locale folds.
TEST_F(AcadOleHelperTest, GroupNamesMatchCaseBlind)
{
    // The rows with '@' and '[' guard the limits of the ASCII fold. '@' is 0x40 and '`' is 0x60,
    // '[' is 0x5B and '{' is 0x7B: each pair differs by 0x20, just like 'A' and 'a', so a fold
    // that flips that bit without checking the range would match them. In the last row the letters
    // themselves differ, U+010C against U+0107, and no case folding may join them.
    const struct
    {
        const wchar_t* group;
        const wchar_t* sought;
        bool found;
    } cases[] = {
        {L"Stavrix7", L"STAVRIX7", true},
        {L"azAZ", L"AZaz", true},
        {L"a@", L"A`", false},
        {L"z[", L"Z{", false},
        {L"Stavrix7", L"Stavrix", false},
        {L"Stavrix", L"Stavrix7", false},
        {L"", L"", true},
        {L"\u0160ipka", L"\u0161IPKA", true},
        {L"ARM\u010cA", L"arm\u010da", true},
        {L"ARM\u010cA", L"arm\u0107a", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.group) + L"|" + c.sought));
        // "ACAD" comes first, so the walk has to pass a group that does not match. The check of
        // the name below then shows that the right one was returned, for example the unnamed group
        // when the sought name is empty.
        host::automation::SetMenuGroups({L"ACAD", c.group});
        IAcadMenuGroup* group = FindMenuGroup(c.sought);
        EXPECT_EQ(group != nullptr, c.found);
        if (group)
        {
            EXPECT_EQ(Name(group), c.group);
            group->Release();
        }
    }
    host::automation::SetMenuGroups({L"ACAD", L"stavriX7"});
    EXPECT_TRUE(IsProductMenuGroupLoaded());
    // The trailing space counts: nine characters against eight is a different name.
    host::automation::SetMenuGroups({L"ACAD", L"STAVRIX7 "});
    EXPECT_FALSE(IsProductMenuGroupLoaded());
}

TEST_F(AcadOleHelperTest, HostWithoutApplicationObject)
{
    const std::wstring report = L"\nError accessing AutoCAD automation server (IDispatch not supported)";
    struct SCase
    {
        const wchar_t* call;
        HRESULT hr;
        bool throws;
        std::wstring report;
    } cases[] = {
        {L"AcadGetIDispatch", E_FAIL, false, report},
        {L"IAcadApplication::QueryInterface", E_NOINTERFACE, false, report},
        // Any other refusal is reported, not thrown through the callers.
        {L"IAcadApplication::QueryInterface", E_FAIL, false,
         L"\nError accessing AutoCAD automation server (IAcadApplication not supported 0x80004005 "
         L"Unspecified "
         L"error\r\n)"},
        {L"IAcadApplication::QueryInterface", E_ACCESSDENIED, true,
         L"\nError accessing AutoCAD automation server (IAcadApplication not supported 0x80070005 Access is "
         L"denied.\r\n)"},
    };
    // The product's group is present, so a negative result below can come only from the refused
    // application object and not from an empty collection.
    host::automation::SetMenuGroups({L"STAVRIX7"});
    for (const SCase& c : cases)
    {
        // The fault of the previous case is dropped first. Were AcadGetIDispatch still failing,
        // the later cases would not get as far as QueryInterface and would show the wrong report.
        host::automation::ClearFaults();
        host::automation::SetFault(c.call, c.hr, c.throws);
        host::ClearCommandLineOutput();
        EXPECT_FALSE(IsProductMenuGroupLoaded());
        EXPECT_EQ(FindMenuGroup(L"STAVRIX7"), nullptr);
        EXPECT_EQ(Names(), std::vector<std::wstring>());
        // Each of the three calls above asks for the application anew and reports the refusal
        // once, hence the text three times.
        EXPECT_EQ(Output(), c.report + c.report + c.report) << c.call;
        EXPECT_EQ(host::automation::OutstandingReferences(), 0);
    }
}

// The place of the failure decides the number of lines. get_MenuGroups and get_Count come before
// the walk, so their failure ends it with one line. Item and get_Name are called for each group,
// so with two groups the same line appears twice, which shows that the first failure did not stop
// the walk.
TEST_F(AcadOleHelperTest, FailingCallsAreReportedAndTheWalkGoesOn)
{
    struct SCase
    {
        const wchar_t* call;
        bool throws;
        std::wstring line; // the expected line, "#" standing for the source line
        int lines;
        std::vector<std::wstring> names;
    } cases[] = {
        {L"IAcadApplication::get_MenuGroups",
         false,
         L"ERROR at AcadOleHelper(#) pAcad->get_MenuGroups:0x80070005  Access is denied.\r\n",
         1,
         {}},
        {L"IAcadMenuGroups::get_Count",
         false,
         L"ERROR at AcadOleHelper(#) pMenuGroups->get_Count:0x80070005  Access is denied.\r\n",
         1,
         {}},
        {L"IAcadMenuGroups::Item",
         false,
         L"ERROR at AcadOleHelper(#) pMenuGroups->Item:0x80070005  Access is denied.\r\n",
         2,
         {}},
        {L"IAcadMenuGroup::get_Name",
         false,
         L"ERROR at AcadOleHelper(#) pMenuGroup->get_Name:0x80070005  Access is denied.\r\n",
         2,
         {}},
        {L"IAcadApplication::get_MenuGroups",
         true,
         L"EXCEPTION at AcadOleHelper(#) pAcad->get_MenuGroups(&pMenuGroups)",
         1,
         {}},
        {L"IAcadMenuGroups::get_Count",
         true,
         L"EXCEPTION at AcadOleHelper(#) pMenuGroups->get_Count(&nMenuGroups)",
         1,
         {}},
        {L"IAcadMenuGroups::Item",
         true,
         L"EXCEPTION at AcadOleHelper(#) pMenuGroups->Item(index, &pMenuGroup_i)",
         2,
         {}},
        {L"IAcadMenuGroup::get_Name",
         true,
         L"EXCEPTION at AcadOleHelper(#) pMenuGroup_i->get_Name(&bstrName)",
         2,
         {}},
    };
    host::automation::SetMenuGroups({L"ACAD", L"EXPRESS"});
    for (const SCase& c : cases)
    {
        host::automation::ClearFaults();
        host::automation::SetFault(c.call, E_ACCESSDENIED, c.throws);
        host::ClearCommandLineOutput();
        EXPECT_EQ(Names(), c.names) << c.call;
        // Turns the expected line into a regular expression: "#" becomes a run of digits and
        // characters with a special meaning are escaped. "AcadOleHelper(#) pAcad" thus becomes
        // "AcadOleHelper\([0-9]+\) pAcad", and the test does not depend on where the call stands
        // in its source.
        std::wstring pattern;
        for (wchar_t ch : c.line)
            if (ch == L'#')
                pattern += L"[0-9]+";
            else if (wcschr(L"\\^$.|?*+()[]{}", ch))
                pattern += std::wstring(L"\\") + ch;
            else
                pattern += ch;
        std::wstring expected;
        for (int i = 0; i < c.lines; ++i)
            expected += pattern;
        // regex_match has to cover the whole output, so surplus text fails the test too. The
        // throws flag is printed because two cases share each call name.
        EXPECT_TRUE(std::regex_match(Output(), std::wregex(expected))) << c.call << (int)c.throws;
        EXPECT_EQ(host::automation::OutstandingReferences(), 0);
    }

    // A success code other than S_OK passes without a message.
    host::automation::ClearFaults();
    // S_FALSE is 1, and FAILED() is true only for negative codes. Both groups are therefore
    // listed, with the empty names they gave, instead of being skipped.
    host::automation::SetFault(L"IAcadMenuGroup::get_Name", S_FALSE);
    host::ClearCommandLineOutput();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"", L""}));
    EXPECT_EQ(Output(), L"");
}

TEST_F(AcadOleHelperTest, TextsOfResultCodes)
{
    // Two codes are shown by name, the others as a hexadecimal number, two spaces and the system's
    // text. S_FALSE is 1 and so gets the text of Win32 error 1. For 0x8004abcd the system has no
    // text, and the result ends after the two spaces.
    struct SCase
    {
        HRESULT hr;
        const wchar_t* text;
    } cases[] = {
        {E_POINTER, L"E_POINTER Invalid pointer\r\n"},
        {E_NOINTERFACE, L"E_NOINTERFACE No such interface supported\r\n"},
        {E_ACCESSDENIED, L"0x80070005  Access is denied.\r\n"},
        {E_FAIL, L"0x80004005  Unspecified error\r\n"},
        {S_FALSE, L"0x1  Incorrect function.\r\n"},
        {(HRESULT)0x8004abcd, L"0x8004abcd  "},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(HResultText(c.hr), c.text) << c.hr;
    EXPECT_EQ(SystemErrorText(ERROR_FILE_NOT_FOUND), L"The system cannot find the file specified.\r\n");
    EXPECT_EQ(SystemErrorText(0x12345), L"");
}

TEST_F(AcadOleHelperTest, ProductMenuFileOfTheHostProfile)
{
    SetEnv("STV_TEST_SUPPORT", "/home/u/support");
    // The folder and the extension of the profile's menu file are kept and the name between them
    // is replaced. A file without an extension yields a path without one, and the dot in the
    // folder "x.y" is not taken for the start of an extension. A variable that is not defined
    // stays in the path as written, and separators are not unified.
    struct SCase
    {
        const wchar_t* menuFile;
        const wchar_t* path;
    } cases[] = {
        {L"C:\\P\\acad", L"C:\\P\\S7Stavrix"},
        {L"%STV_TEST_SUPPORT%\\acad.cuix", L"/home/u/support\\S7Stavrix.cuix"},
        {L"%STV_TEST_UNSET%/x.y/acad.mnu", L"%STV_TEST_UNSET%/x.y/S7Stavrix.mnu"},
        {L"acad.mnu", L"S7Stavrix.mnu"},
    };
    for (const SCase& c : cases)
    {
        Profile(c.menuFile);
        EXPECT_EQ(GetProductMenuFilePath(), c.path) << c.menuFile;
    }
    EXPECT_EQ(Output(), L"");
}

// The host would end at a missing profile or menu file; here only the path is refused.
TEST_F(AcadOleHelperTest, UnreadableProfileGivesNoPath)
{
    // Each stage of this test supplies one more piece of the registry, and the report moves on to
    // the next missing one: the release, then the profile key, then the value in it.
    EXPECT_EQ(GetProductMenuFilePath(), L"");
    EXPECT_EQ(Output(), L"\nNo host release is chosen: the product menu file is unknown.\n");

    SetDword(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, 1);
    SetText(HKEY_CURRENT_USER, gstrAcadKeyR18_0, gstrCurVer, L"ACAD-8001:409");
    host::ClearCommandLineOutput();
    EXPECT_EQ(GetProductMenuFilePath(), L"");
    EXPECT_EQ(Output(), L"\nThe host profile key <" + kProfil + L"> cannot be read.\n");

    Profile(nullptr);
    host::ClearCommandLineOutput();
    EXPECT_EQ(GetProductMenuFilePath(), L"");
    EXPECT_EQ(Output(), L"\nThe value \"MenuFile\" of <" + kProfil + L"> cannot be read.\n");

    // No menu file is loaded for want of a path.
    CComPtr<IAcadMenuGroup> group;
    // Attach takes over the returned reference without adding another, so the smart pointer's own
    // release balances it.
    group.Attach(GetOrLoadProductMenuGroup(Collection()));
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(host::automation::Loads().empty());
}

TEST_F(AcadOleHelperTest, ProductMenuGroupFoundOrLoaded)
{
    // Found in the collection, whatever its letter case; the collection's reference is released.
    host::automation::SetMenuGroups({L"ACAD", L"stavrix7"});
    IAcadMenuGroup* found = GetOrLoadProductMenuGroup(Collection());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Name(found), L"stavrix7");
    EXPECT_EQ(host::automation::OutstandingReferences(), 1);
    found->Release();
    EXPECT_TRUE(host::automation::Loads().empty());

    // Not there: the product's menu file is loaded once, as a partial menu.
    std::string folder = Path("support");
    // The folder does not yet hold S7Stavrix.cuix, so Load fails and no group comes back. The
    // attempt is still recorded in Loads(), which lets the path and the argument be checked.
    Profile(CString(os::Utf8ToWide(folder + "/acad.cuix")));
    host::automation::SetMenuGroups({L"ACAD"});
    EXPECT_EQ(GetOrLoadProductMenuGroup(Collection()), nullptr);
    ASSERT_EQ(host::automation::Loads().size(), 1u);
    EXPECT_EQ(host::automation::Loads()[0].file, os::Utf8ToWide(folder + "/S7Stavrix.cuix"));
    EXPECT_EQ(host::automation::Loads()[0].type, VT_I4);
    EXPECT_EQ(host::automation::Loads()[0].value, 0);
    EXPECT_TRUE(std::regex_match(
        Output(),
        std::wregex(
            L"ERROR at AcadOleHelper\\([0-9]+\\) pMenuGroups->Load:0x80004005  Unspecified error\r\n")));

    // A failed count goes straight to loading; the file now exists and loads.
    WriteFile(folder + "/S7Stavrix.cuix", "menu");
    // Without a count the collection cannot be searched. The function reports that and goes on to
    // Load instead of giving up.
    host::automation::SetFault(L"IAcadMenuGroups::get_Count", E_FAIL);
    host::ClearCommandLineOutput();
    IAcadMenuGroup* loaded = GetOrLoadProductMenuGroup(Collection());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Name(loaded), L"S7Stavrix");
    loaded->Release();
    // The list is cumulative: the failed attempt from before and this one.
    EXPECT_EQ(host::automation::Loads().size(), 2u);
    EXPECT_TRUE(std::regex_match(
        Output(),
        std::wregex(
            L"ERROR at AcadOleHelper\\([0-9]+\\) pMenuGroups->get_Count:0x80004005  Unspecified error\r\n")));
    // Covers all three calls, so the collection passed in is released when the group is found,
    // when loading fails and when it succeeds.
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}
} // namespace

} // namespace AcadOleHelperTests
