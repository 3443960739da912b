// The command OCrt: the drawing frame of the frame dialog, at the drawing's scale, placed by
// its lower-left corner: the sheet outline, the size label under its two lower corners, the
// frame inside the margins and the marks of the folding plan.
#pragma once

#include "command/CommandApi.h"

COMMAND_API void KomandaOkvirCrteza();
