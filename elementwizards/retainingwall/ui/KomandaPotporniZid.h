// The wizard of the retaining wall on the stored input (null for a new element). Until the wizard is
// built it only records its call (CZapisnikUlaza).
#pragma once

#include "entitystore/WizardData.h"
#include "classlib/Types.h"

void KomandaPotporniZid(AWizardData const* podaci);

// The templates of the wizard's pages, in the module.
void RegistrujStranicePotpornogZida(HINSTANCE module);
