// The wizard of the reinforced-concrete wall on the stored input (null for a new element). Until the wizard
// is built it only records its call (CZapisnikUlaza).
#pragma once

#include "entitystore/WizardData.h"

void KomandaArmBetZid(AWizardData const* podaci);
