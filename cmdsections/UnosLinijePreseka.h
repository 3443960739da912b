// The cutting line of a section, asked from the user as two points.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

class CDuz;

// "Prva tacka", then "Krajnja tacka" with a rubber band (an end equal to the first asks again).
// In the current UCS a line at most 45 degrees off horizontal then runs from right to left, a
// steeper one from bottom to top. 1 with the line, 0 when cancelled.
CMDSECTIONS_API int UnosLinijePreseka(CDuz& linija);
