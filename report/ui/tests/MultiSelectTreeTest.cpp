/*
 * Drives a multi-select tree with simulated mouse, keyboard and clock input and compares the
 * resulting selection, caret, anchor and notifications with expected values. The parent window
 * turns the notifications into a short text log and can refuse changes to chosen items. The
 * fixture builds a small tree of two open groups and lets the tests refer to items by name. Input
 * that belongs to a press, such as moves, a release or Escape, is queued before the button goes
 * down, so that it is waiting when the control starts to follow the mouse. Tests that need a fresh
 * tree run TearDown and SetUp themselves and clear the name maps in between.
 */
#include "report/ui/MultiSelectTree.h"

#include "testkit/UiFixture.h"
#include "ui/InputLoop.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"
#include "ui/Timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
using ui::test::Button;

// The parent of the tree: logs the selection notifications of the control ("+a1" selected,
// "-a1" deselected), the native caret moves ("^a1"), clicks and drags, and vetoes the items
// asked.
class Okvir : public CWnd
{
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* hdr = (NMHDR*)lParam;
        auto* tree = (NMTREEVIEW*)lParam;
        switch (hdr->code)
        {
        case TVN_SELCHANGING:
            if (Own(*tree))
            {
                // A selection carries its item in itemNew, a deselection carries it in itemOld
                // with itemNew empty. A result of 1 refuses the change, so a veto works in both
                // directions.
                const HTREEITEM item = tree->itemNew.hItem ? tree->itemNew.hItem : tree->itemOld.hItem;
                pending = item;
                *result = veto.count(item) ? 1 : 0;
            }
            return TRUE;
        case TVN_SELCHANGED:
            if (Own(*tree))
            {
                const bool on = tree->itemNew.hItem != nullptr;
                const HTREEITEM item = on ? tree->itemNew.hItem : tree->itemOld.hItem;
                // Every change is announced before it is made.
                EXPECT_EQ(pending, item);
                // Clearing it makes a second change without its own announcement fail the check
                // above. After a veto no change follows, and the item stays pending until the next
                // announcement overwrites it.
                pending = nullptr;
                log += (log.empty() ? "" : " ") + std::string(on ? "+" : "-") + names[item];
            }
            else if (tree->itemNew.hItem)
                log += (log.empty() ? "^" : " ^") + names[tree->itemNew.hItem];
            return TRUE;
        case NM_CLICK:
            log += log.empty() ? "click" : " click";
            return TRUE;
        case NM_RCLICK:
            log += log.empty() ? "rclick" : " rclick";
            return TRUE;
        case TVN_BEGINDRAG:
            log += (log.empty() ? "drag " : " drag ") + names[tree->itemNew.hItem];
            return TRUE;
        }
        // Anything not listed is left to the default handling.
        return FALSE;
    }
    // The control's own records carry the handle and the data only.
    static bool Own(const NMTREEVIEW& tree)
    {
        // Tells the control's own notifications from those of the native tree, which use the same
        // codes. A state bit in either item's mask marks a native one, and those are logged as
        // caret moves.
        return !((tree.itemNew.mask | tree.itemOld.mask) & TVIF_STATE);
    }

    std::map<HTREEITEM, std::string> names;
    std::set<HTREEITEM> veto;
    // The item announced last whose change has not yet arrived.
    HTREEITEM pending = nullptr;
    std::string log;
};

// The members are public because the input functions in the table of sequences reach the fixture
// through a plain MultiSelectTreeTest reference, which protected members would not allow.
class MultiSelectTreeTest : public testing::Test
{
public:
    void SetUp() override
    {
        m_okvir.CreateEx(0, AfxRegisterWndClass(0), L"Drvo", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300,
                         nullptr, nullptr);
        // Owned by its window's parent here, as by a splitter.
        m_view = new CMultiSelectTreeView;
        ASSERT_TRUE(
            m_view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, m_visina), &m_okvir, 100));
        m_tree = m_view->GetMultiSelectTreeCtrl();
        ASSERT_NE(m_tree, nullptr);
        for (const char* group : {"A", "B"})
        {
            HTREEITEM g = Add(group, TVI_ROOT);
            // Adding 32 turns the group's capital into a small letter, so A gets a1 to a3 and B
            // gets b1 and b2.
            for (int i = 1; i <= (group[0] == 'A' ? 3 : 2); ++i)
                Add(std::string(1, (char)(group[0] + 32)) + std::to_string(i), g);
            // Expanded after its children are in, since a group without children has nothing to
            // open. All seven rows then count as shown.
            m_tree->Expand(g, TVE_EXPAND);
        }
        ui::test::Focus(m_view->m_hWnd);
        ui::test::Pump();
    }
    void TearDown() override
    {
        // The simulated key state outlives the window, so Ctrl and Shift are released here in case
        // a test ended with one held.
        ui::SetKeyDown(VK_CONTROL, false);
        ui::SetKeyDown(VK_SHIFT, false);
        m_view->DestroyWindow();
        delete m_view;
        m_okvir.DestroyWindow();
    }

    HTREEITEM Add(const std::string& name, HTREEITEM parent)
    {
        HTREEITEM item = m_tree->InsertItem(CString(name.c_str()), parent);
        // The two maps are the inverse of each other: this one turns names into handles for the
        // tests, the parent's turns handles into names for the log. Both have to be cleared when
        // the tree is rebuilt.
        m_items[name] = item;
        m_okvir.names[item] = name;
        return item;
    }
    // An empty name means no item. A misspelt name throws from at() instead of quietly becoming a
    // null handle.
    HTREEITEM Item(const std::string& name) { return name.empty() ? nullptr : m_items.at(name); }
    std::string Name(HTREEITEM item) { return item ? m_okvir.names[item] : ""; }

    // The selection, each item selected directly, and the caret.
    void Start(const std::vector<std::string>& selected, const std::string& caret)
    {
        // An empty caret name leaves the current caret as it is. The selections below are added
        // one by one without clearing others, and the log is emptied last, so that it holds
        // nothing but the effects of the input under test.
        if (!caret.empty()) m_tree->ChangeItemState(Item(caret), 0x1, 0x1);
        for (const std::string& name : selected)
            m_tree->ChangeItemState(Item(name), 0xA, 0xA);
        m_okvir.log.clear();
    }
    std::string Selected()
    {
        std::string out;
        CPtrList list;
        // The names come out in tree order, not in the order of selection: with b2 selected first
        // and a1 to a3 after it, the result is "a1 a2 a3 b2".
        m_tree->CollectSelected(list);
        for (POSITION p = list.GetHeadPosition(); p;)
            out += (out.empty() ? "" : " ") + Name((HTREEITEM)list.GetNext(p));
        return out;
    }
    // The middle of the item's label, and a point of its row right of the label.
    CPoint Label(const std::string& name)
    {
        CRect r;
        m_tree->GetItemRect(Item(name), &r, TRUE);
        return r.CenterPoint();
    }
    CPoint RightOf(const std::string& name)
    {
        CRect r;
        m_tree->GetItemRect(Item(name), &r, TRUE);
        // Forty pixels past the label is still in the item's row but off its text. A press there
        // starts a band, while a press on the label acts on the item.
        return CPoint(r.right + 40, r.CenterPoint().y);
    }
    void Click(const std::string& name, UINT keys = 0, Button button = Button::Left)
    {
        ui::test::MouseClick(m_view->m_hWnd, Label(name), button, keys);
    }
    void Key(int key, UINT keys = 0)
    {
        // Ctrl is set as a held key around the stroke, while Shift is passed along with it. Ctrl
        // is released afterwards in either case, which does no harm if it was not down.
        if (keys & MK_CONTROL) ui::SetKeyDown(VK_CONTROL, true);
        ui::test::Key(key, keys & MK_SHIFT);
        ui::SetKeyDown(VK_CONTROL, false);
    }
    HWND Window() const { return m_view->m_hWnd; }
    // A band pressed right of the first item's label, moved over the rows of the others and
    // released at the last.
    void Band(const std::string& from, const std::vector<std::string>& over, UINT keys = 0)
    {
        // The lambdas run later, so they capture by value: each keeps its own copy of the name and
        // the keys. The moves are queued in the order given and the release comes last.
        for (const std::string& name : over)
            ui::test::QueueInput([=, this] { ui::test::MouseMove(Window(), RightOf(name), keys); });
        ui::test::QueueInput([=, this]
                             { ui::test::MouseUp(Window(), RightOf(over.back()), Button::Left, keys); });
        ui::test::MouseDown(Window(), RightOf(from), Button::Left, keys);
        ui::test::RunQueuedInput();
    }

    // Read only when SetUp creates the view, so a new height takes effect after a rebuild. The
    // default shows all seven rows and leaves free space below them.
    int m_visina = 160;
    Okvir m_okvir;
    CMultiSelectTreeView* m_view = nullptr;
    CMultiSelectTreeCtrl* m_tree = nullptr;
    std::map<std::string, HTREEITEM> m_items;
};

// One row of the table: the state to start from, the input, and what must hold afterwards. An
// empty string for the caret or the anchor means that there is none.
struct Sequence
{
    const char* what;
    std::vector<std::string> start;
    std::string startCaret;
    std::function<void(MultiSelectTreeTest&)> input;
    std::string selected, caret, anchor, log;
};

TEST_F(MultiSelectTreeTest, EachInputLeavesTheSelectionCaretAnchorAndNotifications)
{
    // Rows: A, a1, a2, a3, B, b1, b2, all shown.
    const std::string all = "-A -a1 -a2 -a3 -B -b1 -b2";
    // The logs show how the control works, not just what changed. A deselection is announced even
    // for items that were not selected, hence "-A" in the first row. An item selected along with
    // the caret move appears only as "^b1", with no "+b1".
    const std::vector<Sequence> rows = {
        {"plain click on an unselected item",
         {"a1", "b1"},
         "a1",
         [](auto& t) { t.Click("a2"); },
         "a2",
         "a2",
         "",
         "-A -a1 -a3 -B -b1 -b2 ^a2 -A -a1 -a3 -B -b1 -b2 click"},
        {"ctrl click on a selected item",
         {"a1", "a3"},
         "a1",
         [](auto& t) { t.Click("a3", MK_CONTROL); },
         "a1",
         "a3",
         "",
         "^a3 -a3 click"},
        {"ctrl click on an unselected item",
         {"a1"},
         "a1",
         [](auto& t) { t.Click("b1", MK_CONTROL); },
         "a1 b1",
         "b1",
         "",
         "^b1 click"},
        {"shift click from the caret",
         {"b2"},
         "a1",
         [](auto& t) { t.Click("a3", MK_SHIFT); },
         "a1 a2 a3",
         "a3",
         "a1",
         "-A +a1 +a2 +a3 -B -b1 -b2 ^a3 click"},
        {"shift click upwards",
         {},
         "b1",
         [](auto& t) { t.Click("a3", MK_SHIFT); },
         "a3 B b1",
         "a3",
         "b1",
         "-A -a1 -a2 +a3 +B +b1 -b2 ^a3 click"},
        {"ctrl shift click adds the range",
         {"b2"},
         "a1",
         [](auto& t) { t.Click("a3", MK_CONTROL | MK_SHIFT); },
         "a1 a2 a3 b2",
         "a3",
         "a1",
         "+a1 +a2 +a3 ^a3 click"},
        {"right press on a selected item of many",
         {"a1", "a2"},
         "a1",
         [](auto& t) { t.Click("a2", 0, Button::Right); },
         "a1 a2",
         "a2",
         "",
         "^a2 rclick"},
        {"right press on an unselected item",
         {"a1", "a2"},
         "a1",
         [](auto& t) { t.Click("b1", 0, Button::Right); },
         "b1",
         "b1",
         "",
         "-A -a1 -a2 -a3 -B -b2 ^b1 rclick"},
        {"ctrl right press sets only the anchor",
         {"a1"},
         "a1",
         [](auto& t) { t.Click("b2", MK_CONTROL, Button::Right); },
         "a1",
         "a1",
         "b2",
         "rclick"},
        {"click on empty space clears",
         {"a1", "b1"},
         "a1",
         [](auto& t) { ui::test::MouseClick(t.Window(), CPoint(10, 150)); },
         "",
         "a1",
         "",
         all + " click"},
        {"ctrl click on empty space keeps",
         {"a1", "b1"},
         "a1",
         [](auto& t) { ui::test::MouseClick(t.Window(), CPoint(10, 150), Button::Left, MK_CONTROL); },
         "a1 b1",
         "a1",
         "",
         "click"},
        {"shift click right of a label keeps",
         {"a1", "b1"},
         "a1",
         [](auto& t) { ui::test::MouseClick(t.Window(), t.RightOf("a2"), Button::Left, MK_SHIFT); },
         "a1 b1",
         "a1",
         "",
         "click"},
        {"band grows over a1 to a3",
         {"b1"},
         "",
         [](auto& t) {
             // Without keys the press first clears everything, then the rows covered are added one
             // at a time. The band moves neither caret nor anchor and ends with a click
             // notification.
             t.Band("a1", {"a2", "a3"});
         },
         "a1 a2 a3",
         "",
         "",
         all + " +a1 +a2 +a3 click"},
        {"band shrinks back to a1",
         {},
         "",
         [](auto& t) {
             // The first move jumps straight to a3 and must still pick up a2 on the way. Moving
             // back to a1 drops a2 and a3, while a1 stays because the band began there.
             t.Band("a1", {"a3", "a1"});
         },
         "a1",
         "",
         "",
         all + " +a1 +a2 +a3 -a2 -a3 click"},
        {"ctrl band toggles and restores when it shrinks",
         {"a2", "b1"},
         "",
         [](auto& t) {
             // With Ctrl nothing is cleared and the band inverts what it covers: a1 on, a2 off, a3
             // on. Shrinking to a1 gives a2 and a3 their earlier states back, and b1 outside the
             // band is untouched.
             t.Band("a1", {"a3", "a1"}, MK_CONTROL);
         },
         "a1 a2 b1",
         "",
         "",
         "+a1 -a2 +a3 +a2 -a3 click"},
        {"drag from an item takes it along",
         {"b1"},
         "b1",
         [](auto& t)
         {
             // Twenty pixels are enough for the press to count as a drag. a1 was not selected, so
             // it first becomes the sole selection and is then dragged; no click is reported.
             const CPoint from = t.Label("a1");
             ui::test::Drag(t.Window(), from, CPoint(from.x + 20, from.y));
         },
         "a1",
         "a1",
         "",
         "-A -a2 -a3 -B -b1 -b2 ^a1 drag a1"},
        {"up without keys moves one selection",
         {"a2", "b1"},
         "a2",
         [](auto& t) { t.Key(VK_UP); },
         "a1",
         "a1",
         "",
         all + " ^a1"},
        {"down with shift extends from the anchor",
         {"a2"},
         "a2",
         [](auto& t)
         {
             // The anchor stays at a2 while the caret moves on. Each step sets the whole tree anew
             // from the range, so the second repeats "+a2 +a3" and differs only in "+B".
             t.Key(VK_DOWN, MK_SHIFT);
             t.Key(VK_DOWN, MK_SHIFT);
         },
         "a2 a3 B",
         "B",
         "a2",
         "^a3 -A -a1 +a2 +a3 -B -b1 -b2 ^B -A -a1 +a2 +a3 +B -b1 -b2"},
        {"down with ctrl moves only the caret",
         {"a2"},
         "a2",
         [](auto& t) { t.Key(VK_DOWN, MK_CONTROL); },
         "a2",
         "a3",
         "a2",
         "^a3 -a3"},
    };
    for (const Sequence& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Every row starts from a new tree, so nothing carries over. The framework has already run
        // SetUp once and will run TearDown once more after the last row, which keeps the calls
        // paired.
        TearDown();
        m_items.clear();
        m_okvir.names.clear();
        SetUp();
        Start(row.start, row.startCaret);
        row.input(*this);
        EXPECT_EQ(Selected(), row.selected);
        EXPECT_EQ(Name(m_tree->GetSelectedItem()), row.caret);
        EXPECT_EQ(Name(m_tree->GetSelectAnchor()), row.anchor);
        EXPECT_EQ(m_okvir.log, row.log);
    }
}

TEST_F(MultiSelectTreeTest, ACollapseDeselectsWhatItHidesAndHiddenItemsAreNotSelected)
{
    // Both cases start with the caret on a2, which the collapse hides. It may move to the group
    // only if the group is itself selected; otherwise no item is current.
    struct Case
    {
        const char* what;
        std::vector<std::string> start;
        std::string selected, caret, log;
    } const cases[] = {
        {"group not selected: no current item", {"a1", "a2", "a3"}, "", "", "-a1 -a2 -a3"},
        {"group selected: it stays, the caret moves to it", {"A", "a2"}, "A", "A", "-a2 ^A"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        m_items.clear();
        m_okvir.names.clear();
        SetUp();
        Start(c.start, "a2");
        m_tree->Expand(Item("A"), TVE_COLLAPSE);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Name(m_tree->GetSelectedItem()), c.caret);
        EXPECT_EQ(m_okvir.log, c.log);
    }
    // An item inside a collapsed group, selected behind the control's back.
    m_tree->ChangeItemState(Item("A"), 0, 0xA);
    // SetItemState marks a1 directly and skips the control's own checks. The selection functions
    // must then pass over a1, as its group is closed, and find b1 alone.
    m_tree->SetItemState(Item("a1"), 0xA, 0xA);
    m_tree->ChangeItemState(Item("b1"), 0xA, 0xA);
    EXPECT_EQ(1, m_tree->CountSelected());
    EXPECT_EQ("b1", Selected());
    EXPECT_EQ(Item("b1"), m_tree->FirstSelected());
    EXPECT_EQ(nullptr, m_tree->NextSelected(Item("b1")));
}

TEST_F(MultiSelectTreeTest, AVetoKeepsThatItemAndTheOthersChange)
{
    m_okvir.veto = {Item("a2"), Item("b1")};
    m_tree->SetAllSelected(TRUE);
    EXPECT_EQ("A a1 a3 B b2", Selected());
    // A refused change is reported to the caller as FALSE.
    EXPECT_FALSE(m_tree->ChangeItemState(Item("a2"), 0xA, 0xA));
    m_okvir.veto = {Item("a3"), Item("b2")};
    // The veto also stops deselection. The range a2 to B takes in a2, a3 stays selected from
    // before, A and a1 are dropped, and b2 remains although it lies outside the range.
    m_tree->SelectBetween(Item("a2"), Item("B"), TRUE);
    EXPECT_EQ("a2 a3 B b2", Selected());
    m_okvir.veto.clear();
    // The vetoes are lifted first, as otherwise a3 and b2 would stay selected.
    m_tree->SetAllSelected(FALSE);
    m_okvir.veto = {Item("a3")};
    // The ends are given from bottom to top and must yield the same range as from top to bottom,
    // here less the refused a3.
    m_tree->SelectBetween(Item("B"), Item("a2"), TRUE);
    EXPECT_EQ("a2 B", Selected());
    // A shift click over the vetoed item: the range less that item.
    m_tree->SetAllSelected(FALSE);
    m_okvir.veto = {Item("a2")};
    // The caret on a1 serves as the anchor for the shift click that follows.
    Start({}, "a1");
    Click("a3", MK_SHIFT);
    EXPECT_EQ("a1 a3", Selected());
}

TEST_F(MultiSelectTreeTest, EscapeDuringABandDeselectsEverything)
{
    // The tree is not rebuilt between rounds, so Start selects b1 and b2 again. With Ctrl or Shift
    // a band would keep them, but Escape has to clear them as well.
    for (UINT keys : {0u, (UINT)MK_CONTROL, (UINT)MK_SHIFT})
    {
        SCOPED_TRACE(keys);
        Start({"b1", "b2"}, "");
        ui::test::QueueInput([=, this] { ui::test::MouseMove(Window(), RightOf("a3"), keys); });
        ui::test::QueueInput([] { ui::test::Key(VK_ESCAPE); });
        ui::test::MouseDown(Window(), RightOf("a1"), Button::Left, keys);
        ui::test::RunQueuedInput();
        // The button is still down after Escape. Its late release must not bring the band's
        // selection back.
        ui::test::MouseUp(Window(), RightOf("a3"), Button::Left, keys);
        EXPECT_EQ("", Selected());
        EXPECT_EQ(nullptr, GetCapture());
    }
}

TEST_F(MultiSelectTreeTest, ABandEndsWhenTheInputEndsOrTheCaptureIsLost)
{
    // The input ends in the middle of the band: as a button up there.
    ui::test::QueueInput([this] { ui::test::MouseMove(Window(), RightOf("a3")); });
    ui::test::MouseDown(Window(), RightOf("a1"));
    ui::test::RunQueuedInput();
    EXPECT_EQ("a1 a2 a3", Selected());
    EXPECT_EQ(nullptr, GetCapture());
    // The last five characters are the final token of the log. The log must be at least that long,
    // as a shorter one would make the start position wrap round and substr throw.
    EXPECT_EQ("click", m_okvir.log.substr(m_okvir.log.size() - 5));
    // The capture taken away: the band ends with what it has.
    m_okvir.log.clear();
    ui::test::QueueInput([this] { ui::test::MouseMove(Window(), RightOf("b2")); });
    ui::test::QueueInput([] { ReleaseCapture(); });
    // This move comes after the capture is gone and must have no effect. If the band were still
    // alive, it would reach up to a1 and lose b1 and b2.
    ui::test::QueueInput([this] { ui::test::MouseMove(Window(), RightOf("a1")); });
    ui::test::MouseDown(Window(), RightOf("B"));
    ui::test::RunQueuedInput();
    EXPECT_EQ("B b1 b2", Selected());
    EXPECT_EQ("click", m_okvir.log.substr(m_okvir.log.size() - 5));
    // The window destroyed while a press is followed.
    ui::test::QueueInput([this] { m_view->DestroyWindow(); });
    ui::test::MouseDown(Window(), Label("a1"));
    ui::test::RunQueuedInput();
    // The view was created with id 100. Once it is destroyed the lookup gives null, and IsWindow
    // is false for a null handle.
    EXPECT_FALSE(IsWindow(m_okvir.GetDlgItem(100) ? m_okvir.GetDlgItem(100)->m_hWnd : nullptr));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(MultiSelectTreeTest, TheBandScrollsWhileTheCursorRestsBelowTheTree)
{
    // The framework has already built the tree at the default height, so it is torn down and built
    // again at the smaller one.
    TearDown();
    m_items.clear();
    m_okvir.names.clear();
    m_visina = 64; // four rows of seven
    SetUp();
    CRect client;
    m_view->GetClientRect(&client);
    const CPoint below(RightOf("a1").x, client.bottom + 10);
    ui::test::QueueInput([&] { ui::test::MouseMove(Window(), below); });
    // The mouse does not move during this time; the scrolling has to come from the control's
    // timer, which the simulated clock drives.
    ui::test::QueueInput([] { ui::test::AdvanceClock(300); });
    ui::test::QueueInput([&] { ui::test::MouseUp(Window(), below); });
    ui::test::MouseDown(Window(), RightOf("a1"));
    ui::test::RunQueuedInput();
    // With seven rows and room for four, the tree can scroll by three, which puts the fourth row,
    // a3, at the top. The band has then grown from a1 to the last row.
    EXPECT_EQ("a3", Name(m_tree->GetFirstVisibleItem())); // as far as it goes
    EXPECT_EQ("a1 a2 a3 B b1 b2", Selected());
    // Resting inside, the band stays.
    m_tree->SendMessage(WM_VSCROLL, SB_LINEUP);
    // Taken after the scroll, because item positions are relative to what is currently shown.
    const CPoint inside = RightOf("a3");
    ui::test::QueueInput([&] { ui::test::MouseMove(Window(), inside); });
    ui::test::QueueInput([] { ui::test::AdvanceClock(300); });
    ui::test::QueueInput([&] { ui::test::MouseUp(Window(), inside); });
    ui::test::MouseDown(Window(), RightOf("B"));
    ui::test::RunQueuedInput();
    EXPECT_EQ("a2", Name(m_tree->GetFirstVisibleItem()));
    EXPECT_EQ("a3 B", Selected());
}
} // namespace
