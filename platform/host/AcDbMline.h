// Multiline entity of the host's drawing database: its vertices in order, its flags (2: closed)
// and its normal. Its elements and style are not kept.
#pragma once

#include "host/AcDbEntity.h"

#include <vector>

class AcDbMline : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbMline)

    AcDbMline() = default;

    int numVertices() const { return (int)m_vertices.size(); }
    // The origin for an index out of range.
    AcGePoint3d vertexAt(int index) const;
    Acad::ErrorStatus appendSeg(const AcGePoint3d& p);
    bool closedMline() const { return (m_flags & 2) != 0; }
    void setClosedMline(bool closed);
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::vector<AcGePoint3d> m_vertices;
    int m_flags = 1;
    AcGeVector3d m_normal{0, 0, 1};
};
