// A reference of a block (INSERT in a drawing file): the block, its insertion point, its scale
// factors along the block's axes and its rotation about z. The block's entities are shown
// through blockTransform(); the reference draws nothing of its own.
#pragma once

#include "host/AcDbEntity.h"
#include "host/ge/AcGeMatrix3d.h"

#include <string>

class AcDbBlockReference : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference)

    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);

    // The block; a reference read from a file finds its block by name in its drawing.
    AcDbObjectId blockTableRecord() const;
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId id);
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    // Radians.
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    double scaleX() const { return m_scale[0]; }
    double scaleY() const { return m_scale[1]; }
    double scaleZ() const { return m_scale[2]; }
    // No factor may be 0.
    Acad::ErrorStatus setScaleFactors(double x, double y, double z);
    // Block coordinates to the drawing: scale, then rotate, then move to the position.
    AcGeMatrix3d blockTransform() const;

    // The new transform's images of the block axes give the position, the rotation (of the x
    // axis about z) and the scale factors (their lengths).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::wstring blockName() const;

    mutable AcDbObjectId m_block;
    std::wstring m_name;
    AcGePoint3d m_position;
    double m_scale[3] = {1, 1, 1};
    double m_rotation = 0;
};
