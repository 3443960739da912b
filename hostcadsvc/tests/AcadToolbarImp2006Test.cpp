/*
 * Checks two separate sets of toolbars. CAcadToolbarsImp2006 creates, finds, changes and removes
 * toolbars in the menu document, and its tests look at GetMenuDocument().m_toolbars to see what
 * was really stored. FindHostToolbar and EnumHostToolbars instead read the toolbars of a loaded
 * menu group through the host's automation interfaces, where the tests also set faults and count
 * references. The document, the automation state and the command line text are shared by the
 * tests, so SetUp clears them all before each one.
 */
#include "hostcadsvc/AcadToolbarImp2006.h"
#include "hostcadsvc/HostToolbar.h"
#include "hostcadsvc/MenuDocument.h"
#include "classlib/CStringArray.h"
#include "host/AcadAutomation.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace AcadToolbarImp2006Tests
{
namespace
{
// CreateToolbar and GetToolbar return an object that the caller must delete. It is a handle only:
// deleting it leaves the toolbar in the document.
typedef std::unique_ptr<AAcadToolbarImp> PToolbar;

class AcadToolbarImp2006Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TearDown does not touch the document, so toolbars of the previous test are removed here.
        // Tests rely on this when they take m_toolbars[0] for the toolbar they have just created.
        gfnObrisiSve(GetMenuDocument().m_toolbars);
        host::automation::Reset();
        host::ClearCommandLineOutput();
    }
    void TearDown() override { host::automation::Reset(); }

    CAcadToolbarsImp2006 toolbars;
};

// The tools of a toolbar, a character each: the button's name, or "-" for a separator.
std::wstring Tools(const CString& toolbar)
{
    // Walks the document itself and not the toolbar object, so it shows what was stored. An
    // unknown toolbar gives an empty string, the same as one without tools.
    std::wstring tools;
    for (CTool_Bar* bar : GetMenuDocument().m_toolbars)
        if (bar->m_strName == toolbar)
            for (const ATool* tool : bar->m_tools)
                tools +=
                    tool->GetType() == 0 ? static_cast<const CTool_Button*>(tool)->m_strName.Str() : L"-";
    return tools;
}

TEST_F(AcadToolbarImp2006Test, SeparatorGoesBeforeTheLastButton)
{
    PToolbar bar(toolbars.CreateToolbar(L"Razno"));
    ASSERT_NE(bar, nullptr);
    bar->AddButton(L"A", L"^C^CTVS7_A ", L"help", L"a16", L"a32", L"ID_S7Cmd_001");
    bar->AddButton(L"B", L"'TVS7_B ", L"", L"", L"", L"ID_S7Cmd_002");
    // The separator is added after both buttons but ends up between them: it is inserted before
    // the last tool, giving "A-B" and not "AB-".
    bar->AddSeparator();
    EXPECT_EQ(Tools(L"Razno"), L"A-B");

    const CTool_Bar* doc = GetMenuDocument().m_toolbars[0];
    auto* a = static_cast<const CTool_Button*>(doc->m_tools[0]);
    EXPECT_EQ(a->m_pToolbar, doc);
    EXPECT_EQ(a->m_strMacro, L"^C^CTVS7_A ");
    EXPECT_EQ(a->m_strHelp, L"help");
    EXPECT_EQ(a->m_strSmallImage, L"a16");
    EXPECT_EQ(a->m_strLargeImage, L"a32");
    EXPECT_EQ(a->m_strElementId, L"ID_S7Cmd_001");
    // Index 1 is the separator. It too must point back to its toolbar, although it was inserted
    // and not appended.
    EXPECT_EQ(doc->m_tools[1]->m_pToolbar, doc);
}

TEST_F(AcadToolbarImp2006Test, ToolbarsAreFoundByTheirExactName)
{
    EXPECT_TRUE(toolbars.Valid());
    PToolbar first(toolbars.CreateToolbar(L"Razno"));
    EXPECT_NE(first, nullptr);
    // A name already in use gives null, and the document keeps its single toolbar. Unlike menu
    // group names, toolbar names are compared with regard to case.
    EXPECT_EQ(PToolbar(toolbars.CreateToolbar(L"Razno")), nullptr);
    EXPECT_EQ(GetMenuDocument().m_toolbars.GetSize(), 1);
    EXPECT_TRUE(toolbars.ExistToolbar(L"Razno"));
    EXPECT_FALSE(toolbars.ExistToolbar(L"RAZNO"));
    EXPECT_EQ(PToolbar(toolbars.GetToolbar(L"razno")), nullptr);
    // The temporary object is deleted at the end of this statement, yet "Drugi" is still listed
    // below.
    PToolbar(toolbars.CreateToolbar(L"Drugi"));

    // What one toolbar object adds, another on the same toolbar sees.
    PToolbar(toolbars.GetToolbar(L"Razno"))->AddButton(L"A", L"", L"", L"", L"", L"");
    EXPECT_EQ(Tools(L"Razno"), L"A");

    CStringArray names;
    // EnumToolbars has to empty the array before filling it, or "stale" would make the size 3.
    names.Add(L"stale");
    toolbars.EnumToolbars(names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], L"Razno");
    EXPECT_EQ(names[1], L"Drugi");

    // A name in the wrong case removes nothing and raises no error.
    toolbars.RemoveToolbar(L"RAZNO");
    EXPECT_EQ(GetMenuDocument().m_toolbars.GetSize(), 2);
    toolbars.RemoveToolbar(L"Razno");
    toolbars.EnumToolbars(names);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], L"Drugi");
}

TEST_F(AcadToolbarImp2006Test, PositionIsKeptAndToolbarsAreAlwaysVisible)
{
    PToolbar bar(toolbars.CreateToolbar(L"Razno"));
    SToolbarPosition fresh = bar->GetPosition();
    EXPECT_EQ(fresh.nDockStatus, 0);
    EXPECT_EQ(fresh.ptPosition, CPoint(0, 0));
    EXPECT_EQ(fresh.nFloatingRows, 1);

    // The values differ from the defaults and one is negative, so a lost field or a lost sign
    // would show. They are read back through a second object and then from the document, where
    // nDockStatus is stored as m_nOrientation and nFloatingRows as m_nRows.
    SToolbarPosition position;
    position.nDockStatus = 4;
    position.ptPosition = CPoint(92, -7);
    position.nFloatingRows = 3;
    bar->SetPosition(position);
    SToolbarPosition back = PToolbar(toolbars.GetToolbar(L"Razno"))->GetPosition();
    EXPECT_EQ(back.nDockStatus, 4);
    EXPECT_EQ(back.ptPosition, CPoint(92, -7));
    EXPECT_EQ(back.nFloatingRows, 3);
    const CTool_Bar* doc = GetMenuDocument().m_toolbars[0];
    EXPECT_EQ(doc->m_nOrientation, 4);
    EXPECT_EQ(doc->m_nX, 92);
    EXPECT_EQ(doc->m_nY, -7);
    EXPECT_EQ(doc->m_nRows, 3);

    // Hiding has no effect here: IsVisible still returns true.
    bar->SetVisible(false);
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(AcadToolbarImp2006Test, DumpNamesThePlaceOfTheToolbar)
{
    // The name with "%d" shows that a toolbar's name is never used as a format string, as it must
    // come out unchanged in the dump. It is created second of three, so the header reads "(2/3)",
    // counted from 1.
    for (const wchar_t* name : {L"Prvi", L"Drugi %d", L"Treci"})
        PToolbar(toolbars.CreateToolbar(name));
    PToolbar(toolbars.GetToolbar(L"Drugi %d"))->AddButton(L"A", L"m", L"h", L"s", L"l", L"ID_S7Cmd_001");

    toolbars.DumpToolbar(L"Drugi %d");
    EXPECT_EQ(host::CommandLineOutput(),
              std::wstring(L"Tulbar (2/3)\n") + GetMenuDocument().m_toolbars[1]->Dump(1).Str());
    // The comparison above would accept whatever Dump returns; this one fixes the text itself.
    // Dock status 0 prints as "<top>", and the tool is indented two spaces deeper than its
    // toolbar.
    EXPECT_EQ(host::CommandLineOutput(), L"Tulbar (2/3)\n  <Drugi %d> Nt=1   Pos:<top> x=0 y=0 fl.rows=1\n"
                                         L"    N:<A> C:<m> T:<ID_S7Cmd_001> H:<h> SI:<s> LI:<l>\n");

    host::ClearCommandLineOutput();
    toolbars.DumpToolbar(L"Cetvrti");
    EXPECT_EQ(host::CommandLineOutput(), L"Dump: Tulbar <Cetvrti> ne postoji.\n");
}

class HostToolbarTest : public AcadToolbarImp2006Test
{
protected:
    void SetUp() override
    {
        // The base has to run first because it resets the automation state, which would wipe the
        // groups and toolbars set below.
        AcadToolbarImp2006Test::SetUp();
        host::automation::SetMenuGroups({L"ACAD", L"Stavrix7"});
        host::automation::SetToolbars(L"ACAD", {{L"Draw"}});
        host::automation::SetToolbars(L"Stavrix7", {{L"Sipke (Stavrix)"}, {L"Mreze (Stavrix)"}});
    }
    static std::wstring Name(IAcadToolbar* toolbar)
    {
        CComBSTR name;
        if (!toolbar || FAILED(toolbar->get_Name(&name))) return L"<none>";
        return name.operator BSTR();
    }
    // The command line with line numbers as "#".
    static std::wstring Output()
    {
        // Only digits that fill a pair of parentheses are replaced: "AcadToolbarImp2004(57)"
        // becomes "AcadToolbarImp2004(#)", and the 2004 in the name stays.
        return std::regex_replace(host::CommandLineOutput(), std::wregex(L"\\(\\d+\\)"), L"(#)");
    }
    static std::wstring Names(const CStringArray& names)
    {
        std::wstring all;
        for (int i = 0; i < names.GetSize(); ++i)
            all += names[i].Str() + std::wstring(L";");
        return all;
    }
};

TEST_F(HostToolbarTest, ToolbarsOfALoadedGroup)
{
    CComPtr<IAcadToolbar> found;
    // The group is found whatever its letter case, but the toolbar's name must match exactly, as
    // the next search for "MREZE (Stavrix)" shows.
    found.Attach(FindHostToolbar(L"STAVRIX7", L"Mreze (Stavrix)"));
    EXPECT_EQ(Name(found), L"Mreze (Stavrix)");
    found.Release();
    found.Attach(FindHostToolbar(L"Stavrix7", L"MREZE (Stavrix)"));
    EXPECT_EQ(found, nullptr);
    // "Draw" exists, but in the group "ACAD". The search must not leave the group it was given.
    found.Attach(FindHostToolbar(L"Stavrix7", L"Draw"));
    EXPECT_EQ(found, nullptr);

    CStringArray names;
    names.Add(L"stale");
    EnumHostToolbars(L"stavrix7", names);
    EXPECT_EQ(Names(names), L"Sipke (Stavrix);Mreze (Stavrix);");

    // A group that is not loaded is simply not there.
    found.Attach(FindHostToolbar(L"Drugi", L"Draw"));
    EXPECT_EQ(found, nullptr);
    // The array still holds the two names from the call above, so it must be emptied even when the
    // group is not found.
    EnumHostToolbars(L"Drugi", names);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(host::CommandLineOutput(), L"");
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}

TEST_F(HostToolbarTest, FailingCallsAreReported)
{
    // A failure before the walk, in get_Toolbars or get_Count, is reported once. Item and get_Name
    // fail for each of the two toolbars and are reported twice, so one bad toolbar does not end
    // the walk.
    struct
    {
        const wchar_t* call;
        bool throws;
        const wchar_t* line; // the report, its line number as "#"
        int times;           // once, or for each of the two toolbars
    } cases[] = {
        {L"IAcadMenuGroup::get_Toolbars", false,
         L"ERROR at AcadToolbarImp2004(#) pMenuGroup->get_Toolbars:0x80070005  Access is denied.\r\n", 1},
        {L"IAcadToolbars::get_Count", false,
         L"ERROR at AcadToolbarImp2004(#) m_pToolbar->get_Count:0x80070005  Access is denied.\r\n", 1},
        {L"IAcadToolbars::Item", false,
         L"ERROR at AcadToolbarImp2004(#) m_pToolbars->Item:0x80070005  Access is denied.\r\n", 2},
        {L"IAcadToolbar::get_Name", false,
         L"ERROR at AcadToolbarImp2004(#) pToolbar->get_Name:0x80070005  Access is denied.\r\n", 2},
        {L"IAcadMenuGroup::get_Toolbars", true,
         L"EXCEPTION at AcadToolbarImp2004(#) pMenuGroup->get_Toolbars(&pToolbars)", 1},
        {L"IAcadToolbars::get_Count", true,
         L"EXCEPTION at AcadToolbarImp2004(#) pToolbars->get_Count(&nToolbars)", 1},
        {L"IAcadToolbars::Item", true,
         L"EXCEPTION at AcadToolbarImp2004(#) pToolbars->Item(index, &pToolbar_i)", 2},
        {L"IAcadToolbar::get_Name", true,
         L"EXCEPTION at AcadToolbarImp2004(#) pToolbar_i->get_Name(&bstrName)", 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.call);
        host::automation::SetFault(c.call, E_ACCESSDENIED, c.throws);
        host::ClearCommandLineOutput();
        CComPtr<IAcadToolbar> found;
        // The sought toolbar is the second one, so the search has to get past the failure at the
        // first.
        found.Attach(FindHostToolbar(L"Stavrix7", L"Mreze (Stavrix)"));
        EXPECT_EQ(found, nullptr);
        std::wstring expected;
        for (int i = 0; i < c.times; ++i)
            expected += c.line;
        EXPECT_EQ(Output(), expected);
        CStringArray names;
        host::ClearCommandLineOutput();
        EnumHostToolbars(L"Stavrix7", names);
        EXPECT_EQ(names.GetSize(), 0);
        // Listing makes the same calls as searching and must give the same reports, which is why
        // one expected text serves both.
        EXPECT_EQ(Output(), expected);
        // Without this the fault would still be set in the next case, where an earlier call could
        // fail in place of the one under test.
        host::automation::ClearFaults();
    }
    EXPECT_EQ(host::automation::OutstandingReferences(), 0);
}
} // namespace

} // namespace AcadToolbarImp2006Tests
