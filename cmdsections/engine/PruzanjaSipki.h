// The bar spans of a variable series in drawing coordinates.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"

class COblastSerije;
class CLinijaSerije;
class CToler;

// One span per bar of the series line, across the area.
CMDSECTIONS_API OCArray<CDuz> DajPruzanjaSipki(const COblastSerije& oblast, const CLinijaSerije& ls,
                                               const CToler& tol);
