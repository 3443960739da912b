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
// 0 for any names: where a computation takes the bar diameter as zero.
ENTITYSTORE_API double GetVrednostCelikaNone(const CString& celik, const CString& oblArm);

// The two wire diameters of the typical mesh of that name in gBazaTipskihMreza (the last one of
// the name); 0 and 0 when none has it.
ENTITYSTORE_API void GetTipskaMrezaBL(const CString& mreza, double& prvi, double& drugi);
// 0 and 0 for any name.
ENTITYSTORE_API void GetTipskaMrezaBLNone(const CString& mreza, double& prvi, double& drugi);
