/*
 * Forwards each call to the owned implementation, which dies with this object, so work done by the
 * implementation's destructor happens when the caller deletes the menu.
 */
#include "hostcadsvc/AcadMenu.h"
#include "hostcadsvc/AcadMenuImp.h"

#include <utility>

CAcadMenu::~CAcadMenu()
{
    delete m_pImp;
}

void CAcadMenu::AddMenuItem(CString label, CString macro, CString help, CString elementId)
{
    m_pImp->AddMenuItem(std::move(label), std::move(macro), std::move(help), std::move(elementId));
}

void CAcadMenu::AddSeparator()
{
    m_pImp->AddSeparator();
}

CAcadMenu* CAcadMenu::AddSubMenu(const CString& name)
{
    AAcadMenuImp* imp = m_pImp->AddSubMenu(name);
    // A null result is passed on unwrapped, because the forwarding methods use m_pImp without
    // testing it.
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
