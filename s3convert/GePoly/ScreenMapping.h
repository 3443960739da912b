// The mapping between the world coordinates of a legacy entity and the pixels of a device
// rectangle: the world window kept in proportion and centred in the rectangle, y up in the world
// and down on the screen, optionally with the axes swapped.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "host/ge/AcGeLineSeg3d.h"

namespace s3poly
{
class ClScreenMapping
{
public:
    // window: any two opposite corners of the world box shown. A rectangle without width or
    // height counts one pixel on that axis; a scale below the point tolerance becomes 1.
    ClScreenMapping(const CRect& rect, const AcGeLineSeg3d& window);
    ClScreenMapping(const ClScreenMapping& other) = default;
    ClScreenMapping& operator=(const ClScreenMapping& other) = default;

    void SetStretchX(double stretch) { m_stretchX = stretch; }
    void SetStretchY(double stretch) { m_stretchY = stretch; }
    void SetAxisSwap(int swap) { m_axisSwap = swap; }

    // The caller's point is stretched about the world centre in place; each coordinate is kept
    // within -32668 ... 32667 and rounded half up; with the axes swapped (Y - top, right - X).
    CPoint WorldToScreen(AcGePoint3d& point) const;
    CPoint WorldToScreen(AcGePoint3d* point) const { return WorldToScreen(*point); }
    // z = 0.
    AcGePoint3d ScreenToWorld(int x, int y) const;
    // The pixels of a world distance along x (its sign dropped).
    int GetScreenLength(double distance) const;
    double GetWorldLength(int pixels) const;

    CRect m_rect;
    // From the lower to the upper corner.
    AcGeLineSeg3d m_window;
    CPoint m_screenCentre;
    AcGePoint3d m_worldCentre;
    int m_offsetX = 0;
    int m_offsetY = 0;
    double m_scale = 1.0;
    int m_axisSwap = 0;
    double m_stretchX = 1.0;
    double m_stretchY = 1.0;
};

} // namespace s3poly
