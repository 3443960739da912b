#include "entitystore/BazaKomentara.h"

OCArray<CString> gBazaKomentara;
