// The name of the working drawing's current dimension style.
#pragma once

#include "classlib/CString.h"

// Found by walking the drawing's dimension-style table; empty when the table cannot be opened,
// no record has the current style's id or its name cannot be read.
CString GetCurrentDimStyleName();
