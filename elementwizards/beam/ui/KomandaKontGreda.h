// The wizard of the continuous beam on the stored input (null for a new element): its pages in a
// loop, the input stored as a CWizard, the placement, the formwork with its dimension chain and
// the bars, series and positions of the generators in the current formwork.
#pragma once

#include "coresvc/FilerUser.h"
#include "entitystore/Id.h"

class AWizardData;

void KomandaKontGreda(CFilerUser const* podaci);

// id: the first stored CWizard with data equal to podaci, else a new one holding a copy (null
// when the drawing takes none). The beam's anchorage concrete becomes the next run's default.
void NadjiIliDodajWizard(CId& id, AWizardData const& podaci);
