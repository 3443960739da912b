// A vertex of a 3D polyline: its position and its kind. It lives in the drawing owned by its
// polyline, which gives it out through its vertex iterator.
#pragma once

#include "host/AcDbEntity.h"

namespace AcDb
{
enum Vertex3dType
{
    k3dSimpleVertex = 0,
    k3dControlVertex = 1,
    k3dFitVertex = 2,
};
} // namespace AcDb

class AcDb3dPolylineVertex : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex)

    AcDb3dPolylineVertex() = default;
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position) : m_position(position) {}

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcDb::Vertex3dType vertexType() const;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // The position (10) and the flags (70): 32, with 16 for a control vertex or 8 for a fit
    // vertex; any other group or flag refuses the record.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcGePoint3d m_position;
    int m_flags = 32;
};
