// The stored comment texts that dialogs offer for an instance, in their order.
#pragma once
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/EntityStoreApi.h"

ENTITYSTORE_API extern OCArray<CString> gBazaKomentara;
