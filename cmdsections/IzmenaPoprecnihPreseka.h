// The editing of selected cross sections: their common values in the cross-section dialog, and
// what the user set written back to each of them.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

class CPoprecniPresek;

// Ids that are no cross sections are passed over; Cancel changes nothing.
CMDSECTIONS_API void IzmeniPoprecnePreseke(const OCArray<CId>& ids);

// The dimension points of a section whose type goes from w to u within the family of lines:
// converted when exactly one of the two is "Nepovezano".
CMDSECTIONS_API void PretvoriKote(CPoprecniPresek& presek, int w, int u);
