// Symbols that GfxContext exports.
#pragma once

#include "classlib/Types.h"

#define GFXCONTEXT_API STV_EXPORT
