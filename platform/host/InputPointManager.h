// The input-point monitors of a document: objects the host calls while the cursor moves, which
// may add text to the host's tooltip.
#pragma once

#include "host/AcArray.h"
#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"

#include <vector>

class AcApDocument;
class AcGiViewportDraw;

class AcEdInputPointMonitor
{
public:
    virtual ~AcEdInputPointMonitor() = default;

    // The point under the cursor with the entities in the pick aperture (each the path of ids
    // from the outermost entity in). A monitor sets appendToTooltipStr and points
    // additionalTooltipString at its own text to extend the host's tooltip.
    virtual Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, wchar_t*& additionalTooltipString,
                                                AcGiViewportDraw* drawContext, AcApDocument* document,
                                                bool pointComputed, int history, const AcGePoint3d& lastPoint,
                                                const AcGePoint3d& rawPoint, const AcGePoint3d& grippedPoint,
                                                const AcGePoint3d& cartesianSnappedPoint,
                                                const AcGePoint3d& osnappedPoint,
                                                const AcArray<AcDbObjectIdArray>& apertureEntities) = 0;
    virtual bool excludeFromOsnapCalculation(const AcArray<AcDbObjectId>& /*nestedEntity*/,
                                             Adesk::LongPtr /*gsSelectionMark*/)
    {
        return false;
    }
};

class AcEdInputPointManager
{
public:
    // eRefused while host::RefusePointMonitors is on; eDuplicateKey for a monitor added twice.
    Acad::ErrorStatus addPointMonitor(AcEdInputPointMonitor* monitor);
    // eKeyNotFound for a monitor that was not added.
    Acad::ErrorStatus removePointMonitor(AcEdInputPointMonitor* monitor);
    const std::vector<AcEdInputPointMonitor*>& monitors() const { return m_monitors; }

private:
    std::vector<AcEdInputPointMonitor*> m_monitors;
};

namespace host
{
// While on, the documents refuse new point monitors (eRefused).
void RefusePointMonitors(bool refuse);
} // namespace host
