// What a series input shows under the cursor: polylines in colour 4.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "host/AcDbEntity.h"

class CUnosSerijeSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    OCArray<CPoliLinija3d> m_nizPoli;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};
