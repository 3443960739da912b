// The dimension styles dialog opened from another dialog to pick a style.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "classlib/CString.h"
#include "settings/KlasaStilaKotiranja.h"

// Selection mode for one style class with the name preselected: the index of the chosen style
// in the document's list of that class, -1 when none was chosen. Until the dialog is built it
// answers as cancelled.
SETTINGSDIALOGS_API int gfnStartDlgStilKoteIzDijaloga(EKlasaStilaKotiranja klasa, CString const& tekuci);
