// The wizard of the column on the stored input (null for a new element): page 1 and page 2 over
// the working data of the default sets; "Kraj" hands the data to the creation of the columns and,
// when the settings ask for it, of the scheme. Cancel on a page leaves the drawing as it was.
#pragma once

#include "coresvc/FilerUser.h"

void KomandaStub(CFilerUser const* podaci);
