/*
 * Exercises the process-wide command registry through its Add, AddKomandu, Register and Unregister
 * calls, then checks the stored entries and what the host's command stack holds. The command
 * handlers append a digit to one shared string, so a test can tell which of them ran and in what
 * order. The registry and its identifier counter outlive a single test. Checks of exact ids or of
 * the whole entry list therefore run in a child process and report through its exit code, while
 * the remaining tests work in the parent and are unregistered by the fixture.
 */
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "coresvc/Translator.h"
#include "host/AcadAutomation.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "os/System.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The module's entry, built into this test program with the module's objects.
extern "C" TvDllInterface* TvGetDllInterface();

namespace AcadCmndRegistryTests
{
namespace
{
// The log of handler calls: Run1 followed by Run2 leaves "12". SetUp empties it, so a test sees
// only its own calls.
std::wstring gRan;

void Run1()
{
    gRan += L"1";
}
void Run2()
{
    gRan += L"2";
}
void Run3()
{
    gRan += L"3";
}

// Builds a command record whose description derives from the name, so Izv gets "Opis Izv". The id
// field is left alone because the registry numbers commands itself. A transparent value of 0 ends
// up as a modal command in the host, 1 as a transparent one.
CAcadCmndInfo Command(const wchar_t* name, TCmndHandler handler, BYTE transparent = 0)
{
    CAcadCmndInfo info;
    info.m_strName = name;
    info.m_strDescription = CString(L"Opis ") + name;
    info.m_pfnHandler = handler;
    info.m_bTransparent = transparent;
    return info;
}

// Looks in the host, not in the registry, and gives null for a name the host does not know.
// Callers pass the name with the TVS7_ prefix that Register puts before the entry's own name.
AcEdCommand* Global(const wchar_t* name)
{
    return acedRegCmds->lookupGlobalCmd(name);
}

// A registry store of its own without a local folder: no menu script is written.
class AcadCmndRegistryTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        host::automation::Reset();
        host::ClearCommandLineOutput();
        gRan.clear();
    }
    // Unregister has to run here because the registry outlives the test: if it stayed registered,
    // the next test's Register would add nothing.
    void TearDown() override
    {
        CAcadCmndRegistry::Instance()->Unregister();
        host::automation::Reset();
        CTempFolderTest::TearDown();
    }
    // Entries survive Unregister, so what one test adds is still present for the next one in the
    // same process. A new test in the parent should use command names of its own or expect the
    // host to refuse the repeated ones.
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
};

// The registry handed out must be the same singleton the other tests fill, not a second instance
// with its own entries.
TEST_F(AcadCmndRegistryTest, ModuleInterfaceHandsOutTheRegistry)
{
    TvDllInterface* module_interface = TvGetDllInterface();
    EXPECT_EQ(module_interface, TvGetDllInterface());
    EXPECT_EQ(module_interface->Setup(nullptr), 1);
    EXPECT_EQ(module_interface->GetCommandRegistry(), CAcadCmndRegistry::Instance());
    EXPECT_EQ(module_interface->GetClassRegistry(), nullptr);
}

// Returns a bool instead of asserting, because it runs in the child process and only the exit code
// gets back to the parent. The four Add calls cover a command with a menu, a menu alone, all three
// records, and none.
bool EntriesOfAFreshProcess(CAcadCmndRegistry& registry)
{
    {
        CAcadCmndInfo first = Command(L"Izv", Run1, 1);
        CAcadMenuInfo late = {L"Sipka", L"Tipska", 900, 0};
        registry.Add(&first, &late, nullptr);
    }
    CAcadMenuInfo separator = {L"", L"", 5010, 0};
    registry.Add(nullptr, &separator, nullptr);
    CAcadCmndInfo second = Command(L"ZbRek", Run2);
    CAcadMenuInfo early = {L"", L"Rekapitulacija", 10, 1};
    CAcadToolbarInfo button = {L"Izvestaji", L"Rekap", L"rek16", L"rek32", 7, L"dodatak"};
    registry.Add(&second, &early, &button);
    registry.Add(nullptr, nullptr, nullptr);

    const OCArray<CAcadInfo>& e = registry.GetEntries();
    // Each later check starts with "ok &&", so a wrong size here also keeps the indexing below
    // from reading past the end.
    bool ok = e.GetSize() == 4;
    // Numbered in the order of the Add calls, not of the menu.
    ok = ok && e[0].m_strId == L"ID_S7Cmd_001" && e[2].m_strId == L"ID_S7Cmd_002";
    // Only an entry with a command draws a number, which is why the third entry gets 002 and not
    // 003.
    ok = ok && e[1].m_strId.IsEmpty() && e[3].m_strId.IsEmpty();
    // The records were copied: the first is gone.
    ok = ok && e[0].m_strName == L"Izv" && e[0].m_strDescription == L"Opis Izv" &&
         e[0].m_pfnHandler == Run1 && e[0].m_bTransparent == 1 && e[0].m_strMenu == L"Sipka" &&
         e[0].m_strItem == L"Tipska" && e[0].m_nMenuOrder == 900 && e[0].m_bShowCommandName == 0;
    ok = ok && e[0].m_bHasCommand && e[0].m_bHasMenu && !e[0].m_bHasToolbar;
    ok = ok && !e[1].m_bHasCommand && e[1].m_bHasMenu && e[1].m_nMenuOrder == 5010;
    ok = ok && e[2].m_bHasToolbar && e[2].m_toolbar.m_strToolbar == L"Izvestaji" &&
         e[2].m_toolbar.m_strLargeImage == L"rek32" && e[2].m_toolbar.m_nOrder == 7 &&
         e[2].m_toolbar.m_strExtra == L"dodatak";
    // An entry without records keeps the defaults.
    ok = ok && !e[3].m_bHasCommand && !e[3].m_bHasMenu && !e[3].m_bHasToolbar &&
         e[3].m_bShowCommandName == 1 && e[3].m_pfnHandler == nullptr && e[3].m_toolbar.m_nOrder == 0;
    return ok;
}

// The identifier counter belongs to the process, so this runs in a fresh one.
TEST_F(AcadCmndRegistryTest, EntriesCopyTheRecordsAndNumberTheCommands)
{
    // The threadsafe style starts the test program anew for the child, so the counter begins at 1
    // there. A plain fork would inherit whatever count earlier tests had reached.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(EntriesOfAFreshProcess(registry) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The command ids at each width of the number: three digits at least, more when it needs them.
bool IdsOfAFreshProcess(CAcadCmndRegistry& registry)
{
    CAcadCmndInfo komanda = Command(L"K", Run1);
    CAcadCmndRegistry::SKomanda red = {L"R", L"Opis", L"Stavka", L"slika", Run2, 0, 0};
    // Even steps go through Add and odd ones through AddKomandu, which proves that both draw from
    // one counter. Each step adds a command, so entry i carries number i + 1: entry 9 is 010 and
    // entry 999 is 1000.
    for (int i = 0; i < 1001; ++i)
        if (i % 2)
            registry.AddKomandu(L"Meni", red);
        else
            registry.Add(&komanda, nullptr, nullptr);
    const struct
    {
        int entry;
        const wchar_t* id;
    } kIds[] = {{0, L"ID_S7Cmd_001"},    {8, L"ID_S7Cmd_009"},    {9, L"ID_S7Cmd_010"},
                {98, L"ID_S7Cmd_099"},   {99, L"ID_S7Cmd_100"},   {998, L"ID_S7Cmd_999"},
                {999, L"ID_S7Cmd_1000"}, {1000, L"ID_S7Cmd_1001"}};
    const OCArray<CAcadInfo>& e = registry.GetEntries();
    bool ok = e.GetSize() == 1001;
    for (const auto& c : kIds)
        ok = ok && e[c.entry].m_strId == c.id;
    return ok;
}

TEST_F(AcadCmndRegistryTest, CommandIdsWidenPastThreeDigits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(IdsOfAFreshProcess(registry) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A row of a command table gives the entry that its records give through Add, with every
// record present or left out.
bool RowsAsRecords(CAcadCmndRegistry& registry)
{
    bool ok = true;
    // The bits of mask choose the parts: 1 for the command, 2 for the menu, 4 for the toolbar.
    // Mask 5, for example, is a command with a toolbar button but no menu item.
    for (int mask = 0; mask < 8; ++mask)
    {
        const bool komanda = mask & 1, meni = mask & 2, tulbar = mask & 4;
        // A row has no pointers to leave out, so a null handler or a zero order marks a missing
        // part. Mask 5 gives Run1, 0 and 40.
        CAcadCmndRegistry::SKomanda red = {
            L"Naziv",      L"Opis",         L"Stavka", L"slika", komanda ? Run1 : nullptr,
            meni ? 30 : 0, tulbar ? 40 : 0, L"dodatak"};
        registry.AddKomandu(L"Meni", red);
        CAcadCmndInfo c = {L"Naziv", L"Opis", Run1, 0, L""};
        CAcadMenuInfo m = {L"Meni", L"Stavka", 30, 1};
        // A row has one menu name, one item text and one image, so the matching toolbar record
        // repeats them: the menu name as toolbar, the item as button, and the image for both
        // sizes.
        CAcadToolbarInfo t = {L"Meni", L"Stavka", L"slika", L"slika", 40, L"dodatak"};
        registry.Add(komanda ? &c : nullptr, meni ? &m : nullptr, tulbar ? &t : nullptr);

        const OCArray<CAcadInfo>& e = registry.GetEntries();
        // Entries accumulate over the loop, so the pair of this round is the last two: the row's
        // entry first, then the one from the records.
        const CAcadInfo &a = e[e.GetSize() - 2], &b = e[e.GetSize() - 1];
        // Two commands never share a number, so the ids are compared only for being empty or not.
        // The other fields must match exactly.
        const bool same =
            a.m_strName == b.m_strName && a.m_strDescription == b.m_strDescription &&
            a.m_pfnHandler == b.m_pfnHandler && a.m_bTransparent == b.m_bTransparent &&
            a.m_strId.IsEmpty() == !komanda && b.m_strId.IsEmpty() == !komanda &&
            a.m_strMenu == b.m_strMenu && a.m_strItem == b.m_strItem && a.m_nMenuOrder == b.m_nMenuOrder &&
            a.m_bShowCommandName == b.m_bShowCommandName && a.m_bHasCommand == b.m_bHasCommand &&
            a.m_bHasMenu == b.m_bHasMenu && a.m_bHasToolbar == b.m_bHasToolbar &&
            a.m_toolbar.m_strToolbar == b.m_toolbar.m_strToolbar &&
            a.m_toolbar.m_strButton == b.m_toolbar.m_strButton &&
            a.m_toolbar.m_strSmallImage == b.m_toolbar.m_strSmallImage &&
            a.m_toolbar.m_strLargeImage == b.m_toolbar.m_strLargeImage &&
            a.m_toolbar.m_nOrder == b.m_toolbar.m_nOrder && a.m_toolbar.m_strExtra == b.m_toolbar.m_strExtra;
        if (!same) fprintf(stderr, "row %d differs\n", mask);
        ok = ok && same;
    }
    return ok;
}

TEST_F(AcadCmndRegistryTest, CommandTableRowsGiveTheEntriesOfTheirRecords)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(RowsAsRecords(registry) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(AcadCmndRegistryTest, RegisterAddsTheCommandGroupOnce)
{
    CAcadCmndInfo izv = Command(L"Izv", Run1), prozirna = Command(L"Prozirna", Run2, 1);
    CAcadCmndInfo duplikat = Command(L"Izv", Run3), posle = Command(L"Kasnije", Run3);
    registry.Add(&izv, nullptr, nullptr);
    registry.Add(&duplikat, nullptr, nullptr); // refused by the host, the others still come
    // An entry without a command gives the host nothing, and Register must pass over it to reach
    // the one after it.
    registry.Add(nullptr, nullptr, nullptr);
    registry.Add(&prozirna, nullptr, nullptr);
    registry.Register();

    AcEdCommand* c = Global(L"TVS7_Izv");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->group, L"TVS7_COMMANDS");
    // The local name passes through the translator, so the expected value is computed the same way
    // instead of being written out.
    EXPECT_EQ(c->localName, gPyLang.Do(L"Izv"));
    EXPECT_EQ(c->flags, ACRX_CMD_MODAL);
    // Run1 and not Run3 shows that the first of the two equal names was kept.
    EXPECT_EQ(c->function, Run1);
    EXPECT_EQ(c->functionCode, -1);
    ASSERT_NE(Global(L"TVS7_Prozirna"), nullptr);
    EXPECT_EQ(Global(L"TVS7_Prozirna")->flags, ACRX_CMD_TRANSPARENT);

    // The host runs the handlers by their global or local names.
    EXPECT_TRUE(host::RunTypedCommand(L"_TVS7_Izv"));
    EXPECT_TRUE(host::RunTypedCommand(gPyLang.Do(L"Prozirna")));
    EXPECT_EQ(gRan, L"12");

    // Registered: a further entry reaches the host only after Unregister and Register.
    registry.Add(&posle, nullptr, nullptr);
    // While the group is registered this call changes nothing, so the entry just added is still
    // unknown to the host.
    registry.Register();
    EXPECT_EQ(Global(L"TVS7_Kasnije"), nullptr);
    registry.Unregister();
    EXPECT_EQ(Global(L"TVS7_Izv"), nullptr);
    EXPECT_EQ(Global(L"TVS7_Prozirna"), nullptr);
    EXPECT_FALSE(host::RunTypedCommand(L"_TVS7_Izv"));
    registry.Register();
    // Izv comes back without another Add, because Unregister takes the commands from the host but
    // keeps the entries.
    EXPECT_NE(Global(L"TVS7_Izv"), nullptr);
    ASSERT_NE(Global(L"TVS7_Kasnije"), nullptr);
    EXPECT_EQ(Global(L"TVS7_Kasnije")->function, Run3);
    EXPECT_EQ(host::CommandLineOutput(), L"");
}

TEST_F(AcadCmndRegistryTest, UnregisterWithoutRegisterLeavesTheGroup)
{
    AcEdCommandStack* stack = acedRegCmds;
    // Puts a command into a group of the same name without the registry's knowledge. Unregister
    // must go by whether the registry registered, not by whether the group exists.
    ASSERT_EQ(stack->addCommand(L"TVS7_COMMANDS", L"TVS7_Tudja", L"Tudja", ACRX_CMD_MODAL, Run1), Acad::eOk);
    registry.Unregister();
    EXPECT_NE(Global(L"TVS7_Tudja"), nullptr);
    // The test removes the group itself, since the Unregister in TearDown leaves it alone just as
    // the one above does.
    stack->removeGroup(L"TVS7_COMMANDS");
}

TEST_F(AcadCmndRegistryTest, RegisterAsksTheHostForTheProductMenuGroup)
{
    CAcadCmndInfo komanda = Command(L"BezMenija", Run1);
    registry.Add(&komanda, nullptr, nullptr);

    // Without the host's application object the commands are registered all the same.
    host::automation::SetFault(L"AcadGetIDispatch", E_FAIL);
    registry.Register();
    EXPECT_EQ(host::CommandLineOutput(),
              L"\nError accessing AutoCAD automation server (IDispatch not supported)");
    EXPECT_NE(Global(L"TVS7_BezMenija"), nullptr);
    // Needed before the second half: a Register while still registered does nothing, and the empty
    // output expected below would then prove nothing.
    registry.Unregister();

    host::automation::Reset();
    host::automation::SetMenuGroups({L"ACAD", L"Stavrix7"});
    host::ClearCommandLineOutput();
    registry.Register();
    EXPECT_EQ(host::CommandLineOutput(), L"");
    EXPECT_NE(Global(L"TVS7_BezMenija"), nullptr);
    // Automation interfaces taken during both Register calls, the failed one included, must have
    // been released by now.
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}
} // namespace

} // namespace AcadCmndRegistryTests
