/*
 * Tests the menu bar and pop-up menu classes against a scripted automation host. A test sets up
 * the host's menu groups, bar and faults, acts through a bar object and the menus it hands out,
 * then reads the result back from the host and from the command line output. Menus that are
 * created or fetched belong to the caller, and deleting a created one is what puts it on the bar,
 * so the scopes and deletes are part of the sequence under test. The save and reload tests also
 * write a host profile to the registry and a menu file to the temporary folder.
 */
#include "hostcadsvc/AcadMenuImp2004.h"
#include "hostcadsvc/AcadMenuImp2006.h"
#include "coresvc/RegistryNames.h"
#include "host/Arx.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace AcadMenuImp2004Tests
{
namespace
{
// The product code in this path must equal the CurVer value that Profile() writes, since that
// value leads to this key. Change both together.
const std::wstring kProfil =
    std::wstring(gstrAcadKeyR18_0) + L"\\ACAD-8001:409\\Profiles\\Stavrix7\\General Configuration";

class AcadMenuImp2004Test : public CTempFolderTest
{
protected:
    // The product's group is present from the start, so a bar finds it without loading a menu
    // file. Tests of the loading replace this list with ACAD alone.
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        host::automation::Reset();
        host::automation::SetMenuGroups({L"ACAD", L"STAVRIX7"});
        host::ClearCommandLineOutput();
    }
    // The test body's bars and menus are already destroyed here, so any reference still counted is
    // one they failed to release. The count is taken before Reset puts the host back.
    void TearDown() override
    {
        EXPECT_EQ(host::automation::OutstandingReferences(), 0);
        host::automation::Reset();
        CTempFolderTest::TearDown();
    }

    // The host profile's menu file in the temporary folder; the product's base path comes back.
    std::string Profile()
    {
        // Builds the chain that leads to the menu file: CurVer names the product key, and the
        // profile below it holds MenuFile. Only the folder of that value matters: support/acad
        // gives support/S7Stavrix. The result has no extension, so callers append the one they
        // need.
        SetDword(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, 1);
        SetText(HKEY_CURRENT_USER, gstrAcadKeyR18_0, gstrCurVer, L"ACAD-8001:409");
        std::string folder = Path("support");
        SetText(HKEY_CURRENT_USER, kProfil.c_str(), L"MenuFile", os::Utf8ToWide(folder + "/acad").c_str());
        return folder + "/S7Stavrix";
    }

    static std::wstring Output() { return host::CommandLineOutput(); }
    static std::vector<host::automation::SEntry> Entries(const wchar_t* popup = L"Stavrix")
    {
        return host::automation::PopupEntries(L"STAVRIX7", popup);
    }
};

TEST_F(AcadMenuImp2004Test, NewMenuGoesOnTheMenuBarWhenItsObjectIsDeleted)
{
    // Nine menus have indexes 0 to 8. Position 2 lands at index 2, before "3", while -1 and the
    // too large 20 both land at index 9, the end.
    const std::vector<std::wstring> nine = {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"};
    struct
    {
        int position;
        size_t landsAt;
    } cases[] = {{-1, 9}, {2, 2}, {20, 9}};
    for (const auto& c : cases)
    {
        host::automation::SetMenuBar(nine);
        CAcadMenuBarImp2004 bar;
        ASSERT_TRUE(bar.Valid());
        EXPECT_TRUE(host::automation::Visible());
        EXPECT_EQ(bar.CountMenus(), 9);
        EXPECT_EQ(bar.GetMenuName(4), L"5");
        // Index 9 is one past the last menu, and the name comes back empty.
        EXPECT_EQ(bar.GetMenuName(9), L"");
        AAcadMenuImp* menu = bar.CreateMenu(L"Stavrix", c.position);
        ASSERT_NE(menu, nullptr);
        menu->AddMenuItem(L"Walls", L"_WALLS", L"Walls help", L"ID_Walls");
        // The pop-up already exists in the group with its item, yet the bar keeps its nine names
        // for as long as the menu object lives.
        EXPECT_EQ(host::automation::MenuBarNames(), nine) << c.position;
        // Existence is looked up among the pop-ups of the product's group, not on the bar: Stavrix
        // is found before it is on the bar, and "5" is not found although it is there.
        EXPECT_TRUE(bar.MenuExists(L"Stavrix"));
        EXPECT_FALSE(bar.MenuExists(L"5")); // a menu of another group
        delete menu;
        std::vector<std::wstring> names = host::automation::MenuBarNames();
        ASSERT_EQ(names.size(), 10u);
        EXPECT_EQ(names[c.landsAt], L"Stavrix") << c.position;

        // A menu read from the group leaves the bar alone; removal takes it off.
        delete bar.GetMenu(L"Stavrix");
        EXPECT_EQ(host::automation::MenuBarNames().size(), 10u);
        bar.RemoveMenu(L"Stavrix");
        EXPECT_EQ(host::automation::MenuBarNames(), nine);
        // Empties the group so that the next round creates its pop-up anew and not over one that
        // already has entries.
        host::automation::SetPopupMenus(L"STAVRIX7", {});
    }
    // Only the host's refusals of the position past the end were reported.
    EXPECT_TRUE(std::regex_match(
        Output(), std::wregex(L"(ERROR at AcadMenuImp2004\\([0-9]+\\) m_pMenuBar->Item:[^\n]*\n){3}")))
        << Output();
}

TEST_F(AcadMenuImp2004Test, BarWithoutThePopupMenusDoesNothing)
{
    // The faults break the connection at three successive stages: the application object, its menu
    // bar, and the pop-up menus of the group. After each of them the calls must give neutral
    // results.
    const wchar_t* faults[] = {L"AcadGetIDispatch", L"IAcadApplication::get_MenuBar",
                               L"IAcadMenuGroup::get_Menus"};
    for (const wchar_t* fault : faults)
    {
        host::automation::SetFault(fault, E_FAIL);
        CAcadMenuBarImp2004 bar;
        EXPECT_FALSE(bar.Valid()) << fault;
        // Drops what the failed connection printed, so the check below covers only the calls made
        // on the unconnected bar.
        host::ClearCommandLineOutput();
        EXPECT_EQ(bar.CountMenus(), 0);
        EXPECT_EQ(bar.GetMenuName(0), L"");
        EXPECT_FALSE(bar.MenuExists(L"Stavrix"));
        EXPECT_EQ(bar.CreateMenu(L"Stavrix", -1), nullptr);
        EXPECT_EQ(bar.GetMenu(L"Stavrix"), nullptr);
        EXPECT_FALSE(bar.Save());
        bar.ReloadMenu(L"Stavrix");
        bar.Dump(L"Stavrix");
        EXPECT_EQ(Output(), L"") << fault;
        EXPECT_TRUE(host::automation::MenuBarNames().empty());
        host::automation::ClearFaults();
    }
}

TEST_F(AcadMenuImp2004Test, AppendsTagsLevelsAndDuplicates)
{
    CAcadMenuBarImp2004 bar;
    std::unique_ptr<AAcadMenuImp> menu(bar.CreateMenu(L"Stavrix", -1));
    menu->AddMenuItem(L"Walls", L"_WALLS", L"Walls help", L"ID_Walls");
    menu->AddSeparator();
    std::unique_ptr<AAcadMenuImp> sub(menu->AddSubMenu(L"Bars"));
    ASSERT_NE(sub, nullptr);
    sub->AddMenuItem(L"Bar", L"_BAR", L"", L"ID_Bar");

    std::vector<host::automation::SEntry> e = Entries();
    // Three and not four: the item added through the sub-menu belongs to that sub-menu and does
    // not show at this level.
    ASSERT_EQ(e.size(), 3u);
    struct
    {
        int type;
        const wchar_t* label;
        const wchar_t* macro;
        const wchar_t* help;
        LONG level;
    } expected[] = {{acMenuItem, L"Walls", L"_WALLS", L"Walls help", 0},
                    {acMenuSeparator, L"", L"", L"", 0},
                    {acMenuSubMenu, L"Bars", L"", L"", 1}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(e[i].type, expected[i].type) << i;
        EXPECT_EQ(e[i].label, expected[i].label) << i;
        EXPECT_EQ(e[i].macro, expected[i].macro) << i;
        EXPECT_EQ(e[i].help, expected[i].help) << i;
        EXPECT_EQ(e[i].endSubMenuLevel, expected[i].level) << i;
    }
    EXPECT_EQ(e[0].tag, L"ID_Walls");
    // The caller gives an item its tag, but separators and sub-menus get generated ones. Only the
    // prefix and the minimum of three digits are checked, so the test does not depend on the
    // current number.
    EXPECT_TRUE(std::regex_match(e[1].tag, std::wregex(L"ID_S4Sep_[0-9]{3,}")));
    EXPECT_TRUE(std::regex_match(e[2].tag, std::wregex(L"ID_S4Mnu_[0-9]{3,}")));

    // Items and sub-menus share one name space; a duplicate adds nothing.
    menu->AddMenuItem(L"Walls", L"_X", L"", L"ID_X");
    menu->AddMenuItem(L"Bars", L"_X", L"", L"ID_X");
    // A refused sub-menu comes back as null, so a caller has to check before adding items to it.
    EXPECT_EQ(menu->AddSubMenu(L"Walls"), nullptr);
    EXPECT_EQ(Entries().size(), 3u);
    EXPECT_EQ(Output(), L"\nGreska : Dvaput dodata ista stavka menija!!!\n"
                        L"\nGreska : Dvaput dodata ista stavka menija!!!\n"
                        L"\nGreska : Dvaput dodat isti podmeni!!!\n");
    EXPECT_TRUE(menu->ExistsItem(L"Bars"));
    // Names are compared with regard to case, so "walls" is a different item from "Walls".
    EXPECT_FALSE(menu->ExistsItem(L"walls"));
}

TEST_F(AcadMenuImp2004Test, MenusReadFromTheHost)
{
    CAcadMenuBarImp2004 bar;
    {
        std::unique_ptr<AAcadMenuImp> menu(bar.CreateMenu(L"Stavrix", -1));
        menu->AddMenuItem(L"Walls", L"_WALLS", L"", L"ID_Walls");
        // Deleting the returned object gives up only the caller's handle; the sub-menu entry stays
        // in the host and is read back below.
        delete menu->AddSubMenu(L"Bars");
    }
    // Makes entry 0, Walls, disabled and checked directly in the host. The states read below can
    // therefore come only from the host, not from anything remembered when the item was added.
    host::automation::SetEntryFlags(L"STAVRIX7", L"Stavrix", 0, false, true);

    std::unique_ptr<AAcadMenuImp> read(bar.GetMenu(L"Stavrix"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->ExistsItem(L"Walls"));
    EXPECT_FALSE(read->IsItemEnabled(L"Walls"));
    EXPECT_TRUE(read->IsItemChecked(L"Walls"));
    EXPECT_TRUE(read->IsItemEnabled(L"Bars"));
    // An unknown name counts as not enabled, so a false result alone does not prove that the item
    // exists.
    EXPECT_FALSE(read->IsItemEnabled(L"Missing"));
    std::unique_ptr<AAcadMenuImp> sub(read->GetSubMenu(L"Bars"));
    EXPECT_NE(sub, nullptr);
    EXPECT_EQ(read->GetSubMenu(L"Walls"), nullptr); // an item has no sub-menu
    EXPECT_EQ(read->GetSubMenu(L"Missing"), nullptr);

    // Created over a pop-up with entries: they are counted, not known.
    std::unique_ptr<AAcadMenuImp> again(bar.CreateMenu(L"Stavrix", -1));
    EXPECT_FALSE(again->ExistsItem(L"Walls"));
    again->AddMenuItem(L"Walls", L"_W2", L"", L"ID_W2");
    // The second Walls is accepted because the new object does not know the names already there.
    // It still goes after Walls and Bars, at index 2, since the existing entries count towards the
    // position.
    ASSERT_EQ(Entries().size(), 3u);
    EXPECT_EQ(Entries()[2].macro, L"_W2");

    host::ClearCommandLineOutput();
    EXPECT_EQ(bar.GetMenu(L"Nope"), nullptr);
    EXPECT_TRUE(std::regex_match(Output(), std::wregex(L"ERROR at AcadMenuImp2004\\([0-9]+\\) "
                                                       L"m_pPopUpMenus->Item:.*\r\nGreska : Zahtevan "
                                                       L"nepostojeci meni <Nope>!\n")));
}

TEST_F(AcadMenuImp2004Test, DumpIndentsSubMenus)
{
    CAcadMenuBarImp2004 bar;
    {
        std::unique_ptr<AAcadMenuImp> menu(bar.CreateMenu(L"Stavrix", -1));
        // The ampersand is there to tell the two names of the dump apart: N keeps "&Bars", while
        // NNM shows "Bars" without it.
        std::unique_ptr<AAcadMenuImp> sub(menu->AddSubMenu(L"&Bars"));
        sub->AddMenuItem(L"Bar", L"_BAR", L"Help", L"ID_Bar");
    }
    host::ClearCommandLineOutput();
    bar.Dump(L"Stavrix");
    std::wstring out = Output();
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the rest of the dump open.
    EXPECT_EQ(out.rfind(L"N:<Stavrix> NNM:<Stavrix> T:<>\n  0. SUBMENU Idx=0 Level=1 En=1 Ch=0\n", 0), 0u)
        << out;
    // The sub-menu's lines are indented by two more spaces than its parent's, and its numbering
    // starts again at 0.
    EXPECT_NE(
        out.find(L"\n  N:<&Bars> NNM:<Bars> T:<>\n    0. ITEM Idx=0 Level=1 En=1 Ch=0\n    "
                 L"Caption=<Bar>\n    Label=<Bar>\n    Macro=<_BAR>\n    Tag=<ID_Bar>\n    Help=<Help>\n"),
        std::wstring::npos)
        << out;
    host::ClearCommandLineOutput();
    bar.Dump(L"Nope");
    EXPECT_EQ(Output(), L"Meni <Nope> ne postoji.");
}

TEST_F(AcadMenuImp2004Test, SaveLeavesOnlyTheSourceMenuAndReportsFailures)
{
    std::string base = Profile();
    WriteFile(base, "**Stavrix\n");
    host::automation::SetMenuGroups({L"ACAD"}); // the product's group is loaded from its file
    CAcadMenuBarImp2004 bar;
    ASSERT_TRUE(bar.Valid());
    // Written after the bar has connected, so that it is Save which has to remove them.
    for (const char* ext : {".mnr", ".mnc"})
        WriteFile(base + ext, "old");
    EXPECT_TRUE(bar.Save());
    auto there = [&](const char* ext)
    { return GetFileAttributesW(os::Utf8ToWide(base + ext).c_str()) != INVALID_FILE_ATTRIBUTES; };
    EXPECT_TRUE(there(".mnu"));
    EXPECT_FALSE(there(".mns"));
    EXPECT_FALSE(there(".mnr"));
    EXPECT_FALSE(there(".mnc"));
    // The source menu must hold the same text that the group was loaded from.
    EXPECT_EQ(ReadFile(base + ".mnu"), "**Stavrix\n");

    // A step that failed is no success.
    host::automation::SetFault(L"IAcadMenuGroup::Save", E_FAIL);
    EXPECT_FALSE(bar.Save());
}

TEST_F(AcadMenuImp2004Test, ReloadPutsThePopupAtTheEndOfTheMenuBar)
{
    std::string base = Profile();
    // The file defines two pop-ups, but only the one named in the reload may reach the bar, so
    // Other must be missing from the names below.
    WriteFile(base, "**Stavrix\n**Other\n");
    host::automation::SetMenuGroups({L"ACAD"});
    host::automation::SetMenuBar({L"File", L"Edit"});
    // The temporary bar is destroyed at the end of this statement, so the reload and its clean-up
    // are complete before the bar is read.
    CAcadMenuBarImp2006().ReloadMenu(L"Stavrix");
    EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"File", L"Edit", L"Stavrix"}));
    // Loaded when the bar connected, and again after the unload.
    EXPECT_EQ(host::automation::Loads().size(), 2u);

    // A name that the reloaded group lacks stays off the bar.
    host::automation::SetMenuGroups({L"ACAD"});
    host::automation::SetMenuBar({L"File", L"Edit"});
    // The group list was set back to ACAD alone, so this bar has to load the file again when it
    // connects.
    CAcadMenuBarImp2004 bar;
    bar.ReloadMenu(L"Nope");
    EXPECT_EQ(host::automation::MenuBarNames(), (std::vector<std::wstring>{L"File", L"Edit"}));
    // The list of loads runs through the whole test: two from the first half and two from this
    // one. The unload and load thus take place even when the requested name is not found.
    EXPECT_EQ(host::automation::Loads().size(), 4u);
}
} // namespace

} // namespace AcadMenuImp2004Tests
