// Makes sure, before any module loads, that the product is set up for the current user in the
// host, and sets it up again when it is not.
#pragma once

#include "coresvc/QueryInstallation.h"

class CPath;

// With the plug-in's folder as the source of the set-up. False, after an error box, when the
// start-up must stop.
bool gfnInstallationCheck();
bool gfnInstallationCheck(const CPath& source);
// The same from a status already queried.
bool gfnInstallationCheck(EInstallationStatus status, const CPath& source);
