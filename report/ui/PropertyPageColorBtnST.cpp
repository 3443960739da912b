/*
 * Passes colour clicks on to the open format dialog, if there is one, and refreshes index buttons
 * after outside changes.
 */
#include "report/ui/PropertyPageColorBtnST.h"
#include "report/ui/FormatHartijeDlg.h"

namespace
{
void JaviFormatu()
{
    if (gpFormatHartijeDlg) gpFormatHartijeDlg->AttributeChangedUsingGUI();
}
} // namespace

void CPropertyPageColorBtnST::OnClickedHook()
{
    JaviFormatu();
}

void CPropertyPageAcadColorBtnST::OnClickedHook()
{
    JaviFormatu();
}

BOOL CPropertyPageAcadColorBtnST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CAcadColorBtnST::OnChildNotify(message, wParam, lParam, result);
    // The button's parent is the page and the page's parent the dialog; the base call handles the
    // click in between, so the dialog is enabled again only after it returns.
    CWnd* roditelj = GetParent();
    CWnd* dijalog = roditelj ? roditelj->GetParent() : nullptr;
    if (dijalog) dijalog->EnableWindow(FALSE);
    const BOOL r = CAcadColorBtnST::OnChildNotify(message, wParam, lParam, result);
    if (dijalog) dijalog->EnableWindow(TRUE);
    return r;
}

void RedrawAcadColorButton(CAcadColorBtnST* button)
{
    if (!button) return;
    if (button->GetSafeHwnd()) button->Invalidate(FALSE);
    // A plain button is only repainted.
    if (auto* strane = dynamic_cast<CPropertyPageAcadColorBtnST*>(button)) strane->UpdateNum();
}
