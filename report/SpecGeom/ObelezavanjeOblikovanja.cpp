/*
 * Computes the outline and the text position of a bend-diameter mark from an anchor point and a
 * direction. The arc's chord and the text's base line both run along Across, the direction turned
 * clockwise. SetTextSize must come before MakeBoxPoints and GetDevicePlacement, which take the box
 * depth and the text offsets from the stored size.
 */
#include "report/SpecGeom/ObelezavanjeOblikovanja.h"
#include "report/SpecGeom/GePoly3d.h"

#include <algorithm>
#include <cwchar>
#include <numbers>

CObelezavanjeOblikovanja::CObelezavanjeOblikovanja(const AcGePoint3d& point, const AcGeVector3d& direction,
                                                   const CString& text, int kind)
    : m_point(point), m_direction(direction), m_kind(kind), m_text(text)
{
}

void CObelezavanjeOblikovanja::SetTextSize(const AcGePoint3d& size)
{
    m_textWidth = size.x;
    m_textHeight = size.y;
}

void CObelezavanjeOblikovanja::MakeArcPoints(AcGePoint3dArray& points) const
{
    points.removeAll();
    const AcGeVector3d n = Across();
    points.append(m_point + 0.8 * n).append(m_point + 0.8 * m_direction).append(m_point - 0.8 * n);
}

void CObelezavanjeOblikovanja::MakeBoxPoints(AcGePoint3dArray& points) const
{
    points.removeAll();
    const AcGeVector3d n = Across();
    // Scaled from the unit direction, so the box depth does not depend on the direction's length.
    // The chord does: for a direction of (2, 0) it reaches 1.6 to either side of the anchor.
    const AcGeVector3d back = m_textHeight * AcGeVector3d(m_direction).normal(GetGlobalTolerance());
    const AcGePoint3d A = m_point + 0.8 * n, T = m_point + 0.8 * m_direction, B = m_point - 0.8 * n;
    const AcGePoint3d D = A - back, E = B - back;
    points.append(A).append(T).append(B).append(E).append(E).append(D).append(A);
}

void CObelezavanjeOblikovanja::GetDevicePlacement(TLabelText texts[], int xs[], int ys[], int angles[],
                                                  const CSketchMapping& mapping, int outward) const
{
    const double pi = std::numbers::pi;
    const double H = m_textHeight, W = m_textWidth;
    const AcGeTol tol = GetGlobalTolerance();
    const AcGeVector3d d = AcGeVector3d(m_direction).normal(tol);
    const AcGeVector3d n = Across().normal(tol);
    const AcGeVector3d u = -d;
    const double a = AcGeVector3d(1, 0, 0).angleTo(n, AcGeVector3d(0, 0, 1));

    // Beyond a third of the height; a fifth more when the text runs to the right.
    double distance = H / 3;
    // The limits are those of the turn test in TextPlacement. With H = 3 the distance is 1, then
    // 1.6 after this step, and 1.975 with outward set as well.
    if (a < pi / 2 - 0.0001 || a >= 3 * pi / 2 - 0.15) distance += H / 5;
    if (outward) distance += 0.125 * H;

    const AcGePoint3d C = m_point + distance * d;
    AcGePoint3d bl = C - (W / 2) * n, br = C + (W / 2) * n;
    AcGePoint3d tl = bl + H * u;
    CPoint origin;
    TextPlacement(mapping.ToDevice(bl), mapping.ToDevice(br), mapping.ToDevice(tl), origin, angles[0]);
    xs[0] = origin.x;
    ys[0] = origin.y;
    // Longer text is cut so that the terminator still fits.
    const int length = std::min(m_text.GetLength(), kLabelTextSize - 1);
    std::wmemcpy(texts[0], m_text.GetString(), static_cast<size_t>(length));
    texts[0][length] = L'\0';
}
