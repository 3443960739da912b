// The column table drawn into model space at a point the user places its frame with: the stored
// input, the formworks, the positions, representatives and labels, and the table's lines and
// texts, all as one undo step.
#pragma once

#include "elementwizards/column/StubMaterijalizator.h"

// Escape at the frame leaves the drawing as it was. Settings that leave no room for a row under
// the header are refused with a message before the frame; nothing is drawn.
void MaterijalizujStubove(CStubMaterijalizator& kontekst);
