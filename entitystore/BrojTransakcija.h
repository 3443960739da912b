// How many managers (transactions) the process has opened so far, on any thread. Tests read it
// to see that a drawing thread opened none.
#pragma once

#include "entitystore/EntityStoreApi.h"

ENTITYSTORE_API long OpenedTransactionCount();
