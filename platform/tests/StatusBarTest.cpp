#include "host/StatusBar.h"

#include <gtest/gtest.h>

#include <string>

namespace StatusBarTests
{
namespace
{
using E = host::SProgressMeterEvent;

// A meter logs its start, its positions and its end with its text and range; a position
// without a running meter is refused and not logged; a new start replaces the running one.
TEST(StatusBarProgressMeter, LogsStartPositionsAndRestoreOfTheRunningMeter)
{
    acedRestoreStatusBar();
    host::ClearProgressMeterLog();
    EXPECT_EQ(-1, acedSetStatusBarProgressMeterPos(1));
    EXPECT_TRUE(host::ProgressMeterLog().empty());

    EXPECT_EQ(0, acedSetStatusBarProgressMeter(L"Import armature", 0, 3));
    EXPECT_TRUE(host::ProgressMeterRunning());
    EXPECT_EQ(0, acedSetStatusBarProgressMeterPos(1));
    EXPECT_EQ(0, acedSetStatusBarProgressMeterPos(3));
    EXPECT_EQ(0, acedSetStatusBarProgressMeter(nullptr, 2, 5));
    EXPECT_EQ(0, acedSetStatusBarProgressMeterPos(4));
    acedRestoreStatusBar();
    EXPECT_FALSE(host::ProgressMeterRunning());
    EXPECT_EQ(-1, acedSetStatusBarProgressMeterPos(5));

    const struct
    {
        E::Kind kind;
        const wchar_t* text;
        int a, b;
    } ocekivano[] = {{E::Start, L"Import armature", 0, 3},
                     {E::Position, L"Import armature", 1, 1},
                     {E::Position, L"Import armature", 3, 3},
                     {E::Start, L"", 2, 5},
                     {E::Position, L"", 4, 4},
                     {E::Restore, L"", 0, 0}};
    const auto& log = host::ProgressMeterLog();
    ASSERT_EQ(std::size(ocekivano), log.size());
    for (size_t i = 0; i < log.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(ocekivano[i].kind, log[i].kind);
        EXPECT_EQ(std::wstring(ocekivano[i].text), log[i].text);
        EXPECT_EQ(ocekivano[i].a, log[i].a);
        EXPECT_EQ(ocekivano[i].b, log[i].b);
    }
    host::ClearProgressMeterLog();
    EXPECT_TRUE(host::ProgressMeterLog().empty());
}
} // namespace
} // namespace StatusBarTests
