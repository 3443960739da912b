// The module's own build of the host-geometry helpers of the command infrastructure.
#pragma once

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGePoint3d.h"

class AcDbArc;

namespace s3poly
{
class CMisc
{
public:
    // The offsets that a point modifier adds; nothing in the module installs one.
    struct SPointModifier
    {
        double (*dx)() = nullptr;
        double (*dy)() = nullptr;
    };
    static SPointModifier* pointModifier;

    // The point moved by the modifier (its offset turned by the working drawing's UCS when ucs
    // is not 0); unchanged without a modifier.
    static AcGePoint3d GMP(AcGePoint3d point, int ucs);
    // The arc's point at the mean of its start and end parameters.
    static AcGePoint3d GetMidPoint(const AcDbArc* arc);
    // The arc through the arc entity's start, middle and end point.
    static AcGeCircArc3d DbArcToGeArc(const AcDbArc* arc);
};
} // namespace s3poly
