// The axes of the current UCS in the world, as the jigs read them.
#pragma once

#include "host/ge/AcGeVector3d.h"

struct SUcsOse
{
    AcGeVector3d x, y, z;
};

SUcsOse UcsOse();
