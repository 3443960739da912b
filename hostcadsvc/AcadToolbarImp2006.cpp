#include "hostcadsvc/AcadToolbarImp2006.h"
#include "hostcadsvc/MenuDocument.h"
#include "classlib/CStringArray.h"
#include "host/Arx.h"

#include <utility>

AAcadToolbarsImp* NewToolbarsImp()
{
    return new CAcadToolbarsImp2006;
}

void CAcadToolbarImp2006::AddButton(CString name, CString macro, CString help, CString smallImage,
                                    CString largeImage, CString elementId)
{
    m_pToolbar->m_tools.Add(new CTool_Button(m_pToolbar, std::move(name), std::move(macro), std::move(help),
                                             std::move(smallImage), std::move(largeImage),
                                             std::move(elementId)));
}

void CAcadToolbarImp2006::AddSeparator()
{
    OCArray<ATool*>& tools = m_pToolbar->m_tools;
    // Callers add a separator once the button after it is in place; an empty toolbar gets it
    // at its start.
    tools.InsertAt(tools.GetSize() > 0 ? tools.GetSize() - 1 : 0, new CTool_Separator(m_pToolbar));
}

SToolbarPosition CAcadToolbarImp2006::GetPosition() const
{
    SToolbarPosition position;
    position.nDockStatus = m_pToolbar->m_nOrientation;
    position.ptPosition = CPoint(m_pToolbar->m_nX, m_pToolbar->m_nY);
    position.nFloatingRows = m_pToolbar->m_nRows;
    return position;
}

void CAcadToolbarImp2006::SetPosition(const SToolbarPosition& position)
{
    m_pToolbar->m_nOrientation = position.nDockStatus;
    m_pToolbar->m_nX = position.ptPosition.x;
    m_pToolbar->m_nY = position.ptPosition.y;
    m_pToolbar->m_nRows = position.nFloatingRows;
}

CAcadToolbarsImp2006::CAcadToolbarsImp2006() : m_toolbars(GetMenuDocument().m_toolbars) {}

int CAcadToolbarsImp2006::Find(const CString& name) const
{
    for (int i = 0; i < m_toolbars.GetSize(); ++i)
        if (m_toolbars[i] && m_toolbars[i]->m_strName == name) return i;
    return -1;
}

AAcadToolbarImp* CAcadToolbarsImp2006::CreateToolbar(const CString& name)
{
    if (Find(name) >= 0) return nullptr;
    auto* toolbar = new CTool_Bar;
    toolbar->m_strName = name;
    m_toolbars.Add(toolbar);
    return new CAcadToolbarImp2006(toolbar);
}

void CAcadToolbarsImp2006::RemoveToolbar(const CString& name)
{
    int i = Find(name);
    if (i < 0) return;
    delete m_toolbars[i];
    m_toolbars.RemoveAt(i);
}

bool CAcadToolbarsImp2006::ExistToolbar(const CString& name) const
{
    return Find(name) >= 0;
}

AAcadToolbarImp* CAcadToolbarsImp2006::GetToolbar(const CString& name)
{
    int i = Find(name);
    return i >= 0 ? new CAcadToolbarImp2006(m_toolbars[i]) : nullptr;
}

void CAcadToolbarsImp2006::EnumToolbars(CStringArray& names) const
{
    names.RemoveAll();
    for (const CTool_Bar* toolbar : m_toolbars)
        if (toolbar) names.Add(toolbar->m_strName);
}

void CAcadToolbarsImp2006::DumpToolbar(const CString& name) const
{
    int i = Find(name);
    if (i < 0)
    {
        acutPrintf(L"Dump: Tulbar <%s> ne postoji.\n", (const wchar_t*)name);
        return;
    }
    acutPrintf(L"Tulbar (%d/%d)\n%s", i + 1, m_toolbars.GetSize(), (const wchar_t*)m_toolbars[i]->Dump(1));
}
