// The bar series of a slab area that is not adopted as meshes: which directions the file gives
// and the completion of a missing direction with distribution bars.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"

class CPodaciOblArm;

// The tiling's direction choice from the area as the file gave it: 1 when direction 2 has no
// diameter or no spacing, else 2 when direction 1 has none, else 0 (both).
int PravciOblasti(CPodaciOblArm const& oblast);

// Drops from the list, last entry first, every id whose entity cannot be opened or is no series.
void ZadrziSerije(CArray<CId>& serije);
