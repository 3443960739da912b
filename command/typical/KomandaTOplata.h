// The command TOplata: a formwork of the typical formwork database chosen in its dialog, placed
// with the typical-shape jig and dimensioned along its two directions at a shown distance.
#pragma once

#include "command/CommandApi.h"

COMMAND_API void KomandaTOplata();
