// Between the coordinates of a laid-out sketch (world) and the pixels of a device rectangle: the
// sketch keeps its proportions and is centred in the rectangle, y up in the world and down on
// the device.
#pragma once

#include "classlib/CRect.h"
#include "host/ge/AcGeLineSeg3d.h"

struct CSketchMapping
{
    // extents: any two opposite corners of the sketch's box. A rectangle without width or
    // height counts one pixel on that axis, a sketch without extent one unit per pixel.
    CSketchMapping(const CRect& rect, const AcGeLineSeg3d& extents);

    // Stretches about the world centre, applied by ToDevice and undone by ToWorld.
    void SetStretchX(double stretch) { m_stretchX = stretch; }
    void SetStretchY(double stretch) { m_stretchY = stretch; }

    // point receives its stretched x and y. Each device coordinate is kept within
    // -32668 ... 32667, then rounded half down.
    CPoint ToDevice(AcGePoint3d& point) const;
    // z = 0, not rounded.
    AcGePoint3d ToWorld(int x, int y) const;
    double DeviceWidthToWorld(int pixels) const;

    CRect m_rect;
    // From the smallest to the largest corner.
    AcGeLineSeg3d m_extents;
    CPoint m_centerDevice;
    AcGePoint3d m_centerWorld;
    int m_originX = 0;
    int m_originY = 0;
    double m_unitsPerPixel = 1.0;
    double m_stretchX = 1.0;
    double m_stretchY = 1.0;
};
