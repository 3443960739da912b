// The command Sakr: hides picked entities of the product, reveals them, inverts the hidden state
// of all of them or hides or reveals all at once, until the user ends it.
#pragma once

#include "command/CommandApi.h"

COMMAND_API void KomandaSakrivanjeEntiteta();
