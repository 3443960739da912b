// Undoing what a section command created.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"

class AcDbDatabase;
class AcDbObjectId;

// Erases every listed object that opens for write; the current layer of the working drawing is
// unlocked for it (when the list is not empty) and locked again when it was locked.
CMDSECTIONS_API void ObrisiNapravljene(const OCArray<AcDbObjectId>& ids);

// Locks the current layer of db (the working drawing when null) again.
CMDSECTIONS_API void ZakljucajTekuciSloj(AcDbDatabase* db);
