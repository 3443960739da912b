/*
 * Turns the mouse movement of one drag into an offset and, at its end, into a new device
 * rectangle. SetStart fixes the geometry and the kind, SetOffset stores the limited movement,
 * GetOffset reads it and converts it for a zoom, and GetOffsetedDeviceWindow applies it and ends
 * the drag.
 */
#include "gfxcontext/DynamicPanZoomEngine.h"

namespace
{
int Limited(int d, int margin)
{
    if (d >= margin) return margin;
    if (d <= -margin) return -margin;
    return d;
}

// Drops the last pixel of an odd width or height.
void MakeEven(CRect& r)
{
    r.right -= (r.right - r.left) % 2;
    r.bottom -= (r.bottom - r.top) % 2;
}
} // namespace

CDynamicPanZoomEngine::CDynamicPanZoomEngine()
    : m_Width(0), m_Height(0), m_MarginX(0), m_MarginY(0), m_bPan(0), m_bZoom(0)
{
}

CDynamicPanZoomEngine::~CDynamicPanZoomEngine() = default;

void CDynamicPanZoomEngine::SetStart(CPoint const& start, CRect const& device, long margin, int zoom)
{
    m_Start = start;
    m_TopLeft = CPoint(device.left, device.top);
    m_Width = device.right - device.left;
    m_Height = device.bottom - device.top;
    m_MarginX = static_cast<int>(m_Width * margin / 100);
    m_MarginY = static_cast<int>(m_Height * margin / 100);
    m_bPan = zoom != 0 ? 0 : 1;
    m_bZoom = zoom != 0 ? 1 : 0;
}

void CDynamicPanZoomEngine::SetOffset(CPoint const& point)
{
    CPoint const offset(Limited(point.x - m_Start.x, m_MarginX), Limited(point.y - m_Start.y, m_MarginY));
    m_Lock.Lock();
    m_Offset = offset;
    m_Lock.Unlock();
}

// Zoom example: 800 x 600 with margin 30 gives limits 240 and 180. 45 pixels up give y = 2 * -45 /
// 3 = -30, within -60, and x = 800 * -30 / 600 = -40; the window shrinks to 720 x 540 and keeps
// its proportions. 45 down give (120, 90).
CPoint CDynamicPanZoomEngine::GetOffset() const
{
    m_Lock.Lock();
    CPoint const offset = m_Offset;
    m_Lock.Unlock();
    if (!m_bZoom || m_bPan) return offset;

    // Only the vertical movement counts: up shrinks (zooms in) by at most a third of the margin,
    // down grows (zooms out) by at most the margin.
    int y = offset.y;
    if (y < 0)
    {
        y = 2 * y / 3;
        if (y < -(m_MarginY / 3)) y = -(m_MarginY / 3);
    }
    else
    {
        y = 2 * y;
        if (y > m_MarginY) y = m_MarginY;
    }
    // A window of no height keeps its width.
    int const x = m_Height != 0 ? m_Width * y / m_Height : 0;
    return CPoint(x, y);
}

CRect CDynamicPanZoomEngine::GetOffsetedDeviceWindow()
{
    CRect r(m_TopLeft.x, m_TopLeft.y, m_TopLeft.x + m_Width, m_TopLeft.y + m_Height);
    bool const pan = m_bPan && !m_bZoom;
    bool const zoom = m_bZoom && !m_bPan;
    CPoint const o = GetOffset();
    m_Lock.Lock();
    // SetStart leaves m_Offset alone, so the zero set here is what the next drag starts from.
    // GetOffset had to run first, as it needs the old value and the flags cleared below.
    m_Offset = CPoint(0, 0);
    m_Lock.Unlock();

    if (pan)
    {
        m_bPan = 0;
        // Moving the mouse 30 pixels right moves the rectangle 30 left, so the picture follows the
        // mouse.
        r.left -= o.x;
        r.right -= o.x;
        r.top -= o.y;
        r.bottom -= o.y;
        MakeEven(r);
    }
    else if (zoom)
    {
        m_bZoom = 0;
        r.left -= o.x;
        r.right += o.x;
        r.top -= o.y;
        r.bottom += o.y;
        MakeEven(r);
    }
    return r;
}
