// The command bar's core: dynamic pan and zoom commands, the typed line, the current context and
// the domain status.
#include "gfxcontext/CmndDomainStatus.h"
#include "gfxcontext/UniversalCursor.h"
#include "gfxcontext/tests/CmndBarTest.h"
#include "coresvc/Translator.h"
#include "ui/CClientDC.h"
#include "ui/StatusBar.h"
#include "ui/System.h"

#include <gtest/gtest.h>

namespace CmndBarTests
{
using namespace cmnd_preview;

TEST_F(CmndBarTest, DynamicCommandsPutThePromptAside)
{
    CCmndOption prompt;
    prompt.AddNewRequest(CCmndResult::rtPoint);
    bar->SetOption(&prompt);

    bar->SetDynamicZoomCommand(1);
    EXPECT_EQ(Option(), nullptr);
    // The bar holds the address of the caller's option, not a copy, so the very same prompt can be
    // brought back later.
    EXPECT_EQ(SavedOption(), &prompt);
    // A dynamic command counts as active although no command was started through the manager.
    EXPECT_TRUE(bar->IsCommandActive());

    // Pan while zoom runs: zoom goes, the prompt stays aside.
    bar->SetDynamicPanCommand(1);
    // The two commands exclude each other. When pan takes over, the current option is already
    // null, and that null must not overwrite the prompt that zoom has put aside.
    EXPECT_TRUE(bar->IsDynamicPanCommand());
    EXPECT_FALSE(bar->IsDynamicZoomCommand());
    EXPECT_EQ(Option(), nullptr);
    EXPECT_EQ(SavedOption(), &prompt);

    bar->SetDynamicPanCommand(0);
    EXPECT_FALSE(bar->IsDynamicPanCommand());
    // Ending the last dynamic command gives the prompt back and empties the saved place, so a
    // later pan or zoom can put a prompt aside again.
    EXPECT_EQ(Option(), &prompt);
    EXPECT_EQ(SavedOption(), nullptr);
    EXPECT_FALSE(bar->IsCommandActive());
}

TEST_F(CmndBarTest, BothDynamicCommandsDie)
{
    // The fixture forces a state that the public calls avoid, since starting one dynamic command
    // ends the other.
    BothDynamicCommands(1);
    // The pattern is a regular expression, so the brackets of the asserted condition are escaped.
    // The failing call runs in a child process and changes nothing here.
    EXPECT_DEATH(bar->SetDynamicPanCommand(0), "!\\(m_CmndDynPan && m_CmndDynZoom\\)");
    // The state was set in this process too and has to be cleared by hand before the fixture goes
    // on.
    BothDynamicCommands(0);
}

TEST_F(CmndBarTest, PointDefaultsMoveBetweenContextPlanes)
{
    extra = std::make_unique<Preview>(bar.get(), 300);
    Show(*extra, CMapping2d3d::PogledXZ, 5);
    extra->Paint();

    CCmndOption prompt;
    // The last argument 0 marks a picked point, which belongs to the plane of a view. With 1 the
    // point counts as typed in 3D, as in the last part of this test.
    CCmndResult picked = PointResult(CTacka(3, 4, 0), 0);
    prompt.SetDefault(picked);
    bar->SetOption(&prompt);

    // Plan (3, 4) is the model point (3, 4, 0); in the XZ plane at y = 5 it shows as (3, 0).
    bar->SetCurrentGfxContext(extra->gc.get());
    CCmndResult moved;
    CTacka p;
    // The bar rewrites the default inside the option itself, so the converted point is read back
    // from the prompt and not from the bar.
    ASSERT_TRUE(prompt.GetDefault(moved));
    ASSERT_TRUE(moved.GetResult(p));
    EXPECT_NEAR(p.GetX(), 3, 1e-9);
    EXPECT_NEAR(p.GetY(), 0, 1e-9);
    EXPECT_NEAR(p.GetZ(), 0, 1e-9);
    EXPECT_EQ(bar->GetCurrentGfxContext(), extra->gc.get());

    // Back: (3, 0) in XZ is (3, 5, 0), in plan (3, 5).
    bar->SetPreviousGfxContext();
    EXPECT_EQ(bar->GetCurrentGfxContext(), Gc());
    ASSERT_TRUE(prompt.GetDefault(moved));
    ASSERT_TRUE(moved.GetResult(p));
    EXPECT_NEAR(p.GetX(), 3, 1e-9);
    EXPECT_NEAR(p.GetY(), 5, 1e-9);

    // A point typed in 3D stays when the input moves to another preview.
    prompt.SetDefault(PointResult(CTacka(1, 2, 3), 1));
    bar->SetCurrentGfxContext(extra->gc.get());
    ASSERT_TRUE(prompt.GetDefault(moved));
    ASSERT_TRUE(moved.GetResult(p));
    // Compared exactly, without a tolerance, because a typed 3D point must not pass through any
    // conversion.
    EXPECT_TRUE(p == CTacka(1, 2, 3));
}

TEST_F(CmndBarTest, TypedLineChangesAreWrappedInDragText)
{
    extra = std::make_unique<Preview>(bar.get(), 300);
    Show(*extra, CMapping2d3d::PogledXY, 0);
    extra->Paint();
    bar->SetMaxLineLength(5);
    // Eight characters against a limit of 5: the rest is cut off and the first five stay.
    bar->SetCommandLine(L"abcdefgh");
    EXPECT_STREQ(bar->GetCommandLineW(), L"abcde");

    ScriptCmnd* cmnd = new ScriptCmnd("c", journal);
    cmnd->dragText = 1;
    manager->NewCommand(cmnd);
    // Starting the command may write events of its own. They are removed so that the next check
    // sees only the change of the line.
    journal.events.clear();
    bar->SetCommandLine(L"xy");
    // A change makes two rounds over the contexts: first with 0 and the old text, then with 1 and
    // the new one. A command can thus remove its old drawing before the text changes and draw
    // again after it.
    EXPECT_EQ(journal.Joined(), "text0:abcde text0:abcde text1:xy text1:xy");
    EXPECT_EQ(journal.textContexts,
              (std::vector<CCmndGfxContext*>{Gc(), extra->gc.get(), Gc(), extra->gc.get()}));

    bar->StoreCommandLine();
    bar->ClearCommandLine();
    EXPECT_STREQ(bar->GetCommandLineW(), L"");
    bar->RestoreCommandLine();
    EXPECT_STREQ(bar->GetCommandLineW(), L"xy");
    // Three changes of the line, namely setting, clearing and restoring, with 2 rounds over 2
    // contexts each: 3 * 4 = 12. Storing changes nothing on screen and adds no events.
    EXPECT_EQ(journal.events.size(), 12u);
}

TEST_F(CmndBarTest, OrthoModeRedrawsContextsThatUseIt)
{
    extra = std::make_unique<Preview>(bar.get(), 300);
    Show(*extra, CMapping2d3d::PogledXY, 0);
    // In this domain the ortho mode has no effect, so this preview must not be redrawn when the
    // mode is switched.
    extra->gc->SetDomain(cd3d);
    const HWND plane = preview->window.m_hWnd, view3d = extra->window.m_hWnd;

    // The counters only grow, so each check compares with a value taken just before the switch.
    int before[2] = {ui::test::Invalidations(plane), ui::test::Invalidations(view3d)};
    bar->SetOrtoMod(1);
    EXPECT_TRUE(bar->IsOrtoMod());
    // With no command running the mode changes nothing visible, so even the plane view is left
    // alone.
    EXPECT_EQ(ui::test::Invalidations(plane), before[0]);

    manager->NewCommand(new ScriptCmnd("c", journal));
    // Counted again, because starting the command may itself have invalidated the windows.
    before[0] = ui::test::Invalidations(plane);
    before[1] = ui::test::Invalidations(view3d);
    bar->SetOrtoMod(0);
    EXPECT_GT(ui::test::Invalidations(plane), before[0]);
    EXPECT_EQ(ui::test::Invalidations(view3d), before[1]);
}

TEST_F(CmndBarTest, PromptKeywordsAndDefaultsInPieces)
{
    CreateBar();
    CCmndOption option;
    option.SetCmndLineDesc(L"P");
    option.SetOption(L"K1/K2");
    option.AddNewRequest(CCmndResult::rtOption);
    CCmndResult key;
    key.SetResultType(CCmndResult::rtOption);
    // Keywords are counted from 0, so 1 makes K2 the default. In the pieces below it is the one
    // between angle brackets.
    key.SetResult(1);
    option.SetDefault(key);
    bar->SetOption(&option);
    EXPECT_EQ(Pieces(), (std::vector<std::wstring>{L"P", L" ", L"(", L" ", L"K1", L" ", L"/", L" <", L"K2",
                                                   L"> ", L")", L": ", L"_"}));
    // The first argument selects the caret's shape, a bar instead of the underscore, and the
    // second its phase: 0 shows it, 1 hides it.
    bar->SetCursor(1, 0);
    EXPECT_EQ(Shown(), L"P ( K1 / <K2> ): |");

    struct Case
    {
        CCmndResult::Type kind;
        int count;
        double value;
        int relative;
        wchar_t const* shown;
    };
    const Case cases[] = {
        {CCmndResult::rtMultiDistance, 3, 0.25, 1, L"P <@3*0.25>: |"},
        {CCmndResult::rtMultiDistance, 3, 0.25, 0, L"P <3*0.25>: |"},
        {CCmndResult::rtDouble, 0, 2.5, 0, L"P <2.5>: |"},
        {CCmndResult::rtInt, 7, 0, 0, L"P <7>: |"},
    };
    CCmndOption plain;
    plain.SetCmndLineDesc(L"P");
    plain.AddNewRequest(CCmndResult::rtDouble);
    bar->SetOption(&plain);
    for (Case const& c : cases)
    {
        CCmndResult value;
        value.SetResultType(c.kind);
        // Both the count and the value are set in each case; the kind decides which of them is
        // shown. A multi-distance uses both, as in 3*0.25, and the relative flag puts @ in front.
        value.SetResult(c.count);
        value.SetResult(c.value);
        value.SetRelative(c.relative);
        // The option is already set in the bar. Changing its default is enough for the next
        // display, since the bar reads the option again when it shows the prompt.
        plain.SetDefault(value);
        EXPECT_EQ(Shown(), c.shown);
    }
    CCmndResult text;
    text.SetResultType(CCmndResult::rtText);
    text.SetResult(CString(L"ab"));
    plain.SetDefault(text);
    EXPECT_EQ(Shown(), L"P <ab>: |");
    // A picked point in the plane, relative to the reference point.
    ggo.SetRefPoint3d(CTacka(10, 20, 0));
    CCmndResult point = PointResult(CTacka(1, 2, 0), 0);
    point.SetRelative(1);
    plain.SetDefault(point);
    EXPECT_EQ(Shown(), L"P <11,22>: |");
    bar->SetCommandLine(L"xy");
    EXPECT_EQ(Shown(), L"P <11,22>: xy|");
    // The caret blinks in phases.
    bar->SetCursor(1, 1);
    EXPECT_EQ(Shown(), L"P <11,22>: xy");
}

TEST_F(CmndBarTest, HintsWhenNothingAsksForInput)
{
    CreateBar();
    bar->SetInactiveText(L"idle");
    // With no option set, the line shows the inactive text. The Ctrl hint and the names of the
    // dynamic commands take its place below.
    EXPECT_EQ(Shown(), L"idle");
    bar->ActionKey(VK_CONTROL, Gc(), nullptr);
    EXPECT_TRUE(bar->IsCtrlDown());
    // The expected text goes through the same translator as the bar's, so the check does not
    // depend on the chosen language.
    EXPECT_EQ(Shown(), std::wstring(gPyLang.Do(L"CTRL + levo dugme misa = Zum prozor  / CTRL + srednje dugme "
                                               L"misa = Zum sve / CTRL + desno dugme misa = Zum prethodni")));
    bar->ActionKeyUp(VK_CONTROL, Gc(), nullptr);
    EXPECT_FALSE(bar->IsCtrlDown());
    // AltGr sends Ctrl as well.
    ui::SetKeyDown(VK_RMENU, true);
    bar->ActionKey(VK_CONTROL, Gc(), nullptr);
    // The simulated key state is shared by the whole process, so the key is released again at
    // once.
    ui::SetKeyDown(VK_RMENU, false);
    EXPECT_FALSE(bar->IsCtrlDown());
    bar->SetDynamicPanCommand(1);
    EXPECT_EQ(Shown(), std::wstring(gPyLang.Do(L"Zum pomeri")));
    // Pan is still running here. The new name in the line shows that zoom has replaced it.
    bar->SetDynamicZoomCommand(1);
    EXPECT_EQ(Shown(), std::wstring(gPyLang.Do(L"Dinamicki zum")));
    bar->SetDynamicZoomCommand(0);
}

TEST_F(CmndBarTest, LayoutIsOneTextLineAlongTheBottom)
{
    CreateBar();
    wchar_t name[64] = {};
    ::GetClassNameW(bar->m_hWnd, name, 64);
    EXPECT_STREQ(name, STATUSCLASSNAMEW);
    EXPECT_EQ(::GetDlgCtrlID(bar->m_hWnd), 59393);
    EXPECT_EQ(bar->GetBarStyle(), (DWORD)CBRS_ALIGN_BOTTOM);
    CClientDC dc(bar.get());
    // The height is measured with the font that the bar's size is based on. The old font is
    // selected again before the device context goes away.
    CGdiObject* old = dc.SelectStockObject(DEFAULT_GUI_FONT);
    const int m = dc.GetTextExtent(CString(L"M")).cy;
    dc.SelectObject((CFont*)old);
    const CSize size = bar->CalcFixedLayout(TRUE, TRUE);
    EXPECT_EQ(size.cx, 32767);
    // With a text height of 13 and a border of 1 this is 13 + 4 + 2 + 2 - 1 = 20 pixels.
    EXPECT_EQ(size.cy, m + 2 * 2 + 2 * ::GetSystemMetrics(SM_CYBORDER) + 2 - 1);
}

TEST_F(CmndBarTest, TypedLineKeepsPrintableCharactersUpToItsCapacity)
{
    ScriptCmnd* cmnd = RunCommand("c");
    cmnd->GetOption().AddNewRequest(CCmndResult::rtText);
    bar->SetMaxLineLength(3);
    // The tab is not printable and is skipped without using up room; d comes when three characters
    // are already there.
    for (wchar_t ch : {L'a', L'\t', L'b', L'c', L'd'})
        bar->ActionChar(ch);
    EXPECT_STREQ(bar->GetCommandLineW(), L"abc");
    bar->ActionKey(VK_BACK, Gc(), nullptr);
    EXPECT_STREQ(bar->GetCommandLineW(), L"ab");
    // Nothing is typed while no input is asked.
    bar->SetOption(nullptr);
    bar->ActionChar(L'x');
    EXPECT_STREQ(bar->GetCommandLineW(), L"ab");
}

TEST_F(CmndBarTest, EnterSendsTheLineTheDefaultOrRepeats)
{
    ScriptCmnd* cmnd = RunCommand("c");
    // The command finishes on its first result, so that the later part of the test starts with
    // nothing running.
    cmnd->onProcess = [](ScriptCmnd& c) { c.Finish(); };
    for (wchar_t ch : std::wstring(L"3,4"))
        bar->ActionChar(ch);
    // Results are cleared just before the key, so exactly one entry means that Enter sent the line
    // once.
    journal.results.clear();
    bar->ActionKey(VK_RETURN, Gc(), nullptr);
    ASSERT_EQ(journal.results.size(), 1u);
    CTacka typed;
    ASSERT_TRUE(journal.results[0].GetResult(typed));
    EXPECT_EQ(typed.GetX(), 3);
    EXPECT_EQ(typed.GetY(), 4);
    // The result remembers that it was typed and not picked with the mouse. The click test checks
    // the opposite.
    EXPECT_TRUE(journal.results[0].IsKbd());
    EXPECT_FALSE(bar->IsCommandActive());

    // Nothing asked: Enter and a right click repeat the last command.
    bar->ActionRMouse(CPoint(5, 5), Gc(), nullptr);
    EXPECT_TRUE(bar->IsCommandActive());
    // An empty line sends the default, and nothing without one.
    journal.results.clear();
    bar->ActionKey(VK_RETURN, Gc(), nullptr);
    // The option has no default yet and the line is empty, so Enter has nothing to send and the
    // command goes on waiting.
    EXPECT_TRUE(journal.results.empty());
    // The copy has no script: it keeps running.
    Option()->SetDefault(PointResult(CTacka(7, 8, 0), 1));
    bar->ActionKey(VK_RETURN, Gc(), nullptr);
    ASSERT_EQ(journal.results.size(), 1u);
    // A line of a kind the option does not take is dropped.
    for (wchar_t ch : std::wstring(L"word"))
        bar->ActionChar(ch);
    bar->ActionKey(VK_RETURN, Gc(), nullptr);
    // The count stays at 1, so the word was not sent, and the line is emptied all the same, ready
    // for a new try.
    EXPECT_EQ(journal.results.size(), 1u);
    EXPECT_STREQ(bar->GetCommandLineW(), L"");
}

TEST_F(CmndBarTest, EscapeAbortsOrEndsTheDynamicCommand)
{
    CCmndOption prompt;
    prompt.AddNewRequest(CCmndResult::rtPoint);
    bar->SetOption(&prompt);
    bar->SetDynamicZoomCommand(1);
    bar->ActionKey(VK_ESCAPE, Gc(), nullptr);
    // Escape ends only the zoom here. The prompt that was put aside comes back instead of being
    // cancelled with it.
    EXPECT_FALSE(bar->IsDynamicZoomCommand());
    EXPECT_EQ(Option(), &prompt);
    // Takes the test's own prompt away before a real command is started.
    bar->SetOption(nullptr);

    RunCommand("c");
    bar->SetCommandLine(L"12");
    journal.events.clear();
    bar->ActionKey(VK_ESCAPE, Gc(), nullptr);
    EXPECT_FALSE(bar->IsCommandActive());
    // Aborting the command also throws away what was typed for it, so the next command starts with
    // an empty line.
    EXPECT_STREQ(bar->GetCommandLineW(), L"");
}

TEST_F(CmndBarTest, LeftClickGivesTheWorldPoint)
{
    RunCommand("c");
    journal.results.clear();
    // Text left in the line is dropped by the click and must not be mixed into its result.
    bar->SetCommandLine(L"12");
    bar->ActionLMouse(CPoint(30, 40), Gc(), nullptr);
    ASSERT_EQ(journal.results.size(), 1u);
    CTacka picked;
    ASSERT_TRUE(journal.results[0].GetResult(picked));
    EXPECT_NEAR(picked.GetX(), 30, 1e-9);
    // Window y grows downwards and world y upwards, with one unit per pixel: window row 40 is
    // world height kHeight - 40.
    EXPECT_NEAR(picked.GetY(), kHeight - 40, 1e-9);
    EXPECT_FALSE(journal.results[0].IsKbd());
    EXPECT_STREQ(bar->GetCommandLineW(), L"");
    // Outside the device window nothing is sent.
    bar->ActionLMouse(CPoint(kWidth + 5, 40), Gc(), nullptr);
    EXPECT_EQ(journal.results.size(), 1u);
    // With nothing running the click goes to the manager's hook.
    manager->OnAbortCommand(Gc());
    bar->ActionLMouse(CPoint(30, 40), Gc(), nullptr);
    // The manager gets the point already converted to world coordinates, just as a running command
    // would.
    ASSERT_EQ(manager->outOfDomain.size(), 1u);
    EXPECT_NEAR(manager->outOfDomain[0].GetY(), kHeight - 40, 1e-9);
}

TEST_F(CmndBarTest, KeywordClicksOnTheBar)
{
    CreateBar();
    ::MoveWindow(bar->m_hWnd, 0, 0, 400, 20, FALSE);
    RunCommand("c");
    CCmndOption option;
    option.AddNewRequest(CCmndResult::rtPoint);
    option.SetOption(L"Jedan/Dva");
    bar->SetOption(&option);
    journal.results.clear();
    // Called for its effect and not for its result, before the positions of the keywords are read.
    Pieces();
    // The middle between the bounds of the second keyword, which is index 1, Dva. A click there is
    // clearly inside it.
    const int x = (OptionPos(1) + OptionPos(2)) / 2;
    // Each result makes the bar show the command's own prompt again.
    auto click = [&](int at)
    {
        bar->SetOption(&option);
        Pieces();
        ::SendMessageW(bar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at, 5));
        ::SendMessageW(bar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(at, 5));
    };
    // On a keyword's edge nothing is hit.
    bar->SetCommandLine(L"ab");
    // The bound itself does not belong to the keyword, so no result is sent and the typed line is
    // kept.
    click(OptionPos(1));
    EXPECT_TRUE(journal.results.empty());
    EXPECT_STREQ(bar->GetCommandLineW(), L"ab");

    click(x);
    ASSERT_EQ(journal.results.size(), 1u);
    int index = -1;
    EXPECT_TRUE(journal.results[0].GetResult(index));
    EXPECT_EQ(index, 1);
    // The click arrives as a keyword although the option asks for a point; keywords are accepted
    // alongside the requested kind.
    EXPECT_EQ(journal.results[0].GetResultType(), CCmndResult::rtOption);
    EXPECT_STREQ(bar->GetCommandLineW(), L"");

    // A command may keep the line once.
    bar->SetCommandLine(L"cd");
    // Holds for one result only: the first click below keeps the line and the second clears it
    // again.
    bar->SkipLineClearOnce();
    click(x);
    EXPECT_STREQ(bar->GetCommandLineW(), L"cd");
    click(x);
    EXPECT_STREQ(bar->GetCommandLineW(), L"");
}

TEST_F(CmndBarTest, TimerBlinksTheCaretAndNoticesCtrlReleased)
{
    CreateBar();
    // Underscore shape, starting in the hidden phase, so the first tick must make it visible.
    bar->SetCursor(0, 1);
    CCmndOption option;
    option.SetCmndLineDesc(L"P");
    option.AddNewRequest(CCmndResult::rtPoint);
    bar->SetOption(&option);
    auto tick = [&]() { bar->SendMessage(WM_TIMER, 1, 0); };
    EXPECT_EQ(Shown(), L"P : ");
    tick();
    EXPECT_EQ(Shown(), L"P : _");
    // Ticks two to five leave the caret on and the sixth turns it off, so the visible phase lasts
    // five ticks.
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(Shown(), L"P : _");
    tick();
    EXPECT_EQ(Shown(), L"P : ");

    // The key went up while the preview had no focus.
    ui::SetKeyDown(VK_CONTROL, true);
    bar->ActionKey(VK_CONTROL, Gc(), nullptr);
    // A tick while the key is still held must not reset the state; only the real key state
    // decides.
    tick();
    EXPECT_TRUE(bar->IsCtrlDown());
    // No key-up message is sent to the bar. The next tick finds out by itself, otherwise the Ctrl
    // hint would stay after the focus was lost.
    ui::SetKeyDown(VK_CONTROL, false);
    tick();
    EXPECT_FALSE(bar->IsCtrlDown());
}

TEST_F(CmndBarTest, F4TogglesTheCrossHairEverywhere)
{
    const int before = CUniversalCursor::IsKoncanica();
    bar->ActionKey(VK_F4, Gc(), nullptr);
    EXPECT_NE(CUniversalCursor::IsKoncanica(), before);
    // The setting is static and shared by the cursors, so the second press also puts it back for
    // the tests that follow.
    bar->ActionKey(VK_F4, Gc(), nullptr);
    EXPECT_EQ(CUniversalCursor::IsKoncanica(), before);
}

TEST(CmndDomainStatus, Queries)
{
    struct Row
    {
        CCmndDomain domain;
        // Five columns serve eight queries, because some queries agree in all four domains.
        int planar, ortho, transform, kbd2dInvalid, everyPoint;
    } const rows[] = {
        {cdNone, 0, 1, 1, 0, 0},
        {cdPlane, 1, 1, 1, 0, 0},
        {cd3d, 0, 0, 0, 1, 0},
        {cdEveryClick, 0, 1, 1, 0, 1},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.domain);
        CCmndDomainStatus s(row.domain);
        EXPECT_EQ(s.IsPlanarDraw(), row.planar);
        EXPECT_EQ(s.IsUsingOrthoMode(), row.ortho);
        EXPECT_EQ(s.IsUsingTransform(), row.transform);
        EXPECT_EQ(s.IsKbd2dPtInvalid(), row.kbd2dInvalid);
        // Three queries share this column: only cd3d refuses plane points from the keyboard and
        // free mouse points, and only it asks for simple drawing.
        EXPECT_EQ(s.IsNonOsnapMousePtInvalid(), row.kbd2dInvalid);
        EXPECT_EQ(s.IsSimpleDraw(), row.kbd2dInvalid);
        EXPECT_EQ(s.IsEveryPointRequest(), row.everyPoint);
        EXPECT_EQ(s.IsNonCmndCursorWindows(), row.everyPoint);
    }
    // A status made without a domain starts as cdNone, which behaves like the first row.
    EXPECT_EQ(CCmndDomainStatus().GetDomain(), cdNone);
}
} // namespace CmndBarTests
