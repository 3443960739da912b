// The sketch segment of a circular arc of a bar: its length outside the arc and either its
// radius along an arrow inside it (radius style) or its sagitta between the chord and the arc
// and its chord below a chord line (sagitta style). One place.
#pragma once

#include "report/SpecGeom/SegmentBase.h"

// The label boxes, frames and dimension lines about the arc from S through M to E, with text
// height h: P[0 ... 13] as the outline uses them, frames per label (0 length, 1 radius or
// sagitta, 2 chord).
struct SArcLabelGeometry
{
    AcGePoint3d P[14];
    AcGePoint3d bl[3], br[3], tl[3];

    SArcLabelGeometry(const AcGePoint3d& S, const AcGePoint3d& M, const AcGePoint3d& E, double h,
                      const STextSize& length, const STextSize& sagitta, const STextSize& chord,
                      const STextSize& radius, bool radiusStyle);
    // The outline's pairs: 13 in sagitta style, 12 in radius style.
    void AppendOutline(AcGePoint3dArray& points) const;
    // The chord line, or the radius arrow's shaft and head.
    void AppendExtraLines(AcGePoint3dArray& points) const;

    bool m_radiusStyle;
};

// Stretches the raster so that C stays the middle of the chord from S to E: the longer half is
// matched by the shorter one's gaps, in x and in y, wherever both halves are longer than 1e-4.
void BalanceChord(CXYRaster& raster, const AcGePoint3d& S, const AcGePoint3d& E, const AcGePoint3d& C,
                  int startX, int startY, int endX, int endY, int chordMidX, int chordMidY);

class CArcSegment : public CSegmentBase
{
public:
    CArcSegment() = default;
    // The raster indices in the order the raster locates an arc: start, arc middle, end, chord
    // middle.
    CArcSegment(double length, double sagitta, double chord, double radius, int startX, int startY, int midX,
                int midY, int endX, int endY, int chordMidX, int chordMidY, const STextSize& chordText,
                const STextSize& sagittaText, const STextSize& lengthText, const STextSize& radiusText);

    // Every member of the base and of this class.
    CArcSegment& CopyFrom(const CArcSegment& other);

    int GetKind() const override { return 1; }
    void GetExtraLines(AcGePoint3dArray& points) override;
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return m_bSuppressed ? 0 : m_bRadius ? 2 : 3; }
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return m_bSuppressed ? 0 : 1; }
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for a chord of 1.9 label widths (2.09 beside a hook), keeps the chord's middle in the
    // middle and, in sagitta style, room for the sagitta label under the arc.
    int StretchRaster() override;

    AcGePoint3d m_aTextBL[3];
    AcGePoint3d m_aTextBR[3];
    AcGePoint3d m_aTextTL[3];
    int m_nMidY = -1;
    int m_nMidX = -1;
    int m_nChordMidY = -1;
    int m_nChordMidX = -1;
    // In letter mode the ratio sagitta / chord.
    double m_dSagitta = 0;
    double m_dChord = 0;
    // In letter mode radius / arc length, which no label shows.
    double m_dRadius = 0;
    STextSize m_szChordText;
    STextSize m_szSagittaText;
    STextSize m_szLengthText;
    STextSize m_szRadiusText;
    int m_bRadius = 1;

private:
    SArcLabelGeometry Geometry() const;
};
