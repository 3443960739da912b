// The reference sheet of a mesh as the placement input shows it under the cursor: a B x L
// rectangle in a plane, from its reference point along its orientation (side B) and its
// perpendicular (side L), the sloped side drawn at its plan length. It is never added to a
// drawing.
#pragma once

#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/AcDbEntity.h"

class CPoliLinija2d;

class CRefTablaSample : public AcDbEntity
{
public:
    // u: metres per drawing unit; the transformation takes the plane's 2D coordinates to space.
    CRefTablaSample(const CTransform& transformacija, double metaraPoJedinici);
    ~CRefTablaSample() override = default;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Adesk::Boolean isPlanar() const override { return false; }
    Acad::ErrorStatus getPlane(AcGePlane&, AcDb::Planarity&) const override { return Acad::eNotApplicable; }

    // The closed outline in the plane's 2D coordinates.
    CPoliLinija2d Obris() const;
    // The host colour index of the outline.
    static int Boja();

    // Metres.
    double m_dB = 0;
    double m_dL = 0;
    double m_dMetaraPoJedinici;
    // Radians.
    double m_dUgaoNagiba = 0;
    // 0 the slope runs along B, 1 along L.
    int m_nPravacNagiba = 0;
    // Drawing units, in the plane.
    CTacka2d m_refTacka;
    // Lengths B/u and L/u.
    CVektor2d m_vOrijentacija;
    CVektor2d m_vUpravan;
    CTransform m_transformacija;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};
