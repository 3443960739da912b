#include "hostcadsvc/AcadToolbar.h"
#include "hostcadsvc/AcadToolbarImp.h"

CAcadToolbar::~CAcadToolbar()
{
    delete m_pImp;
}

void CAcadToolbar::AddButton(const CString& name, const CString& macro, const CString& help,
                             const CString& smallImage, const CString& largeImage, const CString& elementId)
{
    m_pImp->AddButton(name, macro, help, smallImage, largeImage, elementId);
}

void CAcadToolbar::AddSeparator()
{
    m_pImp->AddSeparator();
}

SToolbarPosition CAcadToolbar::GetPosition() const
{
    return m_pImp->GetPosition();
}

void CAcadToolbar::SetPosition(const SToolbarPosition& position)
{
    m_pImp->SetPosition(position);
}

bool CAcadToolbar::IsVisible() const
{
    return m_pImp->IsVisible();
}

void CAcadToolbar::SetVisible(bool visible)
{
    m_pImp->SetVisible(visible);
}
