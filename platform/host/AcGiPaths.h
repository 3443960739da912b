// The drawn primitives of an entity as chains of world points, and the colour they are drawn
// in: what the stand-in's views and the plotter draw.
#pragma once

#include "host/AcGiWorldDraw.h"

#include <functional>
#include <vector>

class AcDbBlockTableRecord;
class AcDbEntity;

namespace host
{
// Segments of a full circle when arcs are drawn as polylines.
inline constexpr int kCircleSegments = 72;

// Points of the arc from start through mid to end; the chord when the points are collinear.
std::vector<AcGePoint3d> ArcPoints(const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end,
                                   int circleSegments = kCircleSegments);
std::vector<AcGePoint3d> CirclePoints(const AcGePoint3d& centre, double radius, AcGeVector3d normal,
                                      int circleSegments = kCircleSegments);
// A lightweight polyline, back to its first vertex when it is closed.
std::vector<AcGePoint3d> PlinePoints(const AcGiWorldGeometry::Primitive& p,
                                     int circleSegments = kCircleSegments);

// The colour index an entity's primitive is drawn in: its own, else the entity's, else the
// layer's; "by block" is 7.
int ResolveColor(int primitive, const AcDbEntity& entity);

// Draws each entity of the block, opened for read, and gives every primitive it draws to the
// visitor with the entity; nothing for a null block.
void ForEachPrimitive(
    AcDbBlockTableRecord* block,
    const std::function<void(const AcDbEntity&, const AcGiWorldGeometry::Primitive&)>& visit);
} // namespace host
