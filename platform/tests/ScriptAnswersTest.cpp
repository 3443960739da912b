/*
 * Feeds script lines into the shared queue host::Input() and checks what dialogs, menus, message
 * boxes and file choices make of them. The main fixture registers dialog template 400 and installs
 * a host::ScriptDriver; a test pushes its lines first and only then runs the dialog or menu that
 * takes them. After that it compares three things: what the caller got, the recorded failure with
 * its line number, and the lines still queued. The queue and the driver outlive a single test, so
 * both are reset around each one. The broader tests gather their results as one text and hand it
 * to uzorak::Proveri with the path of a sample file, while the file loading and word splitting
 * tests work without a dialog.
 */
#include "testkit/TempFolderTest.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/UiFixture.h"
#include "testkit/Uzorak.h"
#include "host/ColorIndex.h"
#include "host/ScriptInput.h"
#include "os/Clock.h"
#include "ui/CColorDialog.h"
#include "ui/CFileDialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Menu.h"
#include "ui/Print.h"
#include "ui/TreeView.h"
#include "ui/UpDown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace ScriptAnswersTests
{
using namespace uitest;

namespace
{
// A made-up handle that serves here only as the key under which templates are registered, so
// TearDown can drop them again by the same value.
HINSTANCE const kModule = (HINSTANCE)0x5300;

// Template 400: an edit 1001 with the up-down 1002 beside it, a tree 1003, a combo box 1004, a
// list box 1005.
class Controls : public CDialog
{
public:
    Controls() : CDialog(400) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The position starts at 5 in a range of 0 to 10, so a single step in either direction has
        // room and shows up in the value read at OK.
        SendDlgItemMessageW(m_hWnd, 1002, UDM_SETRANGE32, 0, 10);
        SendDlgItemMessageW(m_hWnd, 1002, UDM_SETPOS32, 0, 5);
        HWND tree = ::GetDlgItem(m_hWnd, 1003);
        // Builds two roots with one child each. From top to bottom the items are Temelj 0, Sipke
        // 1, Zid 2 and Sipke 3, and the tests' item numbers rest on this order. The child text
        // occurs twice, so Sipke alone does not tell the two apart.
        for (const wchar_t* text : {L"Temelj", L"Zid"})
        {
            TVINSERTSTRUCTW is{};
            is.hParent = TVI_ROOT;
            is.hInsertAfter = TVI_LAST;
            is.item.mask = TVIF_TEXT;
            // The struct's text pointer is not const because the same struct also serves to read
            // items back; an insert only reads from it.
            is.item.pszText = const_cast<wchar_t*>(text);
            HTREEITEM parent = (HTREEITEM)::SendMessageW(tree, TVM_INSERTITEMW, 0, (LPARAM)&is);
            // The child can only be filled in now, since its parent is the handle that the first
            // insert returned. The same struct is used again with the parent and the text
            // replaced.
            is.hParent = parent;
            is.item.pszText = const_cast<wchar_t*>(L"Sipke");
            ::SendMessageW(tree, TVM_INSERTITEMW, 0, (LPARAM)&is);
        }
        SendDlgItemMessageW(m_hWnd, 1004, CB_ADDSTRING, 0, (LPARAM)L"Beton");
        for (const wchar_t* text : {L"Temelj", L"Greda"})
            SendDlgItemMessageW(m_hWnd, 1005, LB_ADDSTRING, 0, (LPARAM)text);
        return TRUE;
    }
    void OnOK() override
    {
        // The controls are read before CDialog::OnOK, because their windows are gone once DoModal
        // returns; the three fields carry the values out to the test.
        position = (int)SendDlgItemMessageW(m_hWnd, 1002, UDM_GETPOS32, 0, 0);
        HWND tree = ::GetDlgItem(m_hWnd, 1003);
        HTREEITEM caret = (HTREEITEM)::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
        std::vector<HTREEITEM> items = ui::TreeItems(tree);
        // Turns the selected item's handle into its place in the list from ui::TreeItems. A handle
        // that is not in the list gives the number of items, not -1.
        selected = (int)(std::find(items.begin(), items.end(), caret) - items.begin());
        listed = (int)SendDlgItemMessageW(m_hWnd, 1005, LB_GETCURSEL, 0, 0);
        CDialog::OnOK();
    }
    // All three stay at -1 when the dialog ends without OnOK, which tells a cancelled dialog from
    // one whose first item, number 0, was chosen.
    int position = -1;
    int selected = -1;
    int listed = -1;
};

// The edit control 1001 of template 400, subclassed: it logs the mouse and the timer.
class MouseLog : public CWnd
{
public:
    // Each mouse handler adds one entry made of a name, the flags in decimal and the point, so a
    // left press at 5,6 reads "ldown 1 5,6". Right and middle releases have no handler here and so
    // leave no entry.
    void OnLButtonDown(UINT flags, CPoint p) override { Log(L"ldown", flags, p); }
    void OnLButtonUp(UINT flags, CPoint p) override { Log(L"lup", flags, p); }
    void OnRButtonDown(UINT flags, CPoint p) override { Log(L"rdown", flags, p); }
    void OnMButtonDown(UINT flags, CPoint p) override { Log(L"mdown", flags, p); }
    void OnMouseMove(UINT flags, CPoint p) override { Log(L"move", flags, p); }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screen) override
    {
        // A wheel message carries its point in screen coordinates, unlike the button and move
        // messages. It is converted so that every logged point is relative to the control.
        ScreenToClient(&screen);
        Log(L"wheel" + std::to_wstring(delta), flags, screen);
        return TRUE;
    }
    // Only the timer set by MouseDialog counts; a tick with another id, such as one of the
    // control's own, is ignored.
    void OnTimer(UINT_PTR id) override { ticks += id == 9009 ? 1 : 0; }
    void Log(const std::wstring& what, UINT flags, CPoint p)
    {
        log.push_back(what + L" " + std::to_wstring(flags) + L" " + std::to_wstring(p.x) + L"," +
                      std::to_wstring(p.y));
    }
    std::vector<std::wstring> log;
    int ticks = 0;
};

// Puts a MouseLog in place of the plain edit of template 400. The log belongs to the dialog
// object, so a test can still read it after DoModal has returned and the window is gone.
class MouseDialog : public CDialog
{
public:
    MouseDialog() : CDialog(400) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The subclassing must come before the timer: it is what gives the edit object its window,
        // and SetTimer needs that window.
        edit.SubclassDlgItem(1001, this);
        edit.SetTimer(9009, 100, nullptr);
        return TRUE;
    }
    MouseLog edit;
};

class ScriptAnswersTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ui::DialogTemplate t;
        t.id = 400;
        t.caption = L"Kontrole";
        t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        t.rect = {0, 0, 200, 120};
        // Every control is made visible and a tab stop here, so the table below states only the
        // styles that differ.
        auto item = [](const wchar_t* cls, int id, DWORD style, RECT r)
        { return ui::DialogItem{cls, L"", id, style | WS_VISIBLE | WS_TABSTOP, 0, r}; };
        // The order counts: UDS_AUTOBUDDY makes the up-down take the window just before it as its
        // buddy, so 1002 must directly follow the edit 1001.
        t.items = {item(L"Edit", 1001, 0, {10, 10, 60, 12}),
                   item(L"msctls_updown32", 1002, UDS_AUTOBUDDY | UDS_ALIGNRIGHT, {0, 0, 5, 5}),
                   item(L"SysTreeView32", 1003, TVS_HASLINES, {10, 30, 100, 60}),
                   item(L"ComboBox", 1004, CBS_DROPDOWNLIST, {120, 10, 60, 50}),
                   item(L"ListBox", 1005, LBS_NOTIFY, {120, 30, 60, 40}),
                   item(L"Button", IDOK, BS_DEFPUSHBUTTON, {120, 90, 50, 14})};
        ui::RegisterDialogTemplates(kModule, &t, 1);
        owner.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr);
        // From here on dialogs ask the script driver for their answers. The driver is a member of
        // the fixture and is passed by address, so it has to be taken out again before the fixture
        // ends.
        ui::SetDriver(&script);
        // The queue is shared by the whole process; lines or a failure left by an earlier test
        // would otherwise answer this one.
        host::Input().Clear();
    }
    void TearDown() override
    {
        // Taken out first, so that destroying the owner window and all later teardown no longer
        // reach the script.
        ui::SetDriver(nullptr);
        owner.DestroyWindow();
        ui::UnregisterDialogTemplates(kModule);
        host::Input().Clear();
        CTempFolderTest::TearDown();
    }
    void Push(std::initializer_list<const wchar_t*> lines)
    {
        int n = 1;
        for (const wchar_t* line : lines)
            host::Input().Push(line, n++);
    }
    // Gives the text of the next line without taking it, or a marker text when the queue is empty,
    // so a comparison fails readably and no null is followed.
    std::wstring Front() const { return host::Input().Front() ? host::Input().Front()->text : L"(empty)"; }
    // With TPM_RETURNCMD the call returns the id of the chosen item instead of sending a command
    // to the owner; 0 means that nothing was chosen.
    int Menu(HMENU menu) { return TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner.m_hWnd, nullptr); }

    host::ScriptDriver script;
    Recorder owner;
};
} // namespace

TEST_F(ScriptAnswersTest, SpinTreeAndListItemsInADialog)
{
    // One queue serves two dialogs in turn: the first "ok" ends the first dialog, and the second
    // "dialog 400" line answers the second DoModal. A quoted item is found by its text whatever
    // its case, while a bare number is a place counted from 0.
    Push({L"dialog 400", L"spin 1002 +1", L"spin 1002 +1", L"spin 1002 -1", L"item 1003 \"zid\"",
          L"item 1005 \"GREDA\"", L"ok", L"dialog 400", L"item 1003 3", L"item 1004 \"Beton\"",
          L"item 1005 0", L"ok"});
    Controls first, second;
    EXPECT_EQ(IDOK, first.DoModal());
    // 5 at the start, then +1, +1 and -1, makes 6.
    EXPECT_EQ(6, first.position);
    EXPECT_EQ(2, first.selected); // Temelj, Sipke, Zid, Sipke
    EXPECT_EQ(1, first.listed);
    EXPECT_EQ(IDOK, second.DoModal());
    // Item 3 is the child below Zid. Its text could not single it out, as the child below Temelj
    // reads the same.
    EXPECT_EQ(3, second.selected);
    EXPECT_EQ(0, second.listed);
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
}

TEST_F(ScriptAnswersTest, BadSpinAndTreeLinesStopTheScript)
{
    struct
    {
        const wchar_t* line;
        const wchar_t* failure;
    } const cases[] = {
        {L"spin 1002 +2", L"Script line 2: \"spin\" needs a control id and +1 or -1"},
        {L"spin 1002", L"Script line 2: \"spin\" needs a control id and +1 or -1"},
        {L"spin 1001 +1", L"Script line 2: control 1001 is no up-down control"},
        {L"item 1003 4", L"Script line 2: control 1003 has no item 4"},
        {L"item 1003 \"Ploca\"", L"Script line 2: control 1003 has no item Ploca"},
        {L"item 1005 2", L"Script line 2: control 1005 has no item 2"},
        {L"item 1005 -1", L"Script line 2: control 1005 has no item -1"},
        {L"item 1005 \"Gred\"", L"Script line 2: control 1005 has no item Gred"},
    };
    for (const auto& c : cases)
    {
        // Without this the lines and the failure of the case before would still be there when the
        // next one is checked.
        host::Input().Clear();
        Push({L"dialog 400", c.line, L"ok"});
        Controls dialog;
        // IDCANCEL shows that the bad line ended the dialog by itself; had the "ok" after it been
        // used, the answer would be IDOK.
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << os::WideToUtf8(c.line);
        EXPECT_EQ(c.failure, host::Input().Failure());
    }
}

// A control that is disabled or hidden takes no answer, and a line whose quote is not closed is
// none: either stops the script and cancels the dialog; the same answers to a control that is
// shown and enabled are taken.
TEST_F(ScriptAnswersTest, ADisabledOrHiddenControlOrAnOpenQuoteStopsTheScript)
{
    // The combo box disabled, the list box hidden.
    class Limited : public Controls
    {
    public:
        BOOL OnInitDialog() override
        {
            // The lists are filled first, so item 0 exists in both and the state of the control is
            // the only reason left to refuse the answer.
            Controls::OnInitDialog();
            ::EnableWindow(::GetDlgItem(m_hWnd, 1004), FALSE);
            ::ShowWindow(::GetDlgItem(m_hWnd, 1005), SW_HIDE);
            return TRUE;
        }
    };
    struct
    {
        const wchar_t* line;
        const wchar_t* failure; // empty: taken
    } const cases[] = {
        {L"item 1004 0", L"Script line 2: control 1004 is disabled or hidden"},
        {L"item 1005 0", L"Script line 2: control 1005 is disabled or hidden"},
        {L"item 1003 \"Zid", L"Script line 2: a quote is not closed"},
        {L"item 1003 \"Zid\"", L""},
        {L"item 1003 1", L""},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Push({L"dialog 400", c.line, L"ok"});
        Limited dialog;
        const bool taken = std::wstring(c.failure).empty();
        // The last two cases run on the same dialog, which shows that the limits on 1004 and 1005
        // do not spread to the tree 1003.
        EXPECT_EQ(taken ? IDOK : IDCANCEL, dialog.DoModal()) << os::WideToUtf8(c.line);
        EXPECT_EQ(c.failure, host::Input().Failure()) << os::WideToUtf8(c.line);
    }
}

TEST_F(ScriptAnswersTest, MenuColourAndIndexAnswers)
{
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 21, L"Jedan");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 22, L"Dva");
    // The lines are used up in the order of the calls below: two menus, two colour dialogs, two
    // index dialogs. "MENU" shows that the verb is read whatever its case.
    Push({L"menu 0", L"MENU none", L"rgb 255,128,0", L"rgb cancel", L"color 7", L"color cancel", L"NEXT"});
    // "menu 0" names the first item by its place, and the caller gets that item's id, 21. "menu
    // none" then gives 0, the same as a menu closed without a choice.
    EXPECT_EQ(21, Menu(menu));
    EXPECT_EQ(0, Menu(menu));
    CColorDialog colour;
    EXPECT_EQ(IDOK, colour.DoModal());
    EXPECT_EQ(RGB(255, 128, 0), colour.GetColor());
    EXPECT_EQ(IDCANCEL, colour.DoModal());
    // Starts away from 7, so the check shows that the answer was really written back.
    int index = 1;
    EXPECT_TRUE(acedSetColorDialog(index, false, 0));
    EXPECT_EQ(7, index);
    EXPECT_FALSE(acedSetColorDialog(index, false, 0));
    // A line of another kind is left for the command loop.
    EXPECT_EQ(0, Menu(menu));
    EXPECT_EQ(IDCANCEL, colour.DoModal());
    EXPECT_FALSE(acedSetColorDialog(index, true, 0));
    // A menu, a colour dialog and an index dialog have all met this line and been cancelled, yet
    // it is still at the front and no failure was recorded.
    EXPECT_EQ(L"NEXT", Front());
    EXPECT_FALSE(host::Input().Failed());
    DestroyMenu(menu);
}

TEST_F(ScriptAnswersTest, BadMenuAndColourLinesStopTheScript)
{
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 21, L"Jedan");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 22, L"Dva");
    // Item 1 exists but is greyed and item 2 is past the end; both get the same message, while -1
    // and a missing number are refused as badly formed. The three colour parts must stand together
    // without spaces, each of them present and at most 255.
    struct
    {
        const wchar_t* line;
        const wchar_t* failure;
    } const cases[] = {
        {L"menu 1", L"Script line 1: the menu has no item 1 that can be chosen"},
        {L"menu 2", L"Script line 1: the menu has no item 2 that can be chosen"},
        {L"menu -1", L"Script line 1: \"menu\" takes an item number from 0 or none"},
        {L"menu", L"Script line 1: \"menu\" takes an item number from 0 or none"},
        {L"rgb 1,2", L"Script line 1: \"rgb\" takes red,green,blue from 0 to 255 or cancel"},
        {L"rgb 1,2,256", L"Script line 1: \"rgb\" takes red,green,blue from 0 to 255 or cancel"},
        {L"rgb 1,,3", L"Script line 1: \"rgb\" takes red,green,blue from 0 to 255 or cancel"},
        {L"rgb 1, 2, 3", L"Script line 1: \"rgb\" takes red,green,blue from 0 to 255 or cancel"},
        {L"color 0", L"Script line 1: \"color\" takes an index from 1 to 255 or cancel"},
        {L"color 256", L"Script line 1: \"color\" takes an index from 1 to 255 or cancel"},
        {L"color \"7", L"Script line 1: a quote is not closed"},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Push({c.line});
        // The first three letters decide which of the three is asked, so that each line meets the
        // kind of question it is meant for; "color" lines take the last branch.
        std::wstring verb = std::wstring(c.line).substr(0, 3);
        CColorDialog colour(RGB(9, 9, 9));
        int index = 3;
        if (verb == L"men")
            EXPECT_EQ(0, Menu(menu));
        else if (verb == L"rgb")
            EXPECT_EQ(IDCANCEL, colour.DoModal());
        else
            EXPECT_FALSE(acedSetColorDialog(index, false, 0));
        // The colour and the index keep their starting values after a refused line. Both are
        // checked in every case, including those where only the other one, or the menu, was asked.
        EXPECT_EQ(RGB(9, 9, 9), colour.GetColor());
        EXPECT_EQ(3, index);
        EXPECT_EQ(c.failure, host::Input().Failure()) << os::WideToUtf8(c.line);
    }
    DestroyMenu(menu);
}

TEST_F(ScriptAnswersTest, FileAnswers)
{
    const std::wstring path = os::Utf8ToWide(Path("izvestaj.rtf"));
    // The path is quoted so that a space in the temporary folder's name cannot split it, and the 2
    // picks the second filter, counted from 1. The joined string is a temporary that lives to the
    // end of this statement, which covers the call to Push.
    Push({(L"file \"" + path + L"\" 2").c_str(), L"FILE cancel", L"file \"cancel\"", L"NEXT"});
    CFileDialog save(FALSE, L"rtf", L"staro.rtf", OFN_OVERWRITEPROMPT, L"RTF|*.rtf|Tekst|*.txt||");
    EXPECT_EQ(IDOK, save.DoModal());
    EXPECT_EQ(CString(path.c_str()), save.GetPathName());
    EXPECT_EQ(2u, save.m_ofn.nFilterIndex);
    CFileDialog cancelled(FALSE, nullptr, L"staro.rtf");
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    // Cancel leaves the name given to the constructor in place.
    EXPECT_EQ(CString(L"staro.rtf"), cancelled.GetPathName());
    EXPECT_EQ(IDOK, cancelled.DoModal()); // a quoted "cancel" is a file name
    EXPECT_EQ(CString(L"cancel"), cancelled.GetPathName());
    EXPECT_EQ(IDCANCEL, cancelled.DoModal()); // no file line: Cancel, the line stays
    EXPECT_EQ(L"NEXT", Front());
    EXPECT_FALSE(host::Input().Failed());

    // A bad file line fails and cancels the dialog at once: the line after it stays, the name too.
    for (const wchar_t* bad : {L"file", L"file \"a.rtf\" 0", L"file \"a.rtf\" 3", L"file a b c"})
    {
        host::Input().Clear();
        // The second line is a good answer on purpose: if the dialog went on reading after the bad
        // line, it would take this one and return IDOK.
        Push({bad, (L"file \"" + path + L"\"").c_str()});
        EXPECT_EQ(IDCANCEL, save.DoModal()) << os::WideToUtf8(bad);
        EXPECT_TRUE(host::Input().Failed()) << os::WideToUtf8(bad);
        EXPECT_EQ(L"file \"" + path + L"\"", Front()) << os::WideToUtf8(bad);
        // The name is still the one from the first successful run of this dialog object. The
        // filter list has two entries, which is why a filter number of 3 is among the bad lines.
        EXPECT_EQ(CString(path.c_str()), save.GetPathName()) << os::WideToUtf8(bad);
    }
    // Each round clears the queue, so this looks at the message of the last bad line only, "file a
    // b c".
    EXPECT_EQ(L"Script line 1: \"file\" needs a path and may have a filter number from 1, or takes cancel",
              host::Input().Failure());
}

// Several quoted names on a file line are typed into the name field each in its quotes: an open
// dialog that takes several files gets every one of them, in their order, the first included.
TEST_F(ScriptAnswersTest, AFileLineOfSeveralNamesSelectsEachOfThem)
{
    const std::string folder = Path("vise");
    std::filesystem::create_directories(folder);
    for (const char* ime : {"a.dxf", "b.dxf", "c.dxf"})
        WriteFile(folder + "/" + ime, "x");
    const std::wstring wfolder = os::Utf8ToWide(folder);
    // The names are given without an extension and out of alphabetical order, so the result shows
    // both that "dxf" is added to each and that the typed order is kept.
    Push({L"file \"c\" \"a\" \"b\""});
    std::vector<wchar_t> bafer(300, L'\0');
    CFileDialog open(TRUE, L"dxf", nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, L"DXF|*.dxf||");
    // The dialog's structure holds bare pointers, so the folder string and the buffer must both
    // outlive DoModal.
    open.m_ofn.lpstrInitialDir = wfolder.c_str();
    open.m_ofn.lpstrFile = bafer.data();
    open.m_ofn.nMaxFile = (DWORD)bafer.size();
    EXPECT_EQ(IDOK, open.DoModal());
    std::wstring delovi;
    // A multiple selection comes back as the folder followed by the names, each ended by a zero,
    // with one more zero at the very end. The loop steps from text to text and stops at the empty
    // one.
    for (const wchar_t* p = bafer.data(); *p; p += wcslen(p) + 1)
        delovi += std::wstring(p) + L"|";
    EXPECT_EQ(wfolder + L"|c.dxf|a.dxf|b.dxf|", delovi);
    EXPECT_FALSE(host::Input().Failed());
}

TEST_F(ScriptAnswersTest, MouseWheelAndWaitLinesDriveAControl)
{
    // The clock stands until the wait line moves it, however long the lines before it take.
    os::Clock::SetFake(true);
    // Covers each button, the ctrl and shift words, a drag, a wheel step and a wait in a single
    // dialog, so the log also shows that the lines run in order.
    Push({L"dialog 400", L"mouse 1001 5,6", L"mouse 1001 3,4 right ctrl", L"mouse 1001 7,8 right shift",
          L"mouse 1001 2,3 left ctrl shift", L"drag 1001 1,2 8,9 middle", L"wheel 1001 -120 ctrl",
          L"wait 1000", L"ok"});
    MouseDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    // The flags are the sum of left 1, right 2, shift 4, ctrl 8 and middle 16. Left with ctrl and
    // shift gives 13 on the press and 12 on the release, when the button itself no longer counts.
    // The wheel line names no point and is logged at 8,9, where the drag ended.
    EXPECT_EQ((std::vector<std::wstring>{L"ldown 1 5,6", L"lup 0 5,6", L"rdown 10 3,4", L"rdown 6 7,8",
                                         L"ldown 13 2,3", L"lup 12 2,3", L"mdown 16 1,2", L"move 16 8,9",
                                         L"wheel-120 8 8,9"}),
              dialog.edit.log);
    // The wait moves the clock by 1000 ms and the timer is set to 100 ms, which makes ten ticks.
    EXPECT_EQ(10, dialog.edit.ticks);
    // The clock setting is global, so later tests would run on a standing clock without this.
    os::Clock::SetFake(false);
}

TEST_F(ScriptAnswersTest, BadMouseLinesStopTheScript)
{
    // The expected texts are written once here because several cases share them; a change of
    // wording needs only one edit.
    const std::wstring mouse = L"Script line 2: \"mouse\" needs a control id and x,y, then left, right or "
                               L"middle, ctrl and shift if wanted";
    const std::wstring drag = L"Script line 2: \"drag\" needs a control id, x1,y1 and x2,y2, then left or "
                              L"middle and ctrl if wanted";
    const std::wstring wheel = L"Script line 2: \"wheel\" needs a control id and a step, then ctrl if wanted";
    const std::wstring wait = L"Script line 2: \"wait\" needs milliseconds from 0 to 3600000";
    // Words that are valid alone are refused in the wrong place: the button comes first, then
    // ctrl, then shift, each at most once. "drag" takes neither right nor shift, and "wheel" takes
    // no button. 3600001 is the first wait past the limit, and the line for control 1009 is well
    // formed, so only its id is refused.
    struct
    {
        const wchar_t* line;
        std::wstring failure;
    } const cases[] = {
        {L"mouse 1001", mouse},
        {L"mouse 1001 5", mouse},
        {L"mouse 1001 5,x", mouse},
        {L"mouse 1001 5,6 ctrl left", mouse},
        {L"mouse 1001 5,6 left left", mouse},
        {L"mouse 1001 5,6 shift ctrl", mouse},
        {L"mouse 1001 5,6 shift shift", mouse},
        {L"drag 1001 1,2 3,4 shift", drag},
        {L"wheel 1001 120 shift", wheel},
        {L"mouse 1009 5,6", L"Script line 2: dialog 400 \"Kontrole\" (CDialog) has no control 1009"},
        {L"drag 1001 1,2 3,4 right", drag},
        {L"drag 1001 1,2", drag},
        {L"wheel 1001", wheel},
        {L"wheel 1001 120 left", wheel},
        {L"wait -5", wait},
        {L"wait 3600001", wait},
        {L"wait", wait},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Push({L"dialog 400", c.line, L"ok"});
        MouseDialog dialog;
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << os::WideToUtf8(c.line);
        EXPECT_EQ(c.failure, host::Input().Failure()) << os::WideToUtf8(c.line);
        // The edit received no logged mouse message, so a line is refused before any part of it is
        // carried out.
        EXPECT_TRUE(dialog.edit.log.empty()) << os::WideToUtf8(c.line);
    }
}

class ScriptFileTest : public CTempFolderTest
{
};

// A script file's lines, numbered as they stand in the file: blank lines and comments are not
// queued, line ends of either kind and the spaces around a line go, a last line without its end
// counts, and a file that does not open queues nothing.
TEST_F(ScriptFileTest, LinesKeepTheirNumbers)
{
    const struct
    {
        std::string content;
        std::vector<std::pair<std::wstring, int>> lines;
    } kCases[] = {
        {"", {}},
        {"\n", {}},
        {"ZOOM", {{L"ZOOM", 1}}},
        {"ZOOM\n", {{L"ZOOM", 1}}},
        {"; a comment\n\n  LINE 0,0 \r\nSAVEAS a.dxf", {{L"LINE 0,0", 3}, {L"SAVEAS a.dxf", 4}}},
        {"\r\n\r\nA\r\n\r\n", {{L"A", 3}}},
        {"Text \xC5\xA0ipke\n\tB\t\n", {{L"Text \u0160ipke", 1}, {L"B", 2}}},
    };
    const std::string file = m_dir + "/script.scr";
    for (const auto& c : kCases)
    {
        // Binary mode keeps the line ends exactly as written in the table. The stream is a
        // temporary that closes at the end of the statement, so the file is complete before
        // LoadFile opens it, and each case overwrites the one before.
        std::ofstream(file, std::ios::binary) << c.content;
        host::InputQueue queue;
        ASSERT_TRUE(queue.LoadFile(os::Utf8ToWide(file))) << c.content;
        std::vector<std::pair<std::wstring, int>> got;
        // The line is copied out through Front before Pop takes it off the queue.
        for (; !queue.Empty(); queue.Pop())
            got.emplace_back(queue.Front()->text, queue.Front()->number);
        EXPECT_EQ(c.lines, got) << c.content;
    }
    host::InputQueue queue;
    EXPECT_FALSE(queue.LoadFile(os::Utf8ToWide(m_dir + "/none.scr")));
    EXPECT_TRUE(queue.Empty());
}

namespace
{
// Template 401 holds two pages of template 402 (an edit 1001 each), the second hidden, and an
// edit 1001 of its own that starts hidden too; 1002 is on the pages only.
class Pages : public CDialog
{
public:
    Pages() : CDialog(401) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Both pages come from the same template and so carry the same control ids; whether the
        // page is shown is all that tells them apart.
        shown.Create(402, this);
        hidden.Create(402, this);
        shown.ShowWindow(SW_SHOW);
        hidden.ShowWindow(SW_HIDE);
        return TRUE;
    }
    void OnOK() override
    {
        // Read while the windows still exist, before CDialog::OnOK. Each id is looked up in one
        // window only, so the result shows exactly which control was typed into.
        texts = {Text(shown, 1001), Text(hidden, 1001), Text(shown, 1003), Text(*this, 1003)};
        CDialog::OnOK();
    }
    static std::wstring Text(CWnd& page, int id)
    {
        // Zeroed, so a call that writes nothing yields an empty text. Text longer than 31
        // characters would be cut.
        wchar_t text[32] = {};
        ::GetWindowTextW(::GetDlgItem(page.m_hWnd, id), text, 32);
        return text;
    }
    CDialog shown{402}, hidden{402};
    // At OK: the shown and the hidden page's 1001, the shown page's and the dialog's 1003.
    std::vector<std::wstring> texts;
};
} // namespace

TEST_F(ScriptAnswersTest, ControlIdsReachTheShownPageOfADialogWithPages)
{
    ui::DialogTemplate frame;
    frame.id = 401;
    frame.caption = L"Strane";
    frame.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    frame.rect = {0, 0, 200, 120};
    // The frame has an edit 1003 and so does the page, while 1001 is on the page only and 1002 is
    // on neither. That gives one id for each case: found on the page, found twice, and not found.
    frame.items = {
        ui::DialogItem{
            L"Button", L"OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 0, {120, 90, 50, 14}},
        ui::DialogItem{L"Edit", L"", 1003, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {10, 90, 50, 12}}};
    ui::DialogTemplate page;
    page.id = 402;
    // A child style without caption lets the page sit inside the frame, and DS_CONTROL lets the
    // Tab key pass between the page's controls and the frame's.
    page.style = WS_CHILD | DS_CONTROL;
    page.rect = {0, 0, 100, 60};
    page.items = {ui::DialogItem{L"Edit", L"", 1001, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {5, 5, 60, 12}},
                  ui::DialogItem{L"Edit", L"", 1003, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {5, 25, 60, 12}}};
    ui::DialogTemplate both[] = {frame, page};
    // Registered under the same handle as template 400, so the fixture's TearDown removes these as
    // well.
    ui::RegisterDialogTemplates(kModule, both, 2);

    // 1001 is not on the frame, so "strana" goes to the shown page. 1003 is on both, and "okvir"
    // goes to the frame's own edit while the page's stays empty.
    Push({L"dialog 401", L"set 1001 \"strana\"", L"set 1003 \"okvir\"", L"ok"});
    Pages pages;
    EXPECT_EQ(IDOK, pages.DoModal());
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    // A hidden page is not searched; the dialog's own control comes first.
    EXPECT_EQ((std::vector<std::wstring>{L"strana", L"", L"", L"okvir"}), pages.texts);

    Push({L"dialog 401", L"set 1002 \"x\""});
    Pages other;
    other.DoModal();
    // The message names the outer dialog by template number, caption and class, even though its
    // pages were searched too.
    EXPECT_EQ(L"Script line 2: dialog 401 \"Strane\" (CDialog) has no control 1002", host::Input().Failure());
}
namespace
{
// Template 400 whose OK and Cancel write the dialog's whole state first.
class RecordedControls : public Controls
{
public:
    void OnOK() override
    {
        // Taken before the base handler ends the dialog, while the controls can still be read.
        state = stanje::Stanje(m_hWnd);
        Controls::OnOK();
    }
    void OnCancel() override
    {
        // Cancel records the state only; the spin, tree and list fields are set in OnOK and so
        // keep their -1.
        state = stanje::Stanje(m_hWnd);
        CDialog::OnCancel();
    }
    // Stays empty when the dialog ends without passing through either handler.
    std::vector<std::string> state;
};

std::string Utf8(const std::wstring& text)
{
    return os::WideToUtf8(text);
}

// The failure, if any, and the lines left in the queue.
std::string Outcome()
{
    // This empties the queue as it reports, so it must come last in a case. The failure is read
    // first, then the remaining lines are listed with their numbers, or "nothing" when there are
    // none.
    std::string r = host::Input().Failed() ? "  failed: " + Utf8(host::Input().Failure()) + "\n" : "";
    r += "  left:";
    if (host::Input().Empty()) r += " nothing";
    // Front is asked again after every Pop, and its null on an empty queue ends the loop.
    for (const host::InputLine* line = host::Input().Front(); line; line = host::Input().Front())
    {
        r += " [" + std::to_string(line->number) + "] " + Utf8(line->text);
        host::Input().Pop();
    }
    return r + "\n";
}
} // namespace

// Each script runs on template 400 from its dialog line on: the answer, the state at its end,
// the failure and the lines left.
TEST_F(ScriptAnswersTest, EveryDialogAnswerWithTheStateItLeaves)
{
    // The result text follows the order of this table, so adding, moving or changing a script also
    // changes what is compared with the sample. The last entry is empty: the dialog runs with no
    // line at all.
    const std::vector<std::vector<const wchar_t*>> scripts = {
        {L"dialog 400", L"set 1001 \"a b\"", L"ok"},
        {L"dialog 400", L"type 1001 xy", L"type 1001 z", L"OK"},
        {L"dialog 400", L"set 1001", L"ok"},
        {L"dialog 400", L"set 1001 a b", L"ok"},
        {L"dialog 400", L"set x y", L"ok"},
        {L"dialog 400", L"set 1009 y", L"ok"},
        {L"dialog 400", L"set 1001/5 y", L"ok"},
        {L"dialog 400", L"focus 1004", L"ok"},
        {L"dialog 400", L"focus 1004 1", L"ok"},
        {L"dialog 400", L"click 1"},
        {L"dialog 400", L"key tab", L"key SHIFT+TAB", L"key down", L"ok"},
        {L"dialog 400", L"key f1", L"ok"},
        {L"dialog 400", L"key", L"ok"},
        {L"dialog 400", L"item 1004 0", L"ok"},
        {L"dialog 400", L"item 1004 \"beton\"", L"ok"},
        {L"dialog 400", L"item 1004 1", L"ok"},
        {L"dialog 400", L"item 1005 \"Temelj\"", L"item 1005", L"ok"},
        {L"dialog 400", L"item 1003 \"sipke\"", L"ok"},
        {L"dialog 400", L"item 1003 0 1", L"ok"},
        {L"dialog 400", L"spin 1002 -1", L"spin 1002 -1", L"ok"},
        {L"dialog 400", L"spin 1002 +1 2", L"ok"},
        {L"dialog 400", L"end 7"},
        {L"dialog 400", L"end x"},
        {L"dialog 400", L"end"},
        {L"dialog 400", L"command 5"},
        {L"dialog 400", L"command x"},
        {L"dialog 400", L"cell 1001 0 0 x"},
        {L"dialog 400", L"cell 1003 0 0 x"},
        {L"dialog 400", L"rcell 1003 0 0"},
        {L"dialog 400", L"rcell 1003 0"},
        {L"dialog 400", L"png 1001"},
        {L"dialog 400", L"png 1009 a.png"},
        {L"dialog 400", L"set 1001 \"open", L"ok"},
        {L"dialog 400", L"set 1001 q", L"LINE 0,0", L"ok"},
        {L"dialog 400", L"set 1001 q"},
        {L"dialog 401", L"ok"},
        {L"dialog \"Kontrole\"", L"ok"},
        {L"dialog \"kontrole\"", L"ok"},
        {L"dialog CDialog", L"ok"},
        {L"dialog CWnd", L"ok"},
        {L"dialog Controls", L"ok"},
        {L"DIALOG 400", L"ok"},
        {L"dialog 400 400", L"ok"},
        {L"dialog", L"ok"},
        {L"dialog \"400", L"ok"},
        {L"LINE 0,0", L"ok"},
        {},
    };
    std::string r;
    for (const auto& script : scripts)
    {
        host::Input().Clear();
        int n = 1;
        for (const wchar_t* line : script)
            host::Input().Push(line, n++);
        r += "==";
        // The script is written out ahead of its result, so a difference from the sample can be
        // traced to the lines that caused it.
        for (const wchar_t* line : script)
            r += " [" + Utf8(line) + "]";
        RecordedControls dialog;
        const INT_PTR answer = dialog.DoModal();
        r += "\n  answer " + std::to_string((long long)answer) + " spin " + std::to_string(dialog.position) +
             " tree " + std::to_string(dialog.selected) + " list " + std::to_string(dialog.listed) + "\n";
        // Keeps only the edit, the combo box and the list box. The space after the id keeps a
        // longer number such as 10010 from matching; the up-down and the tree are reported through
        // the dialog's fields above.
        for (const std::string& line : dialog.state)
            if (line.rfind("1001 ", 0) == 0 || line.rfind("1004 ", 0) == 0 || line.rfind("1005 ", 0) == 0)
                r += "  " + line + "\n";
        r += Outcome();
    }
    uzorak::Proveri("platform/tests/uzorci/ScriptDialogAnswers.txt", r);
}

// The answers of message boxes, numbered message boxes, the colour dialogs and the printer
// dialog, each line alone: what the caller gets, the failure and the lines left.
TEST_F(ScriptAnswersTest, EveryOtherAnswerWithWhatTheCallerGets)
{
    std::string r;
    auto run = [&](const std::string& what, const wchar_t* line, const std::function<std::string()>& ask)
    {
        host::Input().Clear();
        // "NEXT" stands behind the line under test, so the report shows whether that line was used
        // up or left in place. A null line leaves the queue empty, which is the case of no script
        // at all.
        if (line) Push({line, L"NEXT"});
        // The question is asked before Outcome is called, since Outcome reads and empties what the
        // answer has left behind.
        const std::string answer = ask();
        r += what + " [" + (line ? Utf8(line) : "") + "]: " + answer + "\n" + Outcome();
    };
    // These cases call the driver's methods directly, so the result is the driver's own answer
    // without a real box behind it.
    for (const wchar_t* line :
         {L"msgbox ok", L"msgbox CANCEL", L"msgbox yes", L"msgbox no", L"msgbox abort", L"msgbox retry",
          L"msgbox ignore", L"msgbox 0", L"msgbox 12", L"msgbox 1234567890", L"msgbox maybe", L"msgbox",
          L"msgbox yes no", L"MSGBOX \"yes\"", L"menu 0", (const wchar_t*)nullptr})
        run("message box", line, [&] { return std::to_string(script.OnMessageBox(L"t", L"c", MB_YESNO)); });
    for (const wchar_t* line : {L"msgbox yes", L"msgbox ok", L"msgbox no", L"msgbox cancel", L"msgbox 3",
                                L"msgbox abort", L"msgbox 0"})
        run("numbered box", line, [&] { return std::to_string(script.OnNumberedMessageBox(L"c")); });
    for (const wchar_t* line : {L"rgb 0,0,0", L"rgb 255,255,255", L"rgb 1,2,3,4", L"rgb cancel",
                                L"rgb CANCEL", L"rgb ,2,3", L"rgb 1,2,3 4", L"rgb"})
        run("colour", line,
            [&]
            {
                // A starting value that no line here names, so 090909 in the report means the
                // colour was left alone. The hex digits come out blue first: RGB(255,128,0) would
                // print as 0080ff.
                COLORREF colour = RGB(9, 9, 9);
                const bool ok = script.OnColorDialog(colour);
                char b[32];
                std::snprintf(b, sizeof b, "%d %06lx", ok ? 1 : 0, (unsigned long)colour);
                return std::string(b);
            });
    // The same lines run with the flag off and on, so the sample shows side by side what it
    // changes, above all at 0, 256 and 257 around the plain range.
    for (bool meta : {false, true})
        for (const wchar_t* line : {L"color 0", L"color 1", L"color 255", L"color 256", L"color 257",
                                    L"color x", L"color cancel", L"color 5 6"})
            run(meta ? "index with by layer" : "index", line,
                [&]
                {
                    // -1 is named by no line here, so it marks an index that was not written.
                    int index = -1;
                    const bool ok = script.OnColorIndexDialog(index, meta);
                    return std::to_string(ok) + " " + std::to_string(index);
                });
    for (const wchar_t* line :
         {L"printer cancel", L"printer NONE", L"printer \"none\"", L"printer \"a.pdf\"",
          L"printer \"a.pdf\" 1,2,3.5,4", L"printer \"a.pdf\" 0,0,0,0", L"printer a.pdf", L"printer \"\"",
          L"printer \"a.pdf\" 1,2,3", L"printer \"a.pdf\" 1,2,3,4,5", L"printer \"a.pdf\" 1,2,.,4",
          L"printer \"a.pdf\" 1,2,3..5,4", L"printer \"a.pdf\" 1,-2,3,4",
          L"printer \"a.pdf\" 1,2,3,1234567890123", L"printer \"a.pdf\" 1,2,3,4 5", L"printer"})
        run("printer", line,
            [&]
            {
                ui::SPrinterProfile p;
                // The path and the top strip start with values that no line gives, so the report
                // shows which fields a refused or cancelled answer leaves as they were.
                p.path = L"old";
                p.top = 9;
                const bool ok = script.OnPrintDialog(p);
                char b[160];
                // %g drops trailing zeros, so 3.5 prints as 3.5 and 4 as 4. The buffer suits short
                // paths like those above; anything longer would be cut off by snprintf.
                std::snprintf(b, sizeof b, "%d connected %d path \"%s\" strips %g %g %g %g", ok ? 1 : 0,
                              p.connected ? 1 : 0, Utf8(p.path).c_str(), p.top, p.bottom, p.left, p.right);
                return std::string(b);
            });
    uzorak::Proveri("platform/tests/uzorci/ScriptOtherAnswers.txt", r);
}

// Lines split into words, trimmed and queued.
TEST(ScriptWords, LinesSplitTrimmedAndQueued)
{
    std::string r;
    for (const wchar_t* line : {L"", L"   ", L"a", L"  a  b\tc ", L"\"a b\" c", L"a\"b c", L"\"\"",
                                L"\"a\"\"b\"", L"x \"open", L"\"", L"a\u00a0b"})
    {
        // Both lists start with an old entry, so the report shows whether SplitWords replaces what
        // it is given or adds to it.
        std::vector<std::wstring> words{L"old"};
        std::vector<bool> quoted{true};
        const bool ok = host::SplitWords(line, words, &quoted);
        r += "[" + Utf8(line) + "] " + (ok ? "ok" : "unclosed") + ":";
        // Words that were in quotes are marked with q. The size check keeps the loop in range even
        // if the two lists came back with different lengths.
        for (size_t i = 0; i < words.size(); ++i)
            r += " <" + Utf8(words[i]) + ">" + (i < quoted.size() && quoted[i] ? "q" : "");
        r += " trimmed <" + Utf8(host::Trim(line)) + ">\n";
    }
    host::InputQueue queue;
    // All are pushed with the number 7: the number comes from the caller and is not counted by the
    // queue. The lines mix spaces, blanks, comments, a line end and a semicolon inside a word.
    for (const wchar_t* line : {L"  ZOOM  ", L"", L" ; note", L";", L"\tLINE\r\n", L"a;b"})
        queue.Push(line, 7);
    r += "queued:";
    for (; !queue.Empty(); queue.Pop())
        r += " [" + std::to_string(queue.Front()->number) + "] " + Utf8(queue.Front()->text);
    // The loop above has emptied the queue, so this calls Pop with nothing in it; the test relies
    // on that having no effect.
    queue.Pop();
    // Two failures in a row, so the sample records which of them Failure reports.
    queue.Fail(3, L"first");
    queue.Fail(4, L"second");
    r += "\nfailure: " + Utf8(queue.Failure()) + "\n";
    queue.Clear();
    r += std::string("cleared: ") + (queue.Failed() ? "failed" : "not failed") + "\n";
    uzorak::Proveri("platform/tests/uzorci/ScriptWords.txt", r);
}

} // namespace ScriptAnswersTests
