#include "uicontrols/RadioGroup.h"

#include "ui/CDialog.h"

namespace
{
bool IsStatic(HWND window)
{
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    CString text(name);
    return text.CompareNoCase(L"static") == 0;
}
} // namespace

CRadioGroup::CRadioGroup(CDialog* dialog, int firstId)
{
    Set(dialog, firstId);
}

CRadioGroup::CRadioGroup(const CRadioGroup& other)
    : m_ids(other.m_ids), m_pHandler(other.m_pHandler), m_pDialog(other.m_pDialog)
{
    FreshButtons(other.m_buttons.size());
}

CRadioGroup& CRadioGroup::operator=(const CRadioGroup& other)
{
    if (this == &other) return *this;
    Empty();
    m_ids = other.m_ids;
    m_pHandler = other.m_pHandler;
    m_pDialog = other.m_pDialog;
    FreshButtons(other.m_buttons.size());
    return *this;
}

CRadioGroup::~CRadioGroup()
{
    Empty();
}

void CRadioGroup::FreshButtons(size_t count)
{
    for (size_t i = 0; i < count; ++i)
        m_buttons.push_back(std::make_unique<CExtButton>(this));
}

void CRadioGroup::Empty()
{
    // The dialog's buttons outlive the objects attached to them.
    for (auto& button : m_buttons)
        if (button->m_hWnd) button->UnsubclassWindow();
    m_buttons.clear();
    m_ids.clear();
    m_pDialog = nullptr;
}

void CRadioGroup::Set(CDialog* dialog, int firstId)
{
    Empty();
    m_pDialog = dialog;
    m_pHandler = dynamic_cast<AButtonSTNotificationHandler*>(dialog);
    if (!dialog || firstId == 0) return;
    HWND window = dialog->m_hWnd;
    HWND first = ::GetDlgItem(window, firstId);
    if (!first) return;
    HWND tabStop = ::GetNextDlgTabItem(window, first, FALSE);
    const int tabStopId = tabStop ? ::GetDlgCtrlID(tabStop) : -1;
    for (HWND current = first;;)
    {
        const int id = current ? ::GetDlgCtrlID(current) : -1;
        if (id == tabStopId || id == -1 || IsStatic(current)) break;
        if (id == firstId && !m_ids.empty()) break;
        m_ids.push_back((unsigned int)id);
        current = ::GetNextDlgGroupItem(window, current, FALSE);
    }
    for (unsigned int id : m_ids)
    {
        m_buttons.push_back(std::make_unique<CExtButton>(this));
        m_buttons.back()->SubclassWindow(::GetDlgItem(window, (int)id));
    }
}

int CRadioGroup::Find(int id) const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if ((int)m_ids[i] == id) return (int)i;
    return -1;
}

int CRadioGroup::GetOption() const
{
    if (!m_pDialog || m_ids.empty()) return -1;
    const int checked = m_pDialog->GetCheckedRadioButton((int)m_ids.front(), (int)m_ids.back());
    return checked ? Find(checked) : -1;
}

void CRadioGroup::SetOption(int option)
{
    if (!m_pDialog) return;
    for (size_t i = 0; i < m_ids.size(); ++i)
        m_pDialog->CheckDlgButton((int)m_ids[i], (int)i == option ? BST_CHECKED : BST_UNCHECKED);
}

void CRadioGroup::Show(bool show)
{
    for (auto& button : m_buttons)
        if (button->m_hWnd) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CRadioGroup::Enable(bool enable)
{
    for (auto& button : m_buttons)
        if (button->m_hWnd) button->EnableWindow(enable);
}

void CRadioGroup::OnButtonClicked(int id)
{
    if (m_pHandler) m_pHandler->OnButtonClicked(id);
}

void gfnObradiCheckBox(CButton& box, bool toControls, int* value)
{
    if (toControls)
        box.SetCheck(*value != 0 ? BST_CHECKED : BST_UNCHECKED);
    else
        *value = box.GetCheck() == BST_CHECKED ? 1 : 0;
}

void gfnObradiUslovniCheckBox(CButton& box, bool toControls, int* condition, int* value)
{
    if (toControls)
        box.SetCheck(*value != 0 ? BST_CHECKED : BST_UNCHECKED);
    else if (*condition != 0)
        *value = box.GetCheck() == BST_CHECKED ? 1 : 0;
    box.EnableWindow(*condition != 0);
}

void gfnObradiDvaCheckBoxa(CButton& first, CButton& second, bool toControls, int* value)
{
    if (toControls)
    {
        first.SetCheck(*value != 0 ? BST_CHECKED : BST_UNCHECKED);
        second.SetCheck(*value == 2 ? BST_CHECKED : BST_UNCHECKED);
        second.EnableWindow(*value != 0);
        return;
    }
    if (first.GetCheck() != BST_CHECKED)
    {
        *value = 0;
        second.SetCheck(BST_UNCHECKED);
        second.EnableWindow(FALSE);
        return;
    }
    second.EnableWindow(TRUE);
    *value = 1 + second.GetCheck();
}

void gfnObradiChkBoxSaGrupomRadioDugmica(CButton& box, CRadioGroup& group, bool toControls, int* value)
{
    if (toControls)
    {
        box.SetCheck(*value != 0 ? BST_CHECKED : BST_UNCHECKED);
        group.SetOption(*value - 1);
    }
    else if (box.GetCheck() == BST_CHECKED)
    {
        *value = group.GetOption() + 1;
        if (*value == 0)
        {
            group.SetOption(0);
            *value = 1;
        }
    }
    else
    {
        group.SetOption(-1);
        *value = 0;
    }
    group.Enable(*value != 0);
}
