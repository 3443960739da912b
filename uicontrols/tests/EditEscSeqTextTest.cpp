/*
 * Checks edits that insert escape codes such as %f through a menu on a companion button. An edit
 * knows its button by the id given to its constructor, and the tests that use a button create it
 * before attaching the edit. The menu tests click the button and read the entries, while the
 * insertion tests call OnTextChosen with the button's id and the index of a code. Insertion
 * depends on the caret remembered when the edit loses the focus, so the focus has to go to the
 * edit and then to the button first.
 */
#include "uicontrols/EditAcadEscSeqSpecSipke.h"
#include "uicontrols/EditAcadEscSeqText.h"

#include "EditTestSupport.h"
#include "coresvc/Translator.h"

#include <string>
#include <vector>

namespace EditEscSeqTextTests
{
using edittest::Owner;
using edittest::Text;
namespace uit = ui::test;

namespace
{
// The companion text button 300 beside the edit 200.
HWND AddButton(Owner& owner)
{
    // This id must equal the second constructor argument of the edits, or the edit does not treat
    // the button as its own.
    return uitest::Control(owner.m_hWnd, L"Button", L"", 300, BS_PUSHBUTTON, RECT{120, 10, 150, 30});
}

std::vector<std::wstring> MenuTexts()
{
    // Meaningful only after a click has opened a menu, since it reads the last popup.
    std::vector<std::wstring> texts;
    for (const auto& item : ui::LastPopupMenu().items)
        texts.push_back(item.text);
    return texts;
}
} // namespace

TEST(EditEscSeqText, MenusListTheCodesWithTranslatedDescriptions)
{
    Owner owner;
    CEditAcadEscSeqSpecSipke plan(nullptr, 300);
    HWND button = AddButton(owner);
    owner.Attach(plan, 200);
    uit::Driver driver;
    // The expectation is queued before the click that opens the menu.
    driver.ExpectMenu(-1);
    uit::Click(button);
    const std::vector<std::wstring> texts = MenuTexts();
    // The first two and the last two entries are checked. The expected descriptions go through the
    // same translator as the menu, so the test does not depend on the language in use.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0], std::wstring(L"%f - ") + gPyLang.Do(L"Precnik sipke"));
    EXPECT_EQ(texts[1], std::wstring(L"%dt - ") + gPyLang.Do(L"transportna duzina sipke"));
    EXPECT_EQ(texts[8], std::wstring(L"%h - ") + gPyLang.Do(L"postotak neiskoriscene duzine"));
    // Both percent signs belong to the code itself. No formatting takes place here that would turn
    // them into one.
    EXPECT_EQ(texts[9], std::wstring(L"%%c - ") + gPyLang.Do(L"oznaka za fi"));

    Owner other;
    CEditAcadEscSeqText fi(nullptr, 300);
    button = AddButton(other);
    other.Attach(fi, 200);
    driver.ExpectMenu(-1);
    uit::Click(button);
    EXPECT_EQ(MenuTexts(), std::vector<std::wstring>{std::wstring(L"%%c - ") + gPyLang.Do(L"oznaka za fi")});
}

TEST(EditEscSeqText, ChosenCodeGoesWhereTheCaretWasWhenTheEditLostFocus)
{
    // Index 1 is %dt, which has three characters, so the caret ends three places after the
    // insertion point: 2 gives 5, 0 gives 3 and 4 gives 7.
    struct Case
    {
        int caret;
        const wchar_t* result;
        int selection;
    } cases[] = {
        {2, L"L=%dt%f", 5},
        {0, L"%dtL=%f", 3},
        {4, L"L=%f%dt", 7},
    };
    for (const Case& c : cases)
    {
        Owner owner;
        CEditAcadEscSeqSpecSipke edit(&owner, 300);
        HWND button = AddButton(owner);
        owner.Attach(edit, 200);
        edit.SetValue(L"L=%f");
        EXPECT_EQ(Text(edit), L"L=%f");
        uit::Focus(edit.m_hWnd);
        edit.SetSel(c.caret, c.caret);
        // Losing the focus is what makes the edit remember the caret. The log is cleared only
        // afterwards, because focus moves are logged too.
        uit::Focus(button);
        owner.log.clear();

        edit.OnTextChosen(300, 1);
        EXPECT_EQ(Text(edit), c.result) << c.caret;
        EXPECT_EQ(CString(edit.GetValue()), CString(c.result));
        // The selection must be empty and stand right after the code, and the focus must be back
        // on the edit, so that typing can go on from there.
        int start = -1, end = -1;
        edit.GetSel(start, end);
        EXPECT_EQ(start, c.selection);
        EXPECT_EQ(end, c.selection);
        EXPECT_EQ(CWnd::GetFocus(), &edit);
        // One choice gives two change callbacks. They are counted instead of comparing the whole
        // log, because the returning focus may add entries of its own.
        EXPECT_EQ(std::count(owner.log.begin(), owner.log.end(), "change 200"), 2) << c.caret;
    }
}

TEST(EditEscSeqText, InsertionPointPastTheEndAppends)
{
    Owner owner;
    CEditAcadEscSeqText edit(&owner, 300);
    HWND button = AddButton(owner);
    owner.Attach(edit, 200);
    edit.SetValue(L"abcdef");
    uit::Focus(edit.m_hWnd);
    edit.SetSel(6, 6);
    uit::Focus(button);
    // The text on screen shrinks under the remembered point.
    edit.SetValue(L"ab");
    // The remembered caret is 6, but the text now has two characters, so the insertion point is
    // held to the end.
    edit.OnTextChosen(300, 0);
    EXPECT_EQ(Text(edit), L"ab%%c");
    // Another id is not the companion button's.
    edit.OnTextChosen(301, 0);
    EXPECT_EQ(Text(edit), L"ab%%c");
}

TEST(EditEscSeqText, WithoutAButtonNoMenuAndChoicesAreIgnored)
{
    Owner owner;
    // A button id of 0 means no companion, even though button 300 exists in the same parent.
    CEditAcadEscSeqSpecSipke edit(&owner, 0);
    HWND button = AddButton(owner);
    owner.Attach(edit, 200);
    edit.SetValue(L"x");
    uit::Driver driver;
    driver.ExpectMenu(0);
    uit::Click(button);
    // The expected menu is still pending, which proves that the click opened none.
    EXPECT_EQ(driver.Pending(), 1u);
    owner.log.clear();
    // This 0 equals the edit's own button id, so comparing the ids alone would accept it. Zero has
    // to be refused as well.
    edit.OnTextChosen(0, 0);
    edit.OnTextChosen(300, 0);
    EXPECT_EQ(Text(edit), L"x");
    EXPECT_TRUE(owner.log.empty());
}

TEST(EditEscSeqText, ButtonFollowsTheEditsEnabledState)
{
    Owner owner;
    CEditAcadEscSeqText edit(&owner, 300);
    HWND button = AddButton(owner);
    owner.Attach(edit, 200);
    edit.EnableWindow(FALSE);
    EXPECT_FALSE(IsWindowEnabled(button));
    edit.EnableWindow(TRUE);
    EXPECT_TRUE(IsWindowEnabled(button));
}

TEST(EditEscSeqText, SetValueShowsOnlyChangesUnlessForced)
{
    Owner owner;
    CEditEscSeqText edit(&owner);
    owner.Attach(edit, 200);
    OCArray<CString> codes, descriptions;
    // This class has no codes of its own to offer, so the count is 0.
    EXPECT_EQ(edit.EnumEscSeq(codes, descriptions), 0);
    edit.SetValue(L"a");
    // This changes the text but not the stored value. The next SetValue therefore sees an equal
    // "a" and leaves "typed" in place, and only the forced call rewrites it.
    edit.SafeSetWindowText(L"typed");
    edit.SetValue(L"a");
    EXPECT_EQ(Text(edit), L"typed");
    edit.SetValue(L"a", true);
    EXPECT_EQ(Text(edit), L"a");
}

} // namespace EditEscSeqTextTests
