#include "hostcadsvc/AcadMenu.h"
#include "hostcadsvc/AcadMenuImp.h"

CAcadMenu::~CAcadMenu()
{
    delete m_pImp;
}

void CAcadMenu::AddMenuItem(const CString& label, const CString& macro, const CString& help,
                            const CString& elementId)
{
    m_pImp->AddMenuItem(label, macro, help, elementId);
}

void CAcadMenu::AddSeparator()
{
    m_pImp->AddSeparator();
}

CAcadMenu* CAcadMenu::AddSubMenu(const CString& name)
{
    AAcadMenuImp* imp = m_pImp->AddSubMenu(name);
    return imp ? new CAcadMenu(imp) : nullptr;
}

bool CAcadMenu::ExistsItem(const CString& name) const
{
    return m_pImp->ExistsItem(name);
}

bool CAcadMenu::IsItemEnabled(const CString& name) const
{
    return m_pImp->IsItemEnabled(name);
}

bool CAcadMenu::IsItemChecked(const CString& name) const
{
    return m_pImp->IsItemChecked(name);
}

CAcadMenu* CAcadMenu::GetSubMenu(const CString& name)
{
    AAcadMenuImp* imp = m_pImp->GetSubMenu(name);
    return imp ? new CAcadMenu(imp) : nullptr;
}
