/*
 * Places one label along a straight part of a bar with the helpers of CSegmentBase.
 * GetLabelOutline has StraightLabel compute the rectangle for the current place and keeps its text
 * frame, GetLabels turns that frame into a device position, and StretchRaster asks for more room
 * when the part is too short. The frame is only as current as the last GetLabelOutline call.
 */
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
    // The outline is computed only to refresh the text frame.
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
    GridIndices(-1, -1, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 1;
}

void COrtoSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    if (m_bSuppressed) return;
    // A suppressed segment has already returned, so its place of -1 does not throw.
    if (m_nPlace < 0 || m_nPlace > 9) AfxThrowInvalidArgException();
    StraightLabel(m_nPlace, m_dTextWidth, m_dTextHeight, points, m_ptTextBL, m_ptTextBR, m_ptTextTL);
}

int COrtoSegment::StretchRaster()
{
    // No label needs room here, so the answer is the one for no stretching.
    if (m_bSuppressed) return 1;
    return StretchStraight(m_dTextWidth);
}
