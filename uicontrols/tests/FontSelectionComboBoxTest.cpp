/*
 * Checks an owner-drawn combo box that lists the TrueType faces of a fonts folder and keeps one
 * record per entry. The fixture points the font manager at a temporary folder through environment
 * variables, and Attach puts the combo object on a real child window of m_owner. The list is
 * filled at once on subclassing but through a posted message after Create or FillFonts, so those
 * tests pump before they expect the new entries. Other tests follow a selection to its handler,
 * draw single entries on a memory surface, and end a child process because a mark is missing.
 */
#include "uicontrols/FontSelectionComboBox.h"
#include "coresvc/Assert.h"
#include "gfx/Gdi.h"
#include "ui/Pictures.h"

#include "EditTestSupport.h"
#include "testkit/FontFolder.h"

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace FontSelectionComboBoxTests
{
using edittest::Owner;
namespace uit = ui::test;
namespace fs = std::filesystem;

namespace
{
// CBS_HASSTRINGS keeps the names in the control although it is owner-drawn, so GetLBText and
// FindStringExact work on them. There is no CBS_SORT, so Entries sorts the names before they are
// compared.
const DWORD kStyle = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP;

struct Choices : AFontSelectionNotificationHandler
{
    void OnFontSelected(int id, const CString& name, EFontClass fontClass) override
    {
        calls.push_back(std::to_wstring(id) + L":" + name.GetString() + L":" + std::to_wstring(fontClass));
    }
    std::vector<std::wstring> calls;
};

// A fonts folder with two TrueType faces and a bitmap font; the host finds a shape file of the
// name of one of them.
class FontSelectionComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "stv-fontcombo-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        for (const char* file : {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"})
            ASSERT_TRUE(test_fonts::Link(m_dir / "fonts", file)) << file;
        // The bitmap font is there to be left out: the tests expect two entries from these three
        // fonts.
        test_fonts::WriteBitmapFont(m_dir / "fonts", "StvBitmap");
        fs::create_directories(m_dir / "Shx");
        std::ofstream(m_dir / "Shx" / "liberation sans.shx") << "shapes";
        setenv("STV_FOLDER_FONTS", (m_dir / "fonts").c_str(), 1);
        setenv("STV_HOST_SUPPORT_PATH", (m_dir / "Shx").c_str(), 1);
        // Empties the manager once the variables are set, so the first fill of each test
        // enumerates this folder and not an earlier one.
        gFontManager.Uninitialize();
    }
    void TearDown() override
    {
        gFontManager.Uninitialize();
        unsetenv("STV_FOLDER_FONTS");
        unsetenv("STV_HOST_SUPPORT_PATH");
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    HWND Attach(CFontSelectionComboBox& combo, int id = 300)
    {
        HWND window = uitest::Control(m_owner.m_hWnd, L"ComboBox", L"", id, kStyle, RECT{10, 10, 110, 30});
        combo.SubclassWindow(window);
        return window;
    }
    static std::vector<std::wstring> Entries(const CComboBox& combo)
    {
        std::vector<std::wstring> entries;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString text;
            combo.GetLBText(i, text);
            entries.push_back(text.GetString());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    fs::path m_dir;
    Owner m_owner;
};
} // namespace

TEST_F(FontSelectionComboBoxTest, FillsWithTheTrueTypeFacesEachWithItsRecord)
{
    // RecordCount is static, so the checks use differences from its value at the start.
    const int before = CFontSelectionComboBox::RecordCount();
    CFontSelectionComboBox combo;
    Attach(combo);
    EXPECT_TRUE(gFontManager.IsInitialized()) << "the first fill initialises the font manager";
    EXPECT_EQ(Entries(combo), (std::vector<std::wstring>{L"DejaVu Sans", L"Liberation Sans"}));
    EXPECT_EQ(before + 2, CFontSelectionComboBox::RecordCount());

    // The name is matched without regard to case but as a whole: this finds the face, while
    // "Liberation" below fails and leaves the selection alone.
    ASSERT_TRUE(combo.SetSelection(L"liberation SANS"));
    LOGFONTW font{};
    EFontClass fontClass = eFontTrueType;
    EXPECT_EQ(combo.GetCurSel(), combo.GetSelFont(font, fontClass));
    EXPECT_STREQ(L"Liberation Sans", font.lfFaceName);
    EXPECT_EQ(eFontShx, fontClass);
    CString name;
    ASSERT_TRUE(combo.GetSelection(name, fontClass));
    EXPECT_EQ(CString(L"Liberation Sans"), name);
    EXPECT_EQ(eFontShx, fontClass);

    const int selected = combo.GetCurSel();
    EXPECT_FALSE(combo.SetSelection(L"Liberation"));
    EXPECT_EQ(selected, combo.GetCurSel());

    // A face the font manager did not enumerate counts as TrueType; a refill waits for the
    // posted message and frees every old record.
    for (const char* file : {"LiberationSans-Regular.ttf", "DejaVuSans.ttf", "DejaVuSerif.ttf"})
        ASSERT_TRUE(test_fonts::Link(m_dir / "more", file)) << file;
    setenv("STV_FOLDER_FONTS", (m_dir / "more").c_str(), 1);
    combo.FillFonts();
    // Still the two old entries, because FillFonts has done no more than post its message.
    EXPECT_EQ(2, combo.GetCount());
    uit::Pump();
    EXPECT_EQ(Entries(combo),
              (std::vector<std::wstring>{L"DejaVu Sans", L"DejaVu Serif", L"Liberation Sans"}));
    // Three and not five, since the two old records went with their entries.
    EXPECT_EQ(before + 3, CFontSelectionComboBox::RecordCount());
    ASSERT_TRUE(combo.SetSelection(L"DejaVu Serif"));
    // The manager was not uninitialised after the folder changed, so it still holds its first
    // enumeration, and the combo falls back to TrueType for the new face.
    EXPECT_EQ(-1, gFontManager.Find(L"DejaVu Serif"));
    fontClass = eFontShx;
    EXPECT_EQ(combo.GetCurSel(), combo.GetSelFont(font, fontClass));
    EXPECT_EQ(eFontTrueType, fontClass);

    combo.DestroyWindow();
    EXPECT_EQ(before, CFontSelectionComboBox::RecordCount());
}

TEST_F(FontSelectionComboBoxTest, CreationFillsOnceThePostedMessageIsHandled)
{
    const int before = CFontSelectionComboBox::RecordCount();
    {
        CFontSelectionComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | kStyle, RECT{0, 0, 200, 20}, &m_owner, 301));
        EXPECT_EQ(0, combo.GetCount());
        EXPECT_EQ(before, CFontSelectionComboBox::RecordCount()) << "no record without its entry";
        uit::Pump();
        EXPECT_EQ(2, combo.GetCount());
        EXPECT_EQ(before + 2, CFontSelectionComboBox::RecordCount());
    }
    // Destroyed with its object.
    EXPECT_EQ(before, CFontSelectionComboBox::RecordCount());
}

TEST_F(FontSelectionComboBoxTest, NothingSelectedLeavesTheArguments)
{
    CFontSelectionComboBox combo;
    Attach(combo);
    LOGFONTW font{};
    // The values set here and below are marks that an unwanted write would change; -1 is the
    // answer for no selection.
    font.lfHeight = 77;
    EFontClass fontClass = eFontShx;
    CString name(L"kept");
    EXPECT_EQ(-1, combo.GetSelFont(font, fontClass));
    EXPECT_FALSE(combo.GetSelection(name, fontClass));
    EXPECT_EQ(77, font.lfHeight);
    EXPECT_EQ(eFontShx, fontClass);
    EXPECT_EQ(CString(L"kept"), name);
}

TEST_F(FontSelectionComboBoxTest, SelectionGoesToTheHandlerOnly)
{
    Choices handler;
    CFontSelectionComboBox combo(&handler);
    HWND window = Attach(combo);
    uit::SelectItem(window, combo.FindStringExact(-1, L"Liberation Sans"));
    uit::SelectItem(window, combo.FindStringExact(-1, L"DejaVu Sans"));
    EXPECT_EQ(handler.calls, (std::vector<std::wstring>{L"300:Liberation Sans:1", L"300:DejaVu Sans:0"}));
    // The owner logs commands as id:code, so a forwarded CBN_SELCHANGE would appear as 300:1. With
    // a handler set, the parent must not get it.
    EXPECT_EQ(0, std::count(m_owner.commands.begin(), m_owner.commands.end(),
                            "300:" + std::to_string(CBN_SELCHANGE)));

    // The keys of the extended combo box.
    uit::Focus(window);
    // The logged 1,0 is WM_NEXTDLGCTL with wParam 1 and lParam 0, a move to the previous control.
    // Escape arrives at the owner as command 2, which is IDCANCEL.
    uit::Key(VK_TAB, true);
    uit::Key(VK_ESCAPE);
    EXPECT_EQ(m_owner.log, std::vector<std::string>{"nextdlgctl 1,0"});
    EXPECT_EQ(1, std::count(m_owner.commands.begin(), m_owner.commands.end(), "2:0"));
}

TEST_F(FontSelectionComboBoxTest, EntriesAreDrawnInTheirFaceBesideTheirMark)
{
    CFontSelectionComboBox combo;
    Attach(combo);
    combo.SetHilightColors(RGB(0, 0, 128), RGB(255, 255, 0));
    combo.SetNormalColors(RGB(0, 128, 0), RGB(0, 0, 0));
    ASSERT_EQ(CSize(16, 16), CFontSelectionComboBox::s_szIconTTF);
    ASSERT_EQ(CSize(16, 16), CFontSelectionComboBox::s_szIconSHX);

    struct Drawn
    {
        std::vector<gfx::STextOut> texts;
        COLORREF background;
        bool markOf[2]; // the pixels of the TrueType and of the SHX mark
    };
    // Calls DrawItem directly on a 200 x 20 surface, without a paint message. The background is
    // sampled in the far corner, away from mark and text. Item -1 stands for an empty field and
    // has no item data to fetch.
    auto draw = [&](int item, UINT state)
    {
        HDC dc = gfx::CreateSurfaceDC(200, 20);
        DRAWITEMSTRUCT di{ODT_COMBOBOX,
                          300,
                          (UINT)item,
                          ODA_DRAWENTIRE,
                          state,
                          combo.m_hWnd,
                          dc,
                          RECT{0, 0, 200, 20},
                          item >= 0 ? combo.GetItemData(item) : 0};
        combo.DrawItem(&di);
        Drawn d{{}, GetPixel(dc, 199, 19), {true, true}};
        // The background is filled by an empty opaque text.
        for (const gfx::STextOut& text : gfx::TextOutCalls(dc))
            if (!text.text.empty()) d.texts.push_back(text);
        HICON marks[2] = {CFontSelectionComboBox::s_hIconTTF, CFontSelectionComboBox::s_hIconSHX};
        for (int m = 0; m < 2; ++m)
        {
            HDC reference = gfx::CreateSurfaceDC(16, 16);
            HBRUSH brush = CreateSolidBrush(d.background);
            RECT all{0, 0, 16, 16};
            FillRect(reference, &all, brush);
            DeleteObject(brush);
            DrawIconEx(reference, 0, 0, marks[m], 0, 0, 0, nullptr, DI_NORMAL);
            // The entry's top left 16 x 16 pixels are compared with the mark drawn on the same
            // background. Both flags start as true, and a single differing pixel clears a flag for
            // good.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    d.markOf[m] = d.markOf[m] && GetPixel(reference, x, y) == GetPixel(dc, x, y);
            DeleteDC(reference);
        }
        DeleteDC(dc);
        return d;
    };
    const int shx = combo.FindStringExact(-1, L"Liberation Sans");
    const int ttf = combo.FindStringExact(-1, L"DejaVu Sans");

    Drawn d = draw(shx, ODS_SELECTED);
    EXPECT_EQ(RGB(0, 0, 128), d.background);
    EXPECT_FALSE(d.markOf[0]);
    EXPECT_TRUE(d.markOf[1]);
    ASSERT_EQ(1u, d.texts.size());
    EXPECT_EQ(L"Liberation Sans", d.texts[0].text);
    EXPECT_EQ(4 + 16, d.texts[0].x);
    EXPECT_STREQ(L"Liberation Sans", d.texts[0].font.lfFaceName);
    // At 96 dots per inch, 9 points are 9 * 96 / 72 = 12 pixels; the minus sign asks for character
    // height rather than cell height.
    EXPECT_EQ(-12, d.texts[0].font.lfHeight) << "9 points";

    d = draw(ttf, 0);
    EXPECT_EQ(RGB(0, 128, 0), d.background);
    EXPECT_TRUE(d.markOf[0]);
    ASSERT_EQ(1u, d.texts.size());
    EXPECT_STREQ(L"DejaVu Sans", d.texts[0].font.lfFaceName);

    d = draw(-1, 0);
    EXPECT_EQ(RGB(0, 128, 0), d.background);
    EXPECT_TRUE(d.texts.empty());

    // Without the marks the SHX face says so after its name.
    HICON ttfMark = CFontSelectionComboBox::s_hIconTTF;
    // Clearing the TrueType handle alone switches off the SHX mark too: that entry then starts at
    // 4 instead of 20 and gets the suffix.
    CFontSelectionComboBox::s_hIconTTF = nullptr;
    d = draw(shx, 0);
    Drawn plain = draw(ttf, 0);
    // Restored before the checks, because a failing ASSERT leaves the test at once and the static
    // handle is shared with the other tests.
    CFontSelectionComboBox::s_hIconTTF = ttfMark;
    ASSERT_EQ(1u, d.texts.size());
    EXPECT_EQ(L"Liberation Sans (SHX)", d.texts[0].text);
    EXPECT_EQ(4, d.texts[0].x);
    EXPECT_FALSE(d.markOf[1]);
    ASSERT_EQ(1u, plain.texts.size());
    EXPECT_EQ(L"DejaVu Sans", plain.texts[0].text);
}

TEST_F(FontSelectionComboBoxTest, DropDownMakesRoomForTheMark)
{
    CFontSelectionComboBox combo;
    HWND window = Attach(combo);
    CFont font;
    edittest::CreateEightPixelFont(font);
    combo.SetFont(&font);
    uit::DropDown(window);
    // "Liberation Sans" of 15 characters, the scroll bar, the mark and 4, the "0".
    EXPECT_EQ(15 * 8 + 17 + 16 + 4 + 8, combo.GetDroppedWidth());
}

TEST(FontSelectionComboBoxDeathTest, AMissingMarkEndsTheProcess)
{
    // The library holding the marks.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(15044), RT_GROUP_ICON);
    ASSERT_NE(nullptr, module);
    struct Case
    {
        HICON* mark;
        const char* expected;
    } const cases[] = {
        {&CFontSelectionComboBox::s_hIconTTF, "\\[FontSelectionComboBox : 64\\]"},
        {&CFontSelectionComboBox::s_hIconSHX, "\\[FontSelectionComboBox : 65\\]"},
    };
    // EXPECT_EXIT runs its block in a child process, so unregistering the pictures and clearing
    // the handle do not touch this one. One handle is cleared per case: the second must end at 65
    // and not at 64, since the TrueType mark is still held and is not loaded again.
    for (const Case& c : cases)
        EXPECT_EXIT(
            {
                ui::UnregisterPictureResources(module);
                *c.mark = nullptr;
                CFontSelectionComboBox::LoadIcons();
            },
            testing::ExitedWithCode(kAssertExitCode), c.expected);
}

} // namespace FontSelectionComboBoxTests
