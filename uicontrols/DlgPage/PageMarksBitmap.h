// The bitmap of the page grid's selection marks: a green tick, a blue dot and a red cross,
// 16 x 16 each, on the mask colour (192, 192, 192).
#pragma once

#include "classlib/Types.h"

// Adds the bitmap to the module's resources; returns the number of bitmaps taken.
int RegisterPageMarksBitmap(HINSTANCE module);
