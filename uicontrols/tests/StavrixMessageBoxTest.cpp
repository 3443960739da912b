/*
 * Puts CStavrixMessageBox through its answers, layout, translation, error text and script input.
 * MessageBoxW returns only when its modal dialog has ended, so a test first registers a handler
 * with uit::Driver. The handler gets the open CStavrixMessageBoxA, inspects it or presses
 * something, and the test then compares the value returned. The translator and the ui driver are
 * shared by the whole process, so the tests that replace them put them back. Texts starting with
 * "$$" bypass translation, which keeps most tests independent of a dictionary.
 */
#include "uicontrols/StavrixMessageBox.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "gfx/ScreenDpi.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"
#include "os/System.h"
#include "tools/ulngen/UlnWriter.h"

#include "testkit/UiFixture.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace StavrixMessageBoxTests
{
namespace uit = ui::test;

namespace
{
// The first button has the id IDOK and is reached with Enter; the second and third have the ids
// 15004 and 15005.
enum class EAction
{
    Escape,
    Close,
    Enter,
    Button2,
    Button3,
};

void Act(CDialog& dialog, EAction action)
{
    switch (action)
    {
    case EAction::Escape:
        uit::Key(VK_ESCAPE);
        break;
    case EAction::Close:
        dialog.SendMessage(WM_CLOSE);
        // SendMessage has run the close handler by now; the pump delivers what that left in the
        // queue.
        uit::Pump();
        break;
    case EAction::Enter:
        uit::Key(VK_RETURN);
        break;
    case EAction::Button2:
        uit::Click(::GetDlgItem(dialog.m_hWnd, 15004));
        break;
    case EAction::Button3:
        uit::Click(::GetDlgItem(dialog.m_hWnd, 15005));
        break;
    }
}

// The rectangle is turned from screen to client coordinates, so the expected numbers do not depend
// on where the dialog opens.
CRect ChildRect(CDialog& dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, id), &r);
    dialog.ScreenToClient(&r);
    return r;
}

// The control has to exist, because the pointer from GetDlgItem is used without a check.
CString Text(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text;
}

// The icon a kit button shows.
struct IconOf : CButtonST
{
    // Going through the derived class gives access to the member, and the resulting pointer can be
    // applied to any CButtonST.
    static HICON In(const CButtonST& button) { return button.*(&IconOf::m_hIconIn); }
};

// The user-interface language read from a small dictionary while it lives; the translator
// passes texts through again afterwards.
class CSmallDictionary
{
public:
    explicit CSmallDictionary(const std::vector<SUlnEntry>& entries)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stv-msgbox-XXXXXX").string();
        // mkdtemp replaces the X letters inside pattern itself, so the name of the directory is
        // read from pattern afterwards. If it fails, m_dir stays empty and Ready() gives false.
        if (!mkdtemp(pattern.data())) return;
        m_dir = pattern;
        std::vector<std::wstring> dropped;
        std::string error;
        const std::filesystem::path path = m_dir / "Jezik.uln";
        // The file has to be written before Init can read it, and && skips Init when writing
        // fails. Language 1 counts from zero and means English, so tests see the second text of
        // each pair.
        m_ready =
            gfnWriteUln(path, {{L"Serbian", 0, 1250}, {L"English", 9, 1252}}, entries, dropped, error) &&
            gPyLang.Init(1, path.wstring().c_str()) == 1;
    }
    ~CSmallDictionary()
    {
        // Assigning a fresh translator drops the loaded dictionary, after which texts pass through
        // again.
        gPyLang = *std::make_unique<ClTranslator>();
        std::error_code ec;
        // The overload with an error code does not throw on a file-system error, which matters in
        // a destructor.
        std::filesystem::remove_all(m_dir, ec);
    }
    bool Ready() const { return m_ready; }

private:
    std::filesystem::path m_dir;
    bool m_ready = false;
};
} // namespace

TEST(StavrixMessageBox, AnswersOfTheStandardBox)
{
    // Escape and Close answer with the last button of the box: IDNO for MB_YESNO, IDCANCEL where
    // there is a Cancel, and IDOK when OK is the only button.
    struct Case
    {
        UINT flags;
        EAction action;
        int expected;
    } const cases[] = {
        {MB_YESNO, EAction::Escape, IDNO},
        {MB_YESNO, EAction::Enter, IDYES},
        {MB_YESNOCANCEL, EAction::Close, IDCANCEL},
        {MB_YESNOCANCEL, EAction::Button2, IDNO},
        {MB_YESNOCANCEL, EAction::Button3, IDCANCEL},
        {MB_OKCANCEL, EAction::Button2, IDCANCEL},
        {MB_OKCANCEL, EAction::Enter, IDOK},
        {MB_OKCANCEL, EAction::Escape, IDCANCEL},
        {MB_OK, EAction::Escape, IDOK},
        {MB_OK | MB_ICONWARNING, EAction::Close, IDOK},
    };
    const int depth = acDocManager->resourceHandleDepth();
    for (const Case& c : cases)
    {
        // Each case has its own driver, so the pending count and the failures checked below belong
        // to this case alone.
        uit::Driver driver;
        driver.ExpectDialog(CStavrixMessageBoxA::IDD, [&](CDialog& d) { Act(d, c.action); });
        EXPECT_EQ(c.expected, CStavrixMessageBox::MessageBoxW(L"$$Question?", L"Title", c.flags))
            << c.flags << " " << (int)c.action;
        EXPECT_EQ(0u, driver.Pending());
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_EQ(depth, acDocManager->resourceHandleDepth());
    }
}

TEST(StavrixMessageBox, CallersButtons)
{
    uit::Driver driver;
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [&](CDialog& d)
                        {
                            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(d.m_hWnd, 15005)));
                            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(d.m_hWnd, 15006)));
                            EXPECT_EQ(CString(L""), Text(d, 15004));
                            uit::Key(VK_ESCAPE);
                        });
    // With the caller's own captions the result is the number of the button, not an ID constant.
    // Escape gives 3, the last button with a text, and the empty second caption does not end the
    // row early.
    EXPECT_EQ(3, CStavrixMessageBox::MessageBoxW(L"$$m", L"t", 0, L"$$One", L"", L"$$Three", L""));

    driver.ExpectDialog(CStavrixMessageBoxA::IDD, [&](CDialog& d) { Act(d, EAction::Close); });
    // Four empty captions make Close return 0, although the flags equal MB_OK, for which the call
    // without captions gives IDOK.
    EXPECT_EQ(0, CStavrixMessageBox::MessageBoxW(L"$$m", L"t", 0, L"", L"", L"", L""));
    driver.ExpectDialog(CStavrixMessageBoxA::IDD, [&](CDialog& d) { Act(d, EAction::Button2); });
    EXPECT_EQ(2, CStavrixMessageBox::MessageBoxW(L"$$m", L"t", 0, L"$$a", L"$$b", L"", L""));
}

TEST(StavrixMessageBox, LayoutFollowsTheMessageAndTheIcon)
{
    // The message area is at least 200 x 39, from 12 to 212 and from 12 to 51. An icon shifts it
    // right by 44, to 56. Five lines need 65 pixels, so the bottom moves to 12 + 65 = 77. Wider
    // buttons stretch it: 3 * 83 - 8 = 241 ends at 253. In every case the client area ends 10
    // pixels further right, as in 212 + 10 = 222.
    struct Case
    {
        const wchar_t* text;
        UINT flags;
        CRect message;
        int clientWidth;
    } const cases[] = {
        {L"$$One line", MB_OK, CRect(12, 12, 212, 51), 222},
        {L"$$One line", MB_OK | MB_ICONERROR, CRect(56, 12, 256, 51), 266},
        {L"$$A long line without any break that would need far more than two hundred pixels to show", MB_OK,
         CRect(12, 12, 212, 51), 222},
        {L"$$1\n2\n3\n4\n5", MB_OK, CRect(12, 12, 217, 77), 227},
        {L"$$m", MB_YESNOCANCEL, CRect(12, 12, 253, 51), 263}, // buttons wider: 3 * 83 - 8
    };
    for (const Case& c : cases)
    {
        uit::Driver driver;
        driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                            [&](CDialog& d)
                            {
                                EXPECT_EQ(c.message, ChildRect(d, 15002));
                                CRect client;
                                d.GetClientRect(&client);
                                EXPECT_EQ(c.clientWidth, client.Width());
                                // A message 39 high gives a client height of 97 and buttons at 39
                                // + 24 = 63, which is 12 below the message's bottom edge at 51.
                                EXPECT_EQ(c.message.Height() + 58, client.Height());
                                EXPECT_EQ(c.message.Height() + 24, ChildRect(d, IDOK).top);
                                EXPECT_EQ((LRESULT)CButtonST::hIconStavrix,
                                          d.SendMessage(WM_GETICON, ICON_SMALL));
                            });
        CStavrixMessageBox::MessageBoxW(c.text, L"t", c.flags);
    }
    // The row is centred: x = inner / 2 - (2 * 83 - 8) / 2.
    uit::Driver driver;
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [&](CDialog& d)
                        {
                            // That is 112 - 79 = 33. The two buttons need 158 pixels, less than
                            // the least message width of 200, so they do not widen the box.
                            EXPECT_EQ(224 / 2 - 158 / 2, ChildRect(d, IDOK).left);
                            EXPECT_EQ(CString(gPyLang.Do(L"Yes")), Text(d, IDOK));
                            // Buttons repeat every 83 pixels: 75 for the button and 8 for the gap.
                            EXPECT_EQ(83, ChildRect(d, 15004).left - ChildRect(d, IDOK).left);
                        });
    CStavrixMessageBox::MessageBoxW(L"$$m", L"t", MB_YESNO);
}

TEST(StavrixMessageBox, LayoutAt120DotsPerInch)
{
    // The plain layout is for 96 dots per inch, so 120 gives the factor 120 / 96 = 1.25 used in
    // all the numbers below.
    gfx::SetScreenLogPixels(120);
    struct Case
    {
        UINT flags;
        int inner;      // before scaling
        // The positions worked out below are multiplied by 1.25 once more and cut to whole pixels:
        // 66 becomes 82.5 and so 82, while 12, 115 and 218 become 15, 143 and 272.
        int buttons[3]; // left edges of the shown buttons
    } const cases[] = {
        // B = (83 - 8) * 1.25 = 93: x = 224 / 2 - 93 / 2 = 66.
        {MB_OK, 224, {82}},
        // B = (3 * 83 - 8) * 1.25 = 301: x = 325 / 2 - 301 / 2 = 12, then steps of 83 * 1.25 = 103.
        {MB_YESNOCANCEL, 325, {15, 143, 272}},
    };
    for (const Case& c : cases)
    {
        uit::Driver driver;
        driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                            [&](CDialog& d)
                            {
                                CRect window, client;
                                d.GetWindowRect(&window);
                                d.GetClientRect(&client);
                                // The frame is measured on the open window, so the expected sizes
                                // hold for any frame width.
                                const int frameX = window.Width() - client.Width();
                                const int frameY = window.Height() - client.Height();
                                EXPECT_EQ((int)((c.inner + frameX - 2) * 1.25), window.Width());
                                // Without the frame this is 39 + 60 - 2 = 97, the client height of
                                // the plain layout. The frame is scaled together with it.
                                EXPECT_EQ((int)((frameY - 2 + 39 + 60) * 1.25), window.Height());
                                const int ids[3] = {IDOK, 15004, 15005};
                                // Entries left out of the table are zero and end the loop, so
                                // MB_OK checks one button and MB_YESNOCANCEL three.
                                for (int n = 0; n < 3 && c.buttons[n]; ++n)
                                {
                                    EXPECT_EQ(c.buttons[n], ChildRect(d, ids[n]).left) << n;
                                    // 63 * 1.25 is 78.75, cut to 78.
                                    EXPECT_EQ((int)((39 + 24) * 1.25), ChildRect(d, ids[n]).top) << n;
                                }
                            });
        CStavrixMessageBox::MessageBoxW(L"$$m", L"t", c.flags);
    }
}

TEST(StavrixMessageBox, TextsAreTranslatedAndOkAndCancelGetTheirIcons)
{
    // The button words are listed too, because a text the dictionary lacks would come back marked
    // with "#". Two source words lead to "Cancel", which the last case needs to tell a source word
    // from its translation.
    CSmallDictionary dictionary({{L"Pitanje", L"Question"},
                                 {L"Naslov", L"Title"},
                                 {L"Yes", L"Yes"},
                                 {L"No", L"No"},
                                 {L"OK", L"OK"},
                                 {L"Cancel", L"Cancel"},
                                 {L"Odustani", L"Cancel"}});
    ASSERT_TRUE(dictionary.Ready());
    struct Shown
    {
        CString message, caption, buttons[3];
        HICON icons[3];
    };
    // Everything is copied into Shown while the dialog is open, since its controls can no longer
    // be read once box() has returned.
    auto show = [](std::function<void()> box)
    {
        Shown shown;
        uit::Driver driver;
        driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                            [&](CDialog& d)
                            {
                                auto& dialog = static_cast<CStavrixMessageBoxA&>(d);
                                shown.message = Text(d, 15002);
                                d.GetWindowText(shown.caption);
                                CButtonST* buttons[3] = {&dialog.m_btn1, &dialog.m_btn2, &dialog.m_btn3};
                                for (int n = 0; n < 3; ++n)
                                {
                                    buttons[n]->GetWindowText(shown.buttons[n]);
                                    shown.icons[n] = IconOf::In(*buttons[n]);
                                }
                            });
        box();
        EXPECT_EQ(0u, driver.Pending());
        return shown;
    };
    const HICON ok = CButtonST::hIconOk, cancel = CButtonST::hIconCancel;
    // If the two handles were null, a button without an icon would pass the comparisons below.
    ASSERT_TRUE(ok && cancel);

    Shown s = show([] { CStavrixMessageBox::MessageBoxW(L"Pitanje", L"Naslov", MB_YESNOCANCEL); });
    EXPECT_EQ(CString(L"Question"), s.message);
    EXPECT_EQ(CString(L"Title"), s.caption);
    EXPECT_EQ(CString(L"Cancel"), s.buttons[2]);
    // Yes and No stay without icons; of these three buttons only Cancel gets one.
    EXPECT_EQ(nullptr, s.icons[0]);
    EXPECT_EQ(nullptr, s.icons[1]);
    EXPECT_EQ(cancel, s.icons[2]);

    // Texts the dictionary lacks are marked, the caption too; "$$" texts stand as they are.
    s = show([] { CStavrixMessageBox::MessageBoxW(L"Nepoznato", L"Nema", MB_OKCANCEL); });
    EXPECT_EQ(CString(L"#Nepoznato"), s.message);
    EXPECT_EQ(CString(L"#Nema"), s.caption);
    EXPECT_EQ(ok, s.icons[0]);
    EXPECT_EQ(cancel, s.icons[1]);
    s = show([] { CStavrixMessageBox::MessageBoxW(L"$$Sirov tekst", L"$$Sirov", MB_OK); });
    EXPECT_EQ(CString(L"Sirov tekst"), s.message);
    EXPECT_EQ(CString(L"Sirov"), s.caption);

    // A caller's word that reads "Cancel" only once translated gets no icon.
    s = show(
        [] { CStavrixMessageBox::MessageBoxW(L"Pitanje", L"Naslov", 0, L"", L"Odustani", L"Cancel", L""); });
    // The first caption was passed empty, yet with flags of 0 the button reads OK and carries the
    // OK icon.
    EXPECT_EQ(CString(L"OK"), s.buttons[0]);
    EXPECT_EQ(ok, s.icons[0]);
    EXPECT_EQ(CString(L"Cancel"), s.buttons[1]);
    // The second and third buttons read the same on screen. Only the third was passed in as
    // "Cancel", so the icon depends on the word before translation.
    EXPECT_EQ(nullptr, s.icons[1]);
    EXPECT_EQ(cancel, s.icons[2]);
}

TEST(StavrixMessageBox, FocusOnTheMessageGoesToTheFirstButton)
{
    uit::Driver driver;
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [&](CDialog& d)
                        {
                            uit::Focus(::GetDlgItem(d.m_hWnd, 15002));
                            // Nothing is pumped explicitly between the two lines, so the focus
                            // must have moved on by the time uit::Focus returns.
                            EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDOK), ::GetFocus());
                        });
    CStavrixMessageBox::MessageBoxW(L"$$m", L"t", MB_OK);
}

TEST(StavrixMessageBox, ErrorBoxShowsTheSystemText)
{
    // The log is shared, and boxes left in it from earlier would upset the count of 2 and the
    // indexes below.
    os::ClearMessageBoxLog();
    EXPECT_EQ(0, CStavrixMessageBox::ErrorBox(2));
    // A code the system has no text for still says something.
    EXPECT_EQ(0, CStavrixMessageBox::ErrorBox(4711));
    const auto& log = os::MessageBoxLog();
    // An assertion that ends the test, because the lines below index the log.
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ(L"The system cannot find the file specified.", log[0].text);
    EXPECT_EQ(MB_ICONERROR | MB_TASKMODAL, log[0].type);
    EXPECT_EQ(L"Greska", log[0].caption); // no dictionary loaded: the source text
    EXPECT_EQ(L"Error 4711.", log[1].text);
}

TEST(StavrixMessageBoxDeathTest, InvalidValuesEndTheProcess)
{
    // EXPECT_EXIT runs the statement in a child process, so the test program survives it. The
    // pattern is matched against standard error and accepts any line number; 5 is the first value
    // above the range.
    EXPECT_EXIT(CStavrixMessageBox(nullptr).SetButtonText(5, L"x"), testing::ExitedWithCode(kAssertExitCode),
                "\\[StavrixMessageBox : [0-9]+\\]\nVrednost za 5 mora biti od 1 do 4!");
    // MB_OK is 0, so only 0x50 counts. It lies in the icon bits, where the standard icons are
    // 0x10, 0x20, 0x30 and 0x40.
    EXPECT_EXIT(CStavrixMessageBox::MessageBoxW(L"m", L"t", MB_OK | 0x50),
                testing::ExitedWithCode(kAssertExitCode),
                "\\[StavrixMessageBox : [0-9]+\\]\nNedozvoljena vrednost.");
}

TEST(StavrixMessageBox, ScriptAnswersPressButtonsByNumber)
{
    host::ScriptDriver script;
    ui::SetDriver(&script);
    host::InputQueue& input = host::Input();
    input.Clear();
    // A number counts the buttons from 1, so 2 is IDNO and 3 is IDCANCEL in MB_YESNOCANCEL.
    // "cancel" in a box with only Yes and No gives IDNO, the last button. Without a line, or with
    // a word that fits no button, such as "retry" for OK and Cancel, the first button answers.
    struct Case
    {
        const wchar_t* line; // null: no answer line
        UINT flags;
        int expected;
    } const cases[] = {
        {L"msgbox yes", MB_YESNOCANCEL, IDYES},    {L"msgbox ok", MB_OKCANCEL, IDOK},
        {L"msgbox no", MB_YESNOCANCEL, IDNO},      {L"msgbox 2", MB_YESNOCANCEL, IDNO},
        {L"msgbox 3", MB_YESNOCANCEL, IDCANCEL},   {L"msgbox cancel", MB_YESNO, IDNO},
        {L"msgbox cancel", MB_OKCANCEL, IDCANCEL}, {nullptr, MB_YESNO, IDYES},
        {L"msgbox retry", MB_OKCANCEL, IDOK},
    };
    for (const Case& c : cases)
    {
        if (c.line) input.Push(c.line, 1);
        EXPECT_EQ(c.expected, CStavrixMessageBox::MessageBoxW(L"$$m", L"t", c.flags))
            << (c.line ? "line" : "none");
        EXPECT_FALSE(input.Failed());
        // A line is used up even when its word fits no button; otherwise it would answer the next
        // case.
        EXPECT_TRUE(input.Empty());
    }
    input.Push(L"msgbox 4", 1);
    // The number means the button's place among the four captions, not among those with a text:
    // "$$d" is 4 although the two before it are empty.
    EXPECT_EQ(4, CStavrixMessageBox::MessageBoxW(L"$$m", L"t", 0, L"$$a", L"", L"", L"$$d"));

    // A box answered by the script shows its caption and message on standard error.
    testing::internal::CaptureStderr();
    // The queue is empty, so the box takes the answer used without a line. Both texts are printed
    // without their "$$".
    CStavrixMessageBox::MessageBoxW(L"$$Poruka", L"$$Naslov", MB_ICONERROR);
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStderr().find("[MessageBox] Naslov\nPoruka\n"));
    // The ui layer holds a pointer to the local script, so it has to be cleared before script goes
    // out of scope.
    ui::SetDriver(nullptr);
}

} // namespace StavrixMessageBoxTests
