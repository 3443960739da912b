/*
 * Runs the control group of a combo, a save button and a delete button against a set of named
 * configurations held in memory. FakeConfigSet logs the calls that would change it, and
 * ConfigDialog hosts the controls and counts the change notifications. A test queues the expected
 * name dialogs and message boxes in a driver, presses a button, then checks the log, the combo and
 * that no expected dialog is left over. Combo item 0 is the built-in set, which the set itself
 * knows as index -1, so a set's index is one less than its item's.
 */
#include "uicontrols/ConfigCtrlGroup.h"

#include "coresvc/Translator.h"
#include "host/DocManager.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"

#include "testkit/UiFixture.h"
#include "ui/CDialog.h"

#include <string>
#include <vector>

namespace ConfigCtrlGroupTests
{
namespace uit = ui::test;

namespace
{
// Named sets in memory that record the calls that change them.
class FakeConfigSet : public AConfigSet
{
public:
    FakeConfigSet()
    {
        for (const wchar_t* name : {L"A", L"B", L"C"})
            names.Add(name);
    }
    int ToFiler(AFiler&) const override { return 0; }
    int ToFiler2005(AFiler&) const override { return 0; }
    int FromFiler(AFiler&) override { return 0; }

    int CountDataSets(CStringArray* out) const override
    {
        // The list is optional, and a null pointer asks for the count alone.
        if (out) out->Copy(names);
        return (int)names.GetSize();
    }
    bool ArrayAdd(const CString& name) override
    {
        // Logged before the name is looked up, so a refused attempt also appears in the list.
        calls.push_back("add " + Narrow(name));
        if (Find(name) >= 0) return false;
        // A new name becomes the current set at once, at the index that Add returns.
        current = (int)names.Add(name);
        return true;
    }
    bool ArrayReplace(const CString& name) override
    {
        calls.push_back("replace " + Narrow(name));
        // An unknown name gives -1 here, which leaves the built-in set current and returns false.
        current = Find(name);
        return current >= 0;
    }
    bool ArrayDelete(const CString& name) override { return ArrayDelete(Find(name)); }
    bool ArrayDelete(int index) override
    {
        calls.push_back("delete " + std::to_string(index));
        if (index < 0 || index >= names.GetSize()) return false;
        names.RemoveAt(index);
        // The next name slides into the freed index and becomes current. After the last one is
        // deleted, the one before it does: with three names, deleting index 2 gives 1.
        if (index == current) current = index < names.GetSize() ? index : index - 1;
        return true;
    }
    bool SetCurrent(int index) override
    {
        calls.push_back("current " + std::to_string(index));
        // -1 is a valid choice and stands for the built-in set.
        if (index < -1 || index >= names.GetSize()) return false;
        current = index;
        // Picking a set drops the modified mark, since the working state now equals a stored one.
        modified = false;
        return true;
    }
    bool IsCurrentModified() const override { return modified; }
    int GetCurrentConfigIndex() const override { return current; }
    CString GetConfigName(int index) override { return index < 0 ? CString(L"Radna") : names[index]; }

    CStringArray names;
    int current = -1;
    bool modified = false;
    std::vector<std::string> calls;

private:
    int Find(const CString& name) const
    {
        for (int i = 0; i < names.GetSize(); ++i)
            if (names[i] == name) return i;
        return -1;
    }
    static std::string Narrow(const CString& text)
    {
        std::string out;
        // Keeps the low byte of each character, which is enough for the plain ASCII names used in
        // these tests.
        for (int i = 0; i < text.GetLength(); ++i)
            out += (char)text[i];
        return out;
    }
};

// The combo 17000, the save button 17001 and the delete button 17002 with the group.
class ConfigDialog : public CDialog, public AConfigCtrlGroupNotificationHandler
{
public:
    explicit ConfigDialog(AConfigSet* set) : group(17000, 17001, 17002, set, this)
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr);
        uitest::Control(m_hWnd, L"ComboBox", L"", 17000, CBS_DROPDOWNLIST | WS_TABSTOP,
                        RECT{10, 10, 150, 30});
        uitest::Control(m_hWnd, L"Button", L"", 17001, BS_PUSHBUTTON | WS_TABSTOP, RECT{160, 10, 190, 30});
        uitest::Control(m_hWnd, L"Button", L"", 17002, BS_PUSHBUTTON | WS_TABSTOP, RECT{200, 10, 230, 30});
        // The three controls have to exist before this exchange ties them to the group, and
        // OnInitDialog runs after it to fill the combo.
        CDataExchange dx(this, FALSE);
        group.DoDataExchange(&dx);
        group.OnInitDialog();
    }
    ~ConfigDialog() override { DestroyWindow(); }
    void OnConfigChanged(CConfigCtrlGroup* changed) override
    {
        EXPECT_EQ(changed, &group);
        ++changes;
    }
    CComboBox& Combo() { return *static_cast<CComboBox*>(GetDlgItem(17000)); }
    std::vector<std::wstring> Items()
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < Combo().GetCount(); ++i)
        {
            CString text;
            Combo().GetLBText(i, text);
            items.push_back(text.GetString());
        }
        return items;
    }
    void Press(int id) { uit::Click(::GetDlgItem(m_hWnd, id)); }

    CConfigCtrlGroup group;
    int changes = 0;
};

CString ItemText(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text;
}

// Expects the product message box with the message, and presses its button n (1 first).
void ExpectBox(uit::Driver& driver, const wchar_t* message, int button)
{
    // Translated now and captured by value, because the callback runs later, when the message box
    // opens.
    const std::wstring expected = gPyLang.Do(message);
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [expected, button](CDialog& d)
                        {
                            EXPECT_EQ(std::wstring(ItemText(d, 15002).GetString()), expected);
                            // The first button is IDOK and the others count up from 15002, so
                            // button 2 is control 15004.
                            uit::Click(::GetDlgItem(d.m_hWnd, button == 1 ? IDOK : 15002 + button));
                        });
}

// Expects the name dialog offering the name, and answers it with the text (none: Cancel).
void ExpectName(uit::Driver& driver, const wchar_t* offered, const wchar_t* typed)
{
    driver.ExpectDialog(CNazivComboDlg::IDD,
                        [offered, typed](CDialog& d)
                        {
                            // Checks the offered name before typing, since setting the text
                            // replaces it.
                            EXPECT_EQ(ItemText(d, CNazivComboDlg::kCombo), CString(offered));
                            if (!typed) return uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
                            d.SetDlgItemText(CNazivComboDlg::kCombo, typed);
                            uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
                        });
}
} // namespace

TEST(ConfigCtrlGroup, ListsTheSetsAndPicksOne)
{
    FakeConfigSet set;
    set.current = 1;
    ConfigDialog dialog(&set);
    EXPECT_EQ(dialog.Items(), (std::vector<std::wstring>{gPyLang.Do(L"Default"), L"A", L"B", L"C"}));
    // Set index 1 is "B", which is item 2 because the built-in entry comes first.
    EXPECT_EQ(dialog.Combo().GetCurSel(), 2);
    set.modified = true;
    dialog.group.Refresh();
    // A modified set matches no stored one, so nothing is selected.
    EXPECT_EQ(dialog.Combo().GetCurSel(), -1);

    uit::SelectItem(dialog.Combo().m_hWnd, 2);
    EXPECT_EQ(set.calls, std::vector<std::string>{"current 1"});
    EXPECT_EQ(dialog.changes, 1);
    // Picking an item leaves the focus on the combo.
    EXPECT_EQ(CWnd::GetFocus(), &dialog.Combo());
    uit::SelectItem(dialog.Combo().m_hWnd, 0);
    EXPECT_EQ(set.current, -1);
}

TEST(ConfigCtrlGroup, SaveRefusesBadNamesAddsNewOnesAndOverwritesOnlyOnYes)
{
    // Compared again at the end, after saving, overwriting and cancelling, so a path that pushes a
    // resource handle without popping it would show.
    const int depth = acDocManager->resourceHandleDepth();
    FakeConfigSet set;
    ConfigDialog dialog(&set);
    {
        // An empty name and the built-in one are refused, and the dialog comes back with them.
        uit::Driver driver;
        ExpectName(driver, L"Radna", L"");
        ExpectBox(driver, L"Neodgovarajuci naziv", 1);
        ExpectName(driver, L"", gPyLang.Do(L"Default"));
        ExpectBox(driver, L"Neodgovarajuci naziv", 1);
        ExpectName(driver, gPyLang.Do(L"Default"), L"D");
        // A single press runs all five expected dialogs, because a refused name reopens the name
        // dialog with the text that was refused.
        dialog.Press(17001);
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
    }
    // The two refused names did not reach the set.
    EXPECT_EQ(set.calls, std::vector<std::string>{"add D"});
    EXPECT_EQ(dialog.Items().back(), L"D");
    EXPECT_EQ(dialog.Combo().GetCurSel(), 4);

    // The refusal has to come first: it leaves D current, so the next round is offered D again.
    // After a yes, A would be current.
    for (int button : {2, 1})
    {
        set.calls.clear();
        uit::Driver driver;
        ExpectName(driver, L"D", L"A");
        ExpectBox(driver, L"Da li zelite da prethodna konfiguracija bude prepisana?", button);
        dialog.Press(17001);
        EXPECT_EQ(driver.Pending(), 0u);
        // The group tries to add first and asks when the set reports the name as taken, so "add A"
        // appears with either answer.
        const std::vector<std::string> expected =
            button == 1 ? std::vector<std::string>{"add A", "replace A"} : std::vector<std::string>{"add A"};
        EXPECT_EQ(set.calls, expected);
    }
    EXPECT_EQ(dialog.Combo().GetCurSel(), 1);
    // The overwrite reuses the entry for A: the built-in set, A, B, C and D make five.
    EXPECT_EQ(dialog.Items().size(), 5u);

    // Cancel in the name dialog changes nothing.
    set.calls.clear();
    uit::Driver driver;
    ExpectName(driver, L"A", nullptr);
    dialog.Press(17001);
    EXPECT_TRUE(set.calls.empty());
    EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
}

TEST(ConfigCtrlGroup, DeleteKeepsTheBuiltInSetAndAsksFirst)
{
    FakeConfigSet set;
    ConfigDialog dialog(&set);
    {
        uit::Driver driver;
        ExpectBox(driver, L"Ne mozete da obrisete Default konfiguraciju", 1);
        dialog.Press(17002);
        EXPECT_EQ(driver.Pending(), 0u);
    }
    set.current = 2;
    // The set was changed directly, so the combo has to be brought into line before the next
    // press.
    dialog.group.Refresh();
    {
        uit::Driver driver;
        ExpectBox(driver, L"Brisanje tekuce konfiguracije", 2);
        dialog.Press(17002);
        EXPECT_EQ(driver.Pending(), 0u);
    }
    // Neither the refusal for the built-in set nor the declined question touches the set or
    // notifies the dialog.
    EXPECT_TRUE(set.calls.empty());
    EXPECT_EQ(dialog.changes, 0);

    uit::Driver driver;
    ExpectBox(driver, L"Brisanje tekuce konfiguracije", 1);
    dialog.Press(17002);
    EXPECT_EQ(set.calls, std::vector<std::string>{"delete 2"});
    EXPECT_EQ(dialog.Items(), (std::vector<std::wstring>{gPyLang.Do(L"Default"), L"A", L"B"}));
    // Deleting C moves the current index from 2 to 1, which is B at item 2.
    EXPECT_EQ(dialog.Combo().GetCurSel(), 2);
    EXPECT_EQ(dialog.changes, 1);
}

} // namespace ConfigCtrlGroupTests
