// Dimensions newly made entities through the registered dimensioning interface, one fresh
// interface per entity; stirrups only when the option to dimension stirrups is on.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class AcDbObjectId;

CMDSECTIONS_API void KotirajEntitete(const OCArray<AcDbObjectId>& entiteti, int uzengije);
