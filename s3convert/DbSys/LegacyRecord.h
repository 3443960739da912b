// What every legacy record reader shares: the refusal of a record it cannot take and the
// creation time of records older than the time field.
#pragma once

#include "host/DwgFiler.h"

#include <cstdint>

// Says "Class Version Control Break" on the command line and answers the host's status of a
// record the class cannot read (the object stays a proxy and is saved back as it was read).
Acad::ErrorStatus RefuseLegacyRecord(AcDbDwgFiler* filer);

// 24 August 1997, 17:00:00 local time: the creation time of a record without one.
int32_t LegacyDefaultCreationTime();

// The current time in seconds of the C time scale.
int32_t LegacyNow();
