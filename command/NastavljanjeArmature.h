// Splicing and anchorage of bar series: what the slab tiling calls of it.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "entitystore/Id.h"

class CToler;

class COMMAND_API CNastavljanjeArmature
{
public:
    // Turns the end symbols of bent series in plan towards the side the flag names.
    // Not built yet: it leaves every series as it is.
    static void PodesiObrtanjaSimvolovSerija(CArray<CId, const CId&> const& ids, int flag, CToler const& tol);
};
