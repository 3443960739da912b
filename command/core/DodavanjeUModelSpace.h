// Appending a new entity to model space of the working drawing, as the utilities of model space
// and the temporary graphics do it, and a formwork outline written there.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "host/DbObject.h"

class AcDbEntity;
class CPoliLinija3d;

// The block table is opened for read and model space for write; both are closed again. On
// success the entity stays open for the caller to set and close; otherwise it is deleted,
// nothing is added and the answer is false.
bool DodajUModelSpace(AcDbEntity* entitet, AcDbObjectId& id);

// Writes the outline into model space as a lightweight polyline, by layer, and appends its id.
// A non-zero formwork-layer flag puts it on the formwork layer "S4_OP". A coordinate beyond the
// large-coordinate limit is told and does not stop it; a polyline that cannot be made or
// appended adds nothing.
COMMAND_API void MaterijalizujOplatu(CPoliLinija3d const& kontura, OCArray<AcDbObjectId>& ids,
                                     int naLejeruOplate);
