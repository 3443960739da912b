// The command that moves bar sections from other cross sections of a position into one of them.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

// Whether some position of the drawing holds at least two cross sections.
CMDSECTIONS_API bool ImaPozicijuSaDvaPreseka();
CMDSECTIONS_API void KomandaPremestanjaPresekaSipki();
