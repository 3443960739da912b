/*
 * Turns a place number into the layout of an oblique bar part: a small right angle with two
 * projection labels, and a length label beside the part. Outline does the geometry from the end
 * points and the text sizes, and writes point pairs in a fixed order that the other methods index
 * by position. GetLabelOutline stores the resulting text frames, which GetLabels only reads, so it
 * must run first after a change of place. IsPlaceExcluded repeats the geometry on local data, and
 * StretchRaster asks the raster for more room.
 */
#include "report/SpecGeom/KosiSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "classlib/CException.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <cmath>

CKosiSegment::CKosiSegment() = default;

CKosiSegment::CKosiSegment(double length, double projX, double projY, int xStart, int yStart, int xEnd,
                           int yEnd, const STextSize& lengthText, const STextSize& projXText,
                           const STextSize& projYText)
{
    m_dValue = length;
    m_dProjX = projX;
    m_dProjY = projY;
    m_nStartX = xStart;
    m_nStartY = yStart;
    m_nEndX = xEnd;
    m_nEndY = yEnd;
    m_dTextWidth = lengthText.width;
    m_dTextHeight = lengthText.height;
    m_dTextWidthX = projXText.width;
    m_dTextHeightX = projXText.height;
    m_dTextWidthY = projYText.width;
    m_dTextHeightY = projYText.height;
}

CKosiSegment& CKosiSegment::Assign(const CKosiSegment& source)
{
    // Clone relies on this copy being complete: a member added to the class but not here would
    // keep its default value in the clone.
    CSegmentBase::Assign(source);
    for (int k = 0; k < 3; ++k)
    {
        m_aTextBL[k] = source.m_aTextBL[k];
        m_aTextBR[k] = source.m_aTextBR[k];
        m_aTextTL[k] = source.m_aTextTL[k];
    }
    m_dProjY = source.m_dProjY;
    m_dProjX = source.m_dProjX;
    m_dTextWidthX = source.m_dTextWidthX;
    m_dTextHeightX = source.m_dTextHeightX;
    m_dTextWidthY = source.m_dTextWidthY;
    m_dTextHeightY = source.m_dTextHeightY;
    m_dTextWidth = source.m_dTextWidth;
    m_dTextHeight = source.m_dTextHeight;
    return *this;
}

CSegmentBase* CKosiSegment::Clone() const
{
    CKosiSegment* copy = new CKosiSegment;
    copy->Assign(*this);
    return copy;
}

int CKosiSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                 int& yEnd) const
{
    GridIndices(-1, -1, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 1;
}

void CKosiSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                             const CSketchMapping& mapping) const
{
    // Leaves the arrays untouched for a suppressed part, in step with a label count of 0.
    if (m_bSuppressed) return;
    const double values[3] = {m_dProjX, m_dProjY, m_dValue};
    for (int k = 0; k < 3; ++k)
    {
        WriteLabel(texts[k], LengthText(values[k]));
        PlaceLabel(mapping, m_aTextBL[k], m_aTextBR[k], m_aTextTL[k], xs[k], ys[k], angles[k]);
    }
}

void CKosiSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    SFrames frames;
    Outline(points, frames);
    // Outline leaves the list empty only for a suppressed part; the frames stored earlier then
    // stay as they are.
    if (points.isEmpty()) return;
    for (int k = 0; k < 3; ++k)
    {
        m_aTextBL[k] = frames.bl[k];
        m_aTextBR[k] = frames.br[k];
        m_aTextTL[k] = frames.tl[k];
    }
}

void CKosiSegment::GetExtraLines(AcGePoint3dArray& points)
{
    AcGePoint3dArray outline;
    // Also refreshes the stored text frames. The first four points of the outline are the two
    // legs.
    GetLabelOutline(outline);
    points.removeAll();
    for (int k = 0; k < 4 && k < outline.length(); ++k)
        points.append(outline[k]);
}

namespace
{
// Appends the four edges of a box, each starting where the previous one ended.
void AppendBox(AcGePoint3dArray& points, const AcGePoint3d corners[4])
{
    for (int k = 0; k < 4; ++k)
        points.append(corners[k]).append(corners[(k + 1) % 4]);
}

// The point where the line meets the segment from a to b; false when it misses.
bool Cut(const AcGeLine3d& line, const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& p)
{
    // The segment is bounded and the line is not, so a meeting point beyond a or b counts as a
    // miss.
    return AcGeLineSeg3d(a, b).intersectWith(line, p, CToler::gDefltTol.GetAcGeTol());
}
} // namespace

// Works in coordinates s along hx and t along vy, measured from the corner P. Both directions
// point from the box corner back towards the ends of the piece, so positive values lie inside the
// right angle and negative ones outside it.
SProjectionCorner::SProjectionCorner(const AcGePoint3d& V, const AcGePoint3d& W, int a, double h, double wx,
                                     double wy)
{
    const AcGeVector3d ex(W.x >= V.x ? 1 : -1, 0, 0), ey(0, W.y >= V.y ? 1 : -1, 0);
    const AcGeVector3d d = (W - V).normal(AcGeContext::gTol);
    const AcGePoint3d K1(W.x, V.y, 0), K2(V.x, W.y, 0);
    const double g = LabelGap(h);

    // Arrangements 0 ... 7 sit at a box corner, 8 ... 13 at a corner moved onto a cut.
    const bool type2 = a < 8 ? a % 2 == 1 : a % 2 == 0;
    // Arrangements 0 and 1 put both labels inside the angle, 2 and 3 both outside, 4 and 5 only
    // the horizontal one inside, 6 and 7 only the vertical one.
    static const bool in0[8] = {true, true, false, false, true, true, false, false};
    static const bool in1[8] = {true, true, false, false, false, false, true, true};
    const bool inside0 = a < 8 && in0[a], inside1 = a < 8 && in1[a];
    const AcGeVector3d hx = type2 ? ex : -ex, vy = type2 ? -ey : ey;
    const AcGePoint3d K = type2 ? K2 : K1;

    AcGePoint3d P = K;
    if (a >= 8)
    {
        // The cut runs parallel to the piece on the corner's side. One shift leaves room for the
        // vertical leg plus a gap, the other for the horizontal leg; taking the line farther from
        // the piece leaves room for both.
        const AcGeVector3d yShift = vy * -(g + wy), xShift = hx * -(g + wx);
        const AcGeLine3d piece(V, W);
        const bool takeY = piece.distanceTo(V + yShift) > piece.distanceTo(W + xShift);
        const AcGeLine3d cut(V + (takeY ? yShift : xShift), d);
        AcGePoint3d E, S;
        // E lies on the side of W and S on the side of V, so 10 and 11 sit nearer W, 12 and 13
        // nearer V. If the cut misses either side, P stays at the box corner.
        if (Cut(cut, K, W, E) && Cut(cut, K, V, S))
        {
            const AcGePoint3d M = S + (E - S) * 0.5;
            if (a <= 9)
                P = M;
            else if (a <= 11)
                P = E + (M - E) * 0.5;
            else
                P = S + (M - S) * 0.5;
        }
    }
    auto at = [&](double s, double t) { return P + hx * s + vy * t; };

    const bool both = inside0 && inside1;
    // A leg reaches to the far end of its label. With h = 2, g = 1 and wx = 10 the horizontal leg
    // is 13 long when both labels are inside, 11 when only its own is, and 10 when its label is
    // outside.
    const double Lh = both ? h + g + wx : inside0 ? g + wx : wx;
    const double Lv = both ? h + g + wy : inside1 ? g + wy : wy;
    legs[0] = at(Lh, 0);
    legs[1] = legs[2] = P;
    legs[3] = at(0, Lv);

    // Boxes as ranges of s along hx and t along vy.
    double s0[2], s1[2], t0[2], t1[2];
    if (inside0)
    {
        s0[0] = both ? h + g : g, s1[0] = s0[0] + wx, t0[0] = g, t1[0] = g + h;
    }
    else
    {
        s0[0] = 0, s1[0] = wx, t0[0] = -(g + h), t1[0] = -g;
    }
    if (inside1)
    {
        s0[1] = g, s1[1] = g + h, t0[1] = both ? h + g : g, t1[1] = t0[1] + wy;
    }
    else
    {
        s0[1] = -(g + h), s1[1] = -g, t0[1] = 0, t1[1] = wy;
    }
    // Along ex the coordinate grows with s when hx is ex; along ey it grows with t when vy is ey.
    const bool sAlongEx = type2, tAlongEy = !type2;
    for (int k = 0; k < 2; ++k)
    {
        boxes[k][0] = at(s0[k], t0[k]);
        boxes[k][1] = at(s1[k], t0[k]);
        boxes[k][2] = at(s1[k], t1[k]);
        boxes[k][3] = at(s0[k], t1[k]);
        // Label 0 starts at the smallest x, label 1 at the largest; both at the smallest y.
        const bool smallestX = k == 0;
        // At K1 hx is -ex, so s grows against ex: label 0 then starts at s1 and label 1 at s0. At
        // K2 it is the other way round.
        const double s = smallestX == sAlongEx ? s0[k] : s1[k];
        const double t = tAlongEy ? t0[k] : t1[k];
        bl[k] = at(s, t);
    }
    br[0] = bl[0] + ex * wx;
    tl[0] = bl[0] + ey * h;
    br[1] = bl[1] + ey * wy;
    tl[1] = bl[1] - ex * h;
}

void SProjectionCorner::AppendOutline(AcGePoint3dArray& points) const
{
    for (const AcGePoint3d& p : legs)
        points.append(p);
    AppendBox(points, boxes[0]);
    AppendBox(points, boxes[1]);
}

ClGePolyline3d EdgeChain(const AcGePoint3dArray& points, int first, int count)
{
    ClGePolyline3d chain;
    // Reads 2 * count points from first on, so the caller must pass an outline at least that long.
    for (int e = 0; e < count; ++e)
        chain.AppendSegment(AcGeLineSeg3d(points[first + 2 * e], points[first + 2 * e + 1]));
    return chain;
}

bool MeetTwice(const ClGePolyline3d& a, const ClGePolyline3d& b)
{
    AcGePoint3dArray crossings;
    return a.IntersectWith(b, crossings) && crossings.length() >= 2;
}

void CKosiSegment::Outline(AcGePoint3dArray& points, SFrames& frames) const
{
    points.removeAll();
    if (m_bSuppressed) return;
    if (m_nPlace < 0 || m_nPlace >= 84) AfxThrowInvalidArgException();
    const AcGePoint3d V = StartPoint(), W = EndPoint();
    const AcGeVector3d d = (W - V).normal(AcGeContext::gTol);
    const AcGeVector3d n = AcGeVector3d(0, 0, 1).crossProduct(d);
    // The height of the horizontal projection's text serves all three labels, the length label
    // included.
    const double h = m_dTextHeightX, g = LabelGap(h);

    // A very flat or very steep part reserves less room for its short projection.
    double wx = m_dTextWidthX, wy = m_dTextWidthY;
    // The width is averaged with its value divided by the ratio: at a ratio of 4 a width of 20
    // becomes (5 + 20) / 2 = 12.5. The factor falls from 2/3 just above the limit towards 1/2.
    if (m_dProjX / m_dProjY > 3) wy = (wy / (m_dProjX / m_dProjY) + wy) / 2;
    if (m_dProjY / m_dProjX > 3) wx = (wx / (m_dProjY / m_dProjX) + wx) / 2;
    const double wL = m_dTextWidth;

    const SProjectionCorner corner(V, W, m_nPlace % 14, h, wx, wy);
    corner.AppendOutline(points);
    for (int k = 0; k < 2; ++k)
    {
        frames.bl[k] = corner.bl[k];
        frames.br[k] = corner.br[k];
        frames.tl[k] = corner.tl[k];
    }

    // The length label: in the middle, nearer the start or nearer the end; left or right.
    const bool betweenHooks = (m_nFlags & sfFirstAfterHook) && (m_nFlags & sfLastBeforeHook);
    static const double wide[5] = {0.2333, 0.3666, 0.5, 0.6333, 0.7666};
    static const double narrow[5] = {0.3666, 0.4133, 0.5, 0.5666, 0.613336};
    static const int ratioOfGroup[3] = {2, 1, 3};
    // The place splits into arrangement (place % 14) and group (place / 14). Place 45 gives
    // arrangement 3 and group 3: group / 2 = 1 selects index 1, ratio 0.3666, and the odd group
    // puts the label on the right. Between two hooks the narrow table keeps the label closer to
    // the middle.
    const int group = m_nPlace / 14;
    const double r = (betweenHooks ? narrow : wide)[ratioOfGroup[group / 2]];
    const AcGePoint3d b = V + (W - V) * r;
    const double across = group % 2 == 0 ? g : -(g + h);
    const AcGePoint3d c0 = b - d * (wL / 2) + n * across;
    const AcGePoint3d corners[4] = {c0, c0 + d * wL, c0 + d * wL + n * h, c0 + n * h};
    AppendBox(points, corners);
    frames.bl[2] = c0;
    frames.br[2] = c0 + d * wL;
    frames.tl[2] = c0 + n * h;
}

int CKosiSegment::IsPlaceExcluded() const
{
    if (m_bSuppressed) return 0;
    AcGePoint3dArray outline;
    SFrames frames;
    // Local frames keep the test of a place from changing the stored ones.
    Outline(outline, frames);
    return IsOutlineExcluded(outline);
}

int CKosiSegment::IsOutlineExcluded(const AcGePoint3dArray& outline) const
{
    if (m_bSuppressed) return 0;
    // The offsets follow the order of Outline: 4 leg points, then 8 points for each box. A part
    // that merely ends inside a box crosses its border once, which does not exclude the place.
    const ClGePolyline3d x = EdgeChain(outline, 4, 4), y = EdgeChain(outline, 12, 4);
    const ClGePolyline3d length = EdgeChain(outline, 20, 4);
    const AcGeLineSeg3d piece(StartPoint(), EndPoint());
    AcGePoint3dArray crossings;
    const auto crossesPiece = [&](const ClGePolyline3d& box)
    { return box.IntersectWith(piece, crossings) && crossings.length() >= 2; };
    return crossesPiece(x) || crossesPiece(y) || MeetTwice(x, length) || MeetTwice(y, length);
}

int CKosiSegment::StretchRaster()
{
    if (m_bSuppressed) return 1;
    const AcGePoint3d V = StartPoint(), W = EndPoint();
    const double e = V.distanceTo(W), dx = std::fabs(V.x - W.x), dy = std::fabs(V.y - W.y);
    const double f = m_dTextHeightX * 0.5, g = LabelGap(f);
    const bool nearHook = m_nFlags & (sfFirstAfterHook | sfLastBeforeHook);
    const double L = nearHook ? 2.09 : 1.9, K = nearHook ? 1.32 : 1.2;
    const double needX = (g + m_dTextWidthX + f) * K, needY = (g + m_dTextWidthY + f) * K;
    if (e > L * m_dTextWidth && dx > needX && dy > needY) return 1;
    if (CToler::ManjiJednak(e, 0, CToler::gDefltTol)) return 1;
    const double mx = CToler::Veci(dx, 0, CToler::gDefltTol) ? needX / dx : 1;
    const double my = CToler::Veci(dy, 0, CToler::gDefltTol) ? needY / dy : 1;
    // The square root softens the request: a width of 50 on a part 80 long needs 95, so v =
    // sqrt(95 / 80) = 1.09 and the factor is about 1.2. The length comes first and stretches both
    // axes; a projection is considered only when v is at most 1, and stretches its own axis alone.
    const double t = std::sqrt(mx), u = std::sqrt(my), v = std::sqrt(L * m_dTextWidth / e);
    if (v > 1)
        m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, 1.1 * v);
    else if (t > 1 && t > u)
        m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nStartY, 1.1 * t);
    else if (u > 1 && u > t)
        m_pRaster->Stretch(m_nStartX, m_nStartX, m_nStartY, m_nEndY, 1.1 * u);
    return 0;
}
