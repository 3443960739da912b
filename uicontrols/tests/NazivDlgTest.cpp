/*
 * Opens the two modal dialogs that ask for a name, one with an edit and one with a combo box, and
 * checks what they show and what they return. The calls do not come back until the dialog has
 * closed, so a driver is given the steps to take inside it beforehand. Checks in the callback see
 * the open dialog, and those after the call see the answer and the caller's string. The resource
 * handle depth is taken at the start and must be the same again at the end.
 */
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/NazivDlg.h"

#include "coresvc/Translator.h"
#include "host/DocManager.h"

#include "testkit/UiFixture.h"

namespace NazivDlgTests
{
namespace uit = ui::test;

namespace
{
// The icon a kit button shows.
struct IconOf : CButtonST
{
    // The access rule for protected members wants the pointer to be formed through the derived
    // class. Its type still belongs to the base, so it can be applied to a button that is no
    // IconOf.
    static HICON In(const CButtonST& button) { return button.*(&IconOf::m_hIconIn); }
};

HICON IconOfItem(CDialog& dialog, int id)
{
    // FromHandlePermanent finds just windows with an attached C++ object. A button that was not
    // attached as a kit button gives null here, and the icon comparison fails instead of crashing.
    auto* button = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, id)));
    return button ? IconOf::In(*button) : nullptr;
}

CString Caption(CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

CString ItemText(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text;
}
} // namespace

TEST(NazivDlg, ShowsTheNameSelectedAndReturnsWhatWasTypedOnlyOnOk)
{
    const int depth = acDocManager->resourceHandleDepth();
    for (int answer : {IDOK, IDCANCEL})
    {
        uit::Driver driver;
        driver.ExpectDialog(CNazivDlg::IDD,
                            [&](CDialog& d)
                            {
                                EXPECT_EQ(Caption(d), CString(L"Novi"));
                                EXPECT_EQ(ItemText(d, 15002), CString(L"Zid"));
                                CWnd* edit = d.GetDlgItem(15002);
                                EXPECT_EQ(CWnd::GetFocus(), edit);
                                // The start value 9 is neither expected result, so an unanswered
                                // message would show. The selection from 0 to 3 covers all of
                                // "Zid", and typing replaces it.
                                DWORD start = 9, end = 9;
                                edit->SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
                                EXPECT_EQ(start, 0u);
                                EXPECT_EQ(end, 3u);
                                EXPECT_EQ(IconOfItem(d, IDOK), CButtonST::hIconOk);
                                EXPECT_EQ(IconOfItem(d, IDCANCEL), CButtonST::hIconCancel);
                                EXPECT_EQ(acDocManager->resourceHandleDepth(), depth + 1);
                                d.SetDlgItemText(15002, L"Ploca");
                                uit::Click(::GetDlgItem(d.m_hWnd, answer));
                            });
        CString name = L"Zid";
        EXPECT_EQ(gfnStartNazivDlg(name, L"Novi", nullptr), answer);
        // The new text is typed on both passes, but after Cancel the caller's string must still be
        // "Zid".
        EXPECT_EQ(name, CString(answer == IDOK ? L"Ploca" : L"Zid"));
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
    }

    // Without a title the dialog keeps its translated caption.
    uit::Driver driver;
    // The callback presses no button, and the call is still expected to end with IDCANCEL and
    // leave the name alone.
    driver.ExpectDialog(CNazivDlg::IDD, [&](CDialog& d) { EXPECT_NE(Caption(d), CString(L"")); });
    CString name = L"x";
    EXPECT_EQ(gfnStartNazivDlg(name, L"", nullptr), IDCANCEL);
    EXPECT_EQ(name, CString(L"x"));
}

TEST(NazivComboDlg, OffersTheNamesAndPreselectsTheName)
{
    const int depth = acDocManager->resourceHandleDepth();
    CStringArray names;
    names.Add(L"A");
    names.Add(L"B");
    uit::Driver driver;
    driver.ExpectDialog(CNazivComboDlg::IDD,
                        [&](CDialog& d)
                        {
                            EXPECT_EQ(Caption(d), CString(L"Snimi kao"));
                            auto* combo = static_cast<CComboBox*>(d.GetDlgItem(CNazivComboDlg::kCombo));
                            ASSERT_EQ(combo->GetCount(), 2);
                            CString second;
                            combo->GetLBText(1, second);
                            EXPECT_EQ(second, CString(L"B"));
                            EXPECT_EQ(ItemText(d, CNazivComboDlg::kCombo), CString(L"A"));
                            EXPECT_EQ(CWnd::GetFocus(), combo);
                            EXPECT_EQ(IconOfItem(d, IDOK), CButtonST::hIconOk);
                            EXPECT_EQ(IconOfItem(d, IDCANCEL), CButtonST::hIconCancel);
                            // Item 1 is "B", so OK must change the caller's name from "A" to "B".
                            uit::SelectItem(combo->m_hWnd, 1);
                            uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
                        });
    CString name = L"A";
    EXPECT_EQ(gfnStartNazivComboDlg(name, names, L"Snimi kao", nullptr), IDOK);
    EXPECT_EQ(name, CString(L"B"));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(driver.Failures().empty()) << (driver.Failures().empty() ? "" : driver.Failures()[0]);
    EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
}

} // namespace NazivDlgTests
