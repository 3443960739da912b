// The commands PRazm (scale change of selected entities) and PUcs (the user coordinate system
// back to the world or turned about its Z axis).
#pragma once

// Selections until an empty one: each analysed, a base point asked and the scale dialog shown.
void KomandaPromenaRazmere();
// Enter or "World": the world system; a point and an angle: the system turned about its Z axis.
void KomandaPromenaUcs();
