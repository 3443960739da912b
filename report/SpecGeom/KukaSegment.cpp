/*
 * Lays out the length label of a hook in a bar sketch. The constructor only stores raster indices,
 * hook data and text sizes; Tail turns them into points, rebuilds the hook on its part of the bar
 * and returns the straight end piece. GetLabelOutline sets the label's rectangle against that
 * piece for the current place and stores three of its corners as the text frame. GetLabels only
 * reads that frame, so GetLabelOutline or GetExtraLines must run first for the place that is
 * wanted.
 */
#include "report/SpecGeom/KukaSegment.h"
#include "classlib/CException.h"
#include "report/SpecGeom/GePoly3d.h"
#include "host/ge/AcGeCircArc3d.h"

#include <cmath>
#include <numbers>

CKukaSegment::CKukaSegment(int arc, int xStart, int yStart, int xMiddle, int yMiddle, int xEnd, int yEnd,
                           double angle, double length, int reversed, int atStart, int stirrup,
                           const STextSize& textSize)
{
    m_bArc = arc;
    m_nStartX = xStart;
    m_nStartY = yStart;
    m_nMidX = xMiddle;
    m_nMidY = yMiddle;
    m_nEndX = xEnd;
    m_nEndY = yEnd;
    m_dAngle = angle;
    m_dValue = length;
    m_bReversed = reversed;
    m_bAtStart = atStart;
    m_bStirrup = stirrup;
    m_dTextWidth = textSize.width;
    m_dTextHeight = textSize.height;
}

bool CKukaSegment::Tail(AcGePoint3d& free, AcGePoint3d& bend) const
{
    const AcGePoint3d S = StartPoint(), E = EndPoint();
    if (S.isEqualTo(E)) return false;
    ClGePolyline3d part;
    if (m_bArc)
        part.AppendSegment(AcGeCircArc3d(S, GridPoint(m_nMidX, m_nMidY), E));
    else
        part.AppendSegment(AcGeLineSeg3d(S, E));
    // Both hook sizes follow from the label text. With h = 2 and the default gap ratio 0.1, rho is
    // 1.2; a half-turn hook with w = 5 then gets 1.5708 * 1.2 + 5, about 6.88.
    const double h = m_dTextHeight, w = m_dTextWidth, rho = h / 2 + LabelGap(h);
    const double length = std::abs(m_dAngle - std::numbers::pi / 2) * rho + (m_bStirrup ? 1.5 * w : w);
    ClGePolyline3d hooked;
    part.AddHook(hooked, m_bAtStart, rho, m_dAngle, length, 0, m_bReversed);
    const int count = hooked.GetSegmentCount();
    if (count == 0) return false;
    // The tail is taken as the outermost segment: the first for a hook at the start, the last for
    // one at the end. The free point is therefore the start of the first segment or the end of the
    // last.
    const int n = m_bAtStart ? 0 : count - 1;
    AcGePoint3d a, b, mid;
    if (hooked.IsArcSegment(n))
        hooked.SGetAtArc(n, a, mid, b);
    else
        hooked.SGetAt(n, a, b);
    free = m_bAtStart ? a : b;
    bend = m_bAtStart ? b : a;
    return true;
}

AcGeLineSeg3d CKukaSegment::GetTailLine() const
{
    AcGePoint3d free, bend;
    if (!Tail(free, bend)) return AcGeLineSeg3d();
    return AcGeLineSeg3d(free, bend);
}

void CKukaSegment::GetExtraLines(AcGePoint3dArray& points)
{
    // Called for its side effect on the text frame. Without it GetLabels would use the corners of
    // an earlier place.
    GetLabelOutline(points);
    points.removeAll();
}

void CKukaSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                             const CSketchMapping& mapping) const
{
    if (m_bSuppressed) return;
    PlaceLabel(mapping, m_ptTextBL, m_ptTextBR, m_ptTextTL, xs[0], ys[0], angles[0]);
    WriteLabel(texts[0], LengthText(m_dValue));
}

CSegmentBase* CKukaSegment::Clone() const
{
    // The base class Assign covers only the shared fields, so the fields of this class are copied
    // one by one. A field added to the class needs its own line here, or clones lose it.
    CKukaSegment* copy = new CKukaSegment;
    copy->Assign(*this);
    copy->m_bStirrup = m_bStirrup;
    copy->m_ptTextBL = m_ptTextBL;
    copy->m_ptTextBR = m_ptTextBR;
    copy->m_ptTextTL = m_ptTextTL;
    copy->m_nMidY = m_nMidY;
    copy->m_nMidX = m_nMidX;
    copy->m_bArc = m_bArc;
    copy->m_dAngle = m_dAngle;
    copy->m_bReversed = m_bReversed;
    copy->m_bAtStart = m_bAtStart;
    copy->m_dTextWidth = m_dTextWidth;
    copy->m_dTextHeight = m_dTextHeight;
    return copy;
}

int CKukaSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                 int& yEnd) const
{
    // The result is 2 with a middle point and 1 without, where both middle indices are -1.
    if (m_bArc)
    {
        GridIndices(m_nMidX, m_nMidY, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
        return 2;
    }
    GridIndices(-1, -1, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 1;
}

void CKukaSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    // Tested before the place, because EvaluatePlaces leaves m_nPlace at -1 for a segment without
    // places, and a suppressed one must return quietly instead of throwing.
    if (m_bSuppressed) return;
    if (m_nPlace < 0 || m_nPlace > 2) AfxThrowInvalidArgException();
    AcGePoint3d F, bend;
    // When no tail can be built the outline stays empty and the stored corners keep their former
    // values.
    if (!Tail(F, bend)) return;
    const AcGeVector3d d = (bend - F).normal();
    const AcGeVector3d n = AcGeVector3d(0, 0, 1).crossProduct(d).normal();
    const double h = m_dTextHeight, w = m_dTextWidth, g = LabelGap(h);
    int p = m_nPlace;
    // Along the tail of a plain end hook the two sides swap.
    if (!m_bAtStart && !m_bReversed && p < 2) p = 1 - p;
    AcGePoint3d c[4];
    if (p == 0)
    {
        c[0] = F - g * n;
        c[1] = c[0] + w * d;
        c[2] = c[1] - h * n;
        c[3] = c[2] - w * d;
    }
    else if (p == 1)
    {
        c[0] = F + g * n;
        c[1] = c[0] + w * d;
        c[2] = c[1] + h * n;
        c[3] = c[2] - w * d;
    }
    else
    {
        // Beyond the free end the box is centred across the tail and runs away from the bend, so w
        // is laid off against d.
        c[0] = F - (h / 2) * n - g * d;
        c[1] = c[0] - w * d;
        c[2] = c[1] + h * n;
        c[3] = c[2] + w * d;
    }
    m_ptTextBL = c[0];
    m_ptTextBR = c[1];
    m_ptTextTL = c[3];
    for (int i = 0; i < 4; ++i)
    {
        points.append(c[i]);
        points.append(c[(i + 1) % 4]);
    }
}
