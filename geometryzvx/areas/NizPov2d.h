// A list of areas with bend lines, and the grouping of equal shapes.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"

class CTransform2d;

class GEOMETRYZVX_API CNizPov2d : public OCArray<CPovrsina2dSDuzimaSavijanja>
{
public:
    CNizPov2d() = default;
    CNizPov2d(CNizPov2d const& n) = default;
    ~CNizPov2d() = default;
    CNizPov2d& operator=(CNizPov2d const& n) = default;

    // Finds the group of pov among grupe or opens a new one. oznake, grupe and povrsine hold one
    // entry per group: the caller's mark, the members and the surface of the shape. pov is
    // moved so that its extents start at the origin, and stays so. A new group holds pov and
    // its variants under transformacije, each moved likewise; an area with bend lines always
    // opens a group of its own.
    static void ProveriJesteLiUNizu(CPovrsina2dSDuzimaSavijanja& pov, CArray<int, int>& oznake,
                                    OCArray<CNizPov2d>& grupe, CArray<double, double>& povrsine,
                                    OCArray<CTransform2d> const& transformacije, int oznaka);
};
