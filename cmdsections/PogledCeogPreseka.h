// The whole-section preview's view from a stirrup position's creating transformation.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

class CToler;
class CTransform;

// When the creating transformation keeps the z axis on the z direction (either sense), pogled
// becomes it without its scale and the answer is true; otherwise pogled stays.
CMDSECTIONS_API bool gfnPogledIzStvoriteljske(const CTransform& stvoriteljska, CTransform& pogled,
                                              const CToler& tol);
