// The old path of the grid header below, kept while the series dialogs of cmdbarseries/dialogs/
// (being rebuilt on a shared base) include it: remove it with their last use.
#pragma once

#include "uicontrols/grid/GridCtrl.h"
