// The sketch segment of a straight part of a bar with one label along it: its length, or its
// letter. Ten places: five points along the segment, each on the left and on the right.
#pragma once

#include "report/SpecGeom/SegmentBase.h"

class COrtoSegment : public CSegmentBase
{
public:
    COrtoSegment() = default;
    // The indices of the part's line on the raster and the measured size of the label text.
    COrtoSegment(double length, int xStart, int yStart, int xEnd, int yEnd, const STextSize& textSize);

    int GetKind() const override { return 4; }
    // No lines of its own; stores the text frame of the current place.
    void GetExtraLines(AcGePoint3dArray& points) override;
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return m_bSuppressed ? 0 : 1; }
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return m_bSuppressed ? 0 : 10; }
    int GetMinFreePlaces() const override { return m_bSuppressed ? 0 : 2; }
    int GetMinTestedPlaces() const override { return m_bSuppressed ? 0 : 2; }
    // The label's rectangle as four edges. A place outside 0 ... 9 throws CInvalidArgException.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for 1.9 label widths (2.09 beside a hook).
    int StretchRaster() override;

    AcGePoint3d m_ptTextBL;
    AcGePoint3d m_ptTextBR;
    AcGePoint3d m_ptTextTL;
    double m_dTextWidth = 0;
    double m_dTextHeight = 0;
};
