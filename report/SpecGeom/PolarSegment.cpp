/*
 * Places the length label of a straight bar part and builds the mark for the angle to the part
 * before it. GetLabelOutline does the geometry for both: element 0 of the frame arrays receives
 * the label's corners, element 1 the leg directions and the vertex of the mark. GetExtraLines
 * picks the mark's strokes out of that outline, GetLabels writes the length, and GetSmallLabels
 * puts the degrees on the mark's bisector. Both label methods only read the frames, so
 * GetLabelOutline has to run before them.
 */
#include "report/SpecGeom/PolarSegment.h"
#include "classlib/CException.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeLine3d.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

CPolarSegment::CPolarSegment(double length, double angle, int startX, int startY, int endX, int endY,
                             int prevStartX, int prevStartY, int prevEndX, int prevEndY,
                             const STextSize& lengthText, const STextSize& angleText)
{
    m_dValue = length;
    m_dAngleDeg = angle;
    m_nStartX = startX;
    m_nStartY = startY;
    m_nEndX = endX;
    m_nEndY = endY;
    m_nPrevStartX = prevStartX;
    m_nPrevStartY = prevStartY;
    m_nPrevEndX = prevEndX;
    m_nPrevEndY = prevEndY;
    m_dTextWidth = lengthText.width;
    m_dTextHeight = lengthText.height;
    m_dAngleTextWidth = angleText.width;
    m_dAngleTextHeight = angleText.height;
}

CPolarSegment& CPolarSegment::Assign(const CPolarSegment& other)
{
    // Brings over the raster, without which GridPoint would throw in the clone, along with the
    // indices and place results.
    CSegmentBase::Assign(other);
    std::copy(std::begin(other.m_aTextBL), std::end(other.m_aTextBL), m_aTextBL);
    std::copy(std::begin(other.m_aTextBR), std::end(other.m_aTextBR), m_aTextBR);
    std::copy(std::begin(other.m_aTextTL), std::end(other.m_aTextTL), m_aTextTL);
    m_dAngleDeg = other.m_dAngleDeg;
    m_nPrevStartX = other.m_nPrevStartX;
    m_nPrevStartY = other.m_nPrevStartY;
    m_nPrevEndX = other.m_nPrevEndX;
    m_nPrevEndY = other.m_nPrevEndY;
    m_dAngleTextWidth = other.m_dAngleTextWidth;
    m_dAngleTextHeight = other.m_dAngleTextHeight;
    m_dTextWidth = other.m_dTextWidth;
    m_dTextHeight = other.m_dTextHeight;
    return *this;
}

CSegmentBase* CPolarSegment::Clone() const
{
    CPolarSegment* copy = new CPolarSegment;
    copy->Assign(*this);
    return copy;
}

int CPolarSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                  int& yEnd) const
{
    GridIndices(-1, -1, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 1;
}

bool CPolarSegment::HasMark() const
{
    // A width or a height alone is enough; only a text with both at zero counts as no angle.
    return !(m_dAngleTextWidth == 0 && m_dAngleTextHeight == 0) && m_nPrevStartX >= 0;
}

namespace
{
// The angle as the label shows it, in whole degrees.
int ShownDegrees(double angle)
{
    // The cast drops the fraction, so a half rounds down: 89.5 gives 89, while 89.6 and 90.4 both
    // give 90.
    return static_cast<int>(angle + 0.49);
}
} // namespace

void CPolarSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    if (m_bSuppressed) return;
    if (m_nPlace < 0 || m_nPlace >= 6) AfxThrowInvalidArgException();
    // Six places use the first three positions of StraightLabel: the middle, then one to either
    // side of it, each left and right of the line.
    StraightLabel(m_nPlace, m_dTextWidth, m_dTextHeight, points, m_aTextBL[0], m_aTextBR[0], m_aTextTL[0]);
    if (!HasMark()) return;

    // The mark stands on the extensions of both parts beyond the vertex.
    const AcGePoint3d V = StartPoint();
    const AcGeVector3d d = (EndPoint() - V).normal(AcGeContext::gTol);
    const double o = m_dTextHeight, m = LabelGap(o), A = m_dAngleDeg;
    double R = 0.4 * o;
    // The leg length grows with the opening. With o = 2, an angle of 45 gives 0.5, 90 gives 0.6
    // and 150 gives 0.8.
    if (A > 0 && A < 120) R = (A < 60 ? 0.25 : A < 99 ? 0.3 : 0.33) * o;
    const AcGePoint3d prevStart = GridPoint(m_nPrevStartX, m_nPrevStartY);
    const AcGePoint3d prevEnd = GridPoint(m_nPrevEndX, m_nPrevEndY);
    const AcGeVector3d u = (prevEnd - prevStart).normal(AcGeContext::gTol);
    // Each leg starts 1.5 gaps from the vertex. This one runs back along -d and the next pair runs
    // on along u, which puts both on the outside of the bend.
    const AcGePoint3d q1 = V - d * (1.5 * m), q2 = V - d * (1.5 * m + R);
    const AcGePoint3d q3 = V + u * (1.5 * m), q4 = V + u * (1.5 * m + R);
    // Stored as directions, not corners; GetSmallLabels adds the two to get the bisector.
    m_aTextBL[1] = AcGePoint3d(-d.x, -d.y, 0);
    m_aTextBR[1] = AcGePoint3d(u.x, u.y, 0);
    m_aTextTL[1] = V;
    // Decided on the rounded value, as in GetSmallLabels, so that square and number exclude each
    // other: 89.6 gets the square, 89.4 gets strokes and the number 89.
    if (ShownDegrees(A) != 90)
    {
        points.append(q1).append(q2).append(q3).append(q4);
        return;
    }
    // A right angle: the outer corner of a small square and the inner corner of its quarter.
    const AcGePoint3d c1 = q1 + (q2 - q1) * 0.5, c2 = q3 + (q4 - q3) * 0.5;
    AcGePoint3d C;
    // Without a crossing only the eight points of the length label's box are returned.
    if (!AcGeLine3d(c1, u).intersectWith(AcGeLine3d(c2, d), C, CToler::gDefltTol.GetAcGeTol())) return;
    // With V at the origin, d = (0, 1), u = (1, 0) and c1 and c2 at distance k, C is (k, -k) and
    // the inner corner e2 is (k/2, -k/2).
    const AcGePoint3d e1 = C + (c1 - C) * 0.5, e2 = c2 + (c1 - c2) * 0.5, e3 = C + (c2 - C) * 0.5;
    points.append(c1).append(C).append(C).append(c2).append(e1).append(e2).append(e2).append(e3);
}

void CPolarSegment::GetExtraLines(AcGePoint3dArray& points)
{
    points.removeAll();
    if (m_bSuppressed || !HasMark()) return;
    AcGePoint3dArray outline;
    GetLabelOutline(outline);
    // The first eight points are the length label's box, four edges of two points each, and do not
    // belong to the mark.
    for (int k = 8; k < outline.length(); ++k)
        points.append(outline[k]);
}

void CPolarSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                              const CSketchMapping& mapping) const
{
    if (m_bSuppressed) return;
    WriteLabel(texts[0], LengthText(m_dValue));
    PlaceLabel(mapping, m_aTextBL[0], m_aTextBR[0], m_aTextTL[0], xs[0], ys[0], angles[0]);
}

int CPolarSegment::GetSmallLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                                  const CSketchMapping& mapping, double, int forDevice) const
{
    if (m_bSuppressed || !HasMark()) return 0;
    const double pi = std::numbers::pi;
    const double a = m_dAngleTextWidth, h = m_dAngleTextHeight, A = m_dAngleDeg;
    // The bisector of the mark, away from the vertex, and the base-line direction across it.
    const AcGeVector3d s(m_aTextBL[1].x + m_aTextBR[1].x, m_aTextBL[1].y + m_aTextBR[1].y, 0);
    const AcGeVector3d v = s.normal(AcGeContext::gTol);
    const AcGeVector3d w = AcGeVector3d(s.y, -s.x, 0).normal(AcGeContext::gTol);
    double alpha = std::atan2(w.y, w.x);
    if (alpha < 0) alpha += 2 * pi;
    // Upright unless the text placement turns it over.
    const bool upright = !(alpha >= pi / 2 - 0.0001 && alpha < 3 * pi / 2 - 0.15);
    // The test above uses TextPlacement's limits, so the two have to change together. For h = 3
    // and an angle of 60, upright text gets q = 1 and e = 1.05, hence D = 2.05 on a device and
    // 3.05 in model space; turned text gets 1.55 and 3.55.
    const double q = upright ? h / 3 : h / 6;
    double D;
    if (A > 0 && A < 120)
    {
        const double e = (A > 90 ? 0.3 : 0.35) * h;
        D = forDevice ? e + q : upright ? e + 2 * q : e + 5 * q;
    }
    else
        D = forDevice ? q : upright ? q : 4 * q;
    const AcGePoint3d Q = m_aTextTL[1] + v * D;
    const AcGePoint3d bl = Q - w * (a / 2), br = Q + w * (a / 2), tl = bl + v * h;
    int x = 0, y = 0, angle = 0;
    PlaceLabel(mapping, bl, br, tl, x, y, angle);
    const int degrees = ShownDegrees(A);
    // The square already shows a right angle, so the caller's arrays stay untouched.
    if (degrees == 90) return 0;
    CString text;
    text.Format(L"%d\u00b0", degrees);
    WriteLabel(texts[0], text);
    xs[0] = x;
    ys[0] = y;
    angles[0] = angle;
    return 1;
}

int CPolarSegment::StretchRaster()
{
    if (m_bSuppressed) return 1;
    return StretchStraight(m_dTextWidth);
}
