// A spiral bar entered by two points on one outline line of its side view, a point that fixes
// the diameter at the second point's end, and the pitch.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

class COMMAND_API CSpiralaJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // The point of the diameter line through P2 (perpendicular to P1 P2 in the UCS plane) that
    // s gives; false when P1 equals P2 or P2 equals s.
    bool ProjekcijaPrecnika(const AcGePoint3d& s, AcGePoint3d& d) const;
    // The spiral's axis, parallel to P1 P2 and as long, through the middle of the diameter, the
    // radius, and the part of the UCS Z axis perpendicular to the axis.
    bool Osa(CTacka& pocetak, CTacka& kraj, double& poluprecnik, CVektor& normala) const;

    AcGePoint3d m_P1;
    AcGePoint3d m_P2;
    AcGePoint3d m_P3;
    // 0 until a valid pitch has been dragged.
    double m_dHod = 0.0;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class COMMAND_API CSpiralaJig : public AcEdJig
{
public:
    CSpiralaJig() = default;
    CSpiralaJig(const CSpiralaJig&) = delete;
    CSpiralaJig& operator=(const CSpiralaJig&) = delete;

    // 0 when all four inputs are given, -4 when cancelled.
    int Do();
    // The default bar geometry when the sample makes no spiral.
    CGeometrijaSipke GetSpiralnuSipku() const;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CSpiralaJigSample*>(&m_sample); }

private:
    CSpiralaJigSample m_sample;
    // 0 first point, 1 second point, 2 diameter, 3 pitch, 4 and 5 passing, 6 done.
    int m_nStanje = 0;
    AcGePoint3d m_poslednja;
    double m_dHod = 0.0;
};
