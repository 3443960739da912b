// The sketch segment of a circular arc of a bar whose chord runs obliquely: the labels of an arc
// and the two projections of its chord on the legs of a small right angle. 14 places, one per
// arrangement of the right angle; the arc labels stay where they are.
#pragma once

#include "report/SpecGeom/ArcSegment.h"
#include "report/SpecGeom/KosiSegment.h"

class CKosiArcSegment : public CSegmentBase
{
public:
    CKosiArcSegment() = default;
    // The raster indices in the order the raster locates an arc: start, arc middle, end, chord
    // middle.
    CKosiArcSegment(double length, double sagitta, double projX, double projY, double chord, double radius,
                    int startX, int startY, int midX, int midY, int endX, int endY, int chordMidX,
                    int chordMidY, const STextSize& projXText, const STextSize& projYText,
                    const STextSize& sagittaText, const STextSize& lengthText, const STextSize& chordText,
                    const STextSize& radiusText);

    // Every member of the base and of this class.
    CKosiArcSegment& CopyFrom(const CKosiArcSegment& other);

    int GetKind() const override { return 2; }
    // 1 when a projection label crosses the arc or one of the arc's labels twice.
    int IsPlaceExcluded() const override;
    // The two legs, then the chord line or the radius arrow.
    void GetExtraLines(AcGePoint3dArray& points) override;
    // The horizontal and vertical projection, the arc length, then the radius, or the sagitta and
    // the chord.
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return m_bSuppressed ? 0 : m_bRadius ? 4 : 5; }
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return m_bSuppressed ? 0 : 14; }
    int GetMinFreePlaces() const override { return m_bSuppressed ? 0 : m_bRadius ? 3 : 4; }
    int GetMinTestedPlaces() const override { return m_bSuppressed ? 0 : 14; }
    // The two legs and the two projection boxes (20 points), then the arc labels' pairs: 46 points
    // in sagitta style, 44 in radius style. A place outside 0 ... 13 throws
    // CInvalidArgException.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for a chord of 1.9 label widths (2.09 beside a hook), keeps the chord's middle in the
    // middle and, in sagitta style, room for the sagitta label under the arc.
    int StretchRaster() override;

    // Per label, numbered as GetLabels writes them.
    AcGePoint3d m_aTextBL[5];
    AcGePoint3d m_aTextBR[5];
    AcGePoint3d m_aTextTL[5];
    int m_nMidY = -1;
    int m_nMidX = -1;
    int m_nChordMidY = -1;
    int m_nChordMidX = -1;
    double m_dSagitta = 0;
    double m_dProjX = 0;
    double m_dProjY = 0;
    double m_dChord = 0;
    double m_dRadius = 0;
    STextSize m_szProjXText;
    // Its height is kept but not used: the projection height is that of m_szProjXText.
    STextSize m_szProjYText;
    STextSize m_szSagittaText;
    STextSize m_szLengthText;
    STextSize m_szChordText;
    STextSize m_szRadiusText;
    int m_bRadius = 1;

private:
    // The projection corner at the current place, the projection widths as measured.
    SProjectionCorner Corner() const;
    SArcLabelGeometry ArcLabels() const;
};
