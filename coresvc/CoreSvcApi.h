// What CoreSvc exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define CORESVC_API STV_EXPORT
