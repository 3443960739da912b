#include "hostcadsvc/AcadToolbarState.h"
#include "host/AcadAutomation.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace AcadToolbarStateTests
{
namespace
{
using host::automation::SToolbar;

class AcadToolbarStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host::automation::Reset();
        host::automation::SetMenuGroups({L"ACAD", L"Stavrix7"});
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        CAcadToolbarState::s_arrVisibleFloating.RemoveAll();
        host::automation::Reset();
    }
    // Name, side, left, top and rows of each toolbar of a group.
    static std::wstring Host(const wchar_t* group)
    {
        std::wstring all;
        for (const SToolbar& t : host::automation::Toolbars(group))
            all += t.name + L":" + std::to_wstring(t.dockStatus) + L"," + std::to_wstring(t.left) + L"," +
                   std::to_wstring(t.top) + L"," + std::to_wstring(t.floatingRows) + L";";
        return all;
    }
};

TEST_F(AcadToolbarStateTest, GetReadsTheHostToolbar)
{
    host::automation::SetToolbars(L"Stavrix7", {{L"A", 1}, {L"B", 4, 300, 120, 2, false}});
    CAcadToolbarState state;
    ASSERT_TRUE(state.Get(L"STAVRIX7", L"B"));
    EXPECT_EQ(state.m_strMenuGroup, L"STAVRIX7");
    EXPECT_EQ(state.m_strToolbar, L"B");
    EXPECT_EQ(state.m_Pos.nDockStatus, 4);
    EXPECT_EQ(state.m_Pos.ptPosition, CPoint(300, 120));
    EXPECT_EQ(state.m_Pos.nFloatingRows, 2);
    EXPECT_FALSE(state.m_bVisible);

    // Not found: back to the defaults.
    EXPECT_FALSE(state.Get(L"Stavrix7", L"b"));
    EXPECT_EQ(state.m_strToolbar, L"");
    EXPECT_EQ(state.m_Pos.nDockStatus, 0);
    EXPECT_EQ(state.m_Pos.ptPosition, CPoint(0, 0));
    EXPECT_EQ(state.m_Pos.nFloatingRows, 1);
    EXPECT_TRUE(state.m_bVisible);
    EXPECT_FALSE(state.Set());
    EXPECT_EQ(host::CommandLineOutput(), L"");
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

TEST_F(AcadToolbarStateTest, UnreadablePropertiesKeepTheirDefaults)
{
    host::automation::SetToolbars(L"Stavrix7", {{L"B", 4, 300, 120, 2, false}});
    struct
    {
        const wchar_t* call;
        const wchar_t* report;
    } cases[] = {
        {L"IAcadToolbar::get_DockStatus", L"EXCEPTION at AcadToolbar(#) pToolbar->get_DockStatus(&(status))"},
        {L"IAcadToolbar::get_Left", L"EXCEPTION at AcadToolbar(#) pToolbar->get_left(&arg)"},
        {L"IAcadToolbar::get_Top", L"EXCEPTION at AcadToolbar(#) pToolbar->get_top(&arg)"},
        {L"IAcadToolbar::get_FloatingRows",
         L"EXCEPTION at AcadToolbar(#) pToolbar->get_FloatingRows(&(position.nFloatingRows))"},
        {L"IAcadToolbar::get_Visible", L"EXCEPTION at AcadToolbar(#) pToolbar->get_Visible(&vb)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.call);
        host::automation::SetFault(c.call, E_FAIL, true);
        host::ClearCommandLineOutput();
        CAcadToolbarState state;
        ASSERT_TRUE(state.Get(L"Stavrix7", L"B"));
        EXPECT_EQ(std::regex_replace(host::CommandLineOutput(), std::wregex(L"\\(\\d+\\)"), L"(#)"),
                  c.report);
        std::wstring read =
            std::to_wstring(state.m_Pos.nDockStatus) + L"," + std::to_wstring(state.m_Pos.ptPosition.x) +
            L"," + std::to_wstring(state.m_Pos.ptPosition.y) + L"," +
            std::to_wstring(state.m_Pos.nFloatingRows) + L"," + (state.m_bVisible ? L"v" : L"h");
        // The failing one is at its default.
        std::wstring defaults[] = {L"0,300,120,2,h", L"4,0,120,2,h", L"4,300,0,2,h", L"4,300,120,1,h",
                                   L"4,300,120,2,v"};
        EXPECT_EQ(read, defaults[&c - cases]);
        host::automation::ClearFaults();
    }

    host::automation::SetFault(L"IAcadToolbar::Dock", E_ACCESSDENIED);
    host::ClearCommandLineOutput();
    CAcadToolbarState state;
    state.Get(L"Stavrix7", L"B");
    state.m_Pos.nDockStatus = 2;
    EXPECT_TRUE(state.Set());
    EXPECT_EQ(std::regex_replace(host::CommandLineOutput(), std::wregex(L"\\(\\d+\\)"), L"(#)"),
              L"ERROR at AcadToolbar(#) pToolbar->Dock:0x80070005  Access is denied.\r\n");
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

TEST_F(AcadToolbarStateTest, SetFloatsOrDocks)
{
    host::automation::SetToolbars(L"Stavrix7", {{L"A", 0}});
    CAcadToolbarState state;
    ASSERT_TRUE(state.Get(L"Stavrix7", L"A"));
    state.m_Pos = {4, CPoint(70, 40), 3};
    EXPECT_TRUE(state.Set());
    EXPECT_EQ(Host(L"Stavrix7"), L"A:4,70,40,3;");
    state.m_Pos.nDockStatus = 3;
    state.m_bVisible = false; // visibility is not applied
    EXPECT_TRUE(state.Set());
    EXPECT_EQ(Host(L"Stavrix7"), L"A:3,70,40,3;");
    EXPECT_TRUE(host::automation::Toolbars(L"Stavrix7")[0].visible);
}

TEST_F(AcadToolbarStateTest, VisibleFloatingProductToolbarsDockOnTheLeastUsedSide)
{
    struct
    {
        const char* name;
        std::vector<SToolbar> product;
        std::wstring docked;
    } cases[] = {
        {"two at the top: bottom",
         {{L"T1", 0}, {L"T2", 0}, {L"F1", 4, 50, 60, 2}, {L"H", 4, 10, 20, 1, false}, {L"F2", 4, 80, 90, 1}},
         L"T1:0,0,0,1;T2:0,0,0,1;F1:1,50,60,2;H:4,10,20,1;F2:1,80,90,1;"},
        {"one at the bottom: left", {{L"B", 1}, {L"F", 4, 5, 6, 2}}, L"B:1,0,0,1;F:2,5,6,2;"},
        {"all sides used: the least",
         {{L"B", 1}, {L"L", 2}, {L"L2", 2}, {L"R", 3}, {L"T", 0}, {L"F", 4, 5, 6, 1}},
         L"B:1,0,0,1;L:2,0,0,1;L2:2,0,0,1;R:3,0,0,1;T:0,0,0,1;F:1,5,6,1;"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        host::automation::SetToolbars(L"Stavrix7", c.product);
        host::automation::SetToolbars(L"ACAD", {{L"Draw", 4, 1, 2, 1}});
        std::wstring before = Host(L"Stavrix7");

        CAcadToolbarState::SaveAndDockVisibleFloating();
        EXPECT_EQ(Host(L"Stavrix7"), c.docked);
        EXPECT_EQ(Host(L"ACAD"), L"Draw:4,1,2,1;");

        CAcadToolbarState::RestoreVisibleFloating();
        EXPECT_EQ(Host(L"Stavrix7"), before);
        EXPECT_EQ(CAcadToolbarState::s_arrVisibleFloating.GetSize(), 0);
    }
    EXPECT_EQ(host::CommandLineOutput(), L"");
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

TEST_F(AcadToolbarStateTest, WithoutTheProductGroupNothingIsDocked)
{
    host::automation::SetMenuGroups({L"ACAD", L"Stavrix"});
    host::automation::SetToolbars(L"Stavrix", {{L"F", 4, 5, 6, 1}});
    CAcadToolbarState::SaveAndDockVisibleFloating();
    EXPECT_EQ(Host(L"Stavrix"), L"F:4,5,6,1;");
    EXPECT_EQ(CAcadToolbarState::s_arrVisibleFloating.GetSize(), 0);
}
} // namespace

} // namespace AcadToolbarStateTests
