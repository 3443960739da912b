// The wizard of the one-flight stair on the stored input (null for a new element). Until the wizard is
// built it only records its call (CZapisnikUlaza).
#pragma once

#include "entitystore/WizardData.h"

void KomandaJednokrakoStepeniste(AWizardData const* podaci);
