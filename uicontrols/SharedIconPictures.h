// The pictures of the shared button icons, drawn as simple flat shapes.
#pragma once

#include "classlib/Types.h"

#include <vector>

// Adds the icon groups of the shared button icons to the module's resources; returns the
// number of images taken.
int RegisterSharedIconPictures(HINSTANCE module);
// The RGBA pixels of the icon group's picture at size x size; empty for an unknown id.
std::vector<BYTE> SharedIconPicture(UINT id, int size);
