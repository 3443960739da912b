#include "hostcadsvc/AcadToolbar.h"
#include "hostcadsvc/AcadToolbarImp.h"

#include <utility>

CAcadToolbar::~CAcadToolbar()
{
    delete m_pImp;
}

void CAcadToolbar::AddButton(CString name, CString macro, CString help, CString smallImage,
                             CString largeImage, CString elementId)
{
    m_pImp->AddButton(std::move(name), std::move(macro), std::move(help), std::move(smallImage),
                      std::move(largeImage), std::move(elementId));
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
