// What Settings exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define SETTINGS_API STV_EXPORT
