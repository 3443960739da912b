// The wizard of the one-flight stair: its five pages with their picks in the drawing, the
// placement, the formwork, the reinforcement and the dimensions asked for, every created bar and
// series tied to the one CWizard that stores its input.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/WizardData.h"
#include "classlib/Types.h"

// The stair on the stored input (null for a new element).
void KomandaJednokrakoStepeniste(AWizardData const* podaci);

// The CWizard of the drawing whose stored data equals the data, added when there is none.
void NadjiIliNapraviWizardStepenista(CId& id, AWizardData const& podaci);

// Whether a pick of the page's code may end on its first point (a length of 0).
bool NulaDozvoljenaStepeniste(int strana, int kod);

// The templates of the wizard's pages, into the module's resources.
void RegistrujStraniceStepenista(HINSTANCE module);
