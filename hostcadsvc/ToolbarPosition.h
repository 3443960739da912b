// Where a toolbar stands: its dock side or floating place and rows.
#pragma once

#include "classlib/CPoint.h"

struct SToolbarPosition
{
    int32_t nDockStatus = 0; // 0 top, 1 bottom, 2 left, 3 right, 4 floating
    CPoint ptPosition;       // left and top edge when floating
    int32_t nFloatingRows = 1;
};
