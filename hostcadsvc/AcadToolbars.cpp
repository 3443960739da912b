#include "hostcadsvc/AcadToolbars.h"
#include "hostcadsvc/AcadToolbar.h"
#include "hostcadsvc/AcadToolbarImp.h"

CAcadToolbars::CAcadToolbars() : m_pImp(NewToolbarsImp()) {}

CAcadToolbars::~CAcadToolbars()
{
    delete m_pImp;
}

bool CAcadToolbars::Valid() const
{
    return m_pImp->Valid();
}

CAcadToolbar* CAcadToolbars::CreateToolbar(const CString& name)
{
    AAcadToolbarImp* imp = m_pImp->CreateToolbar(name);
    return imp ? new CAcadToolbar(imp) : nullptr;
}

void CAcadToolbars::RemoveToolbar(const CString& name)
{
    m_pImp->RemoveToolbar(name);
}

bool CAcadToolbars::ExistToolbar(const CString& name) const
{
    return m_pImp->ExistToolbar(name);
}

CAcadToolbar* CAcadToolbars::GetToolbar(const CString& name)
{
    AAcadToolbarImp* imp = m_pImp->GetToolbar(name);
    return imp ? new CAcadToolbar(imp) : nullptr;
}

void CAcadToolbars::EnumToolbars(CStringArray& names) const
{
    m_pImp->EnumToolbars(names);
}

void CAcadToolbars::DumpToolbar(const CString& name) const
{
    m_pImp->DumpToolbar(name);
}
