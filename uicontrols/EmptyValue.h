// The empty state of the real-number edits: one NaN constant of the process.
#pragma once

#include "uicontrols/UiControlsApi.h"

// The floating-point remainder of 1 divided by 0, computed when the library loads.
UICONTROLS_API double EmptyValue();
// The value has the constant's bits.
UICONTROLS_API bool IsEmptyValue(double value);
