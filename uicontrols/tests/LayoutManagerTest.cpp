/*
 * Drives control groups and the layout manager on a dialog with four controls and compares the
 * outcome with one log shared by all the helpers. The dialog adds a line when it is told that the
 * focus goes, the layouts when they are shown, updated or deleted, and the clients when a layout
 * is added or an attribute changes. Comparing the whole vector therefore checks the calls, their
 * arguments and their order across objects at once. The log is global, so a test clears it before
 * the part it measures. Contract violations end the program and are tried in child processes.
 */
#include "uicontrols/DlgLayout/CtrlGroup.h"
#include "uicontrols/DlgLayout/Layout.h"
#include "uicontrols/DlgLayout/LayoutManager.h"

#include "coresvc/Assert.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/DialogTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace LayoutManagerTests
{
namespace
{
constexpr UINT kDialog = 730;
// Two edits share id 11; 12 and 13 are single controls.
constexpr int kEditA = 11, kCheck = 12, kButton = 13;

std::vector<std::string> gLog;

class Dialog : public CDialog, public AKillFocusMessageDispatcher
{
public:
    Dialog() : CDialog(kDialog)
    {
        // The last two numbers of the rectangle are a width and a height: read as right and
        // bottom, the item at y 50 would end at 12, above its own top.
        auto item = [](const wchar_t* cls, int id, int y) {
            return ui::DialogItem{cls, L"", id, WS_VISIBLE | WS_TABSTOP, 0, RECT{5, y, 60, 12}};
        };
        ui::DialogTemplate t;
        t.id = kDialog;
        t.caption = L"Layouts";
        t.style = WS_POPUP | WS_CAPTION;
        t.rect = {0, 0, 200, 120};
        t.items = {item(L"Edit", kEditA, 5), item(L"Edit", kEditA, 20), item(L"Button", kCheck, 35),
                   item(L"Button", kButton, 50)};
        // The template has to be registered before Create asks for it by the same id.
        ui::RegisterDialogTemplates((HINSTANCE)0x5730, &t, 1);
        Create(kDialog);
        // IsWindowVisible is false for a child of a hidden parent, so the visibility checks on the
        // controls need the dialog itself to be shown.
        ShowWindow(SW_SHOW);
    }
    ~Dialog() override { DestroyWindow(); }
    void DispatchKillFocusMessage() override { gLog.push_back("killfocus"); }
};

// Notes each call with its name and the unique ids of the groups it was given.
class Layout : public CLayout
{
public:
    Layout(const wchar_t* name, AKillFocusMessageDispatcher& dispatcher, int id)
        : CLayout(name, dispatcher), m_id(id)
    {
    }
    // This line is how the tests see that the manager deletes its layouts, and in which order.
    // Name() still works here because the base part, which holds the name, is destroyed after this
    // body.
    ~Layout() override { gLog.push_back("delete " + Name()); }
    void ShowGroups(OCArray<CCtrlGroup>& groups, bool show) override
    {
        gLog.push_back(Name() + " show " + (show ? "1" : "0") + Ids(groups));
    }
    void UpdateGroups(OCArray<CCtrlGroup>& groups, bool toControls) override
    {
        gLog.push_back(Name() + " update " + (toControls ? "1" : "0") + Ids(groups));
    }
    ELayoutID GetLayoutID() const override { return ELayoutID(m_id); }
    std::string Name() const
    {
        // The name is kept in a local so that both pointers below come from one buffer. Wide
        // characters are cut to char, which suits the plain ASCII names used here.
        CString n = GetTreeItemName();
        return std::string(n.GetString(), n.GetString() + n.GetLength());
    }

private:
    static std::string Ids(const OCArray<CCtrlGroup>& groups)
    {
        // The space goes before each id, so groups starting with 12 and 13 give " 12 13", which is
        // joined straight to "A show 1"; without groups nothing trails.
        std::string ids;
        for (INT_PTR i = 0; i < groups.GetSize(); ++i)
            ids += " " + std::to_string(groups[i].GetUniqueId());
        return ids;
    }
    int m_id;
};

struct AddClient : AAddLayoutNotificationClient, AAttributeChangeNotificationClient
{
    explicit AddClient(std::string name) : name(std::move(name)) {}
    void AttributeChangedUsingGUI() override { gLog.push_back(name + " changed"); }
    void LayoutAdded(CLayout* layout, CLayout* parent) override
    {
        // The unchecked casts hold because the tests add no layout of another class. A null
        // parent, meaning a top layout, is written as "-".
        gLog.push_back(name + " added " + static_cast<Layout*>(layout)->Name() + " under " +
                       (parent ? static_cast<Layout*>(parent)->Name() : "-"));
    }
    std::string name;
};

struct Provider : ACurrentLayoutProvider
{
    CLayout* GetCurrentLayout() const override { return current; }
    // Null stands for no current layout, a case the manager has to accept.
    CLayout* current = nullptr;
};
} // namespace

TEST(CtrlGroup, HoldsControlsAndDataFindsByWindowAndIdAndShowsAndEnablesThemAll)
{
    Dialog dlg;
    CCtrlGroup group;
    // An empty group has the unique id 0; otherwise the id is that of the control added first,
    // here 12.
    EXPECT_EQ(group.GetUniqueId(), 0);
    group.Add(&dlg, kCheck);
    group.Add(&dlg, kEditA);
    group.Add(dlg.GetDlgItem(kButton));
    // The dialog has no control 99. The null pointer still takes index 3 and counts in the size,
    // so the searches below that match nothing have to get past it.
    group.Add(&dlg, 99);
    ASSERT_EQ(group.GetSize(), 4);
    EXPECT_EQ(group[3], nullptr);
    EXPECT_EQ(group.GetUniqueId(), kCheck);
    EXPECT_EQ(group.Find(dlg.GetDlgItem(kButton)), 2);
    EXPECT_EQ(group.Find(kEditA), 1);
    EXPECT_EQ(group.Find(kButton), 2);
    EXPECT_EQ(group.Find(77), -1);
    EXPECT_EQ(group.Find(&dlg), -1);

    // Two controls with one id: the first one added is found.
    CWnd* second = CWnd::FromHandle(::GetNextDlgTabItem(dlg.m_hWnd, dlg.GetDlgItem(kEditA)->m_hWnd, FALSE));
    // GetDlgItem returns the first of two controls with one id, so the second edit is reached as
    // the next tab stop after the first. Both edits need WS_TABSTOP for this.
    ASSERT_EQ(second->GetDlgCtrlID(), kEditA);
    CCtrlGroup edits;
    edits.Add(second);
    edits.Add(dlg.GetDlgItem(kEditA));
    // Asking the dialog for id 11 would give the first edit, which is at index 1 here. The
    // expected 0 shows that the search goes through the group's own list in order.
    EXPECT_EQ(edits.Find(kEditA), 0);

    group.Empty();
    group.Add(&dlg, kCheck);
    group.Add(&dlg, kButton);
    int a = 1, b = 2;
    group.AddCustomData(&a);
    group.AddCustomData(&b);
    // The copy has lists of its own: emptying the group's custom data and then its controls leaves
    // two of each in the copy. The custom data are bare pointers, so the copy returns the same
    // address of b.
    const CCtrlGroup copy = group;
    group.EmptyCustomData();
    EXPECT_EQ(group.CustomDataCount(), 0);
    ASSERT_EQ(copy.CustomDataCount(), 2);
    EXPECT_EQ(copy.GetCustomData(1), &b);
    group.Empty();
    EXPECT_EQ(group.GetSize(), 0);
    EXPECT_EQ(copy.GetSize(), 2);

    copy.Show(false);
    copy.Enable(false);
    for (int id : {kCheck, kButton})
    {
        EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    // The edit belonged to the group before it was emptied and refilled, so hiding the present
    // members must leave it alone.
    EXPECT_TRUE(dlg.GetDlgItem(kEditA)->IsWindowVisible());
    copy.Show(true);
    copy.Enable(true);
    for (int id : {kCheck, kButton})
    {
        EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
}

TEST(CtrlGroup, EqualityGoesByTheFirstControlsId)
{
    Dialog dlg;
    CCtrlGroup a, b, empty;
    a.Add(&dlg, kCheck);
    a.Add(&dlg, kButton);
    b.Add(&dlg, kCheck);
    // The groups {12, 13} and {12} are equal although their sizes differ. Below, {13, 12} differs
    // from {12, 13} although the controls are the same, because the first one decides.
    EXPECT_TRUE(a == b);
    b.Empty();
    b.Add(&dlg, kButton);
    b.Add(&dlg, kCheck);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(empty == CCtrlGroup());
    EXPECT_TRUE(empty != a);
}

TEST(LayoutManager, SwitchesGroupsInTheFixedOrderWithAllGroups)
{
    Dialog dlg;
    gLog.clear();
    {
        // The inner scope ends the manager's life before the last check, which reads the lines its
        // destructor causes.
        CLayoutManager manager;
        CCtrlGroup g1, g2;
        g1.Add(&dlg, kCheck);
        g2.Add(&dlg, kButton);
        manager.AddCtrlGroup(g1);
        manager.AddCtrlGroup(g2);
        g1.Add(&dlg, kEditA); // the manager keeps its own copy
        // The manager takes over the layouts and deletes them, so the test must not, and the
        // pointers are invalid after the scope.
        auto* a = new Layout(L"A", dlg, 1);
        auto* b = new Layout(L"B", dlg, 2);
        manager.AddLayout(a, nullptr);
        manager.AddLayout(b, a);

        // With no old layout there is no focus line: A is shown first and its controls are filled
        // after that.
        manager.LayoutSelected(a, nullptr);
        EXPECT_EQ(gLog, (std::vector<std::string>{"A show 1 12 13", "A update 1 12 13"}));
        gLog.clear();
        manager.LayoutSelected(b, a);
        // The order matters: the focus goes first, then A takes over what the controls hold
        // (update 0) and is hidden, and after that B is shown and filled (update 1).
        EXPECT_EQ(gLog, (std::vector<std::string>{"killfocus", "A update 0 12 13", "A show 0 12 13",
                                                  "B show 1 12 13", "B update 1 12 13"}));
        gLog.clear();
        manager.LayoutSelected(nullptr, b);
        // With no new layout just the leaving half runs.
        EXPECT_EQ(gLog, (std::vector<std::string>{"killfocus", "B update 0 12 13", "B show 0 12 13"}));

        gLog.clear();
        Provider provider;
        manager.UpdateCurrentLayout(provider, true);
        EXPECT_TRUE(gLog.empty());
        provider.current = b;
        manager.UpdateCurrentLayout(provider, false);
        manager.UpdateCurrentLayout(provider, true);
        EXPECT_EQ(gLog, (std::vector<std::string>{"B update 0 12 13", "B update 1 12 13"}));
        gLog.clear();
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"delete A", "delete B"}));
}

TEST(LayoutManager, TellsAddedLayoutsAndChangesToClientsInOrderAndFindsTheFirstById)
{
    Dialog dlg;
    AddClient first("first"), second("second");
    gLog.clear();
    {
        CLayoutManager manager;
        manager.RegisterAddLayoutNotification(&first, true);
        manager.RegisterAddLayoutNotification(&second, true);
        manager.RegisterAddLayoutNotification(&second, false);
        manager.RegisterAddLayoutNotification(&second, false);
        // The client has been added, removed twice and added again. The second removal does
        // nothing, and the client ends up registered once, after the first one; a leftover entry
        // would log its lines twice.
        manager.RegisterAddLayoutNotification(&second, true);
        auto* a = new Layout(L"A", dlg, 5);
        auto* b = new Layout(L"B", dlg, 5);
        manager.AddLayout(a, nullptr);
        manager.AddLayout(b, a);
        // Both layouts have id 5, and the one added first is returned.
        EXPECT_EQ(manager.GetLayout(CLayout::ELayoutID(5)), a);
        EXPECT_EQ(manager.GetLayout(CLayout::ELayoutID(6)), nullptr);
        manager.RegisterAddLayoutNotification(&first, false);
        manager.RegisterAddLayoutNotification(&second, false);
        // Attribute changes have a client list of their own. Here the second client registers
        // first, so its line comes first, the reverse of the order for added layouts.
        manager.RegisterAttributeChangedNotification(&second, true);
        manager.RegisterAttributeChangedNotification(&first, true);
        manager.AttributeChangedUsingGUI();
        manager.RegisterAttributeChangedNotification(&second, false);
        manager.AttributeChangedUsingGUI();
        EXPECT_EQ(gLog, (std::vector<std::string>{"first added A under -", "second added A under -",
                                                  "first added B under A", "second added B under A",
                                                  "second changed", "first changed", "first changed"}));
        gLog.clear();
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"delete A", "delete B"}));
    gLog.clear();
}

TEST(LayoutManagerDeathTest, ContractViolationsEndTheProgram)
{
    struct Case
    {
        const char* name;
        void (*run)();
        const char* expected;
    } cases[] = {
        {"same first id",
         []
         {
             Dialog dlg;
             CLayoutManager manager;
             CCtrlGroup a, b;
             a.Add(&dlg, kCheck);
             b.Add(&dlg, kCheck);
             b.Add(&dlg, kButton);
             manager.AddCtrlGroup(a);
             manager.AddCtrlGroup(b);
         },
         "ASSERT\\(!bNasao\\)\n\\[LayoutManager : 63\\]"},
        {"two empty groups",
         []
         {
             // Both groups have the unique id 0, so they collide just like two groups that start
             // with the same control.
             CLayoutManager manager;
             manager.AddCtrlGroup(CCtrlGroup());
             manager.AddCtrlGroup(CCtrlGroup());
         },
         "ASSERT\\(!bNasao\\)\n\\[LayoutManager : 63\\]"},
        {"null layout", [] { CLayoutManager().AddLayout(nullptr, nullptr); },
         "ASSERT\\(pLayout\\)\n\\[LayoutManager : 69\\]"},
        {"parent not added",
         []
         {
             Dialog dlg;
             CLayoutManager manager;
             Layout parent(L"P", dlg, 1);
             manager.AddLayout(new Layout(L"Q", dlg, 2), &parent);
         },
         "ASSERT\\(bNasao\\)\n\\[LayoutManager : 77\\]"},
    };
    // EXPECT_EXIT runs the case in a child process, so neither its windows nor its layouts reach
    // the next case. Both the exit code and the error output must match; the expected text is a
    // regular expression, hence the escaped brackets.
    for (const Case& c : cases)
        EXPECT_EXIT(c.run(), testing::ExitedWithCode(kAssertExitCode), c.expected) << c.name;
}

} // namespace LayoutManagerTests
