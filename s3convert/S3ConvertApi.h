// Symbols that S3Convert exports.
#pragma once

#include "classlib/Types.h"

#define S3CONVERT_API STV_EXPORT
