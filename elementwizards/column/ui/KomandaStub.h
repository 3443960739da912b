// The wizard of the column on the stored input (null for a new element). Until the wizard is
// built it only records its call (CZapisnikUlaza).
#pragma once

#include "coresvc/FilerUser.h"

void KomandaStub(CFilerUser const* podaci);
