/*
 * Forwards a page's requests to its dialog; without a dialog they do nothing or give a neutral
 * result.
 */
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageDialog.h"

// Pages that share a dialog act on the same window, so the old page has to be hidden before the
// new one is shown.
void CPage::ChangeVisibility(bool show)
{
    if (!m_pDialog) return;
    if (show)
    {
        m_pDialog->EnableWindow(TRUE);
        m_pDialog->ShowWindow(SW_SHOWNORMAL);
        m_pDialog->BindControlsToSources(true, this);
        m_pDialog->SetFocus();
        return;
    }
    m_pDialog->EnableWindow(FALSE);
    m_pDialog->ShowWindow(SW_HIDE);
    m_pDialog->BindControlsToSources(false, this);
}

int CPage::GetSelectedMark(int& mark) const
{
    mark = -1;
    return m_pDialog ? m_pDialog->GetSelectedMark(mark) : 0;
}

UINT CPage::GetDialogTemplateID() const
{
    return m_pDialog ? m_pDialog->GetDialogTemplateID() : 0;
}

void CPage::SendFocusedControlKillFocusMessage()
{
    if (m_pDialog) m_pDialog->SendFocusedControlKillFocusMessage();
}
