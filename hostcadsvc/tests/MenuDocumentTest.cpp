/*
 * Checks the menu tree and the toolbars that are kept in one process-wide document. A
 * CAcadMenuBarImp2006 makes the root menu if there is none and takes over the existing one
 * otherwise; the menu objects it hands out belong to the caller, while the nodes they add belong
 * to the document. The counters behind the separator and sub-menu tags run on for the whole
 * process. Tests that need exact numbers therefore run in a fresh child process, and the others
 * read the tags back from the tree.
 */
#include "hostcadsvc/AcadMenuImp2006.h"
#include "hostcadsvc/MenuDocument.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace MenuDocumentTests
{
namespace
{
// The calls that hand out a menu return an object the caller must delete, or null. Wrapping even a
// result that should be null frees it if the check fails.
typedef std::unique_ptr<AAcadMenuImp> PMenu;

CMenuNodeSubmenu* Root()
{
    // Null when the document has no root, as a cast of null stays null; callers that cannot be
    // sure of a root check for it.
    return static_cast<CMenuNodeSubmenu*>(GetMenuDocument().m_pRoot);
}

// The kinds of a sub-menu's children, a character each: I item, - separator, S sub-menu.
std::wstring Kinds(const CMenuNodeSubmenu* node)
{
    // The type is used as an index into the literal: 0 gives I, 1 gives - and 2 gives S. A new
    // node type needs its letter here.
    std::wstring kinds;
    for (const AMenuNode* child : node->m_children)
        kinds += L"I-S"[child->GetType()];
    return kinds;
}

class MenuDocumentTest : public ::testing::Test
{
protected:
    // Every test starts from an empty document.
    void SetUp() override
    {
        CMenuDocument& document = GetMenuDocument();
        delete document.m_pRoot;
        // Without the null, the next bar would take the deleted root for an existing one and make
        // no new one.
        document.m_pRoot = nullptr;
        gfnObrisiSve(document.m_toolbars);
        // The output is collected across tests, and several of them compare the whole of it.
        host::ClearCommandLineOutput();
    }
};

// Returns one bool instead of using EXPECT, because a failure recorded in the child process does
// not reach the parent; the exit code does.
bool RootAndTagsOfAFreshProcess()
{
    // Confirms that the process really is fresh, before the first bar changes that.
    bool ok = GetMenuDocument().m_pRoot == nullptr && GetMenuDocument().m_toolbars.IsEmpty();
    CAcadMenuBarImp2006 bar;
    CMenuNodeSubmenu* root = Root();
    ok = ok && bar.Valid() && root && root->m_strCaption == L"Stavrix" &&
         root->m_strElementId == L"ID_mnuStavrix" && root->m_pParent == nullptr;
    // A second bar must take over the root of the first and not replace it.
    CAcadMenuBarImp2006 second;
    ok = ok && second.Valid() && Root() == root;
    PMenu menu(bar.GetMenu(L"Stavrix"));
    // Tags follow the order of the calls, not the place in the tree. The separator inside the
    // sub-menu is added last and gets 003, although it stands before separator 002 when the tree
    // is read from top to bottom.
    menu->AddSeparator();
    PMenu sub(menu->AddSubMenu(L"Sipka"));
    menu->AddSeparator();
    sub->AddSeparator();
    ok = ok && root->m_children.GetSize() == 3 && root->m_children[0]->m_strElementId == L"ID_S4Sep_001" &&
         root->m_children[1]->m_strElementId == L"ID_S4Mnu_001" &&
         root->m_children[2]->m_strElementId == L"ID_S4Sep_002";
    auto* sipka = static_cast<CMenuNodeSubmenu*>(root->m_children[1]);
    return ok && sipka->m_pParent == root && sipka->m_children[0]->m_strElementId == L"ID_S4Sep_003" &&
           sipka->m_children[0]->m_pParent == sipka;
}

// The document and the tag counters belong to the process, so this runs in a fresh one.
TEST(MenuDocumentFreshTest, FirstBarMakesTheRootAndTagsCountFromOne)
{
    // In this style the child runs the test program anew, so document and counters start from
    // nothing. A plain fork would inherit what earlier tests left behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(RootAndTagsOfAFreshProcess() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Separators and sub-menus count apart; their numbers are three digits wide until they need more.
bool TagsAtEachWidth()
{
    CAcadMenuBarImp2006 bar;
    PMenu menu(bar.GetMenu(L"Stavrix"));
    for (int i = 0; i < 1001; ++i)
        menu->AddSeparator();
    // The temporary deletes the menu object at once; the sub-menu's node stays in the tree.
    for (int i = 0; i < 10; ++i)
        PMenu(menu->AddSubMenu(L"S"));
    // Index n holds separator n + 1, so the rows sit on both sides of each change of width: 9 and
    // 10, 99 and 100, 999 and 1000. The sub-menus begin at index 1001 with a count of their own,
    // from 001.
    const struct
    {
        int index;
        const wchar_t* tag;
    } cases[] = {{0, L"ID_S4Sep_001"},    {8, L"ID_S4Sep_009"},     {9, L"ID_S4Sep_010"},
                 {98, L"ID_S4Sep_099"},   {99, L"ID_S4Sep_100"},    {998, L"ID_S4Sep_999"},
                 {999, L"ID_S4Sep_1000"}, {1000, L"ID_S4Sep_1001"}, {1001, L"ID_S4Mnu_001"},
                 {1009, L"ID_S4Mnu_009"}, {1010, L"ID_S4Mnu_010"}};
    // Checked first, so that every index in the table exists before it is used: 1001 separators
    // and 10 sub-menus make 1011.
    bool ok = Root()->m_children.GetSize() == 1011;
    for (const auto& c : cases)
        if (ok && Root()->m_children[c.index]->m_strElementId != c.tag)
        {
            // The exit code cannot say which tag differs, so it is printed. The cast is needed
            // because a variadic function must be passed the character pointer, not the CString
            // object.
            std::fprintf(stderr, "%d: %ls\n", c.index,
                         (const wchar_t*)Root()->m_children[c.index]->m_strElementId);
            ok = false;
        }
    return ok;
}

TEST(MenuDocumentFreshTest, TagsKeepThreeDigitsUntilTheyNeedMore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(TagsAtEachWidth() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(MenuDocumentTest, BarStandsForTheOneRootMenu)
{
    CAcadMenuBarImp2006 bar;
    EXPECT_EQ(bar.CountMenus(), 1);
    // The index makes no difference: 5 answers with the root's caption although there is one menu.
    EXPECT_EQ(bar.GetMenuName(5), L"Stavrix");
    EXPECT_TRUE(bar.MenuExists(L"Stavrix"));
    EXPECT_FALSE(bar.MenuExists(L"STAVRIX"));
    EXPECT_EQ(PMenu(bar.GetMenu(L"STAVRIX")), nullptr);
    EXPECT_EQ(PMenu(bar.CreateMenu(L"Drugi", 0)), nullptr);

    // CreateMenu with the root's own caption gives access to the existing menu, just as GetMenu
    // does. What is added through either object lands in the same list in the order of the calls.
    PMenu created(bar.CreateMenu(L"Stavrix", 3)), fetched(bar.GetMenu(L"Stavrix"));
    ASSERT_TRUE(created && fetched);
    created->AddMenuItem(L"A", L"^C^CTVS7_A ", L"a", L"ID_S7Cmd_001");
    fetched->AddMenuItem(L"B", L"^C^CTVS7_B ", L"b", L"ID_S7Cmd_002");
    // An item with the same caption and id as the first is added again; duplicates are not merged.
    created->AddMenuItem(L"A", L"^C^CTVS7_A ", L"a", L"ID_S7Cmd_001");
    ASSERT_EQ(Kinds(Root()), L"III");
    auto* b = static_cast<CMenuNodeItem*>(Root()->m_children[1]);
    EXPECT_EQ(b->m_strCaption, L"B");
    EXPECT_EQ(b->m_strMacro, L"^C^CTVS7_B ");
    EXPECT_EQ(b->m_strHelp, L"b");
    EXPECT_EQ(b->m_strElementId, L"ID_S7Cmd_002");
    EXPECT_EQ(b->m_pParent, Root());

    // Menu objects only point into the document.
    created.reset();
    fetched.reset();
    EXPECT_EQ(Kinds(Root()), L"III");
}

TEST_F(MenuDocumentTest, ItemsSeparatorsAndSubMenus)
{
    CAcadMenuBarImp2006 bar;
    PMenu menu(bar.GetMenu(L"Stavrix"));
    menu->AddMenuItem(L"Tipska", L"^C^CTVS7_TSipka ", L"", L"ID_S7Cmd_001");
    menu->AddSeparator();
    PMenu first(menu->AddSubMenu(L"Sipka"));
    PMenu second(menu->AddSubMenu(L"Sipka"));
    // Marks the second of the two equal sub-menus, so that the search by caption further down can
    // be seen to reach the first.
    second->AddMenuItem(L"U drugom", L"", L"", L"");
    first.reset();
    EXPECT_EQ(Kinds(Root()), L"I-SS");
    // Read from the tree, since its number depends on how many separators earlier tests in this
    // process have made.
    CString separatorTag = Root()->m_children[1]->m_strElementId;

    EXPECT_TRUE(menu->ExistsItem(L"Tipska"));
    EXPECT_TRUE(menu->ExistsItem(L"Sipka"));
    EXPECT_FALSE(menu->ExistsItem(L"sipka"));
    // Items are looked up by caption, so a separator's tag is not found.
    EXPECT_FALSE(menu->ExistsItem(separatorTag));
    EXPECT_FALSE(menu->ExistsItem(L"U drugom")); // only direct children
    EXPECT_EQ(PMenu(menu->GetSubMenu(L"Tipska")), nullptr);
    EXPECT_EQ(PMenu(menu->GetSubMenu(L"Nema")), nullptr);

    // Of two sub-menus with one caption the first answers.
    PMenu found(menu->GetSubMenu(L"Sipka"));
    ASSERT_NE(found, nullptr);
    found->AddMenuItem(L"U prvom", L"", L"", L"");
    // Index 2 is the first "Sipka". It was still empty, so the single item shows where the
    // addition went.
    EXPECT_EQ(Kinds(static_cast<CMenuNodeSubmenu*>(Root()->m_children[2])), L"I");
    EXPECT_TRUE(found->ExistsItem(L"U prvom"));
    for (const wchar_t* name : {L"Tipska", L"Nema"})
    {
        // The answers do not depend on the item being there: "Nema" does not exist and still
        // counts as enabled and unchecked.
        EXPECT_TRUE(menu->IsItemEnabled(name));
        EXPECT_FALSE(menu->IsItemChecked(name));
    }
    EXPECT_EQ(host::CommandLineOutput(), L"");
}

TEST_F(MenuDocumentTest, BarDumpsTheMenuTree)
{
    CAcadMenuBarImp2006 bar;
    PMenu menu(bar.GetMenu(L"Stavrix"));
    // The percent signs must come out of the dump unchanged, so the caption may not be used as a
    // format string.
    menu->AddMenuItem(L"Uzorak %d%s", L"^C^CTVS7_X ", L"pomoc", L"ID_S7Cmd_007");
    PMenu sub(menu->AddSubMenu(L"Sipka"));
    sub->AddSeparator();
    CString subTag = Root()->m_children[1]->m_strElementId;
    CString sepTag = static_cast<CMenuNodeSubmenu*>(Root()->m_children[1])->m_children[0]->m_strElementId;
    // Each level is indented by two more spaces, and Ni counts direct children: two under the
    // root, one under "Sipka". The tags are put in from the tree because the counters run on
    // between tests.
    std::wstring tree = L"N:<Stavrix> T:<ID_mnuStavrix> Ni=2\n"
                        L"  N:<Uzorak %d%s> C:<^C^CTVS7_X > T:<ID_S7Cmd_007> H:<pomoc>\n"
                        L"  N:<Sipka> T:<" +
                        subTag.Str() + L"> Ni=1\n    --- T:<" + sepTag.Str() + L">\n";

    bar.Dump(L"Stavrix");
    EXPECT_EQ(host::CommandLineOutput(), L"MenuBar=<Stavrix> Menus=2\n" + tree);
    host::ClearCommandLineOutput();
    // For an unknown name the dump says so and then prints the existing menu all the same.
    bar.Dump(L"Drugi");
    EXPECT_EQ(host::CommandLineOutput(), L"MenuBar=UNKNOWN\nMenuBar=<Stavrix> Menus=2\n" + tree);

    // Removing the root deletes the tree; the next bar starts a new, empty one.
    bar.RemoveMenu(L"Drugi");
    // Removing a name that is not the root's caption leaves the tree in place.
    EXPECT_TRUE(bar.Valid());
    bar.RemoveMenu(L"Stavrix");
    EXPECT_FALSE(bar.Valid());
    EXPECT_EQ(GetMenuDocument().m_pRoot, nullptr);
    host::ClearCommandLineOutput();
    bar.Dump(L"Stavrix");
    EXPECT_EQ(host::CommandLineOutput(), L"MenuBar=NULL\n");
    CAcadMenuBarImp2006 next;
    ASSERT_TRUE(next.Valid());
    EXPECT_EQ(Root()->m_strCaption, L"Stavrix");
    EXPECT_EQ(Kinds(Root()), L"");
}

// A menu removed through one bar is gone for every other bar and menu: none of them reaches
// into the deleted tree, nor into the new root that a later bar makes.
TEST_F(MenuDocumentTest, RemovingTheMenuThroughOneBarLeavesNoOtherPointingIntoIt)
{
    // Both bars stand for the same root. The menus are fetched through the second one and the
    // removal goes through the first, so the second bar is not the one told to remove anything.
    CAcadMenuBarImp2006 first, second;
    PMenu menu(second.GetMenu(L"Stavrix"));
    PMenu sub(menu->AddSubMenu(L"Sipka"));
    sub->AddMenuItem(L"Tipska", L"", L"", L"ID_S7Cmd_001");
    first.RemoveMenu(L"Stavrix");

    // The first round runs without a root, the second with the one that the bar at the end of the
    // loop has made. The old objects must stay dead in both, even if the new root happens to be
    // allocated at the old address.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "no root" : "a new root");
        EXPECT_FALSE(second.Valid());
        EXPECT_FALSE(second.MenuExists(L"Stavrix"));
        EXPECT_EQ(second.GetMenuName(0), L"");
        EXPECT_EQ(PMenu(second.GetMenu(L"Stavrix")), nullptr);
        EXPECT_EQ(PMenu(second.CreateMenu(L"Stavrix", 0)), nullptr);
        second.RemoveMenu(L"Stavrix");
        host::ClearCommandLineOutput();
        second.Dump(L"Stavrix");
        EXPECT_EQ(host::CommandLineOutput(), L"MenuBar=NULL\n");

        menu->AddMenuItem(L"Posle", L"", L"", L"ID_S7Cmd_002");
        menu->AddSeparator();
        sub->AddMenuItem(L"Posle", L"", L"", L"ID_S7Cmd_003");
        EXPECT_EQ(PMenu(menu->AddSubMenu(L"Nova")), nullptr);
        EXPECT_FALSE(menu->ExistsItem(L"Sipka"));
        EXPECT_EQ(PMenu(menu->GetSubMenu(L"Sipka")), nullptr);
        EXPECT_FALSE(sub->ExistsItem(L"Tipska"));

        CAcadMenuBarImp2006 next; // makes a new, empty root
        // In the second round this bar takes over the root made in the first. If it is still
        // empty, nothing that the old objects were asked to add has slipped into it.
        ASSERT_TRUE(next.Valid());
        EXPECT_EQ(Kinds(Root()), L"");
    }
}

// Counts the tools that are deleted.
int gObrisano = 0;
// Counts through its destructor, which also runs when the tool is deleted through an ATool
// pointer. The constructors are inherited, so it is made like a plain separator.
class CBrojaniAlat : public CTool_Separator
{
public:
    using CTool_Separator::CTool_Separator;
    ~CBrojaniAlat() override { ++gObrisano; }
};

TEST_F(MenuDocumentTest, ToolbarsAndTools)
{
    CTool_Bar* bar = new CTool_Bar;
    // From here on the document's list holds the toolbar, which the next SetUp clears away, so the
    // test does not delete it.
    GetMenuDocument().m_toolbars.Add(bar);
    EXPECT_EQ(bar->m_nOrientation, 0);
    EXPECT_EQ(bar->m_nRows, 1);
    bar->m_strName = L"Razno (Stavrix)";
    bar->m_tools.Add(new CTool_Button(bar, L"Tipska %d", L"^C^CTVS7_TSipka ", L"Tipska (TSipka)", L"ts16",
                                      L"ts32", L"ID_S7Cmd_003"));
    bar->m_tools.Add(new CTool_Separator(bar));
    const std::wstring tools = L"    N:<Tipska %d> C:<^C^CTVS7_TSipka > T:<ID_S7Cmd_003> H:<Tipska (TSipka)> "
                               L"SI:<ts16> LI:<ts32>\n"
                               L"    ---\n";
    struct SCase
    {
        int orientation;
        const wchar_t* name;
    } cases[] = {{0, L"top"},   {1, L"bottom"}, {2, L"left"}, {3, L"right"},
                 {4, L"float"}, {7, L"???"},    {-1, L"???"}};
    for (const SCase& c : cases)
    {
        bar->m_nOrientation = c.orientation;
        bar->m_nX = 60;
        bar->m_nY = 92;
        bar->m_nRows = 2;
        // Level 1 indents the toolbar by two spaces and its tools by four. Nt counts the separator
        // too.
        EXPECT_EQ(bar->Dump(1), std::wstring(L"  <Razno (Stavrix)> Nt=2   Pos:<") + c.name +
                                    L"> x=60 y=92 fl.rows=2\n" + tools);
    }

    // A clone keeps its toolbar and its texts.
    std::unique_ptr<ATool> clone(bar->m_tools[0]->Clone());
    EXPECT_EQ(clone->m_pToolbar, bar);
    EXPECT_EQ(clone->GetType(), 0);
    EXPECT_EQ(clone->Dump(2), bar->m_tools[0]->Dump(2));

    // Assigning a tool list deletes the target's tools and takes clones; a null stays null.
    OCArray<ATool*> target;
    target.Add(new CBrojaniAlat(bar));
    target.Add(new CBrojaniAlat(bar));
    // This list just borrows the toolbar's tools and is left to go out of scope, while target owns
    // its clones and has to be emptied by hand at the end.
    OCArray<ATool*> source;
    source.Add(bar->m_tools[0]);
    source.Add(nullptr);
    source.Add(bar->m_tools[1]);
    gObrisano = 0;
    target = source;
    EXPECT_EQ(gObrisano, 2);
    ASSERT_EQ(target.GetSize(), 3);
    // Another address with the same dump: a copy was made, not a second pointer to the toolbar's
    // tool, which would later be deleted twice.
    EXPECT_NE(target[0], bar->m_tools[0]);
    EXPECT_EQ(target[0]->Dump(0), bar->m_tools[0]->Dump(0));
    EXPECT_EQ(target[1], nullptr);
    EXPECT_EQ(target[2]->GetType(), 1);
    const auto& ista = target;
    // Assigns the list to itself. Deleting the old tools before cloning would leave nothing to
    // clone, so this case has to be recognised.
    target = ista;
    EXPECT_EQ(target.GetSize(), 3);
    gfnObrisiSve(target);
    EXPECT_TRUE(target.IsEmpty());
}
} // namespace

} // namespace MenuDocumentTests
