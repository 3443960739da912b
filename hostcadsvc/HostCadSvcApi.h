// What HostCadSvc exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define HOSTCADSVC_API STV_EXPORT
