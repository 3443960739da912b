#include "uicontrols/DlgLayout/CtrlGroup.h"
#include "ui/CDialog.h"

CCtrlGroup::CCtrlGroup(const CCtrlGroup& other)
{
    m_aControls.Copy(other.m_aControls);
    m_aCustomData.Copy(other.m_aCustomData);
}

CCtrlGroup& CCtrlGroup::operator=(const CCtrlGroup& other)
{
    if (this != &other)
    {
        m_aControls.Copy(other.m_aControls);
        m_aCustomData.Copy(other.m_aCustomData);
    }
    return *this;
}

void CCtrlGroup::Add(CWnd* control)
{
    m_aControls.Add(control);
}

void CCtrlGroup::Add(CDialog* dialog, int id)
{
    m_aControls.Add(dialog->GetDlgItem(id));
}

void CCtrlGroup::Empty()
{
    m_aControls.RemoveAll();
}

int CCtrlGroup::Find(CWnd* control) const
{
    for (int i = 0; i < GetSize(); ++i)
        if ((*this)[i] == control) return i;
    return -1;
}

int CCtrlGroup::Find(int id) const
{
    for (int i = 0; i < GetSize(); ++i)
        if ((*this)[i] && (*this)[i]->GetDlgCtrlID() == id) return i;
    return -1;
}

void CCtrlGroup::Show(bool show) const
{
    for (int i = 0; i < GetSize(); ++i)
        (*this)[i]->ShowWindow(show ? SW_SHOWNORMAL : SW_HIDE);
}

void CCtrlGroup::Enable(bool enable) const
{
    for (int i = 0; i < GetSize(); ++i)
        (*this)[i]->EnableWindow(enable);
}

int CCtrlGroup::GetUniqueId() const
{
    if (GetSize() == 0 || !(*this)[0]) return 0;
    return (*this)[0]->GetDlgCtrlID();
}
