// The base of every legacy entity: a parent link, the entity matrix that places its own
// geometry in the drawing, a reference matrix, a shown flag and a creation time.
#pragma once

#include "host/AcArray.h"
#include "host/AcDbEntity.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/RxObject.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cstdint>
#include <vector>

class ClWorldDC;
struct SLegacyDrawData;

class S3DbEntity : public AcDbCurve
{
public:
    ACRX_DECLARE_MEMBERS(S3DbEntity)
    // Registers the abstract class: no DXF name, no constructor.
    static bool rxInit();

    S3DbEntity();

    AcDbObjectId GetParentId() const { return m_ParentId; }
    void SetParentId(const AcDbObjectId& id) { m_ParentId = id; }
    Acad::ErrorStatus OpenParent(AcDbObject*& parent, bool openErased = false) const;
    Acad::ErrorStatus OpenParentForWrite(AcDbObject*& parent, bool openErased = false) const;

    AcGeMatrix3d GetMatrix() const { return m_Matrix; }
    AcGeMatrix3d GetRefMatrix() const { return m_RefMatrix; }
    // A size in the entity's own units carried into the drawing.
    double ScaleValue(double x) const;
    int GetShown() const { return m_Shown; }
    void SetShown(int shown) { m_Shown = shown; }
    int32_t GetCreationTime() const { return m_CreationTime; }
    int32_t GetTimeStamp() const { return GetCreationTime(); }

    virtual void CopyEntityData(const S3DbEntity& other);
    virtual void TransformMatrix(const AcGeMatrix3d& xform);
    // After the entity was appended: makes it the owner of the id arrays it holds.
    virtual void SetArraysOwner() = 0;
    virtual void SetPrikazSaDebljinom(int) {}
    virtual int GetPrikazSaDebljinom() const { return 0; }
    virtual void SetPrikazZaobljen(int) {}
    virtual int GetPrikazZaobljen() const { return 0; }
    // Shown when the root's display filter is off, else when the entity is shown and its filter
    // shows it. Hidden when the drawing's root does not open or the parent it names is gone (an
    // entity without its legacy data: one warning on the command line for the drawing).
    virtual int IsVisible() const;
    virtual int IsShownByFilter() const { return 1; }
    // The display filter switch and mode of the drawing's root; -1 when the root does not open.
    int GetDrawingFlag() const;
    int GetDisplayFilterMode() const;
    // The model-space insertions through which an entity in a block is seen, nested blocks
    // followed (each insertion once, also where blocks insert each other in a cycle). 1 when
    // the entity lies in a named block, else 0 with nothing collected.
    static int CollectModelSpaceReferences(const AcDbEntity* entity, AcDbObjectIdArray& ids);
    // The block transform of each model-space insertion through which the entity in a named
    // block is seen; the identity alone for an entity outside every named block.
    std::vector<AcGeMatrix3d> ModelSpaceTransforms() const;
    // Repairs the links to the parent: an erased entity is passed over; one whose parent does
    // not open is erased; a parent missing among the persistent reactors is added. Each repair
    // is told on the command line.
    virtual void CheckParentLinks();
    // The drawings told of hidden entities are forgotten (at the module's clean-up).
    static void ForgetHiddenWarnings();
    // An entity whose block is erased erases itself.
    void erased(const AcDbObject* dbObj, bool erasing) override;
    // False for an entity without a layer (or whose layer does not open).
    virtual bool IsOnFrozenOrLockedLayer() const;
    virtual bool IsOnLayerOff() const;
    // The bars the entity stands for in its position's piece count, each asked with the flag;
    // the base stands for none.
    virtual int GetBarCount(int /*flag*/) const { return 0; }
    // Draws the entity into a legacy drawing context; the base draws nothing.
    virtual void DrawToDC(ClWorldDC& dc, const SLegacyDrawData& data) const;
    // The lower and upper corner of the entity's box in the drawing.
    virtual Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const = 0;

    // A stretch moves the grips: the stretch points are the grip points, and their move is the
    // entity's own grip move.
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points) const override;
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
    {
        return moveStretchPointsAt(indices, offset);
    }

    // Versions 2 to 4; below 4 the entity is dated 24 August 1997, 17:00 local time, version 2
    // is shown.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // Only the host's fields and the subclass marker.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // A write open on a locked layer has the layer unlocked and is tried again.
    Acad::ErrorStatus writeOpenRefusal() const override;
    // Once per drawing: a legacy entity without its data is not shown.
    void WarnHidden() const;
    // Moves the entity to the bar position of that number in the formwork: out of the old
    // parent's list of its class into the new one's, the parent link and reactor following. The
    // new parent's id; the null id, nothing changed, when the formwork holds no such position.
    AcDbObjectId Premesti(const AcDbObjectId& formwork, int number);
    // Where a deep clone of a drawn child of a position goes: alone (the plain host clone), into
    // the parent's list, or into it only while the working drawing is the parent's or the
    // entity's own.
    enum EKlon
    {
        kCloneAlone,
        kCloneJoins,
        kCloneJoinsInParentsDrawing,
        kCloneJoinsInOwnDrawing,
    };
    // Only a primary clone is made (a secondary request answers success without one); a clone
    // that joins enters the parent's list of its class, with the parent as its only persistent
    // reactor. The host clone's status.
    Acad::ErrorStatus CloneIntoParent(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                      bool isPrimary, EKlon kako) const;

    AcDbObjectId m_ParentId;
    AcGeMatrix3d m_Matrix;
    AcGeMatrix3d m_RefMatrix;
    int32_t m_Shown = 1;
    int32_t m_CreationTime;
};
