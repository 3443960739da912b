// What UiControls exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define UICONTROLS_API STV_EXPORT
