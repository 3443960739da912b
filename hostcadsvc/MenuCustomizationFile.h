// Puts the product's menu group, as the menu-customisation document holds it, into the
// host's customisation file that CAcadCustomize::strCuiFilename names.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"

// True when the file was rewritten. False, the file untouched, when the document has no menu,
// the file cannot be read or is not XML, it holds the product's menu already, it has no
// product menu group to fill, or the new file cannot be written.
HOSTCADSVC_API bool WriteMenuCustomizationFile();
