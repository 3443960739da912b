// Appending a new entity to model space of the working drawing, as the utilities of model space
// and the temporary graphics do it.
#pragma once

#include "host/DbObject.h"

class AcDbEntity;

// The block table is opened for read and model space for write; both are closed again. On
// success the entity stays open for the caller to set and close; otherwise it is deleted,
// nothing is added and the answer is false.
bool DodajUModelSpace(AcDbEntity* entitet, AcDbObjectId& id);
