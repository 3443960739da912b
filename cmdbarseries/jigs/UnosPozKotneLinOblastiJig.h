// Placing the dimension line of a variable series in longitudinal section, which belongs to
// its series area: the user drags it while the series in the drawing shows its dimension line
// through the cursor.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

class CUnosKotneLinOblastiSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    OCArray<CPoliLinija3d> m_nizPoli;
    CId m_idSerije;
    COblastSerije m_oblast;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class CUnosPozKotneLinOblastiJig : public AcEdJig
{
public:
    CUnosPozKotneLinOblastiJig(CId const& serija, COblastSerije const& oblast);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CUnosKotneLinOblastiSample*>(&m_sample); }

    CTacka m_kursor;
    CUnosKotneLinOblastiSample m_sample;
};
