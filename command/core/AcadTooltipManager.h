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

    // Adds the labels of the reinforcement entities in the aperture, each by the default
    // dimension style of its class: at most twenty, then "\n...", cut to 1024 characters.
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
    static constexpr int kNajduziTekst = 1024;
    bool m_bPrikljucen = false;
    wchar_t m_tooltip[kNajduziTekst + 1] = {};
};
