#include "command/AcadTooltipManager.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"

CAcadTooltipManager::CAcadTooltipManager()
{
    if (curDoc()->inputPointManager()->addPointMonitor(this) == Acad::eRefused)
    {
        delete this;
        return;
    }
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->addReactor(this);
    m_bPrikljucen = true;
}

CAcadTooltipManager::~CAcadTooltipManager()
{
    if (!m_bPrikljucen) return;
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->removeReactor(this);
    curDoc()->inputPointManager()->removePointMonitor(this);
}

Acad::ErrorStatus CAcadTooltipManager::monitorInputPoint(bool& appendToTooltipStr, wchar_t*&,
                                                         AcGiViewportDraw*, AcApDocument*, bool, int,
                                                         const AcGePoint3d&, const AcGePoint3d&,
                                                         const AcGePoint3d&, const AcGePoint3d&,
                                                         const AcGePoint3d&,
                                                         const AcArray<AcDbObjectIdArray>&)
{
    appendToTooltipStr = false;
    return Acad::eOk;
}

void CAcadTooltipManager::goodbye(const AcDbDatabase*)
{
    delete this;
}
