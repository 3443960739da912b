// What EntityStore exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define ENTITYSTORE_API STV_EXPORT
