// The isotropic, centred mapping of a world window (y up) onto a device rectangle (y down).
// Device points come as display coordinates (the window) or as buffer coordinates (display
// coordinates shifted by the buffer margin of an off-screen buffer larger than the window).
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

class GFXCONTEXT_API CMappingWorldDevice
{
public:
    // The smallest world window extent that can be mapped.
    static double s_zoomtoler;

    CMappingWorldDevice() = default;

    // Fits the window into the rectangle; margin is the buffer margin in percent of the
    // rectangle's size, origin the position of the rectangle's top-left corner in the target.
    // Returns the new ready flag: 0 for a window not wider and higher than s_zoomtoler or an
    // empty rectangle.
    int Initialize(CGabarit2d const& window, CRect const& rect, long margin, CPoint origin);
    int IsReady() const { return m_bReady; }
    static double GetZoomToler() { return s_zoomtoler; }

    // World point to buffer coordinates.
    CPoint ToDevice(CTacka2d const& p) const;
    CPoint ToDisplayDevice(CTacka2d const& p) const;
    // Display point to world point.
    CTacka2d ToWorld(CPoint const& q) const;
    CTacka2d ToWorldFromMemDC(CPoint const& q) const;
    // Lengths keep their sign in both directions; a non-zero axis is x, zero y.
    long ToDevice(double d, int xAxis) const;
    double ToWorld(long n, int xAxis) const;
    // Sizes are extents: a positive height stays positive.
    CSize ToDevice(CVektor2d const& v) const;
    CVektor2d ToWorld(CSize const& s) const;

private:
    double m_dScaleXToDevice = 0.0;
    double m_dScaleYToDevice = 0.0;
    double m_dOffsetXToDevice = 0.0;
    double m_dOffsetYToDevice = 0.0;
    double m_dScaleXToWorld = 0.0;
    double m_dScaleYToWorld = 0.0;
    double m_dWorldXAtDevice0 = 0.0;
    double m_dWorldYAtDevice0 = 0.0;
    int32_t m_nMarginX = 0;
    int32_t m_nMarginY = 0;
    int32_t m_bReady = 0;
};
