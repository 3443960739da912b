/*
 * Forwards each call to the implementation that NewMenuBarImp supplies and that lives as long as
 * this object. Menus come back as raw implementations and are wrapped in CAcadMenu, which then
 * owns them.
 */
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadMenu.h"
#include "hostcadsvc/AcadMenuImp.h"

CAcadMenuBar::CAcadMenuBar() : m_pImp(NewMenuBarImp()) {}

CAcadMenuBar::~CAcadMenuBar()
{
    delete m_pImp;
}

bool CAcadMenuBar::Valid() const
{
    return m_pImp->Valid();
}

bool CAcadMenuBar::MenuExists(const CString& name) const
{
    return m_pImp->MenuExists(name);
}

int CAcadMenuBar::CountMenus() const
{
    return m_pImp->CountMenus();
}

CString CAcadMenuBar::GetMenuName(int position) const
{
    return m_pImp->GetMenuName(position);
}

CAcadMenu* CAcadMenuBar::CreateMenu(const CString& name, int position)
{
    AAcadMenuImp* imp = m_pImp->CreateMenu(name, position);
    // A refused menu stays null, so callers test the pointer. Deleting the wrapper also deletes
    // the implementation.
    return imp ? new CAcadMenu(imp) : nullptr;
}

void CAcadMenuBar::RemoveMenu(const CString& name)
{
    m_pImp->RemoveMenu(name);
}

CAcadMenu* CAcadMenuBar::GetMenu(const CString& name)
{
    AAcadMenuImp* imp = m_pImp->GetMenu(name);
    return imp ? new CAcadMenu(imp) : nullptr;
}

bool CAcadMenuBar::Save()
{
    return m_pImp->Save();
}

void CAcadMenuBar::ReloadMenu(const CString& name)
{
    m_pImp->ReloadMenu(name);
}

void CAcadMenuBar::Dump(const CString& name) const
{
    m_pImp->Dump(name);
}
