// The entries of the footing wizards: a new pad or strip footing, and the wizard of each kind
// on a context and the stored input (null for a new footing). Until the wizards are built each
// entry only records its call (CZapisnikUlaza).
#pragma once

#include "elementwizards/footing/KontekstTemelja.h"
#include "entitystore/WizardData.h"

// Build the context of their kind, run its wizard without input and release the context.
void NoviTemeljSamac();
void NovaTemeljnaTraka();

void KomandaTemeljnaStopaWizard(SKontekstTemelja& kontekst, AWizardData const* podaci);
void KomandaTemeljnaTrakaWizard(SKontekstTemelja& kontekst, AWizardData const* podaci);
