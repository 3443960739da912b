#include "settings/SettingsDocumentInterface.h"

ASettingsDocumentInterface::FactoryFn ASettingsDocumentInterface::s_fnFactory = nullptr;
