// The old path of the header below, kept while the series dialogs of cmdbarseries/dialogs/
// (being rebuilt on a shared base) include it: remove it with their last use.
#pragma once

#include "command/positions/ManagerZaPromenuPozicija.h"
