// Symbols that SettingsDialogs exports.
#pragma once

#include "classlib/Types.h"

#define SETTINGSDIALOGS_API STV_EXPORT
