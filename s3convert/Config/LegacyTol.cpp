/*
 * Builds the legacy tolerance from a copy, leaving the host's gTol unchanged.
 */
#include "s3convert/Config/LegacyTol.h"

AcGeTol gLegacyTol;

void SetUpLegacyTol()
{
    AcGeTol tol = AcGeContext::gTol;
    tol.setEqualPoint(1e-4);
    tol.setEqualVector(1e-6);
    gLegacyTol = tol;
}
