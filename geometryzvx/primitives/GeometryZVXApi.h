// Symbols that GeometryZVX exports.
#pragma once

#include "classlib/Types.h"

#define GEOMETRYZVX_API STV_EXPORT
