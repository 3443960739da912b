// The cross section of a slab or a wall cut out of the reinforcement drawn in plan: the series
// cut across become series in cross section, the bars along the line representatives drawn in
// their length, single bars single-bar sections, meshes meshes in cross section, with the
// formwork, the dimensions and the section symbols.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

class CDuz;

// 1 when the run reached its end after the dialog or after the message of different scales; 0
// when nothing usable was cut or the slopes of the cut series differ.
CMDSECTIONS_API int VadjenjePresekaPloce(const CDuz& linijaPreseka);
