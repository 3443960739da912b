// The sketch segment of a straight part of a bar in a sketch that marks bend angles: its length
// along it at one of six places, and at its start the angle to the previous part, as a small
// mark outside the bend with the angle in whole degrees on its bisector; a right angle gets a
// square mark and no number.
#pragma once

#include "report/SpecGeom/SegmentBase.h"

class CPolarSegment : public CSegmentBase
{
public:
    CPolarSegment() = default;
    // angle: between the previous part and this one at their vertex, in degrees. The previous
    // part's indices are -1 for the first part of a bar; an angle text of size zero shows no
    // angle.
    CPolarSegment(double length, double angle, int startX, int startY, int endX, int endY, int prevStartX,
                  int prevStartY, int prevEndX, int prevEndY, const STextSize& lengthText,
                  const STextSize& angleText);

    using CSegmentBase::Assign;
    CPolarSegment& Assign(const CPolarSegment& other);

    // The code of the inclined segment too: the class tells them apart.
    int GetKind() const override { return 3; }
    // The strokes or the square of the angle mark.
    void GetExtraLines(AcGePoint3dArray& points) override;
    // The length.
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return m_bSuppressed ? 0 : 1; }
    // The angle, 1; 0 for no mark or a right angle. forDevice 1 on a device context, 0 in model
    // space, where the label stands farther from the vertex. textScale is not used.
    int GetSmallLabels(TLabelText texts[], int xs[], int ys[], int angles[], const CSketchMapping& mapping,
                       double textScale, int forDevice) const override;
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return m_bSuppressed ? 0 : 6; }
    int GetMinFreePlaces() const override { return m_bSuppressed ? 0 : 6; }
    int GetMinTestedPlaces() const override { return m_bSuppressed ? 0 : 4; }
    // The length label's box (8 points), then the mark's pairs. A place outside 0 ... 5 throws
    // CInvalidArgException.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for 1.9 length widths (2.09 beside a hook).
    int StretchRaster() override;

    // [0]: the length label's frame. [1], when there is a mark: the directions of its first leg
    // (back along this part) and of its second (along the previous part), and its vertex.
    AcGePoint3d m_aTextBL[2];
    AcGePoint3d m_aTextBR[2];
    AcGePoint3d m_aTextTL[2];
    double m_dAngleDeg = 0;
    int m_nPrevStartX = -1;
    int m_nPrevStartY = -1;
    int m_nPrevEndX = -1;
    int m_nPrevEndY = -1;
    double m_dAngleTextWidth = 0;
    double m_dAngleTextHeight = 0;
    double m_dTextWidth = 0;
    double m_dTextHeight = 0;

private:
    // An angle text of a size and a previous part.
    bool HasMark() const;
};
