// A bend-diameter mark of a bar sketch: a small half circle inside a rounded corner or a hook
// bend, pointing from the bend's centre to the middle of its arc, and the bending diameter
// written across that direction behind it.
#pragma once

#include "report/SpecGeom/SegmentBase.h"
#include "classlib/CString.h"
#include "host/AcArray.h"

class CObelezavanjeOblikovanja
{
public:
    enum
    {
        kindCorner = 0,
        kindHookBend = 1,
        kindBothEqual = 2
    };

    CObelezavanjeOblikovanja() = default;
    // direction runs from the anchor to the middle of the bend's arc; its length sets the mark's size.
    CObelezavanjeOblikovanja(const AcGePoint3d& point, const AcGeVector3d& direction, const CString& text,
                             int kind);

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // Width from x, height from y.
    void SetTextSize(const AcGePoint3d& size);
    CString GetText() const { return m_text; }

    // Start, a point on the arc and end of the half circle of 0.8 times the direction's length
    // about the anchor, bulging along the direction.
    void MakeArcPoints(AcGePoint3dArray& points) const;
    // Seven points read as one closed chain: the arc's start, tip and end, then a box one text
    // height deep behind the chord, closing where it began. The end corner is repeated, so that
    // edge has no length.
    void MakeBoxPoints(AcGePoint3dArray& points) const;
    // The text and its device point and escapement in element 0 of each array. outward moves the
    // text a further eighth of its height from the anchor.
    void GetDevicePlacement(TLabelText texts[], int xs[], int ys[], int angles[],
                            const CSketchMapping& mapping, int outward) const;

    AcGePoint3d m_point;
    AcGeVector3d m_direction{0, 0, 0};
    int m_kind = kindBothEqual;
    double m_textWidth = 0;
    double m_textHeight = 0;
    CString m_text;

private:
    // The direction turned a quarter turn clockwise in the xy plane, as long as it.
    AcGeVector3d Across() const { return AcGeVector3d(m_direction.y, -m_direction.x, 0); }
};
