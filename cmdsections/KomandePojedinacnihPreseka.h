// The commands that draw single bars in cross section: at points the user clicks (PPresek) and
// along a line the user draws or picks, one section per segment of it (LPresek).
#pragma once

#include "cmdsections/CmdSectionsApi.h"

CMDSECTIONS_API void KomandaPojedinacnogPreseka();
CMDSECTIONS_API void KomandaPresekaDuzLinije();
