// Symbols that CmdSections exports: its interface and the section engine.
#pragma once

#include "classlib/Types.h"

#define CMDSECTIONS_API STV_EXPORT
