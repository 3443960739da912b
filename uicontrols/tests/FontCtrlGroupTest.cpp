/*
 * Drives a CFontCtrlGroup through real child windows and checks its data path both ways: an
 * epgFont given to SetFontSource fills the controls, while edits, clicks and font picks are
 * written back to that font and reported to a handler. FontDialog builds the windows, connects the
 * group and acts as the handler, so a test compares the font's fields with the pointers collected
 * in calls and applied. The last test also swaps the font folders through environment variables,
 * which the shared gFontManager reads again after Uninitialize.
 */
#include "uicontrols/FontCtrlGroup.h"

#include "EditTestSupport.h"
#include "testkit/FontFolder.h"
#include "ui/CDialog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace FontCtrlGroupTests
{
using edittest::Text;
namespace uit = ui::test;

namespace
{
// The ids run on from 400, so kOther is 408. It belongs to no part of the group: it gives the
// focus somewhere to go and serves as a foreign id.
enum : int
{
    kFont = 400,
    kHeight,
    kWidth,
    kColour,
    kStyle1,
    kStyle2,
    kStyle3,
    kApply,
    kOther
};

// A dialog with the group's controls that records the group's callbacks.
class FontDialog : public CDialog, public AFontCtrlGroupNotificationHandler
{
public:
    // The window comes from a plain class and not from a dialog template, so no WM_INITDIALOG
    // arrives and the setup is done by hand. The child controls have to exist before
    // DoDataExchange, which looks them up by id, and OnInitDialog follows once they are connected.
    // Passing false gives the group a null handler.
    explicit FontDialog(bool withHandler = true)
        : group(kFont, kHeight, kWidth, kColour, kStyle1, kStyle2, kStyle3, kApply,
                withHandler ? this : nullptr)
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
        uitest::Control(m_hWnd, L"ComboBox", L"", kFont,
                        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP,
                        RECT{10, 10, 150, 30});
        uitest::Control(m_hWnd, L"Edit", L"", kHeight, WS_TABSTOP, RECT{10, 40, 100, 60});
        uitest::Control(m_hWnd, L"Edit", L"", kWidth, WS_TABSTOP, RECT{10, 70, 100, 90});
        uitest::Control(m_hWnd, L"Button", L"", kColour, BS_PUSHBUTTON, RECT{120, 40, 160, 60});
        int y = 100;
        for (int id : {kStyle1, kStyle2, kStyle3})
        {
            uitest::Control(m_hWnd, L"Button", L"s", id, BS_AUTOCHECKBOX | WS_TABSTOP,
                            RECT{10, y, 80, y + 16});
            y += 20;
        }
        uitest::Control(m_hWnd, L"Button", L"x", kApply, BS_PUSHBUTTON, RECT{120, 100, 160, 120});
        uitest::Control(m_hWnd, L"Edit", L"", kOther, WS_TABSTOP, RECT{200, 10, 260, 30});
        CDataExchange dx(this, FALSE);
        group.DoDataExchange(&dx);
        group.OnInitDialog();
    }
    ~FontDialog() override { DestroyWindow(); }
    void OnFontChanged(CFontCtrlGroup* changed, epgFont* font) override
    {
        EXPECT_EQ(changed, &group);
        calls.push_back(font);
    }
    void OnFontApplyToAll(CFontCtrlGroup* changed, epgFont* font) override
    {
        EXPECT_EQ(changed, &group);
        applied.push_back(font);
    }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    // The spin control whose buddy is the edit.
    HWND SpinOf(int id) const
    {
        // The spin controls are not created by this dialog and have no known id, so each up-down
        // child is asked for its buddy. No match gives nullptr, which a caller has to test before
        // spinning.
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        {
            wchar_t name[32] = {};
            ::GetClassNameW(child, name, 32);
            if (std::wstring(name) == L"msctls_updown32" &&
                (HWND)::SendMessageW(child, UDM_GETBUDDY, 0, 0) == Item(id))
                return child;
        }
        return nullptr;
    }

    CFontCtrlGroup group;
    std::vector<epgFont*> calls;
    std::vector<epgFont*> applied;
};
} // namespace

TEST(FontCtrlGroup, ShowsTheFontInItsUnitsAndStylesByClass)
{
    FontDialog dialog;
    epgFont font;
    font.m_bPodebljan = 1;
    dialog.group.SetFontSource(&font);
    // These are the defaults of a new epgFont. Heights are held in metres, so 2.0 mm stands for
    // 0.002, and the width is a factor, so 100 % stands for 1.0.
    EXPECT_EQ(edittest::Text(*CWnd::FromHandle(dialog.Item(kHeight))), L"2.0 mm");
    EXPECT_EQ(edittest::Text(*CWnd::FromHandle(dialog.Item(kWidth))), L"100 %");
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, kStyle1), (UINT)BST_CHECKED);
    EXPECT_TRUE(::IsWindowEnabled(dialog.Item(kStyle1)));
    EXPECT_TRUE(::IsWindowEnabled(dialog.Item(kStyle2)));
    EXPECT_FALSE(::IsWindowVisible(dialog.Item(kStyle3)));
    EXPECT_FALSE(::IsWindowEnabled(dialog.Item(kStyle3)));

    // A shape font stores its name and class and clears and disables the style boxes.
    dialog.group.OnFontSelected(kFont, L"txt", (EFontClass)1);
    EXPECT_EQ(font.m_strImeFonta, CString(L"txt"));
    EXPECT_EQ(font.m_nKlasaFonta, 1);
    EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, kStyle1), (UINT)BST_UNCHECKED);
    EXPECT_FALSE(::IsWindowEnabled(dialog.Item(kStyle1)));
    EXPECT_FALSE(::IsWindowEnabled(dialog.Item(kStyle2)));
    // One call in total: the selection was reported, while SetFontSource above filled the controls
    // without a notification.
    EXPECT_EQ(dialog.calls.size(), 1u);
    dialog.group.OnFontSelected(kFont, L"Arial", (EFontClass)0);
    EXPECT_TRUE(::IsWindowEnabled(dialog.Item(kStyle1)));
    EXPECT_FALSE(::IsWindowVisible(dialog.Item(kStyle3)));
    // Another control's selection is not the font's.
    dialog.group.OnFontSelected(kOther, L"Other", (EFontClass)0);
    EXPECT_EQ(font.m_strImeFonta, CString(L"Arial"));
    EXPECT_EQ(dialog.calls.size(), 2u);
}

TEST(FontCtrlGroup, EditsStoreIntoTheFontAndTellTheHandler)
{
    FontDialog dialog;
    epgFont font;
    dialog.group.SetFontSource(&font);

    // The edit is completed by moving the focus to a control outside the group. The 5 is read as
    // millimetres and stored as 0.005.
    uit::ReplaceText(dialog.Item(kHeight), L"5");
    uit::Focus(dialog.Item(kOther));
    EXPECT_DOUBLE_EQ(font.m_dVisina, 0.005);
    EXPECT_EQ(dialog.calls, std::vector<epgFont*>{&font});

    // A spin step stores the same way: 100 % and one step of 5 % up.
    dialog.calls.clear();
    ASSERT_NE(dialog.SpinOf(kWidth), nullptr);
    uit::Spin(dialog.SpinOf(kWidth), 1);
    EXPECT_NEAR(font.m_dFaktorSirine, 1.05, 1e-12);
    EXPECT_EQ(dialog.calls.size(), 1u);

    // The width edit that the spin focused hands the focus on first.
    uit::Focus(dialog.Item(kOther));
    // Cleared after the focus has moved, so a notification from leaving the width edit cannot be
    // counted with the clicks below.
    dialog.calls.clear();
    uit::Click(dialog.Item(kStyle2));
    EXPECT_EQ(font.m_bKurziv, 1);
    // The colour button writes the pick into the font itself.
    uit::Driver driver;
    driver.ExpectColorIndex(3);
    uit::Click(dialog.Item(kColour));
    EXPECT_EQ(font.m_nBoja, 3);
    uit::Click(dialog.Item(kApply));
    // The three clicks add up to two OnFontChanged calls and one OnFontApplyToAll, each with the
    // same font.
    EXPECT_EQ(dialog.calls, (std::vector<epgFont*>{&font, &font}));
    EXPECT_EQ(dialog.applied, std::vector<epgFont*>{&font});
}

TEST(FontCtrlGroup, WithoutAFontOrAHandlerNothingHappens)
{
    FontDialog dialog;
    dialog.group.SetFontSource(nullptr);
    uit::ReplaceText(dialog.Item(kHeight), L"5");
    uit::Focus(dialog.Item(kOther));
    dialog.group.OnFontSelected(kFont, L"txt", (EFontClass)1);
    uit::Click(dialog.Item(kStyle1));
    uit::Click(dialog.Item(kApply));
    dialog.group.OnAcadColorChosen(kColour, 3);
    EXPECT_TRUE(dialog.calls.empty());
    EXPECT_TRUE(dialog.applied.empty());

    // The reverse case has a font but no handler: the value must still be stored, and the
    // notifications skipped instead of going through the null pointer.
    FontDialog silent(false);
    epgFont font;
    silent.group.SetFontSource(&font);
    uit::ReplaceText(silent.Item(kHeight), L"5");
    uit::Focus(silent.Item(kOther));
    uit::Click(silent.Item(kApply));
    EXPECT_DOUBLE_EQ(font.m_dVisina, 0.005);
}

TEST(FontCtrlGroup, TheComboShowsTheFaceAndAShapeFontPickedThereDisablesTheStyles)
{
    // Two faces, of which the host also has "Liberation Sans" as a shape font.
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "stv-fontgroup-XXXXXX").string();
    // mkdtemp writes the generated name over the X characters in place, so the path is taken from
    // pattern after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    for (const char* file : {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"})
        ASSERT_TRUE(test_fonts::Link(dir / "fonts", file)) << file;
    fs::create_directories(dir / "Shx");
    std::ofstream(dir / "Shx" / "liberation sans.shx") << "shapes";
    setenv("STV_FOLDER_FONTS", (dir / "fonts").c_str(), 1);
    setenv("STV_HOST_SUPPORT_PATH", (dir / "Shx").c_str(), 1);
    // Discards the fonts loaded so far. It has to follow the setenv calls so that the next fill
    // reads the folders set above.
    gFontManager.Uninitialize();
    {
        FontDialog dialog;
        uit::Pump();
        epgFont font;
        font.m_strImeFonta = L"DejaVu Sans";
        font.m_bPodebljan = 1;
        dialog.group.SetFontSource(&font);
        auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(dialog.Item(kFont)));
        CString shown;
        combo->GetLBText(combo->GetCurSel(), shown);
        EXPECT_EQ(shown, CString(L"DejaVu Sans"));

        // The pick travels from the combo to the group. The face gets class 1 because the support
        // folder holds a file of the same name, compared without regard to case.
        uit::SelectItem(combo->m_hWnd, combo->FindStringExact(-1, L"Liberation Sans"));
        EXPECT_EQ(font.m_strImeFonta, CString(L"Liberation Sans"));
        EXPECT_EQ(font.m_nKlasaFonta, 1);
        EXPECT_EQ(font.m_bPodebljan, 1) << "the flag stays; only the box is cleared";
        EXPECT_EQ(::IsDlgButtonChecked(dialog.m_hWnd, kStyle1), (UINT)BST_UNCHECKED);
        EXPECT_FALSE(::IsWindowEnabled(dialog.Item(kStyle1)));
        EXPECT_EQ(dialog.calls, std::vector<epgFont*>{&font});
    }
    gFontManager.Uninitialize();
    unsetenv("STV_FOLDER_FONTS");
    unsetenv("STV_HOST_SUPPORT_PATH");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace FontCtrlGroupTests
