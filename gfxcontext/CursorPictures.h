// The module's cursor pictures 12001 to 12014: hands and magnifiers of pan and zoom, the orbit
// symbols, and the blank cursor of the drawn kinds.
#pragma once

#include "gfxcontext/GfxContextApi.h"

// Adds the pictures to the module's cursor resources; the number taken.
GFXCONTEXT_API int gfnRegisterCursorPictures(HINSTANCE module);
