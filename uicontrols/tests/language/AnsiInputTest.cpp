#include "uicontrols/EditCtrlAnsiInterface.h"
#include "uicontrols/EditCtrlAnsiMsgHook.h"

#include "../EditTestSupport.h"
#include "../GridTestSupport.h"
#include "uicontrols/AnsiGridCell.h"

#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "os/Clipboard.h"
#include "os/CodePage.h"

namespace AnsiInputTests
{
namespace
{
// A second language of the code page.
class SecondLanguage : public ClTranslator
{
public:
    explicit SecondLanguage(int codePage) { m_kodnaStrana = codePage; }
};

// The screen in character set 238 (the program runs in code page 1250), and the second
// language in the code page with the character set, set through the "Init" override.
void SetLanguages(int secondCodePage, int secondCharset)
{
    ASSERT_EQ(ClTranslator::GetDisplayCharacterSet(), 238);
    gPySubLang = SecondLanguage(secondCodePage);
    CRegUtility registry;
    registry.WriteInt(L"Init", L"OverrideCS", 1, 2, 1);
    registry.WriteInt(L"Init", L"CustomCS", secondCharset, 2, 1);
    ASSERT_EQ(gPySubLang.GetCurrentCharacterSet(), secondCharset);
}

std::wstring Text(HWND window, int size = 64)
{
    std::vector<wchar_t> buffer(size, L'#');
    int count = (int)SendMessageW(window, WM_GETTEXT, size, (LPARAM)buffer.data());
    EXPECT_EQ(buffer[count], 0);
    return std::wstring(buffer.data(), count);
}

LOGFONTW FontOf(HWND window)
{
    LOGFONTW lf{};
    GetObjectW((HGDIOBJ)SendMessageW(window, WM_GETFONT, 0, 0), sizeof lf, &lf);
    return lf;
}
} // namespace

TEST(EditCtrlAnsi, HookedEditHoldsTheSecondLanguagesCodePage)
{
    SetLanguages(1251, 204);
    edittest::Owner owner;
    CFont dialogFont;
    dialogFont.CreatePointFont(80, L"Arial");
    owner.SetFont(&dialogFont);
    CEdit edit;
    owner.Attach(edit, 1001);
    edit.SetFont(&dialogFont);
    os::SetClipboardText("kept");
    {
        CEditCtrlAnsiMsgHook hook;
        EXPECT_EQ(hook.HookWindow(&edit), 1);
        EXPECT_EQ(FontOf(edit).lfCharSet, 204);
        EXPECT_EQ(std::wstring(FontOf(edit).lfFaceName), L"Arial");
        EXPECT_NE((HFONT)SendMessageW(edit, WM_GETFONT, 0, 0), (HFONT)dialogFont.m_hObject);

        edit.SetWindowText(L"Жица");
        EXPECT_EQ(Text(edit), L"Жица");
        edit.SetWindowText(L"Łódź");
        EXPECT_EQ(Text(edit), L"??d?");
        edit.SetWindowText(L"Жица12");
        EXPECT_EQ(Text(edit, 5), L"Жица");
        EXPECT_EQ(CEditCtrlAnsiInterface(edit).GetCodePage(), 1251u);
    }
    // The hook gone: the parent's font back, the clipboard untouched.
    EXPECT_EQ((HFONT)SendMessageW(edit, WM_GETFONT, 0, 0), (HFONT)dialogFont.m_hObject);
    std::string clip;
    ASSERT_TRUE(os::GetClipboardText(clip));
    EXPECT_EQ(clip, "kept");
}

TEST(EditCtrlAnsi, SameCharacterSetLeavesTheEditAlone)
{
    SetLanguages(1250, 238);
    edittest::Owner owner;
    CEdit edit;
    owner.Attach(edit, 1001);
    HFONT before = (HFONT)SendMessageW(edit, WM_GETFONT, 0, 0);
    CEditCtrlAnsiMsgHook hook;
    EXPECT_EQ(hook.HookWindow(&edit), 1);
    EXPECT_FALSE(hook.IsHooked());
    EXPECT_EQ((HFONT)SendMessageW(edit, WM_GETFONT, 0, 0), before);
    edit.SetWindowText(L"Łódź Жица");
    EXPECT_EQ(Text(edit), L"Łódź Жица");
}

TEST(EditCtrlAnsi, InterfaceKeepsTheSelection)
{
    SetLanguages(1251, 204);
    edittest::Owner owner;
    CEdit edit;
    owner.Attach(edit, 1001);
    edit.SetWindowText(L"abcdef");
    edit.SetSel(1, 3);
    CEditCtrlAnsiInterface ansi(edit);
    ansi.SetText(L"Жица Ł");
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(std::wstring(ansi.GetText(true).GetString()), L"Жица ?");
}

TEST(AnsiGridCell, GridEditsInTheSecondLanguage)
{
    SetLanguages(1251, 204);
    gridtest::Owner owner;
    gridtest::Grid grid(owner, 2, 2, 1, 1);
    CAnsiGridCell::InitializeAnsiGrid(grid, nullptr);
    for (BOOL fixedRow : {FALSE, TRUE})
        for (BOOL fixedCol : {FALSE, TRUE})
            EXPECT_EQ(grid.GetDefaultCell(fixedRow, fixedCol)->GetFont()->lfCharSet, 204);
    EXPECT_FALSE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CAnsiGridCell)));
    grid.SetRowCount(3);
    ASSERT_TRUE(grid.GetCell(2, 1)->IsKindOf(RUNTIME_CLASS(CAnsiGridCell)));

    // The editor gets the character set and the cell's text, and holds what the code page can.
    grid.SetItemText(2, 1, L"Жица");
    HWND edit = (HWND)SendMessageW(grid, ui::GRIDM_EDITCELL, MAKEWPARAM(2, 1), 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(FontOf(edit).lfCharSet, 204);
    EXPECT_EQ(Text(edit), L"Жица");
    ui::test::ReplaceText(edit, L"Łódź Жица");
    ui::test::Key(VK_RETURN);
    EXPECT_EQ(grid.GetItemText(2, 1), CString(L"??d? Жица"));
    // A second editor of the cell gets the character set too.
    ASSERT_TRUE(ui::test::EditCell(grid, 2, 1, L"Ж", VK_TAB));
    EXPECT_EQ(grid.GetItemText(2, 1), CString(L"Ж"));
    edit = (HWND)SendMessageW(grid, ui::GRIDM_EDITCELL, MAKEWPARAM(2, 1), 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(FontOf(edit).lfCharSet, 204);
}

TEST(AnsiGridCell, SameCharacterSetChangesNothing)
{
    SetLanguages(1250, 238);
    gridtest::Owner owner;
    gridtest::Grid grid(owner, 2, 2, 1, 1);
    BYTE before = grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfCharSet;
    CAnsiGridCell::InitializeAnsiGrid(grid, nullptr);
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfCharSet, before);
    EXPECT_EQ(grid.GetDefaultCellType(), RUNTIME_CLASS(CGridCell));
    EXPECT_FALSE(CAnsiGridCell().IsAnsiMode());
}

} // namespace AnsiInputTests
