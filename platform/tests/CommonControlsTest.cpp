/*
 * Sends window messages to up-down controls, progress bars, tree views, tooltips and a plain
 * window, and checks their answers, notifications and painting; one test does the same through the
 * wrapper classes. A test makes a parent window that logs notifications, adds controls to it, and
 * compares the control's state with the parent's log. The parent also steers the control, by
 * refusing a change, scaling a step or altering how an item is drawn. Steps within a test build on
 * each other, since positions, styles, items and logs carry over until they are changed or
 * cleared.
 */
#include "testkit/UiFixture.h"
#include "ui/CEdit.h"
#include "ui/CImageList.h"
#include "ui/CMenu.h"
#include "ui/CProgressCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CToolTipCtrl.h"
#include "ui/CTreeCtrl.h"
#include "ui/Paint.h"
#include "ui/Progress.h"
#include "ui/Tooltip.h"
#include "ui/TreeView.h"
#include "ui/UpDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CommonControlsTests
{
using namespace uitest;

namespace
{
// A dialog window that records the WM_NOTIFY it gets and answers them with `answer`.
class NotifyLog : public CWnd
{
public:
    NotifyLog() { CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~NotifyLog() override { DestroyWindow(); }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        // Each notification structure begins with an NMHDR, so the code read here decides which
        // larger structure lParam may be cast to below.
        auto* header = (NMHDR*)lParam;
        // Painting's own notifications are not logged.
        if (header->code == NM_CUSTOMDRAW) return FALSE;
        codes.push_back(header->code);
        if (header->code == UDN_DELTAPOS)
        {
            auto* change = (NMUPDOWN*)lParam;
            // The step is logged as the control proposed it, before the factor changes it. With a
            // factor of 2, a step of -1 from position 2 is logged as {2, -1}, while the control
            // gets -2 back in the structure.
            spins.push_back({change->iPos, change->iDelta});
            change->iDelta *= deltaFactor;
        }
        if (header->code == TVN_SELCHANGING || header->code == TVN_SELCHANGED)
        {
            // Both selection notifications carry the same structure. Its fields are copied into
            // the log because the structure is only lent for the length of the call.
            auto* change = (NMTREEVIEW*)lParam;
            trees.push_back({change->action, change->itemOld.hItem, change->itemNew.hItem,
                             change->itemOld.lParam, change->itemNew.lParam});
        }
        *result = header->code == refuse;
        // TRUE marks the notification as handled, so *result becomes the control's answer: 1 for
        // the code held in `refuse`, otherwise 0.
        return TRUE;
    }
    // The position before a step and the step proposed, not the position reached.
    struct Spin
    {
        int pos, delta;
        bool operator==(const Spin&) const = default;
    };
    struct TreeChange
    {
        UINT action;
        HTREEITEM oldItem, newItem;
        LPARAM oldParam, newParam;
        bool operator==(const TreeChange&) const = default;
    };
    // Adds a child control. The default rectangle is 100 wide and 20 high, and the alignment test
    // derives its expected rectangles from it.
    HWND Add(const wchar_t* cls, int id, DWORD style, RECT r = RECT{10, 10, 110, 30})
    {
        return Control(m_hWnd, cls, L"", id, style, r);
    }
    std::vector<UINT> codes;
    std::vector<Spin> spins;
    std::vector<TreeChange> trees;
    UINT refuse = 0; // the code answered with 1
    int deltaFactor = 1;
};

// GetWindowRect answers in screen coordinates. Mapping the two corners to the parent's client area
// gives the coordinates the control was created with, so the results compare directly with those
// rectangles.
CRect RectIn(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), (POINT*)&r, 2);
    return CRect(r);
}

// With UDS_SETBUDDYINT this query also reads the buddy's text and adopts a valid number from it,
// so asking can itself change the position.
int Pos(HWND updown)
{
    return (int)SendMessageW(updown, UDM_GETPOS32, 0, 0);
}
} // namespace

TEST(UiUpDownTest, BuddyAlignment)
{
    NotifyLog dlg;
    struct
    {
        DWORD style;
        // The expected rectangles once the buddy is set. The control is 17 wide and overlaps the
        // edit by 2: on the right it starts at 110 - 17 = 93 and the edit ends at 95. Without an
        // alignment flag neither window moves.
        CRect buddy, updown;
    } const cases[] = {
        {UDS_ALIGNRIGHT, CRect(10, 10, 95, 30), CRect(93, 10, 110, 30)},
        {UDS_ALIGNLEFT, CRect(25, 10, 110, 30), CRect(10, 10, 27, 30)},
        {0, CRect(10, 10, 110, 30), CRect(0, 0, 5, 5)},
    };
    for (const auto& c : cases)
    {
        HWND edit = dlg.Add(L"Edit", 1, 0);
        HWND updown = dlg.Add(L"msctls_updown32", 2, c.style, RECT{0, 0, 5, 5});
        // The answer is the former buddy, and a new control has none.
        EXPECT_EQ(nullptr, (HWND)SendMessageW(updown, UDM_SETBUDDY, (WPARAM)edit, 0));
        EXPECT_EQ(edit, (HWND)SendMessageW(updown, UDM_GETBUDDY, 0, 0));
        EXPECT_EQ(c.buddy, RectIn(edit)) << c.style;
        EXPECT_EQ(c.updown, RectIn(updown)) << c.style;
        DestroyWindow(edit);
        // Destroying the edit must also clear the buddy, or the control would keep the handle of a
        // dead window.
        EXPECT_EQ(nullptr, (HWND)SendMessageW(updown, UDM_GETBUDDY, 0, 0));
        DestroyWindow(updown);
    }
    // An automatic buddy is the control made just before.
    HWND edit = dlg.Add(L"Edit", 3, 0);
    HWND updown = dlg.Add(L"msctls_updown32", 4, UDS_AUTOBUDDY | UDS_ALIGNRIGHT, RECT{0, 0, 5, 5});
    EXPECT_EQ(edit, (HWND)SendMessageW(updown, UDM_GETBUDDY, 0, 0));
    EXPECT_EQ(CRect(10, 10, 95, 30), RectIn(edit));
    // The edge follows the system metrics.
    ui::System::SetMetric(SM_CXVSCROLL, 21);
    // Made directly before updown2, so UDS_AUTOBUDDY picks this edit and not the earlier one.
    HWND wide = dlg.Add(L"Edit", 5, 0);
    HWND updown2 = dlg.Add(L"msctls_updown32", 6, UDS_AUTOBUDDY | UDS_ALIGNRIGHT, RECT{0, 0, 5, 5});
    // The width is now 21: the control starts at 110 - 21 = 89 and the edit ends 2 further, at 91.
    EXPECT_EQ(CRect(89, 10, 110, 30), RectIn(updown2));
    EXPECT_EQ(CRect(10, 10, 91, 30), RectIn(wide));
}

// Its two buttons show their arrows: dark while enabled, grey when disabled; nothing in the
// middle of the gap between the arrows.
TEST(UiUpDownTest, PaintsItsTwoArrows)
{
    NotifyLog dlg;
    struct
    {
        DWORD style;
        // Points in a control 16 wide and 26 high. Stacked buttons are 13 high each, so the arrows
        // are probed at y 6 and 19; side by side they are 8 wide, which gives x 4 and 12. The
        // third point lies on the line between the buttons, near an edge and away from both
        // arrows.
        POINT first, second, between;
    } const cases[] = {
        {0, {8, 6}, {8, 19}, {2, 13}},
        {UDS_HORZ, {4, 13}, {12, 13}, {8, 2}},
    };
    for (const auto& c : cases)
    {
        HWND updown = dlg.Add(L"msctls_updown32", 2, c.style, RECT{0, 0, 16, 26});
        for (const bool enabled : {true, false})
        {
            EnableWindow(updown, enabled);
            // Painted again after each change of state, so that the pixels read below belong to
            // that state.
            ui::test::Paint(updown);
            const COLORREF mark = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
            EXPECT_EQ(mark, ui::test::GetPixel(updown, c.first.x, c.first.y)) << c.style << enabled;
            EXPECT_EQ(mark, ui::test::GetPixel(updown, c.second.x, c.second.y)) << c.style << enabled;
            EXPECT_NE(mark, ui::test::GetPixel(updown, c.between.x, c.between.y)) << c.style << enabled;
        }
        DestroyWindow(updown);
    }
}

TEST(UiUpDownTest, RangeAndPosition)
{
    NotifyLog dlg;
    HWND updown = dlg.Add(L"msctls_updown32", 2, 0);
    int low = 0, high = 0;
    SendMessageW(updown, UDM_GETRANGE32, (WPARAM)&low, (LPARAM)&high);
    EXPECT_EQ(100, low); // the platform's default range runs downwards
    EXPECT_EQ(0, high);
    SendMessageW(updown, UDM_SETRANGE32, -5, 10);
    // The answer is the position before the call, not the clamped one that the next line reads.
    EXPECT_EQ(0, SendMessageW(updown, UDM_SETPOS32, 0, 40));
    EXPECT_EQ(10, Pos(updown)); // clamped
    SendMessageW(updown, UDM_SETPOS32, 0, -20);
    EXPECT_EQ(-5, Pos(updown));
    SendMessageW(updown, UDM_SETRANGE, 0, MAKELPARAM(3, 1)); // 16-bit: high word the lower end
    // The new range 1 to 3 pulls the position up from -5 without a separate call.
    EXPECT_EQ(1, Pos(updown));
    // The 16-bit answers are packed: the range has its upper end in the low word, and the position
    // comes with a high word of 0 when there is no error.
    EXPECT_EQ(MAKELONG(3, 1), SendMessageW(updown, UDM_GETRANGE, 0, 0));
    EXPECT_EQ(MAKELONG(1, 0), SendMessageW(updown, UDM_GETPOS, 0, 0));
}

TEST(UiUpDownTest, SpinAsksTheParentFirst)
{
    NotifyLog dlg;
    HWND updown = dlg.Add(L"msctls_updown32", 2, 0);
    SendMessageW(updown, UDM_SETRANGE32, 0, 3);
    SendMessageW(updown, UDM_SETPOS32, 0, 2);
    ui::test::Spin(updown, 1);
    ui::test::Spin(updown, 1); // stops at the end of the range
    EXPECT_EQ(3, Pos(updown));
    ui::test::Spin(updown, -1);
    EXPECT_EQ(2, Pos(updown));
    // The second step is logged as {3, 1} although the position could not go past 3: the parent is
    // asked even at the end of the range.
    EXPECT_EQ((std::vector<NotifyLog::Spin>{{2, 1}, {3, 1}, {3, -1}}), dlg.spins);
    // The parent may change the step or refuse it.
    dlg.deltaFactor = 2;
    ui::test::Spin(updown, -1);
    // The proposed step of -1 is doubled by the parent, so the position goes from 2 to 0.
    EXPECT_EQ(0, Pos(updown));
    dlg.refuse = UDN_DELTAPOS;
    ui::test::Spin(updown, 1);
    EXPECT_EQ(0, Pos(updown));
    // Three steps before, one doubled and one refused: a refused step is logged too.
    EXPECT_EQ(5u, dlg.spins.size());

    // With UDS_WRAP the position runs round.
    dlg.refuse = 0;
    dlg.deltaFactor = 1;
    // Adds the flag to the existing style. In the range 0 to 3, a step down from 0 then lands on
    // 3, and a step up from 3 lands on 0.
    SetWindowLongPtrW(updown, GWL_STYLE, GetWindowLongPtrW(updown, GWL_STYLE) | UDS_WRAP);
    ui::test::Spin(updown, -1);
    EXPECT_EQ(3, Pos(updown));
    ui::test::Spin(updown, 1);
    EXPECT_EQ(0, Pos(updown));

    // A disabled control does not spin.
    EnableWindow(updown, FALSE);
    // Emptied first, so that an empty log afterwards proves the parent was not even asked.
    dlg.spins.clear();
    ui::test::Spin(updown, 1);
    EXPECT_TRUE(dlg.spins.empty());
    EXPECT_EQ(0, Pos(updown));
}

// The window's text, cut to 63 characters by the buffer.
std::wstring Text(HWND window)
{
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

TEST(UiUpDownTest, BuddyIntShowsAndReadsThePosition)
{
    NotifyLog dlg;
    HWND edit = dlg.Add(L"Edit", 1, 0);
    HWND updown = dlg.Add(L"msctls_updown32", 2, UDS_SETBUDDYINT | UDS_NOTHOUSANDS, RECT{0, 0, 5, 5});
    SendMessageW(updown, UDM_SETBUDDY, (WPARAM)edit, 0);
    SendMessageW(updown, UDM_SETRANGE32, 1, 2048);
    SendMessageW(updown, UDM_SETPOS32, 0, 1280);
    EXPECT_EQ(L"1280", Text(edit));

    // What the user typed becomes the position only when it is a number within the range.
    struct
    {
        const wchar_t* typed;
        // The position expected after the row is read. A refused text keeps the position of the
        // row before, so the order matters: "2049" leaves the 1 set by "1", and "12a" leaves 77.
        int pos;
        BOOL error;
    } const cases[] = {
        {L"2048", 2048, FALSE}, {L"1", 1, FALSE},        {L"2049", 1, TRUE},           {L"0", 1, TRUE},
        {L"5000", 1, TRUE},     {L"77", 77, FALSE},      {L"12a", 77, TRUE},           {L"", 77, TRUE},
        {L"-5", 77, TRUE},      {L"1,024", 1024, FALSE}, {L"99999999999", 1024, TRUE}, {L"x", 1024, TRUE},
    };
    for (const auto& c : cases)
    {
        SetWindowTextW(edit, c.typed);
        // 2 is neither TRUE nor FALSE, so the check below also proves that the control wrote the
        // flag.
        BOOL error = 2;
        EXPECT_EQ(c.pos, (int)SendMessageW(updown, UDM_GETPOS32, 0, (LPARAM)&error)) << c.typed;
        EXPECT_EQ(c.error, error) << c.typed;
        // The 16-bit query reports the same error in its high word.
        EXPECT_EQ(c.error ? 1 : 0, HIWORD(SendMessageW(updown, UDM_GETPOS, 0, 0))) << c.typed;
        EXPECT_EQ(c.typed, Text(edit)) << "reading leaves the text alone";
    }

    // A step starts from the typed number and shows where it went.
    SetWindowTextW(edit, L"100");
    ui::test::Spin(updown, 1);
    EXPECT_EQ(101, Pos(updown));
    EXPECT_EQ(L"101", Text(edit));
    // 9999 lies outside the range, so the step starts from the position kept, 101, and the edit
    // shows 100.
    SetWindowTextW(edit, L"9999");
    ui::test::Spin(updown, -1);
    EXPECT_EQ(L"100", Text(edit));

    // Without UDS_NOTHOUSANDS the digits come in groups of three; without UDS_SETBUDDYINT the
    // buddy is neither written nor read.
    SetWindowLongPtrW(updown, GWL_STYLE, UDS_SETBUDDYINT);
    // Widened before the loop, because positions such as -1234567 would otherwise be clamped to
    // the range 1 to 2048.
    SendMessageW(updown, UDM_SETRANGE32, -2000000, 2000000);
    const std::pair<int, const wchar_t*> shown[] = {
        {999, L"999"},   {1000, L"1,000"}, {-1234567, L"-1,234,567"},
        {-999, L"-999"}, {0, L"0"},        {123456, L"123,456"}};
    for (const auto& [pos, text] : shown)
    {
        SendMessageW(updown, UDM_SETPOS32, 0, pos);
        EXPECT_EQ(text, Text(edit));
        // Reads the position back out of the grouped text, so "-1,234,567" must be understood as
        // well as written.
        EXPECT_EQ(pos, Pos(updown));
    }
    SetWindowLongPtrW(updown, GWL_STYLE, 0);
    SendMessageW(updown, UDM_SETPOS32, 0, 5);
    // The position is now 5, but the edit still shows the last number of the loop. The 7 typed
    // next is ignored in the same way, and ignoring it counts as no error.
    EXPECT_EQ(L"123,456", Text(edit));
    SetWindowTextW(edit, L"7");
    BOOL error = 2;
    EXPECT_EQ(5, (int)SendMessageW(updown, UDM_GETPOS32, 0, (LPARAM)&error));
    EXPECT_EQ(FALSE, error);
}

TEST(UiUpDownTest, ArrowKeysOfTheBuddyStep)
{
    NotifyLog dlg;
    HWND edit = dlg.Add(L"Edit", 1, 0);
    HWND plain = dlg.Add(L"Edit", 3, 0);
    // Two controls with a buddy each: this one takes the arrow keys of its edit, while `other`
    // lacks the flag and shows that keys in `plain` do nothing by default.
    HWND updown = dlg.Add(L"msctls_updown32", 2, UDS_SETBUDDYINT | UDS_ARROWKEYS, RECT{0, 0, 5, 5});
    HWND other = dlg.Add(L"msctls_updown32", 4, 0, RECT{0, 0, 5, 5});
    SendMessageW(updown, UDM_SETBUDDY, (WPARAM)edit, 0);
    SendMessageW(other, UDM_SETBUDDY, (WPARAM)plain, 0);
    for (HWND u : {updown, other})
    {
        SendMessageW(u, UDM_SETRANGE32, 0, 10);
        SendMessageW(u, UDM_SETPOS32, 0, 5);
    }
    SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    SendMessageW(edit, WM_KEYDOWN, VK_DOWN, 0);
    // Up, up and down from 5 give 6. The log below shows the position each step started from: 5, 6
    // and 7.
    EXPECT_EQ(6, Pos(updown));
    EXPECT_EQ(L"6", Text(edit));
    EXPECT_EQ((std::vector<NotifyLog::Spin>{{5, 1}, {6, 1}, {7, -1}}), dlg.spins);
    SendMessageW(plain, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(5, Pos(other)) << "no UDS_ARROWKEYS";
    // Other messages still reach the edit.
    SendMessageW(edit, WM_CHAR, L'8', 0);
    EXPECT_NE(std::wstring::npos, Text(edit).find(L'8'));

    // Another buddy, or the control's end, gives the edit its keys back.
    SendMessageW(updown, UDM_SETBUDDY, (WPARAM)plain, 0);
    // Different numbers show which edit is read. A key in `edit` must now do nothing, and one in
    // `plain` steps its 2 to 3. `plain` is still the buddy of `other` as well, which stays at 5.
    SetWindowTextW(edit, L"3");
    SetWindowTextW(plain, L"2");
    SendMessageW(edit, WM_KEYDOWN, VK_UP, 0);
    SendMessageW(plain, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(3, Pos(updown));
    EXPECT_EQ(L"3", Text(plain));
    DestroyWindow(updown);
    // Sent after the control is gone: the key must go to the edit alone, without reaching the dead
    // control.
    SendMessageW(plain, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(L"3", Text(edit));
    EXPECT_EQ(L"3", Text(plain));
    EXPECT_EQ(5, Pos(other));
}

TEST(UiUpDownTest, ReflectedDeltaIsTheControlsOwn)
{
    // Handles its own UDN_DELTAPOS. The notification is offered to the control's object first, and
    // returning TRUE ends it there, so the parent's log stays empty. Returning FALSE for other
    // messages leaves them to the usual path.
    struct Spinner : CWnd
    {
        BOOL OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) override
        {
            if (message != WM_NOTIFY || ((NMHDR*)lParam)->code != UDN_DELTAPOS) return FALSE;
            ++seen;
            *result = 1; // handled: the position stays
            return TRUE;
        }
        int seen = 0;
    };
    NotifyLog dlg;
    Spinner spinner;
    // Ties the object to the existing window; without this its OnChildNotify would not be called.
    ASSERT_TRUE(spinner.SubclassWindow(dlg.Add(L"msctls_updown32", 2, 0)));
    SendMessageW(spinner.m_hWnd, UDM_SETRANGE32, 0, 100);
    SendMessageW(spinner.m_hWnd, UDM_SETPOS32, 0, 50);
    ui::test::Spin(spinner.m_hWnd, 1);
    EXPECT_EQ(1, spinner.seen);
    EXPECT_TRUE(dlg.spins.empty());
    EXPECT_EQ(50, Pos(spinner.m_hWnd));
}

TEST(UiProgressTest, RangePositionAndColour)
{
    NotifyLog dlg;
    HWND bar = dlg.Add(L"msctls_progress32", 3, 0);
    PBRANGE range{};
    // FALSE asks for the upper end as the answer, and the structure receives both ends. The
    // pointer may also be null, as in the later call.
    EXPECT_EQ(100, SendMessageW(bar, PBM_GETRANGE, FALSE, (LPARAM)&range));
    EXPECT_EQ(0, range.iLow);
    EXPECT_EQ(MAKELONG(0, 100), SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(10, 20)));
    EXPECT_EQ(10, SendMessageW(bar, PBM_GETPOS, 0, 0)); // pulled into the new range
    // Each PBM_SETPOS answers with the position before it: 10, then 15. The 99 is clamped to 20.
    EXPECT_EQ(10, SendMessageW(bar, PBM_SETPOS, 15, 0));
    EXPECT_EQ(15, SendMessageW(bar, PBM_SETPOS, 99, 0));
    EXPECT_EQ(20, SendMessageW(bar, PBM_GETPOS, 0, 0));
    SendMessageW(bar, PBM_SETRANGE32, 0, 1000);
    SendMessageW(bar, PBM_SETPOS, 700, 0);
    EXPECT_EQ(700, SendMessageW(bar, PBM_GETPOS, 0, 0));
    EXPECT_EQ(1000, SendMessageW(bar, PBM_GETRANGE, FALSE, 0));
    // Answers with the former colour, which is CLR_DEFAULT until one has been set.
    EXPECT_EQ((LRESULT)CLR_DEFAULT, SendMessageW(bar, PBM_SETBARCOLOR, 0, RGB(64, 64, 64)));
    EXPECT_EQ((LRESULT)RGB(64, 64, 64), SendMessageW(bar, PBM_GETBARCOLOR, 0, 0));
}

namespace
{
// Inserts an item and returns its handle, or null when the parent is no item of the tree. `after`
// is a sibling's handle or one of the TVI_ positions; `data` comes back as lParam in the
// notifications.
HTREEITEM Insert(HWND tree, HTREEITEM parent, const wchar_t* text, HTREEITEM after = TVI_LAST,
                 LPARAM data = 0)
{
    TVINSERTSTRUCT is{};
    is.hParent = parent;
    is.hInsertAfter = after;
    // Only the fields named in the mask are taken; without TVIF_PARAM the item's data would be
    // ignored.
    is.item.mask = TVIF_TEXT | TVIF_PARAM;
    is.item.pszText = const_cast<wchar_t*>(text);
    is.item.lParam = data;
    return (HTREEITEM)SendMessageW(tree, TVM_INSERTITEM, 0, (LPARAM)&is);
}

// The item's text, or "(none)" for a handle the tree does not know. `size` counts the terminator,
// so 4 gives at most three characters, and it must not exceed the 64 of the buffer. A result of
// "?" would mean that the call succeeded but wrote nothing.
std::wstring ItemText(HWND tree, HTREEITEM item, int size = 64)
{
    wchar_t buffer[64] = L"?";
    TVITEM ti{};
    ti.mask = TVIF_TEXT;
    ti.hItem = item;
    ti.pszText = buffer;
    ti.cchTextMax = size;
    return SendMessageW(tree, TVM_GETITEM, 0, (LPARAM)&ti) ? buffer : L"(none)";
}

// The texts of the items as ui::TreeItems lists them, each parent before its children and
// collapsed branches included.
std::vector<std::wstring> Texts(HWND tree)
{
    std::vector<std::wstring> out;
    for (HTREEITEM item : ui::TreeItems(tree))
        out.push_back(ItemText(tree, item));
    return out;
}

HTREEITEM NextItem(HWND tree, UINT code, HTREEITEM item)
{
    return (HTREEITEM)SendMessageW(tree, TVM_GETNEXTITEM, code, (LPARAM)item);
}
} // namespace

TEST(UiTreeViewTest, InsertionOrderAndNavigation)
{
    NotifyLog dlg;
    HWND tree = dlg.Add(L"SysTreeView32", 4, 0);
    HTREEITEM b = Insert(tree, TVI_ROOT, L"Beton");
    // A null parent means the root, as TVI_ROOT does.
    HTREEITEM a = Insert(tree, nullptr, L"Armatura", TVI_FIRST);
    HTREEITEM c = Insert(tree, TVI_ROOT, L"Cement", a); // after a
    HTREEITEM b1 = Insert(tree, b, L"mreze");
    Insert(tree, b, L"Kote", TVI_SORT);
    // Lands after "mreze", so sorting ignores case: by character code the capital S would come
    // before the small m.
    Insert(tree, b, L"Sipke", TVI_SORT);
    Insert(tree, b1, L"Q188");
    EXPECT_EQ(nullptr, Insert(tree, (HTREEITEM)0x1234, L"x")); // no such parent
    EXPECT_EQ(
        (std::vector<std::wstring>{L"Armatura", L"Cement", L"Beton", L"Kote", L"mreze", L"Q188", L"Sipke"}),
        Texts(tree));
    EXPECT_EQ(7, SendMessageW(tree, TVM_GETCOUNT, 0, 0));

    EXPECT_EQ(a, NextItem(tree, TVGN_ROOT, nullptr));
    EXPECT_EQ(c, NextItem(tree, TVGN_NEXT, a));
    EXPECT_EQ(a, NextItem(tree, TVGN_PREVIOUS, c));
    EXPECT_EQ(nullptr, NextItem(tree, TVGN_NEXT, b));
    EXPECT_EQ(b, NextItem(tree, TVGN_PARENT, b1));
    EXPECT_EQ(nullptr, NextItem(tree, TVGN_PARENT, b));
    EXPECT_EQ(L"Kote", ItemText(tree, NextItem(tree, TVGN_CHILD, b)));
    EXPECT_EQ(nullptr, NextItem(tree, TVGN_CARET, nullptr));
    // Only expanded items show their children.
    EXPECT_EQ(nullptr, NextItem(tree, TVGN_NEXTVISIBLE, b));
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)b);
    EXPECT_EQ(L"Kote", ItemText(tree, NextItem(tree, TVGN_NEXTVISIBLE, b)));
    EXPECT_EQ(TVIS_EXPANDED, (UINT)SendMessageW(tree, TVM_GETITEMSTATE, (WPARAM)b, TVIS_EXPANDED));
    // The shown items in order, both ways.
    auto shown = [&](UINT code, HTREEITEM from)
    {
        // Follows one direction until no item is left; the starting item is part of the result.
        std::vector<std::wstring> texts;
        for (HTREEITEM i = from; i; i = NextItem(tree, code, i))
            texts.push_back(ItemText(tree, i));
        return texts;
    };
    using Texts = std::vector<std::wstring>;
    // "Q188" is absent because its parent "mreze" is still collapsed. The toggle below opens it,
    // and the walk back then includes it.
    EXPECT_EQ((Texts{L"Armatura", L"Cement", L"Beton", L"Kote", L"mreze", L"Sipke"}),
              shown(TVGN_NEXTVISIBLE, a));
    SendMessageW(tree, TVM_EXPAND, TVE_TOGGLE, (LPARAM)b1);
    HTREEITEM last = NextItem(tree, TVGN_NEXT, b1);
    EXPECT_EQ((Texts{L"Sipke", L"Q188", L"mreze", L"Kote", L"Beton", L"Cement", L"Armatura"}),
              shown(TVGN_PREVIOUSVISIBLE, last));

    // Texts are cut to the buffer; items change by mask.
    EXPECT_EQ(L"Arm", ItemText(tree, a, 4));
    TVITEM set{};
    set.mask = TVIF_TEXT | TVIF_STATE;
    set.hItem = a;
    set.pszText = const_cast<wchar_t*>(L"Sipke armature");
    set.state = TVIS_BOLD;
    // Only bits in stateMask are changed, so setting bold leaves the item's other states alone.
    set.stateMask = TVIS_BOLD;
    EXPECT_TRUE(SendMessageW(tree, TVM_SETITEM, 0, (LPARAM)&set));
    EXPECT_EQ(L"Sipke armature", ItemText(tree, a));
    EXPECT_EQ(TVIS_BOLD, (UINT)SendMessageW(tree, TVM_GETITEMSTATE, (WPARAM)a, 0xFF));

    // Deleting an item takes its children; handles are not reused.
    EXPECT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)b));
    // Beton goes with its four descendants, the nested "Q188" among them, so two of the seven
    // items are left.
    EXPECT_EQ(2, SendMessageW(tree, TVM_GETCOUNT, 0, 0));
    EXPECT_EQ(L"(none)", ItemText(tree, b1));
    EXPECT_FALSE(SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)b));
    HTREEITEM again = Insert(tree, TVI_ROOT, L"Novo");
    EXPECT_NE(b, again);
    EXPECT_NE(b1, again);
    SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
    EXPECT_EQ(0, SendMessageW(tree, TVM_GETCOUNT, 0, 0));
}

TEST(UiTreeViewTest, CaretChangesNotifyTheParent)
{
    NotifyLog dlg;
    HWND tree = dlg.Add(L"SysTreeView32", 4, 0);
    HTREEITEM a = Insert(tree, TVI_ROOT, L"A", TVI_LAST, 11);
    HTREEITEM b = Insert(tree, TVI_ROOT, L"B", TVI_LAST, 22);

    EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)a));
    EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)a)); // the same: nothing sent
    // Selects as a mouse click does, so the action is TVC_BYMOUSE and the tree also takes the
    // focus, unlike with TVM_SELECTITEM.
    ui::test::SelectTreeItem(tree, b);
    using C = NotifyLog::TreeChange;
    // Each change appears twice, once asked for and once done, with the same items and data. The
    // repeated selection of `a` adds nothing.
    EXPECT_EQ((std::vector<C>{{TVC_UNKNOWN, nullptr, a, 0, 11},
                              {TVC_UNKNOWN, nullptr, a, 0, 11},
                              {TVC_BYMOUSE, a, b, 11, 22},
                              {TVC_BYMOUSE, a, b, 11, 22}}),
              dlg.trees);
    EXPECT_EQ((std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED, TVN_SELCHANGING, TVN_SELCHANGED}),
              dlg.codes);
    EXPECT_EQ(b, NextItem(tree, TVGN_CARET, nullptr));
    EXPECT_EQ(tree, GetFocus());
    EXPECT_EQ(0u, (UINT)SendMessageW(tree, TVM_GETITEMSTATE, (WPARAM)a, TVIS_SELECTED));
    EXPECT_EQ(TVIS_SELECTED, (UINT)SendMessageW(tree, TVM_GETITEMSTATE, (WPARAM)b, TVIS_SELECTED));

    // The parent may refuse; an item of no tree is refused.
    dlg.codes.clear();
    dlg.refuse = TVN_SELCHANGING;
    EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)a));
    EXPECT_EQ(b, NextItem(tree, TVGN_CARET, nullptr));
    // After a refusal TVN_SELCHANGED must not follow, or the parent would act on a change that
    // never took place.
    EXPECT_EQ(std::vector<UINT>{TVN_SELCHANGING}, dlg.codes);
    dlg.refuse = 0;
    EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)0x1234));

    // Deleting the caret item leaves no caret.
    SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)b);
    EXPECT_EQ(nullptr, NextItem(tree, TVGN_CARET, nullptr));
}

namespace
{
// A parent that answers the tree's custom draw: item notifications when asked for, a grey text
// through the device context, a red one through the notification, an item drawn by itself.
class CustomDrawLog : public CWnd
{
public:
    CustomDrawLog() { CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~CustomDrawLog() override { DestroyWindow(); }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* cd = (NMTVCUSTOMDRAW*)lParam;
        if (cd->nmcd.hdr.code != NM_CUSTOMDRAW) return FALSE;
        // Logged at each stage, before the answer is chosen, so the list shows the exact order of
        // the calls.
        stages.push_back({cd->nmcd.dwDrawStage, (HTREEITEM)cd->nmcd.dwItemSpec, cd->nmcd.lItemlParam,
                          cd->iLevel, cd->nmcd.uItemState});
        *result = CDRF_DODEFAULT;
        // The answer to the first stage decides what follows: CDRF_NOTIFYITEMDRAW brings the item
        // stages and CDRF_NOTIFYPOSTPAINT the closing one.
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) *result = answer;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        {
            // The item's data selects the treatment: 2 sets the colour in the device context, 3 in
            // the notification, 4 keeps the tree from drawing the row, and other items keep the
            // default.
            if (cd->nmcd.lItemlParam == 2) SetTextColor(cd->nmcd.hdc, RGB(128, 128, 128));
            if (cd->nmcd.lItemlParam == 3) cd->clrText = RGB(255, 0, 0);
            if (cd->nmcd.lItemlParam == 4) *result = CDRF_SKIPDEFAULT;
        }
        return TRUE;
    }
    struct Stage
    {
        DWORD stage;
        HTREEITEM item;
        LPARAM param;
        int level;
        UINT state;
        bool operator==(const Stage&) const = default;
    };
    std::vector<Stage> stages;
    LRESULT answer = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
};
} // namespace

TEST(UiTreeViewTest, CustomDrawAsksThePaintAndEachShownItem)
{
    CustomDrawLog dlg;
    HWND tree =
        Control(dlg.m_hWnd, L"SysTreeView32", L"", 4, WS_VISIBLE | TVS_HASBUTTONS, RECT{0, 0, 200, 120});
    HTREEITEM a = Insert(tree, TVI_ROOT, L"Armatura", TVI_LAST, 1);
    HTREEITEM b = Insert(tree, a, L"Beton", TVI_LAST, 2);
    HTREEITEM c = Insert(tree, a, L"Celik", TVI_LAST, 3);
    HTREEITEM d = Insert(tree, TVI_ROOT, L"Drvo", TVI_LAST, 4);
    Insert(tree, d, L"Hidden under a collapsed item", TVI_LAST, 5);
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)a);
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)c);
    // Lets pending messages run before the log is cleared, so that it holds the stages of just the
    // one paint forced below.
    ui::test::Pump();
    dlg.stages.clear();
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    HDC picture = ui::test::ComposeWindow(tree);
    ASSERT_TRUE(picture);
    using S = CustomDrawLog::Stage;
    // Rows come from top to bottom between the two stages of the whole paint. Level is 1 for the
    // children of `a`, only the caret item has state bits, and the item under collapsed `d` gets
    // no call.
    EXPECT_EQ((std::vector<S>{{CDDS_PREPAINT, nullptr, 0, 0, 0},
                              {CDDS_ITEMPREPAINT, a, 1, 0, 0},
                              {CDDS_ITEMPREPAINT, b, 2, 1, 0},
                              {CDDS_ITEMPREPAINT, c, 3, 1, CDIS_SELECTED | CDIS_FOCUS},
                              {CDDS_ITEMPREPAINT, d, 4, 0, 0},
                              {CDDS_POSTPAINT, nullptr, 0, 0, 0}}),
              dlg.stages);
    // The text of each row in the colour the parent left.
    auto count = [&](HTREEITEM item, COLORREF colour)
    {
        // TVM_GETITEMRECT takes the item's handle in the first bytes of the rectangle and
        // overwrites them with the result. TRUE limits the rectangle to the text, so pixels
        // outside the label are not counted.
        RECT r{};
        *(HTREEITEM*)&r = item;
        SendMessageW(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&r);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += GetPixel(picture, x, y) == colour;
        return n;
    };
    const COLORREF black = GetSysColor(COLOR_WINDOWTEXT), grey = RGB(128, 128, 128), red = RGB(255, 0, 0);
    EXPECT_GT(count(a, black), 0);
    EXPECT_EQ(0, count(a, grey));
    // Grey without any black shows that the colour set in the device context replaced the default
    // one.
    EXPECT_GT(count(b, grey), 0);
    EXPECT_EQ(0, count(b, black));
    EXPECT_GT(count(c, red), 0);
    EXPECT_GT(count(c, GetSysColor(COLOR_HIGHLIGHT)), 0) << "the selection's background";
    EXPECT_EQ(0, count(d, black)) << "the parent drew it";
    DeleteDC(picture);

    // Without CDRF_NOTIFYITEMDRAW only the paint is told; every text has the default colour.
    dlg.answer = CDRF_DODEFAULT;
    dlg.stages.clear();
    InvalidateRect(tree, nullptr, TRUE);
    UpdateWindow(tree);
    picture = ui::test::ComposeWindow(tree);
    // The answer now asks for no further stages, so `b` and `d`, which the parent treated
    // specially before, are drawn in black by the tree.
    EXPECT_EQ((std::vector<S>{{CDDS_PREPAINT, nullptr, 0, 0, 0}}), dlg.stages);
    EXPECT_GT(count(b, black), 0);
    EXPECT_EQ(0, count(b, grey));
    EXPECT_GT(count(d, black), 0);
    DeleteDC(picture);
}

TEST(UiTooltipTest, SettingsAndToolsAreKept)
{
    NotifyLog dlg;
    // Created with no size and no tools; it is active from the start, as the next check shows.
    HWND tip = CreateWindowExW(0, L"tooltips_class32", nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                               dlg.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(ui::IsTooltipActive(tip));
    SendMessageW(tip, TTM_ACTIVATE, FALSE, 0);
    EXPECT_FALSE(ui::IsTooltipActive(tip));
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(750, 0));
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(2000, 0));
    EXPECT_EQ(750, SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
    EXPECT_EQ(2000, SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0));
    // A negative time restores the default, 500 here, instead of being stored.
    SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(-1, 0));
    EXPECT_EQ(500, SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));

    HWND button = dlg.Add(L"Button", 7, 0);
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = dlg.m_hWnd;
    // With TTF_IDISHWND the id is the handle of the tool's window. Window and id together name the
    // tool, so adding the same pair again changes its text and not the count.
    ti.uId = (UINT_PTR)button;
    ti.lpszText = const_cast<wchar_t*>(L"Razmak sipki");
    EXPECT_TRUE(SendMessageW(tip, TTM_ADDTOOL, 0, (LPARAM)&ti));
    ti.lpszText = const_cast<wchar_t*>(L"Razmak");
    EXPECT_TRUE(SendMessageW(tip, TTM_ADDTOOL, 0, (LPARAM)&ti)); // the same tool again replaces it
    ti.uId = 99;
    ti.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tip, TTM_ADDTOOL, 0, (LPARAM)&ti);
    EXPECT_EQ(2, SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
    wchar_t text[80] = L"";
    TOOLINFO read{};
    read.cbSize = sizeof read;
    read.hwnd = dlg.m_hWnd;
    read.uId = (UINT_PTR)button;
    // The caller supplies the buffer, and the control copies the tool's text into it.
    read.lpszText = text;
    ASSERT_TRUE(SendMessageW(tip, TTM_GETTOOLINFO, 0, (LPARAM)&read));
    EXPECT_STREQ(L"Razmak", text);
    EXPECT_EQ(TTF_IDISHWND | TTF_SUBCLASS, read.uFlags);
    read.uId = 99;
    ASSERT_TRUE(SendMessageW(tip, TTM_GETTOOLINFO, 0, (LPARAM)&read));
    // A callback text has no characters to copy, so the marker itself comes back in place of the
    // buffer's address.
    EXPECT_EQ(LPSTR_TEXTCALLBACKW, read.lpszText);
    SendMessageW(tip, TTM_DELTOOL, 0, (LPARAM)&read);
    EXPECT_EQ(1, SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
    DestroyWindow(tip);
}

TEST(UiWindowIconTest, IconsAreKept)
{
    NotifyLog dlg;
    HWND w = dlg.m_hWnd;
    // Answers with the icon held before, 0 for none. The big and the small icon are kept apart:
    // replacing the big one leaves the small one as it was.
    EXPECT_EQ(0, SendMessageW(w, WM_SETICON, ICON_BIG, 0x1111));
    EXPECT_EQ(0, SendMessageW(w, WM_SETICON, ICON_SMALL, 0x2222));
    EXPECT_EQ(0x1111, SendMessageW(w, WM_SETICON, ICON_BIG, 0x3333));
    EXPECT_EQ(0x3333, SendMessageW(w, WM_GETICON, ICON_BIG, 0));
    EXPECT_EQ(0x2222, SendMessageW(w, WM_GETICON, ICON_SMALL, 0));
}

TEST(UiControlClassesTest, WrappersSendTheirArgumentsInOrder)
{
    NotifyLog dlg;
    CEdit edit;
    // The object must be tied to its window first, because GetBuddy is expected to return this
    // very object and not a temporary wrapper.
    ASSERT_TRUE(edit.SubclassWindow(dlg.Add(L"Edit", 1, 0)));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, CRect(0, 0, 5, 5), &dlg, 2));
    EXPECT_EQ(nullptr, spin.SetBuddy(&edit));
    EXPECT_EQ(&edit, spin.GetBuddy());
    spin.SetRange(-3, 7);
    int lower = 0, upper = 0;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(-3, lower);
    EXPECT_EQ(7, upper);
    EXPECT_EQ(0, spin.SetPos(-2));
    EXPECT_EQ(-2, spin.GetPos());
    spin.SetRange32(0, 100000);
    // 70000 does not fit in 16 bits, so the value survives only if the 32-bit messages are used
    // throughout.
    spin.SetPos32(70000);
    EXPECT_EQ(70000, spin.GetPos32());

    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 100, 50), &dlg, 3));
    bar.SetRange(5, 50);
    bar.GetRange(lower, upper);
    EXPECT_EQ(5, lower);
    EXPECT_EQ(50, upper);
    // The former position is 5, not 0, because setting the range from 5 to 50 pulled it in.
    EXPECT_EQ(5, bar.SetPos(20));
    EXPECT_EQ(20, bar.GetPos());
    bar.SetBarColor(RGB(64, 64, 64));
    EXPECT_EQ(RGB(64, 64, 64), bar.GetBarColor());

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 60, 100, 160), &dlg, 4));
    HTREEITEM top = tree.InsertItem(L"Strana 1");
    HTREEITEM child = tree.InsertItem(L"Detalj", top);
    tree.SetItemData(child, 77);
    tree.SetItemText(top, L"Strana A");
    EXPECT_EQ(CString(L"Strana A"), tree.GetItemText(top));
    EXPECT_EQ(77u, tree.GetItemData(child));
    EXPECT_EQ(top, tree.GetParentItem(child));
    EXPECT_TRUE(tree.ItemHasChildren(top));
    EXPECT_TRUE(tree.SelectItem(child));
    EXPECT_EQ(child, tree.GetSelectedItem());
    EXPECT_EQ(TVIS_SELECTED, tree.GetItemState(child, TVIS_SELECTED));
    // The arguments are the state and then its mask. `top` is no longer selected, so the wide mask
    // below finds bold alone.
    tree.SetItemState(top, TVIS_BOLD, TVIS_BOLD);
    EXPECT_EQ(TVIS_BOLD, tree.GetItemState(top, 0xFF));
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(0u, tree.GetCount());

    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&dlg));
    EXPECT_TRUE(tip.AddTool(&edit, L"Duzina"));
    tip.SetDelayTime(TTDT_INITIAL, 750);
    EXPECT_EQ(750, tip.GetDelayTime(TTDT_INITIAL));
    EXPECT_EQ(1, tip.GetToolCount());
    TOOLINFO ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = dlg.m_hWnd; // a window tool is told by its handle to its parent
    ti.uId = (UINT_PTR)edit.m_hWnd;
    EXPECT_TRUE(tip.SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&ti));

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 31, L"Levo");
    ui::test::Driver driver;
    // Queued before the menu opens, because TrackPopupMenu returns only once the menu has closed.
    // No pending entry afterwards shows that the menu did appear.
    driver.ExpectMenu(0);
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 5, 5, &dlg));
    EXPECT_EQ(0u, driver.Pending());
    EXPECT_EQ(dlg.m_hWnd, ui::LastPopupMenu().owner);
    EXPECT_EQ(1u, menu.GetMenuItemCount());
    // Taken before DestroyMenu, so that the handle itself can be checked: -1 is the answer for a
    // menu that no longer exists.
    HMENU handle = menu.GetSafeHmenu();
    menu.DestroyMenu();
    EXPECT_EQ(-1, GetMenuItemCount(handle));
}

TEST(UiTreeViewTest, ANormalImageListPutsTheImageBetweenTheIndentAndTheLabel)
{
    NotifyLog dlg;
    HWND tree = dlg.Add(L"SysTreeView32", 4, 0, RECT{10, 10, 210, 110});
    HTREEITEM a = Insert(tree, TVI_ROOT, L"Armatura");
    HTREEITEM b = Insert(tree, a, L"Beton");
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)a);
    auto label = [&](HTREEITEM item)
    {
        // The handle goes in through the rectangle's first bytes here too; TRUE asks for the label
        // alone.
        RECT r{};
        *(HTREEITEM*)&r = item;
        SendMessageW(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&r);
        return r;
    };
    auto hit = [&](int x, int y)
    {
        TVHITTESTINFO info{{x, y}, 0, nullptr};
        SendMessageW(tree, TVM_HITTEST, 0, (LPARAM)&info);
        return info.flags;
    };
    // Measured before the image list is set, as the base for the shift expected below and for the
    // return at the end.
    const RECT bez = label(b);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 0, 1));
    EXPECT_EQ(nullptr,
              (HIMAGELIST)SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, (LPARAM)images.GetSafeHandle()));
    EXPECT_EQ(images.GetSafeHandle(), (HIMAGELIST)SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    EXPECT_EQ(nullptr, (HIMAGELIST)SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_STATE, 0));
    const RECT sa = label(b);
    // The label moves by 19: the 16 of the image's width and 3 more. Its own width does not
    // change, as the right edge moves by the same amount.
    EXPECT_EQ(bez.left + 19, sa.left);
    EXPECT_EQ(bez.right + 19, sa.right);
    const int y = (sa.top + sa.bottom) / 2;
    // Probes both borders of the image area: the label begins at sa.left, the image covers the 19
    // columns before it, and the column 20 to the left is indent.
    EXPECT_EQ((UINT)TVHT_ONITEMLABEL, hit(sa.left, y));
    EXPECT_EQ((UINT)TVHT_ONITEMICON, hit(sa.left - 1, y));
    EXPECT_EQ((UINT)TVHT_ONITEMICON, hit(sa.left - 19, y));
    EXPECT_EQ((UINT)TVHT_ONITEMINDENT, hit(sa.left - 20, y));
    // Each item keeps its image pair.
    CTreeCtrl ctrl;
    // The wrapper only borrows the tree's handle. It is reset to null after use, so that the
    // wrapper's end does not affect a window that belongs to the dialog.
    ctrl.m_hWnd = tree;
    EXPECT_TRUE(ctrl.SetItemImage(b, 6, 7));
    int image = -1, selected = -1;
    EXPECT_TRUE(ctrl.GetItemImage(b, image, selected));
    ctrl.m_hWnd = nullptr;
    EXPECT_EQ(6, image);
    EXPECT_EQ(7, selected);
    // Without the list the labels move back.
    SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    EXPECT_EQ(bez.left, label(b).left);
}

} // namespace CommonControlsTests
