// The wall table drawn into model space at a point the user places its frame with: the stored
// input, the formworks, the positions, representatives and labels, and the table's lines and
// texts, all as one undo step.
#pragma once

#include "elementwizards/wall/ZidMaterijalizator.h"

// Escape at the frame leaves the drawing as it was. A formwork named like a wall with another
// quantity is told in a message box; the walls before it and its header stay.
void MaterijalizujZidove(CZidMaterijalizator& m);
