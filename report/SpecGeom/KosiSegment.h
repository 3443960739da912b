// The sketch segment of an oblique straight part of a bar: its length along it and its two
// projections on the legs of a small right angle. 84 places: 14 arrangements of the projection
// corner and its two labels, each with 6 places of the length label.
#pragma once

#include "report/SpecGeom/SegmentBase.h"

// The projection corner of an oblique piece from V to W at arrangement a (0 ... 13): the corner
// at a bounding-box corner or moved onto a cut parallel to the piece, its horizontal and vertical
// leg, and the boxes and text frames of the horizontal (0) and vertical (1) projection labels of
// widths wx, wy and height h.
struct SProjectionCorner
{
    SProjectionCorner(const AcGePoint3d& V, const AcGePoint3d& W, int a, double h, double wx, double wy);
    // The horizontal leg (far end, corner), the vertical leg (corner, far end), then the four edges
    // of each label's box in order around it: 20 points.
    void AppendOutline(AcGePoint3dArray& points) const;

    AcGePoint3d legs[4];
    AcGePoint3d boxes[2][4];
    AcGePoint3d bl[2], br[2], tl[2];
};

// A polyline of count edges of an outline: the pairs of points from points[first] on, each
// appended as a segment.
ClGePolyline3d EdgeChain(const AcGePoint3dArray& points, int first, int count);
// Whether two polylines meet in two points or more; a single touching point does not count.
bool MeetTwice(const ClGePolyline3d& a, const ClGePolyline3d& b);

class CKosiSegment : public CSegmentBase
{
public:
    CKosiSegment();
    // The indices of the part's line on the raster and the measured sizes of the three texts.
    CKosiSegment(double length, double projX, double projY, int xStart, int yStart, int xEnd, int yEnd,
                 const STextSize& lengthText, const STextSize& projXText, const STextSize& projYText);

    using CSegmentBase::Assign;
    CKosiSegment& Assign(const CKosiSegment& source);

    int GetKind() const override { return 3; }
    // 1 when a projection label crosses the part or the length label.
    int IsPlaceExcluded() const override;
    int IsOutlineExcluded(const AcGePoint3dArray& outline) const override;
    // The horizontal leg, then the vertical leg of the projection corner.
    void GetExtraLines(AcGePoint3dArray& points) override;
    // The horizontal projection, the vertical projection, the length.
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return m_bSuppressed ? 0 : 3; }
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return m_bSuppressed ? 0 : 84; }
    int GetMinFreePlaces() const override { return m_bSuppressed ? 0 : 6; }
    int GetMinTestedPlaces() const override { return m_bSuppressed ? 0 : 28; }
    // 14 pairs: the two legs, then the four edges of each label's box around it. A place outside
    // 0 ... 83 throws CInvalidArgException.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for 1.9 length widths (2.09 beside a hook) along the part and room for each projection.
    int StretchRaster() override;

    // Per label: 0 horizontal projection, 1 vertical projection, 2 length.
    AcGePoint3d m_aTextBL[3];
    AcGePoint3d m_aTextBR[3];
    AcGePoint3d m_aTextTL[3];
    double m_dProjY = 0;
    double m_dProjX = 0;
    double m_dTextWidthX = 0;
    double m_dTextHeightX = 0;
    double m_dTextWidthY = 0;
    double m_dTextHeightY = 0;
    double m_dTextWidth = 0;
    double m_dTextHeight = 0;

private:
    struct SFrames
    {
        AcGePoint3d bl[3], br[3], tl[3];
    };
    void Outline(AcGePoint3dArray& points, SFrames& frames) const;
};
