// The host profile in use.
#pragma once

#include "classlib/CString.h"

// The host's "CPROFILE", else the current profile of the host's registry; empty when neither
// can be had.
CString gfnGetAcadProfile();
