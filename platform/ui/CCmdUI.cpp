#include "ui/CCmdUI.h"
#include "ui/Controls.h"

void CCmdUI::Enable(BOOL on)
{
    m_bEnableChanged = TRUE;
    if (m_pOther) m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check)
{
    if (m_pOther) m_pOther->SendMessage(BM_SETCHECK, (WPARAM)check);
}
