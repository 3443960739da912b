// SKalk: the bar calculator opened with the current form's diameter.
#pragma once

#include "command/CommandApi.h"

COMMAND_API void KomandaKalkulacijaSipki();
