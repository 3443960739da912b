// The legacy mesh laid over an area in plan: the area, the tiling options and the sheets that
// cover it, re-tiled from its position's sheet size when the area changes.
#pragma once

#include "classlib/CString.h"

#include "host/AcGiWorldDraw.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/Mesh/Tabla.h"
#include "s3convert/kernel/ClCppArray.h"
#include "s3convert/kernel/EntPov.h"

#include <vector>

class ClKotaMrezeString;
class CTreeCtrl;
typedef struct _TREEITEM* HTREEITEM;
class ClPozicijaMreze;

class ClMreza : public S3DbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClMreza)

    ClMreza();

    double GetDB() const { return m_dDB; }
    double GetDL() const { return m_dDL; }
    double GetToler() const { return m_dToler; }
    int GetAuto() const { return m_nAuto; }
    int GetCikCak() const { return m_nCikCak; }
    int GetObostrano() const { return m_nObostrano; }
    int GetSmerDijagonale() const { return m_nDijagonal; }
    int GetDijagonal() const { return m_nDijagonal; }
    int GetPocetniPreklop() const { return m_nPocetniPreklop; }
    double GetUgao() const { return m_dUgao; }
    // The names under which the conversion reads the diagonal option, the corner mode and the
    // angle.
    int GetIntOptionA() const { return GetDijagonal(); }
    int GetIntOptionB() const { return GetPocetniPreklop(); }
    double GetDoubleOption() const { return GetUgao(); }
    AcGeMatrix3d GetTransform() const { return m_Placement; }
    // The grid origin in the drawing.
    AcGePoint3d GetOrigin() const;
    AcGePoint3d GetLocalOrigin() const { return m_Origin; }
    const s3kernel::EntPov& GetArea() const { return m_Area; }
    // The area in the drawing; false, out empty, for an area the kernel cannot carry.
    bool GetWorldArea(s3kernel::EntPov& out) const;
    int HasSheets() const { return m_Sheets.GetSize() > 0 ? 1 : 0; }
    const s3kernel::ClCppArray<ClTabla>& GetSheets() const { return m_Sheets; }

    // Sheet sizes and overlaps in centimetres; the area in the local plane.
    void SetTiling(double db, double dl, double toler, int automatic, int zigzag, int pocetniPreklop);
    void SetOptions(int obostrano, int dijagonal);
    void SetGrid(const AcGePoint3d& origin, double ugao);
    void SetArea(const s3kernel::EntPov& area);
    void SetTransform(const AcGeMatrix3d& m);

    // Empties the sheets and tiles the area with B x L sheets; 0 when the tiling fails (no
    // sheets then).
    int Retile(double B, double L);
    // With the parent position's sheet size, renumbering its sheets: 1 when the mesh has sheets.
    int RetileFromPosition();
    // The marks of every sheet of every mesh of the parent position.
    void RenumberSheets();
    void ClearSheetMarks();
    void AssignSheetMarks(SOznakeTabli& table, int matchRotated);
    // Every sheet names this mesh (when the mesh has a parent).
    void SetSheetOwner();
    void FillLabelText(ClKotaMrezeString* label) const;
    // The sheet of a selection marker, the marker then local to it; -1 past the last sheet.
    int FindSheetOfMarker(Adesk::LongPtr& marker) const;
    void CopyFrom(const ClMreza& other);

    int IsShownByFilter() const override;
    void SetArraysOwner() override {}
    void TransformMatrix(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // The mesh is no curve: both ends are its grid origin.
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    // The parent's links, then the position lists the mesh.
    void CheckParentLinks() override;

    // "ClMreza [<handle>], <day month year>" in the C locale.
    CString GetTreeText() const;
    // The tree text as the last item under parent (with " stat: " and the host's text when the
    // entity cannot be made writable), its data the entity's handle. The item. In the tree
    // window's floor.
    HTREEITEM AddToTree(CTreeCtrl* tree, HTREEITEM parent);

    // Version 3 after the base: start overlap, DB, DL, tolerance, the flags, the grid, the area
    // image, the placement and the sheets (versions 1 and 2 lack the start overlap and drop
    // their sheets). Refused, the mesh unchanged: another version, an area image or a sheet
    // count beyond the bytes left or the cap, a sheet refused.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // Open for writing, the host entity's audit; eNotOpenForWrite otherwise.
    Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

    // The most sheets a record may carry.
    static constexpr int32_t kMaxTabli = 1000000;

protected:
    // A changed area is tiled anew first; a failed tiling keeps the mesh and draws its outline,
    // told once on the command line.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    Acad::ErrorStatus subErase(bool erasing) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using S3DbEntity::subIntersectWith;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                       Adesk::LongPtr otherMarker) const override;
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
    // The outline has at least two vertices the kernel can walk.
    bool HasUsableOutline() const;
    void DrawOutline(AcGiWorldDraw* wd) const;

    double m_dDB = 0.0;
    double m_dDL = 0.0;
    double m_dToler = 0.0;
    int32_t m_nAuto = 0;
    int32_t m_nCikCak = 0;
    int32_t m_nObostrano = 0;
    int32_t m_nDijagonal = 0;
    int32_t m_nPocetniPreklop = 0;
    AcGePoint3d m_Origin;
    AcGeVector3d m_XAxis{1, 0, 0};
    AcGeVector3d m_YAxis{0, 1, 0};
    double m_dUgao = 0.0;
    s3kernel::EntPov m_Area;
    s3kernel::EntPov m_TiledArea;
    AcGeMatrix3d m_Placement;
    std::vector<int> m_DragSheets;
    s3kernel::ClCppArray<ClTabla> m_Sheets;
    // The last tiling of this area failed (told once, not tried again until the area changes).
    bool m_bNeuspeh = false;
};

// What the plan mesh and the mesh in section share: their position and its formwork both shown
// (a failed check when either does not open: hidden); the position lists the entity among its
// children of that class (else it is added and the repair told); a clone joins the list when the
// position lies in the working drawing.
int MeshPositionShown(const AcDbObjectId& pozicija);
void CheckMeshInPosition(const S3DbEntity& e, AcRxClass* cls, const wchar_t* lista);
void AddCloneToPosition(const S3DbEntity& e, AcDbObject* clone, AcRxClass* cls);
// The audit of both: write access asserted (its refusal answered), then the host entity's.
Acad::ErrorStatus AuditMeshEntity(AcDbEntity& e, AcDbAuditInfo* info);

// Tiles the mesh's area with B x L sheets (centimetres) after its options, the status-bar
// meter showing the phases; the sheets placed in the drawing and appended to out. False when
// the kernel cannot tile the area.
bool PoplocajMrezu(const ClMreza& mesh, double B, double L, s3kernel::ClCppArray<ClTabla>& out);
inline int TileLegacyMesh(const ClMreza& mesh, double B, double L, s3kernel::ClCppArray<ClTabla>& out)
{
    return PoplocajMrezu(mesh, B, L, out) ? 1 : 0;
}
