// The state of one dynamic pan or zoom drag of a preview: where it started, the device
// rectangle it works on, how far the mouse has moved within the buffer margin, and the device
// rectangle that becomes the new world window when the drag ends. The offset is written on the
// window's thread and read on the drawing thread, always under m_Lock.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CCriticalSection.h"
#include "classlib/CPoint.h"
#include "classlib/CRect.h"

class GFXCONTEXT_API CDynamicPanZoomEngine
{
public:
    CDynamicPanZoomEngine();
    CDynamicPanZoomEngine(const CDynamicPanZoomEngine&) = delete;
    CDynamicPanZoomEngine& operator=(const CDynamicPanZoomEngine&) = delete;
    ~CDynamicPanZoomEngine();

    // Begins a drag on the device rectangle; margin is a percentage of its size, zoom 0 pans.
    void SetStart(CPoint const& start, CRect const& device, long margin, int zoom);
    // Records the current mouse position of the drag.
    void SetOffset(CPoint const& point);
    // The limited movement for a pan, the symmetric growth in pixels for a zoom.
    CPoint GetOffset() const;
    // The device rectangle the drag leads to, with even width and height; ends the drag.
    CRect GetOffsetedDeviceWindow();

    int IsDynamicPanActive() const { return m_bPan; }
    int IsDynamicZoomActive() const { return m_bZoom; }

private:
    CPoint m_Start;
    CPoint m_Offset;
    CPoint m_TopLeft;
    int m_Width;
    int m_Height;
    int m_MarginX;
    int m_MarginY;
    int m_bPan;
    int m_bZoom;
    mutable CCriticalSection m_Lock;
};
