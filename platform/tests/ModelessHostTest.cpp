// What the host offers modeless windows: the drawing's reactors told of modified and erased
// objects (also while reactors come and go), the lock of an object's document, the editor's
// reactors, transparent commands typed with an apostrophe, and the script's window blocks.
#include "host/AcDbLine.h"
#include "host/AcEditor.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/EdCommandStack.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "testkit/DodajUModel.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ModelessHostTests
{
namespace
{
struct SEvents : AcDbDatabaseReactor
{
    void objectModified(const AcDbDatabase* db, const AcDbObject* o) override
    {
        events.push_back(L"modified");
        EXPECT_EQ(db, o->database());
        // The object is open for notify: it can be read.
        AcDbObject* read = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(read, o->objectId(), AcDb::kForRead));
        if (read) read->close();
        if (removeOther) db_->removeReactor(removeOther);
    }
    void objectErased(const AcDbDatabase*, const AcDbObject*, bool erased) override
    {
        events.push_back(erased ? L"erased" : L"unerased");
    }
    std::vector<std::wstring> events;
    AcDbDatabase* db_ = nullptr;
    AcDbDatabaseReactor* removeOther = nullptr;
};

AcDbObjectId Line(AcDbDatabase& db)
{
    return DodajUModel(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
}

TEST(ModelessHostTest, DatabaseReactorsHearWritesAndErasesNotReads)
{
    AcDbDatabase db;
    const AcDbObjectId id = Line(db);
    SEvents first, second;
    first.db_ = second.db_ = &db;
    db.addReactor(&first);
    db.addReactor(&second);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    o->close();
    EXPECT_TRUE(first.events.empty());
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
    o->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
    EXPECT_EQ(Acad::eOk, o->erase());
    EXPECT_EQ(Acad::eOk, o->erase(false));
    o->close();
    const std::vector<std::wstring> expected{L"modified", L"erased", L"unerased", L"modified"};
    EXPECT_EQ(expected, first.events);
    EXPECT_EQ(expected, second.events);
    // A reactor removed by another while the change is told is not told any more.
    first.removeOther = &second;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
    o->close();
    EXPECT_EQ(5u, first.events.size());
    EXPECT_EQ(4u, second.events.size());
    db.removeReactor(&first);
}

// The host's frame is one window for the process: asked again it is the same; when its window
// has gone, the next ask makes it anew in the same frame.
TEST(ModelessHostTest, TheHostFrameComesBackAfterItsWindowIsGone)
{
    CWnd* frame = acedGetAcadFrame();
    ASSERT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(frame, acedGetAcadFrame());
    ::DestroyWindow(frame->m_hWnd);
    ASSERT_FALSE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(frame, acedGetAcadFrame());
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(frame->m_hWnd, adsw_acadMainWnd());
    EXPECT_TRUE(::IsWindowVisible(frame->m_hWnd));
}

class ModelessHostUiTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        acDocManager->refuseLocks(false);
        acDocManager->setNoDocument(false);
        acDocManager->unlockAfterCommand();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        host::Input().Clear();
    }
};

TEST_F(ModelessHostUiTest, ObjectLockTakesOnlyAFreeCurrentDocument)
{
    AcDbDatabase db, other;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const AcDbObjectId here = Line(db), there = Line(other);
    AcApDocument* doc = acDocManager->curDocument();
    const struct
    {
        const char* what;
        AcDbObjectId id;
        bool refuse, commandLock, noDocument;
        Acad::ErrorStatus status;
        AcAp::DocLockMode during;
    } cases[] = {
        {"free document", here, false, false, false, Acad::eOk, AcAp::kWrite},
        {"locked by the command", here, false, true, false, Acad::eOk, AcAp::kWrite},
        {"locked elsewhere", here, true, false, false, Acad::eLockViolation, AcAp::kNotLocked},
        {"object of another drawing", there, false, false, false, Acad::eNoDatabase, AcAp::kNotLocked},
        {"null id", AcDbObjectId(), false, false, false, Acad::eNoDatabase, AcAp::kNotLocked},
        {"no document", here, false, false, true, Acad::eNoDatabase, AcAp::kNotLocked},
    };
    for (const auto& c : cases)
    {
        acDocManager->refuseLocks(c.refuse);
        if (c.commandLock)
        {
            ASSERT_TRUE(acDocManager->lockForCommand(L"X"));
        }
        acDocManager->setNoDocument(c.noDocument);
        {
            AcAxDocLock lock(c.id);
            EXPECT_EQ(c.status, lock.lockStatus()) << c.what;
            EXPECT_EQ(c.during, doc->myLockMode()) << c.what;
        }
        // What it did not lock it leaves locked.
        EXPECT_EQ(c.commandLock ? AcAp::kWrite : AcAp::kNotLocked, doc->myLockMode()) << c.what;
        acDocManager->unlockAfterCommand();
        acDocManager->refuseLocks(false);
        acDocManager->setNoDocument(false);
    }
    EXPECT_EQ(&db, doc->database());
}

TEST_F(ModelessHostUiTest, EditorReactorsAndFrame)
{
    AcEditorReactor a, b;
    acedEditor->addReactor(&a);
    acedEditor->addReactor(&a);
    acedEditor->addReactor(&b);
    EXPECT_EQ((std::vector<AcEditorReactor*>{&a, &b}), acedEditor->reactors());
    acedEditor->removeReactor(&a);
    acedEditor->removeReactor(&b);
    EXPECT_TRUE(acedEditor->reactors().empty());
    const int posted = host::PostedCommandPrompts();
    acedPostCommandPrompt();
    EXPECT_EQ(posted + 1, host::PostedCommandPrompts());
    ASSERT_TRUE(::IsWindow(adsw_acadMainWnd()));
    EXPECT_EQ(acedGetAcadFrame()->m_hWnd, adsw_acadMainWnd());
}

int gnRuns = 0;
void CountRun()
{
    ++gnRuns;
}

TEST_F(ModelessHostUiTest, ApostropheRunsOnlyTransparentCommands)
{
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_EQ(Acad::eOk,
              stack->addCommand(L"MODELESS_T", L"PROZIRNA", L"PROZIRNA", ACRX_CMD_TRANSPARENT, CountRun));
    ASSERT_EQ(Acad::eOk, stack->addCommand(L"MODELESS_T", L"OBICNA", L"OBICNA", 0, CountRun));
    gnRuns = 0;
    EXPECT_TRUE(host::RunTypedCommand(L"'PROZIRNA"));
    EXPECT_TRUE(host::RunTypedCommand(L"PROZIRNA"));
    EXPECT_FALSE(host::RunTypedCommand(L"'OBICNA"));
    EXPECT_TRUE(host::RunTypedCommand(L"OBICNA"));
    EXPECT_FALSE(host::RunTypedCommand(L"'"));
    EXPECT_EQ(3, gnRuns);
    stack->removeGroup(L"MODELESS_T");
}

HINSTANCE const kModule = (HINSTANCE)0x5310;

// Template 410: a combo box 1004 and a button 1005 that sends a text to the drawing.
class Browser : public CDialog
{
public:
    Browser() : CDialog(410) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const wchar_t* t : {L"A", L"B"})
            SendDlgItemMessageW(m_hWnd, 1004, CB_ADDSTRING, 0, (LPARAM)t);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 1004 && HIWORD(wParam) == CBN_SELCHANGE)
            picked = (int)SendDlgItemMessageW(m_hWnd, 1004, CB_GETCURSEL, 0, 0);
        if (LOWORD(wParam) == 1005 && HIWORD(wParam) == BN_CLICKED)
            acDocManager->sendStringToExecute(acDocManager->curDocument(), L"'PROZIRNA ");
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnClose() override
    {
        ++closes;
        DestroyWindow();
    }
    int picked = -1, closes = 0;
};

std::vector<std::wstring> gSent;
void TakeSent()
{
    for (const std::wstring& s : acDocManager->takeSentStrings())
        gSent.push_back(s);
}

class WindowBlockTest : public ModelessHostUiTest
{
protected:
    void SetUp() override
    {
        ModelessHostUiTest::SetUp();
        ui::DialogTemplate t;
        t.id = 410;
        t.caption = L"Pregled";
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        t.rect = {0, 0, 120, 60};
        t.items = {ui::DialogItem{
                       L"ComboBox", L"", 1004, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, {5, 5, 80, 12}},
                   ui::DialogItem{L"Button", L"Uzmi", 1005, WS_VISIBLE | WS_TABSTOP, 0, {5, 25, 50, 14}}};
        ui::RegisterDialogTemplates(kModule, &t, 1);
        gSent.clear();
        acDocManager->takeSentStrings();
    }
    void TearDown() override
    {
        if (m_browser.m_hWnd) m_browser.DestroyWindow();
        ui::UnregisterDialogTemplates(kModule);
        ModelessHostUiTest::TearDown();
    }
    void Open()
    {
        ASSERT_TRUE(m_browser.Create(410));
        m_browser.ShowWindow(SW_SHOW);
    }
    // Runs the lines as a script whose first line is the window line.
    bool Run(std::initializer_list<const wchar_t*> lines)
    {
        host::InputQueue& input = host::Input();
        input.Clear();
        int n = 0;
        for (const wchar_t* l : lines)
            input.Push(l, ++n);
        const host::InputLine first = *input.Front();
        input.Pop();
        return host::RunWindowBlock(first, TakeSent);
    }
    Browser m_browser;
};

TEST_F(WindowBlockTest, AnswersGoToTheOpenWindowUntilCloseOrDone)
{
    Open();
    // By template id, caption and class; the texts sent run after each answer.
    EXPECT_TRUE(Run({L"window 410", L"item 1004 1", L"click 1005", L"done", L"NEXT"}));
    EXPECT_EQ(1, m_browser.picked);
    EXPECT_EQ((std::vector<std::wstring>{L"'PROZIRNA "}), gSent);
    EXPECT_EQ(L"NEXT", host::Input().Front()->text);
    EXPECT_TRUE(::IsWindow(m_browser.m_hWnd));
    EXPECT_TRUE(Run({L"window \"Pregled\"", L"item 1004 0", L"NEXT"}));
    EXPECT_EQ(0, m_browser.picked);
    EXPECT_EQ(L"NEXT", host::Input().Front()->text);
    EXPECT_TRUE(Run({L"window CDialog", L"close", L"NEXT"}));
    EXPECT_EQ(1, m_browser.closes);
    EXPECT_FALSE(m_browser.m_hWnd);
    EXPECT_EQ(L"NEXT", host::Input().Front()->text);
    EXPECT_FALSE(host::Input().Failed());
}

TEST_F(WindowBlockTest, WrongLinesStopTheScript)
{
    EXPECT_FALSE(Run({L"windows 410"}));
    EXPECT_FALSE(Run({L"SAVEAS a.dxf"}));
    const struct
    {
        std::vector<const wchar_t*> lines;
        bool open;
        const wchar_t* failure;
    } cases[] = {
        {{L"window 410"}, false, L"Script line 1: no window 410 is open"},
        {{L"window 411"}, true, L"Script line 1: no window 411 is open"},
        {{L"window"}, true, L"Script line 1: \"window\" needs a template id, a caption or a class"},
        {{L"window 410 411"}, true, L"Script line 1: \"window\" needs a template id, a caption or a class"},
        {{L"window \"Pregled"}, true, L"Script line 1: a quote is not closed"},
        {{L"window 410", L"close now"}, true, L"Script line 2: \"close\" takes nothing more"},
        {{L"window 410", L"done 1"}, true, L"Script line 2: \"done\" takes nothing more"},
        {{L"window 410", L"click 999"},
         true,
         L"Script line 2: dialog 410 \"Pregled\" (CDialog) has no control 999"},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        if (c.open && !m_browser.m_hWnd) Open();
        host::InputQueue& input = host::Input();
        int n = 0;
        for (const wchar_t* l : c.lines)
            input.Push(l, ++n);
        const host::InputLine first = *input.Front();
        input.Pop();
        EXPECT_TRUE(host::RunWindowBlock(first, nullptr)) << c.failure;
        EXPECT_EQ(std::wstring(c.failure), input.Failure());
        input.Clear();
    }
}
} // namespace
} // namespace ModelessHostTests
