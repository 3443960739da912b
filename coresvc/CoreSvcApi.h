#pragma once
#include "classlib/Types.h"
#define CORESVC_API STV_EXPORT
