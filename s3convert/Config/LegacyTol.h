// The tolerance of the legacy geometry.
#pragma once

#include "host/ge/AcGeTol.h"

// The host's default tolerance until SetUpLegacyTol, then equal point 1e-4 and equal vector
// 1e-6; it keeps those values after the module is cleaned up.
extern AcGeTol gLegacyTol;

void SetUpLegacyTol();
