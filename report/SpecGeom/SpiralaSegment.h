// The sketch segment of a spiral drawn in a box: an end view at the left, a side view at the
// right. It dimensions the diameter left of the end view, the length below the side view, one
// pitch above it and, with a hook, the hook length beside the hook's tail on the end view.
#pragma once

#include "report/SpecGeom/KrugSegment.h"

class CSpiralaSegment : public CKrugSegment
{
public:
    CSpiralaSegment() = default;
    // The raster indices are those of the box's diagonal, lower left to upper right.
    CSpiralaSegment(double diameter, double length, double pitch, double hookLength, int xStart, int yStart,
                    int xEnd, int yEnd, int startHook, int endHook, int startHookReversed,
                    int endHookReversed, double hookAngle, const STextSize& diameterText,
                    const STextSize& lengthText, const STextSize& pitchText, const STextSize& hookText);

    int GetKind() const override { return 7; }
    // The three dimensions: nine lines.
    void GetExtraLines(AcGePoint3dArray& points) override;
    void GetExtraArcs(AcGePoint3dArray& points) override { points.removeAll(); }
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                   const CSketchMapping& mapping) const override;
    int GetLabelCount() const override { return 3 + HasHook(); }
    CSegmentBase* Clone() const override;
    // No geometry in the plain layout polyline: 0, the outputs untouched.
    int GetGridIndices(int&, int&, int&, int&, int&, int&) const override { return 0; }
    // 42 points, 50 with a hook.
    void GetLabelOutline(AcGePoint3dArray& points) override;
    // Asks for a box 11 length-text widths wide and 4 diameter-text widths (8 hook-text widths
    // with a hook) high.
    int StretchRaster() override;

    STextSize m_szPitchText;
    double m_dPitch = 0;
};
