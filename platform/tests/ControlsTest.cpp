/*
 * Exercises window geometry, message dispatch, subclassing and the standard controls by driving
 * them as a program or a user would. The Dialog fixture supplies a parent whose Recorder logs
 * command notifications as "id:code" strings, so a test can compare exactly which ones arrived and
 * in what order. Tests clear that log between steps where earlier traffic would blur the result.
 * Input that is posted takes effect only once messages are pumped, whereas sent messages act at
 * once. Painting is checked by reading single pixels back.
 */
#include "testkit/UiFixture.h"
#include "gfx/Icon.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CEdit.h"
#include "ui/CListBox.h"
#include "ui/DialogTemplate.h"
#include "ui/EditCaret.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

namespace ControlsTests
{
using namespace uitest;

namespace
{
// A parent window for one test, with the command log in rec. Its destructor destroys the window
// and thereby the child controls, so handles from Add must not be used after the Dialog ends.
struct Dialog
{
    Dialog(DWORD style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME)
    {
        rec.CreateEx(0, L"#32770", L"Dlg", style, 100, 50, 300, 200, nullptr, nullptr);
    }
    ~Dialog() { rec.DestroyWindow(); }
    // Gives no rectangle, so controls added this way share the same default place; a test that
    // clicks by position has to move its control first.
    HWND Add(const wchar_t* cls, int id, DWORD style, const wchar_t* text = L"")
    {
        return Control(rec.m_hWnd, cls, text, id, style);
    }
    Recorder rec;
};

std::wstring Text(HWND w)
{
    // The count includes the terminating null, so at most 255 characters come back and longer text
    // is cut.
    wchar_t buffer[256];
    GetWindowTextW(w, buffer, 256);
    return buffer;
}
} // namespace

TEST(UiWindowTest, GeometryFramesAndZOrder)
{
    // Each window is 300 by 200 outside. The dialog frame takes 3 pixels on each side, giving 300
    // - 6 = 294 and 200 - 6 = 194; a caption takes 19 more, giving 175.
    struct
    {
        DWORD style;
        RECT client;
    } const kFrames[] = {
        {WS_POPUP | DS_MODALFRAME, {0, 0, 294, 194}},
        {WS_POPUP | WS_CAPTION | DS_MODALFRAME, {0, 0, 294, 175}},
        {WS_POPUP, {0, 0, 300, 200}},
        {WS_CHILD | WS_CAPTION, {0, 0, 300, 200}}, // controls have no frame
    };
    HWND owner =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
    for (const auto& c : kFrames)
    {
        // A child cannot be created without a parent, so only the WS_CHILD row gets one.
        HWND w = CreateWindowExW(0, L"X", L"", c.style, 100, 50, 300, 200,
                                 (c.style & WS_CHILD) ? owner : nullptr, nullptr, nullptr, nullptr);
        RECT r;
        GetClientRect(w, &r);
        EXPECT_EQ(CRect(c.client), CRect(r)) << std::hex << c.style;
        DestroyWindow(w);
    }
    DestroyWindow(owner);

    Dialog d;
    // New children go to the bottom of the z-order, so it starts as a, b, c from the top; the
    // GW_CHILD check below depends on that.
    HWND a = d.Add(L"Static", 1, 0), b = d.Add(L"Static", 2, 0), c = d.Add(L"Static", 3, 0);
    SetWindowPos(a, nullptr, 20, 30, 40, 10, SWP_NOZORDER);
    RECT r;
    GetWindowRect(a, &r); // child rect is in client coordinates: screen adds frame and caption
    // Dialog origin 100, 50 plus the 3 pixel frame, the 19 pixel caption and the child's 20, 30: x
    // = 100 + 3 + 20 = 123 and y = 50 + 3 + 19 + 30 = 102.
    EXPECT_EQ(CRect(123, 102, 163, 112), CRect(r));
    POINT p{0, 0};
    ClientToScreen(a, &p);
    EXPECT_EQ(CPoint(123, 102), CPoint(p));
    ScreenToClient(d.rec.m_hWnd, &p);
    EXPECT_EQ(CPoint(20, 30), CPoint(p));
    EXPECT_EQ(a, GetWindow(d.rec.m_hWnd, GW_CHILD));
    // The second argument names the window to stand behind, so a moves below c and the order
    // becomes b, c, a. HWND_TOP afterwards restores a, b, c.
    SetWindowPos(a, c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(b, GetWindow(d.rec.m_hWnd, GW_CHILD));
    EXPECT_EQ(a, GetWindow(c, GW_HWNDNEXT));
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(a, GetWindow(d.rec.m_hWnd, GW_CHILD));
    EXPECT_EQ(c, GetWindow(a, GW_HWNDLAST));

    EXPECT_EQ(LONG_PTR(3), GetWindowLongPtrW(c, GWL_ID));
    EXPECT_TRUE(GetWindowLongPtrW(c, GWL_STYLE) & WS_VISIBLE);
    // ShowWindow returns the earlier visibility, here true. EnableWindow returns whether the
    // window was disabled before, so disabling an enabled one gives false.
    EXPECT_TRUE(ShowWindow(c, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(c));
    EXPECT_FALSE(EnableWindow(c, FALSE));
    EXPECT_FALSE(IsWindowEnabled(c));
    EXPECT_EQ(c, GetDlgItem(d.rec.m_hWnd, 3));
}

TEST(UiWindowTest, DialogUnitsRoundAsMulDiv)
{
    // With base units of 6 by 13 pixels, 255 * 6 / 4 = 382.5 rounds up to 383 and 95 * 13 / 8 =
    // 154.375 rounds down to 154.
    EXPECT_EQ(383, ui::DluToPixelX(255));
    EXPECT_EQ(154, ui::DluToPixelY(95));
    EXPECT_EQ(478, ui::DluToPixelX(255, 120)); // 478.125
    struct
    {
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3, while 7 / 3 becomes 2.
        // Division by zero answers -1 instead of trapping.
        int a, b, c, result;
    } const kCases[] = {{5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 1, 3, 2}, {1, 1, 0, -1}, {4, 3, -2, -6}};
    for (const auto& k : kCases)
        EXPECT_EQ(k.result, MulDiv(k.a, k.b, k.c)) << k.a << "*" << k.b << "/" << k.c;
}

TEST(UiDispatchTest, PostedMessagesToDeadWindowsAreDropped)
{
    Dialog d;
    HWND edit = d.Add(L"Edit", 5, 0);
    // Posting succeeds because the window still exists; the message is then left in the queue
    // while its target is destroyed. Had it been delivered, the edit would have logged change
    // notifications.
    EXPECT_TRUE(PostMessageW(edit, WM_CHAR, L'a', 0));
    DestroyWindow(edit);
    EXPECT_FALSE(PostMessageW(edit, WM_CHAR, L'b', 0));
    ui::test::Pump(); // nothing reaches the dead window
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(0, DispatchMessageW(&msg));
    EXPECT_TRUE(d.rec.log.empty());
    // A new window never takes a dead one's handle.
    HWND again = d.Add(L"Edit", 5, 0);
    // Reusing the handle would let a stale copy, such as one in a queued message, reach an
    // unrelated new window.
    EXPECT_NE(edit, again);
    EXPECT_FALSE(IsWindow(edit));
}

namespace
{
// Destroys its window while handling a click; one that deletes itself when the window is gone
// touches nothing after, one that stays passes the click on.
class SelfDestroying : public CWnd
{
public:
    // The counter belongs to the test rather than to the object, so it can still be read after the
    // object has deleted itself.
    SelfDestroying(int* deleted, bool selfDeleting) : m_deleted(deleted), m_selfDeleting(selfDeleting) {}
    ~SelfDestroying() override { ++*m_deleted; }
    void OnLButtonDown(UINT, CPoint) override
    {
        if (m_selfDeleting)
        {
            // DestroyWindow runs PostNcDestroy before it returns, and that deletes this object.
            // Any member access or call to Default after this point would touch freed memory,
            // hence the immediate return.
            DestroyWindow();
            return;
        }
        DestroyWindow();
        Default(); // the window is gone: nothing to pass on to
    }
    void PostNcDestroy() override
    {
        // PostNcDestroy is the last call a window object receives for its window, which makes it
        // the place where deletion can follow.
        if (m_selfDeleting) delete this;
    }
    int* m_deleted;
    bool m_selfDeleting;
};
} // namespace

TEST(UiDispatchTest, WindowDestroyedInItsOwnHandler)
{
    for (bool selfDeleting : {true, false})
    {
        Dialog d;
        int deleted = 0;
        // Allocated with new because one of the two variants deletes itself; the other is deleted
        // by the test at the end of the loop body.
        auto* button = new SelfDestroying(&deleted, selfDeleting);
        ASSERT_TRUE(button->CreateEx(0, L"Button", L"X", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, d.rec.m_hWnd,
                                     (HMENU)7));
        // Copied now, since in the self-deleting round the button pointer is dangling after the
        // click and only the handle value may still be used.
        HWND w = button->m_hWnd;
        PostMessageW(w, WM_LBUTTONUP, 0, 0); // queued behind the destroying click
        ui::test::Click(w);
        EXPECT_FALSE(IsWindow(w));
        if (!selfDeleting)
        {
            EXPECT_EQ(nullptr, button->m_hWnd);
        }
        EXPECT_EQ(selfDeleting ? 1 : 0, deleted);
        EXPECT_TRUE(d.rec.log.empty()); // no BN_CLICKED from the dead button
        // A button normally captures the mouse on button down; the capture must not stay with a
        // window that no longer exists.
        EXPECT_EQ(nullptr, GetCapture());
        if (!selfDeleting) delete button;
    }
}

TEST(UiDispatchTest, TheWindowLosingTheCaptureIsToldWhoTookIt)
{
    struct Prati : CWnd
    {
        // Records the window that takes the capture, or null when it is simply released, so the
        // log tells both cases apart.
        void OnCaptureChanged(CWnd* wnd) override { log.push_back(wnd ? wnd->m_hWnd : nullptr); }
        std::vector<HWND> log;
    };
    Dialog d;
    Prati a, b;
    ASSERT_TRUE(a.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, d.rec.m_hWnd, (HMENU)1));
    ASSERT_TRUE(b.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, d.rec.m_hWnd, (HMENU)2));
    // SetCapture returns the previous holder: null first, then a twice, the second time because b
    // takes over from a.
    EXPECT_EQ(nullptr, SetCapture(a.m_hWnd));
    // Taking it again tells nobody.
    EXPECT_EQ(a.m_hWnd, SetCapture(a.m_hWnd));
    EXPECT_TRUE(a.log.empty());
    EXPECT_EQ(a.m_hWnd, SetCapture(b.m_hWnd));
    EXPECT_EQ(std::vector<HWND>{b.m_hWnd}, a.log);
    ReleaseCapture();
    EXPECT_EQ(std::vector<HWND>{nullptr}, b.log);
    EXPECT_EQ(nullptr, GetCapture());
    // Nobody holds the capture any more, so this release must not add a second entry to b's log.
    ReleaseCapture();
    EXPECT_EQ(1u, b.log.size());
}

TEST(UiDispatchTest, ChildNotificationsReachTheChildFirst)
{
    struct Edit : CEdit
    {
        // Returning true marks the notification as handled and keeps it from the parent. Only
        // EN_CHANGE can be swallowed; EN_UPDATE is recorded and still passed on.
        BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT*) override
        {
            if (message == WM_COMMAND) seen.push_back(HIWORD(wParam));
            return message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && swallow;
        }
        bool swallow = false;
        std::vector<int> seen;
    };
    for (bool swallow : {true, false})
    {
        Dialog d;
        Edit edit;
        edit.swallow = swallow;
        // The notification can be offered to OnChildNotify only if a C++ object is attached to the
        // control, so subclassing has to come before the text change.
        ASSERT_TRUE(edit.SubclassWindow(d.Add(L"Edit", 9, 0)));
        edit.SetWindowText(L"12");
        EXPECT_EQ((std::vector<int>{EN_UPDATE, EN_CHANGE}), edit.seen);
        // 1024 is EN_UPDATE and 768 is EN_CHANGE. The parent logs the first in both rounds and the
        // second only when the child lets it through.
        std::vector<std::string> expected{"9:1024"};
        if (!swallow) expected.push_back("9:768");
        EXPECT_EQ(expected, d.rec.log);
    }
}

TEST(UiDispatchTest, SubclassingAndCreationAttachOnce)
{
    struct Probe : CWnd
    {
        // Runs for creation as well as for subclassing, so the log shows that each path calls it
        // once.
        void PreSubclassWindow() override { log.push_back("pre"); }
        int OnCreate(LPCREATESTRUCT cs) override
        {
            // Finding this object in the permanent map proves that the handle was attached before
            // WM_CREATE arrived, so OnCreate may already use the window through the object.
            log.push_back(CWnd::FromHandlePermanent(m_hWnd) == this ? "create attached" : "create");
            return CWnd::OnCreate(cs);
        }
        std::vector<std::string> log;
    };
    Dialog d;
    Probe created;
    ASSERT_TRUE(created.CreateEx(0, L"Edit", L"", WS_CHILD, 0, 0, 10, 10, d.rec.m_hWnd, (HMENU)3));
    EXPECT_EQ((std::vector<std::string>{"pre", "create attached"}), created.log);
    // The native edit still runs beneath the class library's procedure.
    created.SetWindowText(L"ab");
    // Any positive limit counts as 2, so the check asks only whether the native edit answered, not
    // which limit it uses.
    EXPECT_EQ(2, created.SendMessage(EM_GETLIMITTEXT) > 0 ? 2 : 0);

    Probe sub;
    d.Add(L"Edit", 4, 0);
    EXPECT_TRUE(sub.SubclassDlgItem(4, &d.rec));
    // The object already holds a window, so a second attempt is refused and, as the log shows,
    // PreSubclassWindow is not called again.
    EXPECT_FALSE(sub.SubclassDlgItem(4, &d.rec));
    EXPECT_EQ((std::vector<std::string>{"pre"}), sub.log);
    EXPECT_EQ((WNDPROC)&AfxWndProc, (WNDPROC)GetWindowLongPtrW(sub.m_hWnd, GWLP_WNDPROC));

    HWND plain = d.Add(L"Static", 5, 0);
    // FromHandle wraps an unattached window in a temporary object. It never enters the permanent
    // map, yet a second lookup returns the same wrapper.
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(nullptr, temporary);
    EXPECT_EQ(plain, temporary->m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(plain));
    EXPECT_EQ(temporary, CWnd::FromHandle(plain));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
}

TEST(UiControlsTest, EditTypingSelectionAndStyles)
{
    Dialog d;
    HWND edit = d.Add(L"Edit", 1, ES_NUMBER);
    ui::test::Type(edit, L"1a2");
    EXPECT_EQ(L"12", Text(edit)); // ES_NUMBER refuses the letter
    // 256 is EN_SETFOCUS. The two accepted digits then each give EN_UPDATE (1024) and EN_CHANGE
    // (768); the refused letter gives neither.
    EXPECT_EQ((std::vector<std::string>{"1:256", "1:1024", "1:768", "1:1024", "1:768"}), d.rec.log);
    // Selects the "1", so the typed 7 replaces it and "12" becomes "72" with the caret after the
    // 7. Backspace then removes the 7 and leaves "2".
    SendMessageW(edit, EM_SETSEL, 0, 1);
    PostMessageW(edit, WM_CHAR, L'7', 0);
    ui::test::Pump();
    EXPECT_EQ(L"72", Text(edit));
    // Both start at 9, which is past the end of the text, so a message that fails to write them
    // cannot pass as the expected 1.
    DWORD a = 9, b = 9;
    SendMessageW(edit, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    EXPECT_EQ(1u, a);
    EXPECT_EQ(1u, b);
    PostMessageW(edit, WM_CHAR, VK_BACK, 0);
    ui::test::Pump();
    EXPECT_EQ(L"2", Text(edit));

    HWND upper = d.Add(L"Edit", 2, ES_UPPERCASE);
    SendMessageW(upper, EM_LIMITTEXT, 3, 0);
    d.rec.log.clear();
    ui::test::ReplaceText(upper, L"abcdef");
    EXPECT_EQ(L"ABC", Text(upper));
    // The whole replacement, cut to three characters and put in upper case, counts as a single
    // change rather than one per character.
    EXPECT_EQ(1, std::count(d.rec.log.begin(), d.rec.log.end(), "2:768"));
    SendMessageW(upper, EM_SETREADONLY, TRUE, 0);
    ui::test::Type(upper, L"x");
    EXPECT_EQ(L"ABC", Text(upper));
}

// The caret of the focused edit stands after the characters left of it; the character under a
// point is the nearest boundary, so the caret's own point gives its index back. The caret stays
// where it was when the focus left, also for the handlers of the loss, until another edit takes
// the focus; it goes with its window.
TEST(UiControlsTest, EditCaretCharacterFromPointAndLineLength)
{
    Dialog d;
    HWND edit = d.Add(L"Edit", 1, 0, L"L=%L mm");
    HWND other = d.Add(L"Edit", 2, 0, L"");
    POINT p{7, 7};
    SetFocus(edit);
    // Holds the previous caret position. Starting below zero lets index 0 pass, and each later
    // index must then lie strictly further right.
    int x = -1;
    for (int i : {0, 1, 4, 7})
    {
        SCOPED_TRACE(i);
        // Equal ends make an empty selection, which is simply the caret before character i.
        SendMessageW(edit, EM_SETSEL, i, i);
        ASSERT_TRUE(GetCaretPos(&p));
        EXPECT_GT(p.x, x);
        x = p.x;
        // The low word of the answer is the character index; the high word carries the line and is
        // left out of the comparison.
        EXPECT_EQ(i, LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(p.x, p.y))));
        // A point a pixel either side still finds the same boundary.
        EXPECT_EQ(i, LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(p.x + 1, p.y))));
        EXPECT_EQ(i,
                  LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(std::max(0, (int)p.x - 1), p.y))));
    }
    // Left of the text and far past its end: the first and the last boundary.
    EXPECT_EQ(0, LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(-20, 2))));
    EXPECT_EQ(7, LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(5000, 2))));
    EXPECT_EQ(7, SendMessageW(edit, EM_LINELENGTH, 0, 0));
    EXPECT_EQ(7, SendMessageW(edit, EM_LINELENGTH, 7, 0));
    SendMessageW(edit, EM_SETSEL, 2, 5);
    // With -1 the message counts the unselected characters of the lines the selection touches: 7
    // characters minus the 3 in the range 2 to 5 leaves 4.
    EXPECT_EQ(4, SendMessageW(edit, EM_LINELENGTH, (WPARAM)-1, 0));
    EXPECT_TRUE(SendMessageW(edit, EM_SCROLLCARET, 0, 0));

    HWND lines = d.Add(L"Edit", 3, ES_MULTILINE, L"ab\r\ncdef\r\n");
    const struct
    {
        // The index is a character position, not a line number. "ab" covers 0 to 1 and its break 2
        // to 3, "cdef" covers 4 to 7 and its break 8 to 9. Position 10 is the empty last line, and
        // 99 is past the end, so both give 0. Breaks are not counted in a length.
        int index, length;
    } redovi[] = {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {10, 0}, {99, 0}};
    for (const auto& r : redovi)
        EXPECT_EQ(r.length, SendMessageW(lines, EM_LINELENGTH, (WPARAM)r.index, 0)) << r.index;

    SetFocus(other);
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(3, p.x) << "the other edit's, before its first character";
    SetFocus(nullptr);
    EXPECT_TRUE(GetCaretPos(&p));

    // While its loss of the focus is told, and after it, the caret is the edit's.
    struct Watch : CWnd
    {
        HWND edit = nullptr;
        int told = -1;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            POINT q{};
            // Converts the caret back to a character index while the loss of focus is still being
            // reported. If no caret exists at that moment, told stays at -1 and the test fails.
            if (HIWORD(wParam) == EN_KILLFOCUS && (HWND)lParam == edit && GetCaretPos(&q))
                told = LOWORD(::SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(q.x, q.y)));
            return CWnd::OnCommand(wParam, lParam);
        }
    } watch;
    watch.CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr);
    // The handle is stored only after the control exists, so notifications sent during its
    // creation do not match the edit member.
    watch.edit = Control(watch.m_hWnd, L"Edit", L"abcdef", 4, 0);
    HWND next = Control(watch.m_hWnd, L"Edit", L"", 5, 0);
    SetFocus(watch.edit);
    SendMessageW(watch.edit, EM_SETSEL, 3, 3);
    SetFocus(nullptr);
    EXPECT_EQ(3, watch.told);
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(3, LOWORD(SendMessageW(watch.edit, EM_CHARFROMPOS, 0, MAKELPARAM(p.x, p.y))));
    // Moves the caret to the second edit, so that destroying the parent next also destroys the
    // window that owns the caret.
    SetFocus(next);
    watch.DestroyWindow();
    EXPECT_FALSE(GetCaretPos(&p));
    // A failed GetCaretPos clears the point instead of leaving the old coordinates in it.
    EXPECT_EQ(0, p.x);
}

TEST(UiControlsTest, ButtonsToggleAndRadiosClearTheirGroup)
{
    Dialog d;
    HWND check = d.Add(L"Button", 1, BS_AUTOCHECKBOX | WS_TABSTOP);
    // WS_GROUP opens a group that runs up to the next control carrying it. Here r1, r2 and r3 form
    // one group and other starts the next.
    HWND r1 = d.Add(L"Button", 2, BS_AUTORADIOBUTTON | WS_GROUP);
    HWND r2 = d.Add(L"Button", 3, BS_AUTORADIOBUTTON);
    HWND r3 = d.Add(L"Button", 4, BS_AUTORADIOBUTTON);
    HWND other = d.Add(L"Button", 5, BS_AUTORADIOBUTTON | WS_GROUP);
    // The controls lie one on another: click through messages, not positions.
    auto click = [](HWND w) { SendMessageW(w, BM_CLICK, 0, 0); };
    click(check);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(d.rec.m_hWnd, 1));
    EXPECT_EQ(check, GetFocus());
    click(check);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(d.rec.m_hWnd, 1));
    SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
    click(r1);
    click(r3);
    // Clicking r3 clears r1 within their group, while other keeps its check because it lies
    // outside: 0, 0, 1, 1.
    EXPECT_EQ((std::vector<UINT>{0, 0, 1, 1}),
              (std::vector<UINT>{IsDlgButtonChecked(d.rec.m_hWnd, 2), IsDlgButtonChecked(d.rec.m_hWnd, 3),
                                 IsDlgButtonChecked(d.rec.m_hWnd, 4), IsDlgButtonChecked(d.rec.m_hWnd, 5)}));
    (void)r2;
    // Code 0 is BN_CLICKED. The BM_SETCHECK sent to other has no entry, since a check set by the
    // program is not a click.
    EXPECT_EQ((std::vector<std::string>{"1:0", "1:0", "2:0", "4:0"}), d.rec.log);
    EnableWindow(r2, FALSE);
    // Moved clear of the stacked controls, so the click by position meets the disabled button and
    // not a neighbour.
    SetWindowPos(r2, nullptr, 100, 100, 50, 20, SWP_NOZORDER);
    d.rec.log.clear();
    ui::test::Click(r2); // a disabled button takes no click
    EXPECT_TRUE(d.rec.log.empty());
}

TEST(UiControlsTest, ComboBoxItemsSortingAndPicks)
{
    Dialog d;
    CComboBox combo;
    combo.SubclassWindow(d.Add(L"ComboBox", 3, CBS_DROPDOWNLIST | CBS_SORT));
    // AddString returns the sorted position, at which the data is then set. All three strings land
    // at 0 and push the earlier ones down, so the later lookup of "beton" at 1 also proves that
    // data moves with its item.
    for (const wchar_t* s : {L"Celik", L"beton", L"Armatura"})
        combo.SetItemData(combo.AddString(s), s[0]);
    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(CString(L"beton"), text);
    EXPECT_EQ(DWORD_PTR('b'), combo.GetItemData(1));
    EXPECT_EQ(2, combo.FindStringExact(-1, L"CELIK"));
    EXPECT_EQ(CB_ERR, combo.SetCurSel(7));
    EXPECT_EQ(1, combo.SetCurSel(1));
    EXPECT_TRUE(d.rec.log.empty()); // CB_SETCURSEL notifies nothing
    combo.GetWindowText(text);
    EXPECT_EQ(CString(L"beton"), text);
    ui::test::DropDown(combo.m_hWnd);
    EXPECT_TRUE(combo.GetDroppedState());
    combo.SetDroppedWidth(500);
    EXPECT_EQ(500, combo.GetDroppedWidth());
    d.rec.log.clear();
    ui::test::SelectItem(combo.m_hWnd, 0);
    EXPECT_EQ(0, combo.GetCurSel());
    EXPECT_EQ((std::vector<std::string>{"3:3", "3:1", "3:9"}), d.rec.log); // focus, change, end ok
    // The item removed is the selected one, so no selection remains instead of passing to a
    // neighbour.
    combo.DeleteString(0);
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_EQ(2, combo.GetCount());

    HWND editable = d.Add(L"ComboBox", 4, CBS_DROPDOWN);
    SendMessageW(editable, CB_ADDSTRING, 0, (LPARAM)L"x");
    d.rec.log.clear();
    ui::test::ReplaceText(editable, L"12.5");
    EXPECT_EQ(L"12.5", Text(editable));
    // Text typed into the edit part does not select an entry, so the index stays at -1 even though
    // the combo shows "12.5".
    EXPECT_EQ(-1, (int)SendMessageW(editable, CB_GETCURSEL, 0, 0));
}

TEST(UiControlsTest, ComboBoxSelectStringSearchesPrefixesAfterTheStartAndWraps)
{
    Dialog d;
    CComboBox combo;
    combo.SubclassWindow(d.Add(L"ComboBox", 3, CBS_DROPDOWNLIST));
    for (const wchar_t* s : {L"S1", L"S2", L"B500", L"s3"})
        combo.AddString(s);
    // The rows run in order on one combo, so the selection carries over: the failing searches
    // expect 2 because "b5" selected entry 2 just before. "S10" fails since an entry must begin
    // with the search text, and "S1" is shorter.
    struct
    {
        int start;
        const wchar_t* text;
        int found, selected;
    } const kCases[] = {
        {-1, L"S", 0, 0},     // from the top
        {0, L"S", 1, 1},      // after entry 0
        {1, L"s", 3, 3},      // any letter case
        {3, L"S", 0, 0},      // wraps past the last
        {0, L"S1", 0, 0},     // entry 0 tried last
        {2, L"b5", 2, 2},     // a prefix; the start itself tried last
        {0, L"X", CB_ERR, 2}, // none: the selection stays
        {0, L"S10", CB_ERR, 2},
    };
    for (const auto& c : kCases)
    {
        EXPECT_EQ(c.found, combo.SelectString(c.start, c.text)) << c.start << " " << c.text;
        EXPECT_EQ(c.selected, combo.GetCurSel()) << c.start << " " << c.text;
    }
    combo.ResetContent();
    // An empty list has no entry to wrap to, so the search must end with an error.
    EXPECT_EQ(CB_ERR, combo.SelectString(-1, L"S"));
}

TEST(UiControlsTest, ListBoxItemsSelectionNotificationsAndScrolling)
{
    Dialog d;
    CListBox list;
    // Two items high: 2 + 2 * 16 pixels and a little.
    list.SubclassWindow(
        Control(d.rec.m_hWnd, L"ListBox", L"", 3, LBS_NOTIFY | WS_BORDER, RECT{10, 10, 90, 48}));
    for (const wchar_t* s : {L"Temelj", L"greda", L"Zid", L"stub"})
        list.SetItemData(list.AddString(s), s[0]);
    // Unsorted: in the order added.
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(CString(L"greda"), text);
    EXPECT_EQ(5, list.GetTextLen(1));
    EXPECT_EQ(LB_ERR, list.GetTextLen(4));
    EXPECT_EQ(DWORD_PTR('Z'), list.GetItemData(2));
    EXPECT_EQ(3, list.FindStringExact(-1, L"STUB"));
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, L"stu"));
    EXPECT_EQ(-1, list.GetCurSel());

    // The program's selection notifies nothing; its ends and just outside.
    struct
    {
        // The order of the rows matters, because 4 and -2 are refused and must leave the 3 chosen
        // before them. -1 also answers LB_ERR, but it does clear the selection.
        int index, answer, selected;
    } const kSel[] = {{0, 0, 0}, {3, 3, 3}, {4, LB_ERR, 3}, {-2, LB_ERR, 3}, {-1, LB_ERR, -1}};
    for (const auto& c : kSel)
    {
        EXPECT_EQ(c.answer, list.SetCurSel(c.index)) << c.index;
        EXPECT_EQ(c.selected, list.GetCurSel()) << c.index;
    }
    EXPECT_TRUE(d.rec.log.empty());

    // The user's pick: the focus, then one change; the same item again changes nothing.
    ui::test::SelectItem(list.m_hWnd, 2);
    EXPECT_EQ(2, list.GetCurSel());
    // 4 is LBN_SETFOCUS and 1 is LBN_SELCHANGE.
    EXPECT_EQ((std::vector<std::string>{"3:4", "3:1"}), d.rec.log);
    EXPECT_EQ(2, list.GetTopIndex()) << "item 3, selected before, stays in view with the picked one";
    d.rec.log.clear();
    ui::test::SelectItem(list.m_hWnd, 2);
    // The list has four items, so index 9 names none and the pick must be ignored.
    ui::test::SelectItem(list.m_hWnd, 9);
    EXPECT_TRUE(d.rec.log.empty());
    EXPECT_EQ(2, list.GetCurSel());

    // Arrows move the selection within the list, each a change.
    for (int vk : {VK_DOWN, VK_DOWN, VK_HOME, VK_UP})
        ui::test::Key(vk);
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_EQ(0, list.GetTopIndex());
    // Starting from 2, the first down goes to 3 and the second stops there; home goes to 0 and up
    // stops there. Only the two real moves notify.
    EXPECT_EQ((std::vector<std::string>{"3:1", "3:1"}), d.rec.log);
    d.rec.log.clear();

    // A click on the second row shown picks it; a double click also tells LBN_DBLCLK.
    SendMessageW(list.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 1 + 16 + 3));
    EXPECT_EQ(1, list.GetCurSel());
    // The rows begin below the 1 pixel border and are 16 high, so y = 4 falls in row 0, while the
    // earlier y = 20 fell in row 1. The double click therefore changes the selection before it
    // reports itself.
    SendMessageW(list.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 1 + 3));
    EXPECT_EQ(0, list.GetCurSel());
    EXPECT_EQ((std::vector<std::string>{"3:1", "3:1", "3:2"}), d.rec.log);

    // Deleting the selected item clears the selection; one before it moves it.
    list.SetCurSel(2);
    // Selected item 2 becomes item 1 when item 0 goes. The next call deletes that very item, so
    // the selection is cleared.
    list.DeleteString(0);
    EXPECT_EQ(1, list.GetCurSel());
    list.DeleteString(1);
    EXPECT_EQ(-1, list.GetCurSel());
    EXPECT_EQ(2, list.GetCount());
    list.ResetContent();
    EXPECT_EQ(0, list.GetCount());

    // Without LBS_NOTIFY the parent hears nothing; LBS_SORT sorts, case ignored.
    HWND tih = Control(d.rec.m_hWnd, L"ListBox", L"", 4, LBS_SORT);
    for (const wchar_t* s : {L"b", L"C", L"a"})
        SendMessageW(tih, LB_ADDSTRING, 0, (LPARAM)s);
    // Sorted without regard to case, the items stand as a, b, C, so "c" is found at 2.
    EXPECT_EQ(2, SendMessageW(tih, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"c"));
    d.rec.log.clear();
    ui::test::SelectItem(tih, 1);
    EXPECT_EQ(1, SendMessageW(tih, LB_GETCURSEL, 0, 0));
    // 5 is LBN_KILLFOCUS, sent by the first list, which does have LBS_NOTIFY.
    EXPECT_EQ((std::vector<std::string>{"3:5"}), d.rec.log) << "only the first list's focus leaving";
}

TEST(UiControlsTest, PictureStaticShowsTheBitmapItIsGiven)
{
    Dialog d;
    HWND picture = d.Add(L"Static", 7, SS_BITMAP);
    HWND text = d.Add(L"Static", 8, SS_LEFT);
    // Two 4 x 3 resource bitmaps, red and blue.
    static const int modul = 0;
    std::vector<BYTE> crvena, plava;
    for (int i = 0; i < 12; ++i)
    {
        // Three bytes per pixel in red, green, blue order; 4 * 3 pixels give 36 bytes without row
        // padding.
        crvena.insert(crvena.end(), {255, 0, 0});
        plava.insert(plava.end(), {0, 0, 255});
    }
    const ui::SBitmapResource slike[] = {{901, 4, 3, 24, crvena.data(), crvena.size()},
                                         {902, 4, 3, 24, plava.data(), plava.size()}};
    ASSERT_EQ(2, ui::RegisterBitmapResources((HINSTANCE)&modul, slike, 2));
    HBITMAP red = LoadBitmapW((HINSTANCE)&modul, MAKEINTRESOURCEW(901));
    HBITMAP blue = LoadBitmapW((HINSTANCE)&modul, MAKEINTRESOURCEW(902));
    // Unregistered before the bitmaps are used, so the handles already loaded must not depend on
    // the registration.
    ui::UnregisterPictureResources((HINSTANCE)&modul);

    // STM_SETIMAGE returns the image it replaces: nothing at first, then red.
    EXPECT_EQ(0, SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)red));
    EXPECT_EQ((LRESULT)red, SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)blue));
    EXPECT_EQ((LRESULT)blue, SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    // A text static takes no picture.
    EXPECT_EQ(0, SendMessageW(text, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)red));
    EXPECT_EQ(0, SendMessageW(text, STM_GETIMAGE, IMAGE_BITMAP, 0));

    ui::test::Paint(picture);
    EXPECT_EQ(RGB(0, 0, 255), ui::test::GetPixel(picture, 1, 1));
    // The picture covers only 4 by 3 pixels from the corner, so a blue pixel at (6, 6) would mean
    // it was stretched or repeated.
    EXPECT_NE(RGB(0, 0, 255), ui::test::GetPixel(picture, 6, 6));
    // The static does not take ownership of its images, so the test deletes both, including the
    // one still shown.
    DeleteObject(red);
    DeleteObject(blue);
}

TEST(UiControlsTest, AButtonShowsItsIconInPlaceOfItsText)
{
    Dialog d;
    CButton lock;
    lock.SubclassWindow(d.Add(L"Button", 9, BS_AUTOCHECKBOX | BS_PUSHLIKE, L"text"));
    SetWindowPos(lock.m_hWnd, nullptr, 0, 0, 30, 30, SWP_NOZORDER);
    // Four bytes per pixel with alpha last: all zeros give a fully transparent icon, 255 in the
    // fourth byte an opaque one.
    const std::vector<BYTE> crvena(8 * 8 * 4, 0), plava = []
    {
        std::vector<BYTE> p;
        for (int i = 0; i < 64; ++i)
            p.insert(p.end(), {0, 0, 255, 255});
        return p;
    }();
    HICON providna = gfx::CreateIconRgba(8, 8, crvena.data());
    HICON ikona = gfx::CreateIconRgba(8, 8, plava.data());
    EXPECT_EQ(nullptr, lock.GetIcon());
    EXPECT_EQ(nullptr, lock.SetIcon(providna));
    EXPECT_EQ(providna, lock.SetIcon(ikona));
    EXPECT_EQ(ikona, lock.GetIcon());
    ui::test::Paint(lock.m_hWnd);
    // An 8 pixel icon centred in 30 pixels starts at (30 - 8) / 2 = 11 and ends at 18, so x = 15
    // hits it and x = 5 misses.
    EXPECT_EQ(RGB(0, 0, 255), ui::test::GetPixel(lock.m_hWnd, 15, 15));
    EXPECT_NE(RGB(0, 0, 255), ui::test::GetPixel(lock.m_hWnd, 5, 15));
    // Releases the window from the C++ object, which is destroyed before the Dialog that still
    // owns the window.
    lock.UnsubclassWindow();
    DestroyIcon(providna);
    DestroyIcon(ikona);
}
TEST(UiControlsTest, ACheckBoxOfSeveralLinesWrapsItsText)
{
    // The rows of the text beside the box that hold ink.
    auto redovi = [](bool lines)
    {
        Dialog d;
        HWND box = d.Add(L"Button", 9, BS_AUTOCHECKBOX | (lines ? BS_MULTILINE : 0),
                         L"prvi drugi treci cetvrti peti sesti sedmi");
        SetWindowPos(box, nullptr, 0, 0, 120, 44, SWP_NOZORDER);
        ui::test::Paint(box);
        // Taken from the top right corner, away from the box and the text, as the colour that
        // counts as no ink.
        const COLORREF pozadina = ui::test::GetPixel(box, 119, 0);
        int prvi = -1, poslednji = -1;
        for (int y = 0; y < 44; ++y)
            for (int x = 20; x < 120; ++x)
                if (ui::test::GetPixel(box, x, y) != pozadina)
                {
                    // Set only for the first row with ink, while the other value is overwritten on
                    // every such row, so the pair ends as the top and bottom of the text. One
                    // differing pixel settles a row, hence the break; -1 means no ink was found.
                    if (prvi == -1) prvi = y;
                    poslednji = y;
                    break;
                }
        return std::make_pair(prvi, poslednji);
    };
    const auto jedan = redovi(false), vise = redovi(true);
    ASSERT_NE(-1, jedan.first);
    ASSERT_NE(-1, vise.first);
    // Two lines or more, centred on the same middle.
    EXPECT_GT(vise.second - vise.first, 3 * (jedan.second - jedan.first) / 2);
    // Text that only grew downwards would pass the height check, so the top must rise and the
    // bottom must sink as well.
    EXPECT_LT(vise.first, jedan.first);
    EXPECT_GT(vise.second, jedan.second);
}
} // namespace ControlsTests
