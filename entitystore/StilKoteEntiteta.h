// The dimension style of an entity, whatever its kind: series, dimensions, specifiers, section
// symbols, meshes, cross sections and assembly reinforcement carry a style name of one class
// (EKlasaStilaKotiranja); bars and the other entities carry none.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"

class AcDbObject;

namespace sk
{
// The entity's style class 0 to 8; -1 for an entity without a style (or null).
ENTITYSTORE_API int getKlasa(const AcDbObject* entitet);
// The entity's style name when its class is klasa; false (ime unchanged) otherwise.
ENTITYSTORE_API bool getStilKote(const AcDbObject* entitet, int klasa, CString& ime);
// Gives the entity, open for writing, the style name when its class is klasa; the entity is
// recorded as modified (undo and redraw). False, nothing changed, for an entity open for
// reading or of another class.
ENTITYSTORE_API bool setStilKote(AcDbObject* entitet, int klasa, const CString& ime);
} // namespace sk
