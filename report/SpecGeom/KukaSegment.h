// The sketch segment of a hook: the hook's length written along its straight tail, starting at
// the free end, or beyond that end. It draws no hook; it rebuilds the hook on the part of the bar
// it hangs on with the layout's rule, so the tail is just as long as the label. Three places:
// along the tail on either side, and beyond its free end.
#pragma once

#include "report/SpecGeom/SegmentBase.h"
#include "host/ge/AcGeLineSeg3d.h"

class CKukaSegment : public CSegmentBase
{
public:
    CKukaSegment() = default;
    // The part of the bar the hook hangs on (an arc through the middle point when arc is set),
    // as raster indices; the hook's angle and length, its side and end, and the measured size of
    // the label text.
    CKukaSegment(int arc, int xStart, int yStart, int xMiddle, int yMiddle, int xEnd, int yEnd, double angle,
                 double length, int reversed, int atStart, int stirrup, const STextSize& textSize);

    int GetKind() const override { return 6; }
    // No lines of its own; stores the text frame of the current place.
    void GetExtraLines(AcGePoint3dArray& points) override;
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return m_bSuppressed ? 0 : 1; }
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return m_bSuppressed ? 0 : 3; }
    int GetMinFreePlaces() const override { return m_bSuppressed ? 0 : 2; }
    int GetMinTestedPlaces() const override { return m_bSuppressed ? 0 : 2; }
    // The label's rectangle as four edges; none for coinciding ends. A place outside 0 ... 2
    // throws CInvalidArgException.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // The raster fit makes room for hooks by a rule of its own.
    int StretchRaster() override { return 1; }

    // The straight tail from its free end to the start of the bend; the default segment for
    // coinciding ends.
    AcGeLineSeg3d GetTailLine() const;

    int m_bStirrup = 0;
    AcGePoint3d m_ptTextBL;
    AcGePoint3d m_ptTextBR;
    AcGePoint3d m_ptTextTL;
    int m_nMidY = -1;
    int m_nMidX = -1;
    int m_bArc = 0;
    double m_dAngle = 0;
    int m_bReversed = 0;
    int m_bAtStart = 0;
    double m_dTextWidth = 0;
    double m_dTextHeight = 0;

private:
    bool Tail(AcGePoint3d& free, AcGePoint3d& bend) const;
};
