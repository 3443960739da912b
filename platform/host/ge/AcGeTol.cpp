/*
 * Defines the one shared, changeable default tolerance for geometry tests.
 */
#include "host/ge/AcGeTol.h"

AcGeTol AcGeContext::gTol;
