#include "report/SpecGeom/SketchMapping.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Within the range of device coordinates, then rounded with an exact half going down; 0 for a
// NaN.
int DeviceCoordinate(double v)
{
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -32668.0, 32667.0);
    const double whole = std::floor(v);
    return (int)whole + (v - whole > 0.5 ? 1 : 0);
}

// Toward zero, kept within int; 0 for a NaN.
int Truncate(double v)
{
    if (std::isnan(v)) return 0;
    return (int)std::clamp(v, (double)INT_MIN, (double)INT_MAX);
}
} // namespace

CSketchMapping::CSketchMapping(const CRect& rect, const AcGeLineSeg3d& extents) : m_rect(rect)
{
    const AcGePoint3d a = extents.startPoint(), b = extents.endPoint();
    const AcGePoint3d low(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    const AcGePoint3d high(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    m_extents.set(low, high);
    m_centerDevice = CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    m_centerWorld = m_extents.midPoint();
    const int w = std::max(rect.right - rect.left, 1), h = std::max(rect.bottom - rect.top, 1);
    m_unitsPerPixel = std::max((high.x - low.x) / w, (high.y - low.y) / h);
    if (std::fabs(m_unitsPerPixel) < CToler::gDefltTol.GetTackaToler() || !std::isfinite(m_unitsPerPixel))
        m_unitsPerPixel = 1.0;
    m_originX = Truncate(m_centerDevice.x - m_centerWorld.x / m_unitsPerPixel);
    m_originY = Truncate(m_centerDevice.y - m_centerWorld.y / m_unitsPerPixel);
}

CPoint CSketchMapping::ToDevice(AcGePoint3d& point) const
{
    point.x = (point.x - m_centerWorld.x) * m_stretchX + m_centerWorld.x;
    point.y = (point.y - m_centerWorld.y) * m_stretchY + m_centerWorld.y;
    const double x = point.x / m_unitsPerPixel + m_originX;
    const double y = (double)m_rect.bottom + m_rect.top - (point.y / m_unitsPerPixel + m_originY);
    return CPoint(DeviceCoordinate(x), DeviceCoordinate(y));
}

AcGePoint3d CSketchMapping::ToWorld(int x, int y) const
{
    const double dx = (double)x - m_originX, dy = (double)m_rect.bottom + m_rect.top - y - m_originY;
    const double wx = (dx * m_unitsPerPixel - m_centerWorld.x) / m_stretchX + m_centerWorld.x;
    const double wy = (dy * m_unitsPerPixel - m_centerWorld.y) / m_stretchY + m_centerWorld.y;
    return AcGePoint3d(wx, wy, 0);
}

double CSketchMapping::DeviceWidthToWorld(int pixels) const
{
    return std::fabs(pixels * m_unitsPerPixel / m_stretchX);
}
