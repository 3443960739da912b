// One series made by a slab tiling.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"

class COMMAND_API CPodaciNapravljeneSerije
{
public:
    CPodaciNapravljeneSerije() = default;
    CPodaciNapravljeneSerije(CId const& id, int nPravac) : m_id(id), m_nPravac(nPravac) {}

    CId m_id;
    // 1 made for the first direction (and by splitting), 0 for the second.
    int m_nPravac = 1;
};
