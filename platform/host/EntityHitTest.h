// Hit tests of an entity's world drawing in the plan view (the world XY plane): the pick
// aperture at a point and the crossing of a fence.
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"

#include <vector>

class AcDbEntity;
class AcGiWorldDraw;

namespace host
{
// True when something the entity draws comes within radius of the point.
bool TouchesAperture(AcDbEntity& entity, const AcGePoint3d& point, double radius);
// The selection marker in force where the entity's drawing comes nearest the point within
// radius (the later drawing on a tie); 0 when nothing comes that near.
Adesk::LongPtr MarkerAt(AcDbEntity& entity, const AcGePoint3d& point, double radius);
// The plan box (x0, y0, x1, y1) of the points the aperture tests look at; false when the entity
// draws nothing they look at.
bool PlanBox(AcDbEntity& entity, double box[4]);
// A plan box holding that one, its arcs bounded whole rather than by their chords: cheaper, for
// an index that tests what it finds.
bool PlanBound(AcDbEntity& entity, double box[4]);
// The same, drawn into wd, cleared first: one drawing's room serves entity after entity.
bool PlanBound(AcDbEntity& entity, double box[4], AcGiWorldDraw& wd);
// True when something the entity draws crosses or touches the fence, a chain of world points.
bool CrossesFence(AcDbEntity& entity, const std::vector<AcGePoint3d>& fence);
} // namespace host
