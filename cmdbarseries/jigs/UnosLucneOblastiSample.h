// What the arc area input shows under the cursor: the outline of the area, in colour 0.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "host/AcDbEntity.h"

class CUnosLucneOblastiSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // At most one outline.
    OCArray<CPoliLinija3d> m_konture;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};
