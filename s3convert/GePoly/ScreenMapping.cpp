/*
 * Fits a world window into a device rectangle, converts points and lengths between the two, and
 * spells small numbers as Roman numerals. The constructor fixes one scale for both axes and
 * whole-pixel offsets that bring the two centres together; the conversions then combine these with
 * the stretch factors set later.
 */
#include "s3convert/GePoly/ScreenMapping.h"

#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/RomanNumber.h"

#include <algorithm>
#include <cmath>

namespace s3poly
{
namespace
{
// The integer part, kept within the range of int (a window far off the origin).
int Ceo(double v)
{
    // NaN and infinity give 0, and the clamp comes before the cast, because casting a value beyond
    // int is undefined.
    return std::isfinite(v) ? (int)std::clamp(v, -2147483648.0, 2147483647.0) : 0;
}
} // namespace

ClScreenMapping::ClScreenMapping(const CRect& rect, const AcGeLineSeg3d& window) : m_rect(rect)
{
    const AcGePoint3d a = window.startPoint(), b = window.endPoint();
    const AcGePoint3d lo(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    const AcGePoint3d hi(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    m_window.set(lo, hi);
    m_screenCentre = CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    m_worldCentre = lo + (hi - lo) / 2;
    const int sirina = rect.right - rect.left > 0 ? rect.right - rect.left : 1;
    const int visina = rect.bottom - rect.top > 0 ? rect.bottom - rect.top : 1;
    // World units per pixel; the larger ratio wins so that the whole window fits. A window of 200
    // by 100 in 100 by 100 pixels gets a scale of 2 and fills 100 by 50 of them.
    m_scale = std::max((hi.x - lo.x) / sirina, (hi.y - lo.y) / visina);
    if (std::fabs(m_scale) < GetGlobalTolerance().equalPoint()) m_scale = 1.0;
    m_offsetX = Ceo(m_screenCentre.x - m_worldCentre.x / m_scale);
    m_offsetY = Ceo(m_screenCentre.y - m_worldCentre.y / m_scale);
}

namespace
{
int NaPiksel(double v)
{
    return (int)RoundHalfUp(std::clamp(v, -32668.0, 32667.0), 0);
}
} // namespace

CPoint ClScreenMapping::WorldToScreen(AcGePoint3d& point) const
{
    point.x = (point.x - m_worldCentre.x) * m_stretchX + m_worldCentre.x;
    point.y = (point.y - m_worldCentre.y) * m_stretchY + m_worldCentre.y;
    const int X = NaPiksel(point.x / m_scale + m_offsetX);
    // Mirrors y within the rectangle: with top 0, bottom 100, scale 2 and offset 25, the world y
    // 100 lands on 25 and the world y 0 on 75.
    const int Y = NaPiksel(m_rect.bottom - (point.y / m_scale + m_offsetY - m_rect.top));
    return m_axisSwap ? CPoint(Y - m_rect.top, m_rect.right - X) : CPoint(X, Y);
}

AcGePoint3d ClScreenMapping::ScreenToWorld(int x, int y) const
{
    const double wx = ((x - m_offsetX) * m_scale - m_worldCentre.x) / m_stretchX + m_worldCentre.x;
    const double wy =
        ((m_rect.bottom + m_rect.top - y - m_offsetY) * m_scale - m_worldCentre.y) / m_stretchY +
        m_worldCentre.y;
    return AcGePoint3d(wx, wy, 0);
}

int ClScreenMapping::GetScreenLength(double distance) const
{
    // Local copies, since WorldToScreen stretches the point it is given.
    AcGePoint3d p0 = m_window.startPoint();
    AcGePoint3d p1 = p0 + AcGeVector3d(std::fabs(distance), 0, 0);
    const CPoint s0 = WorldToScreen(p0), s1 = WorldToScreen(p1);
    return std::abs(s1.x - s0.x);
}

double ClScreenMapping::GetWorldLength(int pixels) const
{
    return std::fabs(ScreenToWorld(m_rect.left + pixels, m_rect.top).x -
                     ScreenToWorld(m_rect.left, m_rect.top).x);
}

ClRomanNumber::CRangeError::CRangeError(int value)
{
    m_text.Format(L"Roman number %d out of range.", value);
}

ClRomanNumber::ClRomanNumber(int value) : m_value(value)
{
    CheckRange();
}

void ClRomanNumber::CheckRange() const
{
    if (m_value < 1 || m_value > MaxValue()) throw CRangeError(m_value);
}

CString ClRomanNumber::GetText() const
{
    CheckRange();
    // 100 needs its own case, as its tens digit wraps to 0 below. 47 takes XL from the tens and
    // VII from the units.
    if (m_value == 100) return CString(L"C");
    static const wchar_t* const desetice[] = {L"",  L"X",  L"XX",  L"XXX",  L"XL",
                                              L"L", L"LX", L"LXX", L"LXXX", L"XC"};
    static const wchar_t* const jedinice[] = {L"",  L"I",  L"II",  L"III",  L"IV",
                                              L"V", L"VI", L"VII", L"VIII", L"IX"};
    return CString(desetice[(m_value / 10) % 10]) + jedinice[m_value % 10];
}
} // namespace s3poly
