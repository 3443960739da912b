// The placement of a rectangular frame of a known size (a wizard's table or scheme): the frame
// follows the cursor with its upper left corner at it, and the picked point is that corner.
#pragma once

#include "geometryzvx/primitives/Tacka2d.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGePoint3d.h"

// The frame under the cursor; never added to a drawing.
class CArmBetSampler : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    // Its four sides, upper, right, lower, left, each a polyline of two points.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

    // x the width (towards +X), y the height (towards -Y), drawing units.
    CTacka2d m_velicina;
    // The upper left corner.
    AcGePoint3d m_polozaj{0, 0, 0};
};

class CArmBetJig : public AcEdJig
{
public:
    explicit CArmBetJig(const CTacka2d& velicina);
    CArmBetJig(const CArmBetJig&) = delete;
    CArmBetJig& operator=(const CArmBetJig&) = delete;

    // 1 when the user picked a point (then in m_tacka, world coordinates); 0 for Esc or Enter.
    int AcquirePoint();

    // A move to the last point changes nothing; a pick ends the drag wherever it is.
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CArmBetSampler*>(&m_rect); }

    CArmBetSampler m_rect;
    AcGePoint3d m_tacka{0, 0, 0};
};
