// The sketch segment of a ring: one circle with a small dimensioned drawing about it. The
// diameter left of the circle, the lap (when there is one) right of it, the hook length beside
// the tail of a hook. One place only; a suppressed ring keeps its labels.
#pragma once

#include "report/SpecGeom/SegmentBase.h"

class CKrugSegment : public CSegmentBase
{
public:
    CKrugSegment() = default;
    // The raster indices are those of the circle's left half, from its top to its bottom.
    CKrugSegment(double diameter, double lap, double hookLength, int xStart, int yStart, int xEnd, int yEnd,
                 int startHook, int endHook, int startHookReversed, int endHookReversed, double hookAngle,
                 const STextSize& diameterText, const STextSize& lapText, const STextSize& hookText);

    // Every member of the base and of this class.
    void CopyFrom(const CKrugSegment& source);

    int GetKind() const override { return 5; }
    // The diameter dimension's three lines and, with a lap, its two ticks.
    void GetExtraLines(AcGePoint3dArray& points) override;
    // With a lap, the arc marking it.
    void GetExtraArcs(AcGePoint3dArray& points) override;
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return 1 + HasLap() + HasHook(); }
    CSegmentBase* Clone() const override;
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override;
    int GetPlaceCount() const override { return 1; }
    int GetMinFreePlaces() const override { return 1; }
    int GetMinTestedPlaces() const override { return 1; }
    // 26 points, 34 with a hook: the dimension lines, the lap ticks and the label rectangles.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for a diameter of 10 text heights, and of 8 lap and hook text widths where those
    // labels exist.
    int StretchRaster() override;

    // Label k at index k: 0 diameter, 1 lap, 2 hook length; index 3 holds the lap arc's start,
    // end and middle.
    AcGePoint3d m_aTextBL[4];
    AcGePoint3d m_aTextBR[4];
    AcGePoint3d m_aTextTL[4];
    double m_dDiameter = 0;
    double m_dValue2 = 0;
    // The share of the circumference drawn as overlap, 0.2 ... 0.45 with a lap.
    double m_dRatio = 0;
    double m_dHookAngle = 0;
    double m_dHookLength = 0;
    int m_bStartHook = 0;
    int m_bEndHook = 0;
    int m_bStartHookReversed = 0;
    int m_bEndHookReversed = 0;
    STextSize m_szDiameterText;
    STextSize m_szValue2Text;
    // Its height is the text height of the whole drawing.
    STextSize m_szHookText;

protected:
    // The four edges of the rectangle with corners c0 ... c3 in order.
    static void AppendEdges(AcGePoint3dArray& points, const AcGePoint3d& c0, const AcGePoint3d& c1,
                            const AcGePoint3d& c2, const AcGePoint3d& c3);
    int HasLap() const { return m_dValue2 > 1e-4 ? 1 : 0; }
    int HasHook() const { return m_bStartHook || m_bEndHook ? 1 : 0; }
    // The hook label's rectangle beside the tail of the hook added to the circle drawn about
    // centre with the top point top and the overlap angle a on each side of its rightmost point:
    // frame `frame` and four edges appended to points. Only one hook is added when onlyOne is set.
    void PlaceHookLabel(const AcGePoint3d& centre, const AcGePoint3d& top, double a, int frame, bool onlyOne,
                        AcGePoint3dArray& points);
};

// p turned by angle (counter-clockwise) about +Z through centre.
AcGePoint3d TurnAbout(const AcGePoint3d& p, const AcGePoint3d& centre, double angle);
