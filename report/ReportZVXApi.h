// What ReportZVX exports to the other modules.
#pragma once

#include "classlib/Types.h"

#define REPORTZVX_API STV_EXPORT
