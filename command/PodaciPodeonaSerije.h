// One strip of distribution bars along a slab edge, gathered by the end shaping of a tiling.
// Its fields come with the distribution series.
#pragma once

#include "command/CommandApi.h"

class COMMAND_API CPodaciPodeonaSerije
{
};
