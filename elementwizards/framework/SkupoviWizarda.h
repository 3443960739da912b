// The named default sets of the wizards: one settings file per wizard in the user's local folder,
// with the built-in set behind index -1. Each element's sets are in its own folder.
#pragma once

#include "classlib/CString.h"

// The local folder, "Stavrix7.$" and the wizard's three letters, nothing between them.
CString ImeFajlaSkupova(const wchar_t* nastavak);
