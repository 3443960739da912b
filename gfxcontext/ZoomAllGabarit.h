// The extents of what a picture drew, and the zoom-all window made from them.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "geometryzvx/primitives/Gabarit2d.h"

class GFXCONTEXT_API CZoomAllGabarit
{
public:
    CZoomAllGabarit() = default;

    // Only while the object update status is on.
    void UpdateObjectGabarit(CTacka2d const& p);
    void UpdateObjectGabarit(CGabarit2d const& g);
    // Widens the y range (non-zero yAxis) or the x range to take the value, whatever the status.
    void UpdateObjectGabarit(double value, int yAxis);
    int SetObjectUpdateStatus(int status);
    int GetObjectUpdateStatus() const { return m_nObjectUpdateStatus; }
    // Empty extents, collection on.
    void ClearObjectGabarit();

    // The extents of the global graphic objects drawn on top of the picture.
    void UpdateGGOGabarit(CTacka2d const& p);
    void ClearGGOGabarit();
    int SetGGOUpdateStatus(int status);

    // Values below 1.0 are ignored.
    void SetZoomAllMargin(double margin);
    double GetZoomAllMargin() const { return m_dZoomAllMargin; }

    // From the collected extents, else the default window unchanged.
    void ComputeZoomAllGabarit(CGabarit2d const& defaultWindow);
    // The computed extents, an empty one made the unit square and a flat one widened by 2.0;
    // the fix-ups are kept.
    CGabarit2d const& GetZoomAllGabarit();

private:
    CGabarit2d m_ZoomAll;
    CGabarit2d m_Objects;
    CGabarit2d m_GGO;
    int m_nObjectUpdateStatus = 1;
    int m_nGGOUpdateStatus = 1;
    double m_dZoomAllMargin = 1.05;
};
