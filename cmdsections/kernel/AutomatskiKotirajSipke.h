// Automatic dimensioning of the bars a command has just made.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class AcDbObjectId;

// Every entity dimensioned as a new bar through the registered dimensioning interface; with
// postujOpciju set, nothing while the whole section's option to dimension stirrups is off.
CMDSECTIONS_API void AutomatskiKotirajSipke(const OCArray<AcDbObjectId>& entiteti, int postujOpciju);
