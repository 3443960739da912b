#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageManager.h"

#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "testkit/UiFixture.h"
#include "ui/CEdit.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <memory>

namespace PageManagerTests
{
namespace uit = ui::test;

namespace
{
HINSTANCE const kModule = (HINSTANCE)0x5700;
constexpr UINT kFrame = 700, kPageA = 701, kPageB = 702;
constexpr int kSingleLine = 1001, kMultiLine = 1002;

// Global, so it can still be read after a fixture is gone, as the check of the deletion order
// needs.
std::vector<std::string> gLog;

void Note(const std::string& what)
{
    gLog.push_back(what);
}

// The page's name (plain letters in these tests), "-" for none.
std::string Name(const CPage* page)
{
    if (!page) return "-";
    CString name = page->GetTreeItemName();
    return std::string(name.GetString(), name.GetString() + name.GetLength());
}

// The frame: OK and Cancel; page templates 701 (a single-line and a multi-line edit that wants
// Enter) and 702 (one edit).
void RegisterTemplates()
{
    auto item = [](const wchar_t* cls, int id, DWORD style, RECT r)
    { return ui::DialogItem{cls, L"", id, style | WS_VISIBLE | WS_TABSTOP, 0, r}; };
    ui::DialogTemplate frame;
    frame.id = kFrame;
    frame.caption = L"Frame";
    frame.style = WS_POPUP | WS_CAPTION;
    frame.rect = {0, 0, 300, 200};
    frame.items = {item(L"Button", IDOK, BS_DEFPUSHBUTTON, {200, 170, 40, 14}),
                   item(L"Button", IDCANCEL, BS_PUSHBUTTON, {250, 170, 40, 14})};
    ui::DialogTemplate a;
    a.id = kPageA;
    a.style = WS_CHILD | DS_CONTROL;
    a.rect = {0, 0, 150, 80};
    // ES_WANTRETURN makes this edit take Enter for itself, while the single-line one leaves the
    // key to the dialog.
    a.items = {item(L"Edit", kSingleLine, WS_BORDER, {5, 5, 80, 12}),
               item(L"Edit", kMultiLine, ES_MULTILINE | ES_WANTRETURN, {5, 25, 80, 40})};
    // A copy of the first template cut to its first control, so this dialog also has an edit with
    // the id kSingleLine.
    ui::DialogTemplate b = a;
    b.id = kPageB;
    b.items.resize(1);
    ui::DialogTemplate all[] = {frame, a, b};
    ui::RegisterDialogTemplates(kModule, all, 3);
}

class Frame : public CDialog, public APageFrameProvider
{
public:
    Frame() : CDialog(kFrame)
    {
        // The templates must be registered before Create, which looks one up by its id.
        RegisterTemplates();
        Create(kFrame);
        // The frame has to be on screen, because IsWindowVisible is false for a page dialog with a
        // hidden parent.
        ShowWindow(SW_SHOW);
    }
    // The frame is modeless, so no DoModal closes its window; it is done here.
    ~Frame() override { DestroyWindow(); }
    CRect GetPageFrame() const override { return CRect(10, 20, 210, 120); }
    // The base is not called, so Enter leaves only a log entry and the frame stays open for
    // further checks.
    void OnOK() override { Note("frame ok"); }
    void OnCancel() override { Note("frame cancel"); }
};

// Notes what the page dialog's window is told and the data it is bound to.
class PageDialog : public CPageDialog
{
public:
    PageDialog(UINT templateId, std::string name) : CPageDialog(templateId, nullptr), m_name(std::move(name))
    {
    }
    ~PageDialog() override { Note("delete dialog " + m_name); }
    int OnInitPageDialog() override
    {
        Note("init " + m_name);
        return 1;
    }
    void BindControlsToSources(bool bind, CPage* page) override
    {
        Note(std::string(bind ? "bind " : "unbind ") + Name(page));
    }
    // Notes the message before passing it on, so messages that the base class sends while handling
    // it come later in the log. For enable and show, a nonzero wParam means on.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ENABLE) Note((wParam ? "enable " : "disable ") + m_name);
        if (message == WM_SHOWWINDOW) Note((wParam ? "show " : "hide ") + m_name);
        if (message == WM_SETFOCUS) Note("focus " + m_name);
        return CPageDialog::WindowProc(message, wParam, lParam);
    }

private:
    std::string m_name;
};

class Page : public CPage
{
public:
    Page(const wchar_t* name, CPageDialog* dialog, int id) : CPage(name, dialog), m_id(id) {}
    // The name is still readable here, because the base part of the page is destroyed after this
    // body.
    ~Page() override { Note("delete page " + Name(this)); }
    EPageID GetPageID() const override { return EPageID(m_id); }

private:
    int m_id;
};

// An edit that notes the kill-focus messages it gets.
class NotingEdit : public CEdit
{
    // In a real loss of focus wParam is normally the window that gets the focus. An entry
    // "killfocus 0,0" therefore marks the message the manager sends itself to make the edit store
    // its text.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KILLFOCUS)
            Note("killfocus " + std::to_string(wParam) + "," + std::to_string(lParam));
        return CEdit::WindowProc(message, wParam, lParam);
    }
};

struct Clients : AAddPageNotificationClient, AAttributeChangeNotificationClient
{
    explicit Clients(std::string name) : name(std::move(name)) {}
    void PageAdded(CPage* page, CPage* parent) override
    {
        Note(name + " added " + Name(page) + " under " + Name(parent));
    }
    void AttributeChangedUsingGUI() override { Note(name + " changed"); }
    std::string name;
};

// A frame with its manager: dialog D (template 701) for pages A and B, dialog E (702) for C.
struct Fixture
{
    Fixture()
    {
        // The manager takes over the dialogs and pages created here and deletes them in its
        // destructor; the fixture's pointers only refer to them.
        d = new PageDialog(kPageA, "D");
        e = new PageDialog(kPageB, "E");
        manager.AddDialog(d);
        manager.AddDialog(e);
        manager.AddPage(a = new Page(L"A", d, 1), nullptr);
        // A is already in the manager by this line, as it must be to serve as a parent.
        manager.AddPage(b = new Page(L"B", d, 2), a);
        manager.AddPage(c = new Page(L"C", e, 3), nullptr);
        // Drops the entries about creating the dialogs, so a test sees only its own actions.
        gLog.clear();
    }
    // Shows page A with the focus in its single-line edit, and clears the log.
    void ShowAWithTheFocusIn(NotingEdit& edit)
    {
        manager.PageSelected(a, nullptr);
        // Subclassing needs D's window, which AddDialog has created; from here the edit's messages
        // pass through NotingEdit.
        edit.SubclassDlgItem(kSingleLine, d);
        uit::Focus(edit);
        gLog.clear();
    }
    // The entries of the log that start with the text.
    static std::vector<std::string> Only(const std::string& prefix)
    {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, so the prefix "bind" does not pick up
        // "unbind A".
        for (const std::string& s : gLog)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    // Declared before the manager, so the manager goes first and deletes its dialogs while the
    // frame's window still exists.
    Frame frame;
    CPageManager manager{&frame};
    PageDialog *d, *e;
    Page *a, *b, *c;
};
} // namespace

TEST(PageManager, DialogsStartHiddenAtTheFrameAndPagesAreAnnounced)
{
    gLog.clear();
    Frame frame;
    CPageManager manager(&frame);
    Clients first("first"), second("second"), gone("gone");
    manager.RegisterAddPageNotification(&first, true);
    manager.RegisterAddPageNotification(&gone, true);
    manager.RegisterAddPageNotification(&second, true);
    // Removed from between the two others before any page is added: it must never appear in the
    // log, and its neighbours must keep their order.
    manager.RegisterAddPageNotification(&gone, false);
    manager.RegisterAddPageNotification(&gone, false); // not registered: nothing

    auto* d = new PageDialog(kPageA, "D");
    manager.AddDialog(d);
    EXPECT_EQ(d->GetDialogTemplateID(), kPageA);
    EXPECT_FALSE(d->IsWindowVisible());
    EXPECT_FALSE(d->IsWindowEnabled());
    CRect r;
    d->GetWindowRect(&r);
    // The window's rectangle is in screen coordinates and GetPageFrame's is relative to the client
    // area, so it is converted before comparing.
    frame.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(10, 20, 210, 120));

    Page* a = new Page(L"A", d, 17);
    // Has the same id as the first page on purpose: GetPage(17) must return the one added first,
    // and an unused id gives null.
    Page* b = new Page(L"B", d, 17);
    manager.AddPage(a, nullptr);
    manager.AddPage(b, a);
    EXPECT_EQ(manager.GetPage(CPage::EPageID(17)), a);
    EXPECT_EQ(manager.GetPage(CPage::EPageID(18)), nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"init D", "disable D", "first added A under -",
                                              "second added A under -", "first added B under A",
                                              "second added B under A"}));
    // Starts at a value other than -1, to show that the default GetSelectedMark does write to it.
    int mark = 5;
    EXPECT_EQ(a->GetSelectedMark(mark), 0);
    EXPECT_EQ(mark, -1);
    // The clients are declared after the manager and so die before it; they are taken out while
    // both are alive.
    manager.RegisterAddPageNotification(&first, false);
    manager.RegisterAddPageNotification(&second, false);
}

TEST(PageManager, SwitchShowsTheNewPageFirstUnlessReversed)
{
    for (int reverse : {0, 1})
    {
        Fixture f;
        f.manager.PostaviObrnutRedosledPozivaPriPromeniStrane(reverse);
        // Brings C on screen first; clearing the log then leaves only the switch from C to A to be
        // compared.
        f.manager.PageSelected(f.c, f.a);
        gLog.clear();
        f.manager.PageSelected(f.a, f.c);
        const std::vector<std::string> show{"enable D", "show D", "bind A", "focus D"};
        const std::vector<std::string> hide{"disable E", "hide E", "unbind C"};
        std::vector<std::string> expected = reverse ? hide : show;
        // With reverse 1 this gives disable E, hide E, unbind C, then enable D, show D, bind A,
        // focus D; with 0 the two halves change places. Both conditionals pick the same vector, so
        // the iterators belong together.
        expected.insert(expected.end(), (reverse ? show : hide).begin(), (reverse ? show : hide).end());
        // The dialog passes the focus to its first edit: keep only the dialogs' own steps.
        std::vector<std::string> steps;
        std::copy_if(gLog.begin(), gLog.end(), std::back_inserter(steps),
                     [](const std::string& s) { return s.rfind("killfocus", 0) != 0; });
        EXPECT_EQ(steps, expected) << reverse;
        EXPECT_TRUE(f.d->IsWindowVisible());
        EXPECT_FALSE(f.e->IsWindowVisible());
    }
}

TEST(PageManager, PagesOfOneDialogRebindItAfterTheFocusedEditStored)
{
    Fixture f;
    NotingEdit edit;
    f.ShowAWithTheFocusIn(edit);
    f.manager.PageSelected(f.b, f.a);
    ASSERT_FALSE(gLog.empty());
    // The edit is told to store first, while A is still bound; after the rebinding its text would
    // go to the wrong page.
    EXPECT_EQ(gLog.front(), "killfocus 0,0");
    EXPECT_EQ(Fixture::Only("bind"), std::vector<std::string>{"bind B"});
    EXPECT_EQ(Fixture::Only("unbind"), std::vector<std::string>{"unbind A"});
    // Pages on one dialog unbind before they bind, the opposite of the default order between two
    // dialogs.
    EXPECT_LT(std::find(gLog.begin(), gLog.end(), "unbind A"), std::find(gLog.begin(), gLog.end(), "bind B"));
    EXPECT_TRUE(f.d->IsWindowVisible());

    // The same page again: rebound, never hidden.
    uit::Focus(edit);
    gLog.clear();
    f.manager.PageSelected(f.b, f.b);
    EXPECT_EQ(gLog.front(), "killfocus 0,0");
    EXPECT_TRUE(Fixture::Only("hide").empty());
    EXPECT_TRUE(Fixture::Only("unbind").empty());
    EXPECT_EQ(Fixture::Only("bind"), std::vector<std::string>{"bind B"});
}

TEST(PageManager, ReportFormattingFrameNeverTakesTheSharedPath)
{
    Fixture f;
    // The title is the only difference from the setup of the test above, and it alone must keep
    // the manager off the path for shared dialogs.
    f.frame.SetWindowText(gPyLang.Do(L"Formatiranje izvestaja"));
    NotingEdit edit;
    f.ShowAWithTheFocusIn(edit);
    f.manager.PageSelected(f.b, f.a);
    // Shown first, then hidden: the one dialog ends hidden, and no edit was asked to store.
    EXPECT_EQ(Fixture::Only("bind"), std::vector<std::string>{"bind B"});
    EXPECT_EQ(Fixture::Only("unbind"), std::vector<std::string>{"unbind A"});
    EXPECT_LT(std::find(gLog.begin(), gLog.end(), "bind B"), std::find(gLog.begin(), gLog.end(), "unbind A"));
    EXPECT_FALSE(f.d->IsWindowVisible());
    EXPECT_NE(gLog.front(), "killfocus 0,0");
}

TEST(PageDialog, EscapeStaysInThePageAndEnterReachesTheFrameUnlessAnEditWantsIt)
{
    Fixture f;
    f.manager.PageSelected(f.a, nullptr);
    HWND single = GetDlgItem(f.d->m_hWnd, kSingleLine), multi = GetDlgItem(f.d->m_hWnd, kMultiLine);

    uit::Focus(single);
    uit::Key(VK_ESCAPE);
    // Escape must neither close the frame nor hide the page.
    EXPECT_TRUE(IsWindow(f.frame.m_hWnd));
    EXPECT_TRUE(f.d->IsWindowVisible());

    uit::Focus(multi);
    uit::Type(multi, L"x");
    uit::Key(VK_RETURN);
    CString text;
    CWnd::FromHandle(multi)->GetWindowText(text);
    EXPECT_EQ(std::wstring(text.GetString()), L"x\r\n");
    // The log has not been cleared since the fixture was built, so this covers Escape too: neither
    // key may have reached the frame, as "frame ok" or "frame cancel".
    EXPECT_TRUE(Fixture::Only("frame").empty());

    // The same key in the single-line edit must go through the page dialog to the frame's OK,
    // exactly once.
    uit::Focus(single);
    uit::Key(VK_RETURN);
    EXPECT_EQ(Fixture::Only("frame"), std::vector<std::string>{"frame ok"});
}

TEST(PageManager, AttributeChangesReachEveryClientInOrderAndPagesGoBeforeDialogs)
{
    // Declared outside the block, so the clients outlive the manager they are registered with.
    Clients first("first"), second("second");
    {
        Fixture f;
        f.manager.RegisterAttributeChangedNotification(&first, true);
        f.manager.RegisterAttributeChangedNotification(&second, true);
        // The change is reported on a dialog and reaches the clients through the manager it was
        // added to.
        f.e->MyAttributeChanged();
        EXPECT_EQ(gLog, (std::vector<std::string>{"first changed", "second changed"}));
        f.manager.RegisterAttributeChangedNotification(&first, false);
        f.d->MyAttributeChanged();
        EXPECT_EQ(gLog.back(), "second changed");
        // Two entries from the first change and one from the second, as only one client was left.
        EXPECT_EQ(gLog.size(), 3u);
        f.manager.RegisterAttributeChangedNotification(&second, false);
        gLog.clear();
    }
    // The manager is gone here. Pages must go first, in the order of adding, and the dialogs they
    // point to after them.
    EXPECT_EQ(Fixture::Only("delete"),
              (std::vector<std::string>{"delete page A", "delete page B", "delete page C", "delete dialog D",
                                        "delete dialog E"}));
}

// The DeathTest ending makes the test library run this suite before the others.
TEST(PageManagerDeathTest, ContractViolationsEndTheProgram)
{
    // The lambdas capture nothing, which is what lets them be stored as plain function pointers.
    // The expected text is a regular expression; [0-9]+ stands for the source line, so edits to
    // the sources do not break it.
    struct Case
    {
        const char* name;
        void (*run)();
        const char* expected;
    } cases[] = {
        {"null page",
         []
         {
             Frame frame;
             CPageManager(&frame).AddPage(nullptr, nullptr);
         },
         "ASSERT\\(pPage\\)\n\\[PageManager : [0-9]+\\]"},
        {"parent not added",
         []
         {
             Frame frame;
             CPageManager manager(&frame);
             Page parent(L"P", nullptr, 1);
             manager.AddPage(new Page(L"Q", nullptr, 2), &parent);
         },
         "ASSERT\\(bNasao\\)\n\\[PageManager : [0-9]+\\]"},
        {"null dialog",
         []
         {
             Frame frame;
             CPageManager(&frame).AddDialog(nullptr);
         },
         "ASSERT\\(pDlg\\)\n\\[PageManager : [0-9]+\\]"},
        {"default constructor", [] { std::unique_ptr<CObject>(RUNTIME_CLASS(CPageDialog)->CreateObject()); },
         "INTERNAL ERROR - PROGRAM TERMINATES\n\\[PageDialog : [0-9]+\\]\nCPageDialog def c-tor !"},
    };
    // EXPECT_EXIT runs each case in a child process, so its exit does not stop the test run. The
    // exit code and the error output both have to match.
    for (const Case& c : cases)
        EXPECT_EXIT(c.run(), testing::ExitedWithCode(kAssertExitCode), c.expected) << c.name;
}

} // namespace PageManagerTests
