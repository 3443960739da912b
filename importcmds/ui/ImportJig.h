// The placement of imported content by its reference point: the outlines of the content follow
// the cursor, turned into the current UCS, under "Referentna tacka".
#pragma once

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "coresvc/OCArray.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGePoint3d.h"

// The outlines as placed, drawn by layer colour; never added to a drawing.
class CImportJigSample : public AcDbEntity
{
public:
    ~CImportJigSample() override = default;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    OCArray<CPoliLinija3d> m_nizKontura;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class CImportJig : public AcEdJig
{
public:
    // The outlines in the content's coordinates, its reference corner at the origin; the scale
    // changes only what is drawn.
    CImportJig(OCArray<CPoliLinija3d> const& konture, double faktorSkaliranja);
    ~CImportJig() override = default;
    CImportJig(const CImportJig&) = delete;
    CImportJig& operator=(const CImportJig&) = delete;

    // False when the user cancelled; otherwise the placement of the last update stands (the
    // identity when there was none).
    bool DoIt();
    CTransform const& DajTransformaciju() const { return m_transformacija; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CImportJigSample*>(&m_sample); }

private:
    AcGePoint3d m_tacka;
    OCArray<CPoliLinija3d> m_nizKontura;
    CImportJigSample m_sample;
    CTransform m_transformacija;
    double m_dFaktorSkaliranja;
};
