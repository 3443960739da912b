/*
 * Holds what the label segments of a bar sketch share: trying out label places, ranking them, and
 * turning text frames into device positions. EvaluatePlaces makes each place current in turn, asks
 * the derived class for its outline, tests it against the layout polyline and records the outcome;
 * SortPlaces then ranks the results through m_aOrder. Points come from the raster through
 * GridPoint, so a segment needs its raster before outlines, length texts or stretching are asked
 * for.
 */
#include "report/SpecGeom/SegmentBase.h"
#include "report/SpecGeom/GePoly3d.h"
#include "classlib/CException.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

std::atomic<double> gLabelGapRatio{0.1};

// The gap scales with the text: a height of 2.5 gives 0.25 at the default ratio.
double LabelGap(double textHeight)
{
    return textHeight * gLabelGapRatio.load(std::memory_order_relaxed);
}

void TextPlacement(CPoint p1, CPoint p2, CPoint p3, CPoint& origin, int& escapement)
{
    const double pi = std::numbers::pi;
    AcGeVector3d u(p2.x - p1.x, p2.y - p1.y, 0);
    AcGeVector3d v(p3.x - p1.x, p3.y - p1.y, 0);
    AcGePoint3d base(p1.x, p1.y, 0);
    const AcGeVector3d z(0, 0, 1);
    const AcGeTol tol = GetGlobalTolerance();
    // A frame whose top lies below its base line on the screen starts from its other side.
    if (u.crossProduct(v).normal(tol).isCodirectionalTo(z, tol))
    {
        // The reading direction u stays and only the base line moves to the opposite side. With y
        // running down the screen, u = (10, 0) and v = (0, -5) have a negative cross product and
        // are left alone.
        base += v;
        v = -v;
    }
    const double alpha = AcGeVector3d(1, 0, 0).angleTo(u, z);
    AcGePoint3d anchor;
    double turn;
    if (alpha >= pi / 2 - 0.0001 && alpha < 3 * pi / 2 - 0.15)
    {
        // Text that would read upside down starts from its other end and is turned by half a
        // circle, which makes the anchor its upper left corner again.
        anchor = base + u;
        turn = pi;
    }
    else
    {
        anchor = base + v;
        turn = 2 * pi;
    }
    origin = CPoint(static_cast<int>(anchor.x), static_cast<int>(anchor.y));
    // Escapement is in tenths of a degree. Level text has alpha 0 and gives 3600, which wraps to
    // 0; text reading up the screen has alpha at 270 degrees and gives about 900.
    escapement = static_cast<int>((turn - alpha) * 57.29577951308232 * 10);
    if (escapement >= 3600) escapement -= 3600;
    if (escapement < 0) escapement += 3600;
}

void CSegmentBase::Assign(const CSegmentBase& source)
{
    // Copies the pointer, so a clone works on the same raster as its source.
    m_pRaster = source.m_pRaster;
    m_bSuppressed = source.m_bSuppressed;
    m_nFlags = source.m_nFlags;
    m_nPlace = source.m_nPlace;
    m_nEndY = source.m_nEndY;
    m_nEndX = source.m_nEndX;
    m_nStartY = source.m_nStartY;
    m_nStartX = source.m_nStartX;
    m_dValue = source.m_dValue;
    m_aPlaces = source.m_aPlaces;
    m_aOrder = source.m_aOrder;
    m_bLetter = source.m_bLetter;
    m_nLetter = source.m_nLetter;
    m_nLetterAngle = source.m_nLetterAngle;
}

int CSegmentBase::LabelOverlaps(const ClGePolyline3d& polyline)
{
    if (IsPlaceExcluded()) return 1;
    AcGePoint3dArray outline;
    GetLabelOutline(outline);
    return OutlineCrosses(outline, polyline);
}

int CSegmentBase::IsOutlineExcluded(const AcGePoint3dArray&) const
{
    return IsPlaceExcluded();
}

int CSegmentBase::OutlineCrosses(const AcGePoint3dArray& outline, const ClGePolyline3d& polyline)
{
    // Edges come as point pairs, so k moves by two and an odd last point is ignored. An empty
    // outline gives 0.
    AcGePoint3dArray crossings;
    for (int k = 0; k + 1 < outline.length(); k += 2)
        if (polyline.IntersectWith(AcGeLineSeg3d(outline[k], outline[k + 1]), crossings)) return 1;
    return 0;
}

int CSegmentBase::GetSmallLabels(TLabelText[], int[], int[], int[], const CSketchMapping&, double, int) const
{
    return 0;
}

void CSegmentBase::NextPlace()
{
    // Also gives 0 when there are no places.
    m_nPlace = m_nPlace < GetPlaceCount() - 1 ? m_nPlace + 1 : 0;
}

void CSegmentBase::EvaluatePlaces(const ClGePolyline3d& layoutPolyline, const ClGePolyline3d&, int quick)
{
    const int n = GetPlaceCount();
    if (n > kMaxPlaces) AfxThrowInvalidArgException();
    for (int i = 0; i < n; ++i)
    {
        m_aOrder[i] = i;
        m_aPlaces[i].bFree = 1;
        m_aPlaces[i].bBlocked = 0;
        m_aPlaces[i].bNotTested = 0;
    }
    const AcGeLineSeg3d extents = layoutPolyline.GetExtents();
    int freeCount = 0;
    AcGePoint3dArray outline;
    for (int j = 0; j < n; ++j)
    {
        m_nPlace = j;
        SLabelPlace& place = m_aPlaces[j];
        // One outline per place serves the crossing test (LabelOverlaps on an admitted place)
        // and the extents.
        GetLabelOutline(outline);
        // A quick run stops testing once enough places were tried and enough are free. With both
        // minimums at 2, as in COrtoSegment, free places 0 and 1 leave 2 to 9 marked as blocked
        // and not tested.
        if ((quick && j >= GetMinTestedPlaces() && freeCount >= GetMinFreePlaces()) ||
            IsOutlineExcluded(outline))
        {
            place.bNotTested = 1;
            place.bBlocked = 1;
            place.bFree = 0;
        }
        else if (OutlineCrosses(outline, layoutPolyline))
        {
            place.bBlocked = 1;
            place.bFree = 0;
        }
        else
            ++freeCount;

        // Both ends of every edge count, so an outline need not be closed.
        AcGePoint3d low = extents.startPoint(), high = extents.endPoint();
        for (int k = 0; k < outline.length(); ++k)
        {
            const AcGePoint3d& p = outline[k];
            low = AcGePoint3d(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = AcGePoint3d(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        // The size of layout and label together, recorded for blocked places too.
        place.dHeight = std::fabs(high.y - low.y);
        place.dWidth = std::fabs(high.x - low.x);
    }
    // The last place stays current, so the following NextPlace call wraps to 0. Without places
    // this is -1.
    m_nPlace = n - 1;
}

void CSegmentBase::SortPlaces()
{
    const int n = std::min(GetPlaceCount(), kMaxPlaces);
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
        {
            // The places keep their index and only m_aOrder is rearranged. Both are looked up on
            // each pass because a swap changes which place m_aOrder[i] names.
            const SLabelPlace& a = m_aPlaces.at(m_aOrder[i]);
            const SLabelPlace& b = m_aPlaces.at(m_aOrder[j]);
            // Free places go before blocked ones. Sizes count only between two free places, and
            // heights within 1e-4 of each other leave the decision to the width.
            const bool bothFree = a.bFree && b.bFree;
            if (b.bFree > a.bFree || (bothFree && b.dHeight - a.dHeight > 1e-4) ||
                (bothFree && std::fabs(a.dHeight - b.dHeight) < 1e-4 && b.dWidth - a.dWidth > 1e-4))
                std::swap(m_aOrder[i], m_aOrder[j]);
        }
}

void CSegmentBase::ReleasePlaces()
{
    // EvaluatePlaces writes to both arrays by index and does not grow them, so they need their
    // elements back before it runs again.
    m_aPlaces.clear();
    m_aOrder.clear();
}

AcGePoint3d CSegmentBase::GridPoint(int ix, int iy) const
{
    // Both indices must lie on the raster; the -1 that stands for a missing point must not get
    // here.
    if (!m_pRaster) AfxThrowInvalidArgException();
    return AcGePoint3d(m_pRaster->m_xs[ix], m_pRaster->m_ys[iy], 0);
}

void CSegmentBase::StraightLabel(int place, double w, double h, AcGePoint3dArray& points, AcGePoint3d& bl,
                                 AcGePoint3d& br, AcGePoint3d& tl) const
{
    const AcGePoint3d s = StartPoint();
    const AcGeVector3d D = EndPoint() - s;
    const AcGeVector3d d = D.normal(AcGeContext::gTol);
    const AcGeVector3d n = AcGeVector3d(0, 0, 1).crossProduct(d).normal(AcGeContext::gTol);
    const double g = LabelGap(h);

    // Between two hooks the places keep nearer the middle.
    const bool betweenHooks = (m_nFlags & sfFirstAfterHook) && (m_nFlags & sfLastBeforeHook);
    static const double wide[5] = {0.2333, 0.3666, 0.5, 0.6333, 0.7666};
    static const double narrow[5] = {0.3666, 0.4133, 0.5, 0.5666, 0.613336};
    static const int ratioOfPair[5] = {2, 1, 3, 0, 4};
    // place / 2 selects the position and the parity selects the side: place 3 takes entry 1, the
    // ratio 0.3666 in the wide table, on the right.
    const double r = (betweenHooks ? narrow : wide)[ratioOfPair[place / 2]];
    const AcGePoint3d p = s + D * r;
    const double side = place % 2 == 0 ? 1 : -1;

    const AcGePoint3d c0 = p + n * (side * g) - d * (w / 2);
    const AcGePoint3d c1 = c0 + d * w;
    const AcGePoint3d c2 = c1 + n * (side * h);
    const AcGePoint3d c3 = c2 - d * w;
    // The frame faces the same way on both sides. On the right its base line is the edge farther
    // from the bar, so the top of the text still points to the left of the segment.
    bl = side > 0 ? c0 : c3;
    br = side > 0 ? c1 : c2;
    tl = side > 0 ? c3 : c0;
    points.append(c0).append(c1).append(c1).append(c2).append(c2).append(c3).append(c3).append(c0);
}

int CSegmentBase::StretchStraight(double labelWidth)
{
    const double length = StartPoint().distanceTo(EndPoint());
    const double c = m_nFlags & (sfFirstAfterHook | sfLastBeforeHook) ? 2.09 : 1.9;
    if (length > c * labelWidth) return 1;
    // Must come before the division by length below.
    if (CToler::ManjiJednak(length, 0, CToler::gDefltTol)) return 1;
    // Asks for a tenth more than needed: a label width of 10 on a length of 15 without hooks gives
    // 19 / 15 * 1.1, about 1.39.
    m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, c * labelWidth / length * 1.1);
    return 0;
}

void CSegmentBase::GridIndices(int xMiddle, int yMiddle, int& xStart, int& yStart, int& xMid, int& yMid,
                               int& xEnd, int& yEnd) const
{
    xStart = m_nStartX;
    yStart = m_nStartY;
    xMid = xMiddle;
    yMid = yMiddle;
    xEnd = m_nEndX;
    yEnd = m_nEndY;
}

CString CSegmentBase::LetterText() const
{
    CString text;
    const wchar_t letter = static_cast<wchar_t>(L'a' + m_nLetter);
    // Letter 2 with an angle of 45 reads c(<45°), and with angle 0 just c. Values from 0 to 25
    // give a to z.
    if (m_nLetterAngle != 0)
        text.Format(L"%c(<%d\u00b0)", letter, m_nLetterAngle);
    else
        text.Format(L"%c", letter);
    return text;
}

CString CSegmentBase::LengthText(double length) const
{
    if (!m_pRaster) AfxThrowInvalidArgException();
    return m_pRaster->FormatLength(length, -100);
}

void CSegmentBase::WriteLabel(TLabelText& buffer, const CString& text)
{
    // Cuts long text so that the terminator stays inside the buffer.
    const int n = std::min(text.GetLength(), kLabelTextSize - 1);
    std::wmemcpy(buffer, text.GetString(), static_cast<size_t>(n));
    buffer[n] = L'\0';
}

void CSegmentBase::PlaceLabel(const CSketchMapping& mapping, AcGePoint3d bl, AcGePoint3d br, AcGePoint3d tl,
                              int& x, int& y, int& angle)
{
    CPoint origin;
    // The corners are mapped first because anchor and turn depend on how the text lies on the
    // device.
    TextPlacement(mapping.ToDevice(bl), mapping.ToDevice(br), mapping.ToDevice(tl), origin, angle);
    x = origin.x;
    y = origin.y;
}
