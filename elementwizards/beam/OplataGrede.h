// The formworks of the continuous beam wizard, module-wide: the one chosen for the beam and the
// one that was current before. Both are empty when the module is loaded; they are defined in
// the module's entry beside the wizard data factories, whose order they keep.
#pragma once

#include "entitystore/Id.h"

extern CId gIdOplateGrede;
extern CId gIdPrethodneOplateGrede;
