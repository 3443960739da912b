// What GfxContext exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define GFXCONTEXT_API STV_EXPORT
