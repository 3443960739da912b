#include "report/SpecGeom/OrtoSegment.h"
#include "classlib/CException.h"
#include "geometryzvx/primitives/Toler.h"

COrtoSegment::COrtoSegment(double length, int xStart, int yStart, int xEnd, int yEnd,
                           const STextSize& textSize)
{
    m_dValue = length;
    m_nStartX = xStart;
    m_nStartY = yStart;
    m_nEndX = xEnd;
    m_nEndY = yEnd;
    m_dTextWidth = textSize.width;
    m_dTextHeight = textSize.height;
}

void COrtoSegment::GetExtraLines(AcGePoint3dArray& points)
{
    GetLabelOutline(points);
    points.removeAll();
}

void COrtoSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                             const CSketchMapping& mapping) const
{
    if (m_bSuppressed) return;
    PlaceLabel(mapping, m_ptTextBL, m_ptTextBR, m_ptTextTL, xs[0], ys[0], angles[0]);
    WriteLabel(texts[0], m_bLetter ? LetterText() : LengthText(m_dValue));
}

CSegmentBase* COrtoSegment::Clone() const
{
    COrtoSegment* copy = new COrtoSegment;
    copy->Assign(*this);
    copy->m_ptTextBL = m_ptTextBL;
    copy->m_ptTextBR = m_ptTextBR;
    copy->m_ptTextTL = m_ptTextTL;
    copy->m_dTextWidth = m_dTextWidth;
    copy->m_dTextHeight = m_dTextHeight;
    return copy;
}

int COrtoSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                 int& yEnd) const
{
    xStart = m_nStartX;
    yStart = m_nStartY;
    xMiddle = -1;
    yMiddle = -1;
    xEnd = m_nEndX;
    yEnd = m_nEndY;
    return 1;
}

void COrtoSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    if (m_bSuppressed) return;
    if (m_nPlace < 0 || m_nPlace > 9) AfxThrowInvalidArgException();
    const AcGePoint3d s = StartPoint();
    const AcGeVector3d D = EndPoint() - s;
    const AcGeVector3d d = D.normal(AcGeContext::gTol);
    const AcGeVector3d n = AcGeVector3d(0, 0, 1).crossProduct(d).normal(AcGeContext::gTol);
    const double w = m_dTextWidth, h = m_dTextHeight, g = LabelGap(h);

    // Between two hooks the places keep nearer the middle.
    const bool betweenHooks = (m_nFlags & sfFirstAfterHook) && (m_nFlags & sfLastBeforeHook);
    static const double wide[5] = {0.2333, 0.3666, 0.5, 0.6333, 0.7666};
    static const double narrow[5] = {0.3666, 0.4133, 0.5, 0.5666, 0.613336};
    // Places 0, 1 at the middle, then 2, 3 before and 4, 5 after it, then 6, 7 and 8, 9 further out.
    static const int ratioOfPair[5] = {2, 1, 3, 0, 4};
    const double r = (betweenHooks ? narrow : wide)[ratioOfPair[m_nPlace / 2]];
    const AcGePoint3d p = s + D * r;
    const double side = m_nPlace % 2 == 0 ? 1 : -1;

    const AcGePoint3d c0 = p + n * (side * g) - d * (w / 2);
    const AcGePoint3d c1 = c0 + d * w;
    const AcGePoint3d c2 = c1 + n * (side * h);
    const AcGePoint3d c3 = c2 - d * w;
    // Left of the segment the text stands on it, right of it the text hangs from it.
    if (side > 0)
    {
        m_ptTextBL = c0;
        m_ptTextBR = c1;
        m_ptTextTL = c3;
    }
    else
    {
        m_ptTextBL = c3;
        m_ptTextBR = c2;
        m_ptTextTL = c0;
    }
    points.append(c0).append(c1).append(c1).append(c2).append(c2).append(c3).append(c3).append(c0);
}

int COrtoSegment::StretchRaster()
{
    if (m_bSuppressed) return 1;
    const double length = StartPoint().distanceTo(EndPoint());
    const double c = m_nFlags & (sfFirstAfterHook | sfLastBeforeHook) ? 2.09 : 1.9;
    if (length > c * m_dTextWidth) return 1;
    if (CToler::ManjiJednak(length, 0, CToler::gDefltTol)) return 1;
    m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, c * m_dTextWidth / length * 1.1);
    return 0;
}
