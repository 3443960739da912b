#include "host/AcDbSequenceEnd.h"

ACRX_DEFINE_MEMBERS(AcDbSequenceEnd)
