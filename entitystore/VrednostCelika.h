// The bar diameter of a steel grade and bending-shape item in a drawing's design standard.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"

class AcDbDatabase;
class CPropis;

// Metres: the first grade of that name (the first grade when none has it), in it the first item
// of that name (its first item when none has it). 0 when the standard has no grades or the grade
// no items.
ENTITYSTORE_API double GetVrednostCelika(const CPropis& propis, const CString& celik, const CString& oblArm);
// The same in the standard of the drawing's document (the working drawing without one); 0 when
// the drawing has no document.
ENTITYSTORE_API double GetVrednostCelika(const CString& celik, const CString& oblArm,
                                         AcDbDatabase* db = nullptr);
