#include "host/EdCommandStack.h"

#include <gtest/gtest.h>

namespace CommandStackTests
{
namespace
{
int gRuns = 0;
void Count()
{
    ++gRuns;
}

TEST(CommandStack, GroupsNamesAndLookup)
{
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
    EXPECT_EQ(stack->lookupTyped(L"_Izv"), nullptr);
    stack->lookupTyped(L"TVS7_IZV")->function();
    EXPECT_EQ(gRuns, 1);

    EXPECT_EQ(stack->removeGroup(L"OTHER"), Acad::eOk);
    EXPECT_EQ(stack->lookupTyped(L"Izv")->group, L"TVS7_COMMANDS");
    EXPECT_EQ(stack->removeGroup(L"tvs7_commands"), Acad::eOk);
    EXPECT_EQ(stack->lookupTyped(L"Izv"), nullptr);
    EXPECT_EQ(stack->removeGroup(L"TVS7_COMMANDS"), Acad::eKeyNotFound);
    EXPECT_EQ(acrxSysRegistry()->at(L"NOTHING"), nullptr);
}
} // namespace

} // namespace CommandStackTests
