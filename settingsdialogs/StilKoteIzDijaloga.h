// The dimension styles dialog opened from another dialog to pick a style.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "classlib/CString.h"
#include "settings/KlasaStilaKotiranja.h"

// Selection mode for one style class with the name preselected (an empty or unknown name: the
// first style): the index of the chosen style in the document's list of that class after the
// dialog wrote its edits back, -1 when cancelled or for a class outside 0 to 8 (no dialog).
SETTINGSDIALOGS_API int gfnStartDlgStilKoteIzDijaloga(EKlasaStilaKotiranja klasa, CString const& tekuci);
