// Changes of the position of drawn reinforcement: moves, copies and merges of bar positions.
#pragma once

#include "entitystore/Id.h"

class CBaseManager;

class CManagerZaPromenuPozicija
{
public:
    // Merges the second position into the first when the two are equal; non-zero when merged
    // (the second is then erased and its id cleared). Merging is not built yet: always 0.
    static int ProbajSpajanjePozicija(CBaseManager& manager, CId& prva, CId& druga, CId oplata);
};
