// Placing a prepared section drawing: two sets of polylines in the section's own coordinates
// (origin at the reference point) dragged by the reference point, scaled about it and, when
// asked for, turned by an angle in the UCS plane.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

// The placed sets: the first drawn in the stirrup colour, the second by layer.
class COMMAND_API CPostavljanjePresecneGeomSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    OCArray<CPoliLinija3d> m_prviSkup;
    OCArray<CPoliLinija3d> m_drugiSkup;

protected:
    // The answer of the last polyline drawn; false when both sets are empty.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class COMMAND_API CPostavljanjePresecneGeomJig : public AcEdJig
{
public:
    CPostavljanjePresecneGeomJig(OCArray<CPoliLinija3d> const& first, OCArray<CPoliLinija3d> const& second,
                                 double scale);
    CPostavljanjePresecneGeomJig(const CPostavljanjePresecneGeomJig&) = delete;
    CPostavljanjePresecneGeomJig& operator=(const CPostavljanjePresecneGeomJig&) = delete;

    // 0 places the geometry without asking for the angle.
    void SetTraziUgao(int trazi) { m_bTraziUgao = trazi; }
    // 1 when placed, 0 when cancelled.
    int DoIt();
    // The reference point in the world.
    CTacka GetTacku() const { return CTacka(m_referentna); }
    // Radians in the UCS plane.
    double GetUgao() const { return m_dUgao; }
    // Translation, turn and the UCS into the world, without the scale.
    CTransform GetTransform() const { return m_transform; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CPostavljanjePresecneGeomSample*>(&m_sample); }

private:
    // 0 reference point, 1 angle.
    int m_nStanje = 0;
    AcGePoint3d m_referentna;
    double m_dUgao = 0.0;
    int m_bTraziUgao = 1;
    OCArray<CPoliLinija3d> m_prviIzvor;
    OCArray<CPoliLinija3d> m_drugiIzvor;
    double m_dRazmera;
    CPostavljanjePresecneGeomSample m_sample;
    CTransform m_transform;
};
