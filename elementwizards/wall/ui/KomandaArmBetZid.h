// The wizard of the reinforced-concrete wall on the stored input (null for a new wall): page 1
// and page 2 over the named default sets, back and forth, and on "Kraj" the wall table drawn.
#pragma once

#include "entitystore/WizardData.h"

void KomandaArmBetZid(AWizardData const* podaci);
