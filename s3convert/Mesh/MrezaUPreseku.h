// The legacy mesh seen in a cross section: its trace drawn in a dashed line type, with the label
// of its position joined to it by a leader and a tick.
#pragma once

#include "classlib/CString.h"

#include "s3convert/DbSys/S3DbPoly.h"

class ClKotaMrezeString;
class CTreeCtrl;
typedef struct _TREEITEM* HTREEITEM;

class ClMrezaUPreseku : public S3DbPoly
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClMrezaUPreseku)

    ClMrezaUPreseku();

    double GetLabelFraction() const { return m_dLabelFraction; }
    AcGePoint3d GetLabelPoint() const { return m_LabelPoint; }
    AcGeVector3d GetLabelDirection() const { return m_LabelDirection; }
    void SetLabel(double fraction, const AcGePoint3d& point, const AcGeVector3d& direction);
    // The point of the trace in the drawing at the label fraction of its length.
    AcGePoint3d GetLabelAnchor() const;
    // The position's part of the label (no two-sided sign).
    void FillLabelText(ClKotaMrezeString* label) const;
    // The trace in "S3LT1" (made or set right in the drawing's line types), the leader, the
    // texts, their underline and the tick where the leader meets the trace. 1.
    Adesk::Boolean DrawWithLabel(AcGiWorldDraw* wd, const ClKotaMrezeString& label);

    void GetGeometry(s3poly::ClGePolyline3d& geometry) const override { GetStoredGeometry(geometry); }
    void SetArraysOwner() override {}
    int IsShownByFilter() const override;
    void TransformMatrix(const AcGeMatrix3d& xform) override;
    // The parent's links, then the position lists the mesh in section.
    void CheckParentLinks() override;
    void CopyFrom(const ClMrezaUPreseku& other);

    // "ClMrezaUPreseku [<handle>], <day month year>" in the C locale.
    CString GetTreeText() const;
    // The tree text as the last item under parent (with " stat: " and the host's text when the
    // entity cannot be made writable), its data the entity's handle. The item. In the tree
    // window's floor.
    HTREEITEM AddToTree(CTreeCtrl* tree, HTREEITEM parent);

    // Version 2 after the polyline base: the line type id (read and dropped), the label
    // fraction, point and direction; version 1 without the line type. Another version is refused.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // As the plan mesh's.
    Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

    static constexpr wchar_t kTipLinije[] = L"S3LT1";

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    Acad::ErrorStatus subErase(bool erasing) override;
    // The host entity's own answers, not the polyline base's.
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                       Adesk::LongPtr otherMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       const AcGePlane& projPlane, AcGePoint3dArray& points,
                                       Adesk::LongPtr thisMarker, Adesk::LongPtr otherMarker) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const override
    {
        return Acad::eNotImplementedYet;
    }
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) override
    {
        return Acad::eNotImplementedYet;
    }
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;

private:
    // The id of "S3LT1" with its pattern, made or set right; null when the table does not open.
    AcDbObjectId TipLinije() const;

    double m_dLabelFraction = 0.5;
    AcGePoint3d m_LabelPoint;
    AcGeVector3d m_LabelDirection{1, 0, 0};
};

// The tick at the anchor: the half-length s along the unit vector between the trace's tangent t
// and the leader's direction u (from the label point to the anchor), z x u where they cancel.
AcGeVector3d MeshTickDirection(AcGeVector3d t, const AcGeVector3d& u);
