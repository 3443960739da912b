#include "gfxcontext/MappingWorldDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

double CMappingWorldDevice::s_zoomtoler = 0.0001;

namespace
{
// Half up: 2.5 gives 3, -2.5 gives -2. Points far outside any device stop at 2^30 pixels; a
// value that is not a number gives 0.
int Zaokruzi(double v)
{
    const double limit = 1 << 30;
    if (std::isnan(v)) return 0;
    return (int)std::clamp(std::floor(v + 0.5), -limit, limit);
}
} // namespace

int CMappingWorldDevice::Initialize(CGabarit2d const& window, CRect const& rect, long margin, CPoint origin)
{
    m_bReady = 0;
    double xLo = window.GetMinTeme().GetX(), xHi = window.GetMaxTeme().GetX();
    double yLo = window.GetMinTeme().GetY(), yHi = window.GetMaxTeme().GetY();
    if (std::fabs(xHi - xLo) <= s_zoomtoler || std::fabs(yHi - yLo) <= s_zoomtoler) return 0;
    if (xLo > xHi) std::swap(xLo, xHi);
    if (yLo > yHi) std::swap(yLo, yHi);

    if (rect.right == rect.left || rect.bottom == rect.top) return 0;
    CRect r = rect;
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    long w = r.right - r.left, h = r.bottom - r.top;
    m_nMarginX = (int32_t)(w * margin / 100);
    m_nMarginY = (int32_t)(h * margin / 100);
    double hw = (double)(w / 2), hh = (double)(h / 2);
    long cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;

    double dx = xHi - xLo, dy = yHi - yLo;
    if (hh * dx / 2 > hw * dy / 2)
        hh = hw * dy / dx;
    else
        hw = hh * dx / dy;

    m_bReady = 1;
    double L = cx - hw, T = cy - hh;
    m_dScaleXToDevice = 2 * hw / dx;
    m_dScaleXToWorld = dx / (2 * hw);
    m_dScaleYToDevice = -2 * hh / dy;
    m_dScaleYToWorld = dy / (-2 * hh);
    m_dWorldXAtDevice0 = xLo - m_dScaleXToWorld * L;
    m_dWorldYAtDevice0 = yHi - m_dScaleYToWorld * T;
    m_dOffsetXToDevice = L - m_dScaleXToDevice * xLo - r.left + origin.x;
    m_dOffsetYToDevice = T - m_dScaleYToDevice * yHi - r.top + origin.y;
    return 1;
}

CPoint CMappingWorldDevice::ToDevice(CTacka2d const& p) const
{
    return CPoint(Zaokruzi(p.GetX() * m_dScaleXToDevice + m_dOffsetXToDevice + m_nMarginX),
                  Zaokruzi(p.GetY() * m_dScaleYToDevice + m_dOffsetYToDevice + m_nMarginY));
}

CPoint CMappingWorldDevice::ToDisplayDevice(CTacka2d const& p) const
{
    return CPoint(Zaokruzi(p.GetX() * m_dScaleXToDevice + m_dOffsetXToDevice),
                  Zaokruzi(p.GetY() * m_dScaleYToDevice + m_dOffsetYToDevice));
}

CTacka2d CMappingWorldDevice::ToWorld(CPoint const& q) const
{
    return CTacka2d(q.x * m_dScaleXToWorld + m_dWorldXAtDevice0, q.y * m_dScaleYToWorld + m_dWorldYAtDevice0);
}

CTacka2d CMappingWorldDevice::ToWorldFromMemDC(CPoint const& q) const
{
    return CTacka2d((q.x - m_nMarginX) * m_dScaleXToWorld + m_dWorldXAtDevice0,
                    (q.y - m_nMarginY) * m_dScaleYToWorld + m_dWorldYAtDevice0);
}

long CMappingWorldDevice::ToDevice(double d, int xAxis) const
{
    return xAxis ? Zaokruzi(d * m_dScaleXToDevice) : Zaokruzi(-d * m_dScaleYToDevice);
}

double CMappingWorldDevice::ToWorld(long n, int xAxis) const
{
    return xAxis ? n * m_dScaleXToWorld : -n * m_dScaleYToWorld;
}

CSize CMappingWorldDevice::ToDevice(CVektor2d const& v) const
{
    return CSize(Zaokruzi(v.GetX() * m_dScaleXToDevice), Zaokruzi(-v.GetY() * m_dScaleYToDevice));
}

CVektor2d CMappingWorldDevice::ToWorld(CSize const& s) const
{
    return CVektor2d(s.cx * m_dScaleXToWorld, -s.cy * m_dScaleYToWorld);
}
