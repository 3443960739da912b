/*
 * Runs dialogs without a user: templates are registered for made-up modules, and a driver answers
 * each modal dialog or message box as it opens. A test queues its expectations first and then
 * calls DoModal, which runs the queued callback while the dialog is open and returns once it has
 * ended. Demo is the common dialog, with data exchange and switches for odd endings, while
 * TabDialog and DefaultButtonDialog record commands for the keyboard tests. The fixture registers
 * the templates before each test and afterwards removes them and checks that its driver noted no
 * failure.
 */
#include "testkit/UiFixture.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"
#include "os/MessageBox.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

namespace DialogTests
{
using namespace uitest;

namespace
{
HINSTANCE const kModule = (HINSTANCE)0x5100;
HINSTANCE const kOther = (HINSTANCE)0x5200;

ui::DialogItem Item(const wchar_t* cls, const wchar_t* text, int id, DWORD style, RECT r)
{
    // Items made here are visible whatever style is passed; a hidden control has to be built as a
    // DialogItem directly.
    return ui::DialogItem{cls, text, id, style | WS_VISIBLE, 0, r};
}

// Template 100: edit 1001, auto check 1002, list 1003, OK, Cancel; 200: a nested one; 300: an
// edit in a child dialog between two buttons.
void Register()
{
    ui::DialogTemplate t;
    t.id = 100;
    t.caption = L"Demo";
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.rect = {0, 0, 255, 95};
    t.items = {Item(L"Edit", L"", 1001, WS_TABSTOP | WS_BORDER, {10, 10, 50, 12}),
               Item(L"Button", L"Check", 1002, BS_AUTOCHECKBOX | WS_TABSTOP, {10, 25, 50, 12}),
               Item(L"ComboBox", L"", 1003, CBS_DROPDOWNLIST | WS_TABSTOP, {10, 40, 50, 12}),
               Item(L"Button", L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {100, 70, 50, 14}),
               Item(L"Button", L"Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {160, 70, 50, 14})};
    ui::DialogTemplate nested = t;
    nested.id = 200;
    nested.caption = L"Nested";
    ui::DialogTemplate other = t;
    other.caption = L"Other module";
    // The order matters: both modules hold a template 100, and a search without a pushed resource
    // handle is expected to find that of kModule, registered first. The second call for kModule
    // adds template 200 and must leave 100 in place.
    ui::RegisterDialogTemplates(kModule, &t, 1);
    ui::RegisterDialogTemplates(kModule, &nested, 1);
    ui::RegisterDialogTemplates(kOther, &other, 1);
}

// A dialog whose flags are set before DoModal and whose counters are read after it. The same class
// serves templates 100 and 200, as they have the same controls.
class Demo : public CDialog
{
    DECLARE_DYNAMIC(Demo)
public:
    explicit Demo(UINT id = 100) : CDialog(id) {}
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, 1001, m_edit);
        DDX_Text(dx, 1001, m_text);
        DDX_Check(dx, 1002, m_check);
        DDX_CBIndex(dx, 1003, m_index);
    }
    BOOL OnInitDialog() override
    {
        ++inits;
        // The list is filled before the base call, because that call runs the data exchange, which
        // selects entry m_index. With an empty list there would be nothing to select; with these
        // three, index 1 shows Celik.
        for (const wchar_t* s : {L"Beton", L"Celik", L"Drvo"})
            SendDlgItemMessageW(m_hWnd, 1003, CB_ADDSTRING, 0, (LPARAM)s);
        CDialog::OnInitDialog();
        // Ends the dialog before its modal loop has begun; zero stands for no early end.
        if (endInInit) EndDialog(endInInit);
        return TRUE;
    }
    void OnCancel() override
    {
        ++cancels;
        if (!ignoreCancel) CDialog::OnCancel();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Runs a second modal dialog inside the click on the check box, so the click does not
        // return until the inner dialog has ended. The inner Demo keeps nestedOnCheck false, which
        // stops the nesting at one level.
        if (LOWORD(wParam) == 1002 && nestedOnCheck)
        {
            Demo inner(200);
            nestedResult = (int)inner.DoModal();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    CEdit m_edit;
    CString m_text = L"1.5";
    int m_check = 0;
    int m_index = 1;
    int inits = 0, cancels = 0, endInInit = 0, nestedResult = 0;
    bool ignoreCancel = false, nestedOnCheck = false;
};
IMPLEMENT_DYNAMIC(Demo, CDialog)

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Register();
        os::ClearMessageBoxAnswers();
    }
    void TearDown() override
    {
        ui::UnregisterDialogTemplates(kModule);
        ui::UnregisterDialogTemplates(kOther);
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    }
    ui::test::Driver driver;
};

std::wstring Text(HWND w)
{
    wchar_t buffer[256];
    GetWindowTextW(w, buffer, 256);
    return buffer;
}
} // namespace

TEST_F(DialogTest, ModalDialogRunsItsDataExchangeAndEndsWithOk)
{
    Demo dlg;
    driver.ExpectDialog(100,
                        [&](CDialog& d)
                        {
                            HWND edit = GetDlgItem(d.m_hWnd, 1001);
                            EXPECT_EQ(&dlg.m_edit,
                                      CWnd::FromHandlePermanent(edit)); // DDX_Control subclassed the member
                            EXPECT_EQ(edit, GetFocus());                // TRUE focused the first tab stop
                            EXPECT_EQ(L"1.5", Text(edit));
                            EXPECT_EQ(L"Celik", Text(GetDlgItem(d.m_hWnd, 1003)));
                            RECT r;
                            GetClientRect(d.m_hWnd, &r);
                            // The template's 255 by 95 dialog units become pixels with base units
                            // of 6 and 13: 255 * 6 / 4 = 382.5, rounded to 383, and 95 * 13 / 8 =
                            // 154.375, rounded to 154.
                            EXPECT_EQ(CRect(0, 0, 383, 154), CRect(r));
                            EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
                            ui::test::ReplaceText(edit, L"12.5");
                            ui::test::Click(GetDlgItem(d.m_hWnd, 1002));
                            ui::test::SelectItem(GetDlgItem(d.m_hWnd, 1003), 2);
                            ui::test::Click(GetDlgItem(d.m_hWnd, IDOK));
                        });
    // The members get the typed and chosen values only through the exchange that OK runs, so they
    // are checked after DoModal has returned, when the window is gone.
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString(L"12.5"), dlg.m_text);
    EXPECT_EQ(1, dlg.m_check);
    EXPECT_EQ(2, dlg.m_index);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(0u, driver.Pending());
}

TEST_F(DialogTest, EndingsWithoutAnAnswer)
{
    {
        CDialog none(999);
        EXPECT_EQ(-1, none.DoModal()); // no template
    }
    {
        // An empty queue is no failure: the dialog is cancelled and the fixture's check at the end
        // still passes. A queue whose next entry does not match is treated differently, as the
        // strict driver further down shows.
        Demo dlg; // nothing queued: Cancel as from Escape
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(1, dlg.cancels);
    }
    {
        Demo dlg; // a dialog ignoring IDCANCEL still ends
        dlg.ignoreCancel = true;
        driver.ExpectDialog(100, [](CDialog&) { ui::test::Key(VK_ESCAPE); });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(1, dlg.cancels);
        EXPECT_EQ(nullptr, dlg.m_hWnd);
    }
    {
        Demo dlg; // EndDialog in OnInitDialog: the driver never sees it
        dlg.endInInit = 7;
        driver.ExpectDialog(100, [](CDialog&) { ADD_FAILURE() << "driven"; });
        EXPECT_EQ(7, dlg.DoModal());
        // The expectation was not used up, as the dialog ended before it could be driven.
        EXPECT_EQ(1u, driver.Pending());
    }
}

TEST_F(DialogTest, NestedAndUnmatchedModals)
{
    Demo outer;
    outer.nestedOnCheck = true;
    // Expectations can name a dialog by class, caption or template id. Both dialogs here are of
    // class Demo, so the outer one has to come first in the queue; the caption then picks out the
    // inner one.
    driver.ExpectDialog(RUNTIME_CLASS(Demo),
                        [](CDialog& d)
                        {
                            ui::test::Click(GetDlgItem(d.m_hWnd, 1002)); // opens the nested dialog
                            // Reached only after the nested dialog has closed, so this Enter goes
                            // to the outer one.
                            ui::test::Key(VK_RETURN);
                        });
    driver.ExpectDialog(L"Nested",
                        [](CDialog& d)
                        {
                            EXPECT_EQ(200u, d.GetTemplateId());
                            ui::test::Key(VK_RETURN); // the focus is on the edit: the default button
                        });
    EXPECT_EQ(IDOK, outer.DoModal());
    EXPECT_EQ(IDOK, outer.nestedResult);

    ui::test::Driver strict; // a nested driver takes over while it lives
    strict.ExpectDialog(300, nullptr);
    Demo unexpected;
    EXPECT_EQ(IDCANCEL, unexpected.DoModal());
    // The failure lands in the driver that was in charge, not in the fixture's, so the check in
    // TearDown is not affected.
    ASSERT_EQ(1u, strict.Failures().size());
    EXPECT_NE(std::string::npos, strict.Failures()[0].find("unexpected dialog 100"));
}

TEST_F(DialogTest, FocusMessagesInOrderAndRefusals)
{
    struct Log : Recorder
    {
    };
    Recorder dlg;
    dlg.CreateEx(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr); // not shown
    struct Edit : CEdit
    {
        void OnSetFocus(CWnd* old) override
        {
            log->push_back("set " + std::to_string(GetDlgCtrlID()) + " from " +
                           std::to_string(old ? old->GetDlgCtrlID() : 0));
            CEdit::OnSetFocus(old);
        }
        void OnKillFocus(CWnd* next) override
        {
            log->push_back("kill " + std::to_string(GetDlgCtrlID()));
            CEdit::OnKillFocus(next);
        }
        std::vector<std::string>* log;
    } a, b;
    // Set before the edits can take the focus, since both handlers write through this pointer.
    a.log = b.log = &dlg.log;
    a.SubclassWindow(Control(dlg.m_hWnd, L"Edit", L"", 1, WS_TABSTOP));
    b.SubclassWindow(Control(dlg.m_hWnd, L"Edit", L"", 2, WS_TABSTOP));
    EXPECT_EQ(nullptr, a.SetFocus()); // a hidden dialog's controls take the focus
    dlg.log.clear();
    EXPECT_EQ(&a, b.SetFocus());
    // 512 is EN_KILLFOCUS and 256 is EN_SETFOCUS, sent to the parent. Each handler logs before it
    // calls its base, so its own line comes ahead of the notification, and the old control is
    // finished before the new one starts.
    EXPECT_EQ((std::vector<std::string>{"kill 1", "1:512", "set 2 from 1", "2:256"}), dlg.log);
    HWND hidden = Control(dlg.m_hWnd, L"Edit", L"", 3, 0);
    ShowWindow(hidden, SW_HIDE);
    HWND disabled = Control(dlg.m_hWnd, L"Edit", L"", 4, WS_DISABLED);
    // A refused SetFocus returns null and leaves the focus where it was, on edit 2.
    EXPECT_EQ(nullptr, SetFocus(hidden));
    EXPECT_EQ(nullptr, SetFocus(disabled));
    EXPECT_EQ(b.m_hWnd, GetFocus());
    dlg.DestroyWindow();
    EXPECT_EQ(nullptr, GetFocus());
}

namespace
{
// A dialog with: edit 1, hidden edit 2, disabled button 3, a child dialog holding edit 4, a
// multi-line edit 5 that wants every key, push button 6.
struct TabDialog : CDialog
{
    TabDialog()
    {
        CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr);
        Control(m_hWnd, L"Edit", L"abc", 1, WS_TABSTOP);
        ::ShowWindow(Control(m_hWnd, L"Edit", L"", 2, WS_TABSTOP), SW_HIDE);
        Control(m_hWnd, L"Button", L"", 3, WS_TABSTOP | WS_DISABLED);
        // WS_EX_CONTROLPARENT lets the Tab order go into this child dialog; the menu argument of a
        // child window carries its id, here 9.
        HWND inner = CreateWindowExW(WS_EX_CONTROLPARENT, L"#32770", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                                     m_hWnd, (HMENU)9, nullptr, nullptr);
        Control(inner, L"Edit", L"", 4, WS_TABSTOP);
        Control(m_hWnd, L"Edit", L"", 5, WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN);
        Control(m_hWnd, L"Button", L"", 6, WS_TABSTOP);
    }
    // Destroys the window while the object is still a TabDialog, so messages sent on the way still
    // find its OnCommand and a living vector.
    ~TabDialog() override { DestroyWindow(); }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // BN_CLICKED is 0, and so is the high word of the commands that Enter and Escape send, so
        // IDOK and IDCANCEL are recorded even though no such buttons exist. Notifications of the
        // edits have other codes and are left out. Returning TRUE without the base call keeps the
        // dialog open for the next key.
        if (HIWORD(wParam) == BN_CLICKED) commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    int Focused() const { return ::GetDlgCtrlID(::GetFocus()); }
    std::vector<int> commands;
};
} // namespace

TEST_F(DialogTest, TabEnterAndEscape)
{
    TabDialog d;
    ::SetFocus(GetDlgItem(d.m_hWnd, 1));
    std::vector<int> walk;
    for (int i = 0; i < 4; ++i)
    {
        ui::test::Key(VK_TAB);
        walk.push_back(d.Focused());
    }
    EXPECT_EQ((std::vector<int>{4, 5, 6, 1}), walk); // skips hidden and disabled, enters, wraps
    DWORD a = 0, b = 0;
    SendDlgItemMessageW(d.m_hWnd, 1, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    EXPECT_EQ(0u, a); // reaching an edit selects all of it
    EXPECT_EQ(3u, b);
    ui::test::Key(VK_TAB, true);
    EXPECT_EQ(6, d.Focused());
    EXPECT_EQ(0, GetKeyState(VK_SHIFT) & 0x8000);

    ui::test::Key(VK_RETURN); // the focused push button
    ui::SetKeyDown(VK_SHIFT, false);
    ::SetFocus(GetDlgItem(d.m_hWnd, 1));
    ui::test::Key(VK_RETURN); // else the default id
    ui::test::Key(VK_ESCAPE);
    SendMessageW(d.m_hWnd, WM_CLOSE, 0, 0);
    // In order: Enter on button 6, Enter in edit 1, Escape, and WM_CLOSE, which arrives as
    // IDCANCEL too.
    EXPECT_EQ((std::vector<int>{6, IDOK, IDCANCEL, IDCANCEL}), d.commands);
    d.commands.clear();
    ::SetFocus(GetDlgItem(d.m_hWnd, 5)); // DLGC_WANTALLKEYS: the edit takes Enter and Tab
    ui::test::Key(VK_RETURN);
    EXPECT_EQ(5, d.Focused());
    EXPECT_TRUE(d.commands.empty());
    EXPECT_EQ(L"\r\n", Text(GetDlgItem(d.m_hWnd, 5)));
    // With FALSE in lParam, a wParam of 0 means the next control in Tab order, not a window
    // handle.
    SendMessageW(d.m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(6, d.Focused());
}

namespace
{
// Template 400: edit 1001 (focused first), button 1025, OK and Cancel; records the buttons pressed.
struct DefaultButtonDialog : CDialog
{
    DefaultButtonDialog() : CDialog(400) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Comes after the base call, so that it overrides the default button taken from the
        // template.
        if (setDefId) SetDefID(setDefId);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED) commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    UINT setDefId = 0;
    std::vector<int> commands;
};
} // namespace

// The template's first default push button is the default until SetDefID changes it (a control
// whose style only shares the bit is none); Enter presses it, hidden or not, IDOK when there is
// none, and nothing when it is disabled.
TEST_F(DialogTest, EnterPressesTheTemplatesDefaultButton)
{
    const DWORD push = BS_PUSHBUTTON, def = BS_DEFPUSHBUTTON, shown = WS_VISIBLE;
    const DWORD other = 1025;
    // defId is what GetDefID returns: the button's id in the low word and DC_HASDEFID in the high
    // word, or 0 without a default. Button 1025 does not end the dialog, so Escape follows and
    // IDCANCEL is the result. In the last case ES_CENTER is 1, the same value as BS_DEFPUSHBUTTON,
    // and BS_AUTOCHECKBOX is 3, which contains that bit; neither may count as a default.
    const struct
    {
        const char* name;
        DWORD editStyle, otherStyle, okStyle;
        UINT setDefId;
        DWORD defId;
        std::vector<int> commands; // Enter, then Escape when the dialog is still open
        INT_PTR result;
    } cases[] = {
        {"no default", 0, push | shown, push, 0, 0, {IDOK}, IDOK},
        {"default OK", 0, push | shown, def, 0, MAKELONG(IDOK, DC_HASDEFID), {IDOK}, IDOK},
        {"default other button",
         0,
         def | shown,
         push,
         0,
         MAKELONG(other, DC_HASDEFID),
         {1025, IDCANCEL},
         IDCANCEL},
        {"hidden default", 0, def, push, 0, MAKELONG(other, DC_HASDEFID), {1025, IDCANCEL}, IDCANCEL},
        {"disabled default",
         0,
         def | shown | WS_DISABLED,
         push,
         0,
         MAKELONG(other, DC_HASDEFID),
         {IDCANCEL},
         IDCANCEL},
        {"the first of two defaults",
         0,
         def,
         def,
         0,
         MAKELONG(other, DC_HASDEFID),
         {1025, IDCANCEL},
         IDCANCEL},
        {"SetDefID over the hidden default", 0, def, push, IDOK, MAKELONG(IDOK, DC_HASDEFID), {IDOK}, IDOK},
        {"SetDefID over OK",
         0,
         push | shown,
         def,
         other,
         MAKELONG(other, DC_HASDEFID),
         {1025, IDCANCEL},
         IDCANCEL},
        {"look-alike styles", ES_CENTER, BS_AUTOCHECKBOX | shown, push, 0, 0, {IDOK}, IDOK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ui::DialogTemplate t;
        t.id = 400;
        t.caption = L"Default";
        t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        t.rect = {0, 0, 200, 80};
        // Button 1025 is built without Item, which would add WS_VISIBLE and spoil the hidden
        // cases.
        t.items = {Item(L"Edit", L"", 1001, c.editStyle | WS_TABSTOP, {10, 10, 50, 12}),
                   ui::DialogItem{L"Button", L"DEF", 1025, c.otherStyle, 0, RECT{10, 30, 20, 14}},
                   Item(L"Button", L"OK", IDOK, c.okStyle | WS_TABSTOP, {80, 60, 50, 14}),
                   Item(L"Button", L"Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {140, 60, 50, 14})};
        // Every case registers id 400 again under the same module, so the newest template has to
        // win over the one of the case before.
        ui::RegisterDialogTemplates(kModule, &t, 1);
        DefaultButtonDialog dlg;
        dlg.setDefId = c.setDefId;
        // A start value that no case expects, so a callback that never ran cannot pass for a
        // dialog without a default.
        DWORD defId = 0xFFFFFFFF;
        driver.ExpectDialog(400,
                            [&](CDialog& d)
                            {
                                EXPECT_EQ(1001, ::GetDlgCtrlID(GetFocus()));
                                defId = d.GetDefID();
                                ui::test::Key(VK_RETURN);
                                // A dialog that Enter has ended is no longer visible; a second key
                                // is sent only to one still open.
                                if (IsWindowVisible(d.m_hWnd)) ui::test::Key(VK_ESCAPE);
                            });
        EXPECT_EQ(c.result, dlg.DoModal());
        EXPECT_EQ(c.defId, defId);
        EXPECT_EQ(c.commands, dlg.commands);
    }
}

TEST_F(DialogTest, ShiftIsDownDuringAShiftKey)
{
    // Asking for all keys brings Tab to OnKeyDown instead of moving the focus. The edit is
    // declared before the dialog, so it outlives the window it is attached to.
    struct Edit : CEdit
    {
        void OnKeyDown(UINT, UINT, UINT) override { shift = GetKeyState(VK_SHIFT) < 0; }
        UINT OnGetDlgCode() override { return DLGC_WANTALLKEYS; }
        bool shift = false;
    } edit;
    TabDialog d;
    edit.SubclassWindow(GetDlgItem(d.m_hWnd, 1));
    ::SetFocus(edit.m_hWnd);
    ui::test::Key(VK_TAB, true);
    EXPECT_TRUE(edit.shift);
    EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0);
}

TEST_F(DialogTest, TemplatesFromTheResourceStackFirst)
{
    HINSTANCE from = nullptr;
    const ui::DialogTemplate* t = ui::FindDialogTemplate(100, &from);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(kModule, from); // attach order
    // A pushed handle is searched before the registered modules, and popping it restores the plain
    // order.
    acDocManager->pushResourceHandle(kOther);
    EXPECT_EQ(1, acDocManager->resourceHandleDepth());
    EXPECT_EQ(L"Other module", ui::FindDialogTemplate(100, &from)->caption);
    EXPECT_EQ(L"Nested", ui::FindDialogTemplate(200)->caption); // not there: the modules in order
    acDocManager->popResourceHandle();
    EXPECT_EQ(0, acDocManager->resourceHandleDepth());
    EXPECT_EQ(nullptr, ui::FindDialogTemplate(12345));
}

TEST_F(DialogTest, MessageBoxesAndDialogsMarkedAsOne)
{
    driver.ExpectMessageBox(IDNO);
    EXPECT_EQ(IDNO, MessageBoxW(nullptr, L"?", L"Q", MB_YESNO));
    EXPECT_EQ(IDYES, MessageBoxW(nullptr, L"?", L"Q", MB_YESNO)); // nothing left: the default

    Demo box;
    ui::MarkAsMessageBox(&box, {IDOK, IDCANCEL});
    driver.ExpectMessageBox(IDCANCEL);
    EXPECT_EQ(IDCANCEL, box.DoModal());
    Demo byEnter;
    ui::MarkAsMessageBox(&byEnter, {IDOK, IDCANCEL});
    // With nothing queued, a dialog marked as a message box ends with IDOK, the first of its
    // answers, where an unmarked Demo gets IDCANCEL.
    EXPECT_EQ(IDOK, byEnter.DoModal());
}

TEST_F(DialogTest, ScriptLinesDriveNestedDialogsAndMessageBoxes)
{
    host::ScriptDriver script;
    ui::SetDriver(&script);
    host::InputQueue& input = host::Input();
    input.Clear();
    // Lines are used up from the front. The outer dialog takes the first three, and its click
    // opens the nested one, which takes the next two; the following ok then closes the outer one.
    // NEXT is no answer, so it holds back the two lines behind it.
    for (const wchar_t* line : {L"dialog Demo", L"type 1001 \"4\"", L"click 1002", L"dialog \"Nested\"",
                                L"cancel", L"ok", L"msgbox no", L"NEXT", L"dialog 100", L"ok"})
        input.Push(line, 1);
    Demo outer;
    outer.nestedOnCheck = true;
    EXPECT_EQ(IDOK, outer.DoModal());
    EXPECT_EQ(IDCANCEL, outer.nestedResult);
    EXPECT_EQ(CString(L"4"), outer.m_text); // the first edit came focused with all selected
    EXPECT_EQ(IDNO, MessageBoxW(nullptr, L"?", L"Q", MB_YESNO));
    EXPECT_EQ(IDYES, MessageBoxW(nullptr, L"?", L"Q", MB_YESNO)); // no msgbox line: the default
    // A dialog meeting a line that is no answer gets Cancel and leaves the line.
    Demo other;
    EXPECT_EQ(IDCANCEL, other.DoModal());
    ASSERT_NE(nullptr, input.Front());
    EXPECT_EQ(L"NEXT", input.Front()->text);
    EXPECT_FALSE(input.Failed());
    // The script driver is a local of this test, so the fixture's driver is put back before it
    // goes.
    ui::SetDriver(&driver);
    input.Clear();
}

TEST_F(DialogTest, ModelessDialogLivesUntilDestroyed)
{
    struct Modeless : Demo
    {
        explicit Modeless(int* gone) : gone(gone) {}
        void OnOK() override
        {
            if (UpdateData(TRUE)) DestroyWindow();
        }
        void PostNcDestroy() override
        {
            // The count lives outside the object, which deletes itself here. It therefore has to
            // come from new, and the test uses only the window handle and the counter after the
            // click that closes it.
            ++*gone;
            delete this;
        }
        int* gone;
    };
    int gone = 0;
    auto* dlg = new Modeless(&gone);
    ASSERT_TRUE(dlg->Create(100));
    EXPECT_EQ(1, dlg->inits);
    EXPECT_FALSE(dlg->IsModal());
    HWND window = dlg->m_hWnd;
    ui::test::ReplaceText(GetDlgItem(window, 1001), L"8");
    ui::test::Click(GetDlgItem(window, IDOK)); // a hidden window takes no click
    EXPECT_TRUE(IsWindow(window));
    // The template has no WS_VISIBLE and Create does not show the window, so it is shown here
    // before the second click.
    ShowWindow(window, SW_SHOW);
    ui::test::Click(GetDlgItem(window, IDOK));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(1, gone);
}

} // namespace DialogTests
