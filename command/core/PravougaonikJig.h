// A rectangle of any size: by two opposite corners, by its centre and a corner, or as a strip
// of a width along a line.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

// The rectangle as a centre line P1 P2 with the half-width W: the corners are P1 - W, P2 - W,
// P2 + W and P1 + W.
class COMMAND_API CPravougaonikJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    AcGePoint3d m_P1;
    AcGePoint3d m_P2;
    AcGeVector3d m_W;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class COMMAND_API CPravougaonikJig : public AcEdJig
{
public:
    CPravougaonikJig() = default;
    CPravougaonikJig(const CPravougaonikJig&) = delete;
    CPravougaonikJig& operator=(const CPravougaonikJig&) = delete;

    // 0 when the rectangle is complete, -4 when cancelled.
    int Do();
    // Closed, of four lines, starting at the reference corner.
    CPoliLinija3d GetPravougaonik() const;

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CPravougaonikJigSample*>(&m_sample); }

private:
    // The length direction of the sample, the UCS X axis while it has none.
    AcGeVector3d PravacX() const;
    // The length direction turned a quarter in the UCS plane.
    AcGeVector3d PravacY() const;

    CPravougaonikJigSample m_sample;
    // 0 first corner, 1 opposite corner, 2 centre, 3 corner from the centre, 4 to 6 the three
    // points of a strip, 7 typed width, 8 complete, 9 finished.
    int m_nStanje = 0;
    AcGePoint3d m_poslednja;
    AcGePoint3d m_R;
    AcGePoint3d m_C;
};
