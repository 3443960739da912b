// The command VPresek: cross sections cut out of reinforcement already drawn, from a spiral cut
// across its axis, from stirrup series drawn in longitudinal section cut along their bars, or
// from a slab drawn in plan.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class AcDbObjectId;
class CDuz;
class CGeometrijaSipke;
class CId;
class CTransform;

// 1 when the line crosses both silhouette lines of the spiral (its axis moved by the base radius
// to either side, across the axis in the spiral's plane) and makes at most 20 degrees with the
// cross direction.
CMDSECTIONS_API int LinijaSeceSpiralu(const CGeometrijaSipke& spirala, const CDuz& linija);

// The representative of a spiral's section: the geometry as a bar of the position without hooks,
// comment or quantity, transformed by the scaling; its id is appended.
CMDSECTIONS_API void MaterijalizujReprezentaSpirale(const CGeometrijaSipke& geometrija, const CId& pozicija,
                                                    int specifikacija, const CTransform& skaliranje,
                                                    OCArray<AcDbObjectId>& ids);

// The run of VPresek: the cutting line, the search of model space and the case that the first
// cut object starts; nothing when nothing fits.
CMDSECTIONS_API void KomandaVadjenjaPreseka();
