/*
 * Tests the page tree and the layout tree, both subclassed onto a tree control in a dialog made
 * from a template. The stub pages, layouts and clients append what they are told to gLog, which a
 * test clears before the step it checks. The page tree tells its registered clients of a selection
 * directly. With layouts, the manager reports added layouts to the tree, and the tree reports
 * selections back to the manager, which hides the old layout and shows the new one. The trees also
 * differ in focus: selecting a page from code takes it, selecting a layout leaves it.
 */
#include "uicontrols/DlgLayout/Layout.h"
#include "uicontrols/DlgLayout/LayoutManager.h"
#include "uicontrols/DlgLayout/LayoutTreeCtrl.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageTreeCtrl.h"

#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/DialogTemplate.h"

#include <string>
#include <vector>

namespace SelectorTreeTests
{
namespace
{
constexpr UINT kDialog = 731;
constexpr int kTree = 21, kEdit = 22;
// Chosen to differ from what subclassing must leave: TVS_NOSCROLL has to go, TVS_EDITLABELS has to
// stay.
constexpr DWORD kTreeStyle = TVS_NOSCROLL | TVS_EDITLABELS;

// Shared by all stubs, so entries from different objects keep their true order. Whoever compares
// it must clear it first.
std::vector<std::string> gLog;

std::string Text(const CString& s)
{
    // Narrows character by character, which is enough for the plain ASCII names used here.
    return std::string(s.GetString(), s.GetString() + s.GetLength());
}

// A dialog with an edit, a tree in its own styles and a second edit after it, in tab order.
class Dialog : public CDialog
{
public:
    // The template has to be registered before Create looks it up by id. The order of the items is
    // the tab order, so kEdit follows the tree.
    Dialog() : CDialog(kDialog)
    {
        auto item = [](const wchar_t* cls, int id, DWORD style, RECT r)
        { return ui::DialogItem{cls, L"", id, style | WS_VISIBLE | WS_TABSTOP, 0, r}; };
        ui::DialogTemplate t;
        t.id = kDialog;
        t.caption = L"Trees";
        t.style = WS_POPUP | WS_CAPTION;
        // Position and size in dialog units: the last two numbers are width and height.
        t.rect = {0, 0, 200, 150};
        t.items = {item(L"Edit", 20, WS_BORDER, {5, 5, 60, 12}),
                   item(L"SysTreeView32", kTree, kTreeStyle | WS_BORDER, {5, 20, 100, 90}),
                   item(L"Edit", kEdit, WS_BORDER, {5, 115, 60, 12})};
        ui::RegisterDialogTemplates((HINSTANCE)0x5731, &t, 1);
        Create(kDialog);
        // The template style has no WS_VISIBLE, so the dialog must be shown before the focus and
        // key steps.
        ShowWindow(SW_SHOW);
    }
    ~Dialog() override { DestroyWindow(); }
};

class Page : public CPage
{
public:
    explicit Page(const wchar_t* name) : CPage(name, nullptr) {}
    // All pages share one id; the tests tell them apart by address and name.
    EPageID GetPageID() const override { return EPageID(0); }
};

std::string Name(const CPage* page)
{
    return page ? Text(page->GetTreeItemName()) : "-";
}

std::string Name(const CLayout* layout)
{
    return layout ? Text(layout->GetTreeItemName()) : "-";
}

// The name tells clients apart in the log, as in "first A2 from -", where "-" stands for no
// previous page.
struct PageClient : ASelectPageNotificationClient
{
    explicit PageClient(std::string name) : name(std::move(name)) {}
    void PageSelected(CPage* newPage, CPage* oldPage) override
    {
        gLog.push_back(name + " " + Name(newPage) + " from " + Name(oldPage));
    }
    std::string name;
};

class Layout : public CLayout
{
public:
    Layout(const wchar_t* name, AKillFocusMessageDispatcher& dispatcher) : CLayout(name, dispatcher) {}
    // Logs the switch instead of touching controls, so the log shows when the manager hides and
    // shows a layout.
    void ShowGroups(OCArray<CCtrlGroup>&, bool show) override
    {
        gLog.push_back(Name(this) + (show ? " shown" : " hidden"));
    }
    void UpdateGroups(OCArray<CCtrlGroup>&, bool) override {}
    ELayoutID GetLayoutID() const override { return ELayoutID(0); }
};

// Serves both as a selection client and as the dispatcher the layouts require.
struct LayoutClient : ASelectLayoutNotificationClient, AKillFocusMessageDispatcher
{
    void LayoutSelected(CLayout* newLayout, CLayout* oldLayout) override
    {
        gLog.push_back("selected " + Name(newLayout) + " from " + Name(oldLayout));
    }
    void DispatchKillFocusMessage() override {}
};

// Texts of the items in depth-first order, a child's text after its parent's with a ">".
std::vector<std::string> Items(const CTreeCtrl& tree, HTREEITEM parent = TVI_ROOT, std::string prefix = "")
{
    std::vector<std::string> items;
    // Walks the siblings of one level. The top level starts from GetRootItem, deeper ones from the
    // parent's first child; an item without children ends the recursion with an empty list.
    for (HTREEITEM i = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent); i;
         i = tree.GetNextSiblingItem(i))
    {
        items.push_back(prefix + Text(tree.GetItemText(i)));
        for (const std::string& child : Items(tree, i, prefix + ">"))
            items.push_back(child);
    }
    return items;
}

// Searches depth first and returns the first item with this text, or null. The names in one tree
// must therefore be unique for the result to be the intended item.
HTREEITEM FindItem(const CTreeCtrl& tree, const char* text, HTREEITEM parent = TVI_ROOT)
{
    for (HTREEITEM i = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent); i;
         i = tree.GetNextSiblingItem(i))
    {
        if (Text(tree.GetItemText(i)) == text) return i;
        if (HTREEITEM found = FindItem(tree, text, i)) return found;
    }
    return nullptr;
}
} // namespace

// Both trees are subclassed in one way and let Enter move the focus on.
template <class Tree> void CheckStylesAndEnter()
{
    Dialog dlg;
    CRect before;
    dlg.GetDlgItem(kTree)->GetWindowRect(&before);
    Tree tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &dlg));
    // The low 16 bits hold the styles specific to the tree control; the mask removes the general
    // window styles, such as WS_BORDER.
    EXPECT_EQ(tree.GetStyle() & 0xFFFF, DWORD(TVS_EDITLABELS | TVS_HASBUTTONS | TVS_HASLINES |
                                              TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS));
    CRect after;
    tree.GetWindowRect(&after);
    // Changing the styles must not move or resize the control.
    EXPECT_EQ(after, before);

    ui::test::Focus(tree.m_hWnd);
    ui::test::Key(VK_RETURN);
    // The focus goes to the tab stop after the tree, not back to the first edit.
    EXPECT_EQ(::GetFocus(), dlg.GetDlgItem(kEdit)->m_hWnd);
    // Detaches the object before it is destroyed, leaving the window for the dialog to destroy.
    tree.UnsubclassWindow();
}

TEST(SelectorTree, SubclassingSetsTheStylesInPlaceAndEnterMovesTheFocusOn)
{
    CheckStylesAndEnter<CPageTreeCtrl>();
    CheckStylesAndEnter<CLayoutTreeCtrl>();
}

TEST(PageTreeCtrl, ListsPagesUnderTheirParentsAndTellsEveryClientOfTheSelection)
{
    Dialog dlg;
    CPageTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &dlg));
    Page a(L"A"), b(L"B"), a1(L"A1"), a2(L"A2"), stranger(L"X");
    tree.PageAdded(&a, nullptr);
    tree.PageAdded(&b, nullptr);
    // A1 and A2 are added after B yet listed under A: the second argument decides the place, not
    // the time of adding.
    tree.PageAdded(&a1, &a);
    tree.PageAdded(&a2, &a);
    EXPECT_EQ(Items(tree), (std::vector<std::string>{"A", ">A1", ">A2", "B"}));
    // Adding pages selects none of them.
    EXPECT_EQ(tree.GetCurrentPage(), nullptr);

    PageClient first("first"), second("second");
    tree.RegisterSelectPageNotification(&first, true);
    tree.RegisterSelectPageNotification(&second, true);
    // Registering is counted: first is now in the list twice and gets two calls per selection,
    // while second is removed again below.
    tree.RegisterSelectPageNotification(&first, true);
    tree.RegisterSelectPageNotification(&second, false);
    tree.RegisterSelectPageNotification(&second, false); // not registered any more: nothing
    gLog.clear();

    // Puts the focus elsewhere, so the check below proves that SetCurrentPage moved it to the
    // tree.
    ui::test::Focus(dlg.GetDlgItem(kEdit)->m_hWnd);
    tree.SetCurrentPage(&a2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"first A2 from -", "first A2 from -"}));
    EXPECT_EQ(::GetFocus(), tree.m_hWnd);
    EXPECT_EQ(tree.GetCurrentPage(), &a2);

    gLog.clear();
    // Neither null nor a page that was never added changes the selection or tells anyone.
    tree.SetCurrentPage(nullptr);
    tree.SetCurrentPage(&stranger);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(tree.GetCurrentPage(), &a2);

    // Selects through the control as a user would, and the clients hear of it in the same way as
    // from SetCurrentPage.
    ui::test::SelectTreeItem(tree.m_hWnd, FindItem(tree, "B"));
    EXPECT_EQ(gLog, (std::vector<std::string>{"first B from A2", "first B from A2"}));
    EXPECT_EQ(tree.GetCurrentPage(), &b);
    tree.UnsubclassWindow();
}

TEST(LayoutTreeCtrl, KeepsLayoutsInItemsAndSwitchesThroughTheManagerLeavingTheFocus)
{
    Dialog dlg;
    LayoutClient client;
    CLayoutTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &dlg));
    {
        CLayoutManager manager;
        // Links the two both ways: the manager tells the tree of new layouts, the tree tells the
        // manager of selections. This has to be in place before the first AddLayout, or the tree
        // would miss items.
        manager.RegisterAddLayoutNotification(&tree, true);
        tree.RegisterSelectLayoutNotification(&manager, true);
        // Registered after the manager, and called after it: in the log "A1 shown" comes before
        // "selected A1 from -".
        tree.RegisterSelectLayoutNotification(&client, true);
        auto* a = new Layout(L"A", client);
        auto* b = new Layout(L"B", client);
        auto* a1 = new Layout(L"A1", client);
        manager.AddLayout(a, nullptr);
        manager.AddLayout(b, nullptr);
        manager.AddLayout(a1, a);
        EXPECT_EQ(Items(tree), (std::vector<std::string>{"A", ">A1", "B"}));
        // The mapping works both ways, from item to layout and from layout to item.
        EXPECT_EQ(tree.ItemToLayout(FindItem(tree, "A1")), a1);
        EXPECT_EQ(tree.LayoutToItem(b), FindItem(tree, "B"));
        EXPECT_EQ(tree.GetCurrentLayout(), nullptr);

        gLog.clear();
        HWND edit = dlg.GetDlgItem(kEdit)->m_hWnd;
        ui::test::Focus(edit);
        tree.SetCurrentLayout(a1);
        // Unlike the page tree, this one leaves the focus in the edit.
        EXPECT_EQ(::GetFocus(), edit);
        EXPECT_EQ(tree.GetCurrentLayout(), a1);
        ui::test::SelectTreeItem(tree.m_hWnd, FindItem(tree, "B"));
        // Null and an unknown layout are ignored: the log below ends with the change to B.
        tree.SetCurrentLayout(nullptr);
        Layout stranger(L"X", client);
        tree.SetCurrentLayout(&stranger);
        EXPECT_EQ(gLog, (std::vector<std::string>{"A1 shown", "selected A1 from -", "A1 hidden", "B shown",
                                                  "selected B from A1"}));
        EXPECT_EQ(tree.GetCurrentLayout(), b);
        // The manager ends with this block while the tree lives on, so both clients are taken off
        // the tree's list first.
        tree.RegisterSelectLayoutNotification(&manager, false);
        tree.RegisterSelectLayoutNotification(&client, false);
    }
    tree.UnsubclassWindow();
}

} // namespace SelectorTreeTests
