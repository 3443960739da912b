// The label tooltips of one drawing: an input-point monitor of the current document that lives
// as long as the working database it was made for.
#pragma once

#include "host/DbDatabase.h"
#include "host/InputPointManager.h"

class CAcadTooltipManager : public AcEdInputPointMonitor, public AcDbDatabaseReactor
{
public:
    // Registers with the current document; a refused registration deletes the object at once,
    // so the caller keeps no pointer to it.
    CAcadTooltipManager();
    ~CAcadTooltipManager() override;
    CAcadTooltipManager(const CAcadTooltipManager&) = delete;
    CAcadTooltipManager& operator=(const CAcadTooltipManager&) = delete;

    // Adds nothing to the host's tooltip yet.
    Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, wchar_t*& additionalTooltipString,
                                        AcGiViewportDraw* drawContext, AcApDocument* document,
                                        bool pointComputed, int history, const AcGePoint3d& lastPoint,
                                        const AcGePoint3d& rawPoint, const AcGePoint3d& grippedPoint,
                                        const AcGePoint3d& cartesianSnappedPoint,
                                        const AcGePoint3d& osnappedPoint,
                                        const AcArray<AcDbObjectIdArray>& apertureEntities) override;
    bool excludeFromOsnapCalculation(const AcArray<AcDbObjectId>&, Adesk::LongPtr) override { return false; }
    // The drawing goes: so does the monitor.
    void goodbye(const AcDbDatabase*) override;

private:
    bool m_bPrikljucen = false;
    wchar_t m_tooltip[1025] = {};
};
