// The command that draws further segments at the end of a bar, a representative bar or a mesh
// in section nearer to the pick, until the user cancels.
#pragma once

#include "command/CommandApi.h"

COMMAND_API void KomandaDodavanjeSegmenata();
