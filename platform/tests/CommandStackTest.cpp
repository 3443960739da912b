/*
 * Adds commands to the one stack behind acedRegCmds and checks which names it refuses, which
 * command a typed name finds and what a removal frees. The stack is shared by the tests, so each
 * one removes the groups it added. A group left behind would turn a later eOk into eDuplicateKey
 * or let lookupTyped find a stale command.
 */
#include "host/EdCommandStack.h"

#include <gtest/gtest.h>

namespace CommandStackTests
{
namespace
{
// Counts the runs of Count, the function every command here is added with.
int gRuns = 0;
void Count()
{
    ++gRuns;
}

TEST(CommandStack, GroupsNamesAndLookup)
{
    gRuns = 0; // a repeated run counts afresh
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->addCommand(L"TVS7_COMMANDS", L"TVS7_Izv", L"Izv", ACRX_CMD_MODAL, Count), Acad::eOk);
    EXPECT_EQ(stack->addCommand(L"TVS7_COMMANDS", L"TVS7_Izv", L"Other", ACRX_CMD_MODAL, Count),
              Acad::eDuplicateKey);
    EXPECT_EQ(stack->addCommand(L"TVS7_COMMANDS", L"TVS7_X", L"", ACRX_CMD_MODAL, Count),
              Acad::eInvalidInput);
    EXPECT_EQ(stack->addCommand(L"OTHER", L"TVS7_Izv", L"Izv", ACRX_CMD_TRANSPARENT, Count), Acad::eOk);

    ASSERT_NE(stack->lookupTyped(L"izv"), nullptr);
    EXPECT_EQ(stack->lookupTyped(L"izv")->group, L"OTHER"); // the latest added answers first
    ASSERT_NE(stack->lookupTyped(L"_tvs7_izv"), nullptr);
    // A leading underscore searches the global names only: "_tvs7_izv" is found, but Izv is just a
    // local name.
    EXPECT_EQ(stack->lookupTyped(L"_Izv"), nullptr);
    stack->lookupTyped(L"TVS7_IZV")->function();
    EXPECT_EQ(gRuns, 1);

    EXPECT_EQ(stack->removeGroup(L"OTHER"), Acad::eOk);
    // With the later command gone, the older one with the same local name answers again.
    EXPECT_EQ(stack->lookupTyped(L"Izv")->group, L"TVS7_COMMANDS");
    EXPECT_EQ(stack->removeGroup(L"tvs7_commands"), Acad::eOk);
    EXPECT_EQ(stack->lookupTyped(L"Izv"), nullptr);
    EXPECT_EQ(stack->removeGroup(L"TVS7_COMMANDS"), Acad::eKeyNotFound);
    EXPECT_EQ(acrxSysRegistry()->at(L"NOTHING"), nullptr);
}
// Names match without regard to the case of their letters: both ends of the ASCII letters fold,
// the characters just outside them and a longer or shorter name do not match, and a name with
// other characters matches from where they begin.
TEST(CommandStack, NamesMatchCaseBlind)
{
    const struct
    {
        const wchar_t* name;
        const wchar_t* typed;
        bool found;
    } cases[] = {
        {L"Izv", L"IZV", true},
        {L"Izv", L"izv", true},
        {L"AZ", L"az", true},
        {L"az", L"AZ", true},
        {L"A@", L"a`", false},
        {L"Z[", L"z{", false},
        {L"Izv", L"Izv2", false},
        {L"Izv2", L"Izv", false},
        {L"Izv\u010d", L"IZV\u010d", true},
        {L"Izv\u010d", L"Izvd", false},
        {L"\u010dIzv", L"\u010diZV", true},
    };
    AcEdCommandStack* stack = acedRegCmds;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name) + L" / " + c.typed));
        ASSERT_EQ(Acad::eOk, stack->addCommand(L"CASES", L"TVS7_CASE", c.name, ACRX_CMD_MODAL, Count));
        EXPECT_EQ(c.found, stack->lookupTyped(c.typed) != nullptr);
        // A duplicate is judged by the same folding as a lookup: after "Izv", "IZV" is refused but
        // "Izv2" is added. The global names differ, so only the local ones can clash. "cases" is
        // the same group as "CASES", so the removal below takes both commands.
        EXPECT_EQ(c.found ? Acad::eDuplicateKey : Acad::eOk,
                  stack->addCommand(L"cases", L"TVS7_OTHER", c.typed, ACRX_CMD_MODAL, Count));
        EXPECT_EQ(Acad::eOk, stack->removeGroup(L"CASES"));
    }
}

// A refused command takes no name; a removed command, alone or with its group, gives its names
// back; a name is taken within its group only, global and local names apart.
TEST(CommandStack, NamesAreTakenByAddedCommandsOnly)
{
    AcEdCommandStack* stack = acedRegCmds;
    const struct
    {
        const char* what;
        const wchar_t* group;
        const wchar_t* global;
        const wchar_t* local;
        // The status holds only in this row order. For example, "B" is free in the fifth row
        // because the second row, which asked for it, was refused.
        Acad::ErrorStatus added;
    } adds[] = {
        {"first", L"G", L"TVS7_A", L"A", Acad::eOk},
        {"its global name again", L"g", L"tvs7_a", L"B", Acad::eDuplicateKey},
        {"its global name, still taken", L"G", L"TVS7_A", L"Z", Acad::eDuplicateKey},
        {"its local name again", L"G", L"TVS7_B", L"a", Acad::eDuplicateKey},
        {"the refused local name", L"G", L"TVS7_C", L"B", Acad::eOk},
        {"the refused global name", L"G", L"TVS7_B", L"C", Acad::eOk},
        {"a local name as a global one", L"G", L"A", L"D", Acad::eOk},
        {"another group", L"H", L"TVS7_A", L"A", Acad::eOk},
    };
    for (const auto& a : adds)
    {
        SCOPED_TRACE(a.what);
        EXPECT_EQ(stack->addCommand(a.group, a.global, a.local, ACRX_CMD_MODAL, Count), a.added);
    }
    // Frees the global name TVS7_A and the local name A together; the next two commands take one
    // each.
    EXPECT_EQ(stack->removeCmd(L"g", L"TVS7_a"), Acad::eOk);
    EXPECT_EQ(stack->addCommand(L"G", L"TVS7_A2", L"A", ACRX_CMD_MODAL, Count), Acad::eOk);
    EXPECT_EQ(stack->addCommand(L"G", L"TVS7_A", L"A3", ACRX_CMD_MODAL, Count), Acad::eOk);
    // TVS7_C still belongs to the fifth row, since removing one command frees no names but its
    // own.
    EXPECT_EQ(stack->addCommand(L"G", L"TVS7_C", L"E", ACRX_CMD_MODAL, Count), Acad::eDuplicateKey);
    EXPECT_EQ(stack->removeGroup(L"G"), Acad::eOk);
    // Repeats the rows of G that were accepted; all their names must be free once the group is
    // gone. The row of H is left out because its command is still there, as the refusal after the
    // loop shows.
    for (const auto& a : adds)
        if (a.added == Acad::eOk && std::wstring(a.group) == L"G")
        {
            SCOPED_TRACE(a.what);
            EXPECT_EQ(stack->addCommand(a.group, a.global, a.local, ACRX_CMD_MODAL, Count), Acad::eOk);
        }
    EXPECT_EQ(stack->addCommand(L"H", L"TVS7_X", L"a", ACRX_CMD_MODAL, Count), Acad::eDuplicateKey);
    EXPECT_EQ(stack->removeGroup(L"G"), Acad::eOk);
    EXPECT_EQ(stack->removeGroup(L"H"), Acad::eOk);
}
} // namespace

} // namespace CommandStackTests
