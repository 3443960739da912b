/*
 * Lays out the dimensioned drawing of a ring from two raster points, the top and bottom of its
 * circle, whose midpoint serves as the centre. GetLabelOutline computes everything: it fills the
 * text frames and a point list in fixed order, from which GetExtraLines picks lines by index.
 * GetLabels and GetExtraArcs only read the stored frames, so the outline must be computed before
 * them. PlaceHookLabel rebuilds the circle with its hooks as a polyline to find the tail beside
 * which the hook label goes.
 */
#include "report/SpecGeom/KrugSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "host/ge/AcGeCircArc3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
const AcGeVector3d kX(1, 0, 0);
const AcGeVector3d kY(0, 1, 0);
const double kPi = 3.14159265358979323846;

// The straight tail of a hook, from its free end to the bend; the arc's chord when the hook failed.
void SegmentEnds(const ClGePolyline3d& polyline, int n, AcGePoint3d& start, AcGePoint3d& end)
{
    AcGePoint3d mid;
    // SGetAt fails on a segment that is not straight; the arc's own end points then stand in for
    // the tail.
    if (!polyline.SGetAt(n, start, end)) polyline.SGetAtArc(n, start, mid, end);
}
} // namespace

AcGePoint3d TurnAbout(const AcGePoint3d& p, const AcGePoint3d& centre, double angle)
{
    AcGeVector3d v = p - centre;
    v.rotateBy(angle, AcGeVector3d(0, 0, 1));
    return centre + v;
}

void CKrugSegment::AppendEdges(AcGePoint3dArray& points, const AcGePoint3d& c0, const AcGePoint3d& c1,
                               const AcGePoint3d& c2, const AcGePoint3d& c3)
{
    points.append(c0).append(c1).append(c1).append(c2).append(c2).append(c3).append(c3).append(c0);
}

CKrugSegment::CKrugSegment(double diameter, double lap, double hookLength, int xStart, int yStart, int xEnd,
                           int yEnd, int startHook, int endHook, int startHookReversed, int endHookReversed,
                           double hookAngle, const STextSize& diameterText, const STextSize& lapText,
                           const STextSize& hookText)
{
    m_dDiameter = diameter;
    m_dValue2 = lap;
    m_dHookLength = hookLength;
    m_nStartX = xStart;
    m_nStartY = yStart;
    m_nEndX = xEnd;
    m_nEndY = yEnd;
    m_bStartHook = startHook;
    m_bEndHook = endHook;
    m_bStartHookReversed = startHookReversed;
    m_bEndHookReversed = endHookReversed;
    m_dHookAngle = hookAngle;
    m_szDiameterText = diameterText;
    m_szValue2Text = lapText;
    m_szHookText = hookText;
    m_dRatio = lap / (diameter * kPi);
    // A diameter of 100 with a lap of 10 gives 0.032, raised to 0.2; a lap of 100 gives 0.318 and
    // stays. The upper limit keeps each end of the overlap at most 81 degrees from the rightmost
    // point, so both stay on the right half.
    if (lap > 1e-4) m_dRatio = std::clamp(m_dRatio, 0.2, 0.45);
}

void CKrugSegment::CopyFrom(const CKrugSegment& source)
{
    // Clone depends on this list, so a new member has to be added here as well.
    Assign(source);
    std::copy(std::begin(source.m_aTextBL), std::end(source.m_aTextBL), m_aTextBL);
    std::copy(std::begin(source.m_aTextBR), std::end(source.m_aTextBR), m_aTextBR);
    std::copy(std::begin(source.m_aTextTL), std::end(source.m_aTextTL), m_aTextTL);
    m_dDiameter = source.m_dDiameter;
    m_dValue2 = source.m_dValue2;
    m_dRatio = source.m_dRatio;
    m_dHookAngle = source.m_dHookAngle;
    m_dHookLength = source.m_dHookLength;
    m_bStartHook = source.m_bStartHook;
    m_bEndHook = source.m_bEndHook;
    m_bStartHookReversed = source.m_bStartHookReversed;
    m_bEndHookReversed = source.m_bEndHookReversed;
    m_szDiameterText = source.m_szDiameterText;
    m_szValue2Text = source.m_szValue2Text;
    m_szHookText = source.m_szHookText;
}

CSegmentBase* CKrugSegment::Clone() const
{
    CKrugSegment* copy = new CKrugSegment;
    copy->CopyFrom(*this);
    return copy;
}

int CKrugSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                 int& yEnd) const
{
    GridIndices(-1, -1, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 1;
}

void CKrugSegment::PlaceHookLabel(const AcGePoint3d& centre, const AcGePoint3d& top, double a, int frame,
                                  bool onlyOne, AcGePoint3dArray& points)
{
    const double t = m_szHookText.height, g = LabelGap(t), wh = m_szHookText.width;
    const AcGePoint3d right = TurnAbout(top, centre, -kPi / 2);
    const AcGePoint3d left = TurnAbout(top, centre, kPi / 2);
    const AcGePoint3d bottom = TurnAbout(top, centre, kPi);
    ClGePolyline3d circle;
    // The two arcs run counter-clockwise from a below the rightmost point, over the top, left and
    // bottom, to a above it. They therefore overlap by 2a: with a = 36 degrees the line covers 432
    // degrees.
    circle.AppendSegment(AcGeCircArc3d(TurnAbout(right, centre, -a), top, left));
    circle.AppendSegment(AcGeCircArc3d(left, bottom, TurnAbout(right, centre, a)));

    // The tail is as long as the label, plus the arc by which the bend, of radius t / 2, differs
    // from a right angle. A hook of 90 degrees adds nothing.
    const double hookLength = std::abs(m_dHookAngle - kPi / 2) * t / 2 + wh;
    AcGePoint3d free, bend;
    if (m_bStartHook)
    {
        ClGePolyline3d hooked;
        circle.AddHook(hooked, 1, t / 2, m_dHookAngle, hookLength, 0, m_bStartHookReversed);
        circle = hooked;
        if (m_bEndHook && !onlyOne)
        {
            circle.AddHook(hooked, 0, t / 2, m_dHookAngle, hookLength, 0, m_bEndHookReversed);
            circle = hooked;
        }
        // With a hook at the start the tail is the first segment and begins at its free end. In
        // the other branch it is the last one and ends there, hence the swapped arguments. With
        // two hooks the label goes to the start hook.
        SegmentEnds(circle, 0, free, bend);
    }
    else
    {
        ClGePolyline3d hooked;
        circle.AddHook(hooked, 0, t / 2, m_dHookAngle, hookLength, 0, m_bEndHookReversed);
        circle = hooked;
        SegmentEnds(circle, circle.GetSegmentCount() - 1, bend, free);
    }

    const AcGeVector3d d = (bend - free).normal(AcGeContext::gTol);
    const AcGeVector3d n = AcGeVector3d(d).rotateBy(-kPi / 2, AcGeVector3d(0, 0, 1));
    const AcGePoint3d a0 = free + g * n, a1 = a0 + wh * d, a2 = a1 + t * n, a3 = a2 - wh * d;
    const AcGePoint3d b0 = free - g * n, b1 = b0 + wh * d, b2 = b1 - t * n, b3 = b2 - wh * d;
    // The label goes to the inner side of the tail.
    const AcGePoint3d midA = a0 + (a2 - a0) / 2, midB = b0 + (b2 - b0) / 2;
    if (midA.distanceTo(centre) < midB.distanceTo(centre))
    {
        m_aTextBL[frame] = a1;
        m_aTextBR[frame] = a0;
        m_aTextTL[frame] = a2;
        AppendEdges(points, a0, a1, a2, a3);
    }
    else
    {
        m_aTextBL[frame] = b2;
        m_aTextBR[frame] = b3;
        m_aTextTL[frame] = b1;
        AppendEdges(points, b0, b1, b2, b3);
    }
}

void CKrugSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    const AcGePoint3d S = StartPoint(), E = EndPoint();
    const AcGePoint3d C = S + (E - S) / 2;
    const double R = S.distanceTo(E) / 2;
    // The hook text's height sets the spacing of the whole drawing, so it must be set even for a
    // ring without hooks.
    const double t = m_szHookText.height, g = LabelGap(t);
    const double w1 = m_szDiameterText.width, h1 = m_szDiameterText.height;
    const double w2 = m_szValue2Text.width;

    // The diameter dimension.
    const double xd = C.x - (R + 2 * t);
    points.append(AcGePoint3d(xd - t / 2, E.y, 0)).append(AcGePoint3d(xd + 2 * t, E.y, 0));
    points.append(AcGePoint3d(xd - t / 2, S.y, 0)).append(AcGePoint3d(xd + 2 * t, S.y, 0));
    points.append(AcGePoint3d(xd, E.y, 0)).append(AcGePoint3d(xd, S.y, 0));

    const AcGePoint3d br(xd - g, C.y - h1 / 2, 0);
    const AcGePoint3d bl = br - w1 * kX, tl = bl + t * kY, tr = tl + w1 * kX;
    AppendEdges(points, br, bl, tl, tr);
    m_aTextBL[0] = bl;
    m_aTextBR[0] = br;
    m_aTextTL[0] = tl;

    // The lap: two ticks, the arc between them and the text upright beside it.
    const double a = m_dRatio * kPi;
    const AcGePoint3d Rt = TurnAbout(S, C, -kPi / 2);
    const AcGePoint3d Q1 = TurnAbout(Rt, C, a), Q2 = TurnAbout(Rt, C, -a);
    const AcGeVector3d D1 = (Q1 - C).normal(AcGeContext::gTol), D2 = (Q2 - C).normal(AcGeContext::gTol);
    points.append(Q1 + 2 * g * D1).append(Q1 + (1.5 * t + g) * D1);
    points.append(Q2 + 2 * g * D2).append(Q2 + (1.5 * t + g) * D2);
    m_aTextBL[3] = Q1 + (2 * g + t) * D1;
    m_aTextBR[3] = Q2 + (2 * g + t) * D2;
    // The arc's middle lies only t outside the circle while its ends lie 2g + t outside, so it is
    // flatter than the circle. The text box starts a further g to the right of this middle.
    m_aTextTL[3] = Rt + t * kX;

    const double inner = Rt.x + g + t, outer = Rt.x + g + 2 * t;
    const AcGePoint3d innerBottom(inner, Rt.y - w2 / 2, 0), innerTop(inner, Rt.y + w2 / 2, 0);
    const AcGePoint3d outerBottom(outer, Rt.y - w2 / 2, 0), outerTop(outer, Rt.y + w2 / 2, 0);
    AppendEdges(points, innerBottom, innerTop, outerTop, outerBottom);
    m_aTextBL[1] = outerBottom;
    m_aTextBR[1] = outerTop;
    m_aTextTL[1] = innerBottom;

    if (HasHook()) PlaceHookLabel(C, S, a, 2, false, points);
}

void CKrugSegment::GetExtraLines(AcGePoint3dArray& points)
{
    AcGePoint3dArray outline;
    GetLabelOutline(outline);
    points.removeAll();
    // Points 0 to 5 are the dimension lines, 6 to 13 the diameter's box and 14 to 17 the lap
    // ticks.
    for (int i = 0; i < 6; ++i)
        points.append(outline[i]);
    if (HasLap())
        for (int i = 14; i < 18; ++i)
            points.append(outline[i]);
}

void CKrugSegment::GetExtraArcs(AcGePoint3dArray& points)
{
    points.removeAll();
    // Index 3 is written by GetLabelOutline; the points go out as start, middle, end.
    if (HasLap()) points.append(m_aTextBL[3]).append(m_aTextTL[3]).append(m_aTextBR[3]);
}

void CKrugSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                             const CSketchMapping& mapping) const
{
    // k counts the labels written while the frame index stays fixed: a ring with a hook but no lap
    // writes frame 2 into slot 1.
    int k = 0;
    const auto label = [&](int frame, const CString& text)
    {
        PlaceLabel(mapping, m_aTextBL[frame], m_aTextBR[frame], m_aTextTL[frame], xs[k], ys[k], angles[k]);
        WriteLabel(texts[k], text);
        ++k;
    };
    label(0, m_bLetter ? CString(L"R") : LengthText(m_dDiameter));
    if (HasLap()) label(1, LengthText(m_dValue2));
    if (HasHook()) label(2, LengthText(m_dHookLength));
}

int CKrugSegment::StretchRaster()
{
    const double D = StartPoint().distanceTo(EndPoint());
    if (CToler::ManjiJednak(D, 0, CToler::gDefltTol)) return 1;
    const double b = HasHook() ? 8 * m_szHookText.width / D : 0;
    const double c = 10 * m_szDiameterText.height / D;
    const double d = HasLap() ? 8 * m_szValue2Text.width / D : 0;
    // The largest shortage decides, and is used without a root. With D = 20, a text height of 3
    // gives 1.5 and a hook text 10 wide gives 4, so the factor is 4.4.
    const double most = std::max({b, c, d});
    if (!(most > 1)) return 1;
    m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, 1.1 * most);
    return 0;
}
