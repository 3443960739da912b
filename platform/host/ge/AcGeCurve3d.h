// Base of the 3D curves of the host geometry library: the kind of a curve, asked through a
// reference to the base, and its axis-aligned extents.
#pragma once

#include "host/ge/AcGeBoundBlock3d.h"

struct AcGe
{
    enum EntityId
    {
        kLinearEnt3d,
        kLine3d,
        kLineSeg3d,
        kRay3d,
        kCircArc3d,
    };
};

class AcGeCurve3d
{
public:
    virtual ~AcGeCurve3d() = default;

    virtual AcGe::EntityId type() const = 0;
    // The curve's own kind or one of its bases.
    virtual bool isKindOf(AcGe::EntityId id) const { return id == type(); }
    // The smallest axis-aligned box holding the curve; an unbounded direction reaches infinity.
    virtual AcGeBoundBlock3d orthoBoundBlock() const = 0;

protected:
    AcGeCurve3d() = default;
    AcGeCurve3d(const AcGeCurve3d&) = default;
    AcGeCurve3d& operator=(const AcGeCurve3d&) = default;
};
