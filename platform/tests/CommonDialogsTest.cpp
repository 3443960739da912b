/*
 * Tests popup menus and the file, colour and colour index dialogs by scripting the user's answers.
 * A fixture test queues answers with the driver's Expect calls, makes the modal call, then
 * compares its return value and the state left behind. For menus the owner window's log shows
 * which commands arrived once posted messages are pumped. Answers are taken in the order queued,
 * and the teardown requires an empty queue and exactly the failures the test listed. The palette
 * tests at the end call plain functions and need no fixture.
 */
#include "testkit/TempFolderTest.h"
#include "testkit/UiFixture.h"
#include "host/ColorIndex.h"
#include "ui/CColorDialog.h"
#include "ui/CFileDialog.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace CommonDialogsTests
{
using namespace uitest;

namespace
{
// One class serves three suites through aliases, so a change here affects the menu, file and
// colour tests alike.
class Fixture : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        owner.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr);
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        // An answer still queued means the dialog it was meant for did not take it, so the test
        // fails even if its own checks passed.
        EXPECT_EQ(0u, driver.Pending());
        // The lists are compared whole and in order. A test that adds nothing to expectedFailures
        // therefore also proves that the driver reported nothing.
        EXPECT_EQ(expectedFailures, driver.Failures());
        CTempFolderTest::TearDown();
    }
    // A menu of five items: 11 "Prva", a separator, 13 grayed, a bitmap item 14, a submenu.
    HMENU Menu()
    {
        // Answers to this menu are zero-based positions that count the separator: 0 is "Prva", 3
        // the bitmap item, 4 the submenu and 5 lies past the end. The caller destroys the menu,
        // which takes the submenu with it.
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 11, L"Prva");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING | MF_GRAYED, 13, L"Siva");
        // With MF_BITMAP the last argument is a handle, not text. This value is not drawn here,
        // only compared with what the shown menu reports.
        AppendMenuW(menu, MF_BITMAP, 14, (const wchar_t*)(uintptr_t)0xB17);
        AppendMenuW(menu, MF_POPUP, (UINT_PTR)CreatePopupMenu(), L"Vise");
        return menu;
    }
    Recorder owner;
    ui::test::Driver driver;
    std::vector<std::string> expectedFailures;
};
} // namespace

using PopupMenuTest = Fixture;

TEST_F(PopupMenuTest, PickedItemPostsItsCommand)
{
    HMENU menu = Menu();
    driver.ExpectMenu(0);
    driver.ExpectMenu(3);
    // -1 dismisses the menu. The call still returns true, because without TPM_RETURNCMD the result
    // does not tell whether an item was picked.
    driver.ExpectMenu(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 300, 40, 0, owner.m_hWnd, nullptr));
    EXPECT_TRUE(owner.log.empty()); // posted, not sent
    ui::test::Pump();
    // Three menus were shown but only two entries arrive, for ids 11 and 14; the dismissed one
    // adds none.
    EXPECT_EQ((std::vector<std::string>{"11:0", "14:0"}), owner.log);

    // The last menu shown stays readable after the menu is gone.
    DestroyMenu(menu);
    const ui::ShownMenu& shown = ui::LastPopupMenu();
    EXPECT_EQ(owner.m_hWnd, shown.owner);
    EXPECT_EQ(300, shown.position.x);
    EXPECT_EQ(40, shown.position.y);
    // TPM_LEFTALIGN is zero, so only the right button flag remains of the two that were passed.
    EXPECT_EQ(TPM_RIGHTBUTTON, shown.flags);
    // An assert rather than an expect, as the lines below index the items and must not run on a
    // shorter list.
    ASSERT_EQ(5u, shown.items.size());
    EXPECT_EQ(L"Prva", shown.items[0].text);
    EXPECT_EQ(MFT_SEPARATOR, shown.items[1].type);
    EXPECT_EQ(MFS_GRAYED, shown.items[2].state & MFS_GRAYED);
    EXPECT_EQ(MFT_BITMAP, shown.items[3].type);
    EXPECT_EQ((void*)0xB17, shown.items[3].bitmap);
    EXPECT_TRUE(shown.items[4].subMenu);
}

TEST_F(PopupMenuTest, ItemsThatCannotBePickedSendNothing)
{
    HMENU menu = Menu();
    // In order: the separator, the grayed item, the submenu and a position past the end. Each
    // answer is used up by one call and reported as a failure, which is why the same four numbers
    // build the expected messages below.
    for (int index : {1, 2, 4, 5})
        driver.ExpectMenu(index);
    for (int i = 0; i < 4; ++i)
        TrackPopupMenu(menu, 0, 0, 0, 0, owner.m_hWnd, nullptr);
    // Without a driver, and with a bad menu or owner, nothing is sent either.
    ui::Driver* saved = ui::GetDriver();
    // Having no driver acts like a dismissed menu: the call succeeds and sends nothing. An invalid
    // menu or owner handle makes it return false instead.
    ui::SetDriver(nullptr);
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 0, 0, 0, owner.m_hWnd, nullptr));
    ui::SetDriver(saved);
    EXPECT_FALSE(TrackPopupMenu((HMENU)0x99, 0, 0, 0, 0, owner.m_hWnd, nullptr));
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, (HWND)0x99, nullptr));
    ui::test::Pump();
    EXPECT_TRUE(owner.log.empty());
    DestroyMenu(menu);
    for (int index : {1, 2, 4, 5})
        expectedFailures.push_back("menu item " + std::to_string(index) + " cannot be chosen");
}

TEST_F(PopupMenuTest, ReturnCommandGivesTheIdInstead)
{
    HMENU menu = Menu();
    driver.ExpectMenu(0);
    driver.ExpectMenu(-1);
    EXPECT_EQ(11, TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, owner.m_hWnd, nullptr));
    // With TPM_RETURNCMD a dismissed menu gives 0. This call omits TPM_NONOTIFY, so the empty log
    // shows that TPM_RETURNCMD alone is enough to keep the command from being posted.
    EXPECT_EQ(0, TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner.m_hWnd, nullptr));
    ui::test::Pump();
    EXPECT_TRUE(owner.log.empty());
    DestroyMenu(menu);
}

TEST_F(PopupMenuTest, AnswersOfAnotherKindAreMismatches)
{
    HMENU menu = Menu();
    // A call that finds an answer of another kind at the head of the queue reports a failure, acts
    // as cancelled and leaves the answer there. The colour thus survives the menu and reaches the
    // colour dialog.
    driver.ExpectColor(RGB(1, 2, 3));
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 0, 0, 0, owner.m_hWnd, nullptr)); // dismissed, the colour stays
    CColorDialog colours;
    EXPECT_EQ(IDOK, colours.DoModal());
    EXPECT_EQ(RGB(1, 2, 3), colours.GetColor());

    // This answer outlasts three dialogs of other kinds, each adding one failure, before the menu
    // call takes it.
    driver.ExpectMenu(0);
    EXPECT_EQ(IDCANCEL, colours.DoModal());
    CFileDialog file(TRUE);
    EXPECT_EQ(IDCANCEL, file.DoModal());
    int index = 1;
    EXPECT_FALSE(acedSetColorDialog(index, false, 0));
    TrackPopupMenu(menu, 0, 0, 0, 0, owner.m_hWnd, nullptr); // the menu answer was left for it
    ui::test::Pump();
    EXPECT_EQ(std::vector<std::string>{"11:0"}, owner.log);
    DestroyMenu(menu);
    // The messages follow the order of the mismatched calls, beginning with the menu that met the
    // colour answer.
    expectedFailures = {"unexpected popup menu", "unexpected colour dialog", "unexpected file dialog",
                        "unexpected colour index dialog"};
}

using FileDialogTest = Fixture;

TEST_F(FileDialogTest, PathFilterAndResult)
{
    CFileDialog dialog(FALSE, L"ps4", L"staro.ps4", OFN_HIDEREADONLY,
                       L"PS4 (*.ps4)|*.ps4|Svi fajlovi (*.*)|*.*||");
    const std::wstring folder = os::Utf8ToWide(Path("radni"));
    // The structure holds a bare pointer, so the folder string must outlive DoModal.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    // The typed name has no extension and no folder, so both are supplied: "novo" becomes the
    // initial folder plus "/novo.ps4". Filter numbers start at 1, so 2 picks the "*.*" entry. The
    // callback runs while the dialog's window and controls exist.
    driver.ExpectFile(L"novo", 2,
                      [](CDialog& d)
                      {
                          // The dialog is live, initialised as a save dialog.
                          wchar_t text[64];
                          GetWindowTextW(d.m_hWnd, text, 64);
                          EXPECT_STREQ(L"Save As", text);
                          GetDlgItemTextW(d.m_hWnd, IDOK, text, 64);
                          EXPECT_STREQ(L"&Save", text);
                          GetDlgItemTextW(d.m_hWnd, ui::kFileNameEdit, text, 64);
                          EXPECT_STREQ(L"staro.ps4", text);
                          for (int id : {ui::kFileTypeLabel, ui::kFileNameLabel, ui::kFolderLabel})
                              EXPECT_NE(nullptr, GetDlgItem(d.m_hWnd, id)) << id;
                          // The filter string holds two pairs of label and pattern, hence two
                          // entries in the list.
                          EXPECT_EQ(2, SendDlgItemMessageW(d.m_hWnd, ui::kFilterCombo, CB_GETCOUNT, 0, 0));
                      });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString((folder + L"/novo.ps4").c_str()), dialog.GetPathName()); // the default extension added
    EXPECT_EQ(CString(L"novo.ps4"), dialog.GetFileName());
    EXPECT_EQ(CString(L"ps4"), dialog.GetFileExt());
    EXPECT_EQ(CString(L"novo"), dialog.GetFileTitle());
    EXPECT_EQ(2u, dialog.m_ofn.nFilterIndex);

    // Cancel, and no answer at all, keep the initial name.
    CFileDialog cancelled(TRUE, nullptr, L"a.txt");
    // This dialog has no filters, so 7 matches none; it shows that cancelling leaves the field as
    // it was.
    cancelled.m_ofn.nFilterIndex = 7;
    driver.ExpectFile(std::nullopt);
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_EQ(CString(L"a.txt"), cancelled.GetPathName());
    EXPECT_EQ(7u, cancelled.m_ofn.nFilterIndex);
    // The queue is empty here. That counts as a plain cancel without a failure, unlike an answer
    // of the wrong kind.
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_EQ(CString(L"a.txt"), cancelled.GetPathName());
}

TEST_F(FileDialogTest, DerivedInitialisationRunsAndOpenDialogNeedsTheFile)
{
    class Translated : public CFileDialog
    {
    public:
        Translated() : CFileDialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, L"Sve|*.*||") {}
        BOOL OnInitDialog() override
        {
            // The base runs first, so texts it sets cannot overwrite the two set below.
            CFileDialog::OnInitDialog();
            SetWindowText(L"Ucitaj");
            SetDlgItemText(ui::kFileNameLabel, L"Ime fajla");
            return TRUE;
        }
    };
    const std::string existing = Path("postoji.txt");
    WriteFile(existing, "x");
    Translated missing, found;
    // The answers pair with the DoModal calls below by order: the absent file goes to missing, the
    // existing one to found. A path refused by the dialog is used up but is not reported as a
    // driver failure.
    driver.ExpectFile(os::Utf8ToWide(Path("nema.txt")), 0,
                      [](CDialog& d)
                      {
                          CString caption;
                          d.GetWindowText(caption);
                          EXPECT_EQ(CString(L"Ucitaj"), caption);
                          wchar_t label[32];
                          GetDlgItemTextW(d.m_hWnd, ui::kFileNameLabel, label, 32);
                          EXPECT_STREQ(L"Ime fajla", label);
                      });
    driver.ExpectFile(os::Utf8ToWide(existing));
    EXPECT_EQ(IDCANCEL, missing.DoModal()); // stays open: the driver's answer is not taken
    EXPECT_EQ(CString(L""), missing.GetPathName());
    EXPECT_EQ(IDOK, found.DoModal());
    EXPECT_EQ(CString(os::Utf8ToWide(existing).c_str()), found.GetPathName());
    // The answer named no filter, and the index ends at 1, the first and only one.
    EXPECT_EQ(1u, found.m_ofn.nFilterIndex);
}

TEST_F(FileDialogTest, UnusablePathsAreRefused)
{
    // A name that is no valid text names no file that must exist.
    CFileDialog mustExist(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    // 0xD800 is half of a surrogate pair, so on its own it cannot be turned into valid UTF-8.
    driver.ExpectFile(std::wstring(L"a") + (wchar_t)0xD800 + L"/b.txt");
    EXPECT_EQ(IDCANCEL, mustExist.DoModal());

    CFileDialog dialog(FALSE, nullptr, L"staro.txt");
    wchar_t small[8] = L"x.txt";
    // The dialog writes its result into this caller's buffer. "dugacko.txt" alone needs 12
    // characters with its terminator and only 8 fit, so the dialog cancels and the old text stays
    // whole.
    dialog.m_ofn.lpstrFile = small;
    dialog.m_ofn.nMaxFile = 8;
    driver.ExpectFile(L"dugacko.txt");
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ(L"x.txt", small);
    // A filter the dialog does not have is a failure; nothing is chosen.
    CFileDialog noFilters(TRUE);
    driver.ExpectFile(L"a.txt", 3);
    EXPECT_EQ(IDCANCEL, noFilters.DoModal());
    expectedFailures = {"the file dialog has no filter 3"};
}

TEST_F(FileDialogTest, SeveralNamesOfOneFolderFillTheBufferWithTheFolderAndTheNames)
{
    const std::wstring folder = os::Utf8ToWide(Path("radni"));
    std::filesystem::create_directories(Path("radni"));
    for (const char* ime : {"radni/a.dxf", "radni/b.dxf", "c.dxf"})
        WriteFile(Path(ime), "x");
    // The buffer's parts: the text up to each 0, until two follow each other.
    auto delovi = [](const wchar_t* bafer)
    {
        std::wstring s;
        // An empty string ends the list, so the buffer must close with two zeros. For example, a,
        // 0, b, 0, 0 reads as "a|b|".
        for (const wchar_t* p = bafer; *p; p += wcslen(p) + 1)
            s += std::wstring(p) + L"|";
        return s;
    };
    // Each case gives the typed text, the expected result and the buffer as delovi prints it.
    // Several quoted names give the folder once and then the bare names in typed order; a single
    // name, quoted or not, gives one full path.
    struct
    {
        std::wstring otkucano;
        int rezultat;
        std::wstring bafer;
    } const slucajevi[] = {
        {L"\"a\" \"b\"", IDOK, folder + L"|a.dxf|b.dxf|"}, // within the initial folder, with the extension
        {L"\"" + folder + L"/b.dxf\" \"a.dxf\"", IDOK, folder + L"|b.dxf|a.dxf|"},
        {L"\"a\"", IDOK, folder + L"/a.dxf|"}, // one name: its whole path
        {L"a", IDOK, folder + L"/a.dxf|"},
        {L"\"a\" \"" + os::Utf8ToWide(Path("c.dxf")) + L"\"", IDCANCEL, L""}, // two folders: stays open
        {L"\"a\" \"nema\"", IDCANCEL, L""},                                   // a missing file: stays open
        {L"\"a\" \"b", IDCANCEL, L""},                                        // an unclosed quote
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.otkucano);
        // Zero filling makes a buffer left untouched by a cancelled dialog read as an empty list.
        // The folder and names must fit in 200 characters, or the accepted cases would cancel too.
        std::vector<wchar_t> bafer(200, L'\0');
        CFileDialog dialog(TRUE, L"dxf", nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, L"DXF|*.dxf||");
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
        dialog.m_ofn.lpstrFile = bafer.data();
        dialog.m_ofn.nMaxFile = (DWORD)bafer.size();
        driver.ExpectFile(c.otkucano);
        EXPECT_EQ(c.rezultat, dialog.DoModal());
        EXPECT_EQ(c.bafer, delovi(bafer.data()));
    }
    // A list longer than the buffer cancels.
    wchar_t malo[12] = {};
    CFileDialog dialog(TRUE, L"dxf", nullptr, OFN_ALLOWMULTISELECT);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_ofn.lpstrFile = malo;
    dialog.m_ofn.nMaxFile = 12;
    driver.ExpectFile(L"\"a\" \"b\"");
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ(L"", malo);
}

using ColorDialogTest = Fixture;

TEST_F(ColorDialogTest, ColourOrCancel)
{
    // A driver of its own lets the test see the colour the dialog hands over before the answer
    // replaces it.
    struct Probe : ui::Driver
    {
        void OnDialog(CDialog&) override {}
        int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
        bool OnColorDialog(COLORREF& colour) override
        {
            seen = colour;
            colour = 0xFF123456; // only the colour bits are kept
            return true;
        }
        // Starts at a value other than black, so the check for 0 fails if the driver was not
        // called.
        COLORREF seen = 1;
    } probe;
    ui::SetDriver(&probe);
    CColorDialog fromBlack(0, CC_FULLOPEN);
    EXPECT_EQ(IDOK, fromBlack.DoModal());
    EXPECT_EQ(0u, probe.seen);
    EXPECT_EQ(0x123456u, fromBlack.GetColor());
    CColorDialog initial(RGB(10, 20, 30), CC_FULLOPEN);
    // A starting colour other than 0 adds CC_RGBINIT to the flags the caller gave.
    EXPECT_EQ(CC_FULLOPEN | CC_RGBINIT, initial.m_cc.Flags);
    initial.DoModal();
    EXPECT_EQ(RGB(10, 20, 30), probe.seen);
    // The probe is a local, so the fixture's driver has to be back in place before it goes out of
    // scope, and before the queued answers below can be used.
    ui::SetDriver(&driver);

    CColorDialog cancelled(RGB(1, 1, 1));
    driver.ExpectColor(std::nullopt);
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_EQ(RGB(1, 1, 1), cancelled.GetColor());
    driver.ExpectColor(RGB(200, 0, 0));
    EXPECT_EQ(IDOK, cancelled.DoModal());
    EXPECT_EQ(RGB(200, 0, 0), cancelled.GetColor());
}

TEST_F(ColorDialogTest, HostColourIndexDialog)
{
    // The index is passed by reference and changes only when the dialog returns true; cancelled
    // and refused answers leave the last accepted value.
    int index = 5;
    driver.ExpectColorIndex(30);
    EXPECT_TRUE(acedSetColorDialog(index, false, 0));
    EXPECT_EQ(30, index);
    driver.ExpectColorIndex(std::nullopt);
    EXPECT_FALSE(acedSetColorDialog(index, true, 0));
    EXPECT_EQ(30, index);
    // By block and by layer only when allowed; nothing else outside 1 to 255.
    driver.ExpectColorIndex(256);
    EXPECT_TRUE(acedSetColorDialog(index, true, 0));
    EXPECT_EQ(256, index);
    driver.ExpectColorIndex(0);
    // Index 0 is refused because the flag is false, while 300 is refused even with it true. Each
    // refusal uses up its answer and adds one failure.
    driver.ExpectColorIndex(300);
    EXPECT_FALSE(acedSetColorDialog(index, false, 0));
    EXPECT_FALSE(acedSetColorDialog(index, true, 0));
    EXPECT_EQ(256, index);
    // Without a driver the call returns false and adds no failure.
    ui::SetDriver(nullptr);
    EXPECT_FALSE(acedSetColorDialog(index, true, 0));
    ui::SetDriver(&driver);
    expectedFailures = {"colour index 0 cannot be chosen", "colour index 300 cannot be chosen"};
}

TEST(HostColourIndexTest, Palette)
{
    // From 10 on, tens step the hue: green is 0, 63 and 127 at 10, 20 and 30, which is 255 / 4 and
    // 255 / 2 cut to whole numbers. Grays from 250 rise by 40.8, also cut: 51 + 40.8 gives 91.
    // Indexes outside 1 to 255 give 0, the same value as black.
    struct
    {
        int index;
        COLORREF colour;
    } const cases[] = {
        {1, RGB(255, 0, 0)},
        {2, RGB(255, 255, 0)},
        {3, RGB(0, 255, 0)},
        {4, RGB(0, 255, 255)},
        {5, RGB(0, 0, 255)},
        {6, RGB(255, 0, 255)},
        {7, RGB(255, 255, 255)},
        {8, RGB(128, 128, 128)},
        {9, RGB(192, 192, 192)},
        {10, RGB(255, 0, 0)},
        {11, RGB(255, 127, 127)},
        {12, RGB(165, 0, 0)},
        {19, RGB(38, 19, 19)},
        {20, RGB(255, 63, 0)},
        {30, RGB(255, 127, 0)},
        {50, RGB(255, 255, 0)},
        {90, RGB(0, 255, 0)},
        {130, RGB(0, 255, 255)},
        {170, RGB(0, 0, 255)},
        {210, RGB(255, 0, 255)},
        {250, RGB(51, 51, 51)},
        {251, RGB(91, 91, 91)},
        {252, RGB(132, 132, 132)},
        {253, RGB(173, 173, 173)},
        {254, RGB(214, 214, 214)},
        {255, RGB(255, 255, 255)},
        {0, 0},
        {256, 0},
        {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.colour, acedGetRGB(c.index)) << c.index;
}

} // namespace CommonDialogsTests

namespace CommonDialogsTests
{
// Every index's own colour comes back as an index of that colour (the lowest on a tie); other
// colours take the nearest.
TEST(ColorIndexTest, NearestIndexOfAColour)
{
    for (int i = 1; i <= 255; ++i)
    {
        // Colours repeat in the palette, so the index itself need not come back: 10 is the same
        // red as 1 and returns 1, and 255 returns 7. Colours are compared for equality, and the
        // index only has to be no higher.
        const int back = acedLookUpACI(acedGetRGB(i));
        EXPECT_EQ(acedGetRGB(i), acedGetRGB(back)) << i;
        EXPECT_LE(back, i) << i;
    }
    // The gray near 8 is a close call: it differs from 128 by 2, 2 and 0, but from index 252 at
    // 132 by 2, 6 and 4. White tests the tie between 7 and 255.
    const struct
    {
        DWORD rgb;
        int index;
    } cases[] = {
        {RGB(255, 255, 255), 7}, {RGB(250, 5, 5), 1},     {RGB(0, 0, 250), 5},
        {RGB(130, 126, 128), 8}, {RGB(200, 190, 195), 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.index, acedLookUpACI(c.rgb)) << std::hex << c.rgb;
}
} // namespace CommonDialogsTests
