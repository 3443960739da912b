// Symbols that Command exports.
#pragma once

#include "classlib/Types.h"

#define COMMAND_API STV_EXPORT
