/*
 * Runs CSingleThreadProgress, whose window lives as long as the object, and the CProgressCtrlEx
 * bar that shows its per cent. Work and window share one thread: the tests post a command, and it
 * waits in the queue until Update or a pump dispatches it. Update returns true while the work may
 * go on and false once a cancel has been confirmed. The confirming box is modal, so its answer has
 * to be registered with a uit::Driver before the command is dispatched. The last test leaves the
 * progress object out and reads the bar's pixels directly.
 */
#include "uicontrols/DlgSingleThreadProgress.h"
#include "uicontrols/SingleThreadProgress.h"
#include "uicontrols/StavrixMessageBox.h"

#include "coresvc/Translator.h"
#include "gfx/Gdi.h"
#include "host/DocManager.h"
#include "ui/DialogTemplate.h"
#include "ui/Paint.h"
#include "ui/System.h"

#include "testkit/UiFixture.h"

#include <cwchar>
#include <string>

namespace SingleThreadProgressTests
{
namespace uit = ui::test;

namespace
{
// The progress window that is open, or null.
CDlgSingleThreadProgress* OpenProgressWindow()
{
    CDlgSingleThreadProgress* found = nullptr;
    ::EnumWindows(
        [](HWND window, LPARAM param) -> BOOL
        {
            // Windows without a permanent CWnd give null here, and so does any other class after
            // the cast, so the search passes over them. The result travels through param because a
            // lambda used as a C callback cannot capture.
            auto* dialog = dynamic_cast<CDlgSingleThreadProgress*>(CWnd::FromHandlePermanent(window));
            if (dialog) *(CDlgSingleThreadProgress**)param = dialog;
            // FALSE ends the enumeration at the first match.
            return dialog == nullptr;
        },
        (LPARAM)&found);
    return found;
}

CString ProgressText(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

// A derived class may name a protected member of its base, and the pointer it forms is one to a
// member of CButtonST, so it works on any button. No object of this type is needed.
struct ProgressIconOf : CButtonST
{
    static HICON In(const CButtonST& button) { return button.*(&ProgressIconOf::m_hIconIn); }
};

// The question of the window titled "Racunanje", answered with OK or Cancel; asked counts it.
void ExpectCancelQuestion(uit::Driver& driver, int answer, int& asked)
{
    // The handler runs after this function has returned. That is why answer is copied, while asked
    // refers to the test's own counter, which must still exist when the box opens.
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [answer, &asked](CDialog& d)
                        {
                            ++asked;
                            auto& box = static_cast<CStavrixMessageBoxA&>(d);
                            EXPECT_EQ(box.m_strPoruka, CString(L"Prekidanje procesa?"));
                            EXPECT_EQ(box.m_nStilIkone, MB_ICONQUESTION);
                            EXPECT_EQ(box.m_nBrojDugmadi, 2);
                            EXPECT_EQ(ProgressText(d), CString(L"Racunanje")) << "shown as it stands";
                            // The second button has the id 15004 and not IDCANCEL, so a Cancel
                            // answer has to be clicked under that id.
                            uit::Click(::GetDlgItem(d.m_hWnd, answer == IDOK ? IDOK : 15004));
                        });
}

// A top-level window that stands for the operation's parent.
class ProgressParent : public CWnd
{
public:
    // The centre of this window is x 100 + 600 / 2 = 400 and y 120 + 400 / 2 = 320, the point the
    // centring test compares with.
    ProgressParent() { CreateEx(0, L"Static", L"", WS_VISIBLE, 100, 120, 600, 400, nullptr, nullptr); }
    ~ProgressParent() override { DestroyWindow(); }
};
} // namespace

TEST(SingleThreadProgress, OpensItsTemplateCentredOnTheParentAndClosesWithTheObject)
{
    const int depth = acDocManager->resourceHandleDepth();
    for (bool canCancel : {true, false})
    {
        ProgressParent parent;
        {
            // The inner scope ends the object while its parent still exists, so the checks behind
            // the scope see what the destructor leaves.
            CSingleThreadProgress progress(L"Racunanje", parent.m_hWnd, canCancel);
            // The depth is compared while the window is still open: the constructor itself has to
            // undo its push, not the destructor.
            EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
            CDlgSingleThreadProgress* window = OpenProgressWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->GetTemplateId(), canCancel ? 15085u : 15083u);
            EXPECT_EQ(ProgressText(*window), CString(L"Racunanje"));
            EXPECT_TRUE(window->IsWindowVisible());
            // The handle passed in serves the position, yet the window does not report it as its
            // parent.
            EXPECT_EQ(window->GetParent(), nullptr);
            CRect own, around;
            window->GetWindowRect(&own);
            parent.GetWindowRect(&around);
            // Halving an odd width or height loses half a pixel, hence the tolerance of 1.
            EXPECT_NEAR(own.left + own.Width() / 2, 400, 1);
            EXPECT_NEAR(own.top + own.Height() / 2, 320, 1);

            int low = -1, high = -1;
            window->m_progress.GetRange(low, high);
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, 100);
            EXPECT_EQ(window->m_progress.GetBarColor(), RGB(64, 64, 64));
            EXPECT_EQ(window->m_progress.GetText(), CString(L"0 %"));
            EXPECT_EQ(window->m_progress.GetPos(), 0);

            HWND cancel = ::GetDlgItem(window->m_hWnd, IDCANCEL);
            EXPECT_EQ(cancel != nullptr, canCancel);
            if (canCancel)
            {
                EXPECT_EQ(ProgressText(window->m_btnCancel), CString(gPyLang.Do(L"Cancel")));
                EXPECT_EQ(ProgressIconOf::In(window->m_btnCancel), CButtonST::hIconCancel);
            }
        }
        EXPECT_EQ(OpenProgressWindow(), nullptr);
        EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
    }
}

TEST(SingleThreadProgress, TakesTheLibrarysTemplateWhateverModuleIsOnTopOfTheStack)
{
    // Another module with a template of the same id, found first without the library's push.
    static const int otherModule = 0;
    // The address of a static serves as a module handle of its own. The test registers a template
    // under it and removes that again at the end.
    const HINSTANCE other = (HINSTANCE)&otherModule;
    ui::DialogTemplate stranger;
    stranger.id = CDlgSingleThreadProgress::IDD_NO_CANCEL;
    stranger.style = WS_POPUP | WS_CAPTION;
    stranger.rect = {0, 0, 100, 100};
    ui::RegisterDialogTemplates(other, &stranger, 1);
    // The stranger has to be on the stack before the progress object is made, or there would be
    // nothing to prefer over the library's template. It is popped only after the object is gone,
    // and its templates are dropped last.
    acDocManager->pushResourceHandle(other);
    {
        CSingleThreadProgress progress(L"Racunanje", nullptr, false);
        CDlgSingleThreadProgress* window = OpenProgressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window->m_progress.m_hWnd, nullptr) << "the library's template has the bar";
        CRect client;
        window->GetClientRect(&client);
        // The stranger's template measures 100 x 100 units, so 208 x 31 shows which of the two was
        // used.
        EXPECT_EQ(client.Width(), ui::DluToPixelX(208));
        EXPECT_EQ(client.Height(), ui::DluToPixelY(31));
    }
    acDocManager->popResourceHandle();
    ui::UnregisterDialogTemplates(other);
}

TEST(SingleThreadProgress, UpdateShowsThePerCentOncePerStep)
{
    CSingleThreadProgress progress(L"Racunanje", nullptr, false);
    CProgressCtrlEx& bar = OpenProgressWindow()->m_progress;
    uit::Pump();
    // The pump before this line works off the messages left from opening the window, so the count
    // that follows belongs to Update alone.
    const int before = uit::Invalidations(bar.m_hWnd);
    EXPECT_TRUE(progress.Update(2));
    EXPECT_EQ(bar.GetText(), CString(L"2 %"));
    EXPECT_EQ(uit::Invalidations(bar.m_hWnd), before + 1);
    // The step at the start is 2: with 2 shown, 3 changes neither text nor position, and 4 is the
    // next value to appear.
    EXPECT_TRUE(progress.Update(3));
    EXPECT_EQ(bar.GetText(), CString(L"2 %"));
    EXPECT_EQ(bar.GetPos(), 2);
    EXPECT_EQ(uit::Invalidations(bar.m_hWnd), before + 1) << "no change within the step";
    EXPECT_TRUE(progress.Update(4));
    EXPECT_EQ(bar.GetText(), CString(L"4 %"));
    EXPECT_EQ(bar.GetPos(), 4);
    progress.SetStep(0); // taken as 1
    // The bar shows 4, so 5 can appear only if the step has really shrunk from 2 to 1.
    EXPECT_TRUE(progress.Update(5));
    EXPECT_EQ(bar.GetText(), CString(L"5 %"));
}

TEST(SingleThreadProgress, WithoutCancelUpdateNeverAsks)
{
    uit::Driver driver;
    int asked = 0;
    // No question is expected. The handler is registered so that one, should it open, would be
    // answered and counted; asked has to stay 0.
    ExpectCancelQuestion(driver, IDOK, asked);
    {
        CSingleThreadProgress progress(L"Racunanje", nullptr, false);
        CDlgSingleThreadProgress* window = OpenProgressWindow();
        // Posted, not sent: the command is handled when Update or the pump dispatches it, which is
        // the path under test.
        window->PostMessage(WM_COMMAND, IDCANCEL);
        EXPECT_TRUE(progress.Update(10));
        uit::Pump();
        EXPECT_TRUE(progress.Update(20));
        // The command must not close the window either, although IDCANCEL would end an ordinary
        // dialog.
        EXPECT_TRUE(window->IsWindowVisible());
    }
    EXPECT_EQ(asked, 0);
}

TEST(SingleThreadProgress, CancelIsConfirmedAndLearntAtTheNextUpdate)
{
    uit::Driver driver;
    int asked = 0;
    CSingleThreadProgress progress(L"Racunanje", nullptr, true);
    CDlgSingleThreadProgress* window = OpenProgressWindow();

    // Cancel to the question: the operation goes on.
    ExpectCancelQuestion(driver, IDCANCEL, asked);
    window->PostMessage(WM_COMMAND, IDCANCEL);
    // The command is dispatched inside this call, so the question opens and is answered before
    // Update returns.
    EXPECT_TRUE(progress.Update(10));
    EXPECT_EQ(asked, 1);

    // OK: false now and later; the window stays until the object goes, and asks no more.
    ExpectCancelQuestion(driver, IDOK, asked);
    window->PostMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(progress.Update(12));
    EXPECT_EQ(asked, 2);
    // This expectation is meant to stay unused. After the confirmed cancel neither the posted
    // command nor the click may open another box, so asked remains 2.
    ExpectCancelQuestion(driver, IDOK, asked);
    window->PostMessage(WM_COMMAND, IDCANCEL);
    uit::Click(::GetDlgItem(window->m_hWnd, IDCANCEL));
    EXPECT_FALSE(progress.Update(14));
    // Dispatching messages without a new per cent reports the same cancelled state as Update does.
    EXPECT_FALSE(progress.DispatchPendingWindowMessages());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_TRUE(driver.Failures().empty());
}

TEST(ProgressCtrlEx, BarAndTextArePaintedOnBothSidesOfTheSplit)
{
    uitest::Recorder owner;
    owner.CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 100, nullptr, nullptr);
    CFont font; // cells of 8 x 16
    LOGFONTW lf{};
    lf.lfHeight = 16;
    lf.lfWidth = 8;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    font.CreateFontIndirect(&lf);
    CProgressCtrlEx bar;
    // The control is 288 x 21 and keeps a border of 2, so the inner part runs from 2 to 286 across
    // and from 2 to 19 down, that is 284 x 17. Half of 284 is 142, which puts the split at 2 + 142
    // = 144.
    bar.SubclassWindow(uitest::Control(owner.m_hWnd, L"msctls_progress32", L"", 1, 0, RECT{10, 10, 298, 31}));
    bar.SetFont(&font);
    bar.SetRange(0, 100);
    bar.SetBarColor(RGB(64, 64, 64));
    // "ABCDE" is 40 wide: from x 124 (the middle of 284 from 2) and y 2, across the split at 144.
    bar.SetText(L"ABCDE");
    const COLORREF face = GetSysColor(COLOR_BTNFACE), dark = RGB(64, 64, 64);

    bar.SetPos(50);
    uit::Pump();
    // The points lie in pairs on both sides of an edge: 1 and 2 at the left border, 143 and 144 at
    // the split, 163 and 164 at the end of the text. Text has the face colour over the filled part
    // and the bar colour beyond it, so x 141 expects face and x 146 dark.
    const struct
    {
        int x, y;
        COLORREF colour;
    } half[] = {{1, 10, face},   {2, 10, dark},   {143, 18, dark}, {144, 18, face}, {285, 10, face},
                {286, 10, face}, {10, 1, face},   {10, 19, face},  {124, 2, face},  {141, 10, face},
                {146, 10, dark}, {163, 17, dark}, {164, 17, face}, {123, 10, dark}};
    for (const auto& p : half)
        EXPECT_EQ(uit::GetPixel(bar.m_hWnd, p.x, p.y), p.colour) << "50 %: " << p.x << "," << p.y;

    // Now the fill lies under the whole text, so the two points right of the old split turn from
    // dark to face as well.
    bar.SetPos(100);
    uit::Pump();
    for (int x : {124, 141, 146, 163})
        EXPECT_EQ(uit::GetPixel(bar.m_hWnd, x, 10), face) << "100 %: " << x;
    EXPECT_EQ(uit::GetPixel(bar.m_hWnd, 285, 18), dark);

    // Upright: the bottom part filled, split at 19 - 17 * 50 / 100.
    bar.SetText(L"");
    bar.SetVertical(1);
    bar.SetPos(50);
    uit::Pump();
    // 17 * 50 / 100 is 8 in whole numbers, so the split is at 19 - 8 = 11: row 10 is still empty
    // and rows 11 to 18 are filled.
    EXPECT_EQ(uit::GetPixel(bar.m_hWnd, 50, 10), face);
    EXPECT_EQ(uit::GetPixel(bar.m_hWnd, 50, 11), dark);
    EXPECT_EQ(uit::GetPixel(bar.m_hWnd, 50, 18), dark);
    // The bar's window goes with its owner here, while the bar object and the font it uses are
    // still alive.
    owner.DestroyWindow();
}

} // namespace SingleThreadProgressTests
