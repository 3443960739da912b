// The toolbars of a menu group of the running host, reached through its automation objects.
#pragma once

#include "classlib/CString.h"
#include "host/AcadAutomation.h"

class CStringArray;

// The toolbar of that name (case counts) of the loaded group (any letter case), with one
// reference for the caller; null when the group or the toolbar is not there.
IAcadToolbar* FindHostToolbar(const CString& menuGroup, const CString& toolbar);
// The names of the group's toolbars in the host's order; empty when the group is not loaded.
void EnumHostToolbars(const CString& menuGroup, CStringArray& names);
