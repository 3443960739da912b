// The formwork state of the continuous beam wizard, module-wide, for one wizard run at a time:
// whether the wizard created the formwork it chose and it is not kept yet, the formwork chosen
// for the beam and the one that was current before. All empty when the module is loaded; the
// command clears them at the start of every run.
#pragma once

#include "entitystore/Id.h"

extern int gbNovaOplataGrede;
extern CId gIdOplateGrede;
extern CId gIdPrethodneOplateGrede;

void OcistiStanjeOplateGrede();
// Removes the formwork the last choice created and makes the one current before it current
// again; nothing when that choice created none or the formwork is gone.
void PonistiNovuOplatu();
